"""The alliance screen: its panels and list rows, the buttons of the home and of the member rows,
the marks of rank, the bar of the alliance's credit, the board's notes, the covers of the relation
keys, and the research tree's nodes and the lines between them."""

from .buttons import plate
from .canvas import (AMBER, CYAN, GREEN, INK, PRESS, PRESS_AND_DISABLE, RED, STEEL, Picture,
                     cut_box, polyline, template)
from .frames import heading, panel, row, tile
from .icons import bare, hexagon, medallion, square
from .materials import brackets, glass, hatch, lit_edge, streak, well
from .pictograms import pictogram


@template
def credit_gauge(c):
    """The empty groove of the credit bar."""
    shape = cut_box(1, 1, c.width - 2, c.height - 2, c.height * .4)
    well(c, shape, CYAN, .9, .7)
    for i in range(1, 10):
        x = c.width * i / 10
        c.stroke(polyline((x, 3), (x, c.height - 3)), CYAN.mid, .6, .35)


@template
def credit_fill(c):
    """What fills the groove; it is shown cut to the credit's share."""
    shape = cut_box(0, 0, c.width, c.height, (0, 0, c.height * .4, c.height * .4))
    c.fill(shape, c.linear((0, AMBER.light), (.45, AMBER.bright), (1, AMBER.mid)))
    c.fill(cut_box(0, 1, c.width, c.height * .3), "#ffffff", .35)
    hatch(c, 4, c.height * .45, int(c.width / 9), c.height * .5, AMBER.dark, .35, 1, 9)


@template
def removed_row(c):
    """Lies over a row whose report is gone: dimmed and struck through, with the bin it went to."""
    shape = cut_box(1, 1, c.width - 2, c.height - 2, (1.5, 1.5, min(9, c.height * .2), 1.5))
    c.fill(shape, INK, .74)
    hatch(c, 8, 4, int((c.width - 16) / 14), c.height - 8, STEEL.mid, .22, 1, 14)
    c.stroke(polyline((6, c.height / 2), (c.width - 6, c.height / 2)), RED.mid, 1.2, .6)
    pictogram(c, "trash", c.width - 28, c.height / 2, c.height * .56, RED, .3)


@template
def function_tile(c, icon, tint=CYAN):
    """A button of the home's row: a wide key with one pictogram."""
    plate(tint, icon)(c)


@template
def tech_node(c):
    """A technology's key in the research tree: dark glass with a well for its emblem at the left."""
    box = (1.5, 1.5, c.width - 3, c.height - 3)
    cuts = (10, 2, 10, 2)
    shape = cut_box(*box, cuts)
    glass(c, shape, CYAN, .95, .9)
    side = c.height - 12
    well(c, cut_box(6, 6, side, side, 5), CYAN, .8, .5)
    brackets(c, *box, cuts, 8, CYAN, 1.2, .8)


@template
def tech_focus(c):
    """The amber glow round the chosen node."""
    shape = cut_box(4, 4, c.width - 8, c.height - 8, (12, 3, 12, 3))
    c.stroke(shape, AMBER.bright, 6, .35, filter=c.blur(3))
    c.light(shape, AMBER, 1.6)


# The research tree's grid, as the unit tables lay it out: node centres from (110, 90), a column
# every 260 points and a row every 90, nodes 200 wide. The picture starts at x 184 and is centred
# on the middle row.
TREE_ORIGIN, TREE_GAP, TREE_NODE_HALF = (110, 90), (260, 90), 100
TREE_LEFT, TREE_TOP = 184, 80
# Each technology, by column and row, after the one it requires.
TREE_LINKS = [((0, 1), (1, 0)), ((0, 1), (1, 1)), ((0, 1), (1, 2)),
              ((1, 0), (2, 0)), ((1, 1), (2, 1)), ((1, 2), (2, 2)),
              ((2, 1), (3, 1)),
              ((3, 1), (4, 0)), ((3, 1), (4, 1)), ((3, 1), (4, 2)),
              ((4, 0), (5, 0)), ((4, 1), (5, 1)), ((4, 2), (5, 2)),
              ((5, 1), (6, 1))]


def _tree_point(column, row, side):
    x = TREE_ORIGIN[0] + column * TREE_GAP[0] + side * TREE_NODE_HALF - TREE_LEFT
    return x, TREE_ORIGIN[1] + row * TREE_GAP[1] - TREE_TOP


@template
def tech_tree_lines(c):
    """The conduits between the research tree's nodes, each bending halfway between two columns."""
    paths = []
    for (from_column, from_row), (to_column, to_row) in TREE_LINKS:
        x1, y1 = _tree_point(from_column, from_row, 1)
        x2, y2 = _tree_point(to_column, to_row, -1)
        middle = (x1 + x2) / 2
        paths.append(polyline((x1, y1), (middle, y1), (middle, y2), (x2, y2)))
    c.stroke("".join(paths), CYAN.deep, 7, .8)
    c.light("".join(paths), CYAN, 1.6, .9)
    for (from_column, from_row), (to_column, to_row) in TREE_LINKS:
        x2, y2 = _tree_point(to_column, to_row, -1)
        c.fill(cut_box(x2 - 5, y2 - 4, 8, 8, 2), CYAN.light, .9)


@template
def relation_cover(c):
    """Lies over a relation key that cannot be used in the row's state."""
    shape = cut_box(1, 1, c.width - 2, c.height - 2, c.width * .2)
    c.fill(shape, INK, .72)
    hatch(c, 4, 4, int((c.width - 8) / 6), c.height - 8, STEEL.mid, .3, 1, 6)
    lit_edge(c, shape, STEEL, .8, .5)


PICTURES = [
    Picture("alliance_panel_bg", 372, 312, panel(opacity=.9)),
    Picture("alliance_plate_bg", 76, 78, tile()),
    Picture("alliance_list_head", 764, 32, heading()),
    Picture("alliance_row_bg", 764, 40, row(strength=.45)),
    Picture("alliance_row_own_bg", 764, 40, row(AMBER, .55)),
    Picture("delete_row_mask", 764, 40, removed_row()),
    Picture("alliance_credit_bar_bg", 338, 18, credit_gauge()),
    Picture("alliance_credit_bar", 332, 12, credit_fill()),

    Picture("alliance_func_storage", 84, 58, function_tile("crate"), PRESS),
    Picture("alliance_func_research", 84, 58, function_tile("flask"), PRESS),
    Picture("alliance_func_depot", 84, 58, function_tile("formation"), PRESS),
    Picture("alliance_func_log", 84, 58, function_tile("swords"), PRESS),
    Picture("alliance_func_board", 84, 58, function_tile("pencil"), PRESS),
    Picture("alliance_func_diplomacy", 84, 58, function_tile("laurel"), PRESS),
    Picture("alliance_func_members", 84, 58, function_tile("crew"), PRESS),
    Picture("alliance_rename_btn", 38, 38, plate(icon="pencil"), PRESS_AND_DISABLE),

    Picture("alliance_transfer_btn", 38, 38, hexagon("crown", AMBER), PRESS_AND_DISABLE),
    Picture("alliance_promote_btn", 38, 38, hexagon("arrow_up", GREEN), PRESS_AND_DISABLE),
    Picture("alliance_demote_btn", 38, 38, hexagon("arrow_down", AMBER), PRESS_AND_DISABLE),
    Picture("alliance_kick_btn", 38, 38, hexagon("person_remove", RED), PRESS_AND_DISABLE),
    Picture("alliance_approve_btn", 38, 38, hexagon("check", GREEN), PRESS_AND_DISABLE),
    Picture("alliance_deny_btn", 38, 38, hexagon("close", RED), PRESS_AND_DISABLE),
    Picture("alliance_apply_approve", 38, 38, square("check", GREEN), PRESS_AND_DISABLE),
    Picture("alliance_apply_deny", 38, 38, square("close", RED), PRESS_AND_DISABLE),

    Picture("alliance_note_icon", 40, 40, medallion("document")),
    Picture("edit_alliance_note", 56, 36, plate(icon="pencil"), PRESS),
    Picture("peace_war_mask", 40, 40, relation_cover()),
    Picture("tech_tree_node_bg", 200, 70, tech_node(), PRESS),
    Picture("tech_tree_node_focus", 216, 86, tech_focus()),
    Picture("tech_tree_node_close", 36, 36, square("close"), PRESS),
    Picture("alliance_tech_tree_line", 1486, 200, tech_tree_lines()),

    Picture("marked_active", 22, 22, bare("crown", AMBER)),
    Picture("marked_inactive", 22, 22, bare("star", CYAN)),
]
