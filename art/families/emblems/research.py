"""An emblem for each research. Those of an alliance carry golden wings or trim."""
from modelling import props
from modelling.fittings import collar, engine, gun, hull, lengthwise, orb, tank, turret
from modelling.props import badged
from modelling.shapes import (arc, ball, box, disc, drum, egg, group, hoop, lathe, pipe, ring, rod, slab, star,
                              symmetric)


def espionage_tech():
    return group(props.eye("Cyan"), pipe(arc(2.1, 55, 125), .08, "CyanLight").pair("y"))


def computer_tech():
    pins = box(.22, .7, .15, "Gold").at(-1.1, 1.85).row(5, x=.55).around(4, "z")
    traces = pipe([(.5, .3), (.9, .3), (1.2, .7)], .05, "CyanLight").pair("y").around(4, "z").at(z=-.27)
    return group(box(3.3, 3.3, .5, "Iron"), pins, traces, box(1.35, 1.35, .8, "Chrome"),
                 box(.9, .9, .9, "CyanLight")).turn(x=22, z=18)


def weapons_tech():
    return group(turret(2.4, 2, "Hull").scale(.9, 1.3, 1.1).turn(y=20, z=28), drum(1.7, 1, "Amber").at(y=-.7))


def shield_tech():
    return group(props.shield("Blue"), props.honeycomb(.45, "CyanLight").at(0, .1, -.4))


def armour_tech():
    plate = symmetric([(0, .5), (2.1, 1.2), (2.1, -.2), (0, -1.2)])
    rivets = ball(.13, "Gold").at(1.7, .55, -.3).pair("x")
    return group(*(group(slab(plate, .6, material), rivets).scale(1 - i * .12).at(0, 1.2 - i * 1.2, i * .45)
                   for i, material in enumerate(("Hull", "Chrome", "Steel"))))


def energy_tech():
    return group(
        props.bolt("AmberLight").at(z=-.6), hoop(1.9, .22, "Chrome"),
        box(.5, .6, .6, "Copper").at(y=1.9).around(8, "z"))


def hyperspace_tech():

    def cage(half, material):
        edges = rod((-half, half, half), (half, half, half), .08, material).around(4, "x")
        return group(edges, edges.turn(y=90), edges.turn(z=90))

    struts = group(rod((.7, .7, .7), (1.5, 1.5, 1.5), .06, "VioletLight"), ball(.2, "Chrome").at(1.5, 1.5, 1.5))
    return group(cage(1.5, "Chrome"), cage(.7, "VioletLight"),
                 struts.around(4).pair("y"), orb(.6, "Violet")).turn(y=18).turn(x=-8)


def combustion_drive():
    return group(lathe([(0, 1.3), (1, .95), (1.7, .45), (2, .7), (2.9, .7), (3.2, .3)], "Steel"),
                 ring(1.28, .1, "Copper"),
                 ring(.95, .07, "Copper").at(y=1),
                 tank(.32, .8, "Amber").turn(z=90).at(.95, 1.9).pair("x"),
                 egg(.7, 1.3, .7, "AmberLight").at(y=-.2),
                 egg(1.15, 2.4, 1.15, "AmberHaze").at(y=-.3)).turn(z=-42)


def impulse_drive():
    pulses = (collar(.85 - i * .2, .08, "CyanLight").at(-.7 - i * .65) for i in range(3))
    return group(engine(1.1, 3.4, casing="Hull"), collar(1.13, .14, "Blue").at(1.5), *pulses).turn(y=28, z=38)


def hyperspace_drive():
    return group(
        hull([(-2.2, .4, .4), (0, .7, .7), (2.8, .05, .05)], "Hull"),
        orb(.7, "Violet").at(-2.4),
        *(group(collar(r, .2, "Chrome"), collar(r - .25, .1, "VioletLight")).at(x)
          for x, r in ((-1.3, 1.7), (.3, 1.35)))).turn(y=32, z=35)


def laser_tech():
    return group(gun(3, .42),
                 collar(.75, .14, "Red").at(.4).row(2, x=.45), rod((3, 0, 0), (5.4, 0, 0), .13, "RedLight"),
                 slab(star(8, 1.15, .3), .1, "RedLight").at(5.3),
                 orb(.6, "Red").at(5.3)).turn(y=15, z=40)


def ion_tech():
    return props.atom("Cyan")


def plasma_tech():
    arcs = pipe([(0, 0), (.5, .25), (.8, -.1), (1.25, .2), (1.7, 0)], .045, "GreenLight").around(7, "z")
    return group(orb(.9, "Green"), arcs,
                 ball(1.85, "CyanBubble").shadowless(),
                 lathe([(-2.6, 1.4), (-2.3, 1.4), (-1.8, .8), (-1.5, 1.05)], "Steel"))


def expedition_tech():
    tube = lengthwise(
        group(lathe([(-2, .25), (-1.3, .3), (-1.2, .5), (.6, .58), (.7, .75), (2, .8)], "Hull"),
              ring(.78, .12, "Gold").at(y=.8).row(2, y=1.15),
              egg(.7, .25, .7, "CyanLight").at(y=2)))
    return group(tube.turn(y=25, z=28),
                 rod((0, -.3, 0), (1.2, -2.8, 0), .13, "Chrome").around(3).turn(y=30),
                 slab(star(4, .8, .2), .1, "AmberLight").at(-1.3, 1.5))


def nuclear_tech():
    blade = slab(arc(1.75, 60, 120, 6) + arc(.55, 120, 60, 4), .3, "Dark", .04)
    return group(disc(2.3, .5, "Steel"), disc(2, .6, "Amber"),
                 group(blade.around(3, "z").turn(z=60), disc(.36, .3, "Dark")).at(z=-.3))


def fleet_repair_tech():
    return group(props.dart("Blue").scale(1.7).turn(z=40).at(z=.6), props.wrench().turn(z=-42))


def graviton_tech():
    swirl = group(*(ring(1.45 + i * .27, .11 - i * .02, "AmberLight" if i < 2 else "VioletLight") for i in range(5)))
    return group(ball(1.1, "Glass"), hoop(1.18, .09, "AmberLight"), swirl.turn(x=-5, z=20))


def vault(content):
    door = group(box(4, 4, 1.6, "Steel"), disc(1.6, 1.9, "Chrome"), disc(1.2, 2, "Dark"),
                 box(.22, .8, .3, "Gold").at(0, .6, -1.1).around(6, "z"), disc(.35, 2.6, "Gold"),
                 box(.35, .8, .4, "Iron").at(-1.9, -1, -.85).row(2, y=2))
    return group(door.at(-.5, .5), content.fit(3).at(1.3, -.9, -2.2))


def metal_vault_tech():
    return vault(props.ingots(2))


def crystal_vault_tech():
    return vault(props.crystals())


def deuterium_vault_tech():
    return vault(props.canister())


def fleet_speed_tech():
    return group(
        props.dart("Gold").scale(1.7).turn(z=-90).at(1.1),
        props.chevron("CyanLight").scale(.9).at(-2.2).row(2, x=.9, z=.3)).turn(z=30)


def alliance_store_tech():
    return group(props.crate("Blue", "Gold").at(-1.55).row(2, x=3.1), props.crate("Hull", "Gold").turn(y=20).at(y=2.6))


def metal_collect_tech():
    pick = group(rod((0, -2.6, 0), (0, 1.9, 0), .17, "Amber"),
                 slab(symmetric([(0, 2), (1, 1.8), (2.1, .9), (.9, 1.35), (0, 1.4)]), .45, "Chrome"))
    return group(props.ore().at(-.9, -1.2, -1), pick.turn(z=28).at(1, .5))


def crystal_collect_tech():
    claw = pipe([(.3, 3.9), (1.6, 3.3), (1.9, 2.2), (1.3, 1.5)], .2, "Amber")
    return group(props.crystals().scale(.85).at(y=-.6), claw.pair("x"), drum(.6, .9, "Steel").at(y=3.6))


def deuterium_collect_tech():
    drop = group(ball(1, "Emerald"), rod((0, .45, 0), (0, 2, 0), .89, "Emerald", 0))
    return group(pipe([(-2.4, 2), (0, 2), (.7, 1.7), (.8, 1.1)], .45, "Chrome"),
                 drum(.6, .3, "Gold").at(.8, .7), rod((-.9, 2, 0), (-.9, 3, 0), .15, "Steel"),
                 ring(.7, .13, "Amber").at(-.9, 3),
                 collar(.5, .2, "Gold").at(-2.3, 2),
                 drop.scale(.95).at(.8, -1.4))


def fortress_cap():
    return badged(props.keep(), props.plus())


def fortress_hp():
    return group(props.keep().fit(5), props.shield("Red", "Gold").fit(3).at(0, -1, -2.8))


def fortress_territory_cap():
    flag = group(rod((0, 0, 0), (0, 3.4, 0), .1, "Gold"),
                 slab([(0, 3.3), (2, 3.1), (1.5, 2.6), (2, 2.1), (0, 2)], .12, "Amber"))
    return group(props.honeycomb(1, "Hull").turn(x=62), flag)


def acs_cap():
    return group(
        props.dart("Gold").turn(z=180).at(y=2.1).around(3, "z"),
        hoop(1.9, .08, "AmberLight").at(z=.4), orb(.4, "Red"))


def alliance_weapon_tech():
    return group(props.wings("Gold"), props.sword().turn(z=28).pair("x").scale(.9))


def alliance_armor_tech():
    cuirass = symmetric([(0, 1.3), (.6, 1.8), (1.5, 1.6), (1.3, .3), (.95, -.6), (1.1, -1.6), (0, -2)])
    return group(props.wings("Gold"), slab(cuirass, 1, "Chrome", .35),
                 box(1.7, .12, 1.05, "Dark").at(y=-1.2).row(3, y=.4),
                 props.hexagon(.4, "AmberLight").at(0, .5, -.5))


def alliance_shield_tech():
    return group(props.wings("Gold"), props.shield("Teal", "Gold").scale(.8), orb(.7, "Cyan").at(z=-.6))


BY_TINT = {
    "blue": (espionage_tech, computer_tech, shield_tech, energy_tech, impulse_drive, ion_tech, expedition_tech,
             crystal_vault_tech, crystal_collect_tech, fleet_speed_tech, fortress_cap, alliance_shield_tech),
    "red": (weapons_tech, laser_tech, nuclear_tech, alliance_weapon_tech, acs_cap),
    "violet": (hyperspace_tech, hyperspace_drive, graviton_tech),
    "teal": (plasma_tech, fleet_repair_tech, deuterium_vault_tech, deuterium_collect_tech, fortress_territory_cap),
    "steel": (armour_tech, combustion_drive, metal_vault_tech, metal_collect_tech, alliance_store_tech, fortress_hp,
              alliance_armor_tech),
}
