"""Buttons, tabs, switches and tick boxes."""

from .canvas import (AMBER, CYAN, GREEN, INK, PRESS, PRESS_AND_DISABLE, RED, STEEL, Picture,
                     cut_box, ellipse, polygon, polyline, template)
from .materials import brackets, hatch, inner_glow, key_face, lit_edge, streak, well
from .pictograms import pictogram

MARGIN = 1.5

# The words on the planet and moon switch, by the ending of its file name.
SWITCH_WORDS = {
    "": ("Planets", "Moons"),
    "_zhCN": ("行星", "月球"),
    "_zhTW": ("行星", "月球"),
    "_deDE": ("Planeten", "Monde"),
    "_ruRU": ("Планеты", "Луны"),
    "_frFR": ("Planètes", "Lunes"),
}


def _box(c):
    return MARGIN, MARGIN, c.width - 2 * MARGIN, c.height - 2 * MARGIN


def _plate(c, tint):
    cut = min(9, c.height * .22, c.width * .22)
    cuts = (cut, 2, cut, 2)
    key_face(c, cut_box(*_box(c), cuts), tint)
    brackets(c, *_box(c), cuts, cut * .6, tint, 1.2, .9)
    streak(c, c.width * .2, c.width * .8, c.height - MARGIN, tint, .9)


@template
def plate(c, tint=CYAN, icon=None, icon_tint=None):
    """The standard button: blank for a label, or with a pictogram in its place."""
    _plate(c, tint)
    if icon:
        size = min(c.width, c.height) * .62
        pictogram(c, icon, c.width / 2, c.height / 2, size, icon_tint or tint)


@template
def corner_tab(c, icon, labelled=True):
    """Close or back at a screen's top left. Its label stands 19 left of and 5 above the centre."""
    right, bottom = c.width - MARGIN, 29
    key_face(c, polygon((MARGIN, 6), (6, MARGIN), (right, MARGIN), (right, bottom - 11),
                        (right - 11, bottom), (MARGIN, bottom)), CYAN)
    if labelled:
        c.stroke(polyline((c.width - 34, 6), (c.width - 34, bottom - 5)), CYAN.bright, .8, .45)
    pictogram(c, icon, c.width - 20 if labelled else c.width / 2 - 2, 14.5, 15, CYAN)
    c.fill(polygon((MARGIN, 32), (38, 32), (35.5, 35), (MARGIN, 35)), CYAN.mid, .9)
    hatch(c, 39, 32, 5, 3, CYAN.bright, .9)


@template
def value_box(c, tint=CYAN):
    """A key or a box that holds a number."""
    shape = cut_box(*_box(c), 5)
    c.fill(shape, c.linear((0, tint.dark), (.55, "#071426"), (1, tint.dark)))
    inner_glow(c, shape, tint.mid, 5, .55)
    lit_edge(c, shape, tint, 1, .6)
    brackets(c, *_box(c), 5, 3, tint, 1, .75)


@template
def tab(c, side, active=False, tint=CYAN):
    """A tab head; `side` says which top corners are cut deeply."""
    cuts = (11 if side == "left" else 3, 11 if side == "right" else 3, 0, 0)
    shape = cut_box(1, 1, c.width - 2, c.height - 2, cuts)
    if active:
        key_face(c, shape, tint)
        c.light(polyline((2, c.height - 2), (c.width - 2, c.height - 2)), tint, 1.8)
        streak(c, c.width * .2, c.width * .8, 1.2, tint)
    else:
        c.fill(shape, c.linear((0, "#172c43"), (1, "#091524")))
        c.stroke(shape, c.linear((0, tint.mid), (1, tint.deep)), 1, .8)


@template
def toggle(c, on):
    tint, middle = (GREEN if on else STEEL), c.height / 2
    track = cut_box(*_box(c), 8)
    well(c, track, tint, 1, 1)
    inner_glow(c, track, tint.mid, 7, .7 if on else .2)
    knob_x = c.width / 2 - 2 if on else 4
    key_face(c, cut_box(knob_x, 4, c.width / 2 - 2, c.height - 8, 6), CYAN if on else STEEL)
    for dx in (-5, 0, 5):
        x = knob_x + c.width / 4 - 1 + dx
        c.stroke(polyline((x, middle - 5), (x, middle + 5)), CYAN.light if on else STEEL.bright, 1.6)
    if on:
        pictogram(c, "check", c.width * .26, middle, 16, GREEN)
    else:
        c.stroke(ellipse(c.width * .75, middle, 5.5), STEEL.bright, 2.2)


@template
def body_switch(c, words, chosen):
    """Planets on the left, moons on the right; the chosen half is lit."""
    half = c.width / 2
    well(c, cut_box(*_box(c), 8), CYAN, 1, 1)
    key_face(c, cut_box(3 + chosen * (half - 3), 3, half - 3, c.height - 6, 7), CYAN)
    for i, (icon, word) in enumerate(zip(("planet", "moon"), words)):
        tint = CYAN if i == chosen else STEEL
        pictogram(c, icon, i * half + 20, c.height / 2, 22 - 4 * i, tint, .2)
        c.text(word, i * half + (half + 28) / 2, c.height / 2, 14,
               tint.light if i == chosen else tint.bright)


@template
def tick_box(c, ticked):
    side = min(c.width, c.height) - 8
    box = ((c.width - side) / 2, (c.height - side) / 2, side, side)
    shape = cut_box(*box, (6, 1.5, 6, 1.5))
    well(c, shape, CYAN, 1)
    inner_glow(c, shape, CYAN.mid, 5, .8 if ticked else .3)
    lit_edge(c, shape, CYAN, 1.3)
    if ticked:
        pictogram(c, "check", c.width / 2 + .5, c.height / 2, side * .74, GREEN)


@template
def pager(c, icon):
    """A tall page button at a screen's edge, narrowing the way it points."""
    outline = ((2, 26), (c.width - 2, 3), (c.width - 2, c.height - 3), (2, c.height - 26))
    if icon == "chevron_right":
        outline = [(c.width - x, y) for x, y in outline]
    key_face(c, polygon(*outline), CYAN)
    pictogram(c, icon, c.width / 2, c.height / 2, c.width * .62, CYAN)


@template
def body_card(c, icon):
    """A large choice; its label stands 48 below the centre."""
    _plate(c, CYAN)
    c.fill(cut_box(8, c.height - 44, c.width - 16, 34, 4), INK, .5)
    pictogram(c, icon, c.width / 2, 55, 88 if icon == "planet" else 70, CYAN)


def _button(name, width, height, draw):
    return Picture(name, width, height, draw, PRESS_AND_DISABLE)


def _tabs(name, width, height, side):
    return (Picture(name, width, height, tab(side)),
            Picture(f"pressed_{name}", width, height, tab(side, active=True)))


PICTURES = [
    _button("alliance_kickout_btn", 110, 40, plate(STEEL)),
    _button("box_ok", 150, 45, plate(AMBER)),
    _button("button_bg3", 170, 37, plate()),
    _button("cancel_fleet_button", 100, 36, plate(RED)),
    _button("chat_view_send", 110, 45, plate()),
    _button("golden_ok", 150, 45, plate(AMBER)),
    _button("green_btn_bg", 70, 28, plate(GREEN)),
    _button("invitations", 90, 34, plate(AMBER)),
    _button("list_single_name_bg", 160, 30, plate()),
    _button("listview_build", 120, 40, plate()),
    _button("listview_techtree", 120, 40, plate(AMBER)),
    _button("mail_view_reply", 110, 40, plate()),
    _button("next_button", 150, 42, plate()),
    _button("resource_building_upgrade", 140, 45, plate()),
    _button("search_button", 110, 40, plate()),
    _button("settingview_help", 177, 44, plate()),
    _button("shipyard_func_1_btn", 130, 45, plate(AMBER)),
    _button("shipyard_func_2_btn", 130, 45, plate(CYAN)),
    _button("silver_ok", 150, 45, plate(STEEL)),
    _button("store_view_purchase", 120, 42, plate(GREEN)),
    _button("switch_channel", 110, 40, plate(STEEL)),
    _button("yellow_button", 110, 45, plate(AMBER)),
    _button("num_bg", 100, 45, value_box()),
    _button("tech_jump_btn", 180, 32, value_box(STEEL)),

    _button("back_button", 71, 32, plate(icon="arrow_left")),
    _button("battle_detail", 70, 40, plate(icon="document")),
    _button("battle_replay", 70, 40, plate(icon="play")),
    _button("chat_block_list", 60, 36, plate(icon="block")),
    _button("delete_account", 60, 30, plate(RED, "trash")),
    _button("mail_view_delete", 70, 40, plate(RED, "trash")),
    _button("mail_view_marked", 70, 40, plate(icon="star", icon_tint=AMBER)),
    _button("mail_view_unmarked", 70, 40, plate(icon="star_outline")),
    _button("mail_view_next", 60, 36, plate(icon="chevron_right")),
    _button("mail_view_prev", 60, 36, plate(icon="chevron_left")),
    _button("mail_view_share", 70, 40, plate(icon="share")),
    _button("minus_button", 90, 45, plate(icon="minus")),
    _button("next_system_btn", 60, 44, plate(icon="chevron_right")),
    _button("outpost_troops_close", 40, 40, plate(icon="close")),
    _button("plus_button", 90, 45, plate(icon="plus")),
    _button("prev_system_btn", 60, 44, plate(icon="chevron_left")),
    _button("red_cancel", 40, 40, plate(RED, "close")),
    _button("repair_btn", 40, 40, plate(GREEN, "wrench")),
    _button("resource_building_info", 60, 34, plate(icon="info")),
    _button("settingview_rename_button", 38, 38, plate(icon="pencil")),
    _button("add_field_button", 38, 38, plate(icon="plus")),
    _button("small_close", 63, 33, plate(icon="close")),
    _button("starview_top_close", 71, 32, plate(icon="close")),
    _button("trans_actived", 70, 40, plate(icon="translate")),
    _button("warscene_ok", 100, 42, plate(GREEN, "check")),
    _button("warscene_playagain", 100, 42, plate(icon="replay")),
    _button("warscene_skip", 90, 40, plate(icon="skip")),
    _button("moon_target_btn", 150, 150, body_card("moon")),
    _button("planet_target_btn", 150, 150, body_card("planet")),
    Picture("mail_op_btn", 69, 45, plate(icon="mail"), PRESS),
    Picture("planet_op_btn", 69, 45, plate(icon="planet"), PRESS),
    Picture("next_4_system", 44, 170, pager("chevron_right"), PRESS),
    Picture("prev_4_system", 44, 170, pager("chevron_left"), PRESS),

    Picture("alliance_view_close", 83, 38, corner_tab("close", labelled=False), PRESS),
    Picture("resource_building_close", 100, 38, corner_tab("close"), PRESS),
    Picture("setting_view_back", 103, 38, corner_tab("arrow_left"), PRESS),

    *_tabs("tab_three_left", 180, 40, "left"),
    *_tabs("tab_three_middle", 180, 40, "middle"),
    *_tabs("tab_three_right", 180, 40, "right"),
    Picture("disabled_alliance_chat_tab", 180, 40,
            lambda c: c.fill(cut_box(1, 1, 178, 38, (3, 11, 0, 0)), "#0b0f16", .72)),

    Picture("check_box", 39, 39, tick_box(True)),
    Picture("uncheck_box", 39, 39, tick_box(False)),
    Picture("checked_box", 40, 34, tick_box(True)),
    Picture("unchecked_box", 40, 34, tick_box(False)),
    Picture("switch_on_high_light", 84, 34, toggle(True)),
    Picture("switch_off_high_light", 84, 34, toggle(False)),
    *(Picture(f"switch_{body}_high_light{language}", 210, 36, body_switch(words, chosen))
      for language, words in SWITCH_WORDS.items()
      for chosen, body in enumerate(("planets", "moons"))),
]
