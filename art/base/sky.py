"""Space as seen from the ground and on the title pictures, in linear light."""

import numpy as np

from pipeline.fields import Noise, colour, mix, ramp, step

AIR = colour("#4fb0ff")
SURFACE = {-2: "#061c40", -0.5: "#0a3c6a", -0.12: "#1a8fa0", -0.04: "#c9a67e", 0.25: "#4f7462",
           0.7: "#a06c50", 1.5: "#744a42", 2.4: "#d9c8bc"}
SURFACE_PIXELS = 2048
SEA_LEVEL = 0.35


def stars(shape, seed):
    """A starfield with a band of nebula across it."""
    noise, random = Noise(shape, seed), np.random.default_rng(seed)
    y, x = np.indices(shape, np.float32)
    width = shape[1]
    band = np.exp(-((y / shape[0] - 0.75 + 0.6 * x / width) / 0.38) ** 2)
    gas = noise.fractal(width / 2, 3, 1.9) * 0.2 + band * 0.62
    dust = step(1.4, -0.6, noise.fractal(width / 4, 3, 1.8))
    light = ramp(gas * (0.55 + 0.45 * dust),
                 {0: "#03060f", 0.3: "#08142e", 0.6: "#123464", 0.9: "#2a6c9e", 1.2: "#8fd0ea"})
    light += colour("#38184e") * (step(0, 2.2, noise.fractal(width / 2, 4)) * band)[..., None]
    dy, dx = np.mgrid[-8:9, -8:9]
    for _ in range(x.size // 1100):
        row, column = random.integers(0, shape[0] - 17), random.integers(0, width - 17)
        power = 0.04 + random.random() ** 14 * 1.8
        spot = np.exp(-(dx * dx + dy * dy) / (0.6 + power)) * power
        light[row:row + 17, column:column + 17] += spot[..., None] * (random.uniform(0.6, 1.1), 0.9, 1)
    return light


def with_planet(sky, centre, radius, sun=(-0.72, -0.55, 0.42)):
    """Puts the home planet in front of a sky. `sun` points right, down and at the viewer."""
    y, x = np.indices(sky.shape[:2], np.float32)
    x, y = (x - centre[0]) / radius, (y - centre[1]) / radius
    reach = np.hypot(x, y)
    z = np.sqrt(np.maximum(1 - reach * reach, 0))
    facing = x * sun[0] + y * sun[1] + z * sun[2]
    day = step(-0.12, 0.85, facing)

    noise = Noise((SURFACE_PIXELS, SURFACE_PIXELS), 11)
    column, row = (side / (1 + z) * min(radius * 1.1, 1500) + 4000 for side in (x, y))
    grain = min(radius, 900)
    land = noise.fractal(grain * 0.7, 2, 1.85)
    height = _sample(land, column, row) - SEA_LEVEL
    relief = (_sample(land, column + 1.5, row + 1.5) - SEA_LEVEL - height) * (height > 0)
    swirl = _sample(noise.fractal(grain / 2, grain / 6), column, row) * grain / 45
    cloud = _sample(noise.fractal(grain / 2, 2, 1.55), column * 0.6 + swirl, row + swirl)
    ground = mix(ramp(height, SURFACE) * (1 + relief * 1.6)[..., None], 0.9, 0.9 * step(0.1, 2.1, cloud))
    towns = step(1.3, 2.8, _sample(noise.fractal(grain / 8, 2, 1.1), column, row))
    towns *= step(0, 0.1, height) * step(0.7, 0.2, height) * step(0.15, -0.1, facing)

    globe = ground * (day * 1.25 + 0.008)[..., None] + colour("#ffb050") * towns[..., None]
    lit_air = step(-0.45, 0.7, facing)
    globe = mix(globe, AIR * 1.2 + 0.08, (0.025 + (1 - z) ** 3.2) * lit_air)
    globe += colour("#081428")
    above = np.maximum(reach - 1, 0)
    rim = step(-0.6, 0.8, facing / np.maximum(reach, 1))
    halo = (np.exp(-above * 90) * 1.1 + np.exp(-above * 18) * 0.16) * rim
    return mix(sky + AIR * halo[..., None], globe, step(1, 1 - 2 / radius, reach))


def _sample(field, column, row):
    left, top = np.floor(column).astype(int), np.floor(row).astype(int)
    across, down = column - left, row - top
    return sum(field[(top + dy) % SURFACE_PIXELS, (left + dx) % SURFACE_PIXELS]
               * (across if dx else 1 - across) * (down if dy else 1 - down)
               for dx in (0, 1) for dy in (0, 1))
