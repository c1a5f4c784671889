"""The battle replay's three animations: a hit, a shield's flash and a ship's end.

The game leaves an animation on its last frame, so each has faded to nothing by then.
"""

import numpy as np
from PIL import Image

from pipeline import sprites
from pipeline.job import Job
from pipeline.svg import PIXELS_PER_POINT

FRAMES = 20
SPARKS = 26

# Red, green, blue and opacity of fire and of a shield, evenly from cold to hot.
FIRE = ((40, 30, 34, 0), (70, 36, 32, 150), (190, 56, 20, 225), (255, 140, 36, 250),
        (255, 220, 120, 255), (255, 255, 240, 255))
ENERGY = ((40, 120, 220, 0), (63, 159, 214, 110), (110, 210, 255, 190), (240, 252, 255, 255))


def _grid(width, height):
    """Every pixel's distance from the centre, in points."""
    y, x = np.mgrid[:height * PIXELS_PER_POINT, :width * PIXELS_PER_POINT] / PIXELS_PER_POINT
    return x - width / 2, y - height / 2


def _turbulence(x, y, seed):
    """Billowing noise around 0, as a sum of plane waves that bend one another."""
    chance, total = np.random.default_rng(seed), np.zeros_like(x)
    for frequency in np.geomspace(2.5, 26, 22):
        angle, phase = chance.uniform(0, 2 * np.pi, 2)
        total += np.sin(frequency * (x * np.cos(angle) + y * np.sin(angle)) + phase + 2 * total) \
            * .45 / frequency ** .8
    return total


def _fireball(x, y, age, radius, seed):
    if not 0 < age < 1:
        return np.zeros_like(x)
    reach = radius * (1 - (1 - age) ** 4)
    billows = _turbulence(x / reach + age * .3, y / reach, seed)
    body = np.clip((1 - np.hypot(x, y) / reach + billows * .42) * 2.2, 0, 1)
    return np.clip(body * (1.35 + billows * (.5 + age)) * (1 - age) ** 1.5 - age * .1, 0, None)


def _sparks(x, y, age, radius, seed):
    chance, heat = np.random.default_rng(seed), np.zeros_like(x)
    for angle, speed in chance.uniform((0, .5), (2 * np.pi, 1), (SPARKS, 2)):
        along = x * np.cos(angle) + y * np.sin(angle) - radius * speed * (1 - (1 - age) ** 2.5)
        across = y * np.cos(angle) - x * np.sin(angle)
        heat += np.exp(-(along / (1 + 5 * (1 - age))) ** 2 - (across / .7) ** 2)
    return heat * (1 - age)


def _paint(heat, ramp):
    steps = np.linspace(0, 1, len(ramp))
    channels = [np.interp(heat, steps, channel) for channel in zip(*ramp)]
    return Image.fromarray(np.dstack(channels).astype(np.uint8))


def explode(age):
    x, y = _grid(150, 150)
    return _paint(_fireball(x, y, age, 48, 1) + _sparks(x, y, age, 68, 2), FIRE)


def die_explode(age):
    x, y = _grid(200, 150)
    bursts = ((-34, 8, 0, 32), (36, -8, .08, 34), (0, 0, .16, 58))
    fire = np.max([_fireball(x - dx, y - dy, (age - delay) / (1 - delay), radius, radius)
                   for dx, dy, delay, radius in bursts], axis=0)
    wave = np.exp(-((np.hypot(x, y * 2.6) - 94 * age ** .6) / 2.5) ** 2) * (1 - age) ** 1.5
    return Image.alpha_composite(_paint(wave, ENERGY),
                                 _paint(fire + _sparks(x / 1.3, y, age, 70, 3), FIRE))


def shield(age):
    """A ripple runs back from the bow, which is at the right, over a bubble of cells."""
    x, y = _grid(200, 100)
    radius = np.hypot(x / 95, y / 46)
    inside = np.clip((1 - radius) * 40, 0, 1)
    cells = sum(np.cos(.5 * (x * np.cos(a) + y * np.sin(a))) for a in np.radians((0, 60, 120)))
    from_bow = np.hypot(x - 90, y)
    ripple = np.exp(-((from_bow - 190 * age) / 26) ** 2)
    skin = radius ** 7 * (.45 + ripple * .6) + ripple * (.12 + .4 * np.clip(-cells - .6, 0, 1))
    flash = np.exp(-from_bow / 26 - age * 5) * 1.8
    return _paint((skin + flash) * inside * (1 - age ** 1.5), ENERGY)


def _sheet(name):
    draw = ANIMATIONS[name]
    return sprites.pack({f"{name}_{i}": draw(i / FRAMES) for i in range(1, FRAMES + 1)})


ANIMATIONS = {"explode": explode, "shield": shield, "die_explode": die_explode}


def jobs():
    for name in ANIMATIONS:
        yield Job([f"ui/ship_{name}.png", f"ui/ship_{name}.json"], _sheet, name)
