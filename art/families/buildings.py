"""The buildings, the platforms of free slots, and the mask that shapes a building's touch area."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from base import stage
from pipeline import pov
from pipeline.job import Job

WITH_MOVING_PART = ("robotics_factory", "alliance_base", "radar")
FLOATING = "warp_gate"
PLATFORM = 166
PLATFORMS = {
    "normal": "Platform(Cyan)",
    "res": "Platform(Amber) Crystals(<-2.2, 0.3, 2.2>, 9, 2.6, 1) "
           "Crystals(<2.1, 0.3, 2.6>, 6, 1.5, 2) Crystals(<-2.6, 0.3, -2.1>, 6, 1.5, 3)",
}
MASK_POINTS = 230


def building_mask():
    """White wherever any building or its shadow is, both at its own size and at the mask's."""
    size = MASK_POINTS * 2
    mask = Image.new("L", (size, size))
    for name in stage.BUILDINGS:
        alpha = stage.render(name, shadow=name != FLOATING).getchannel("A")
        for width, height in (stage.shown_size(name), (MASK_POINTS, MASK_POINTS)):
            layer = Image.new("L", mask.size)
            layer.paste(alpha.resize((width * 2, height * 2)),
                        (MASK_POINTS - width, MASK_POINTS - height))
            mask = ImageChops.lighter(mask, layer)
    mask = mask.point(lambda alpha: 255 * (alpha > 24)).filter(ImageFilter.GaussianBlur(6))
    return mask.point(lambda level: min(255, level * 12)).convert("RGB")


def small_shadow():
    alpha = Image.new("L", (160, 112))
    ImageDraw.Draw(alpha).ellipse((24, 30, 136, 82), fill=150)
    shadow = Image.new("RGBA", alpha.size, pov.SHADOW_COLOUR)
    shadow.putalpha(alpha.filter(ImageFilter.GaussianBlur(9)))
    return shadow


def jobs():
    for name in stage.BUILDINGS:
        yield Job(f"building/{name}.png", stage.render, name, shadow=name != FLOATING,
                  sources=stage.sources(name))
    for name in WITH_MOVING_PART:
        yield Job(f"building/{name}2.png", stage.render, name, state="Bare", shadow=True,
                  sources=stage.sources(name))
    for name, call in PLATFORMS.items():
        yield Job(f"ui/platform_{name}.png", stage.render, "machines", call, points=PLATFORM,
                  shadow=True, sources=stage.sources("machines"))
    yield Job("ui/small_shadow.png", small_shadow)
    yield Job("mask/mask_for_building.png", building_mask, sources=stage.sources(*stage.BUILDINGS))
