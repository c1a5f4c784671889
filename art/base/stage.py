"""How the things of the base are posed and seen, so that they all fit together."""

import math

from pipeline import pov

PICTURE = 220  # A building's picture, in points.
POINTS_PER_UNIT = PICTURE / 14
ELEVATION = math.radians(32)
GROUND_DROP = 28  # How many points below its slot a building touches the ground.

BUILDINGS = (
    "crystal_mine", "deuterium_mine", "metal_mine", "shipyard", "fusion_reactor", "metal_storage",
    "solar_plant", "robotics_factory", "nanite_factory", "deuterium_storage", "crystal_storage",
    "alliance_base", "research_lab", "radar", "missile_silo", "moon_base", "warp_gate",
)
_SHOWN_SIZES = {
    "radar": (200, 220), "metal_storage": (205, 205), "robotics_factory": (230, 230),
    "warp_gate": (150, 150),
}


def shown_size(name):
    """The size in points at which the base screen draws a building."""
    return _SHOWN_SIZES.get(name, (PICTURE, PICTURE))


def scene(file, call="", state="Idle", phase=0):
    return (f'#include "base/parts.inc"\n#declare State = {state};\n#declare Phase = {phase};\n'
            f'#include "base/{file}.inc"\n{call}')


def shot(points=PICTURE, drop=GROUND_DROP):
    """Pixel size and view of a square picture whose ground lies `drop` points below its centre."""
    height = round(drop / POINTS_PER_UNIT / math.cos(ELEVATION), 4)
    return (points * 2, points * 2), pov.camera(round(points / POINTS_PER_UNIT, 4), (0, height, 0))
