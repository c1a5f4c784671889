"""How the things of the base are posed and seen, so that they all fit together."""

import math

from PIL import Image, ImageFilter

from pipeline import pov

PICTURE = 220  # A building's picture, in points.
POINTS_PER_UNIT = PICTURE / 14
ELEVATION = math.radians(32)
GROUND_DROP = 28  # How many points below its slot a building touches the ground.
BLOOM = 0.8
SHADOW = 1.7
CONTRAST = 0.45

BUILDINGS = (
    "crystal_mine", "deuterium_mine", "metal_mine", "shipyard", "fusion_reactor", "metal_storage",
    "solar_plant", "robotics_factory", "nanite_factory", "deuterium_storage", "crystal_storage",
    "alliance_base", "research_lab", "radar", "missile_silo", "moon_base", "warp_gate",
)
_SHOWN_SIZES = {
    "radar": (200, 220), "metal_storage": (205, 205), "robotics_factory": (230, 230),
    "warp_gate": (150, 150),
}


def shown_size(name):
    """The size in points at which the base screen draws a building."""
    return _SHOWN_SIZES.get(name, (PICTURE, PICTURE))


def scene(file, call="", state="Idle", phase=0):
    return (f'#include "base/parts.inc"\n#declare State = {state};\n#declare Phase = {phase};\n'
            f'#include "base/{file}.inc"\n{call}')


def sources(*files):
    return [source for file in files for source in pov.includes(scene(file))]


def render(file, call="", state="Idle", phase=0, points=PICTURE, drop=GROUND_DROP, shadow=False):
    """A square picture of scenes/base/`file`.inc, its ground `drop` points below the centre."""
    height = round(drop / POINTS_PER_UNIT / math.cos(ELEVATION), 4)
    view = pov.camera(round(points / POINTS_PER_UNIT, 4), (0, height, 0))
    return grade(pov.render(scene(file, call, state, phase), (points * 2, points * 2), view,
                            shadow=shadow * SHADOW, bloom=BLOOM))


def grade(picture):
    """Deepens the shades and crispens the edges, which the zoomed-out base would otherwise lose."""
    def curve(level):
        share = level / 255
        return round(255 * (share + CONTRAST * (share * share * (3 - 2 * share) - share)))

    colours = picture.convert("RGB").point(curve).filter(ImageFilter.UnsharpMask(1.2, 35, 2))
    return Image.merge("RGBA", (*colours.split(), picture.getchannel("A")))
