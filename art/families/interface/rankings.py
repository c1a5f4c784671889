"""The rankings: their list rows, the marks of honour and the medals of the first three places in a
tournament."""

from .canvas import AMBER, CYAN, INK, STEEL, Picture, Tint, ellipse, polygon, star, template
from .frames import row
from .icons import bare
from .materials import lit_edge

BRONZE = Tint("#ffe0c4", "#e8a36a", "#b0672f", "#5c3014", "#241006")


@template
def medal(c, place, tint):
    """A medal on two ribbon tails, with its place on the disc; the first has a star above it."""
    x, radius = c.width / 2, c.width * .36
    y = c.height - radius - 3
    for side in (-1, 1):
        tail = polygon((x + side * 3, 2), (x + side * 14, 2), (x + side * 9, y - radius * .4),
                       (x + side * 1, y - radius * .6))
        c.stroke(tail, INK, 2, .8)
        c.fill(tail, c.linear((0, CYAN.mid), (1, CYAN.deep)))
        lit_edge(c, tail, CYAN, .6, .7)
    disc = ellipse(x, y, radius)
    c.haze(x, y, radius * 1.3, radius * 1.3, tint.bright, .45)
    c.stroke(disc, INK, 2.5, .85)
    c.fill(disc, c.radial((0, tint.light), (.45, tint.bright), (1, tint.mid), at=(.36, .3), reach=.85))
    c.stroke(ellipse(x, y, radius * .78), tint.deep, 1.2, .8)
    lit_edge(c, disc, tint, 1.2)
    c.text(str(place), x, y + 1, radius * 1.15, tint.dark)
    if place == 1:
        c.fill(star(x, y - radius - 1, (6, 2.6), 5), tint.light)


PICTURES = [
    Picture("rank_view_normal_row_bg2", 600, 38, row(strength=.45)),
    Picture("rank_view_highlight_row_bg2", 600, 38, row(AMBER, .6)),
    Picture("lord", 28, 28, bare("crown", AMBER)),
    Picture("rank_1_badge", 52, 60, medal(1, AMBER)),
    Picture("rank_2_badge", 52, 60, medal(2, STEEL)),
    Picture("rank_3_badge", 52, 60, medal(3, BRONZE)),
]
