"""Small objects that research emblems, items and titles have in common. They face the camera."""
from .fittings import orb
from .shapes import (arc, ball, box, disc, drum, egg, gem, group, hoop, lathe, ngon, pipe, prism, ring, rock, rod, slab,
                     star, symmetric)

SHIELD = symmetric([(0, 2.5), (.9, 2.05), (2, 2), (2, 0), (1.4, -1.5), (0, -2.6)])


def ingot():
    side = [(-.7, 0), (.7, 0), (.5, .7), (-.5, .7)]
    return group(slab(side, 3, "Chrome", .09), box(.5, .06, 1.2, "Steel").at(y=.7))


def ingots(rows):
    return group(*(ingot().at(-.75 * (n - 1), .72 * (rows - n)).row(n, x=1.5) for n in range(1, rows + 1))).turn(y=-35)


def crystals(material="Crystal"):
    shoots = ((.62, 3.9, -5, 0, 0), (.48, 2.8, 32, -.3, 0), (.5, 2.9, -38, .3, .1), (.36, 1.8, 62, -.3, -.4),
              (.4, 1.9, -18, .2, -.7), (.3, 1.5, -68, .5, -.3))
    return group(*(gem(r, h, material).turn(x=z * 30, z=lean).at(x, 0, z) for r, h, lean, x, z in shoots))


def canister():
    return group(lathe([(0, .85), (.15, 1.05), (.6, 1.05), (.7, .9)], "Steel"),
                 drum(.82, 2, "Emerald").at(y=.6),
                 ring(.8, .07, "GreenLight").at(y=.85).row(3, y=.7),
                 box(.2, 2.1, .22, "Hull").at(.95, 1.6).around(4).turn(y=45),
                 lathe([(2.5, .9), (2.6, 1.05), (2.9, 1.05), (3.25, .45), (3.55, .4)], "Hull"),
                 ring(.45, .1, "Teal").at(y=3.5))


def dark_matter():
    cut = group(gem(1.25, 1.9, "Amethyst"), gem(1.25, 1.9, "Amethyst").scale(1, -1, 1))
    return group(cut.turn(z=-12),
                 ball(1.9, "VioletHaze").at(z=2).unframed().shadowless(),
                 ring(1.85, .07, "VioletLight").turn(x=-14, z=20))


def bolt(material="Gold"):
    return slab([(.1, 2.5), (1.4, 2.5), (.45, .6), (1.5, .6), (-.9, -2.6), (-.15, -.35), (-1.3, -.35)], .6, material,
                .14)


def arrow(material="GreenLight"):
    outline = symmetric([(0, 1.2), (1.05, 0), (.45, 0), (.45, -1), (0, -1)])
    return group(slab(outline, .3, material), slab(outline, .2, "Dark").scale(1.25).at(z=.2))


def plus(material="GreenLight"):
    cross = group(box(2, .66, .3, material), box(.66, 2, .32, material))
    return group(cross, group(box(2.35, 1, .2, "Dark"), box(1, 2.35, .22, "Dark")).at(z=.2))


def badged(shape, badge):
    """`shape` with a small mark in front of its lower right corner."""
    return group(shape.fit(5), badge.fit(2).at(1.7, -1.2, -2.4))


def chevron(material):
    return slab([(-.7, 1.2), (.05, 1.2), (.95, 0), (.05, -1.2), (-.7, -1.2), (.2, 0)], .4, material, .09)


def gear(radius, teeth, material):
    tooth = slab([(-.2, .75), (.2, .75), (.13, 1.15), (-.13, 1.15)], .3, material, .04)
    return group(disc(.9, .34, material), tooth.around(teeth, "z"), disc(.6, .38, "Dark")).scale(radius)


def wrench():
    outline = symmetric([(0, 1.75), (.36, 1.9), (.36, 2.7), (.8, 2.35), (.92, 1.7), (.34, .95), (.34, -2.3),
                         (0, -2.55)])
    return group(slab(outline, .4, "Chrome", .08), box(.74, 1.9, .5, "Amber").at(y=-1))


def shield(face, rim="Chrome"):
    return group(slab(SHIELD, .6, rim), slab(SHIELD, .8, face, .25).scale(.8).at(z=-.15))


def sword(blade="Chrome"):
    return group(slab(symmetric([(0, 3.3), (.4, 2.5), (.4, -1.2), (0, -1.2)]), .36, blade, .17),
                 box(.1, 3.2, .4, "CyanLight").at(y=.6),
                 box(1.7, .32, .45, "Gold").at(y=-1.3), rod((0, -1.3, 0), (0, -2.4, 0), .18, "Dark"),
                 ball(.28, "Gold").at(y=-2.5))


def dart(paint):
    """A ship as a token, nose up."""
    return group(slab(symmetric([(0, 1.6), (.4, .2), (1.3, -.9), (1.2, -1.2), (.35, -.8), (0, -.9)]), .36, "Hull", .13),
                 slab(symmetric([(0, .9), (.24, -.2), (0, -.7)]), .6, paint, .1),
                 egg(.24, .7, .2, "CyanLight").at(y=-1.2))


def formation(paint):
    return group(dart(paint).scale(1.25).at(0, 1, -.4), dart(paint).scale(.85).at(1.8, -1).pair("x"))


def crate(paint, trim="Iron", glow="Cyan"):
    edges = box(.4, 2.6, .4, trim).at(1.35, 0, 1.35).around(4)
    return group(box(2.8, 2.4, 2.8, paint), edges,
                 box(2.95, .3, 2.95, trim).at(y=-1.15),
                 box(2.9, .14, 2.9, trim).at(y=.7),
                 box(.9, .4, .1, glow + "Light").at(0, .1, -1.42).around(4),
                 box(1.6, .15, 1.6, trim).at(y=1.22))


def globe(radius):
    return group(ball(1, "World"), ball(1.05, "CyanBubble").shadowless()).scale(radius)


def stopwatch(casing, glow):
    return group(disc(2, .8, casing), disc(1.68, .9, "Glass"),
                 hoop(1.75, .13, casing).at(z=-.42),
                 box(.1, .28, .1, "Hull").at(0, 1.4, -.47).around(12, "z"),
                 pipe(arc(1.05, -30, 90), .11, glow + "Light").at(z=-.45),
                 pipe([(0, 1.1), (0, 0), (.65, -.4)], .1, "Hull").at(z=-.6),
                 drum(.5, .35, casing).at(y=2.3), rod((0, 0, 0), (0, 2.4, 0), .2, "Iron"),
                 drum(.25, .5, "Iron").at(y=1.9).turn(z=42))


def eye(glow):
    lid = pipe([(x, y - 1.75) for x, y in arc(3.05, 35, 145)], .2, "Chrome")
    return group(lid.pair("y"), egg(2.4, 1.25, .3, "Glass"),
                 hoop(.9, .16, glow + "Light").at(z=-.3), egg(.8, .8, .5, "Dark"),
                 ball(.3, glow + "Light").at(z=-.45))


def atom(glow):
    orbit = group(ring(2.3, .09, "Chrome"), ball(.26, glow + "Light").at(1.9, 0, -1.3)).turn(x=-22)
    return group(orb(.95, glow), orbit.around(3, "z"))


def gate(glow):
    return group(
        hoop(2, .3, "Steel"),
        group(box(.7, .75, .85, "Hull"), box(.3, .3, .9, glow + "Light")).at(y=2).around(6, "z"),
        egg(1.9, 1.9, .8, glow + "Haze").at(z=.6),
        pipe([(x * (i + 2) / 14, y * (i + 2) / 14) for i, (x, y) in enumerate(arc(1.55, 0, 200))], .06,
             glow + "Light").at(z=-.2).around(4, "z"))


def keep():
    tower = group(lathe([(0, .65), (1.9, .5), (2.1, .72), (2.4, .72)], "Hull"),
                  box(.3, .35, .2, "Hull").at(0, 2.5, .6).around(6),
                  box(.18, .6, .2, "CyanLight").at(0, 1.3, -.5))
    return group(
        tower.scale(1.45).at(z=.6),
        tower.at(1.7).pair("x"),
        box(3.2, 1.3, 1.2, "Steel").at(0, .65, -.2),
        box(.7, .9, .2, "AmberLight").at(0, .45, -.8),
        drum(2.6, .3, "Iron").at(y=-.3))


def hexagon(radius, material, depth=.35):
    return slab(ngon(6, radius), depth, material)


def honeycomb(radius, material):
    return group(hexagon(radius * .93, material), hexagon(radius * .93, material).at(radius * 1.732).around(6, "z"))


def wings(material):
    """A pair of heraldic wings to set behind a device."""
    feathers = (slab([(0, -.3), (2.2 - i * .35, -.22), (2.9 - i * .4, .3), (0, .3)], .22,
                     material).turn(z=32 - i * 20).at(.5, -i * .15, .5 + i * .05) for i in range(4))
    return group(*feathers).pair("x")


def skull(eyes):
    sockets = egg(.42, .36, .6, "Dark").turn(z=18).at(.55, -.1, -1.15).pair("x")
    nose = prism([(0, -.45), (.2, -.9), (-.2, -.9)], .9, "Dark").at(z=-1.1)
    head = group(
        egg(1.35, 1.3, 1.3, "Bone").at(y=.3),
        egg(1.15, .55, .9, "Bone").at(0, -.5, -.3),
        egg(.75, .8, .8, "Bone").at(0, -.7, -.4))
    return group(
        head.without(sockets).without(nose),
        ball(.16, eyes + "Light").at(.52, -.1, -.85).pair("x"),
        box(.24, .55, .35, "Bone").at(-.42, -1.45, -.85).row(4, x=.28))


def medal_star(radius, material):
    return slab(star(5, radius, radius * .45), radius * .45, material, radius * .2)


def ore():
    return group(
        rock(1.5, "Stone", 1),
        *(box(.8, .8, .8, "Chrome").turn(i * 30, i * 50, 20).at(x, y, -.9)
          for i, (x, y) in enumerate(((-.7, .5), (.4, .7), (.7, -.2), (-.3, -.4)))))
