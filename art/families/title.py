"""The splash and start pictures and the window's icon."""

from PIL import Image

from base import sky, stage
from pipeline import pov, svg
from pipeline.fields import to_image
from pipeline.job import Job

SCREENS = {"": (1600, 960), "long/": (2080, 960), "ipad_": (2048, 1536)}
WIDEST_LAYOUT = 5 / 3
ICON = 256

# The name's letters as strokes in a box 60 high: each one's advance and path.
LETTERS = (
    (58, "M2 -12 L32 58 L62 -12"),
    (80, "M2 72 L32 2 L62 72 M20 45 H48"),
    (72, "M6 72 V2 L52 58 V-12"),
    (72, "M0 6 H58 M29 6 V72"),
    (74, "M6 72 V6 H42 L51 14 V26 L42 34 H18 M30 34 L60 70"),
    (68, "M52 6 H6 V54 H52 M6 30 H44"),
    (50, "M6 -12 V54 H50"),
)
PAINTS = """<defs>
  <linearGradient id="steel" gradientUnits="userSpaceOnUse" x2="0" y2="60">
    <stop stop-color="#fff"/><stop offset=".48" stop-color="#cfeaf8"/>
    <stop offset=".52" stop-color="#6fb0d8"/><stop offset="1" stop-color="#d8f6ff"/></linearGradient>
  <linearGradient id="left" x2="0" y2="1">
    <stop stop-color="#fff"/><stop offset="1" stop-color="#7cc8ee"/></linearGradient>
  <linearGradient id="right" x2="0" y2="1">
    <stop stop-color="#7cc8ee"/><stop offset="1" stop-color="#1d5f9c"/></linearGradient>
  <radialGradient id="flare"><stop stop-color="#fff"/><stop offset=".25" stop-color="#6fd4ff"/>
    <stop offset="1" stop-color="#3f9fd6" stop-opacity="0"/></radialGradient>
  <clipPath id="line"><rect x="-20" width="600" height="60"/></clipPath>
  <filter id="glow" x="-30%" y="-100%" width="160%" height="300%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="9" result="wide"/>
    <feFlood flood-color="#1f7fe0" flood-opacity=".7"/>
    <feComposite in2="wide" operator="in" result="halo"/>
    <feGaussianBlur in="SourceAlpha" stdDeviation="1.2"/><feOffset dy="2" result="shade"/>
    <feMerge><feMergeNode in="halo"/><feMergeNode in="shade"/><feMergeNode in="SourceGraphic"/>
    </feMerge></filter>
</defs>"""
EMBLEM = """<g filter="url(#glow)">
  <path d="M-52 -42 H-27 L0 16 V54 Z" fill="url(#left)"/>
  <path d="M52 -42 H27 L0 16 V54 Z" fill="url(#right)"/>
  <path d="M-74 -30 H-54 L-30 15 L-42 8 Z" fill="url(#left)"/>
  <path d="M74 -30 H54 L30 15 L42 8 Z" fill="url(#right)"/>
  <path d="M0 -54 L4 -34 L15 -29 L4 -24 L0 -2 L-4 -24 L-15 -29 L-4 -34 Z" fill="#ffc04a"/>
</g>"""


def wordmark():
    """The name, centred on the origin, over a streak of light."""
    strokes, left = "", 0
    for width, path in LETTERS:
        strokes += f'<path transform="translate({left})" d="{path}"/>'
        left += width
    return (f'<g filter="url(#glow)" transform="translate({-left / 2} -30)">'
            '<g clip-path="url(#line)" fill="none" stroke="url(#steel)" stroke-width="12" '
            f'stroke-miterlimit="8">{strokes}</g></g>'
            '<ellipse cy="48" rx="310" ry="2.2" fill="url(#flare)"/>')


def stamp(picture, *marks):
    """Draws (SVG, x, y, scale) marks over a picture."""
    body = "".join(f'<g transform="translate({x} {y}) scale({scale})">{mark}</g>'
                   for mark, x, y, scale in marks)
    drawing = svg.render(svg.document(*picture.size, PAINTS + body), scale=1)
    return Image.alpha_composite(picture.convert("RGBA"), drawing)


def layout_width(width, height):
    """The width that things are sized by. A long screen shows more space, not larger things."""
    return min(width, height * WIDEST_LAYOUT)


def splash(width, height):
    """The name over the planet's night side, at dawn."""
    radius = width * 1.1
    space = sky.with_planet(sky.stars((height, width), 2) * 0.5,
                            (width / 2, height * 0.74 + radius), radius, sun=(-0.12, -0.42, -0.9))
    scale = layout_width(width, height) / 900
    return stamp(to_image(space), (EMBLEM, width / 2, height * 0.47 - 112 * scale, scale),
                 (wordmark(), width / 2, height * 0.47, scale))


def start(width, height):
    """A fleet leaving the planet, whose night side lies under the buttons at the bottom right."""
    layout = layout_width(width, height)
    radius = layout * 0.62
    space = sky.with_planet(sky.stars((height, width), 6) * 0.7,
                            (width * 0.6, height * 0.56 + radius), radius, sun=(-0.8, -0.5, -0.33))
    view = pov.camera(round(35 * width / layout, 1), (-3.2, 1.4, -3.4), azimuth=52, elevation=20, distance=38)
    fleet = pov.render(stage.scene("armada", "Armada()"), (width, height), view, bloom=0.9)
    picture = Image.alpha_composite(to_image(space).convert("RGBA"), stage.grade(fleet))
    scale = layout / 1330
    return stamp(picture, (EMBLEM, 118 * scale, height * 0.16, scale * 0.85),
                 (wordmark(), 450 * scale, height * 0.16, scale))


def icon():
    side = ICON * 2
    space = sky.with_planet(sky.stars((side, side), 3) * 0.4, (side / 2, side * 1.46), side * 0.72,
                            sun=(-0.3, -0.6, -0.7))
    tile = f'x="10" y="10" width="{side - 20}" height="{side - 20}" rx="96"'
    rim = f'<rect {tile} fill="none" stroke="#3f9fd6" stroke-width="14"/>'
    picture = stamp(to_image(space), (EMBLEM, side / 2, side * 0.49, 2.9), (rim, 0, 0, 1))
    picture.putalpha(svg.render(svg.document(side, side, f"<rect {tile}/>"), 1).getchannel("A"))
    return picture.resize((ICON, ICON), Image.LANCZOS)


def jobs():
    for prefix, size in SCREENS.items():
        yield Job(f"{prefix}splashscreen.png", splash, *size)
        yield Job(f"{prefix}scene.jpg", start, *size, sources=stage.sources("armada"))
    yield Job("icon.png", icon)
