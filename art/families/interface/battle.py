"""The gauges of the battle replay."""

from .canvas import AMBER, CYAN, GREEN, INK, RED, STEEL, Picture, cut_box, polygon, template
from .materials import drop_shadow, glass, steel, streak, well
from .pictograms import pictogram

# The replay shades spent cells itself, so these are its numbers: left, top, height, cells.
ARMOUR = (48, 28, 29, 10)
FIREPOWER = (80, 63, 18, 9)
CELL_WIDTH = 29
HEALTH_TINTS = (RED, RED, AMBER, AMBER, GREEN, GREEN)


def _slanted(left, top, width, height):
    return polygon((left, top), (left + width, top), (left + width + height, top + height),
                   (left + height, top + height))


def _gauge(c, gauge, tint, axis=None):
    """A row of cells; the defender's is mirrored about `axis`."""
    left, top, height, cells = gauge
    paint = c.linear((0, tint.light), (.2, tint.bright), (.55, tint.mid), (1, tint.deep))
    with c.group(transform=axis and f"matrix(-1 0 0 1 {2 * axis} 0)"):
        well(c, _slanted(left - 4, top - 2, cells * CELL_WIDTH + 4, height + 4), tint, 1, 1)
        for i in range(cells):
            c.fill(_slanted(left + i * CELL_WIDTH + 2.5, top + 1, CELL_WIDTH - 3, height - 2), paint)


@template
def header(c):
    middle = c.width / 2
    body = polygon((2, -2), (798, -2), (798, 14), (724, 88), (76, 88), (2, 14))
    drop_shadow(c, body)
    steel(c, body)
    for x, tint in ((200, CYAN), (600, RED)):
        c.haze(x, 12, 170, 14, INK, .8)
        streak(c, x - 120, x + 120, 88, tint)
    _gauge(c, ARMOUR, CYAN)
    _gauge(c, ARMOUR, RED, axis=401)
    _gauge(c, FIREPOWER, AMBER)
    _gauge(c, FIREPOWER, AMBER, axis=400)
    for side in (-1, 1):
        pictogram(c, "shield", middle + side * 355, 41, 15, STEEL)
        pictogram(c, "crosshair", middle + side * 327, 71, 13, AMBER)
    pictogram(c, "swords", middle, 34, 46, STEEL)
    glass(c, polygon((middle - 56, 87), (middle + 56, 87), (middle + 38, 117), (middle - 38, 117)), mesh=0)


@template
def health_bar(c, lit):
    tint, pitch = HEALTH_TINTS[lit], (c.width - 2) / 5
    c.fill(cut_box(.3, .3, c.width - .6, c.height - .6, 1), INK, .9, stroke=STEEL.mid, stroke_width=.6)
    for i in range(5):
        paint = c.linear((0, tint.light), (.4, tint.bright), (1, tint.mid)) if i < lit else STEEL.deep
        c.fill(cut_box(1.5 + i * pitch, 1.5, pitch - 1, c.height - 3), paint)


@template
def loss_shade(c):
    c.fill(cut_box(3, 3, c.width - 6, c.height - 6, 3), INK, .9, filter=c.blur(1.2))


PICTURES = [
    Picture("warscene_loss_bg", 34, 18, loss_shade()),
    Picture("warscene_total_health", 800, 119, header()),
    *(Picture(f"health_bar_{lit}", 38, 6, health_bar(lit)) for lit in range(6)),
]
