"""The flagship and crew screens: class cards, crew slots, the focus frame, the panels and their keys."""

from .buttons import _plate, plate
from .canvas import (AMBER, CYAN, GREEN, INK, PRESS, PRESS_AND_DISABLE, STEEL, VIOLET, Picture,
                     cut_box, ellipse, polygon, polyline, template)
from .frames import panel, window
from .materials import brackets, glass, hatch, honeycomb, inner_glow, lit_edge, streak, well
from .pictograms import pictogram


@template
def class_card(c, tint, rank):
    """A flagship's card: a name band, a launch cradle of its class's light, and a plate for counts.

    The class shows as one to three chevrons in the upper corners."""
    w, h = c.width, c.height
    body = cut_box(2, 2, w - 4, h - 4, (16, 4, 16, 4))
    glass(c, body, tint, .94, .9, .12)
    band = cut_box(2.5, 2.5, w - 5, 42, (16, 4, 0, 0))
    c.fill(band, c.linear((0, tint.deep, .75), (1, tint.dark, .3)))
    streak(c, w * .12, w * .88, 44, tint, .9)
    # The cradle the ship floats over: a pool of light on a ring of two arcs.
    c.haze(w / 2, 150, w * .46, 92, tint.mid, .55, clip_path=c.clip(body))
    c.haze(w / 2, 226, w * .36, 14, tint.bright, .5)
    c.stroke(ellipse(w / 2, 226, w * .36, 11), tint.bright, 1.4, .7)
    c.stroke(ellipse(w / 2, 226, w * .42, 15), tint.mid, .8, .5, stroke_dasharray="3 5")
    for side in (-1, 1):
        x = w / 2 + side * w * .36
        c.stroke(polyline((x, 226), (x + side * 8, 240), (x + side * 20, 240)), tint.mid, 1.2, .7)
    # The plate of the blueprints and the foot of the button.
    well(c, cut_box(14, 252, w - 28, 34, 6), tint, .8)
    c.stroke(polyline((20, 296), (w - 20, 296)), tint.mid, .6, .5)
    for corner in (1, -1):
        for i in range(rank):
            x = (14 + i * 9) if corner == 1 else (w - 14 - i * 9)
            c.light(polyline((x - 4 * corner, 52), (x, 58), (x - 4 * corner, 64)), tint, 1.3)
    brackets(c, 2, 2, w - 4, h - 4, (16, 4, 16, 4), 14, tint, 1.6)


@template
def socket(c, tint, locked=False):
    """A crew slot: a deep round bay in a square mount."""
    w, h = c.width, c.height
    mount = cut_box(2, 2, w - 4, h - 4, w * .16)
    well(c, mount, tint, .92, .8)
    inner_glow(c, mount, tint.mid, w * .08, .45 if not locked else .15)
    r = w * .36
    c.fill(ellipse(w / 2, h / 2, r), c.radial((0, tint.dark), (.8, INK), (1, tint.deep)))
    c.stroke(ellipse(w / 2, h / 2, r), tint.bright if not locked else tint.mid, 1.4, .8)
    c.stroke(ellipse(w / 2, h / 2, r + w * .05), tint.mid, .8, .5, stroke_dasharray="2 4")
    brackets(c, 2, 2, w - 4, h - 4, w * .16, w * .12, tint, 1.3, .9 if not locked else .5)
    if locked:
        c.fill(ellipse(w / 2, h / 2, r), INK, .45)
        pictogram(c, "lock", w / 2, h * .4, w * .34, tint)


@template
def focus_frame(c, tint=AMBER):
    """Lit brackets around what is chosen, open in the middle."""
    w, h, arm = c.width, c.height, c.width * .26
    path = "".join(polyline((x, y + dy * arm), (x, y), (x + dx * arm, y))
                   for x, y, dx, dy in ((4, 4, 1, 1), (w - 4, 4, -1, 1), (w - 4, h - 4, -1, -1),
                                        (4, h - 4, 1, -1)))
    c.light(path, tint, 2.4)
    for x, y in ((w / 2, 4), (w / 2, h - 4)):
        c.fill(polygon((x - 6, y), (x + 6, y), (x, y + (5 if y < h / 2 else -5))), tint.bright, .9)


@template
def bay(c, tint=CYAN):
    """The manage page: crew slots on the left, the flagship's figures on the right."""
    panel(opacity=.84)(c)
    w, h, split = c.width, c.height, 420
    c.stroke(polyline((split, 18), (split, h - 18)), tint.mid, 1, .55)
    c.light(polyline((split, h * .42), (split, h * .58)), tint, 1.2, .8)
    honeycomb(c, cut_box(8, 8, split - 16, 210, 10), tint, .12)
    well(c, cut_box(14, 224, split - 28, 116, 8), tint, .55)
    hatch(c, 20, 229, 6, 4, tint.bright, .6)
    c.haze(500, 90, 96, 80, tint.mid, .35)


@template
def recruit_key(c):
    """Opens the crews: a figure above the word."""
    _plate(c, VIOLET)
    pictogram(c, "crew", c.width / 2, c.height * .38, c.width * .5, VIOLET)


@template
def count_plate(c, tint=CYAN):
    shape = cut_box(1.5, 1.5, c.width - 3, c.height - 3, (8, 2, 8, 2))
    well(c, shape, tint, .9)
    lit_edge(c, shape, tint, .8, .5)
    pictogram(c, "document", 16, c.height / 2, c.height * .58, tint, .3)


PICTURES = [
    Picture("fs_bg", 236, 338, class_card(CYAN, 1)),
    Picture("fs_bg_a", 236, 338, class_card(VIOLET, 2)),
    Picture("fs_bg_s", 236, 338, class_card(AMBER, 3)),
    Picture("slot_open", 84, 84, socket(CYAN), PRESS),
    Picture("slot_lock", 84, 84, socket(STEEL, locked=True), PRESS),
    Picture("officer_frame", 134, 134, focus_frame()),
    Picture("flagship_bg", 780, 408, bay()),
    Picture("crew_detail_bg", 620, 340, window()),
    Picture("bp_num_bg", 190, 32, count_plate()),
    Picture("plus_icon", 32, 32, plate(GREEN, "plus"), PRESS_AND_DISABLE),
    Picture("assemble_btn_bg", 170, 40, plate(AMBER), PRESS_AND_DISABLE),
    Picture("bl_btn_bg", 160, 40, plate(CYAN), PRESS_AND_DISABLE),
    Picture("green_btn_bg2", 200, 44, plate(GREEN), PRESS),
    Picture("recruit_btn", 72, 80, recruit_key(), PRESS),
]
