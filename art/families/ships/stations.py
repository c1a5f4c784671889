"""Outposts and lairs of the maps. They lie flat and are seen from above, since the map spins them."""
from modelling.fittings import bridge, dish, hull, machinery, orb, tank, turret, windows, wing
from modelling.shapes import ball, box, drum, gem, group, lathe, polar, ring, rock, rod, slab

from .fleet import pirate_ship


def hub(radius, paint, glow):
    return group(lathe([(-.4, 1.5), (.2, 1.5), (.6, 1.15)], "Steel"),
                 ring(1.05, .16, paint).at(y=.6),
                 box(.5, .5, .3, "Hull").at(1.3, .35).around(8),
                 orb(.8, glow).at(y=.7)).scale(radius / 1.5)


def wheel(radius, count, paint, glow="Cyan"):
    half = radius * 2.9 / count
    segment = group(hull([(-half, .42, .3), (half, .42, .3)], paint, panel=.6),
                    windows(3, half / 2, glow).at(-half / 2, .35))
    return group(ring(radius, .25, "Dark"), segment.at(z=radius).around(count))


def arm(length, paint):
    return hull([(1, .3, .25), (length - 2, .3, .25), (length - 1.6, .7, .4), (length - .9, .7, .4), (length, .25, .2)],
                f"Iron Hull {paint} Hull", panel=.6)


def outpost_1():
    panel = group(rod((0, 0, 0), (4, 0, 0), .12, "Chrome"),
                  box(.7, .1, .8, "Blue").at(2.3, .1, .5).row(3, x=.78).pair())
    return group(hub(1.5, "Amber", "Cyan"), panel.around(3), tank(.4, .8, "Hull").at(1.7).turn(y=60).around(3))


def outpost_2():
    return group(hub(1.5, "Blue", "Cyan"),
                 group(arm(5, "Blue"),
                       turret(.6).at(3.7, .4)).around(4), wheel(2.6, 8, "Steel"))


def outpost_3():
    return group(hub(1.7, "Teal", "Cyan"), wheel(3.6, 12, "Hull"),
                 group(arm(6, "Teal"),
                       turret(.7).at(4.7, .4)).around(3),
                 group(rod((0, 0, 0), (3.6, 0, 0), .2, "Steel"),
                       dish(.8).at(2.4, .3)).turn(y=60).around(3))


def outpost_4():
    return group(hub(1.7, "Gold", "Amber"), wheel(2.6, 8, "Steel", "Amber"), wheel(4.1, 12, "Hull", "Amber"),
                 group(arm(6.3, "Gold"),
                       turret(.75, 3).at(5, .4)).around(6))


def outpost_5():
    blade = wing([(1, -.6, .6), (3.2, -.3, 1.5), (3.8, .2, 1.9), (5.4, 2.8, 3.2)], "Hull Gold Violet", .25)
    return group(hub(1.9, "Gold", "Violet"), blade.around(5), wheel(3.2, 10, "Iron", "Violet"))


def planet_fortress():
    bastion = group(
        hull([(1, .6, .4), (3.4, .9, .5), (4.2, 1.4, .7), (4.8, 1.2, .65), (7, .1, .1)], "Iron Steel Gold Hull",
             panel=.6),
        turret(.85, 3, "Navy").at(4.3, .7))
    return group(
        drum(3.6, .3, "Dark").at(y=-.5), hub(2.1, "Gold", "Cyan"), wheel(3, 12, "Navy"), wheel(4.1, 12, "Steel"),
        bastion.around(6),
        turret(.6).at(4, .4).turn(y=30).around(6))


def spike(length):
    return slab([(0, -.5), (length * .6, -.3), (length, .9), (length * .5, .5), (0, .5)], .4, "Red").turn(x=90)


def pirate_1():
    return group(
        rock(2.6, "Stone", 2).scale(1, .5, 1),
        hub(1.2, "Rust", "Red").at(y=1.3),
        group(spike(3).at(1.8, .2),
              turret(.8, 2, "Rust").at(1.9, .9).turn(y=60)).around(3))


def pirate_2():
    return group(hub(1.6, "Red", "Red"), wheel(3, 7, "Rust", "Red"),
                 spike(2.6).at(3).around(7),
                 group(box(3, .4, .6, "Iron").at(2),
                       rock(.9, "Stone", 5).at(2.2, .2)).around(3))


def pirate_3():
    return group(
        rock(3.6, "Stone", 7).scale(1, .6, 1).at(y=-1.6), drum(3.2, .5, "Iron"), wheel(3.4, 9, "Rust", "Red"),
        spike(2.6).turn(x=-90, z=25).at(3.3).around(7),
        machinery(4, 4, 40).at(y=.6), lathe([(0, 1.5), (1.6, 1), (1.9, 1.3)], "Rust"),
        bridge(1.6, "Red", "Red").at(y=1.8),
        turret(1, 2, "Red").at(2.2, .5).around(4))


def pirate():
    return group(pirate_3(), pirate_ship().scale(.42).turn(y=150).at(2.6, -1.2, -5))


def derbis():
    wreck = group(hull([(-2, .9, .6), (0, 1, .7), (.6, .8, .6), (2.4, .1, .1)], "Steel Amber Hull"),
                  rod((-3, .2, -.5), (-2, .2, -.4), .08, "Rust").row(3, z=.45),
                  ball(.35, "AmberLight").at(-2))
    bits = (rock(.4 + i % 3 * .2, ("Stone", "Steel", "Rust")[i % 3], i).at(*polar(2.5 + i % 2 * .7, i * 47))
            for i in range(8))
    return group(wreck.turn(30, 20, 25),
                 wing([(0, 0, 1.6), (1.6, -.4, .4)], "Hull").turn(x=-60, z=200).at(1.6, -.6),
                 gem(.35, 1.4, "Crystal").turn(z=30).at(-.8, 1), *bits)


def astroid():
    rocks = (rock(.42 + (i * 7 % 11 / 11)**3 * 1.3, "Stone" if i % 4 else "Iron",
                  i).turn(i * 40, i * 23).at(*polar(i**.5 * 1.15, i * 137.5), i % 5 - 2) for i in range(60))
    return group(*rocks)
