"""The battle replay's three animations (a hit, a shield's flash, a ship's end) and its lights.

The game leaves an animation on its last frame, so each has faded to nothing by then.
"""

import functools

import numpy as np
from PIL import Image

from pipeline import sprites
from pipeline.job import Job
from pipeline.svg import PIXELS_PER_POINT

from .planets import fractal, step

FRAMES = 20
SPARKS = 26
PLATES = 18
# A rotation that hides the lattice of the noise.
ASKEW = np.array([[0, .8, .6], [-.8, .36, -.48], [-.6, -.48, .64]])

# Red, green, blue and opacity evenly from cold to hot, or from shaded to lit.
FIRE = ((40, 30, 34, 0), (70, 36, 32, 150), (190, 56, 20, 225), (255, 140, 36, 250),
        (255, 220, 120, 255), (255, 255, 240, 255))
SMOKE = ((14, 12, 18, 215), (52, 44, 50, 215), (120, 104, 104, 215))
GLOW = ((255, 90, 20, 0), (255, 140, 40, 130), (255, 210, 130, 215), (255, 255, 245, 255))
SPARK = ((255, 120, 30, 0), (255, 190, 80, 230), (255, 255, 230, 255))
HULL = ((44, 48, 60, 255), (130, 140, 156, 255), (255, 214, 160, 255))
ENERGY = ((40, 120, 220, 0), (63, 159, 214, 110), (110, 210, 255, 190), (240, 252, 255, 255))


def _grid(width, height):
    """Every pixel's distance from the centre, in points."""
    y, x = np.mgrid[:height * PIXELS_PER_POINT, :width * PIXELS_PER_POINT] / PIXELS_PER_POINT
    return x - width / 2, y - height / 2


def _billows(x, y, age, seed):
    """Rounded lumps with sharp creases between them, about 0 to 1, that roll as they age."""
    points, total = np.stack([x, y, np.full_like(x, age * .55)], -1) * 2.1, 0
    for octave in range(4):
        points = points @ ASKEW
        total = total + abs(fractal(points * 2.1 ** octave, seed + octave, 1) - .5) * 3.2 * .5 ** octave
    return total


def _fireball(x, y, age, radius, seed):
    """Burns from the heart outwards and leaves smoke, which is lit from the upper left."""
    if not 0 < age < 1:
        return _paint(np.zeros_like(x), FIRE)
    reach = radius * (.12 + .88 * (1 - (1 - age) ** 4))
    lumps, distance = _billows(x / reach, y / reach, age, seed), np.hypot(x, y) / reach
    depth = .76 - distance + lumps * .27
    heat = np.sqrt(np.clip(depth, 0, 1)) * (.85 + lumps * .7) * (1 - age) ** 1.25 + .22 * (1 - age) - age * .1
    relief = sum(np.gradient(lumps)) * reach * .2
    smoke = _paint(np.clip(.45 + relief, 0, 1), SMOKE, step(0, .2 + age * .5, depth) * (1 - age ** 2.5))
    return _over(smoke, _paint(heat + relief * .07, FIRE, step(0, .09 + age * .2, depth)))


def _flash(x, y, age, radius):
    """The light of the first moments, and the glow that stays around the fire."""
    distance = np.hypot(x, y) / radius
    return _paint((np.exp(-distance * 3) * (2.6 * np.exp(-age * 9) + .9 * (1 - age) ** 2)) * step(1, .6, distance),
                  GLOW)


def _wreckage(x, y, age, radius, seed):
    """Plates of hull that tumble outwards, glinting as they turn."""
    chance, cover, shine = np.random.default_rng(seed), np.zeros_like(x), np.zeros_like(x)
    for angle, speed, size, spin in chance.uniform((0, .45, 1.6, -12), (2 * np.pi, 1, 4, 12), (PLATES, 4)):
        flown, turn = radius * speed * (1 - (1 - age) ** 2), angle + spin * age
        dx, dy = x - flown * np.cos(angle) * 1.3, y - flown * np.sin(angle)
        along, across = dx * np.cos(turn) + dy * np.sin(turn), dy * np.cos(turn) - dx * np.sin(turn)
        plate = step(.4, -.4, np.maximum(abs(along + across * .6) - size, abs(across) - size * .45))
        cover, shine = np.maximum(cover, plate), np.maximum(shine, plate * abs(np.sin(turn)))
    return _paint(shine, HULL, cover * step(.05, .2, age) * step(1, .7, age))


def _sparks(x, y, age, radius, seed):
    chance, heat = np.random.default_rng(seed), np.zeros_like(x)
    for angle, speed in chance.uniform((0, .5), (2 * np.pi, 1), (SPARKS, 2)):
        along = x * np.cos(angle) + y * np.sin(angle) - radius * speed * (1 - (1 - age) ** 2.5)
        across = y * np.cos(angle) - x * np.sin(angle)
        heat += np.exp(-(along / (1 + 5 * (1 - age))) ** 2 - (across / .7) ** 2)
    return heat * (1 - age)


def _paint(heat, ramp, cover=1):
    steps = np.linspace(0, 1, len(ramp))
    *colour, alpha = (np.interp(heat, steps, channel) for channel in zip(*ramp))
    return Image.fromarray(np.dstack([*colour, alpha * cover]).astype(np.uint8))


def _over(*layers):
    return functools.reduce(Image.alpha_composite, layers)


def explode(age):
    x, y = _grid(150, 150)
    return _over(_flash(x, y, age, 74), _fireball(x - 8, y + 4, age, 50, 1),
                 _paint(_sparks(x, y, age, 70, 2), SPARK))


def die_explode(age):
    x, y = _grid(200, 150)
    bursts = ((-48, 10, 0, 40), (50, -10, .07, 42), (0, 0, .15, 68))
    fires = (_fireball(x - dx, y - dy, (age - delay) / (1 - delay), radius, radius)
             for dx, dy, delay, radius in bursts)
    behind = 96 * age ** .5 - np.hypot(x, y * 2.8)
    wave = np.exp(-abs(behind) / np.where(behind > 0, 9, 1.2)) * 1.3 * (1 - age) ** 1.2
    return _over(_flash(x / 1.33, y, age ** 1.6, 74), _paint(wave, ENERGY), *fires,
                 _paint(wave * step(0, 8, y), ENERGY), _wreckage(x, y, age, 70, 5),
                 _paint(_sparks(x / 1.3, y, age, 70, 3), SPARK))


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


def flare():
    """Where a shot leaves its gun."""
    x, y = _grid(64, 64)
    distance = np.hypot(x, y)
    spikes = np.exp(-abs(x) / 13 - abs(y) / 1.1) + np.exp(-abs(y) / 8 - abs(x) / 1.1)
    return _paint((np.exp(-distance / 6.5) * 1.9 + spikes) * step(32, 20, distance), GLOW)


def blast():
    """The light around a ship's end, and its shock front. The replay lets it swell as it fades."""
    x, y = _grid(160, 160)
    distance = np.hypot(x, y)
    rays = fractal(np.stack([x, y, 0 * x], -1) * 6 / (distance[..., None] + .01), 6, 3)
    behind = 72 - distance
    front = np.exp(-abs(behind) / np.where(behind > 0, 2 + 16 * rays ** 2, 1.1)) * (.45 + .7 * rays)
    glare = np.exp(-distance / (10 + 26 * rays)) * 1.5 * step(78, 45, distance)
    return _over(_paint(front * .9, ENERGY), _paint(glare, GLOW))


def plume(width, height, ramp):
    """Exhaust that streams to the left from the middle of the right edge."""
    x, y = _grid(width, height)
    near, across = x / width + .5, y / height * 2
    threads = .55 + .9 * fractal(np.stack([near * 1.5, y * .45, 0 * x], -1), 4, 2)
    heat = np.exp(-(across / (.16 + .34 * near)) ** 2) * near ** 1.5 * threads * 1.15
    return _paint(heat * step(1, .95, near) * step(1, .8, abs(across)), ramp)


def _sheet(name):
    draw = ANIMATIONS[name]
    return sprites.pack({f"{name}_{i}": draw(i / FRAMES) for i in range(1, FRAMES + 1)})


ANIMATIONS = {"explode": explode, "shield": shield, "die_explode": die_explode}


def jobs():
    for name in ANIMATIONS:
        yield Job([f"ui/ship_{name}.png", f"ui/ship_{name}.json"], _sheet, name)
    yield Job("ui/warscene_flare.png", flare)
    yield Job("ui/warscene_blast.png", blast)
    yield Job("ui/warscene_missile_trail.png", plume, 130, 14, GLOW)
    yield Job("ui/warscene_wake.png", plume, 260, 44, ENERGY)
