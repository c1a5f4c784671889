"""Planetary defences and missiles; those that aim point along +x."""
from modelling.fittings import ROUND, collar, gun, hull, lengthwise, missile, orb, strip, tank
from modelling.shapes import ball, box, disc, dome, drum, egg, group, lathe, ring, rod, slab


def footing(radius, feet=4, glow="Cyan"):
    foot = slab([(1.4, 0), (3, 0), (3, .25), (2.1, .9), (1.4, 1)], .8, "Steel", .1)
    return group(lathe([(0, 2.3), (.3, 2.3), (.8, 1.9), (.95, 1.6)], "Iron"),
                 ring(1.55, .09, glow + "Light").at(y=1),
                 group(foot,
                       box(.4, .3, .84, "Amber").at(2.8, .15)).around(feet).turn(y=20),
                 drum(1.3, .6, "Dark").at(y=.9)).scale(radius / 3)


def cradle(width, paint):
    cheek = slab([(-1, 0), (1, 0), (.6, 1.9), (-.6, 1.9)], .4, paint)
    return group(cheek.at(z=width), disc(.45, .6, "Iron").at(0, 1.4, width)).pair()


def rocket_launcher():
    rockets = lengthwise(missile(2, .27)).at(.5, -.4, -.38).row(2, y=.8).row(2, z=.76)
    pod = group(hull([(-1.6, .75, .8), (-1.1, .9, .95), (.7, .9, .95), (1.3, .9, .95)], "Iron Hull Amber"), rockets)
    return group(footing(3), box(1.2, 2, 1, "Steel").at(y=2.2), pod.turn(z=25).at(0, 3.2, 1.35).pair())


def light_laser():
    head = group(hull([(-1.2, .4, .4), (-.5, .65, .6), (.7, .6, .55), (1.3, .3, .3)], "Steel Hull Blue"),
                 gun(3.6, .15, "Red").at(1))
    return group(footing(2.3, 3, "Red"), lathe([(1, .7), (2.4, .45)], "Hull"),
                 cradle(.95, "Steel").scale(.8).at(y=2.1),
                 head.turn(z=22).at(y=3.3))


def heavy_laser():
    head = group(
        hull([(-1.9, 1, .7), (-1, 1.5, 1), (.6, 1.5, 1), (1.1, 1.4, .9), (1.8, 1.1, .5)], "Iron Hull Red Hull"),
        gun(4, .24, "Red").at(1.2, 0, .65).pair(),
        box(.12, .5, 1.4, "Dark").at(-1, 1).row(5, x=.3))
    return group(footing(3.3, 4, "Red"), cradle(1.65, "Steel").at(y=1.2), head.turn(z=20).at(y=2.8))


def gauss_cannon():
    rail = hull([(0, .4, .22), (5.6, .32, .18), (6.6, .12, .08)], "Steel")
    head = group(hull([(-2.2, .7, .6), (-1.4, 1, .95), (1, 1, .9), (1.5, .6, .6)], "Iron Hull Amber"),
                 rail.at(.6, .42).pair("y"),
                 strip(5.4).at(3.8),
                 collar(.7, .17, "Copper").at(2.2).row(5, x=.75))
    return group(footing(3.3, 6),
                 cradle(1.2, "Iron").at(y=1.3),
                 head.turn(z=30).at(y=2.8),
                 tank(.45, 1.6, "Copper").at(-1.3, 1.6, 1.9).pair())


def ion_cannon():
    coils = (collar(r, .14, "Chrome").at(1.8 + i * .65) for i, r in enumerate((1.3, 1.05, .8, .55)))
    head = group(hull([(-1.4, .6, .6), (-.6, 1.25, 1.25), (.5, 1.25, 1.25), (1.2, .8, .8)], "Hull Blue Hull", ROUND),
                 *coils, rod((1, 0, 0), (4.4, 0, 0), .42, "CyanLight", .15),
                 orb(.7, "Cyan").at(4.7))
    return group(footing(3), cradle(1.4, "Hull").at(y=1.3), head.turn(z=35).at(y=2.9))


def plasma_turret():
    claw = slab([(.4, .9), (2, 1.7), (4.6, .8), (2.4, 1.1), (1.4, .5)], .55, "Hull", .1)
    head = group(hull([(-2, .9, .7), (-1, 1.6, 1.2), (.8, 1.5, 1.1), (1.6, .9, .8)], "Iron Steel Green"),
                 claw.around(3, "x"),
                 orb(1, "Green").at(2.9),
                 tank(.4, 1.4, "GreenLight").at(-1.3, 1.1, .9).pair())
    return group(footing(3.6, 6, "Green"), cradle(1.7, "Iron").at(y=1.4), head.turn(z=20).at(y=3))


def small_shield():
    return group(footing(2.6, 3), lathe([(1, .8), (1.7, .35), (2, .55)], "Hull"),
                 orb(.6, "Cyan").at(y=2.3), ring(3.3, .16, "Steel"),
                 dome(3.3, "CyanBubble").shadowless())


def large_shield():
    pylon = group(slab([(3.4, 0), (4.9, 0), (4.3, 1.8), (3.1, 3.4), (3.7, 1.6)], .6, "Hull", .12),
                  ball(.2, "VioletLight").at(3.1, 3.4))
    return group(footing(3, 6, "Violet"), lathe([(1, 1.1), (2.2, .45), (2.6, .7)], "Hull"), pylon.around(5),
                 ring(1.2, .1, "Gold").at(y=2.1),
                 orb(.85, "Violet").at(y=3.1), ring(4.2, .22, "Iron"),
                 dome(4.2, "VioletBubble").shadowless())


def launched(rocket, radius, glow):
    return group(rocket, egg(radius * .6, radius, radius * .6, glow + "Light"),
                 egg(radius, radius * 3.2, radius, glow + "Haze").at(y=-radius * 1.5)).turn(z=-52)


def interceptor():
    canards = slab([(.3, 5.2), (.9, 5.1), (.3, 6.1)], .08, "Blue").around(4)
    dart = launched(group(missile(8, .4, "Blue"), canards), .45, "Cyan")
    return group(dart, dart.scale(.7).at(1.6, -1.2, -2))


def nuclear_missile():
    trefoil = group(disc(.62, .3, "Amber"), slab([(0, .1), (.28, .48), (-.28, .48)], .36, "Dark", .01).around(3, "z"))
    rocket = group(missile(8, .95, "Red", "Steel"),
                   drum(1, .5, "Amber").at(y=5.3),
                   trefoil.at(0, 4.1, .85).pair(),
                   missile(3.4, .33, "Hull").at(1.2, .2).around(4).turn(y=-15))
    return launched(rocket, .85, "Amber")


DEFENCES = (rocket_launcher, light_laser, heavy_laser, gauss_cannon, ion_cannon, plasma_turret, small_shield,
            large_shield, interceptor, nuclear_missile)
