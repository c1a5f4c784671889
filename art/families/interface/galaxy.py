"""The instruments of the galaxy map."""

from .canvas import (CYAN, GREEN, WHITE, Picture, arc, cut_box, ellipse, polar, polygon, polyline,
                     template)
from .materials import brackets, glass, honeycomb, key_face, steel, streak, well
from .pictograms import pictogram


def _sweep(c, x, y, radius, tint):
    """A radar's beam with the afterglow behind it."""
    for start in range(-96, 0, 4):
        wedge = polygon((x, y), polar(x, y, radius, start), polar(x, y, radius, start + 4))
        c.fill(wedge, tint.bright, .55 * (1 + start / 100) ** 2, shape_rendering="crispEdges")
    c.light(polyline((x, y), (x, y - radius)), tint, 1.1)


@template
def coordinate_bar(c, icon, icon_x):
    """A caption 12 above the centre and a number 8 below it."""
    box = (1.5, 1.5, c.width - 3, c.height - 3)
    glass(c, cut_box(*box, 10), CYAN, .94, .7, 0)
    brackets(c, *box, 10, 5, CYAN, 1.2, .9)
    pictogram(c, icon, icon_x, c.height / 2, 28, CYAN)


@template
def search_bar(c):
    half = c.width / 2
    for x, icon in ((0, "galaxy"), (half, "planet")):
        shape = cut_box(x + 3, 2, half - 6, c.height - 4, 7)
        well(c, shape, CYAN, 1, 1)
        brackets(c, x + 3, 2, half - 6, c.height - 4, 7, 3, CYAN, 1, .8)
        pictogram(c, icon, x + 23, c.height / 2, 22, CYAN)


@template
def radar(c):
    x, radius = c.width / 2, c.width / 2 - 9
    steel(c, ellipse(x, x, x - 2))
    key_face(c, ellipse(x, x, radius), CYAN)
    c.stroke("".join(ellipse(x, x, radius * part) for part in (.33, .66))
             + f"M{x} 9v{2 * radius}M9 {x}h{2 * radius}", CYAN.bright, .7, .5)
    with c.group(transform=f"rotate(50 {x} {x})"):
        _sweep(c, x, x, radius, CYAN)
    for distance, bearing in ((.75, 20), (.5, -40), (.8, -75)):
        c.haze(*polar(x, x, radius * distance, bearing), 4, 4, GREEN.light, 1)
    c.light("".join(arc(x, x, x - 5.5, a - 20, a + 20) for a in (45, 135, 225, 315)), CYAN, 1.2)


@template
def target_ring(c):
    x = c.width / 2
    c.stroke(ellipse(x, x, x - 12), CYAN.bright, .9, .8)
    c.stroke(ellipse(x, x, x - 16), CYAN.bright, 3.5, .55, stroke_dasharray=".8 4.2")
    c.light("".join(arc(x, x, x - 7, a - 28, a + 28) for a in (45, 135, 225, 315)), CYAN, 2)
    for bearing in range(0, 360, 90):
        c.fill(polygon(polar(x, x, x - 13, bearing), polar(x, x, x - 1, bearing - 4),
                       polar(x, x, x - 1, bearing + 4)), CYAN.light)


@template
def scanner(c):
    x = c.width / 2
    _sweep(c, x, x, x - 3, CYAN)
    c.stroke(ellipse(x, x, x - 3) + ellipse(x, x, x / 2), CYAN.bright, .7, .4)


@template
def sight_line(c):
    streak(c, 0, c.width, c.height / 2, CYAN, .7)


@template
def scan_line(c):
    c.fill(c.bounds(), c.linear((0, CYAN.mid, 0), (.85, CYAN.mid, .12), (.95, CYAN.bright, .24),
                                (.97, CYAN.light, .45), (1, CYAN.bright, 0), to=(1, 0)))


@template
def shield_bubble(c):
    x = c.width / 2
    globe = ellipse(x, x, x - 4)
    c.fill(globe, c.radial((.55, GREEN.bright, 0), (.88, GREEN.bright, .2), (1, GREEN.light, .55)))
    honeycomb(c, globe, GREEN, .8, 1.3)
    c.light(globe, GREEN, .8, .7)
    c.stroke(arc(x, x, x - 12, -70, -20), WHITE, 2.5, .55, filter=c.blur(1), stroke_linecap="round")


PICTURES = [
    Picture("galaxy_bar", 160, 50, coordinate_bar("galaxy", 26)),
    Picture("system_bar", 160, 50, coordinate_bar("planet", 134)),
    Picture("search_bar", 280, 38, search_bar()),
    Picture("radar", 90, 90, radar()),
    Picture("target", 180, 180, target_ring()),
    Picture("scan", 140, 140, scanner()),
    Picture("line", 800, 6, sight_line()),
    Picture("scan_line", 60, 480, scan_line()),
    Picture("protect_shield", 160, 160, shield_bubble()),
]
