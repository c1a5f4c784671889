"""Solids that write themselves as POV-Ray objects and know their extent, so a camera can frame them.

y is up. Ships point along +x; emblems face the camera, which looks along +z. A material is the name
of a texture in finishes.inc.
"""
import itertools
import math
import random

import numpy as np

BALL_SAMPLES = np.array([p / np.linalg.norm(p) for p in itertools.product((-1., -.4, .4, 1.), repeat=3)])


def vector(values):
    return "<" + ",".join(f"{v:.4f}" for v in values) + ">"


def rotation(x, y, z):
    (cx, sx), (cy, sy), (cz, sz) = ((math.cos(a), math.sin(a)) for a in map(math.radians, (x, y, z)))
    return (np.array([[1, 0, 0], [0, cx, sx], [0, -sx, cx]]) @ np.array([[cy, 0, -sy], [0, 1, 0], [sy, 0, cy]])
            @ np.array([[cz, sz, 0], [-sz, cz, 0], [0, 0, 1]]))


class Shape:
    """An immutable solid: its scene text and points on its outline."""

    def __init__(self, text, points):
        self.text, self.points = text, np.asarray(points, float).reshape(-1, 3)

    def _mapped(self, matrix, offset=(0, 0, 0)):
        return Shape(f"object{{{self.text} matrix{vector([*matrix.flat, *offset])}}}", self.points @ matrix + offset)

    def at(self, x=0, y=0, z=0):
        return self._mapped(np.eye(3), (x, y, z))

    def turn(self, x=0, y=0, z=0):
        return self._mapped(rotation(x, y, z))

    def scale(self, *factors):
        return self._mapped(np.eye(3) * factors)

    def pair(self, axis="z"):
        """The shape and its mirror image."""
        return group(self, self.scale(*(-1 if name == axis else 1 for name in "xyz")))

    def around(self, count, axis="y"):
        return group(*(self.turn(**{axis: 360 * i / count}) for i in range(count)))

    def row(self, count, x=0, y=0, z=0):
        return group(*(self.at(x * i, y * i, z * i) for i in range(count)))

    def fit(self, size):
        """Centred on the origin, with its longest side `size` long."""
        low, high = self.points.min(0), self.points.max(0)
        return self.at(*-(low + high) / 2).scale(size / (high - low).max())

    def without(self, other):
        return Shape(f"difference{{{self.text} {other.text}}}", self.points)

    def within(self, other):
        return Shape(f"intersection{{{self.text} {other.text}}}", self.points)

    def unframed(self):
        """May run over the edge of the picture."""
        return Shape(self.text, [])

    def centred(self):
        """Framed around the y axis, for a picture that is spun."""
        reach = np.hypot(self.points[:, 0], self.points[:, 2]).max()
        return Shape(self.text, [(x, 0, z) for x, z in ngon(4, reach)])

    def shadowless(self):
        return Shape(f"object{{{self.text} no_shadow}}", self.points)


def group(*shapes):
    if len(shapes) == 1:
        return shapes[0]
    return Shape("union{" + "\n".join(s.text for s in shapes) + "}", np.vstack([s.points for s in shapes]))


def solid(kind, body, material, points):
    return Shape(f"{kind}{{{body} texture{{Thing{material}}}}}", points)


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def ngon(sides, radius, start=90):
    return [polar(radius, start + 360 * i / sides) for i in range(sides)]


def star(rays, outer, inner):
    return [polar(inner if i % 2 else outer, 90 + 180 * i / rays) for i in range(2 * rays)]


def symmetric(half):
    """An outline from its right half."""
    return half + [(-x, y) for x, y in reversed(half) if x]


def ball(radius, material):
    return solid("sphere", "0,1", material, BALL_SAMPLES).scale(radius)


def egg(x, y, z, material):
    return ball(1, material).scale(x, y, z)


def rod(start, end, radius, material, end_radius=None):
    end_radius = radius if end_radius is None else end_radius
    axis = np.subtract(end, start) / math.dist(start, end)
    rim = BALL_SAMPLES - np.outer(BALL_SAMPLES @ axis, axis)
    return solid("cone", f"{vector(start)},{radius:.4f},{vector(end)},{end_radius:.4f}", material,
                 np.vstack([rim * radius + start, rim * end_radius + end]))


def pipe(path, radius, material):
    path = [(*p, 0)[:3] for p in path]
    return group(*(rod(a, b, radius, material) for a, b in zip(path, path[1:])),
                 *(ball(radius, material).at(*p) for p in path))


def arc(radius, start, end, steps=14):
    return [polar(radius, a) for a in np.linspace(start, end, steps)]


def ring(radius, thickness, material):
    """A torus lying flat."""
    return solid("torus", f"{radius:.4f},{thickness:.4f}", material,
                 [(x, 0, z) for x, z in ngon(24, radius + thickness)])


def hoop(radius, thickness, material):
    """A torus facing the camera."""
    return ring(radius, thickness, material).turn(x=90)


def lathe(profile, material):
    """A body of revolution about y from rising (y, radius) pairs."""
    return group(*(rod((0, y0, 0), (0, y1, 0), r0, material, r1) for (y0, r0), (y1, r1) in zip(profile, profile[1:])
                   if y0 != y1))


def drum(radius, height, material):
    edge = min(radius, height) * .16
    return lathe([(0, radius - edge), (edge, radius), (height - edge, radius), (height, radius - edge)], material)


def disc(radius, depth, material):
    return drum(radius, depth, material).at(y=-depth / 2).turn(x=90)


def mesh(faces, material):
    text = "".join(f"triangle{{{vector(f[0])},{vector(b)},{vector(c)}}}" for f in faces for b, c in zip(f[1:], f[2:]))
    return solid("mesh", text, material, [p for f in faces for p in f])


def walls(lower, upper):
    return [(lower[i - 1], lower[i], upper[i], upper[i - 1]) for i in range(len(lower))]


def inset(outline, distance):
    points = np.array(outline, float)
    edges = np.roll(points, -1, 0) - points
    winding = np.sign((points[:, 0] * edges[:, 1] - points[:, 1] * edges[:, 0]).sum())
    normals = edges[:, ::-1] * (-winding, winding) / np.linalg.norm(edges, axis=1, keepdims=True)
    before = np.roll(normals, 1, 0)
    return points + distance * (normals + before) / np.maximum(1 + (normals * before).sum(1, keepdims=True), .25)


def prism(outline, depth, material):
    """An (x, y) outline drawn out along z, with sharp edges; unlike a slab it can cut other solids."""
    body = f"{-depth / 2},{depth / 2},{len(outline) + 1}," + ",".join(map(vector, [*outline, outline[0]]))
    return solid("prism", body, material, [(x, 0, y) for x, y in outline]).turn(x=-90)


def slab(outline, depth, material, bevel=None):
    """An (x, y) outline drawn out along z, with chamfered edges that catch the light."""
    bevel = depth * .3 if bevel is None else bevel
    face, side = inset(outline, bevel), max(depth / 2 - bevel, .001)
    layers = [[(x, y, z) for x, y in points]
              for points, z in ((face, -depth / 2), (outline, -side), (outline, side), (face, depth / 2))]
    sides = [wall for a, b in zip(layers, layers[1:]) for wall in walls(a, b)]
    return group(mesh(sides, material), prism(list(face), depth, material))


def box(x, y, z, material):
    corners = [(-x / 2, -y / 2), (x / 2, -y / 2), (x / 2, y / 2), (-x / 2, y / 2)]
    return slab(corners, z, material, min(x, y, z) * .14)


def gem(radius, height, material, sides=6):
    """A crystal standing on the origin."""
    foot, shoulder, tip = ([(x, y, z) for x, z in ngon(sides, r, 12)]
                           for y, r in ((0, radius * .6), (height - radius * 1.5, radius), (height, .001)))
    return mesh(walls(foot, shoulder) + walls(shoulder, tip), material)


def rock(radius, material, seed=0):
    """A ball with random facets chiselled off."""
    chance = random.Random(seed)
    facets = "".join(f"plane{{{vector([chance.gauss(0, 1) for _ in 'xyz'])},{chance.uniform(.72, 1):.3f}}}"
                     for _ in range(34))
    body = f"sphere{{0,1.15}}{facets} bounded_by{{sphere{{0,1.16}}}}"
    return solid("intersection", body, material, BALL_SAMPLES).scale(radius * 1.1, radius * .9, radius)


def dome(radius, material):
    """The open upper half of a ball."""
    return solid("sphere", "0,1 clipped_by{plane{-y,0}}", material, BALL_SAMPLES[BALL_SAMPLES[:, 1] > 0]).scale(radius)


def plated(layers, materials, panel=.9):
    """A dark frame through the given cross-sections, clad in raised plates: one material for each span."""
    chance, plates, frame = random.Random(len(layers)), {}, [layers[0], layers[-1]]
    for lower, upper, material in zip(layers, layers[1:], materials):
        for a, b, c, d in np.array(walls(lower, upper), float):
            frame.append((a, b, c, d))
            normal = np.cross(c - a, d - b)
            normal /= np.linalg.norm(normal) + 1e-9
            normal *= np.sign(normal @ ((a + b + c + d) / 4 - np.mean([lower, upper], (0, 1))))
            along = max(1, round(math.dist(a, d) / panel * chance.uniform(.6, 1.3)))
            across = max(1, round(max(math.dist(a, b), math.dist(c, d)) / panel * 1.2))
            for i, j in itertools.product(range(along), range(across)):
                cell = np.array([
                    (a + (b - a) * v) * (1 - u) + (d + (c - d) * v) * u
                    for u, v in np.array([(i, j), (i, j + 1), (i + 1, j + 1), (i + 1, j)]) / (along, across)
                ])
                inward = cell.mean(0) - cell
                inward /= np.linalg.norm(inward, axis=1, keepdims=True) + 1e-9
                foot = cell + inward * .022 * panel
                top = foot + inward * .03 * panel + normal * chance.choice((.025, .03, .06)) * panel
                worn = material in ("Hull", "Steel") and chance.random() < .13
                plates.setdefault({
                    "Hull": "Steel",
                    "Steel": "Iron"
                }[material] if worn else material, []).extend([top, *walls(foot, top)])
    return group(mesh(frame, "Dark"), *(mesh(faces, material) for material, faces in plates.items()))
