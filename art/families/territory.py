"""The territory map: its hexagons in every colour a territory can wear, the border lines cut from
them, the marks that stand on a cell, the focus frame, the top bar and the spark of a contested cell.

A hexagon is drawn 84 by 90 points with its points up and down; its neighbours stand 80 points aside
or 40 aside and 68 down, so the sides lie 38 from the centre and the points 45. A border line is one
side of a hexagon, 46.5 points long and 4 thick, in the hexagon's own light.
"""

from pipeline import embedding

from .interface.buttons import plate
from .interface.canvas import (AMBER, CYAN, GREEN, INK, PRESS, PRESS_AND_DISABLE, RED, STEEL, VIOLET, WHITE,
                               Picture, Tint, arc, ellipse, polar, polygon, polyline, star, template)
from .interface.frames import panel
from .interface.materials import brackets, drop_shadow, glass, key_face, streak
from .interface.pictograms import pictogram
from .starmap.controls import card, switcher

ORCHID = Tint("#ffd9f4", "#f08ad8", "#b8479f", "#5e2050", "#240b20")
TEAL = Tint("#ccfff4", "#4fe0c2", "#1f9f88", "#0f5246", "#06211c")
AZURE = Tint("#d4e4ff", "#7fa4ff", "#4566d8", "#1f2f78", "#0b1233")
BLUE = Tint("#d0f0ff", "#58b4ff", "#2a78d0", "#163e74", "#08182e")
# Quiet to busy: the activity and level ramps.
EMBER = Tint("#ffe2c4", "#ff9a4a", "#d0601c", "#6a2c0c", "#2a1004")
DUSK = Tint("#fff6c0", "#ffe04d", "#c9a21a", "#5e4a0a", "#241c04")

HEXES = {
    "gray_hex": STEEL, "green_hex": GREEN, "blue_hex": BLUE, "red_hex": RED, "purple_hex": VIOLET,
    "purple_hex2": ORCHID, "orange_hex": AMBER, "3_hex": TEAL, "blue1_hex": AZURE,
    "activity_1_hex": TEAL, "activity_2_hex": DUSK, "activity_3_hex": EMBER, "activity_4_hex": RED,
}
WIDTH, HEIGHT = 84, 90


def corners(x, y, scale=1.0):
    return [(x + dx * scale, y + dy * scale)
            for dx, dy in ((0, -45), (38, -22.75), (38, 22.75), (0, 45), (-38, 22.75), (-38, -22.75))]


@template
def hexagon(c, tint, strength):
    """A territory's plate: dark glass, its colour gathering at the rim, a fine lit edge."""
    x, y = c.width / 2, c.height / 2
    shape = polygon(*corners(x, y, .96))
    c.fill(shape, c.radial((0, INK, .05), (.55, tint.deep, .25 * strength), (1, tint.mid, .7 * strength)))
    with c.group(clip_path=c.clip(shape)):
        c.stroke(shape, tint.bright, 9, .45 * strength, filter=c.blur(4))
        c.haze(x - 12, y - 16, 26, 22, tint.light, .10 * strength)
    c.stroke(shape, c.linear((0, tint.light), (.5, tint.bright), (1, tint.mid), to=(.4, 1)), 1.3, .9)


@template
def border(c, tint):
    """One side of a hexagon in its owner's light, brightest in the middle and soft at its ends."""
    w, h = c.width, c.height
    # It lies on the plates' own coloured rims, so it burns brighter than they do to read as a border.
    c.fill(f"M1 {h / 2}L4 .5H{w - 4}L{w - 1} {h / 2}L{w - 4} {h - .5}H4Z",
           c.linear((0, tint.light, .6), (.5, tint.bright), (1, tint.light, .6), to=(1, 0)))
    c.stroke(polyline((3, h / 2), (w - 3, h / 2)), WHITE, 1.4, .9)


@template
def focus(c):
    """The frame around the chosen territory: amber corners on a cyan rim."""
    x, y = c.width / 2, c.height / 2
    shape = polygon(*corners(x, y, 1.1))
    c.stroke(shape, CYAN.bright, 6, .35, filter=c.blur(3))
    c.stroke(shape, CYAN.light, 1.6, .95)
    for cx, cy in corners(x, y, 1.1):
        c.fill(ellipse(cx, cy, 3.2), AMBER.bright)
        c.stroke(ellipse(cx, cy, 5.5), AMBER.mid, 1, .8)


@template
def bead(c, icon, tint, ring=True):
    """A mark that stands on a cell: a pictogram on a small lit disc."""
    x, y, radius = c.width / 2, c.height / 2, min(c.width, c.height) / 2
    if ring:
        c.fill(ellipse(x, y, radius - 1), c.radial((0, tint.deep, .95), (1, INK, .9)))
        c.stroke(ellipse(x, y, radius - 1.5), tint.bright, 1.4, .9)
    pictogram(c, icon, x, y, radius * 1.25, tint)


@template
def vortex(c):
    """The nebula's mark: three arms of gas wound round a bright core; it turns on the map."""
    x, y, radius = c.width / 2, c.height / 2, c.width / 2 - 2
    for turn in (0, 120, 240):
        points = [polar(x, y, radius * (.2 + .8 * step / 8), turn + step * 26) for step in range(9)]
        c.stroke(polyline(*points), VIOLET.bright, 3.4, .75, stroke_linecap="round")
        c.stroke(polyline(*points), ORCHID.light, 1.1, .8, stroke_linecap="round")
    c.haze(x, y, radius * .45, radius * .45, ORCHID.light, .8)
    c.fill(ellipse(x, y, 3), WHITE)


@template
def spark(c):
    """A glowing mote of a battle; the emitter fades and grows it."""
    x, y, radius = c.width / 2, c.height / 2, c.width / 2
    c.fill(ellipse(x, y, radius), c.radial((0, WHITE), (.25, AMBER.light), (.6, EMBER.bright, .6),
                                          (1, RED.mid, 0)))


@template
def top_bar(c):
    """Glass hanging from the top edge behind the legend and the dark matter."""
    w, h = c.width, c.height
    outline = ((-2, -2), (-2, 6), (14, h - 1.5), (w - 14, h - 1.5), (w + 2, 6), (w + 2, -2))
    drop_shadow(c, polygon(*outline), 2)
    glass(c, polygon(*outline), CYAN, .93, .9, .12)
    for x, tint in ((28, CYAN), (143, RED), (258, STEEL)):
        c.fill(polygon(*corners(x, h / 2 - 1, .2)), tint.mid, .9)
        c.stroke(polygon(*corners(x, h / 2 - 1, .2)), tint.light, .9)
    c.light(polyline((14, h - 1.5), (w - 14, h - 1.5)), CYAN, 1, .8)
    streak(c, w * .3, w * .7, h - 1.5, CYAN, 1, 1.2)


def _hex_pictures():
    for name, tint in HEXES.items():
        strength = .35 if name == "gray_hex" else 1
        yield Picture(name, WIDTH, HEIGHT, hexagon(tint, strength))
        yield Picture(f"line_{name}", 48, 4, border(tint))


PICTURES = [
    *_hex_pictures(),
    Picture("territory_mode_focus", 96, 104, focus()),
    Picture("territory_home_point", 22, 22, bead("home", GREEN)),
    Picture("nebula_mark", 40, 40, vortex()),
    Picture("fortress_mark", 34, 34, bead("fort", RED)),
    Picture("to_fortress", 34, 34, bead("fort", GREEN)),
    Picture("fortress_galaxy", 46, 46, bead("crown", AMBER)),
    Picture("territory_battle_spark", 16, 16, spark()),
    Picture("space_item_info_bg_l", 236, 250, card(50, 38)),
    Picture("switch_mode_btn_star", 84, 84, switcher("galaxy"), PRESS_AND_DISABLE),
    Picture("territory_top_panel_bg", 500, 32, top_bar()),
    Picture("territory_top_panel_add_dm", 30, 30, plate(AMBER, "plus"), PRESS),
]


def jobs():
    for picture in PICTURES:
        for path, source in picture.files():
            yield embedding.job(path, source)
