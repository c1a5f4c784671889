"""The star map's flat interface: its keys, top bar, item detail, popups, bookmarks and side panels.

README.md beside this file says where each picture is drawn and at what size.
"""

from ..interface.backdrops import space
from ..interface.buttons import plate
from ..interface.canvas import (AMBER, CYAN, GREEN, INK, PRESS, PRESS_AND_DISABLE, RED, STEEL, WHITE,
                                Picture, arc, cut_box, ellipse, polar, polygon, polyline, star, template)
from ..interface.frames import heading, panel, recess, row
from ..interface.hud import ICON_OFFSET, RESOURCES
from ..interface.icons import bare, hexagon, medallion
from ..interface.materials import (brackets, drop_shadow, glass, hatch, honeycomb, inner_glow, key_face,
                                   lit_edge, steel, streak, well)
from ..interface.pictograms import pictogram


@template
def switcher(c, icon):
    """A large round key with two arrows running round its rim: it changes the map for another."""
    x, y, radius = c.width / 2, c.height / 2, c.width / 2
    steel(c, ellipse(x, y, radius - 1.5))
    key_face(c, ellipse(x, y, radius * .72), CYAN)
    pictogram(c, icon, x, y, radius * .9, CYAN)
    for start in (-60, 120):
        c.light(arc(x, y, radius * .86, start, start + 95), AMBER, 1.6)
        tip = polar(x, y, radius * .86, start + 110)
        c.fill(polygon(polar(x, y, radius * .74, start + 95), tip, polar(x, y, radius * .98, start + 95)),
               AMBER.light)
    c.light(arc(x, y, radius * .97, -150, -100) + arc(x, y, radius * .97, 30, 80), CYAN, .9, .7)


@template
def shade(c):
    """Darkens the bottom of the screen behind the bar there; it is plain from end to end."""
    c.fill(c.bounds(), c.linear((0, INK, 0), (.45, INK, .45), (1, INK, .9)))
    with c.group(opacity=.5):
        honeycomb(c, cut_box(0, c.height * .4, c.width, c.height * .6), CYAN, .18, 1.4)


@template
def resource_strip(c):
    """Glass hanging from the top edge, with the icons in the places of the base's resource bar."""
    w, h = c.width, c.height
    outline = ((-2, -2), (-2, 6), (14, h - 1.5), (w - 14, h - 1.5), (w + 2, 6), (w + 2, -2))
    drop_shadow(c, polygon(*outline), 2)
    glass(c, polygon(*outline), CYAN, .93, .9, .12)
    for name, offset in RESOURCES:
        x = w / 2 + offset
        well(c, cut_box(x + ICON_OFFSET + 8, 5, 78, 21, (0, 2, 6, 0)), CYAN, .95, .8)
        c.haze(x + ICON_OFFSET, 15.5, 17, 15, INK, .9)
        c.image(f"ui/{name}_icon.png", x + ICON_OFFSET, 15.5, 27, 27)
    c.light(polyline((14, h - 1.5), (w - 14, h - 1.5)), CYAN, 1, .8)
    streak(c, w * .3, w * .7, h - 1.5, CYAN, 1, 1.2)


@template
def side_popup(c, header, tint=CYAN):
    """A sheet that slides in from the right edge: deep cuts on the left, slight ones on the right."""
    w, h = c.width, c.height
    cuts = (16, 4, 4, 16)
    box = (1.5, 1.5, w - 3, h - 3)
    shape = cut_box(*box, cuts)
    drop_shadow(c, shape, 3)
    glass(c, shape, tint, .96, .85)
    band = cut_box(2, 2, w - 4, header - 2, (15.5, 3.5, 0, 0))
    c.fill(band, c.linear((0, tint.mid, .38), (1, tint.deep, .2)))
    streak(c, 8, w - 8, header, tint, .9)
    brackets(c, *box, cuts, 24, tint, 1.4)
    c.stroke(polyline((4.5, h / 2 - 16), (4.5, h / 2 + 16)), AMBER.bright, 1.6, .9, stroke_dasharray="7 4.5")
    hatch(c, w - 48, h - 9, 6, 4, tint.bright, .7)


@template
def card(c, header, ledge):
    """An item's facts: a title band, the rows, and a ledge for two keys at the bottom."""
    panel(CYAN, .95, header, 10)(c)
    w, h = c.width, c.height
    c.fill(cut_box(2, h - ledge, w - 4, ledge - 2, (0, 0, 10, 10)), c.linear((0, INK, .2), (1, INK, .6)))
    c.stroke(polyline((8, h - ledge), (w - 8, h - ledge)), CYAN.mid, .8, .6)
    hatch(c, 10, h - ledge + 4, 4, 3, CYAN.bright, .6)


@template
def column(c):
    """The column behind mission buttons. It is stretched to their number, so only its ends have shapes."""
    w, h = c.width, c.height
    body = cut_box(1.5, 1.5, w - 3, h - 3, 3)
    c.fill(body, c.linear((0, "#0b1c30"), (.5, "#050d1a"), (1, "#0b1c30"), to=(1, 0)), .93)
    c.fill(body, c.linear((0, CYAN.mid, .25), (.2, CYAN.mid, 0), (.8, CYAN.mid, 0), (1, CYAN.mid, .25), to=(1, 0)))
    for x in (1.5, w - 1.5):
        c.light(polyline((x, 6), (x, h - 6)), CYAN, .9, .8)
    for y in (1.5, h - 1.5):
        c.stroke(polyline((4, y), (w - 4, y)), CYAN.mid, .8, .7)
        streak(c, w * .25, w * .75, y, CYAN, .8)


@template
def mission_button(c, tint):
    """A button with a socket at its left end for the mission's icon."""
    plate(tint)(c)
    y = c.height / 2
    socket = star(20, y, (15.5,), 6, 30)
    c.fill(socket, INK, .75)
    inner_glow(c, socket, tint.mid, 4, .6)
    c.stroke(socket, tint.bright, .8, .7)
    c.stroke(polyline((39, 8), (39, c.height - 8)), tint.bright, .8, .45)


@template
def rail(c):
    """The panel behind the side rows. It grows with them, so it has shapes only along its sides."""
    w, h = c.width, c.height
    c.fill(cut_box(0, 0, w - 6, h, 0), c.linear((0, INK, .55), (.7, "#071426", .88), (1, "#0c2036", .95),
                                                 to=(1, 0)))
    c.fill(cut_box(0, 0, w - 6, h, 0), c.linear((.6, CYAN.mid, 0), (1, CYAN.mid, .25), to=(1, 0)))
    steel(c, cut_box(w - 7, -2, 6, h + 4, 0))
    c.light(polyline((w - 4, 4), (w - 4, h - 4)), CYAN, 1.2, .9)
    c.stroke(polyline((w - 12, 0), (w - 12, h)), CYAN.bright, 3, .3, stroke_dasharray="1 6")


@template
def fleet_row(c, tint):
    """A fleet's row: names and places on the left, the mission and its count-down in the last 46."""
    row(tint, .55)(c)
    w, h = c.width, c.height
    c.fill(cut_box(w - 46, 2, 44, h - 4, (0, 0, 6, 0)), INK, .45)
    c.stroke(polyline((w - 46, 5), (w - 46, h - 5)), tint.bright, .8, .6)


@template
def tab(c, icon, tint):
    """Pulls a side panel out: it stands out of the panel's right edge."""
    w, h = c.width, c.height
    shape = polygon((-2, 2), (w - 11, 2), (w - 2, 11), (w - 2, h - 11), (w - 11, h - 2), (-2, h - 2))
    drop_shadow(c, shape, 2)
    key_face(c, shape, tint)
    pictogram(c, icon, w / 2 - 1, h / 2 - 8, w * .7, tint)
    c.fill(polygon((w / 2 - 5, h - 19), (w / 2 + 4, h - 14), (w / 2 - 5, h - 9)), tint.light, .9)


@template
def colour_tag(c, tint):
    """A bookmark's colour label: a tag with a hole for its string."""
    x, y, k = c.width / 2, c.height / 2, c.width / 34
    shape = polygon((x - 13 * k, y - 9 * k), (x + 5 * k, y - 9 * k), (x + 14 * k, y), (x + 5 * k, y + 9 * k),
                    (x - 13 * k, y + 9 * k))
    key_face(c, shape, tint)
    c.fill(ellipse(x + 4 * k, y, 2.6 * k), INK)
    c.stroke(ellipse(x + 4 * k, y, 2.6 * k), tint.light, .8)
    c.stroke(arc(x + 4 * k, y - 9 * k, 6 * k, 180, 260), tint.light, 1, .7, stroke_linecap="round")


@template
def chosen(c):
    """Brackets around what is chosen."""
    c.haze(c.width / 2, c.height / 2, c.width * .5, c.height * .5, CYAN.bright, .35)
    brackets(c, 2.5, 2.5, c.width - 5, c.height - 5, 6, 7, CYAN, 1.8)


@template
def link(c, tint):
    """A light frame that makes a name and its mark one button."""
    w, h = c.width, c.height
    shape = cut_box(1, 1, w - 2, h - 2, (5, 1, 5, 1))
    c.fill(shape, c.linear((0, tint.deep, .55), (1, tint.deep, .15), to=(1, 0)))
    c.stroke(shape, c.linear((0, tint.bright, .8), (1, tint.bright, .1), to=(1, 0)), .8)
    streak(c, 4, w * .8, h - 1.5, tint, .8)


def _button(name, width, height, draw):
    return Picture(name, width, height, draw, PRESS_AND_DISABLE)


def _order(name, icon, tint=CYAN):
    return Picture(name, 56, 56, hexagon(icon, tint), PRESS_AND_DISABLE)


PICTURES = [
    Picture("long/ui/starview_bg.png", 1040, 480, space(34, (
        (.2, .25, .35, "#14709c", .6), (.6, .78, .37, "#39419f", .65), (.92, .3, .3, "#1c5f9c", .5)), brightness=.8)),
    Picture("ops_mask", 800, 96, shade()),
    _button("showbookmark_btn", 60, 60, medallion("bookmark")),
    _button("backhome_btn", 60, 60, medallion("home")),
    _button("switch_mode_btn_territory", 84, 84, switcher("territory")),
    _button("switch_mode_btn_planet", 84, 84, switcher("planet")),
    Picture("starview_top_res_bg", 540, 32, resource_strip()),

    Picture("space_item_info_bg", 236, 200, card(50, 38)),
    Picture("space_item_info_npc_refresh_bg", 236, 50, recess(CYAN, .85)),
    _button("item_ops_mail_btn", 38, 38, plate(icon="mail")),
    _button("item_ops_bookmark_btn", 38, 38, plate(icon="bookmark")),
    _button("item_ops_btn", 160, 36, mission_button(CYAN)),
    _button("item_ops_red_btn", 160, 36, mission_button(RED)),
    Picture("item_ops_bg", 180, 200, column()),
    _order("star_view_panel_enter_btn", "enter", GREEN),
    _order("star_view_panel_move_btn", "move_planet"),
    _order("star_view_panel_scan_btn", "scan"),
    _order("star_view_panel_acs_btn", "formation", RED),
    _order("star_view_panel_status_btn", "chart", AMBER),
    _order("star_view_panel_troops_btn", "medal"),
    _order("star_view_crown_btn", "crown", AMBER),
    _order("star_view_abandon", "abandon", STEEL),
    Picture("starview_join_alliance1", 26, 26, bare("join", GREEN)),
    Picture("starview_join_alliance1_y", 26, 26, bare("apply", AMBER)),
    Picture("starview_join_alliance2", 160, 26, link(GREEN), PRESS),
    Picture("starview_join_alliance2_y", 160, 26, link(AMBER), PRESS),
    Picture("npc_fleet_icon", 26, 26, bare("dart", STEEL)),
    Picture("npc_fleet_icon_friend", 26, 26, bare("dart_guarded", GREEN)),
    Picture("npc_fleet_icon_enemy", 26, 26, bare("dart_sighted", RED)),

    Picture("title_list_top", 536, 34, heading()),
    Picture("title_list_row", 528, 40, row(CYAN, .45)),
    _button("btn_1", 120, 34, plate()),
    _button("bookmark_close", 44, 44, plate(icon="close")),
    Picture("edit_bookmark_bg", 248, 176, recess(CYAN, .8)),
    _button("edit_comment_bookmark", 76, 34, plate()),
    Picture("green_label_btn", 40, 40, colour_tag(GREEN), PRESS),
    Picture("yellow_label_btn", 40, 40, colour_tag(AMBER), PRESS),
    Picture("red_label_btn", 40, 40, colour_tag(RED), PRESS),
    Picture("label_focus", 48, 48, chosen()),
    _button("bookmark_ok_btn", 130, 42, plate(GREEN)),
    Picture("outpost_troops_bg", 300, 420, panel(CYAN, .95, 48)),
    Picture("outpost_troops_title_row_bg", 272, 38, heading()),
    Picture("outpost_battle_fleet_icon", 26, 26, bare("swords", AMBER)),
    Picture("bookmarks_row", 272, 43, row(CYAN, .55), PRESS),
    _button("troops_list_close", 40, 40, plate(icon="close")),

    Picture("vision_info_bg_l", 300, 230, side_popup(40)),
    Picture("vision_info_bg", 300, 180, side_popup(40)),
    _button("vision_path_btn", 110, 30, plate()),
    _button("vision_troops_btn", 60, 40, plate(icon="formation")),
    _button("vision_fleet_back_btn", 60, 40, plate(AMBER, "recall")),
    _button("p_search_btn", 110, 40, plate(icon="search")),
    _button("p_attack_btn", 110, 40, plate(RED, "crosshair")),
    Picture("star_bookmark_bg", 290, 320, panel(CYAN, .95, 40)),

    Picture("side_fleet_bg", 230, 304, rail()),
    Picture("side_fleet_normal_row_bg", 226, 36, fleet_row(CYAN), PRESS),
    Picture("side_fleet_red_row_bg", 226, 36, fleet_row(RED), PRESS),
    Picture("fleet_tip_icon", 34, 64, tab("ship", CYAN), PRESS),
    Picture("fleet_tip_enemy", 34, 64, tab("radar", RED), PRESS),
]
