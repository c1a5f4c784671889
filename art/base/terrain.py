"""Ground seen from the buildings' angle: a field of heights and colours, paved, lit and tilted."""

import math

import numpy as np

from pipeline.fields import Noise, colour, mix, step

from . import stage

WIDTH, HEIGHT = 1536, 1024
DENSITY = 2  # Pixels per point.
MARGIN = 128  # Points of ground beyond the bottom edge, whose hills rise into view.
SQUASH = math.sin(stage.ELEVATION)
RISE = math.cos(stage.ELEVATION)
SUN = np.array([-0.82, 0.26, 0.51], np.float32)  # To the right, towards the viewer, up.
ROAD_RADIUS = 16


class Terrain:
    """Places are map points on the level of the base, distances and heights true points."""

    def __init__(self, seed):
        shape = ((HEIGHT + MARGIN) * DENSITY, WIDTH * DENSITY)
        self.noise = Noise(shape, seed, SQUASH)
        self.x = np.arange(shape[1], dtype=np.float32)[None, :] / DENSITY
        self.y = np.arange(shape[0], dtype=np.float32)[:, None] / DENSITY
        self.height = np.zeros(shape, np.float32)
        self.albedo = np.zeros((*shape, 3), np.float32)
        self.glow = np.zeros((*shape, 3), np.float32)

    def distance(self, place):
        return np.hypot(self.x - place[0], (self.y - place[1]) / SQUASH)

    def along(self, start, end):
        """The distance from a straight stretch, and how far along it the nearest point lies."""
        x, y = self.x - start[0], (self.y - start[1]) / SQUASH
        dx, dy = end[0] - start[0], (end[1] - start[1]) / SQUASH
        length = math.hypot(dx, dy)
        run = np.clip((x * dx + y * dy) / length, 0, length)
        return np.hypot(x - run * dx / length, y - run * dy / length), run

    def add_crater(self, place, radius):
        rows = slice(*(max(0, int((place[1] + side * radius * 2.4 * SQUASH) * DENSITY))
                       for side in (-1, 1)))
        columns = slice(*(max(0, int((place[0] + side * radius * 2.4) * DENSITY))
                          for side in (-1, 1)))
        reach = np.hypot(self.x[:, columns] - place[0], (self.y[rows] - place[1]) / SQUASH) / radius
        bowl, rim = 0.1 - 0.3 * (1 - reach ** 2.6), 0.16 * step(2.3, 0.6, reach) ** 3
        self.height[rows, columns] += radius * np.minimum(bowl, rim)

    def seen_at(self, x, y):
        """How far down the tilted view the ground at a place appears."""
        return y - self.height[int(y * DENSITY), int(x * DENSITY)] * RISE

    def slope(self):
        return np.hypot(*self._gradient())

    def paint(self, paint, share):
        self.albedo = mix(self.albedo, colour(paint) if isinstance(paint, str) else paint, share)

    def pave(self, paving, dust):
        """Lays the pads and roads, with dust of the given colour blown over them."""
        edge, road, pad = paving.edge, paving.road, paving.pad
        wear = self.noise.fractal(120, 2, 1.35)
        paved = step(0.6, -0.6, edge)
        self.albedo *= (1 - 0.35 * step(12, 0, edge))[..., None]
        self.paint("#3c424e", paved)
        self.paint("#30353f", step(2.5, 1, abs(road - 6)) * paved * 0.7)
        apron = step(-3.5, -4.5, pad)
        self.paint("#6c7380", apron)
        diagonals = [abs((self.x + side * self.y / SQUASH) % 36 - 18) for side in (-1, 1)]
        self.paint("#4a505c", step(1.1, 0.3, np.minimum(*diagonals)) * apron)
        self.paint("#d99a2e", step(1.4, 0.6, abs(pad + 7)) * 0.8)
        kerb = step(-4.2, -3.2, edge) * paved
        self.paint("#9aa0aa", kerb)
        self.albedo *= (1 + 0.07 * wear * paved)[..., None]
        self.paint(dust, step(0.2, 2.6, wear + edge / 14) * paved * 0.75)
        self.height += (1.8 * kerb + 0.8 * apron - self.height * paved)
        dashes = step(5.5, 4.5, abs(paving.run % 26 - 13)) * (pad > 2)
        lamp = step(1.4, 0.6, road) * 0.75 + step(7, 0, road) * 0.05
        self.glow += colour("#50d0ff") * (lamp * dashes)[..., None]

    def light(self, sunlight, skylight):
        across, down = self._gradient()
        norm = np.sqrt(1 + across * across + down * down)
        sun = np.maximum(SUN[2] - across * SUN[0] - down * SUN[1], 0) / norm * self._unshaded()
        sky = 0.45 + 0.55 / norm
        return self.glow + self.albedo * (sun[..., None] * np.float32(sunlight)
                                          + sky[..., None] * np.float32(skylight))

    def tilt(self, light):
        """Raises every point by its height. Returns the view and how much of a pixel is ground."""
        rows = np.arange(self.height.shape[0], dtype=np.float32)
        shown = rows[:HEIGHT * DENSITY]
        raised = rows[:, None] - self.height * RISE * DENSITY
        skyline = np.minimum.accumulate(raised[::-1])[::-1]
        source = np.stack([np.interp(shown, column, rows) for column in skyline.T], axis=1)
        upper = np.minimum(source.astype(int), len(rows) - 2)
        columns = np.arange(light.shape[1])
        view = mix(light[upper, columns], light[upper + 1, columns], np.float32(source - upper))
        return view, step(0, 1.5, shown[:, None] - skyline[0])

    def _gradient(self):
        down, across = np.gradient(self.height)
        return across * DENSITY, down * DENSITY * SQUASH

    def _unshaded(self):
        """Sweeps the shadows from left to right, and one row up in every few columns."""
        drop = SUN[2] / math.hypot(SUN[0], SUN[1]) / DENSITY
        climb = SUN[1] / -SUN[0] * SQUASH
        heights = np.ascontiguousarray(self.height.T)
        ceiling, depth = heights[0], np.zeros_like(heights)
        for index, column in enumerate(heights):
            behind = np.append(ceiling[1:], ceiling[-1])
            ceiling = np.maximum(ceiling + (behind - ceiling) * climb - drop, column)
            depth[index] = ceiling - column
        return step(4, 0, depth.T)


class Paving:
    """Distances from the rims of round pads, from the middles of roads and from all that is paved."""

    def __init__(self, terrain, pads, roads):
        self.pad = self.road = np.full_like(terrain.height, np.inf)
        self.run = np.zeros_like(terrain.height)
        for place, radius in pads:
            self.pad = np.minimum(self.pad, terrain.distance(place) - radius)
        for start, end in roads:
            distance, run = terrain.along(start, end)
            self.run = np.where(distance < self.road, run, self.run)
            self.road = np.minimum(self.road, distance)
        verge = self.road - ROAD_RADIUS
        fillet = np.maximum(18 - abs(self.pad - verge), 0) ** 2 / 72
        self.edge = np.minimum(self.pad, verge) - fillet
