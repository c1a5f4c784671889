"""The minimap: the universe from afar, its frame in the corner, its marks and its search bar.

The map is 595 by 360 of its own units; the universe fills the middle 510 by 320 of it.
"""

from ..interface.backdrops import space
from ..interface.buttons import plate, tick_box
from ..interface.canvas import (AMBER, CYAN, GREEN, INK, PRESS_AND_DISABLE, RED, WHITE, Picture, cut_box,
                                ellipse, polygon, polyline, template)
from ..interface.galaxy import search_bar
from ..interface.materials import brackets, glass, hatch, inner_glow, lit_edge, streak
from ..interface.pictograms import pictogram

UNIVERSE = (510, 320)
# The lattice of the overview: one column for each of twelve galaxies, eight bands of systems.
COLUMNS, BANDS = 11, 8


@template
def universe(c):
    w, h = c.width, c.height
    left, top = (w - UNIVERSE[0]) / 2, (h - UNIVERSE[1]) / 2
    space(47, ((.18, .3, .3, "#1c6fb4", .75), (.5, .55, .42, "#2a58b8", .55), (.84, .7, .3, "#6a3fb8", .6),
               (.7, .18, .2, "#14809c", .5)), brightness=.9)(c)
    frame = cut_box(left, top, *UNIVERSE, 6)
    c.fill(cut_box(0, 0, w, h) + frame, INK, .55, fill_rule="evenodd")
    grid = "".join(f"M{left + UNIVERSE[0] * i / COLUMNS:.2f} {top}v{UNIVERSE[1]}" for i in range(1, COLUMNS))
    grid += "".join(f"M{left} {top + UNIVERSE[1] * i / BANDS:.2f}h{UNIVERSE[0]}" for i in range(1, BANDS))
    c.stroke(grid, CYAN.bright, .5, .16)
    ticks = "".join(f"M{left + UNIVERSE[0] * i / COLUMNS:.2f} {top - 5}v4M{left + UNIVERSE[0] * i / COLUMNS:.2f} "
                    f"{top + UNIVERSE[1] + 1}v4" for i in range(COLUMNS + 1))
    c.stroke(ticks, CYAN.bright, .8, .7)
    c.stroke(frame, CYAN.mid, 1, .9)
    brackets(c, left, top, *UNIVERSE, 6, 14, CYAN, 1.4)
    hatch(c, 8, h - 14, 6, 6, CYAN.bright, .5)
    hatch(c, w - 8, 8, 6, 6, CYAN.bright, .5, -1)


@template
def sights(c):
    """Marks the middle of the big map's window; it pulses."""
    x, y = c.width / 2, c.height / 2
    c.haze(x, y, x, y, AMBER.bright, .3)
    brackets(c, 4, 4, c.width - 8, c.height - 8, 5, 7, AMBER, 1.6)
    c.stroke(f"M{x} {y - 9}v5M{x} {y + 4}v5M{x - 9} {y}h5M{x + 4} {y}h5", AMBER.light, 1.4)
    c.fill(ellipse(x, y, 1.6), WHITE)


@template
def fortress(c):
    x, y = c.width / 2, c.height / 2
    c.haze(x, y, x, y, RED.bright, .55)
    pictogram(c, "fort", x, y, c.width * .66, RED, .8)


@template
def dot(c, tint):
    x, y = c.width / 2, c.height / 2
    c.haze(x, y, x, y, tint.bright, .7)
    c.fill(ellipse(x, y, x * .5), c.radial((0, WHITE), (.5, tint.light), (1, tint.bright), at=(.4, .35)))
    c.stroke(ellipse(x, y, x * .5), tint.deep, .6)


@template
def glow(c, tint):
    """A territory as the minimap shows it: a soft glow."""
    x, y = c.width / 2, c.height / 2
    c.haze(x, y, x, y, tint.bright, 1)
    c.haze(x, y, x * .45, y * .45, tint.light, 1)


@template
def coordinates(c):
    """The galaxy goes on the left half, the system on the right."""
    w, h = c.width, c.height
    shape = cut_box(1.5, 1.5, w - 3, h - 3, (7, 1.5, 7, 1.5))
    glass(c, shape, CYAN, .95, .8, 0)
    c.stroke(polyline((w / 2, 5), (w / 2, h - 5)), CYAN.bright, .8, .6)
    c.fill(polygon((w / 2 - 3, h / 2), (w / 2, h / 2 - 3), (w / 2 + 3, h / 2), (w / 2, h / 2 + 3)), CYAN.light)
    brackets(c, 1.5, 1.5, w - 3, h - 3, (7, 1.5, 7, 1.5), 4, CYAN, 1.1)


@template
def corner_frame(c, window):
    """A rim whose window, `window` big and centred, shows the small map beneath it."""
    w, h = c.width, c.height
    left, top = (w - window[0]) / 2, (h - window[1]) / 2
    opening = cut_box(left, top, *window, 3)
    rim = cut_box(1.5, 1.5, w - 3, h - 3, (9, 2, 9, 2))
    c.fill(rim + opening, c.linear((0, "#3a546e"), (.15, "#22374c"), (1, "#0d1826")), fill_rule="evenodd")
    inner_glow(c, opening, "#000000", 3, .8)
    lit_edge(c, rim, CYAN, 1, .9)
    c.stroke(opening, CYAN.bright, .8, .8)
    brackets(c, 1.5, 1.5, w - 3, h - 3, (9, 2, 9, 2), 6, CYAN, 1.3)
    streak(c, w * .25, w * .75, h - 2, CYAN, .8)


PICTURES = [
    Picture("ui/minimap_bg2.jpg", 595, 360, universe()),
    Picture("minimap_focus", 40, 40, sights()),
    Picture("fortress_mark1", 30, 30, fortress()),
    Picture("miniMap_planets_icon1", 14, 14, dot(GREEN)),
    Picture("territory_label_btn1", 20, 20, glow(CYAN)),
    Picture("coords_bg", 120, 28, coordinates()),
    Picture("small_minimap_bg", 131, 84, corner_frame((119, 72))),
    Picture("search_bar_mini", 466, 40, search_bar()),
    Picture("search_button_mini", 100, 40, plate(), PRESS_AND_DISABLE),
    Picture("minimap_check_yes", 30, 30, tick_box(True)),
    Picture("minimap_check_no", 30, 30, tick_box(False)),
]
