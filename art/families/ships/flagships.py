"""The nine flagships, trimmed in gold, in the order of their types."""
from modelling.fittings import ROUND, WEDGE, bridge, canopy, collar, engine, fin, gun, hull, orb, strip, turret, windows, wing
from modelling.shapes import box, group, pipe, slab

from .fleet import light_fighter


def spearhead():
    return group(
        hull([(-4.5, 1.2, .6), (-2.4, 1.9, 1), (1, 1.3, .75), (1.6, 1.15, .7), (3.4, .75, .5), (7, .05, .08)],
             "Steel Hull Gold Blue Hull", WEDGE, .7),
        bridge(1.05, "Gold").at(-2.4, .95),
        turret(.7, 3).at(-.5, .85).row(2, x=2, y=-.2),
        group(wing([(1.4, -4, 0), (3, -4.6, -2.6), (3.5, -4.9, -3.2), (4.3, -5.6, -5)], "Hull Gold Blue"),
              strip(6).turn(y=11.5).at(2, .1, 1.15),
              engine(.62, 3).at(-5.4, .35, 1.3)).pair())


def carrier():
    deck = group(
        hull([(-4.4, .9, .5), (-3, 1.15, .65), (3.6, 1.15, .65), (4.2, 1.1, .6), (5.4, .8, .3, .25)],
             "Steel Hull Teal Hull", panel=.7),
        box(8, .1, 1.1, "Dark").at(.3, .7),
        windows(12, .65, "Amber").at(-3.2, .74),
        windows(14, .45).at(-2.6, 0, 1.15),
        light_fighter().scale(.2).at(-1.5, .95).row(2, x=3.4),
        engine(.65, 1.4).at(-5.3))
    return group(
        deck.at(z=2.2).pair(), hull([(-4, .9, .8), (-1, 1.3, 1.1), (1, 1, .8), (2.8, .3, .3)], "Steel Teal Gold"),
        bridge(1.4).at(-2, 1),
        turret(.7).at(.5, .85))


def manta():
    return group(
        hull([(-6.5, .08, .08), (-3, .6, .45), (-.5, 1.5, 1), (2, 1.2, .75), (3.6, .5, .3)], "Gold Iron Violet Hull",
             WEDGE, .7),
        bridge(.85, "Gold", "Violet").at(-.6, .9),
        orb(.55, "Violet").at(4.2),
        group(
            wing([(.9, -2.8, 2.4), (2.8, -1.8, 2.2, .2), (3.3, -1.4, 2.4, .2), (4.6, 0, 3, -.1), (5.2, 3.6, 5, -.5)],
                 "Hull Gold Violet Hull", .25),
            turret(.65).at(.3, .4, 2.1),
            hull([(2, .35, .3), (4, .3, .25), (5.4, .05, .05)], "Steel Gold").at(z=1),
            engine(.55, 2.4, "Violet").at(-3.4, .35, 1.6)).pair())


def bastion():
    return group(
        hull([(-4.4, 1.8, 1), (-3, 2.3, 1.3), (2.4, 2.3, 1.3), (3.1, 2.3, 1.3), (4.8, 1.4, .7, -.3)],
             "Iron Steel Gold Steel", panel=.75),
        hull([(-3.6, 1, .5), (-.5, 1.2, .5), (.6, .8, .3)], "Green").at(y=1.7),
        bridge(1.3, "Gold", "Green").at(-2, 2.1),
        turret(1.25, 3, "Green").at(1.8, 1.3),
        box(.1, .4, 1.8, "GreenLight").at(4.82, -.3),
        group(
            group(hull([(-1, .4, .8), (-.6, .65, 1.1), (.6, .65, 1.1), (1, .4, .8)], "Hull Green Hull"),
                  turret(.7).turn(y=-25).at(y=1.1),
                  windows(3, glow="Green").at(-.3, 0, .68)).at(-2.9, -.2, 2.8).row(3, x=2.3),
            engine(.85, 1.6, "Green").at(-5.4, 0, 1)).pair())


def trident():
    tine = hull([(0, .5, .45), (2.2, .4, .4), (2.25, .95, .5), (4.6, .05, .08)], "Teal Gold Gold", WEDGE, .7)
    return group(
        hull([(-5.4, .7, .6), (-3.8, 1.2, .95), (-2.4, .6, .6), (.4, .6, .6), (1.8, 1, .7)], "Teal Hull Teal Hull",
             panel=.7),
        tine.at(1.8),
        bridge(1.05, "Gold").at(-3.8, .9),
        turret(.7, 3).at(-1.2, .55),
        orb(.6, "Cyan").at(1.1, 1),
        engine(.8, 1.5).at(-6.4),
        group(wing([(.5, -.8, 1.2), (2.6, -.7, .7), (3.8, 0, 1.4), (4.3, .8, 1.6)], "Hull Teal Gold", .4),
              tine.scale(.9).at(1, 0, 3.9),
              engine(.5, 1.8).at(-1.8, 0, 2.6),
              fin(1.6, 1.6, "Teal Gold", 55).at(-5, .2, .7)).pair())


def halo():
    wheel = group(
        hull([(-.8, .65, .22), (.8, .65, .22)], "Hull").turn(y=90).at(y=3).around(12, "x"),
        collar(2.7, .1, "CyanLight").at(.3),
        collar(3.1, .13, "Gold").at(.68),
        slab([(-1.4, .5), (1.4, .5), (.4, 3), (-.4, 3)], .2, "Blue").around(3, "x"))
    return group(
        hull([(-4.4, .6, .6), (-2.5, 1.15, 1.15), (1, 1.05, 1.05), (1.6, 1, 1), (3.6, .7, .7), (6.6, .05, .05)],
             "Steel Hull Gold Blue Hull", ROUND, .7), wheel.at(-2),
        bridge(.75, "Gold").at(.6, 1),
        windows(9).at(-.5, .1, 1).pair(),
        turret(.55).at(2.6, .8),
        engine(.75, 1.4).at(-5.3))


def phoenix():
    feather = wing([(0, -.8, .8), (2.6, -1, .5), (3.1, -1.05, .3), (4.6, -1.5, -1.3)], "Hull Gold Amber", .1)
    return group(
        hull([(-4, .5, .4), (-1, 1.3, 1), (1.6, .7, .6, .2), (3.2, .9, .65, .4), (4, .7, .5, .35), (5.6, .05, .05)],
             "Steel Hull Amber Hull Gold", WEDGE, .7),
        bridge(.8, "Gold", "Amber").at(-1, .95),
        canopy(.7, .35).at(3.7, .8),
        engine(.6, 1.4, "Amber").at(-4.8),
        group(
            *(feather.scale(1.15 - i * .12).turn(x=-14, y=8 - 22 * i).at(.4 - i * 1.05, .2 - i * .12, .6)
              for i in range(4)),
            engine(.45, 3, "Amber", "Gold").at(-2, .65, 1.4),
            gun(2.6, .1, "Amber").at(.8, 0, 1.4)).pair())


def leviathan():
    rib = group(pipe([(0, 1.75, 0), (0, 1.5, 1.2), (-.2, .5, 1.95), (-.4, -.8, 1.8)], .16, "Gold"))
    return group(
        hull([(-5.4, .6, .5), (-3, 1.5, 1.3), (2, 1.8, 1.6), (3.6, 1.7, 1.5), (4.8, 1.25, 1.1)],
             "Steel Navy Hull Steel", ROUND, .7),
        rib.pair().at(-2).row(4, x=1.3),
        collar(1.05, .2, "Gold").at(4.85),
        orb(.85, "Cyan").at(4.9),
        bridge(.9).at(-1.3, 1.6),
        slab([(3, 1.3), (6.4, .9), (4.4, 1.8)], .4, "Hull").around(4, "x").turn(x=45),
        group(wing([(1.4, -.6, 2, -.5), (3.2, -1.6, 0, -.9), (4.2, -2.8, -2.2, -1.2)], "Hull Gold", .16),
              wing([(.4, -5.2, -3.6), (2.6, -6.6, -5.8, .6)], "Hull"),
              windows(13).at(-2, .1, 1.7),
              engine(.55, 2).at(-4.8, -.2, 1.3)).pair())


def sovereign():
    return group(
        hull([(-5, 1.4, .9), (-2.6, 1.9, 1.15), (2, 1.3, .9), (2.7, 1.5, 1), (4, 1.2, .8), (7, .1, .2, -.3)],
             "Iron Hull Gold Navy Gold", panel=.65),
        hull([(-4.4, .9, .5), (-1.4, 1.1, .55), (.6, .6, .3, -.2)], "Navy Gold", panel=.6).at(y=1.5),
        bridge(1.4, "Gold").at(-2.8, 1.9),
        turret(.85, 3, "Gold").at(-.6, 1.8),
        turret(.85, 3).at(2.7, 1),
        group(
            hull([(-4.6, .6, .6), (-1, .75, .7), (-.4, .7, .65), (3.4, .05, .1)], "Navy Gold Hull", WEDGE,
                 .65).at(0, -.2, 3.1),
            wing([(1.4, -4, 0), (3, -4, -1.4), (4.2, -4.8, -3), (5.4, -6, -5.4, .6)], "Steel Hull Gold", .2),
            turret(.6).at(-3, .45, 3.1).row(2, x=1.7),
            windows(12).turn(y=7.4).at(-2, .1, 1.85),
            windows(8).at(-4, 1.6, 1.05),
            fin(2.2, 1.8, "Navy Gold", 20).at(-4.6, .8, 1.2),
            engine(.75, 1.4).at(-6, 0, .8),
            engine(.55, 1.2).at(-5.4, -.2, 3.1)).pair())


FLAGSHIPS = (spearhead, carrier, manta, bastion, trident, halo, phoenix, leviathan, sovereign)
