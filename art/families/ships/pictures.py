"""How each ship and station is posed, and the sheet of the battle replay's toys."""

from PIL import Image

from modelling.fittings import lengthwise, missile
from modelling.photograph import by_name, job, photograph
from modelling.shapes import egg, group
from pipeline import sprites

from . import defences, flagships, fleet, stations

SHIPS = by_name(*fleet.SHIPS)
DEFENCES = by_name(*defences.DEFENCES)
FROM_ABOVE = 89
# Path under res/ui, size in pixels, and the angle it is seen from.
STATIONS = [
    *((f"outpost_{n}", 224, FROM_ABOVE) for n in range(1, 6)), ("planet_fortress", 300, FROM_ABOVE),
    ("solar_system/pirate_1", 176, FROM_ABOVE), ("solar_system/pirate_2", 176, FROM_ABOVE),
    ("solar_system/pirate_3", 224, 30), ("solar_system/pirate", 318, 28), ("derbis", 128, 0), ("astroid", 660, 0)
]

# Frame name, model and size in points, in frame order.
TOYS = [("battleship", "battleship", 82, 42), ("bomber", "bomber", 54, 46), ("colony_ship", "colony_ship", 66, 44),
        ("crusier", "cruiser", 72, 36), ("death_star", "death_star", 110, 74), ("destroyer", "destroyer", 88, 46),
        ("dreadnought", "dreadnought", 84, 42), ("guardian", "guardian", 68, 44),
        ("heavy_fighter", "heavy_fighter", 48, 34), ("large_cargo", "large_cargo", 68, 34),
        ("light_fighter", "light_fighter", 42, 26), ("missile_1", "Amber", 28, 8), ("missile_2", "Cyan", 28, 8),
        ("recycle_ship", "recycler_ship", 56, 32), ("small_cargo", "small_cargo", 46, 28),
        ("spy_probe", "spy_probe", 28, 26)]


def ship(name):
    return photograph(SHIPS[name](), 288, 136, 37, .95)


def flagship(index):
    return photograph(flagships.FLAGSHIPS[index](), 420, 136, 35, .95)


def defence(name):
    return photograph(DEFENCES[name](), 224, 28, 23)


def station(path, size, pitch):
    shape = getattr(stations, path.split("/")[-1])()
    return photograph(shape.centred() if pitch == FROM_ABOVE else shape, size, 0, pitch, .95)


def toy(model):
    if model in SHIPS:
        return SHIPS[model]()
    return lengthwise(group(missile(6, .55), egg(.6, 2.2, .6, model + "Light").at(y=-1)))


def toy_picture(model, width, height):
    picture = photograph(toy(model), (width * 4, height * 4), 12, 34, .95, .5)
    return picture.resize((width * 2, height * 2), Image.LANCZOS)


def toy_sheet():
    return sprites.pack({name: toy_picture(*look) for name, *look in TOYS})


def jobs():
    yield from (job(f"ship/{name}.png", ship, name) for name in SHIPS)
    yield from (job(f"ship/flagship_{i + 1}.png", flagship, i) for i in range(len(flagships.FLAGSHIPS)))
    yield from (job(f"ship/{name}.png", defence, name) for name in DEFENCES)
    yield from (job(f"ui/{entry[0]}.png", station, *entry) for entry in STATIONS)
    yield job(["ui/ship_profiles.png", "ui/ship_profiles.json"], toy_sheet)
