"""Busts in vacuum helmets. Each is known by the outline of its headgear and the shape of its visor."""
from PIL import Image, ImageChops

from modelling import props
from modelling.fittings import mast
from modelling.photograph import by_name, job, mount, photograph
from modelling.shapes import (Shape, ball, box, disc, dome, drum, egg, gem, group, hoop, lathe, ngon, pipe, prism, ring,
                              rod, slab, symmetric)

BROW_VISOR = symmetric([(0, .2), (1.2, .55), (1.2, 0), (.55, -.35), (0, -.2)])
BAND_VISOR = symmetric([(0, .32), (1.3, .32), (1.3, -.12), (.3, -.25), (0, -.12)])
FULL_VISOR = symmetric([(0, .62), (.9, .55), (1.05, 0), (.7, -.7), (.3, -1), (0, -1)])
SLIT_EYES = symmetric([(0, .02), (.85, .26), (.75, .02), (.2, -.14), (0, -.04)])
PORTRAIT = (2.15, -2.5, 2.1)  # half width, bottom and top of what is shown
HALF_LENGTH = (3.15, -5.8, 2)


def skin(grow, material):
    return egg(1.08 + grow, 1.3 + grow, 1.2 + grow, material)


def inlay(outline, material, grow=.05):
    """A panel of the helmet's front, as its outline is seen from ahead."""
    return skin(grow, material).within(prism(outline, 2, material).at(z=-1))


def visor(outline, material, frame="Dark"):
    return group(inlay([(x * 1.12, y * 1.22) for x, y in outline], frame, .04), inlay(outline, material, .07))


def helmet(paint, trim, glow):
    crown = skin(.07, trim).within(prism([(-.24, .7), (.24, .7), (.3, 2), (-.3, 2)], 4, trim))
    seam = skin(.012, "Dark").within(prism([(.6, -2), (.635, -2), (.635, 2), (.6, 2)], 4, "Dark"))
    ear = group(disc(.46, .4, "Iron"), disc(.32, .52, trim), disc(.13, .58,
                                                                  glow + "Light")).turn(y=90).at(1.03, -.1, .1)
    return group(skin(0, paint), crown, seam.pair("x"), ear.pair("x"))


def jaw(paint):
    cheek = slab([(-.1, -.42), (.75, -.5), (1.2, -.25), (1.2, -.85), (.4, -1.35), (-.1, -1.42)], .24, paint)
    vents = box(.07, .42, .1, "Dark").at(.25, -.92, -.11).row(3, x=.15)
    return group(cheek, vents).turn(y=-44).at(.12, 0, -1.27).pair("x")


def respirator(paint):
    return group(
        group(disc(.42, .7, "Iron"),
              box(.5, .06, .76, "Dark").at(y=-.15).row(3, y=.15)).turn(x=-18).at(0, -.75, -1.05),
        group(disc(.34, .6, paint), disc(.22, .66, "Dark")).turn(x=-20, y=-40).at(.68, -.85, -.85).pair("x"))


def lens(radius, glow, rim="Chrome"):
    return group(disc(radius, .6, "Dark"),
                 hoop(radius, radius * .2, rim).at(z=-.3),
                 egg(radius * .75, radius * .75, .14, glow + "Light").at(z=-.3))


def torso(paint, trim, glow):
    chest = slab([(.08, -2.05), (.9, -1.75), (1.55, -1.95), (1.5, -3.1), (.75, -3.55), (.08, -3.3)], .5, paint, .16)
    pauldron = group(dome(.95, paint), ring(.92, .09, trim),
                     dome(.85, "Iron").at(.1, -.4),
                     ring(.82, .06, trim).at(.1, -.4))
    side = group(
        chest.turn(y=-17).at(z=-.98),
        pauldron.scale(1, .8, 1).turn(z=-24).at(1.85, -2.25, .1), rod((1.95, -2.5, .1), (2.2, -6, 0), .58, "Dark"),
        drum(.66, 1.4, paint).turn(z=4).at(2.15, -5.1),
        slab([(.35, -2), (1.05, -1.8), (1.2, -1.1), (.85, -1.3)], .2, trim).turn(y=-35).at(z=-1),
        box(.55, .1, .1, glow + "Light").turn(y=-17, z=14).at(.95, -2.35, -.97))
    belly = box(1.9, .42, .6, "Iron").at(0, -5.2, -.72).row(4, y=.48)
    return group(side.pair("x"), belly,
                 egg(1.75, 3, 1, "Dark").at(0, -4, .1),
                 egg(1.9, .9, .95, "Dark").at(0, -2.4, .1),
                 ring(.58, .12, "Iron").at(0, -1.75, .1).row(4, y=.2),
                 ring(.88, .17, "Steel").turn(x=-10).at(0, -1.68, .1))


def cap(crown, band):
    return group(lathe([(.5, 1.14), (.9, 1.17)], band), lathe([(.9, 1.17), (1.3, 1.55), (1.42, 1.52)], crown),
                 egg(1.52, .22, 1.52, crown).at(y=1.42),
                 egg(1.1, .09, .95, "Glass").turn(x=-14).at(0, .53, -.8),
                 ring(1.18, .06, "Gold").at(y=.68),
                 group(props.wings("Gold"), props.medal_star(1, "Gold")).scale(.24).at(0, 1.05,
                                                                                       -1.5)).turn(x=4).at(y=.05)


def engineer():
    hard_hat = group(
        dome(1.25, "Amber").scale(1, .85, 1.08),
        egg(1.42, .09, 1.62, "Amber").at(z=-.1),
        egg(.22, 1.18, 1.42, "Amber").within(prism([(-1, 0), (1, 0), (0, 9)], 4, "Amber")),
        lens(.25, "Amber").at(0, .48, -1.15))
    return group(helmet("Steel", "Amber", "Cyan"),
                 hard_hat.turn(x=5).at(y=.55),
                 lens(.33, "Cyan").at(.44, 0, -1).pair("x"), respirator("Amber"), torso("Amber", "Steel", "Cyan"))


def technocrat():
    return group(helmet("Hull", "Teal", "Cyan"), visor(FULL_VISOR, "Glass", "Chrome"),
                 inlay(SLIT_EYES, "CyanLight", .09),
                 lens(.34, "Cyan").at(.48, .1, -1.05),
                 hoop(1.75, .05, "CyanLight").at(0, .15, .8),
                 box(.2, .4, .15, "Chrome").at(y=1.75).around(8, "z").at(0, .15, .8), torso("Hull", "Teal", "Cyan"))


def admiral():
    fringe = rod((0, 0, 0), (.08, -.5, 0), .06, "Gold").at(.62).around(16)
    return group(helmet("Steel", "Gold", "Amber"), cap("Hull", "Navy"), visor(BAND_VISOR, "Glass", "Gold"),
                 inlay(SLIT_EYES, "AmberLight", .09), jaw("Hull"), torso("Navy", "Gold", "Amber"),
                 group(drum(.68, .2, "Gold"), fringe).turn(z=-12).at(1.85, -1.62, -.1).pair("x"))


def commander_head():
    beret = group(
        ring(1.06, .11, "Dark").at(y=.72),
        egg(1.42, .45, 1.35, "Blue").turn(z=14).at(-.22, 1.08),
        props.medal_star(.27, "Gold").turn(y=-25).at(.55, 1.08, -1.12))
    return group(helmet("Hull", "Hull", "Cyan"), beret, visor(BAND_VISOR, "Glass", "Gold"),
                 inlay(symmetric([(0, -.55), (.4, -.62), (.28, -1.2), (0, -1.3)]), "Steel", .1),
                 inlay(symmetric([(0, .12), (.85, .22), (.85, -.04), (.25, -.2), (0, -.12)]), "CyanLight", .09),
                 pipe([(-1.25, -.2, 0), (-1.1, -.75, -.8), (-.4, -.8, -1.25)], .05, "Gold"),
                 ball(.12, "AmberLight").at(-.4, -.8, -1.25))


def tunic(grow, material):
    """A chest that narrows from the shoulders to the belt."""
    return group(egg(1.95 + grow, 1 + grow, 1.05 + grow, material).at(y=-2.55),
                 egg(1.72 + grow, 2.3 + grow, 1.2 + grow, material).at(y=-3.75),
                 egg(1.5 + grow, 2 + grow, 1.05 + grow, material).at(y=-6.2))


def on_tunic(outline, material, grow=.04):
    """A piece of cloth on the tunic's front, as its outline is seen from ahead."""
    return tunic(grow, material).within(prism(outline, 2, material).at(z=-1))


def sleeve(shoulder, elbow, wrist):
    cuff = [e + (w - e) * .8 for e, w in zip(elbow, wrist)]
    return group(ball(.66, "Navy").at(*shoulder), rod(shoulder, elbow, .66, "Navy", .52),
                 ball(.52, "Navy").at(*elbow), rod(elbow, wrist, .52, "Navy", .4), rod(cuff, wrist, .46, "Gold", .44))


def dress_uniform():
    """With one arm at rest and the other holding up a hologram of a world."""
    ribbons = group(*(box(.26, .16, .1, paint).at(i % 3 * .27, i // 3 * .18)
                      for i, paint in enumerate(("Red", "Hull", "Amber", "Teal", "Gold", "Red"))))
    fringe = rod((0, 0, 0), (.12, -.5, 0), .05, "Gold").at(.6).around(26)
    epaulette = group(egg(.66, .16, .66, "Gold"), fringe, box(1, .12, .5, "Gold").at(-.6, .04))
    collar = lathe([(-1.85, .92), (-1.2, .8)], "Navy")
    finger = pipe([(0, 0, 0), (.42, 0, 0), (.62, .2, 0)], .1, "Hull")
    glove = group(egg(.48, .2, .42, "Hull"), finger.at(.25, 0, -.3).row(4, z=.2),
                  finger.scale(.9).turn(y=70).at(-.1, .03, -.15))
    hologram = group(ball(.42, "World"), ball(.56, "CyanBubble"),
                     ring(.78, .025, "CyanLight").turn(x=-18, z=16)).shadowless()
    return group(
        tunic(0, "Navy"),
        on_tunic(symmetric([(0, -1.7), (.95, -1.7), (.5, -5.2), (0, -5.2)]), "Gold", .025),
        on_tunic(symmetric([(0, -1.7), (.87, -1.7), (.43, -5.2), (0, -5.2)]), "Blue"),
        on_tunic(symmetric([(0, -5), (2, -5), (2, -5.4), (0, -5.4)]), "Dark", .07),
        *(ball(.09, "Gold").at(x, y, z).pair("x")
          for x, y, z in ((.48, -2.6, -1.06), (.42, -3.2, -1.18), (.35, -3.8, -1.22), (.28, -4.4, -1.18))),
        box(.6, .46, .2, "Gold").at(0, -5.2, -1.02), collar, ring(.8, .06, "Gold").at(y=-1.2),
        ring(.92, .05, "Gold").at(y=-1.68), epaulette.turn(z=-16).at(1.85, -1.8).pair("x"),
        ribbons.turn(y=32).at(-1.42, -2.85, -.76), props.medal_star(.32, "Gold").turn(y=-30).at(1.15, -2.8, -.95),
        sleeve((1.85, -2.5, 0), (2.25, -4.6, .2), (2.05, -6.6, -.3)),
        sleeve((-1.85, -2.5, 0), (-2.35, -4.7, -.3), (-.85, -4.75, -1.75)),
        glove.turn(y=25).at(-.5, -4.72, -2), hologram.at(-.25, -3.85, -2.1))


def commander():
    return group(commander_head(), dress_uniform())


def geologist():
    return group(helmet("Sand", "Green", "Green"), visor(BAND_VISOR, "Emerald", "Copper"), respirator("Green"),
                 dome(1.2, "Sand").scale(1, .9, 1.1).at(y=.6), lathe([(.45, 1.8), (.72, 1.15)], "Sand"),
                 ring(1.17, .1, "Rust").at(y=.78),
                 gem(.16, .55, "Crystal").at(0, .8, -1.3), torso("Sand", "Green", "Green"),
                 props.crystals().scale(.45).at(-1.45, -2.4, -1.6))


def pilot():
    return group(helmet("Hull", "Amber", "Amber"),
                 visor(symmetric([(0, .55), (1.05, .45), (1.1, -.1), (.55, -.42), (0, -.2)]), "Crystal"),
                 respirator("Steel"),
                 ring(.18, .07, "Iron").at(0, -1.2, -1.2).row(9, x=.09, y=-.14), torso("Blue", "Hull", "Amber"))


def gunner():
    return group(helmet("Green", "Iron", "Red"), visor(BAND_VISOR, "Glass"), inlay(SLIT_EYES, "AmberLight", .09),
                 jaw("Iron"),
                 lens(.4, "Red", "Steel").at(-.5, .12, -1.15),
                 dome(1.24, "Green").scale(1, .8, 1.1).at(y=.6),
                 mast(1.8, "Red").at(1.2, 0, .2), torso("Green", "Iron", "Red"),
                 rod((0, 0, 0), (.2, .42, 0), .09, "Gold").at(-1.2, -2.1, -1.25).row(7, x=.2, y=-.1))


def medic():
    mark = group(box(.6, .18, .2, "GreenLight"), box(.18, .6, .2, "GreenLight")).turn(x=40).at(0, .92, -.92)
    return group(helmet("Hull", "Hull", "Green"), visor(BAND_VISOR, "GreenLight"), mark,
                 inlay(symmetric([(0, -.35), (.8, -.5), (.45, -1.2), (0, -1.3)]), "Teal", .12),
                 pipe([(1.1, -.2, 0), (1, -.7, -.8), (.4, -.85, -1.15)], .05, "Chrome"), torso("Teal", "Hull", "Green"))


def android():
    head = slab(symmetric([(0, 1.35), (.7, 1.35), (1.15, .7), (1.1, -.3), (.5, -1.3), (0, -1.3)]), 2, "Steel", .3)
    face = slab(symmetric([(0, .9), (.55, .9), (.8, .5), (.75, -.1), (0, -.55)]), .3, "Glass")
    return group(head, face.at(z=-.95),
                 lens(.42, "Amber", "Copper").at(0, .25, -.95),
                 box(.07, .3, .1, "Dark").at(-.18, -.85, -1).row(4, x=.12),
                 box(.5, .2, 1.7, "Copper").at(y=1.36),
                 group(disc(.5, .4, "Copper").turn(y=90), mast(1.6)).at(1.22, .1).pair("x"),
                 torso("Steel", "Copper", "Amber"))


def scout():
    hood = egg(1.5, 1.75, 1.6, "Violet").without(egg(1.05, 1.3, 2.2, "Dark").at(0, -.2, -.9))
    return group(skin(-.05, "Dark"), inlay(SLIT_EYES, "VioletLight", 0),
                 jaw("Iron").scale(.85), hood.at(y=.05), torso("Iron", "Violet", "Violet"))


def stargazer():
    head = group(
        egg(.98, .9, .95, "Teal").at(y=.35),
        egg(.6, .95, .7, "Teal").at(0, -.25, -.15),
        egg(.36, .2, .2, "Glass").turn(y=-25, z=28).at(.4, 0, -.77).pair("x"),
        ball(.06, "CyanLight").at(.38, .02, -.96).pair("x"),
        box(.24, .03, .1, "Dark").at(0, -.65, -.77),
        ball(.1, "CyanLight").at(0, .6, -.9),
        slab([(.7, -.2), (1.3, .7), (.8, .4)], .12, "Teal").pair("x"))
    return group(head,
                 ball(1.62, "CyanBubble").at(y=.05).shadowless(),
                 ring(1.05, .17, "Gold").at(y=-1.25), torso("Hull", "Gold", "Cyan"))


def marine():
    horn = slab([(0, -.2), (.75, .25), (.8, 1.4), (.45, .6), (0, .45)], .3, "Steel")
    return group(helmet("Red", "Iron", "Amber"), visor(BROW_VISOR, "Dark"), inlay(SLIT_EYES, "AmberLight", .1),
                 jaw("Steel").scale(1.12, 1, 1.05),
                 horn.at(.9, .45).pair("x"), torso("Red", "Steel", "Amber"))


def oracle():
    rays = group(*(gem(.14, 1.05 - abs(a) / 220, "Crystal").at(y=1.1).turn(z=a) for a in range(-75, 76, 25)))
    return group(helmet("Gold", "Hull", "Cyan"), visor(FULL_VISOR, "Hull", "Navy"), inlay(SLIT_EYES, "Dark", .08),
                 inlay([(x * .85, y * .6) for x, y in SLIT_EYES], "CyanLight", .09),
                 inlay([(x, y + .42) for x, y in ngon(4, .16)], "Crystal", .12), rays, torso("Hull", "Gold", "Cyan"))


OFFICERS = ((engineer, "teal"), (technocrat, "violet"), (admiral, "blue"), (commander, "amber"), (geologist, "green"))
FIRST_CREW_TYPE = 621
CREWS = ((pilot, "blue"), (gunner, "amber"), (medic, "green"), (android, "teal"), (scout, "steel"),
         (stargazer, "violet"), (marine, "steel"), (oracle, "blue"))
PEOPLE = by_name(*(model for model, _ in OFFICERS + CREWS))


def pose(name, frame, size, yaw):
    half, bottom, top = frame
    return photograph(Shape(PEOPLE[name]().turn(y=yaw).text, [(-half, bottom, 0), (half, top, 0)]), size, 0, 4, 1)


def portrait(name, tint, size):
    return mount(pose(name, PORTRAIT, size, -20), tint, cropped=True)


def briefing():
    """The commander at half length, fading out at the waist."""
    picture = pose("commander", HALF_LENGTH, (480, 640), -16)
    fade = Image.linear_gradient("L").resize(picture.size).point(lambda v: min(255, (255 - v) * 7))
    picture.putalpha(ImageChops.multiply(picture.getchannel("A"), fade))
    return picture


def jobs():
    for model, tint in OFFICERS:
        yield job(f"store_item/{model.__name__}.png", portrait, model.__name__, tint, 192)
    for number, (model, tint) in enumerate(CREWS, FIRST_CREW_TYPE):
        yield job(f"officer/{number}.png", portrait, model.__name__, tint, 256)
    yield job("ui/task_commander.png", briefing)
