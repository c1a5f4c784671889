"""The alliance screen: its panels and list rows, the buttons of the home and of the member rows,
the marks of rank and the bar of the alliance's credit."""

from .buttons import plate
from .canvas import (AMBER, CYAN, GREEN, INK, PRESS, PRESS_AND_DISABLE, RED, STEEL, Picture,
                     cut_box, polyline, template)
from .frames import heading, panel, row, tile
from .icons import bare, hexagon
from .materials import brackets, hatch, lit_edge, streak, well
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


PICTURES = [
    Picture("alliance_panel_bg", 372, 312, panel(opacity=.9)),
    Picture("alliance_plate_bg", 96, 78, tile()),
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

    Picture("marked_active", 22, 22, bare("crown", AMBER)),
    Picture("marked_inactive", 22, 22, bare("star", CYAN)),
]
