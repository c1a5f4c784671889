"""Arithmetic on whole pictures as arrays: noise, blending and colour ramps."""

import numpy as np
from PIL import Image


class Noise:
    """Repeatable noise over a grid that wraps around. Features are `squash` times as tall as wide."""

    def __init__(self, shape, seed, squash=1.0):
        self._shape = shape
        self._random = np.random.default_rng(seed)
        across, down = np.fft.rfftfreq(shape[1]), np.fft.fftfreq(shape[0]) * squash
        self._frequency = np.maximum(np.hypot(across, down[:, None]), 1e-6).astype(np.float32)

    def fractal(self, largest, smallest=2, falloff=2.0):
        """A new field of deviation 1, with features between two sizes in pixels."""
        frequency = self._frequency
        band = np.exp(-(frequency * smallest) ** 2) * (1 - np.exp(-(frequency * largest) ** 4))
        phases = np.exp(2j * np.pi * self._random.random(frequency.shape, np.float32))
        field = np.fft.irfft2(phases * band / frequency ** falloff, self._shape)
        return (field / field.std()).astype(np.float32)

    def ridges(self, largest, octaves):
        """A new field of sharp crests, roughly from 0 to 1."""
        crests = sum((1 - np.minimum(abs(self.fractal(size, size / 1.5)) / 2, 1)) ** 2 * size
                     for size in largest / 2.3 ** np.arange(octaves))
        return (crests / crests.max()).astype(np.float32)


def step(start, end, value):
    """Rises smoothly from 0 at `start` to 1 at `end`, which may be the smaller of the two."""
    share = np.clip((value - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def colour(code):
    """The linear light of "#rrggbb"."""
    return (np.array(list(bytes.fromhex(code[1:])), np.float32) / 255) ** 2.2


def ramp(value, stops):
    """Colours a field by a dict of ascending values and their "#rrggbb"."""
    colours = np.array([colour(code) for code in stops.values()])
    return np.stack([np.interp(value, list(stops), channel).astype(np.float32)
                     for channel in colours.T], axis=-1)


def mix(below, above, share):
    return below + (above - below) * share[..., None]


def to_image(light):
    levels = np.clip(light, 0, 1) ** (1 / 2.2)
    return Image.fromarray((levels * 255 + 0.5).astype(np.uint8))
