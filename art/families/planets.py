"""Planets, moons, nebulae and galaxies, shaded pixel by pixel from solid noise."""
import numpy as np
from PIL import Image, ImageColor

from pipeline.job import Job

SUN = np.array([-.55, .5, .67])
RADIUS = .84  # of the picture's half width; the rest is left to the atmosphere
LATTICE = np.random.default_rng(5).random((32, 32, 32), np.float32)


def noise(points):
    cell = np.floor(points).astype(int)
    t = (points - cell).astype(np.float32)
    t = t * t * (3 - 2 * t)
    total = 0
    for corner in np.ndindex(2, 2, 2):
        x, y, z = ((cell[..., i] + corner[i]) & 31 for i in range(3))
        wx, wy, wz = (t[..., i] if corner[i] else 1 - t[..., i] for i in range(3))
        total = total + LATTICE[x, y, z] * wx * wy * wz
    return total


def fractal(points, seed, octaves=6):
    """Noise of many scales, spread over about 0 to 1."""
    total = sum((noise(points * 2.03**i + seed * 3.7 + i * 11.3) - .5) * .55**i for i in range(octaves))
    return .5 + total * .85


def warped(points, seed, amount):
    return points + amount * np.stack([fractal(points, seed + i, 3) - .5 for i in (20, 21, 22)], -1)


def step(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def rgb(colour):
    return np.array(ImageColor.getrgb("#" + colour)) / 255


def ramp(colours, value):
    table = np.array([rgb(c) for c in colours.split()])
    return np.stack([np.interp(value, np.linspace(0, 1, len(table)), table[:, i]) for i in range(3)], -1)


def mix(a, b, share):
    return a + (b - a) * share[..., None]


def grid(size):
    line = (np.arange(size) + .5) / size * 2 - 1
    return np.meshgrid(line, -line)


def craters(points, seed, count):
    chance, height = np.random.default_rng(seed), 0
    for centre in chance.normal(size=(count, 3)):
        centre[2] = abs(centre[2])
        radius = .04 + .22 * chance.random()**3
        d = np.sqrt(np.maximum(2 - 2 * points @ centre / np.linalg.norm(centre), 0)) / radius
        height = height + radius * (step(.5, 1, d) - 1 + .45 * np.exp(-((d - 1) * 4)**2))
    return height


def image(colour, alpha):
    """From premultiplied colour."""
    alpha = np.clip(alpha, 0, 1)[..., None]
    straight = np.concatenate([colour / np.maximum(alpha, 1e-4), alpha], -1)
    return Image.fromarray((np.clip(straight, 0, 1) * 255).astype(np.uint8))


def terrain(normal, seed, land, bands, sea, pocks):
    """The surface's colour, its height, and where it is under water."""
    if bands:
        latitude = warped(normal * 3, seed, .42) @ (.1, .32, .04)
        value = fractal(np.stack([normal[..., 0] * .3, latitude * bands, normal[..., 2] * .3], -1), seed, 4)
        return ramp(land, value), np.zeros_like(value), np.zeros_like(value)
    value = fractal(warped(normal * 2.1, seed, .35), seed)
    height = np.maximum(value, sea[0]) if sea else value
    colour, water = ramp(land, value), np.zeros_like(value)
    if sea:
        water = step(sea[0] + .008, sea[0] - .008, value)
        colour = mix(ramp(land, (value - sea[0]) / (1 - sea[0])), ramp(sea[1],
                                                                       step(sea[0] - .25, sea[0], value)**2), water)
    return colour, height + 3 * craters(normal, seed, pocks), water


def with_rings(colour, alpha, x, y, z, palette):
    across, down = x * .94 + y * .34, (y * .94 - x * .34) / .3
    distance = np.hypot(across, down)
    grooves = fractal(np.stack([distance * 14, 0 * x, 0 * x], -1), 3, 3)
    cover = step(1.16, 1.2, distance) * step(1.6, 1.56, distance) * np.clip(.35 + grooves * .8, 0, 1)
    cover *= np.where(down < 0, 1, step(.99, 1.01, np.hypot(x, y)))
    shade = 1 - .45 * step(-.6, 1.4, across)
    return mix(colour, ramp(palette, grooves * .6 + .4) * shade[..., None], cover), alpha + (1 - alpha) * cover


def planet(size, seed, land, air, sea=None, clouds=0, bands=0, pocks=0, veins=None, rings=False):
    """`land` and the second of `sea` (level, colours) are colour ramps; `veins` is the colour of glowing cracks."""
    pixels, radius = size * 3 // 2, .63 if rings else RADIUS
    x, y = (axis / radius for axis in grid(pixels))
    r = np.hypot(x, y)
    z = np.sqrt(np.maximum(1 - r * r, 0))
    normal = np.stack([x, y, z], -1) / np.maximum(r, 1)[..., None]
    colour, height, water = terrain(normal, seed, land, bands, sea, pocks)

    down, right = np.gradient(height)
    facing = normal @ SUN
    relief = (down * SUN[1] - right * SUN[0]) * pixels * .042 * z
    light = np.clip(facing + relief, 0, 2)**.8 * step(-.15, .25, facing)
    colour = colour + (water * np.clip(normal @ (-.3, .27, .915), 0, 1)**50 * .4)[..., None]
    if clouds:
        cover = step(.85 - clouds, 1.2 - clouds, fractal(warped(normal *
                                                                (2.2, 4.2, 2.2), seed + 5, 1.3), seed + 9)) * .92
        colour = mix(colour * (1 - .45 * np.roll(cover, (3, 3), (0, 1)))[..., None], rgb(air) * .25 + .75, cover)
    colour = colour * (light[..., None] * 1.08 + (.09, .12, .2))
    if veins:
        crack = np.abs(fractal(warped(normal * 2.4, seed, .8), seed + 2, 4) - .5)
        colour = colour + rgb(veins) * (step(.028, 0, crack) + .35 * step(.11, 0, crack))[..., None] * z[..., None]**.5

    day = .22 + .78 * step(-.5, .6, facing)
    colour = mix(colour, rgb(air) * 1.1, (1 - z)**2.4 * day * .9)
    body = step(1.006, .994, r)
    halo = np.exp(-np.maximum(r - 1, 0) * 20) * step(1.18, 1.08, r) * day * .75 * rgb(air).max()
    colour, alpha = mix(rgb(air) * halo[..., None], colour, body), halo + (1 - halo) * body
    if rings:
        colour, alpha = with_rings(colour, alpha, x, y, z, land)
    return image(colour, alpha).resize((size, size), Image.LANCZOS)


def stars(x, y, density, seed, count):
    """Points of light, most of them faint, where the gas is dense."""
    chance, light = np.random.default_rng(seed), np.zeros_like(x)
    weights = density.ravel().astype(float)
    for index in chance.choice(x.size, count, p=weights / weights.sum()):
        dx, dy, size = x - x.flat[index], y - y.flat[index], .004 + .011 * chance.random()**5
        light += np.exp(-(dx * dx + dy * dy) / size**2) + 30 * size * np.exp(-np.hypot(dx, dy) / size / 2.5)
    return light


def gas(density, palette, sparks):
    cover = step(0, .55, density)
    return image(ramp(palette, density) * cover[..., None] + sparks[..., None], cover + sparks)


def nebula(size, seed, palette):
    x, y = grid(size)
    points = warped(np.stack([x, y, 0 * x], -1) * 2.6, seed, .9)
    falloff = step(1, .05, np.hypot(x, y))
    density = np.clip(falloff**.6 * (.08 + .8 * fractal(points, seed)) - .04 + .4 * falloff**24, 0, 1)
    density *= 1 - .5 * step(.55, .8, fractal(points * 1.7, seed + 4))
    return gas(density, palette, stars(x, y, density, seed, 45))


def galaxy(size, seed, palette, arms, twist, tilt):
    x, y = grid(size)
    u, v = x * np.cos(tilt) + y * np.sin(tilt), (y * np.cos(tilt) - x * np.sin(tilt)) / .62
    r, grain = np.hypot(u, v), fractal(np.stack([u, v, 0 * u], -1) * 7, seed)
    spiral = (.5 + .5 * np.cos(arms * (np.arctan2(v, u) + twist * np.log(r + .06)) + grain * 1.6))**1.5
    density = np.clip(step(1.05, .45, r) * (.17 + spiral * (.1 + .42 * grain)) + np.exp(-r * 6) * .9, 0, 1)
    return gas(density, palette, stars(x, y, density, seed, 110) * .8)


HOME = dict(seed=3, land="c9bf84 4c9440 2c6c34 7d7448 ffffff", sea=(.52, "082a6e 0f56a8 2fb4cc"), air="6cc0ff",
            clouds=.3)
# By position in the system, from the hottest outwards; 0 stands in until a planet is known.
WORLDS = {
    "0": dict(seed=30, land="1c2636 34435a 4c5e78", air="3c5878"),
    "1": dict(seed=1, land="1c1014 3c2420 6c4434 94684c", air="ff7a3c", veins="ff7418"),
    "2": dict(seed=2, land="6c3018 b8642c e0a45c f6dca4", air="ffc488", pocks=14, clouds=.1),
    "3": HOME,
    "4": dict(seed=14, land="f0e4b0 58b470 1c7850", sea=(.68, "05406c 0888a8 48e0d4"), air="70f0f0", clouds=.34),
    "5": dict(seed=5, land="6c3420 c07840 f4dcb0 d09458 fff4dc", air="ffd8a0", bands=5),
    "6": dict(seed=6, land="34207c 7850c4 d0a0ec 8c6cdc f4e0ff", air="c0a0ff", bands=4, rings=True),
    "7": dict(seed=7, land="9cc8e8 e4f4ff ffffff b8d4ec", sea=(.42, "144c90 58b0e4"), air="a8e0ff", pocks=10,
              clouds=.12),
    "8": dict(seed=8, land="9cac48 3c7c28 1c4c24 587038", sea=(.36, "0c3c4c 288c84"), air="9cf0b0", clouds=.26),
    "9": dict(seed=9, land="48140c 983420 cc6840 e8b088", air="f09070", pocks=45),
    "10": dict(seed=10, land="0c2478 2058c8 68b0f4 2c6cd8 d8f0ff", air="68b0ff", bands=3),
    "11": dict(seed=11, land="786030 c8ac68 f8ecc0 b89450 fff8e0", air="fce8b0", bands=7, rings=True),
    "12": dict(seed=12, land="e0b0b8 a86888 583c68", sea=(.48, "241450 7048b0"), air="f0a0e0", clouds=.22),
    "13": dict(seed=13, land="1c6874 58b8bc b4ecec 78ccd4", air="a0f4f4", bands=2, clouds=.14),
    "14": dict(seed=24, land="44506c 8898b8 d8e4f4", air="8cb0e0", veins="1c5c9c"),
    "15": dict(seed=15, land="34303c 6c6478 b8acb4 f0e8e8", air="686c90", pocks=70),
}
OTHERS = {
    "planet_moon": (176, dict(seed=17, land="4c505c 8c909c c8ccd4 eceef2", air="586880", pocks=60)),
    "planet_unhabited2": (318, dict(seed=18, land="242c38 485464 707c8c 949eac", air="48607c", pocks=40)),
    "metal_planet": (192, dict(seed=19, land="34302e 74584a a0a4ac e8ecf4", air="c0a488", pocks=50)),
    "cry_planet": (192, dict(seed=20, land="0c2860 2464b8 88ccf8 e8faff", air="60c8ff", veins="58d8ff")),
    "gas_planet": (192, dict(seed=21, land="06483c 14a078 90f0c0 28b488 e0fff0", air="60ffb8", bands=5)),
    "dm_planet": (192, dict(seed=22, land="0c0818 241444 4c2c80", air="b060ff", veins="b458ff")),
    "solar_system/npc1": (278,
                          dict(seed=23, land="6c6434 3c3820 201c18", sea=(.4, "3c6408 a8d81c"), air="b4dc38",
                               clouds=.24, veins="3c6404")),
}
GALAXIES = (("101c58 2858c0 70b8f8 e0ecff fff8e0", 2, 2.6, .4), ("28104c 7834a8 e080c8 ffd8d8 fffce8", 3, 1.7, -.35),
            ("08303c 14808c 70d8c0 f8e8a8 fffcf0", 4, 1.3, .15))


def jobs():
    for position, look in [*WORLDS.items(), ("1b", {**WORLDS["1"], "seed": 31})]:
        yield Job(f"ui/solar_system/planet_{position}.png", planet, 318, **look)
    for name, (size, look) in OTHERS.items():
        yield Job(f"ui/{name}.png", planet, size, **look)
    yield Job("ui/solar_system/secret_area2.png", nebula, 356, 4, "141c68 4830a8 a848c8 f088c0 88e0ff ffffff")
    for number, look in enumerate(GALAXIES, 1):
        yield Job(f"ui/galaxy_{number}.png", galaxy, 400, number, *look)
