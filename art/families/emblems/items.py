"""What the store sells and the luck boxes hold, and the titles of the galaxy fortress."""
from modelling import props
from modelling.fittings import container, dish, hull, orb, strip
from modelling.props import badged
from modelling.shapes import (arc, ball, box, disc, dome, drum, egg, gem, group, hoop, lathe, ngon, pipe, ring, rock,
                              rod, slab, star, symmetric)


def speedup(casing, glow, steps):
    marks = props.chevron(glow + "Light").scale(.75).at(2.1 - .75 * steps, -1.4, -1.2).row(steps, x=.75)
    return group(props.stopwatch(casing, glow), marks)


def speedup_small():
    return speedup("Copper", "Green", 1)


def speedup_medium():
    return speedup("Chrome", "Cyan", 2)


def speedup_large():
    return group(speedup("Gold", "Amber", 3), props.wings("Gold").at(y=.4).scale(.95))


def speedup_quantum():
    half = group(drum(1.5, .35, "Gold").at(y=2), lathe([(0, .12), (1.2, 1.05), (2, 1.1)], "VioletBubble").shadowless())
    sand = group(lathe([(-2, 1), (-1.1, .05), (0, .05), (.9, .7)], "VioletLight"))
    return group(half.pair("y"), sand,
                 rod((1.3, -2, 0), (1.3, 2, 0), .1, "Gold").pair("x"),
                 ring(2.2, .06, "CyanLight").turn(z=20)).turn(z=-14)


def metal_small():
    return props.ingots(2).turn(x=-12)


def metal_large():
    return group(props.ingots(4), box(6.8, .5, 3.6, "Amber").at(y=-.3).turn(y=-35)).turn(x=-12)


def crystal_small():
    return group(props.crystals(), rock(1, "Stone").scale(1.3, .5, 1))


def crystal_large():
    return group(
        props.crate("Hull").scale(1.35, .6, 1).turn(y=-20),
        props.crystals().at(y=.4),
        props.crystals().scale(.65).at(1.3, .6, -.6).pair("x"))


def deuterium_small():
    return props.canister().turn(z=-16)


def deuterium_large():
    return group(props.canister().scale(1.15).at(z=-1), props.canister().at(1.8, .3, .6).pair("x"))


def dark_matter():
    return props.dark_matter()


def planet_field():
    return badged(group(props.globe(2.4), props.honeycomb(.55, "Amber").at(z=-2.35).turn(x=18, y=20)), props.plus())


def planet_shifter():
    course = group(pipe(arc(2.5, 215, 40), .17, "AmberLight"),
                   slab(ngon(3, .75), .3, "AmberLight").at(2.5).scale(1, -1, 1).turn(z=35))
    return group(props.globe(1.75), course)


def planet_protector():
    return group(
        props.globe(2).at(-.5, .5),
        ball(2.45, "CyanBubble").at(-.5, .5).shadowless(),
        props.shield("Blue", "Gold").scale(.6).at(1.2, -.6, -2.7))


def warp_cooldown():
    return badged(props.gate("Violet"), props.stopwatch("Chrome", "Cyan"))


def fuel_boost():
    can = group(
        slab([(-1.5, -2), (1.5, -2), (1.5, 1.9), (-.5, 1.9), (-1.5, .9)], 1.3, "Amber", .22),
        pipe([(-.2, 1.9), (0, 2.4), (1.1, 2.4), (1.3, 1.9)], .14, "Iron"),
        rod((-.9, 1.3, 0), (-1.6, 2, 0), .33, "Chrome"),
        group(ball(.6, "GreenLight"), rod((0, .28, 0), (0, 1.3, 0), .53, "GreenLight", 0)).scale(1, 1,
                                                                                                 .3).at(0, -.5, -.72),
        disc(1.15, .1, "Dark").at(0, -.2, -.66))
    return badged(can, props.arrow())


def cargo_boost():
    return badged(
        group(container(4, 1.8, "Teal"),
              container(4, 1.8, "Amber").turn(y=14).at(y=1.9)).turn(y=-25), props.arrow())


def moon_boost():
    return badged(group(ball(2, "Moon"), rock(.22, "Stone").at(2.7).around(13).turn(z=20)), props.arrow())


def spy_boost():
    return badged(
        group(dish(2.3).turn(x=-35, z=35).at(y=1.6), lathe([(-.6, 1.3), (-.2, 1.3), (.2, .5), (1.7, .35)], "Steel")),
        props.eye("Green"))


def fleet_slots():
    return badged(props.formation("Blue"), props.plus())


def storage_boost():
    silo = group(drum(1.2, 3, "Hull"),
                 egg(1.15, .7, 1.15, "Chrome").at(y=2.9),
                 ring(1.2, .1, "Amber").at(y=.6).row(2, y=1.8),
                 box(.3, 1.4, .2, "CyanLight").at(0, 1.5, -1.17))
    return badged(group(silo.at(-1, 0, -.6), silo.scale(1, 1.25, 1).at(1.1, 0, .6)), props.arrow())


def supply_drop():
    canopy = dome(2.4, "Amber").scale(1, .7, 1)
    return group(canopy.at(y=3.2),
                 ring(2.4, .1, "Hull").at(y=3.2),
                 rod((.7, .6, 0), (2.4, 3.2, 0), .04, "Hull").around(8),
                 props.crate("Green").scale(.7).turn(y=-20)).turn(z=-10)


def acs_slot():
    return badged(
        group(hoop(1.7, .13, "RedLight"),
              box(.16, 1, .16, "RedLight").at(y=1.8).around(4, "z"),
              props.dart("Red").at(.9, -.2, -.6).pair("x").turn(z=-35)), props.plus())


def tablet(face):
    return group(box(3.9, 4.8, .4, "Steel"), box(3.4, 4.2, .46, face), box(1.5, .55, .6, "Chrome").at(y=2.3))


def ship_planner():
    lines = group(box(.35, .35, .1, "GreenLight").at(-1.1),
                  box(1.9, .16, .1, "Hull").at(.35)).at(0, -1.55, -.25).row(3, y=.6)
    return group(tablet("Navy"), lines, props.dart("Amber").scale(.75).turn(z=-90).at(.1, 1, -.3)).turn(z=-8)


def guardian_license():
    card = group(box(5, 3.7, .2, "Gold"), box(4.6, 3.3, .26, "Navy"),
                 props.shield("Blue").scale(.55).at(-1.15, .1, -.3),
                 box(1.8, .18, .1, "Hull").at(1.1, .1, -.18).row(3, y=.5))
    ribbon = slab([(0, 0), (.55, 0), (.85, -1.5), (.5, -1.25), (.2, -1.55)], .1, "Red").at(z=.15).pair("x")
    seal = group(ribbon, slab(star(12, .9, .72), .25, "Gold"), props.medal_star(.5, "Red").at(z=-.2))
    return group(card, seal.at(1.4, -1.35, -.45)).turn(z=8)


def repair_boost():
    return badged(group(props.gear(1.7, 9, "Steel").at(z=.5), props.wrench().turn(z=-42)), props.arrow())


def repair_slot():
    gantry = group(
        box(.45, 4, .6, "Amber").at(2.2).pair("x"),
        box(4.9, .5, .7, "Amber").at(y=2),
        box(5, .35, 2, "Steel").at(y=-2), pipe([(-1, 2), (-1.3, 1.2), (-.6, .6)], .12, "Chrome"),
        orb(.4, "Cyan").at(-.5, .45, -.3))
    return badged(group(gantry, props.dart("Blue").scale(1.25).turn(z=-90).at(0, -.4)), props.plus())


def crew_exp():
    return group(
        props.medal_star(1.5, "Gold").at(y=1.7),
        props.chevron("Gold").turn(z=-90).scale(1.6, 1, 1).at(y=-1.5).row(2, y=1.05))


def key(metal, jewel, sides, teeth):
    bow = group(slab(ngon(sides, 1.35), .45, metal), slab(ngon(sides, .8), .9, jewel, .36))
    return group(bow.at(y=1.8), rod((0, 1, 0), (0, -2.8, 0), .24, metal),
                 ring(.3, .13, metal).at(y=.05).row(2, y=.3),
                 box(1, .32, .3, metal).at(.55, -2.5).row(teeth, y=.52)).turn(z=42).scale(-1, 1, 1)


def golden_key():
    return key("Gold", "Ruby", 6, 3)


def silver_key():
    return key("Chrome", "Crystal", 4, 2)


def bp_pack():
    roll = group(drum(.55, 4.6, "Blue"),
                 drum(.4, 4.66, "Hull").at(y=-.03),
                 drum(.2, 4.7, "Navy").at(y=-.05),
                 drum(.6, .45, "Gold").at(y=2.1)).at(y=-2.3)
    drawing = group(box(3.6, 4.2, .1, "Blue"), props.dart("Crystal").scale(1.1, 1.1, .3).at(z=-.1))
    return group(
        drawing.turn(z=10).at(-.4, .4, 1),
        roll.turn(x=-15, z=-55).at(.6, -1.2),
        roll.scale(.8).turn(z=-80).at(.6, -2.1, -.9))


def unknown_default():
    mark = group(pipe(arc(.5, 170, -60, 10) + [(0, -.7)], .13, "CyanLight").at(y=.35), ball(.17, "CyanLight").at(y=-.8))
    return group(box(3, 3, 3, "Iron"),
                 box(.4, 3.15, .4, "Steel").at(1.4, 0, 1.4).around(4),
                 box(3.1, .3, 3.1, "Steel").at(y=1.4).pair("y"),
                 mark.at(z=-1.52).around(4)).turn(y=-12)


def emperor():
    point = group(slab([(-.62, 0), (.62, 0), (0, 1.9)], .2, "Gold"),
                  ball(.2, "Hull").at(y=1.9),
                  egg(.22, .28, .16, "Ruby").at(0, -.3, -.15)).turn(x=-12).at(0, .7, -1.8)
    return group(drum(1.85, .8, "Gold"), ring(1.85, .2, "Hull"),
                 egg(1.6, 1.5, 1.6, "Red").at(y=.7), point.around(8),
                 gem(.3, 1, "Crystal").at(y=2.1))


def minister():
    pan = group(lathe([(-1.2, .35), (-.85, .9)], "Gold"),
                rod((.8, -.85, 0), (0, 1.3, 0), .035, "Chrome").around(3)).at(1.8)
    return group(lathe([(-2.3, 1.2), (-2, 1.1), (-1.6, .25), (1.8, .14)], "Gold"),
                 box(3.9, .22, .25, "Gold").at(y=1.35), pan.pair("x"),
                 ball(.35, "Emerald").at(y=1.9))


def navigator():
    return group(hoop(1.75, .17, "Gold"),
                 disc(1.7, .1, "Navy").at(z=.2),
                 slab(star(4, 2.7, .62), .7, "Chrome", .33).at(z=-.2),
                 slab(star(4, 1.9, .55), .4, "Gold", .18).turn(z=45),
                 ball(.3, "CyanLight").at(z=-.5))


def scientist():
    return group(lathe([(-2, 1.6), (-1.7, 1.75), (-.4, 1.03)], "Emerald"),
                 lathe([(-.4, 1.05), (.6, .5), (1.9, .5)], "CyanBubble"),
                 ring(.55, .14, "Gold").at(y=1.9),
                 ring(1.7, .13, "Gold").at(y=-1.9),
                 ball(.17, "GreenLight").at(-.15, 0).row(4, x=.12, y=.85),
                 ring(2, .06, "Gold").turn(z=22).at(y=-.2))


def pioneer():
    banner = slab([(0, 3.8), (2.4, 3.6), (1.8, 2.9), (2.4, 2.2), (0, 2.1)], .14, "Blue")
    return group(
        dome(2, "Moon").scale(1.1, .6, 1), rod((-.3, 0, 0), (-.3, 4.6, 0), .1, "Gold"), banner.at(-.3, .7),
        props.medal_star(.5, "Gold").at(.6, 3.6, -.15))


def public_enemy():
    return group(props.skull("Red"), hoop(2.1, .12, "RedLight"), box(.2, 1, .2, "RedLight").at(y=2.2).around(4, "z"))


def bully():
    finger = group(box(.68, 1.3, 1.5, "Hull"), rod((0, .6, -.2), (0, 1.4, -.2), .24, "Red", 0))
    return group(box(2.8, 2, 1.2, "Steel"),
                 finger.at(-1.08, .9, -.3).row(4, x=.72),
                 box(1.8, .62, .7, "Hull").turn(z=8).at(-.7, -.1, -.9), lathe([(-2.4, 1.3), (-1, 1)], "Iron"),
                 ring(1.2, .18, "Red").at(y=-1.4)).turn(z=-14)


def jinx():
    ear = slab([(.4, 1), (1.6, .4), (1.7, 2.3)], .5, "Iron")
    face = group(ear, slab([(.9, 1.1), (1.4, .85), (1.5, 1.8)], .6, "Violet", .04),
                 egg(.45, .26, .2, "GreenLight").turn(z=22).at(.7, .15, -1.1),
                 egg(.07, .25, .1, "Dark").at(.7, .15, -1.3),
                 *(rod((.5, -.6, -1.2), (2.4, y, -1.2), .03, "Hull") for y in (-.3, -.8, -1.3)))
    return group(egg(1.75, 1.45, 1.25, "Iron"), face.pair("x"), slab(ngon(3, .25, -90), .2, "Violet").at(0, -.4, -1.25))


def savage():
    axe = group(
        rod((0, -2.8, 0), (0, 2.4, 0), .16, "Rust"),
        drum(.24, 1, "Bone").at(y=-2.4),
        slab([(-.4, 1.4), (.5, 1.3), (1.2, .3), (1.75, 1), (1.8, 1.9), (1.4, 2.7), (.5, 2), (-.4, 1.9)], .36, "Chrome",
             .15))
    return group(axe.turn(z=-32).pair("x"), slab(star(8, .8, .45), .6, "Red").at(z=-.2))


def title_example():
    return group(props.wings("Chrome"), disc(1.4, .4, "Gold"), disc(1.15, .5, "Navy"),
                 props.medal_star(1, "Gold").at(z=-.3),
                 slab([(0, 0), (.8, 0), (1.2, -2.5), (.7, -2.1), (.3, -2.6)], .1, "Blue").at(z=.4).pair("x"))


BY_TINT = {
    "blue": (speedup_medium, crystal_small, crystal_large, planet_field, planet_shifter, planet_protector, fleet_slots,
             ship_planner, silver_key, cargo_boost, navigator, scientist),
    "teal": (speedup_small, deuterium_small, deuterium_large, fuel_boost, spy_boost, supply_drop, repair_boost,
             repair_slot, storage_boost),
    "steel": (metal_small, metal_large, unknown_default, acs_slot, guardian_license),
    "violet": (dark_matter, warp_cooldown, moon_boost, crew_exp, bp_pack),
    "amber": (speedup_large, golden_key, emperor, minister, pioneer),
    "red": (public_enemy, bully, jinx, savage),
}


def chest(metal, paint, glow, lid_angle=0):
    """A luck box, its lid swung back by `lid_angle`."""
    light = glow + "Light"

    def shell(profile, height):
        sections = [(-2.5, 1.3, height * .85), (-2.2, 1.6, height), (-1.5, 1.6, height)]
        sections += [(-x, w, h) for x, w, h in reversed(sections)]
        return hull(sections, f"{metal} {metal} {paint} {metal}", profile, .85)

    lock = group(props.hexagon(.8, metal), props.hexagon(.6, "Dark", .42), props.medal_star(.5, light).at(z=-.15))
    body = group(shell(symmetric([(1, 0), (1, -.7), (.75, -1)]), 1.9), box(4.9, .2, 3.3, "Dark"),
                 box(4.5, .16, 3, light).at(y=.12), lock.at(0, -.5, -1.8),
                 box(.8, .35, 3.4, "Iron").at(1.8, -1.85).pair("x"),
                 box(.14, .9, 3.4, light).at(1.85, -.8).pair("x"),
                 box(.2, .8, 1.4, paint).at(2.5, -.85).pair("x"),
                 pipe([(2.5, -.6, -.5), (2.8, -.8, -.5), (2.8, -.8, .5), (2.5, -.6, .5)], .08, metal).pair("x"))
    lid = group(shell(symmetric([(.6, 1), (1, .4), (1, 0)]), 1.1),
                strip(2.4, glow).at(0, 1.17, .45).pair(), box(4, .2, 2.4, paint),
                props.medal_star(.7, metal).turn(x=-90).at(0, -.15, -.3))
    return group(body, lid.at(z=-1.6).turn(x=lid_angle).at(0, .24, 1.6))


def opened_chest():
    loot = group(props.crystals().scale(.55).at(-1.3),
                 props.crystals("Amethyst").scale(.5).at(1.4),
                 props.canister().scale(.45).turn(z=-12).at(0, -.1, -.5))
    spilt = group(props.ingots(2).scale(.6).at(-3.9, -2, -.5), props.crystals().scale(.5).at(3.7, -2, -.8))
    return group(chest("Gold", "Navy", "Amber", 100), loot, spilt)
