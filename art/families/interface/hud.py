"""The bars and screen buttons that lie over the base."""

from .canvas import AMBER, CYAN, INK, PRESS, Picture, cut_box, ellipse, polygon, polyline, template
from .materials import brackets, drop_shadow, glass, hatch, honeycomb, steel, streak, well
from .pictograms import pictogram

# Each resource's icon and the centre of its value, measured from the middle of the screen.
RESOURCES = (("metal", -184), ("deuterium", -83), ("crystal", 14), ("energy", 114),
             ("darkmatter", 201))
ICON_OFFSET = -37
DOCK_TOP = 14


def _symmetric(c, *left_half):
    """A full outline from its left half, given from the outer edge inwards."""
    return (*left_half, *((c.width - x, y) for x, y in reversed(left_half)))


@template
def resource_bar(c):
    """Shows the icons as they are in res/, and is made again whenever they are."""
    steel(c, polygon(*_symmetric(c, (-1, -2), (1, 18), (14, c.height - .5))))
    for name, offset in RESOURCES:
        x = c.width / 2 + offset
        well(c, cut_box(x + ICON_OFFSET, 5, 70, 22, (0, 2, 6, 0)), CYAN, .95, .9)
        c.haze(x + ICON_OFFSET, 16, 17, 15, INK, .9)
        c.image(f"ui/{name}_icon.png", x + ICON_OFFSET, 16, 27, 27)
    for lean, x in ((1, 0), (-1, c.width)):
        c.light(polyline((x + 7 * lean, 4), (x + 7 * lean, 16), (x + 17 * lean, 26)), CYAN, 1.3)


@template
def planet_bar(c):
    """The clock on the left, the planet's name on the plaque, the officers on the right."""
    middle = c.width / 2
    wings = polygon(*_symmetric(c, (9, 0), (9, 25), (17, 33.5)))
    glass(c, wings, CYAN, .97, .6, 0)
    plaque = polygon(*_symmetric(c, (middle - 104, 0), (middle - 94, 24), (middle - 82, 38)))
    steel(c, plaque)
    face = polygon(*_symmetric(c, (middle - 97, 3), (middle - 89, 23), (middle - 79, 34.5)))
    well(c, face, CYAN, 1, 1)
    c.haze(middle, 35, 90, 24, CYAN.mid, .6, clip_path=c.clip(face))
    streak(c, middle - 80, middle + 80, 34.5, CYAN, 1, 1.3)


@template
def dock(c):
    """Centred on the bottom edge of the screen, so that only its upper half shows."""
    top = DOCK_TOP
    rim = _symmetric(c, (1, c.height), (1, top + 66), (22, top + 45), (40, top + 45), (85, top))
    face = _symmetric(c, (52, c.height), (52, top + 44), (89, top + 6))
    drop_shadow(c, polygon(*rim))
    steel(c, polygon(*rim))
    c.fill(polygon(*face), c.linear((0, "#0f2942"), (.4, "#050d1a"), (1, INK)))
    c.haze(c.width / 2, top + 8, c.width * .45, 50, CYAN.mid, .3, clip_path=c.clip(polygon(*face)))
    honeycomb(c, polygon(*face), CYAN, .12)
    c.stroke(polyline(*face), CYAN.mid, 1)
    streak(c, 90, c.width - 90, top + 6, CYAN, 1, 1.4)
    for lean, x in ((1, 0), (-1, c.width)):
        c.light(polyline(*((x + dx * lean, top + dy) for dx, dy in ((52, 62), (52, 44), (89, 6), (120, 6)))),
                CYAN, 1.4)
        hatch(c, x + 17 * lean, top + 57, 4, 6, AMBER.bright, .95, lean)


@template
def screen_button(c, icon):
    """A pictogram over a projector pad; its label stands 25 below the centre."""
    x = c.width / 2
    c.haze(x, 27, 31, 26, CYAN.mid, .5)
    c.fill(ellipse(x, 42, 25, 5.5), c.radial((0, CYAN.bright, .75), (1, CYAN.deep, .5)))
    c.stroke(ellipse(x, 42, 25, 5.5), c.linear((0, CYAN.deep), (1, CYAN.bright)), .9)
    pictogram(c, icon, x, 24, 39, CYAN)


@template
def chat_strip(c):
    box = (1.5, 2.5, c.width - 3, c.height - 5)
    glass(c, cut_box(*box, (8, 2, 8, 2)), CYAN, .96, .55, 0)
    brackets(c, *box, (8, 2, 8, 2), 5, CYAN, 1.1, .8)
    pictogram(c, "chat", c.width - 21, c.height / 2, 19, CYAN)


SCREEN_BUTTONS = {
    "planets_icon_actived": "planet",
    "galaxy_icon_actived": "galaxy",
    "fleets_icon_actived": "ship",
    "crew_icon_actived": "crew",
    "operation_view_alliance": "alliance",
    "store_actived": "cart",
    "rank_icon_actived": "trophy",
    "settngs_icon_actived": "gear",
}

PICTURES = [
    Picture("title_bar_1", 540, 32, resource_bar()),
    Picture("title_bar_2", 540, 40, planet_bar()),
    Picture("foot_bar", 771, 183, dock()),
    Picture("chat_bar_bg", 430, 36, chat_strip()),
    *(Picture(name, 64, 64, screen_button(icon), PRESS) for name, icon in SCREEN_BUTTONS.items()),
]
