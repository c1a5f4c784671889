"""What a solar system's cell is drawn on: its plate of the lattice, the nebula, the fortress's state.

The cells lie in the map's system layer, drawn at 1/1.7, so these canvases are in points on screen
and README.md gives the map units they are drawn at.
"""

from ..interface.canvas import (AMBER, CYAN, GREEN, INK, RED, STEEL, VIOLET, WHITE, Picture, Tint, arc,
                                element, ellipse, polar, polygon, polyline, star, template)
from ..interface.materials import key_face
from ..interface.pictograms import pictogram

# A cell's share of the lattice is a hexagon: its neighbours stand 360 units aside and 600 down, or
# 720 aside, so its corners lie at (±360, ±192) and (0, ±408) of its centre. The cell is drawn 720
# by 600, so it keeps the hexagon's slanted sides but cuts off its points: the plates meet their
# neighbours along those sides and leave a small triangle where three meet. In points on screen:
HALF_WIDTH, SHOULDER, HALF_HEIGHT, CUT = 360 / 1.7, 192 / 1.7, 300 / 1.7, 180 / 1.7
# The plates keep a thin dark seam between them.
SEAM = .965
HELD = Tint("#cfe6ff", "#6aa6ff", "#3766c8", "#182f6e", "#0a1330")


def corners(x, y, scale):
    return [(x + dx * scale, y + dy * scale) for dx, dy in (
        (-CUT, -HALF_HEIGHT), (CUT, -HALF_HEIGHT), (HALF_WIDTH, -SHOULDER), (HALF_WIDTH, SHOULDER),
        (CUT, HALF_HEIGHT), (-CUT, HALF_HEIGHT), (-HALF_WIDTH, SHOULDER), (-HALF_WIDTH, -SHOULDER))]


def plate(x, y, scale):
    return polygon(*corners(x, y, scale))


def _dust(c, seed, frequency, threshold):
    alpha = f"0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  3 0 0 0 {-threshold * 3}"
    return c.filter(element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=5, seed=seed)
                    + element("feColorMatrix", values=alpha)
                    + element("feComposite", operator="in", **{"in": "SourceGraphic"}))


@template
def territory(c, tint, strength, seed, gas=0.):
    """The plate lit along its rim by whoever holds it; `gas` fills it with nebula."""
    x, y = c.width / 2, c.height / 2
    shape = plate(x, y, SEAM)
    inside = c.clip(shape)
    c.fill(shape, c.radial((0, INK, .12), (.62, tint.dark, .28), (1, tint.deep, .45 * strength + .15)))
    with c.group(clip_path=inside):
        with c.group(filter=_dust(c, seed, .011, .42)):
            c.haze(x - 60, y - 40, 260, 210, tint.mid, .38 + gas)
            c.haze(x + 90, y + 80, 200, 190, VIOLET.mid if gas else tint.deep, .32 + gas)
        if gas:
            with c.group(filter=_dust(c, seed + 3, .018, .5)):
                c.haze(x, y, 220, 250, VIOLET.bright, gas)
        c.haze(x, y, 70, 70, "#ffe2b8", .16)
        c.stroke(shape, tint.bright, 26, .22 * strength, filter=c.blur(12))
        mesh = c.define("pattern", element("path", d="M0 5.2 3 0h6l3 5.2-3 5.2H3ZM12 5.2h6", fill="none",
                                           stroke=tint.bright, stroke_width=.35),
                        width=18, height=10.4, patternUnits="userSpaceOnUse", patternTransform="scale(2.2)")
        fade = c.radial((.68, WHITE, 0), (1, WHITE, .9))
        c.fill(shape, mesh, .26 * strength + .08, mask=c.define("mask", element("path", d=shape, fill=fade)))
    c.stroke(shape, tint.mid, 1.4, .5 + .4 * strength)
    c.light(plate(x, y, SEAM - .012), tint, .7, .25 + .6 * strength)
    points = corners(x, y, SEAM)
    for i, (px, py) in enumerate(points):
        before, after = points[i - 1], points[(i + 1) % len(points)]
        arms = [(px + (bx - px) * .14, py + (by - py) * .14) for bx, by in (before, after)]
        c.light(polyline(arms[0], (px, py), arms[1]), tint, 1.6, .45 + .55 * strength)


@template
def state_rings(c, war):
    """Lies over the fortress, whose picture fills the middle 130 of these 230 units, so that is left clear."""
    x, y = c.width / 2, c.height / 2
    tint = RED if war else CYAN
    c.fill(ellipse(x, y, x - 2), c.radial((.6, tint.mid, 0), (.8, tint.mid, .55), (1, tint.mid, 0)))
    c.stroke(ellipse(x, y, 62), tint.bright, 5, .35, filter=c.blur(3))
    c.stroke(ellipse(x, y, 62), tint.light, 1, .9)
    c.stroke(ellipse(x, y, 55), tint.bright, 6, .55, stroke_dasharray="2.5 5.6" if war else "1 3")
    c.stroke(ellipse(x, y, 47), tint.mid, 1, .8)
    if war:
        for bearing in range(0, 360, 45):
            c.fill(polygon(polar(x, y, 59, bearing - 5), polar(x, y, 49, bearing), polar(x, y, 59, bearing + 5)),
                   AMBER.bright, .95)
        c.light("".join(arc(x, y, 65, a - 14, a + 14) for a in (22.5, 112.5, 202.5, 292.5)), RED, 2)
    else:
        c.light("".join(arc(x, y, 65, a - 30, a + 30) for a in (45, 135, 225, 315)), tint, 1.2, .8)
        for bearing in range(0, 360, 30):
            c.fill(ellipse(*polar(x, y, 55, bearing + 15), 1.6), GREEN.light, .9)


@template
def tournament(c, icon, tint):
    """A diamond badge; the map sets it beside a planet's name."""
    x, y = c.width / 2, c.height / 2
    key_face(c, star(x, y, (x - 1.5,), 4), tint)
    pictogram(c, icon, x, y, c.width * .5, tint._replace(mid=tint.light), .2)


@template
def badge(c, tint):
    """Holds a count in the tint's colour, so its middle is dark."""
    x, y = c.width / 2, c.height / 2
    c.haze(x, y, x, y, tint.bright, .7)
    disc = ellipse(x, y, x - 3)
    c.fill(disc, c.radial((0, "#0a1628"), (.8, INK), (1, tint.deep), at=(.42, .36), reach=.7))
    c.stroke(disc, tint.bright, 1.4)
    c.stroke(arc(x, y, x - 5.5, -70, -10), WHITE, 1, .5, stroke_linecap="round")


@template
def beacon(c):
    """A point of a navigation path."""
    x, y = c.width / 2, c.height / 2
    c.haze(x, y, x, y, GREEN.bright, .55)
    c.stroke(ellipse(x, y, x - 7), GREEN.light, 1.6)
    c.stroke(ellipse(x, y, x - 11), GREEN.bright, 2.6, .6, stroke_dasharray="2 3.2")
    for bearing in range(0, 360, 90):
        c.fill(polygon(polar(x, y, x - 9, bearing), polar(x, y, x - 1, bearing - 6), polar(x, y, x - 1, bearing + 6)),
               GREEN.light)
    c.fill(ellipse(x, y, 4.5), GREEN.bright)
    c.fill(ellipse(x - 1, y - 1, 2), WHITE)


@template
def course_arrow(c, tint):
    """From a fleet's start to its end, pointing right."""
    y = c.height / 2
    for i, x in enumerate((3, 8, 13)):
        c.fill(ellipse(x, y, 1.3), tint.bright, .35 + .2 * i)
    head = polygon((16, y - 5.5), (c.width - 1.5, y), (16, y + 5.5), (18.5, y))
    c.fill(head, tint.bright, .8, filter=c.blur(1.2))
    c.fill(head, c.linear((0, tint.light), (1, tint.bright)))


@template
def path_arrow(c, tint):
    """One of the arrows along a fleet's path on the big maps, pointing right: a lit head over a soft glow."""
    y = c.height / 2
    head = polygon((1.5, 1.5), (c.width - 1.5, y), (1.5, c.height - 1.5), (5, y))
    c.fill(head, tint.bright, .6, filter=c.blur(1.1))
    c.fill(head, c.linear((0, tint.deep), (.55, tint.bright), (1, tint.light), to=(1, 0)))
    c.stroke(head, tint.light, .5, .7)


@template
def focus_ring(c):
    """Turns around the chosen item, so it is round."""
    x, y = c.width / 2, c.height / 2
    c.stroke(ellipse(x, y, x - 9), CYAN.bright, 2.6, .45, stroke_dasharray=".8 5")
    c.light("".join(arc(x, y, x - 4, a - 26, a + 26) for a in (45, 135, 225, 315)), CYAN, 2.2)
    for bearing in (45, 135, 225, 315):
        c.fill(polygon(polar(x, y, x - 10, bearing), polar(x, y, x - 2.5, bearing - 6),
                       polar(x, y, x - 2.5, bearing + 6)), AMBER.bright)


PICTURES = [
    Picture("starview_system_gray", 424, 354, territory(STEEL, .15, 3)),
    Picture("starview_system", 424, 354, territory(HELD, .8, 5)),
    Picture("starview_system_green", 424, 354, territory(GREEN, .85, 7)),
    Picture("starview_system_red", 424, 354, territory(RED, .85, 9)),
    Picture("critical_system_bg", 424, 354, territory(VIOLET, .9, 11, gas=.35)),
    Picture("fotress_war_bg", 140, 140, state_rings(True)),
    Picture("fotress_peace_bg", 140, 140, state_rings(False)),
    Picture("tournament_mark", 28, 28, tournament("trophy", AMBER)),
    Picture("tournament_mark_red", 28, 28, tournament("swords", RED)),
    # The fortress war's table: the alliance with most points, and the one that holds the fortress.
    Picture("max_point_mark", 28, 28, tournament("laurel", AMBER)),
    Picture("occupy_mark", 28, 28, tournament("flag", CYAN)),
    Picture("stay_fleet_num_bg", 24, 24, badge(GREEN)),
    Picture("stay_fleet_num_bg_alliance", 24, 24, badge(CYAN)),
    Picture("stay_fleet_num_bg_enemy", 24, 24, badge(RED)),
    Picture("path_moving_point", 40, 40, beacon()),
    Picture("side_fleet_normal_arrow", 28, 14, course_arrow(CYAN)),
    Picture("side_fleet_red_arrow", 28, 14, course_arrow(RED)),
    Picture("fleet_path_arrow", 16, 16, path_arrow(GREEN)),
    Picture("fleet_path_arrow_alliance", 16, 16, path_arrow(CYAN)),
    Picture("fleet_path_arrow_enemy", 16, 16, path_arrow(RED)),
    Picture("planet_focus_corner1", 80, 80, focus_ring()),
]
