"""The sky of the battle replay: the defender's world at dawn, between a cold and a warm nebula.

It is kept dark where the fleets stand and the shots fly. Lengths are points from the top left.
"""

import numpy as np
from PIL import Image

from pipeline.job import Job

from .planets import OTHERS, fractal, mix, planet, ramp, rgb, step, warped

WIDTH, HEIGHT = 800, 480
PIXELS_PER_POINT = 2
WORLD_CENTRE, WORLD_RADIUS = (690, 930), 610
SUN = np.array([-.66, .74, -.08])
SUNRISE = (392, 396)
AIR = rgb("58a8ff")
MOON_CORNER, MOON_SIDE = (452, 138), 44
STARS = 2600
# Centre, reach, colours from thin to dense, seed.
NEBULAE = (((150, 190), (400, 230), "000000 06142e 0c3466 1a68a0 6cc0dc", 3),
           ((690, 150), (330, 200), "000000 1c0818 4c1428 94342c e08850", 8),
           ((430, 70), (300, 150), "000000 0c0820 20144c 4c2c80", 14))


def _plane(x, y, scale):
    return np.stack([x, y, 0 * x], -1) / scale


def _nebulae(x, y):
    light = np.zeros((*x.shape, 3)) + rgb("03060f")
    for (cx, cy), (rx, ry), colours, seed in NEBULAE:
        points = warped(_plane(x, y, 150), seed, .75)
        reach = np.exp(-((x - cx) / rx) ** 2 * 1.6 - ((y - cy + (x - cx) * .22) / ry) ** 2 * 1.8)
        dust = step(.48, .72, fractal(points * 1.6, seed + 4, 7))
        light += ramp(colours, reach * (.12 + .85 * fractal(points, seed, 7)) * (1 - .55 * dust))
    return light


def _stars(x, y):
    chance, light = np.random.default_rng(7), np.zeros((*x.shape, 3))
    for sx, sy, rank, warmth in chance.random((STARS, 4)) * (WIDTH, HEIGHT, 1, 1):
        near = tuple(slice(max(int((at - 14) * PIXELS_PER_POINT), 0), int((at + 14) * PIXELS_PER_POINT))
                     for at in (sy, sx))
        dx, dy = abs(x[near] - sx), abs(y[near] - sy)
        shine = np.exp(-(dx * dx + dy * dy) / (.36 + .5 * rank ** 30) ** 2) * (.12 + rank ** 6)
        shine += rank ** 160 * .5 * (np.exp(-dx / 3 - dy * 3) + np.exp(-dy / 3 - dx * 3)
                                     + np.exp(-np.hypot(dx, dy) / 2))
        light[near] += shine[..., None] * ramp("9cc0ff ffffff ffd8a8", warmth)
    return light


def _surface(normal):
    height = fractal(warped(normal * 5.5, 3, .4), 6, 8)
    land = step(.515, .525, height)
    ground = mix(ramp("061c4c 0a3478 1878a0", step(.3, .52, height) ** 3),
                 ramp("8c8858 3c6c38 2c5030 6c6444 a09880", step(.52, .85, height)), land)
    clouds = step(.5, .85, fractal(warped(normal * (9, 13, 9), 8, 1.2), 12, 8))
    ground = mix(ground * (1 - .5 * np.roll(clouds, (3, 4), (0, 1)))[..., None], rgb("f0f6ff"), clouds * .9)

    facing = normal @ SUN
    day = step(.42, 1.02, facing) ** 2.2
    towns = step(.6, .95, fractal(normal * 230, 2, 3)) * step(.5, .72, fractal(normal * 26, 5, 3))
    lamps = towns * land * (1 - clouds) * step(.8, .62, facing)
    return ground * (day[..., None] * .85 + (.06, .09, .19)) + lamps[..., None] * rgb("ffb458") * .8


def _with_world(sky, x, y):
    u, v = (x - WORLD_CENTRE[0]) / WORLD_RADIUS, (WORLD_CENTRE[1] - y) / WORLD_RADIUS
    radius = np.hypot(u, v)
    normal = np.stack([u, v, np.sqrt(np.maximum(1 - radius ** 2, 0))], -1) / np.maximum(radius, 1)[..., None]
    altitude = (radius - 1) * WORLD_RADIUS
    near = altitude < 1
    rows = near.any(axis=1)
    surface = np.zeros_like(sky)
    surface[rows] = _surface(normal[rows])

    lit = .12 + .88 * step(.35, 1, normal @ SUN) ** 2
    haze = np.exp(-abs(altitude) / np.where(altitude > 0, 7, 20)) * .62 + np.exp(-abs(altitude) / 50) * .1
    rim = np.exp(-(altitude / 1.8) ** 2) * .4
    return mix(sky, surface, step(.5, -.5, altitude)) + (haze[..., None] * AIR + rim[..., None]) * lit[..., None]


def _sunrise(x, y):
    dx, dy = x - SUNRISE[0], y - SUNRISE[1]
    distance = np.hypot(dx, dy)
    rays = fractal(_plane(dx, dy, distance[..., None] / 5 + .01), 1, 3)
    glare = np.exp(-distance / 7) * 1.6 + np.exp(-distance / (14 + 34 * rays)) * .5
    streak = np.exp(-abs(dx) / 85 - abs(dy) / 1.6) * .55
    return glare[..., None] * rgb("ffdcb0") + streak[..., None] * rgb("90c8ff")


def backdrop():
    y, x = (np.mgrid[:HEIGHT * PIXELS_PER_POINT, :WIDTH * PIXELS_PER_POINT] + .5) / PIXELS_PER_POINT
    sky = _nebulae(x, y) + _stars(x, y)

    side = MOON_SIDE * PIXELS_PER_POINT
    moon = np.asarray(planet(side, **OTHERS["planet_moon"][1])) / 255
    spot = tuple(slice(at * PIXELS_PER_POINT, at * PIXELS_PER_POINT + side) for at in MOON_CORNER[::-1])
    sky[spot] = mix(sky[spot], moon[..., :3] * (.42, .42, .54), moon[..., 3])

    light = _with_world(sky, x, y) + _sunrise(x, y)
    return Image.fromarray((np.clip(light, 0, 1) * 255).astype(np.uint8))


def jobs():
    yield Job("ui/warscene_bg.png", backdrop)
