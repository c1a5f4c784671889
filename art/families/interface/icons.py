"""Icons, badges and small marks: a pictogram, bare or on a base."""

from .canvas import (AMBER, CYAN, GREEN, INK, PRESS, PRESS_AND_DISABLE, RED, STEEL, VIOLET, WHITE,
                     Picture, arc, cut_box, ellipse, polygon, star, template)
from .materials import key_face, lit_edge, steel, well
from .pictograms import pictogram


def _centre(c):
    return c.width / 2, c.height / 2, min(c.width, c.height) / 2


@template
def bare(c, icon, tint=CYAN):
    x, y, radius = _centre(c)
    pictogram(c, icon, x, y, radius * 1.7, tint, .4)


@template
def medallion(c, icon, tint=CYAN):
    """A pictogram on a round key; the larger ones sit in a steel ring."""
    x, y, radius = _centre(c)
    face = radius - 1.5
    if radius > 20:
        steel(c, ellipse(x, y, radius - 1))
        face = radius * .84
        c.light(arc(x, y, radius * .92, -75, -15) + arc(x, y, radius * .92, 105, 165), tint, .9)
    key_face(c, ellipse(x, y, face), tint)
    pictogram(c, icon, x, y, face * 1.32, tint)


@template
def hexagon(c, icon, tint=CYAN):
    """An order that can be given to a fleet."""
    x, y, radius = _centre(c)
    key_face(c, star(x, y, (radius - 1.5,), 6), tint)
    pictogram(c, icon, x, y, radius * 1.16, tint)


@template
def square(c, icon, tint=CYAN):
    x, y, radius = _centre(c)
    key_face(c, cut_box(2, 2, c.width - 4, c.height - 4, radius * .36), tint)
    pictogram(c, icon, x, y, radius * 1.3, tint)


def _bead(c, shape, tint):
    c.stroke(shape, INK, 2.5, .8)
    c.fill(shape, c.radial((0, tint.bright), (.6, tint.mid), (1, tint.deep), at=(.38, .28), reach=.8))
    lit_edge(c, shape, tint, 1)


@template
def count_badge(c, tint):
    """A disc for a number."""
    x, y, radius = _centre(c)
    _bead(c, ellipse(x, y, radius - 2), tint)


@template
def alert_badge(c):
    x, y, radius = _centre(c)
    c.haze(x, y, radius, radius, RED.bright, 1)
    _bead(c, ellipse(x, y, radius * .66), RED)
    c.fill(polygon((x - 1.9, y - 6), (x + 1.9, y - 6), (x + 1.1, y + 1.6), (x - 1.1, y + 1.6))
           + ellipse(x, y + 4.8, 1.6), WHITE)


@template
def sale_badge(c):
    x, y, radius = _centre(c)
    _bead(c, star(x, y, (radius - 1.5, radius - 4), 24), RED)
    c.stroke(ellipse(x - 3.8, y - 3.6, 2.2) + ellipse(x + 3.8, y + 3.6, 2.2)
             + f"M{x + 4.5} {y - 6}l-9 12", WHITE, 1.6, stroke_linecap="round")


@template
def corner_tag(c, icon, tint):
    """A ribbon over the upper left corner of an item's picture."""
    key_face(c, polygon((1.5, 5), (5, 1.5), (c.width - 2, 1.5), (c.width - 2, 6), (6, c.height - 2),
                        (1.5, c.height - 2)), tint)
    pictogram(c, icon, c.width * .36, c.height * .36, c.width * .46,
              tint._replace(bright=WHITE, mid=tint.light), 0)


@template
def page_dot(c, lit):
    x, y, radius = _centre(c)
    if lit:
        c.haze(x, y, radius, radius, CYAN.bright, 1)
        c.fill(star(x, y, (radius - 1.5,), 4), CYAN.light)
    else:
        c.fill(star(x, y, (radius - 2,), 4), CYAN.dark, stroke=CYAN.mid)


@template
def progress_node(c, lit):
    shape = cut_box(2, 5, c.width - 4, c.height - 10, (4, 0, 4, 0))
    if lit:
        c.fill(shape, CYAN.bright, .7, filter=c.blur(1.2))
        c.fill(shape, c.linear((0, WHITE), (.2, CYAN.light), (.55, CYAN.bright), (1, CYAN.mid)))
    else:
        well(c, shape, CYAN, .9, .9)


@template
def spinner(c):
    """The waiting cursor; the game turns it."""
    x, y, radius = _centre(c)
    c.stroke(ellipse(x, y, radius - 8), CYAN.dark, 8, .8)
    for i in range(12):
        c.stroke(arc(x, y, radius - 8, i * 30, i * 30 + 23), CYAN.bright, 5, .1 + (i / 11) ** 2 * .9)
    c.light(arc(x, y, radius - 8, 330, 353), CYAN, 3.5)
    c.light(arc(x, y, radius - 18, 30, 130) + arc(x, y, radius - 18, 210, 310), CYAN, 1, .7)
    c.haze(x, y, 8, 8, CYAN.light, 1)


@template
def tutorial_arrow(c):
    """Points down, its tip at the middle of the bottom edge."""
    x, h = c.width / 2, c.height
    shape = polygon((x - 10, 17), (x + 10, 17), (x + 10, 34), (x + 22, 34), (x, h - 3), (x - 22, 34),
                    (x - 10, 34)) + cut_box(x - 10, 10, 20, 4) + cut_box(x - 10, 4.5, 20, 2.5)
    c.fill(shape, AMBER.bright, .9, filter=c.blur(2.2))
    c.stroke(shape, AMBER.dark, 2.4, .9, stroke_linejoin="round")
    c.fill(shape, c.linear((0, AMBER.light), (.55, AMBER.bright), (1, AMBER.mid)))
    c.fill(polygon((x, 17), (x + 10, 17), (x + 10, 34), (x + 22, 34), (x, h - 3)), AMBER.mid, .45)


def _order(name, icon, tint=CYAN):
    return Picture(name, 56, 56, hexagon(icon, tint), PRESS_AND_DISABLE)


PICTURES = [
    _order("alliance_mail_btn", "mail"),
    _order("attack_icon", "crosshair", RED),
    _order("colony_icon", "colony", GREEN),
    _order("deploy_icon2", "deploy"),
    _order("enter_icon2", "enter", GREEN),
    _order("explore_icon", "compass", VIOLET),
    _order("explore_tips_icon", "bulb"),
    _order("move_planet_icon", "move_planet"),
    _order("nuclear_icon", "missile", RED),
    _order("recycle_icon", "recycle", GREEN),
    _order("scan_icon", "scan"),
    _order("spy_icon", "eye"),
    _order("transport_icon2", "crate"),
    _order("star_view_panel_attack_btn", "crosshair", RED),
    _order("star_view_panel_colony_btn", "colony", GREEN),
    _order("star_view_panel_deploy_btn", "deploy"),
    _order("star_view_panel_fort_btn", "fort"),
    _order("star_view_panel_ipm_btn", "missile", RED),
    _order("star_view_panel_recycle_btn", "recycle", GREEN),
    _order("star_view_panel_spy_btn", "eye"),
    _order("star_view_panel_trans_btn", "crate"),

    Picture("shield", 44, 44, square("shield", GREEN)),
    Picture("research_tip_icon", 44, 44, square("flask")),
    Picture("build_tip_icon", 44, 44, square("wrench")),
    Picture("defense_tip", 44, 44, square("turret")),
    Picture("ship_tip_icon", 44, 44, square("ship")),
    Picture("radar_tip_icon", 44, 44, square("radar", RED)),
    Picture("alert_icon2", 50, 50, medallion("mission", AMBER)),
    Picture("news_icon", 50, 50, medallion("news")),
    Picture("event_icon", 50, 50, medallion("calendar")),
    Picture("todo_icon", 50, 50, medallion("checklist")),
    Picture("gift_icon", 50, 50, medallion("gift", VIOLET), PRESS),

    Picture("chat_achievement", 90, 90, medallion("medal"), PRESS),
    Picture("chat_block", 90, 90, medallion("block", RED), PRESS),
    Picture("chat_mail", 90, 90, medallion("mail"), PRESS),
    Picture("chat_mention", 90, 90, medallion("mention"), PRESS),
    Picture("chat_report", 90, 90, medallion("warning"), PRESS),

    Picture("acs_btn_icon", 40, 40, square("formation", AMBER), PRESS),
    Picture("inactive_acs_btn_icon", 40, 40, square("formation", STEEL), PRESS),
    Picture("boost_active", 40, 40, square("boost", AMBER), PRESS_AND_DISABLE),
    Picture("boost_inactive", 40, 40, square("boost", STEEL), PRESS_AND_DISABLE),
    Picture("info_overview_icon", 40, 40, square("list"), PRESS_AND_DISABLE),
    Picture("planet_operation_icon", 40, 40, square("gear"), PRESS),
    Picture("fs_info", 28, 28, medallion("info"), PRESS),
    Picture("info_small_icon", 32, 32, medallion("info"), PRESS),
    Picture("left_indicator", 47, 50, bare("chevron_left"), PRESS_AND_DISABLE),
    Picture("right_indicator", 47, 50, bare("chevron_right"), PRESS_AND_DISABLE),

    Picture("bandit", 28, 28, bare("skull", RED)),
    Picture("fleet_icon", 44, 44, bare("ship_right")),
    Picture("fleet_slot_icon", 30, 30, bare("formation")),
    Picture("forbidden", 40, 40, bare("forbidden", RED)),
    Picture("honor_flag_icon", 32, 32, bare("flag", AMBER)),
    Picture("honor_flag_icon_red", 32, 32, bare("flag", RED)),
    Picture("new_mail_icon", 28, 28, bare("mail", AMBER)),
    Picture("peace_icon", 28, 28, bare("laurel", GREEN)),
    Picture("promote_Arrow", 20, 20, bare("arrow_down", RED)),
    Picture("read_mail", 44, 44, bare("mail_open")),
    Picture("unread_mail", 44, 44, bare("mail", AMBER)),
    Picture("timer_icon", 30, 28, bare("clock")),
    Picture("war_icon", 28, 28, bare("swords", RED)),
    Picture("task_done", 28, 28, medallion("check", GREEN)),
    Picture("task_undone", 28, 28, medallion("crosshair", STEEL)),

    Picture("box_num_bg", 36, 36, count_badge(RED)),
    Picture("red_sign", 24, 24, count_badge(RED)),
    Picture("opertion_bar_mail_noti_bg", 29, 29, alert_badge()),
    Picture("salesoff", 29, 29, sale_badge()),
    Picture("pack_tag", 32, 32, corner_tag("gift", AMBER)),
    Picture("shard_tag", 32, 32, corner_tag("shard", VIOLET)),
    Picture("indicator_active", 13, 13, page_dot(True)),
    Picture("indicator_inactive", 13, 13, page_dot(False)),
    Picture("light_progress_node", 19, 43, progress_node(True)),
    Picture("dark_progress_node", 19, 43, progress_node(False)),
    Picture("cursor2", 66, 66, spinner()),
    Picture("task_arrow", 53, 65, tutorial_arrow()),
]
