"""The banners of the local server's events, which the game downloads.

The game writes the title over the upper left corner and the time over the lower right one.
"""

from .backdrops import space
from .canvas import AMBER, INK, Picture, template


@template
def banner(c, seed, pools, cast):
    """Each of the cast is (path in res/, x, y, width, height), from the farthest to the nearest."""
    space(seed, pools)(c)
    c.fill(c.bounds(), c.linear((0, INK, .55), (.45, INK, 0), to=(1, 0)))
    for path, x, y, width, height in cast:
        c.image(path, x, y, width, height)


def _event(number, draw):
    return Picture(f"../server/assets/event_{number}.jpg", 509, 87, draw)


PICTURES = [
    _event(1, banner(5, ((.75, .4, .38, "#c2362a", 1), (.35, 1, .35, "#7a2a5a", .8), (.88, .3, .12, AMBER.bright, .8)), (
        ("ui/solar_system/pirate_3.png", 440, 40, 96, 96),
        ("ship/pirate_ship.png", 190, 64, 48, 48),
        ("ship/pirate_ship.png", 362, 24, 56, 56),
        ("ship/pirate_ship.png", 280, 50, 108, 108)))),
    _event(2, banner(17, ((.78, .4, .36, "#8a3fb8", 1), (.35, .9, .4, "#1c6fb4", .85)), (
        ("ui/solar_system/secret_area2.png", 420, 36, 170, 170),
        ("ship/large_cargo.png", 205, 66, 50, 50),
        ("ship/cruiser.png", 292, 54, 92, 92)))),
    _event(3, banner(29, ((.62, .55, .3, AMBER.bright, .85), (.95, .2, .3, "#14809c", .9), (.2, 1, .35, "#14709c", .7)), (
        ("ui/planet_fortress.png", 468, 26, 96, 96),
        ("ship/large_cargo.png", 384, 28, 66, 66),
        ("ui/darkmatter_icon.png", 205, 62, 36, 36),
        ("ui/box_opened.png", 286, 44, 132, 88)))),
]
