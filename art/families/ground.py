"""The ground under the base, on a planet and on a moon, in six tiles each."""

import numpy as np

from base import sky, stage
from base.terrain import DENSITY, HEIGHT, WIDTH, Paving, Terrain
from pipeline.fields import colour, mix, ramp, step, to_image
from pipeline.job import Job

TILE = 512
LAYER_OFFSET = (368, 272)
PAD_RADIUS = 100
PROP_POINTS, PROP_DROP = 120, 14

# Slots, cannons and robots are where the base screen puts them, in its building layer.
PLANET_SLOTS = ((448, 375), (-169, -19), (437, -92), (740, -135), (25, 119), (245, 23), (524, 67),
                (927, 73), (-235, 254), (-2, 303), (692, 254), (980, 259), (688, 457), (980, 469))
CANNONS = ((-284, 104), (986, -99), (403, 186))
ROBOT_HOME, ROBOT_GOALS = (377, 433), ((270, 488), (335, 550))
PLANET_ROADS = ((2, 5), (5, 6), (6, 3), (3, 4), (6, 7), (4, 8), (7, 11), (8, 11), (9, 5), (9, 10),
                (10, 1), (1, 11), (11, 12), (1, 13), (13, 14), (4, 7), (11, 14))
MOON_SLOTS = {2: (1045, 400), 3: (645, 300), 4: (785, 470), 5: (395, 430), 6: (845, 310)}
GATE_SLOT = 6
MOON_ROADS = ((5, 3), (3, 6), (6, 2), (2, 4), (4, 5), (3, 4))

# From here on, places are on the map.
PLANET_LANDMARKS = (("Outcrop(1)", (586, 782), 1.1), ("Outcrop(2)", (684, 850), 1.0),
                    ("Outcrop(3)", (548, 746), 0.7), ("Outcrop(4)", (622, 826), 0.65),
                    ("Outcrop(2)", (760, 852), 0.6), ("Depot()", (1228, 486), 0.75),
                    ("Depot()", (520, 584), 0.75))
MOON_LANDMARKS = (("Depot()", (905, 800), 0.8), ("Depot()", (1345, 590), 0.7),
                  ("Outcrop(3)", (470, 640), 0.7), ("Outcrop(1)", (420, 668), 0.5))
MOON_CRATERS = (((430, 800), 170), ((610, 545), 84), ((180, 590), 120), ((930, 930), 105),
                ((1400, 900), 130), ((330, 480), 56), ((850, 480), 48), ((680, 900), 44))
MOON_HORIZON = 400
WATER_LEVEL = -62
STRATA = {-70: "#3a3038", -52: "#6c4c48", -42: "#8c6450", -34: "#5c4040", -22: "#9a6c52",
          -13: "#6e4a42", -3: "#94705a", 10: "#7a4c40", 20: "#ac7c5c", 28: "#70463e",
          42: "#b48864", 52: "#7c5044", 70: "#b89474", 84: "#80584c", 110: "#c4a88c"}


def on_map(place, drop):
    return place[0] + LAYER_OFFSET[0], place[1] + LAYER_OFFSET[1] + drop


def lay_out(terrain, slots, roads, other_pads=()):
    places = {number: on_map(slot, stage.GROUND_DROP) for number, slot in slots.items()}
    pads = [(place, PAD_RADIUS) for place in places.values()]
    return Paving(terrain, [*pads, *other_pads], [(places[a], places[b]) for a, b in roads])


def shape_planet(terrain, clearance):
    """A shelf of level ground, with mesas behind it and cliffs down to a lake in front."""
    noise = terrain.noise
    wild = np.maximum(clearance - 62 + 20 * noise.fractal(420, 16, 2.1), 0) * step(10, 60, clearance)
    north, south = step(400, 280, terrain.y), step(600, 690, terrain.y)
    ledges = wild + 2.0 * noise.fractal(70, 9, 1.8) * step(0, 10, wild)
    crags = noise.ridges(380, 4)
    mesas = (30 * step(4, 30, ledges) + 30 * step(62, 88, ledges)
             + 70 * step(90, 300, wild) * crags + 0.06 * wild)
    cliffs = 26 * step(2, 26, ledges) + 26 * step(44, 68, ledges) + 0.1 * wild
    mesas, cliffs = (rise + 1.3 * np.sin(rise * 0.62) for rise in (mesas, cliffs))  # Rock beds.
    rough = step(4, 70, clearance)
    terrain.height += mesas * north - cliffs * south + rough * (7 * crags - 3.5)
    terrain.height += 0.22 * noise.fractal(40, 2, 1.6) * (0.5 + rough)
    terrain.add_crater((575, 455), 52)


def colour_planet(terrain, clearance):
    noise = terrain.noise
    grain, steep = noise.fractal(40, 2, 1.1), step(0.35, 0.95, terrain.slope())
    terrain.albedo = ramp(noise.fractal(900, 3, 1.65),
                          {-2.2: "#6c504c", -0.6: "#8a6858", 0.6: "#9c7a62", 2.2: "#b89a7a"})
    moss = noise.fractal(520, 3, 1.6) + 0.35 * grain + step(-10, -55, terrain.height)
    terrain.paint(ramp(moss, {0.4: "#6e6c54", 1.1: "#456656", 2.4: "#28504c"}),
                  step(0.35, 0.9, moss) * step(4, 30, clearance) * 0.92)
    terrain.paint(ramp(terrain.height + 1.5 * grain, STRATA), steep)
    for goal in ROBOT_GOALS:
        track, _ = terrain.along(on_map(ROBOT_HOME, 6), on_map(goal, 6))
        terrain.paint("#54403e", (step(4, 1.5, abs(track - 9)) * 0.5 + step(26, 8, track) * 0.3))
        terrain.paint("#343858", step(95, 20, terrain.distance(on_map(goal, 20)) + 9 * grain) * 0.7)
    terrain.albedo *= (1 + 0.06 * grain)[..., None]


def flood(terrain):
    depth = WATER_LEVEL - terrain.height
    ripples = terrain.noise.fractal(36, 7, 1.4)
    water = ramp(depth + 0.5 * ripples,
                 {0: "#b8e4dc", 1.4: "#48a8a4", 7: "#1c7c90", 18: "#124c70", 34: "#0c2c50"})
    wet = step(-0.4, 0.4, depth)
    terrain.paint(water, wet)
    terrain.glow += water * (wet * (0.15 + 0.3 * step(1.5, 2.6, ripples)))[..., None]
    terrain.height = np.maximum(terrain.height, WATER_LEVEL + 0.12 * ripples)


def scatter(terrain, clearance, calls, count, seed):
    """Props at random on open, level ground."""
    random = np.random.default_rng(seed)
    level = (clearance > 22) & (terrain.slope() < 0.3) & (terrain.height > WATER_LEVEL + 3)
    for row, column in random.choice(np.argwhere(level), count):
        yield (random.choice(calls), (column / DENSITY, row / DENSITY),
               0.16 + 0.6 * random.random() ** 3)


def furnish(picture, terrain, props):
    pictures = {call: stage.render("scenery", call, points=PROP_POINTS, drop=PROP_DROP, shadow=True)
                for call in {str(prop[0]) for prop in props}}
    for call, (x, y), scale in sorted(props, key=lambda prop: prop[1][1]):
        side = round(PROP_POINTS * DENSITY * scale)
        prop = pictures[call].resize((side, side))
        top = terrain.seen_at(x, y) - PROP_DROP * scale
        picture.paste(prop, (round(x * DENSITY - side / 2), round(top * DENSITY - side / 2)), prop)
    return picture


def dusk(shape):
    """Grows towards the map's edges, to keep the eye on the base."""
    y, x = np.indices(shape[:2], np.float32)
    return 0.8 * step(0.3, 0.75, np.hypot(x / shape[1] - 0.5, y / shape[0] - 0.5))


def planet():
    terrain = Terrain(seed=5)
    paving = lay_out(terrain, dict(enumerate(PLANET_SLOTS, 1)), PLANET_ROADS,
                     [(on_map(cannon, 10), 44) for cannon in CANNONS])
    quarry = np.minimum(*(terrain.distance(on_map(goal, 10)) for goal in ROBOT_GOALS)) - 70
    clearance = np.minimum(paving.edge, quarry)
    shape_planet(terrain, clearance)
    colour_planet(terrain, clearance)
    flood(terrain)
    terrain.pave(paving, dust="#8a6c5c")
    view, _ = terrain.tilt(terrain.light((1.5, 1.36, 1.2), (0.17, 0.25, 0.46)))
    view = mix(view, view * 0.4 + colour("#18284a"), dusk(view.shape))
    rocks = [f"Boulders(<0.27, 0.17, 0.13>, {seed})" for seed in range(3)]
    props = [*scatter(terrain, clearance, rocks, 170, 1),
             *scatter(terrain, clearance, ["Shrubs(1)", "Shrubs(2)"], 110, 2), *PLANET_LANDMARKS]
    return furnish(to_image(view), terrain, props)


def shape_moon(terrain, clearance):
    """A cratered plain that ends in a range of mountains and curves away behind them."""
    noise, random = terrain.noise, np.random.default_rng(3)
    for place, radius in MOON_CRATERS:
        terrain.add_crater(place, radius)
    for _ in range(700):
        terrain.add_crater(random.uniform((0, MOON_HORIZON), (WIDTH, HEIGHT)),
                           3 + 30 * random.random() ** 7)
    terrain.height += 2.6 * noise.fractal(420, 3, 2.05)
    terrain.height *= step(0, 45, clearance)
    beyond = MOON_HORIZON + 50 * ((terrain.x - WIDTH * 0.6) / WIDTH * 2) ** 2 - terrain.y
    terrain.height += 62 * noise.ridges(760, 5) ** 1.6 * step(-85, 0, beyond)
    terrain.height += 0.2 * noise.fractal(24, 2, 1.4) - np.maximum(beyond, 0) ** 2 / 30


def mark_gate_anchor(terrain):
    """The warp gate floats high above its slot, so its pad shows the emitter that holds it up."""
    reach = terrain.distance(on_map(MOON_SLOTS[GATE_SLOT], stage.GROUND_DROP))
    terrain.paint("#242c3c", step(61, 60, reach))
    rings = sum(step(2.2, 0.8, abs(reach - radius)) for radius in (22, 40, 58))
    terrain.glow += colour("#50c0ff") * (rings + step(60, 0, reach) ** 4)[..., None]


def moon():
    terrain = Terrain(seed=8)
    paving = lay_out(terrain, MOON_SLOTS, MOON_ROADS)
    shape_moon(terrain, paving.edge)
    tone = terrain.noise.fractal(900, 2, 1.5) + np.clip(terrain.height, -25, 20) / 14
    terrain.albedo = ramp(tone, {-3: "#484c5c", -0.6: "#6c7080", 1: "#868894", 3: "#b0b0b4"})
    terrain.pave(paving, dust="#787c88")
    mark_gate_anchor(terrain)
    view, ground = terrain.tilt(terrain.light((1.4, 1.38, 1.36), (0.07, 0.12, 0.25)))
    space = sky.with_planet(sky.stars(ground.shape, 4), (1330, 690), 360)
    clearance = np.where(terrain.y > MOON_HORIZON + 90, paving.edge, 0)
    rocks = [f"Boulders(<0.22, 0.23, 0.27>, {seed})" for seed in range(3)]
    props = [*scatter(terrain, clearance, rocks, 120, 1), *MOON_LANDMARKS]
    return furnish(to_image(mix(space, view, ground)), terrain, props)


def tiles(body):
    picture, side = {"planet": planet, "moon": moon}[body](), TILE * DENSITY
    return [picture.crop((left, top, left + side, top + side))
            for top in range(0, picture.height, side) for left in range(0, picture.width, side)]


def jobs():
    for body, prefix in (("planet", "map"), ("moon", "moon_map")):
        yield Job([f"map/{prefix}_{number}.jpg" for number in range(1, 7)], tiles, body,
                  sources=stage.sources("scenery"))
