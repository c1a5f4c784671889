"""The parts that ships, defences and stations are put together from."""
import random

from .shapes import ball, box, drum, egg, group, lathe, ngon, plated, ring, rod, slab, symmetric

# Cross-sections of hulls, as (z, y) within a unit square.
BOXY = symmetric([(.62, 1), (1, .5), (1, -.5), (.62, -1)])
WEDGE = symmetric([(.32, 1), (1, .05), (1, -.2), (.4, -1)])
ROUND = ngon(12, 1, 15)
AEROFOIL = [(0, 0), (.18, 1), (.8, 1), (1, 0), (.8, -1), (.18, -1)]


def hull(sections, paint, profile=BOXY, panel=.9):
    """Sections are (x, half width, half height[, y]); `paint` names a material for each span, the last repeating."""
    layers = [[(x, v * height + sum(lift), u * width) for u, v in profile] for x, width, height, *lift in sections]
    return plated(layers, spans(paint, layers), panel)


def wing(ribs, paint, thickness=.13):
    """Ribs are (z, trailing x, leading x[, y])."""
    layers = [[(back + (front - back) * u, v * thickness + sum(lift), z) for u, v in AEROFOIL]
              for z, back, front, *lift in ribs]
    return plated(layers, spans(paint, layers))


def spans(paint, layers):
    names = paint.split()
    return names + names[-1:] * len(layers)


def fin(height, length, paint, lean=0):
    ribs = [(0, 0, length), (height * .7, -length * .25, length * .35), (height, -length * .4, 0.05)]
    return wing(ribs, paint, .07).turn(x=lean - 90)


def lengthwise(shape):
    """Lays an upright shape along +x."""
    return shape.turn(z=-90)


def collar(radius, thickness, material):
    return lengthwise(ring(radius, thickness, material))


def engine(radius, length, glow="Cyan", casing="Steel"):
    """The nozzle is at the origin; the casing runs forward and the flame aft."""
    r = radius
    return lengthwise(
        group(lathe([(0, r * .95), (r * .5, r * .7), (r * .9, r * .85)], "Iron"),
              lathe([(r * .8, r * .85), (r, r), (length - r * .5, r), (length, r * .72)], casing),
              ring(r * .74, r * .11, glow + "Light").at(y=r * .5),
              ring(r, r * .07, "Dark").at(y=length * .62),
              drum(r * .58, .1, "Dark").at(y=length - .07),
              ball(r * .3, "Chrome").at(y=length), egg(r * .7, r * .5, r * .7, glow + "Light"),
              egg(r * .8, r * 2, r * .8, glow + "Haze").at(y=-r * .3).shadowless()))


def gun(length, radius, glow=None):
    barrel = group(lathe([(0, radius * 1.7), (length * .35, radius * 1.7), (length * .4, radius)], "Iron"),
                   rod((0, 0, 0), (0, length, 0), radius, "Chrome"),
                   drum(radius * 1.45, length * .12, "Dark").at(y=length * .87))
    if glow:
        barrel = group(barrel,
                       ball(radius * 1.1, glow + "Light").at(y=length),
                       ring(radius * 1.15, radius * .35, glow + "Light").at(y=length * .48).row(3, y=length * .12))
    return lengthwise(barrel)


def turret(size, barrels=2, paint="Hull"):
    return group(drum(.55, .2, "Dark"),
                 hull([(-.55, .4, .16), (.2, .5, .22), (.6, .36, .12)], paint).at(y=.38),
                 gun(1.4, .065).at(.35, .42, -.13 * (barrels - 1)).row(barrels, z=.26)).scale(size)


def windows(count, step=.32, glow="Cyan"):
    return box(step * .6, .1, .16, glow + "Light").row(count, x=step)


def strip(length, glow="Cyan"):
    return box(length, .09, .12, glow + "Light")


def mast(height, glow="Amber"):
    return group(rod((0, 0, 0), (0, height, 0), .06, "Steel", .025), ball(.07, glow + "Light").at(y=height))


def bridge(size, paint="Hull", glow="Cyan"):
    return group(
        hull([(-1, .4, .3), (.3, .5, .45), (1.1, .35, .15, -.2)], "Iron").at(y=.3),
        hull([(-.7, .55, .15), (.2, .8, .17), (.6, .55, .1)], paint).at(y=1.02),
        box(.9, .16, 1.25, glow + "Light").at(.08, .82),
        mast(1).at(-.4, 1.1, .25),
        mast(.6).at(-.4, 1.1, -.25)).scale(size)


def canopy(length, width):
    return group(egg(length, width * .8, width, "Crystal"), collar(width * .86, .05, "Dark").at(-length * .25))


def machinery(length, width, count=18):
    chance = random.Random(count)
    pick = chance.uniform
    return group(*(box(pick(.2, .7), pick(.12, .4), pick(.12, .35), chance.choice((
        "Iron", "Dark", "Steel"))).at(pick(-.5, .5) * length, 0,
                                      pick(-.5, .5) * width) for _ in range(count)))


def tank(radius, length, paint, band="Dark"):
    return group(rod((0, 0, 0), (length, 0, 0), radius, paint),
                 ball(radius, paint).row(2, x=length),
                 collar(radius, radius * .1, band).at(length * .15).row(2, x=length * .7))


def container(length, side, paint):
    return group(box(length, side, side, paint),
                 box(.07, side * 1.04, side * 1.04, paint).at(-length * .27).row(4, x=length * .18),
                 box(.12, side * 1.07, side * 1.07, "Iron").at(length * .46).pair("x"))


def missile(length, radius, tip="Red", body="Hull"):
    """Upright, standing on the origin."""
    r, h = radius, length
    tail = slab([(r * .8, 0), (r * 2.3, -h * .04), (r * 2.3, h * .08), (r * .8, h * .27)], r * .22, tip)
    return group(lathe([(0, r * .7), (h * .06, r), (h * .72, r)], body),
                 egg(r, h * .28, r, tip).at(y=h * .72),
                 drum(r * 1.04, h * .035, "Dark").at(y=h * .34).row(2, y=h * .36),
                 tail.around(4).turn(y=30))


def dish(radius):
    """Opens upwards."""
    bowl = ball(1.25, "Hull").without(ball(1.19, "Hull")).at(y=1.25).within(drum(1, .6, "Hull").at(y=-.1))
    rim = ring(.96, .045, "Steel").at(y=.46)
    return group(bowl.unframed(), rim,
                 rod((.9, .45, 0), (0, 1.1, 0), .025, "Iron").around(3),
                 ball(.12, "CyanLight").at(y=1.1)).scale(radius)


def orb(radius, glow):
    return group(ball(radius * .62, glow + "Light"), ball(radius * 1.15, glow + "Haze")).shadowless()
