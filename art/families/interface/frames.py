"""Windows, panels, top bars, list rows, plates and masks: what texts and buttons stand on."""

from .canvas import (AMBER, CYAN, GREEN, INK, PRESS, RED, STEEL, VIOLET, WHITE, Picture, arc,
                     cut_box, ellipse, polygon, polyline, template)
from .materials import (brackets, drop_shadow, glass, hatch, honeycomb, inner_glow, lit_edge,
                        steel, streak, well)
from .pictograms import pictogram


@template
def window(c, header=0, tint=CYAN):
    """A dialog: glass in a steel rim, with a title band that ends `header` below the top."""
    w, h = c.width, c.height
    rim = cut_box(5, 5, w - 10, h - 10, 17)
    pane = cut_box(10, 10, w - 20, h - 20, 14)
    drop_shadow(c, rim, 2.5)
    steel(c, rim)
    glass(c, pane, tint, 1)
    if header:
        band = cut_box(10.5, 10.5, w - 21, header - 10.5, (14, 14, 0, 0))
        c.fill(band, c.linear((0, INK, .25), (1, INK, .6)))
        c.haze(w / 2, header, w * .42, header * .6, tint.mid, .3, clip_path=c.clip(band))
        c.stroke(polyline((10, header), (w - 10, header)), tint.mid, .8, .6)
        streak(c, w * .12, w * .88, header, tint)
    brackets(c, 10, 10, w - 20, h - 20, 14, 14, tint, 1.6)
    for edge, inward in ((2.5, 1), (h - 2.5, -1)):
        steel(c, polygon((w / 2 - 62, edge), (w / 2 + 62, edge), (w / 2 + 53, edge + 10 * inward),
                         (w / 2 - 53, edge + 10 * inward)))
        c.light(polyline((w / 2 - 34, edge + 5 * inward), (w / 2 + 34, edge + 5 * inward)), tint, 1.5)
    for x in (7.5, w - 7.5):
        c.stroke(polyline((x, h / 2 - 15), (x, h / 2 + 15)), AMBER.bright, 1.6, .9,
                 stroke_dasharray="7 4.5")


@template
def panel(c, tint=CYAN, opacity=.88, header=0, cut=12):
    """A sheet of glass with lit corners."""
    box = (1.5, 1.5, c.width - 3, c.height - 3)
    glass(c, cut_box(*box, cut), tint, opacity, .55)
    if header:
        c.fill(cut_box(1.5, 1.5, c.width - 3, header, (cut, cut, 0, 0)),
               c.linear((0, tint.mid, .4), (1, tint.deep, .25)))
        streak(c, 4, c.width - 4, header + 1.5, tint, .8)
    brackets(c, *box, cut, cut * .8, tint, 1.3, .9)


@template
def recess(c, tint=CYAN, opacity=.7):
    well(c, cut_box(1, 1, c.width - 2, c.height - 2, min(7, c.height / 7)), tint, opacity, .8)


@template
def top_bar(c, tint=CYAN):
    """A screen's title bar; it is plain from end to end, as titles and buttons stand anywhere."""
    w, low, high = c.width, c.height - 6, c.height - 12
    edge = ((-2, high), (w * .25, high), (w * .25 + 7, low), (w * .75 - 7, low), (w * .75, high),
            (w + 2, high))
    body = polygon(*edge, (w + 2, -2), (-2, -2))
    drop_shadow(c, body, 2)
    c.fill(body, c.linear((0, "#223c57"), (.5, "#10233a"), (1, "#081424")))
    c.haze(w / 2, low, w * .36, c.height * .7, tint.mid, .42, clip_path=c.clip(body))
    honeycomb(c, body, tint, .2)
    c.stroke(polyline(*edge), tint.mid, 1.2)
    c.light(polyline(*edge[1:5]), tint, 1, .7)
    streak(c, w * .3, w * .7, low, tint, 1, 1.6)
    hatch(c, w * .25 - 3, high + 2.5, 7, 3.5, tint.bright, .9, -1)
    hatch(c, w * .75 + 3, high + 2.5, 7, 3.5, tint.bright, .9)


@template
def viewport_side(c, tint=CYAN):
    """The hull beside a window on space: a lit rail at the right edge, fading to black leftwards."""
    w, h = c.width, c.height
    c.fill(c.bounds(), c.linear((0, "#000000"), (.55, "#06101d"), (1, "#12273f"), to=(1, 0)))
    honeycomb(c, c.bounds(), tint, .22)
    c.haze(w, h / 2, w * .8, h * .5, tint.mid, .3)
    c.stroke(polyline((w - 24, 0), (w - 24, h * .2), (w - 44, h * .26), (w - 44, h * .74),
                      (w - 24, h * .8), (w - 24, h)), tint.mid, .8, .55)
    c.stroke(polyline((w - 33, h * .3), (w - 33, h * .7)), tint.bright, 5, .35, stroke_dasharray="1 7")
    steel(c, polygon((w - 9, -2), (w - .5, -2), (w - .5, h + 2), (w - 9, h + 2), (w - 9, h * .68),
                     (w - 19, h * .65), (w - 19, h * .35), (w - 9, h * .32)))
    c.light(polyline((w - 10, h * .39), (w - 10, h * .61)), tint, 1.5)
    for y in (h * .14, h * .86):
        c.stroke(polyline((w - 4.5, y - 15), (w - 4.5, y + 15)), AMBER.bright, 1.6, .9,
                 stroke_dasharray="7 4.5")


@template
def row(c, tint=CYAN, strength=.5, marker=True):
    """A list row that fades to the right, with a lit marker at its left end."""
    cut = min(9, c.height * .2)
    shape = cut_box(1, 1, c.width - 2, c.height - 2, (1.5, 1.5, cut, 1.5))
    c.fill(shape, tint.dark, .85)
    c.fill(shape, c.linear((0, tint.deep, strength * 1.3), (1, tint.deep, strength * .35), to=(1, 0)))
    c.fill(shape, c.linear((0, tint.light, .07), (.4, tint.light, 0)))
    if c.height > 60:
        honeycomb(c, shape, tint, .13)
    c.stroke(shape, c.linear((0, tint.bright), (1, tint.mid, .6), to=(1, 0)), .8, .25 + strength * .6)
    if marker:
        c.light(polyline((2, c.height * .25), (2, c.height * .75)), tint, 1.6, .35 + strength)


@template
def heading(c, tint=CYAN):
    """The strip that holds a table's column titles."""
    shape = cut_box(1, 1, c.width - 2, c.height - 2, (8, 8, 0, 0))
    c.fill(shape, c.linear((0, tint.deep), (1, tint.dark)))
    c.stroke(shape, tint.mid, .8, .7)
    streak(c, 0, c.width, c.height - 1.5, tint)


@template
def name_plate(c, tint=CYAN):
    """A small plate with pointed ends."""
    w, h, point = c.width, c.height, min(c.height * .35, 9)
    shape = polygon((1, h / 2), (point, 1), (w - point, 1), (w - 1, h / 2), (w - point, h - 1),
                    (point, h - 1))
    glass(c, shape, tint, .86, .8, 0)
    for tip, side in ((1.5, point * .7), (w - 1.5, w - point * .7)):
        c.light(polyline((side, h * .18), (tip, h / 2), (side, h * .82)), tint, 1.1)


@template
def tile(c, tint=CYAN, lit=False):
    """A cell behind the picture of a ship or an item."""
    box = (1.5, 1.5, c.width - 3, c.height - 3)
    cuts = (min(10, c.width / 8), 2) * 2
    shape = cut_box(*box, cuts)
    glass(c, shape, tint, .92, 1 if lit else .5)
    c.haze(c.width / 2, c.height * .45, c.width * .48, c.height * .42, tint.mid, .6 if lit else .3)
    brackets(c, *box, cuts, 7, tint, 1.2, 1 if lit else .6)


@template
def shortage(c):
    shape = cut_box(1, 1, c.width - 2, c.height - 2, 5)
    c.fill(shape, c.linear((0, RED.dark), (1, RED.deep)), .85)
    c.stroke(shape, RED.mid, 1, .9)
    streak(c, 6, c.width - 6, c.height - 1, RED)


@template
def toast(c):
    box = (3, 8, c.width - 6, c.height - 16)
    glass(c, cut_box(*box, 10), CYAN, .95, .7, 0)
    for y in (8, c.height - 8):
        streak(c, 20, c.width - 20, y, CYAN)
    brackets(c, *box, 10, 4, CYAN, 1.2)


@template
def tooltip(c):
    right, bottom, middle = c.width - 1, c.height - 7, c.width / 2
    glass(c, polygon((5, 1), (right - 4, 1), (right, 5), (right, bottom - 4), (right - 4, bottom),
                     (middle + 6, bottom), (middle, c.height - 1), (middle - 6, bottom),
                     (5, bottom), (1, bottom - 4), (1, 5)), CYAN, 1, 1, 0)


@template
def countdown_gauge(c):
    """The housing of a bar 75 by 25 whose middle is 1 below the centre."""
    x, y = c.width / 2 - 37.5, c.height / 2 - 11.5
    housing = (x - 6, y - 5, 87, 35)
    glass(c, cut_box(*housing, 6), RED, .95, .9, 0)
    well(c, cut_box(x - .5, y - .5, 76, 26), RED, 1)
    brackets(c, *housing, 6, 5, RED, 1.2)


@template
def ruler(c):
    hatch(c, 2, 5, 6, 8, CYAN.bright, .7)
    c.stroke(polyline((2, 17), (52, 17), (60, 9), (c.width - 8, 9)), CYAN.mid, 1, .7)
    c.stroke(polyline((68, 14), (c.width - 20, 14)), CYAN.mid, 3, .4, stroke_dasharray="1 5")
    c.stroke(ellipse(c.width - 5, 9, 2.5), CYAN.bright, 1, .8)


@template
def dial(c, icon):
    """A faint instrument dial that fills an empty corner."""
    x, y, radius = c.width / 2, c.height / 2, min(c.width, c.height) / 2 - 4
    c.haze(x, y, radius, radius, CYAN.mid, .3)
    c.stroke(ellipse(x, y, radius), CYAN.mid, .8, .5)
    c.stroke(ellipse(x, y, radius * .9), CYAN.bright, radius * .06, .3, stroke_dasharray="1 4")
    c.stroke("".join(arc(x, y, radius * .76, a, a + 80) for a in (10, 130, 250)), CYAN.mid, 2.5, .45)
    with c.group(opacity=.3):
        pictogram(c, icon, x, y, radius, CYAN)


@template
def flat(c, colour, opacity=1):
    c.fill(c.bounds(), colour, opacity)


@template
def fade_out(c):
    c.fill(c.bounds(), c.linear((0, INK, 0), (1, INK, .92)))


@template
def field(c):
    shape = cut_box(1, 1, c.width - 2, c.height - 2, 5)
    well(c, shape, CYAN, .95)
    inner_glow(c, shape, CYAN.mid, 3, .3)
    lit_edge(c, shape, CYAN, 1, .5)


TOP_BARS = ("alliance_view_top_bg", "back_title_bar", "fleet_route_top", "fleet_title_bg",
            "galaxy_top", "production_view_top", "resource_building_top", "settingview_top")

PICTURES = [
    Picture("notice_bg2", 500, 350, window(header=70)),
    Picture("planet_info", 519, 389, window(header=62)),
    Picture("config_bg", 520, 400, window(header=60)),
    Picture("warscene_result_bg", 700, 400, window(header=64)),
    Picture("pop_bar_bg", 656, 143, window()),
    Picture("chat_operation_bg", 700, 310, window()),

    Picture("galaxy_side", 120, 480, viewport_side()),
    Picture("bookmark_bg", 280, 308, panel(opacity=.97)),
    Picture("infoview_bg2", 760, 260, recess(opacity=.5)),
    Picture("chat_quote_bg", 632, 104, recess(opacity=.5)),
    Picture("inside_fortress_btm_bg", 480, 300, recess()),
    Picture("production_view_bottom", 780, 408, panel(opacity=.8)),
    Picture("require_resource_panel_bg", 480, 50, recess(opacity=.85)),
    Picture("require_resource_red_panel", 150, 40, shortage()),
    Picture("resource_building_bottom", 780, 395, panel(opacity=.8)),
    Picture("resource_overview_list_bg", 535, 282, recess()),
    Picture("settingview_panel_bg", 624, 429, panel(opacity=.8)),
    Picture("spy_item_bg", 248, 346, panel(header=32, cut=8)),
    Picture("tab_bg2", 780, 408, panel(opacity=.92)),
    Picture("target_bg", 330, 190, panel(opacity=.95, header=36)),
    Picture("target_bg_npc", 280, 190, panel(VIOLET, .95, header=36)),
    Picture("alliance_search_textbox_bg", 300, 40, field()),
    Picture("mail_subject_bg", 530, 40, field()),
    Picture("mail_text_bg", 760, 346, recess()),

    *(Picture(name, 800, 64, top_bar()) for name in TOP_BARS),
    Picture("store_top_bg", 800, 64, top_bar(AMBER)),

    Picture("acs_detail_row_normal_bg", 505, 44, row()),
    Picture("bookmark_row_bg", 190, 36, row(), PRESS),
    Picture("fleet_route_row_bg", 750, 110, row()),
    Picture("listview_row_bg", 750, 110, row()),
    Picture("mail_item_bg", 267, 38, row(strength=.7), PRESS),
    Picture("overview_row_bg", 509, 87, row()),
    Picture("read_mail_bg", 750, 50, row(STEEL, .3, marker=False), PRESS),
    Picture("unread_mail_bg", 750, 50, row(strength=.75), PRESS),
    Picture("repair_row_normal_bg", 750, 50, row()),
    Picture("settingview_music_panel", 580, 63, row()),
    Picture("settingview_userinfo_panel", 579, 49, row(STEEL, .45)),
    Picture("shipoverview_row_bg", 505, 50, row(), PRESS),
    Picture("tech_buff_row_bg", 560, 44, row(strength=.35, marker=False)),
    Picture("techtree_bg", 319, 122, tile(), PRESS),
    Picture("unit_limit_bg", 480, 50, row(GREEN, .2)),
    Picture("acs_detail_row_title_bg", 505, 36, heading()),
    Picture("repair_row_title_bg", 750, 36, heading()),
    Picture("tech_buff_top_bg", 560, 44, heading()),

    Picture("desc_bg", 187, 29, name_plate()),
    Picture("fs_bar", 500, 30, name_plate()),
    Picture("lv_bg", 56, 20, name_plate()),
    Picture("price_tag", 90, 42, tile(AMBER), PRESS),
    Picture("select_num_bg", 90, 26, field()),
    Picture("item_frame", 80, 80, tile()),
    Picture("sd_bg", 80, 80, tile(VIOLET, lit=True)),
    Picture("ship_bg", 180, 150, tile()),
    Picture("building_portrait_bg", 236, 380, tile()),
    Picture("ship_hl_bg", 180, 150, tile(AMBER, lit=True)),

    Picture("error_msg_bg", 371, 70, toast()),
    Picture("tooltip", 140, 40, tooltip()),
    Picture("outpost_progress_bg_red", 100, 80, countdown_gauge()),
    Picture("settingview_decorate1", 196, 21, ruler()),
    Picture("settingview_decorate2", 158, 128, dial("gear")),
    Picture("send_fleet_deco_bg", 260, 260, dial("ship")),
    Picture("listview_bottom_mask", 236, 30, fade_out()),
    Picture("mask", 16, 16, flat("#02060d", .7)),
    Picture("mask/mask_760x370.png", 760, 370, flat(WHITE)),
]
