"""The fleet. Each ship is about ten units long, with an outline and a livery that tell it apart in an icon."""
from modelling.fittings import (ROUND, WEDGE, bridge, canopy, collar, container, dish, engine, fin, gun, hull,
                                lengthwise, machinery, mast, missile, orb, strip, tank, turret, windows, wing)
from modelling.shapes import ball, box, dome, drum, egg, group, lathe, ring, rock, rod, slab


def cab(paint):
    return group(hull([(0, .9, .75), (.5, 1.1, .9), (1.4, 1.05, .85), (2.5, .6, .4, -.3)], f"Iron {paint} Hull"),
                 box(.75, .2, 1.05, "Crystal").turn(z=-33).at(1.85, .52),
                 windows(2).at(.8, .2, 1.08).pair())


def small_cargo():
    return group(
        cab("Amber").at(1.5), hull([(-3.2, .8, .7), (-2.2, 1, .8), (1.6, .5, .4, -.4)], "Hull Iron"),
        container(3.3, 1.9, "Amber").at(-.35, .45),
        group(wing([(.5, -2.8, -.6), (2, -2.6, -1.2)], "Steel"),
              engine(.68, 3, casing="Hull").at(-3.5, 0, 2.2),
              fin(1.2, 1.3, "Hull Amber", 25).at(-2.5, .5, 2.3)).pair())


def large_cargo():
    paints = ("Amber", "Hull", "Teal", "Amber", "Rust", "Amber", "Hull")
    load = [
        container(1.75, 1.25, paints[(i * 3 + j) % 7]).at(-2.8 + i * 1.9, y, z) for i in range(4)
        for j, (y, z) in enumerate(((1.15, -.68), (1.15, .68), (-.15, -1.3), (-.15, 1.3)))
    ]
    return group(*load, box(9, .8, 1.2, "Dark"),
                 cab("Amber").scale(1.15).at(3.9),
                 hull([(-5.8, 1.5, .9), (-5, 1.9, 1.3), (-3.9, 1.9, 1.3)], "Steel Hull"),
                 bridge(1.1).at(-4.7, 1.3),
                 engine(.75, 2.4).at(-6.6, .1, 2.2).pair())


def light_fighter():
    return group(
        hull([(-2.4, .5, .4), (-.6, .75, .55), (1.8, .5, .36), (2.5, .38, .28), (4.6, .05, .05, -.1)],
             "Steel Hull Blue Hull", WEDGE),
        canopy(1.1, .4).at(.9, .4),
        engine(.52, 2).at(-3.1, .1),
        group(wing([(.4, -2, .9), (1.9, -2.3, -.6), (2.5, -2.5, -1.1), (3.3, -2.9, -2.1, -.2)], "Hull Blue Hull", .09),
              gun(2.4, .07, "Cyan").at(-.8, -.1, 1.5),
              fin(1.2, 1.3, "Hull Blue", 25).at(-2, .3, .4)).pair())


def heavy_fighter():
    return group(
        hull([(-2.6, .8, .5), (-.8, 1.1, .8), (1.6, .85, .6), (2.2, .7, .5), (3.5, .3, .2, -.15)],
             "Iron Steel Amber Steel"),
        canopy(1.1, .5).at(1, .6),
        machinery(1.4, .8, 8).at(-1.3, .8),
        group(
            engine(.66, 3.2, casing="Blue").at(-3.3, .2, 1.4),
            wing([(1, -2.4, .2), (2.8, -1.4, .6, -.2), (3.7, -.5, 1.1, -.4)], "Steel Blue", .16),
            hull([(-1.2, .2, .2), (0, .32, .32), (1.6, .25, .25)], "Hull").at(0, -.4, 3.8),
            gun(2.4, .12, "Cyan").at(1.3, -.4, 3.8),
            gun(2, .1).at(1.6, -.3, 1),
            fin(1.5, 1.6, "Steel Amber", 18).at(-2.4, .7, 1.4)).pair())


def cruiser():
    return group(
        hull([(-4.2, .8, .55), (-2, 1.3, .8), (.8, .9, .6), (2.6, .75, .5), (3.2, 1.25, .5), (3.9, 1.1, .45),
              (6.2, .1, .1)], "Steel Hull Iron Hull Blue Hull", WEDGE),
        bridge(.85).at(-1.8, .7),
        turret(.8).at(.3, .6),
        turret(.65).at(3.4, .45),
        engine(.55, 1.5).at(-4.9),
        group(wing([(.8, -3, -.4), (2.6, -3.9, -2.4, .3)], "Steel"),
              windows(6).at(.6, .1, .85),
              hull([(-4.2, .45, .45), (-2.4, .5, .5), (-1.6, .45, .42), (0, .1, .1)], "Hull Blue Hull").at(0, .3, 2.8),
              engine(.45, 1).at(-4.9, .3, 2.8),
              strip(1.6).at(-3.2, .85, 2.8)).pair())


def battleship():
    """A tall hull under stepped batteries of heavy guns."""
    return group(
        hull([(-4.6, 1.5, 1.1), (-3, 2, 1.4), (2.6, 1.9, 1.4), (3.4, 1.7, 1.35), (5.2, .9, 1.1, -.2),
              (6.6, .06, .6, -.6)], "Iron Blue Hull Blue Hull"),
        hull([(-3.8, 1, .55), (-.2, 1.15, .55), (.9, .8, .45)], "Steel").at(y=1.85),
        hull([(-3.6, .7, .5), (-1.6, .7, .5)], "Blue").at(y=2.8),
        bridge(1.3).at(-2.6, 3.1),
        turret(1.7, 3).turn(z=10).at(-.3, 2.35),
        turret(1.7, 3).turn(z=6).at(2.6, 1.35),
        group(
            hull([(-4.2, .5, .6), (.6, .7, .7), (1.8, .3, .4)], "Hull").at(0, -.4, 2.3),
            turret(.95).turn(y=-50).at(-2.9, .25, 2.4).row(2, x=2.3),
            windows(10).at(-2.4, .7, 1.95),
            engine(.8, 1.6).at(-5.6, .1, .9)).pair())


def colony_ship():
    town = group(
        *(box(.3, h, .3, "Hull").at(x, h / 2, z)
          for x, h, z in ((0, 1.2, 0), (.55, .7, .3), (-.5, .8, .4), (.2, .6, -.6), (-.6, .5, -.4))),
        drum(1.55, .12, "Green"))
    wheel = group(
        hull([(-.85, .55, .25), (.85, .55, .25)], "Hull").turn(y=90).at(y=2.9).around(12, "x"),
        box(.5, .12, .7, "AmberLight").at(y=3.15).around(12, "x"), collar(2.62, .12, "Amber"),
        rod((0, 0, 0), (0, 2.7, 0), .14, "Steel").around(6, "x"))
    return group(
        hull([(-4.4, .8, .8), (-3, 1.05, 1.05), (-2.4, .65, .65), (1.4, .65, .65)], "Hull Iron Steel", ROUND),
        wheel.at(-1.2),
        engine(.55, 2).at(-5.2, 1).around(3, "x"),
        group(lathe([(-1, .7), (-.35, 1.85), (0, 1.95), (.15, 1.75)], "Hull"), ring(1.93, .08, "Amber"), town.at(y=.1),
              dome(1.7, "CyanBubble").at(y=.15).shadowless()).at(2.9))


def recycler_ship():
    jaw = group(
        slab([(0, -.4), (1.7, .9), (3.3, .5), (4.1, -.8), (3, -.2), (1.8, 0), (.7, -1.1)], .7, "Amber", .12).turn(x=90),
        drum(.45, 1, "Iron").at(.4, -.5, -.6), rod((-1, .2, -.3), (1.7, .45, .4), .12, "Chrome"))
    return group(
        hull([(-4, 1.1, .8), (-3, 1.5, 1.1), (0, 1.5, 1.1), (.6, 1.7, 1.2), (1.4, 1.7, 1.2)], "Iron Green Hull Amber"),
        box(.1, 1.3, 2.3, "GreenLight").at(1.42),
        box(.16, 1.5, .14, "Dark").at(1.5, 0, -.9).row(5, z=.45),
        bridge(.8).at(.2, 1.15),
        box(2.4, .3, 1.6, "Dark").at(-1.9, 1.15),
        rock(.45, "Rust").at(-2.6, 1.4, .3).row(3, x=.7, z=-.3),
        rock(.7, "Steel", 3).at(3.7),
        rock(.3, "Rust", 4).at(2.5, .2, .5),
        group(jaw.at(.9, -.1, 2),
              tank(.62, 2, "Hull").at(-3, -.2, 2),
              engine(.6, 1.4).at(-4.9, 0, .7)).pair())


def spy_probe():
    vane = group(rod((0, 1, 0), (-3.4, 3.2, 0), .09, "Chrome", .03),
                 ball(.13, "AmberLight").at(-3.4, 3.2),
                 slab([(-.3, 1.2), (-1.2, 1), (-2.7, 2.3), (-2.3, 2.6)], .08, "Blue"))
    return group(
        hull([(-1.6, .7, .7), (-.9, 1.35, 1.35), (0, 1.55, 1.55), (.9, 1.35, 1.35), (1.4, 1, 1)],
             "Iron Hull Hull Steel", ROUND),
        collar(.95, .16, "Gold").at(1.45),
        egg(.55, .85, .85, "Glass").at(1.4),
        collar(.5, .07, "CyanLight").at(1.84),
        ball(.26, "CyanLight").at(1.82), vane.around(3, "x"),
        engine(.5, 1).at(-2.4))


def bomber():
    bomb = lengthwise(missile(2.5, .27, "Amber", "Iron"))
    return group(
        hull([(-2.6, .9, .5), (-.6, 1.5, 1), (1.6, 1.2, .8), (2.2, 1, .65), (3.6, .4, .25)], "Iron Steel Green Steel",
             WEDGE),
        canopy(.8, .42).at(1.7, .65),
        turret(.6).at(-.6, 1),
        group(wing([(.9, -2.4, 2), (3.2, -2, .4), (4, -2.4, -.2), (5.4, -3, -1.8, -.4)], "Steel Green Steel", .25),
              engine(.48, 2.6, "Amber", "Iron").at(-3, .45, 1.7).row(2, z=1.05),
              bomb.at(.3, -.45, 2).row(3, x=-.62, z=.9),
              fin(1, 1.2, "Green", 10).at(-2.8, -.4, 5.3)).pair())


def solar_satellite():
    cells = box(.86, .08, .86, "Blue").at(-.95, .05, 2).row(3, x=.95).row(4, z=.95)
    return group(
        hull([(-1.3, .6, .6), (-.8, .95, .95), (.8, .95, .95), (1.3, .6, .6)], "Hull Gold Hull"),
        dish(1.1).turn(z=-35).at(.5, .9),
        mast(1.8).at(-.8, .8),
        collar(.4, .1, "CyanLight").at(1.32),
        group(rod((0, 0, 0), (0, 0, 2), .14, "Chrome"),
              box(3.05, .1, 4, "Chrome").at(z=3.42), cells,
              strip(3).at(z=5.45)).pair().turn(z=-22))


def destroyer():
    """One huge coil gun, with radiators crossed behind it."""
    radiator = group(wing([(1.2, -4.6, -1), (3.2, -4.8, -2.2), (4.4, -5, -3.2)], "Iron Amber", .16),
                     strip(1.9, "Amber").at(-3.7, .18, 2.2).row(2, z=.5))
    return group(
        hull([(-5, 1.1, 1.1), (-3.8, 1.6, 1.6), (-1.2, 1.6, 1.6), (-.5, 1.5, 1.5), (.2, 1, 1)], "Iron Steel Amber Iron",
             ROUND),
        radiator.around(4, "x").turn(x=45),
        bridge(.8, "Steel", "Amber").at(-1.9, 1.5),
        rod((0, 0, 0), (5.4, 0, 0), .5, "AmberLight"),
        hull([(-.28, 1, 1), (.28, 1, 1)], "Steel", ROUND).at(1.1).row(3, x=1.2),
        box(5, .2, .3, "Iron").at(2.5, .75).around(4, "x").turn(x=45),
        hull([(4.5, .8, .8), (4.9, 1.2, 1.2), (5.9, 1.1, 1.1)], "Iron Amber", ROUND),
        orb(.85, "Amber").at(5.9),
        engine(.9, 1.6, "Amber").at(-6))


def death_star():
    """The titan: a siege lance carried in a cage of four armoured blades."""
    blade = group(
        hull([(-4.4, .3, .2, 2), (-2.6, 1.25, .5, 3.2), (-.6, 1.35, .55, 3.4), (.2, 1.25, .5, 3.3), (2.6, .8, .4, 2.7),
              (5.4, .1, .1, 1.5)], "Iron Steel Gold Steel Hull"),
        box(1.5, 2.4, .5, "Iron").at(-1.8, 1.9),
        turret(.75, 3).at(-1.6, 3.85),
        windows(6, glow="Amber").at(-2.4, 3.35, 1.3).pair(),
        engine(.6, 2, "Violet").at(-5.2, 1.2))
    return group(
        blade.around(4, "x").turn(x=20),
        collar(2.55, .22, "Iron").at(-1.2),
        hull([(-4, 1, 1), (-2.6, 1.6, 1.6), (-.6, 1.6, 1.6), (.4, 1, 1)], "Iron Navy Steel", ROUND),
        collar(2.3, .1, "VioletLight").at(.3),
        collar(1.7, .1, "VioletLight").at(2.4), gun(3.6, .38, "Violet"),
        orb(1, "Violet").at(4.2))


def dreadnought():
    return group(
        hull([(-4.8, 1, .8), (-3, 1.6, 1.1), (0, 1.2, .9), (2.8, .9, .7)], "Iron Hull Steel"),
        hull([(2.4, 2.2, .6), (3.1, 2.8, .85), (3.8, 2.8, .85), (4.6, 2.3, .65), (5.1, 1.4, .35)],
             "Iron Hull Navy Hull"),
        box(.12, .16, 2, "CyanLight").at(5.12),
        bridge(1.1, "Navy").at(-2.6, 1.05),
        turret(.9, 3, "Navy").at(-.2, .9),
        machinery(1.4, .9, 9).at(1.7, .8),
        group(
            gun(2.1, .15, "Cyan").at(4.2, 0, 1.5).row(2, x=-.3, z=.7),
            turret(.6).at(3.4, .85, 1.1),
            hull([(-4.6, .6, .9), (-2.4, .6, 1), (-1, .2, .5)], "Navy Hull").at(z=2),
            windows(8).at(-.2, .1, 0).turn(y=6).at(z=1.2),
            engine(.55, 1).at(-5.4, -.5, 2).row(2, y=1.05),
            fin(1.4, 1.8, "Hull Navy", 15).at(-4.2, .9, 2)).pair())


def guardian():
    shield = group(
        hull([(-2.6, .2, .7), (-1.4, .3, 1.7), (.6, .3, 1.8), (1.3, .3, 1.6), (2.8, .15, .6)], "Hull Hull Teal Hull"),
        drum(.55, .2, "CyanLight").turn(x=90).at(-.3, 0, .25))
    return group(
        hull([(-3.8, .9, .7), (-2, 1.3, 1), (1.4, 1.1, .8), (3.2, .5, .4)], "Iron Steel Teal"),
        drum(.9, .4, "Hull").at(-.2, .9),
        orb(.8, "Cyan").at(-.2, 1.75),
        bridge(.7).at(-2.4, .9),
        lengthwise(dome(1, "CyanBubble")).scale(1.7, 2.2, 2.9).at(2.8).shadowless(),
        group(
            shield.turn(x=-14, y=14).at(.3, 0, 2.5),
            box(1.2, .4, 2, "Iron").at(z=1.5),
            engine(.6, 1.6).at(-4.6, 0, .75)).pair())


def pirate_ship():
    sail = slab([(0, 0), (2.6, 0), (1.2, 1.5), (-1.6, 2.9), (-.7, 1.5), (-1.3, 1.2), (-.3, .7)], .14, "Red")
    tusk = slab([(0, -.4), (2, -.2), (4, -.9), (2.6, .5), (.6, .7)], .4, "Bone").turn(x=90)
    return group(
        hull([(-4, 1, .9, .3), (-2, 1.5, 1.1), (.5, 1.2, .85), (1.3, 1.1, .8), (3, .8, .6), (4.6, .1, .2, .3)],
             "Iron Rust Red Iron Steel"),
        bridge(.9, "Iron", "Red").at(-2.6, 1.1),
        turret(.9, 2, "Rust").at(1.5, .8), sail.at(-1.3, .9),
        group(tusk.at(1.6, -.2, 1.2),
              sail.turn(x=75).scale(1.2).at(-2.2, 0, 1.2),
              gun(1.1, .1).turn(y=-70).at(-.6, .3, 1).row(3, x=.6),
              windows(3, glow="Red").at(2.3, .25, .85),
              engine(.7, 2, "Red", "Rust").at(-4.9, .1, 1.1)).pair())


SHIPS = (small_cargo, large_cargo, light_fighter, heavy_fighter, cruiser, battleship, colony_ship, recycler_ship,
         spy_probe, bomber, solar_satellite, destroyer, death_star, dreadnought, guardian, pirate_ship)
