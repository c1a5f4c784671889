"""The opaque pictures behind whole screens: deep space, and the inside of the command deck."""

import random

from .canvas import AMBER, CYAN, INK, WHITE, Picture, element, ellipse, polar, polygon, star, template
from .materials import honeycomb

STAR_COLOURS = (WHITE, WHITE, CYAN.light, "#9fc4ff", "#ffe2b8")
POINTS_PER_STAR = 420


def _clouds(c, seed, frequency, contrast, threshold):
    """A filter that tears what it is applied to into wisps."""
    alpha = f"0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  {contrast} 0 0 0 {-threshold * contrast}"
    return c.filter(
        element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=6, seed=seed)
        + element("feColorMatrix", values=alpha)
        + element("feComposite", operator="in", **{"in": "SourceGraphic"}))


def _nebula(c, seed, pools):
    """Each pool is (x, y, reach, colour, strength), its lengths in fractions of the picture."""

    def draw_pools(gain, shrink, colour=None):
        for x, y, reach, own_colour, strength in pools:
            rx = reach * c.width * shrink
            c.haze(x * c.width, y * c.height, rx, rx * .62, colour or own_colour, strength * gain)

    draw_pools(.42, 1.25)
    with c.group(filter=_clouds(c, seed, .0065, 2.6, .33)):
        draw_pools(1, 1)
    with c.group(filter=_clouds(c, seed, .0065, 3, .5)):
        draw_pools(.6, .65, CYAN.light)
    c.fill(c.bounds(), INK, .6, filter=_clouds(c, seed + 7, .011, 3.4, .5))


def _stars(c, seed, brightness):
    chance = random.Random(seed)
    for i in range(c.width * c.height // POINTS_PER_STAR):
        x, y = round(chance.random() * c.width, 1), round(chance.random() * c.height, 1)
        colour, size = chance.choice(STAR_COLOURS), .28 + chance.random() ** 6 * .75
        c.fill(ellipse(x, y, round(size, 2)), colour, brightness * chance.uniform(.25, 1))
        if i % 70 == 0:
            reach = chance.uniform(5, 13)
            for rx, ry in ((reach, .6), (.6, reach), (reach / 2, reach / 2), (1.8, 1.8)):
                c.haze(x, y, rx, ry, colour, brightness * (.45 if rx == ry > 2 else 1))


def _planet_limb(c, x, y, radius):
    """A clouded world rising into the picture, lit from the upper left."""
    globe = ellipse(x, y, radius)
    c.stroke(globe, CYAN.mid, 16, .55, filter=c.blur(13))
    c.fill(globe, "#123f68")
    c.fill(globe, "#35685f", filter=_clouds(c, 11, ".008 .022", 14, .52))
    c.fill(globe, "#d5ecff", .7, filter=_clouds(c, 4, ".012 .05", 3.6, .48))
    c.fill(globe, c.radial((.86, CYAN.mid, 0), (.97, CYAN.bright, .3), (1, CYAN.light, .85)))
    c.fill(ellipse(x + radius * .1, y + radius * .16, radius * 1.04), INK, .88, filter=c.blur(24),
           clip_path=c.clip(globe))
    c.stroke(globe, c.linear((0, CYAN.light), (.3, CYAN.mid, 0), to=(.5, 1)), 1.6, filter=c.blur(1))


def _asteroid_belt(c, x, y, radius):
    """Rocks on a circle around a sun, each lit on the side that faces it."""
    chance = random.Random(5)
    c.stroke(ellipse(x, y, radius), "#c9a27a", 46, .1, filter=c.blur(14))
    rock = c.linear((0, "#e8c39a"), (.45, "#7d6857"), (1, "#1b1c26"), to=(1, .35))
    for _ in range(1100):
        at = polar(x, y, chance.gauss(radius, 17), chance.uniform(55, 180))
        size = .45 + chance.random() ** 14 * 5
        radii = [size * chance.uniform(.7, 1.1) for _ in range(7)]
        c.fill(star(*at, radii, 7, chance.uniform(0, 60)), rock, min(1, .35 + size / 3))


@template
def sun(c, x, y, radius, belt):
    """A star with its corona and its asteroid belt, on a clear ground."""
    chance = random.Random(9)
    _asteroid_belt(c, x, y, belt)
    c.haze(x, y, radius * 4.4, radius * 4.4, "#ff7a2a", .5)
    with c.group(filter=c.blur(5)):
        for _ in range(70):
            bearing, reach = chance.uniform(0, 200), radius * chance.uniform(1.4, 3)
            c.fill(polygon(polar(x, y, radius, bearing - 4), polar(x, y, reach, bearing),
                           polar(x, y, radius, bearing + 4)), "#ffb65c", .12)
    c.haze(x, y, radius * 2.3, radius * 2.3, "#ffab3d", 1)
    with c.group(filter=_clouds(c, 3, .035, 3, .36)):
        c.fill(ellipse(x, y, radius + 9), "#ffd166", filter=c.blur(8))
    disc = ellipse(x, y, radius)
    c.fill(disc, c.radial((.45, WHITE), (.75, "#fff3b0"), (.93, "#ffd257"), (1, "#ffab2e")))
    c.fill(disc, "#ff9a1f", .4, filter=_clouds(c, 8, .11, 3, .45))
    c.haze(x, y, radius * 1.5, radius * 1.5, WHITE, 1)
    c.stroke(disc, AMBER.light, 3, .9, filter=c.blur(2.2))


@template
def space(c, seed, pools, planet=None, brightness=1):
    c.fill(c.bounds(), c.linear((0, "#071226"), (1, "#030710"), to=(.4, 1)))
    _nebula(c, seed, pools)
    _stars(c, seed, brightness)
    if planet:
        _planet_limb(c, *planet)


@template
def deck(c, seed):
    """Dim space behind etched glass, quiet enough for a screen full of text."""
    space(seed, ((.15, .2, .55, "#1d5f9c", .7), (.9, .9, .5, "#20508f", .6)), brightness=.55)(c)
    honeycomb(c, c.bounds(), CYAN, .13, 3.2)


PICTURES = [
    Picture("resource_building_bg", 800, 480, deck(3)),
    Picture("settingview_bg", 800, 480, deck(8)),
    Picture("galaxy_bg", 800, 480, space(21, (
        (.12, .72, .42, "#1c6fb4", .85), (.5, .45, .4, "#2a58b8", .7), (.88, .22, .4, "#7a3fb8", .75)))),
    Picture("ui/solar_system/sun.png", 520, 600, sun(-50, 165, 112, belt=410)),
    Picture("starview_bg", 800, 480, space(34, (
        (.2, .25, .45, "#14709c", .6), (.78, .75, .48, "#39419f", .65)), brightness=.8)),
    Picture("ui/gameevent_row_bg.jpg", 509, 87, space(13, (
        (.3, .9, .45, "#2a58b8", .9), (.72, .2, .3, "#8a3fb8", .9), (.8, .45, .1, AMBER.bright, .9)),
        planet=(470, 210, 190))),
]
