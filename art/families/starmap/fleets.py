"""The fleets that move along the map's route lines and fleet paths, seen from above, nose to the right.

Each relation has a hull of its own as well as its colour: the player's delta, the alliance's twin
booms, the stranger's barbed raider.
"""

import numpy as np
from PIL import Image, ImageFilter

from modelling.fittings import WEDGE, canopy, engine, fin, gun, hull, wing
from modelling.photograph import photograph
from modelling.shapes import group, slab, symmetric

FROM_ABOVE = 89
# Livery, engine light and the colour of the glow the token sits in.
RELATIONS = {
    "own": ("Green", "Green", (98, 230, 138)),
    "alliance": ("Teal", "Cyan", (91, 199, 237)),
    "enemy": ("Red", "Red", (255, 106, 85)),
}


def body(paint):
    return group(hull([(-2.6, .55, .4), (-.6, .85, .55), (1.8, .55, .38), (2.6, .4, .3), (4.4, .06, .06, -.1)],
                      f"Steel {paint} {paint} Hull", WEDGE),
                 canopy(1, .38).at(1, .38))


def own():
    paint, glow, _ = RELATIONS["own"]
    return group(body(paint), engine(.58, 2.2, glow).at(-3.2),
                 wing([(.4, -2.3, 1.4), (2.2, -2.6, -.6), (3.1, -2.9, -1.9)], f"{paint} Hull {paint}", .1).pair(),
                 fin(1.1, 1.2, f"Hull {paint}", 20).at(-2.2, .3, .3).pair())


def alliance():
    paint, glow, _ = RELATIONS["alliance"]
    boom = group(hull([(-2.8, .34, .34), (-1.6, .42, .4), (1.4, .36, .32), (2.3, .08, .08)], f"{paint} Hull {paint}"),
                 engine(.36, 1.2, glow).at(-3.3),
                 gun(1.6, .06, glow).at(1.6, 0, 0))
    return group(body(paint), engine(.5, 1.8, glow).at(-3.1),
                 wing([(.4, -1.4, 1), (2.5, -1.8, .2)], f"{paint} Steel {paint}", .1).pair(),
                 boom.at(0, 0, 2.6).pair())


def enemy():
    paint, glow, _ = RELATIONS["enemy"]
    barb = slab(symmetric([(0, 1.2), (.3, .2), (.2, -.9), (0, -.6)]), .25, paint).turn(x=90, y=90)
    return group(body(paint), engine(.6, 2, glow).at(-3.2),
                 wing([(.4, -2.4, 1.2), (1.8, -1.6, .8), (3.2, .4, 2.4)], f"Iron {paint} {paint}", .1).pair(),
                 barb.at(2.6, 0, 3.2).pair(),
                 fin(1.3, 1.4, "Iron", 35).at(-2.3, .3, .5).pair())


MODELS = {"own": own, "alliance": alliance, "enemy": enemy}


def token(relation, size):
    """The relation's ship in a pool of its colour."""
    picture = photograph(MODELS[relation]().centred(), size * 2, 0, FROM_ABOVE, .86, .9)
    picture = picture.resize((size, size), Image.LANCZOS)
    colour = RELATIONS[relation][2]
    line = (np.arange(size) + .5) / size * 2 - 1
    x, y = np.meshgrid(line, line)
    light = np.exp(-(x * x + y * y) / .2) * .75
    pool = np.zeros((size, size, 4), np.uint8)
    pool[..., :3] = colour
    pool[..., 3] = (light * 255).astype(np.uint8)
    ground = Image.fromarray(pool).filter(ImageFilter.GaussianBlur(size / 40))
    return Image.alpha_composite(ground, picture)
