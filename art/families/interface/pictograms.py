"""The pictograms, each drawn on a grid of 48 by 48.

Shapes name a tone instead of a colour, so that a pictogram can be shown in any tint: LIGHT and
SHADE follow the tint, CUT is the dark of a hole, ACCENT is amber.
"""

from .canvas import AMBER, INK, WHITE, arc, cut_box, element, ellipse, polar, polygon, star

GRID = 48
LIGHT, SHADE, CUT, ACCENT = "{light}", "{shade}", "{cut}", "{accent}"


def solid(tone, path):
    return element("path", d=path, fill=tone, fill_rule="evenodd")


def line(tone, width, path):
    return element("path", d=path, fill="none", stroke=tone, stroke_width=width,
                   stroke_linecap="round", stroke_linejoin="round")


def outlined(tone, path):
    """A shape parted by a dark gap from what lies under it."""
    return line(CUT, 3, path) + solid(tone, path)


def placed(shapes, x=24, y=24, scale=1, turn=0):
    return element("g", shapes,
                   transform=f"translate({x} {y}) rotate({turn}) scale({scale}) translate(-24 -24)")


def mirrored(shapes):
    return element("g", shapes, transform="matrix(-1 0 0 1 48 0)")


def paired(shapes):
    return shapes + mirrored(shapes)


def around(shapes, count):
    return "".join(placed(shapes, turn=360 * i / count) for i in range(count))


def _cog():
    tooth = ((16.5, -15), (22, -9), (22, 9), (16.5, 15))
    return polygon(*(polar(24, 24, r, 45 * i + a) for i in range(8) for r, a in tooth))


_SHIP = (solid(SHADE, "M24 13 45 34v7l-15-5H18L3 41v-7Z")
         + paired(solid(LIGHT, "M8 23l1.5-4L11 23v16l-3 1Z"))
         + solid(LIGHT, "M24 1c4 6 6 15 6 25v12l-3 3h-6l-3-3V26c0-10 2-19 6-25Z")
         + solid(CUT, "M24 11c2 3 2.8 7 2.4 11h-4.8c-.4-4 .4-8 2.4-11ZM23.3 27h1.4v11h-1.4Z")
         + solid(ACCENT, "M20.5 42.5h7L24 48Z"))
_DART = outlined(LIGHT, "M24 2 42 44 24 35 6 44Z") + solid(SHADE, "M24 2 42 44 24 35Z")
_SHIELD = "M24 2c6 4 12 6 19 6v14c0 12-8 20-19 24C13 42 5 34 5 22V8c7 0 13-2 19-6Z"
_SWORD = (outlined(LIGHT, "M24-4l4 7v29h-8V3Z") + solid(SHADE, "M24-4l4 7v29h-4Z")
          + solid(ACCENT, "M14 32h20l-2 4.5H16Z") + solid(LIGHT, "M22 37h4v8h-4Z")
          + solid(ACCENT, ellipse(24, 47, 3)))
_PERSON = (solid(LIGHT, ellipse(24, 14, 9))
           + solid(SHADE, "M6 44c0-12 7-18 18-18s18 6 18 18Z"))
_BOARD = solid(SHADE, cut_box(7, 6, 34, 40, 3)) + solid(LIGHT, cut_box(10, 9, 28, 34, 1.5)) \
    + outlined(SHADE, "M16 11V5h4l1-3h6l1 3h4v6Z")
_BUBBLE = "M8 6h32l5 5v19l-5 5H23L12 44v-9H8l-5-5V11Z"
_STAR = star(24, 25.5, (23, 10), 10)
_CHEVRON = solid(LIGHT, "M12 4h11l17 20-17 20H12l17-20Z")
_ARROW = solid(LIGHT, "M3 24 22 6v11h23v14H22v11Z")
_LEAVES = "".join(placed(placed(solid(LIGHT, "M24 28c-6-2-7-7-6-11 4 2 7 6 6 11Z"), 6, 22, .85, 8)
                         + placed(solid(SHADE, "M24 28c5-2 6-6 5-10-4 2-6 6-5 10Z"), 6, 22, .8),
                         turn=angle) for angle in (-66, -38, -10, 18, 46))

_HEX = "".join(star(x, y, (10,), 6) for x, y in ((15.3, 32), (32.7, 32)))
_CROWN = "M4 13l10 10 10-16 10 16 10-10-3 25H7Z"

PICTOGRAMS = {
    "abandon": line(LIGHT, 3.2, "M9 4v41") + solid(SHADE, "M12 21c7-4 12 3 19 0v14c-7 3-12-4-19 0Z")
    + outlined(ACCENT, "M34 3h7v11h5l-8.5 10L29 14h5Z"),
    "alliance": paired(solid(SHADE, "M14 11 0 7l2 8 11 4ZM13 21 3 18l2 7 8 2ZM14 29l-8-1 3 6 7 1Z"))
    + outlined(LIGHT, "M24 3l12 5v18c0 8-5 15-12 19-7-4-12-11-12-19V8Z")
    + solid(CUT, "M24 7l8.5 3.5V26c0 6-3.5 11.5-8.5 15-5-3.5-8.5-9-8.5-15V10.5Z")
    + solid(ACCENT, star(24, 19.5, (8, 3.4), 10)) + line(LIGHT, 2, "M20 30l4 3.5 4-3.5"),
    "apply": placed(_PERSON, 17, 24, .8) + outlined(ACCENT, "M29 17h12l5 5v23H29Z")
    + line(CUT, 1.6, "M32 27h10M32 32h10M32 37h6"),
    "arrow_down": placed(_ARROW, turn=-90),
    "arrow_up": placed(_ARROW, turn=90),
    "arrow_left": _ARROW,
    "crown": solid(LIGHT, "M3 14l11 9 10-15 10 15 11-9-4 25H7Z") + solid(SHADE, cut_box(7, 41, 34, 5, 1))
    + solid(ACCENT, ellipse(24, 29, 3.4) + ellipse(13.5, 31, 2.4) + ellipse(34.5, 31, 2.4)),
    "person_remove": placed(_PERSON, 19, 22, .9) + solid(CUT, ellipse(35, 35, 12.5))
    + solid(ACCENT, cut_box(27, 32, 16, 6, 1)),
    "block": placed(_PERSON, 19, 22, .9) + solid(CUT, ellipse(35, 35, 13))
    + line(ACCENT, 3.2, ellipse(35, 35, 9.5) + "M28.5 28.5l13 13"),
    "bookmark": outlined(LIGHT, "M11 2h26v44L24 35 11 46Z") + solid(SHADE, "M24 2h13v44L24 35Z")
    + solid(ACCENT, star(24, 16, (8, 3.4), 10)),
    "boost": solid(LIGHT, "M24 2 43 18v9L24 12 5 27v-9Z") + solid(LIGHT, "M24 18 39 30v8L24 27 9 38v-8Z")
    + solid(SHADE, "M24 32.5 34 40v7l-10-7-10 7v-7Z"),
    "bulb": solid(ACCENT, "M24 7c14 0 16 15 9 21-2 2-3 4-3 7H18c0-3-1-5-3-7-7-6-5-21 9-21Z")
    + line(CUT, 1.6, "M22 34v-9l-3-4M26 34v-9l3-4") + line(LIGHT, 3, "M19 38.5h10M21 43h6")
    + paired(line(LIGHT, 2.2, "M3 19h4M8 5l3 3")) + line(LIGHT, 2.2, "M24 1v2.5"),
    "calendar": solid(LIGHT, cut_box(4, 8, 40, 36, 3)) + solid(SHADE, cut_box(4, 8, 40, 9, (3, 3, 0, 0)))
    + paired(outlined(LIGHT, "M13 3h4v9h-4Z")) + solid(CUT, cut_box(7.5, 19, 33, 22, 1))
    + solid(ACCENT, star(24, 30.8, (10.5, 4.6), 10)),
    "cart": line(LIGHT, 3.4, "M2 7h6l7 27h24") + solid(LIGHT, "M10 13h36l-5 15H14Z")
    + line(SHADE, 1.8, "M20 16l1.5 9M28 16v9M36 16l-1.5 9")
    + solid(ACCENT, "M17 11l5-8 6 3-2 5ZM29 11l2-6h8l2 6Z")
    + solid(LIGHT, ellipse(18, 41, 4) + ellipse(36, 41, 4)),
    "chart": solid(SHADE, cut_box(4, 42, 40, 3)) + solid(LIGHT, cut_box(7, 29, 8, 12, 1) + cut_box(20, 21, 8, 20, 1)
                                                         + cut_box(33, 25, 8, 16, 1))
    + line(ACCENT, 3, "M6 21l10-9 10 5 14-12") + solid(ACCENT, "M44 2l-1 10-8-6Z"),
    "chat": solid(LIGHT, _BUBBLE) + solid(CUT, "".join(ellipse(x, 20.5, 3) for x in (14, 24, 34))),
    "check": solid(LIGHT, "M2 26l7-7 10 10L39 7l7 7-27 29Z"),
    "checklist": _BOARD + line(CUT, 2.2, "M25 20h9M25 28h9M25 36h9M14 19.5l2.2 2.2L20.5 17"
                               "M14 27.5l2.2 2.2 4.3-4.7") + solid(SHADE, cut_box(14, 33, 6, 6)),
    "chevron_left": mirrored(_CHEVRON),
    "chevron_right": _CHEVRON,
    "clock": solid(SHADE, "M19 1h10v4h-3v4h-4V5h-3ZM36 10l3-3 4 4-3 3Z")
    + solid(LIGHT, ellipse(24, 27, 19)) + solid(CUT, ellipse(24, 27, 15))
    + solid(SHADE, "M24 27V14a13 13 0 0 1 11.3 19.5Z") + line(LIGHT, 3, "M24 16v11l8 4.7"),
    "close": solid(LIGHT, "M5 11l6-6 13 13L37 5l6 6-13 13 13 13-6 6-13-13-13 13-6-6 13-13Z"),
    "colony": solid(SHADE, "M2 43C8 25 40 25 46 43c-12 4-32 4-44 0Z")
    + solid(CUT, ellipse(13, 39, 3.5, 1.6) + ellipse(33, 38, 4.5, 2))
    + line(LIGHT, 3, "M21 4v31") + solid(ACCENT, "M23.5 4H42l-5 7 5 7H23.5Z"),
    "compass": line(SHADE, 3, ellipse(24, 24, 17))
    + placed(solid(SHADE, star(24, 24, (15, 4), 8)), turn=45)
    + outlined(LIGHT, star(24, 24, (23.5, 6), 8)) + solid(ACCENT, "M24 .5l4.2 19.3L24 24l-4.2-4.2Z")
    + solid(CUT, ellipse(24, 24, 2.4)),
    "crate": solid(LIGHT, "M20 4 37 12 20 20 3 12Z") + solid(SHADE, "M2 14l17 8v20L2 33ZM21 22l17-8v19l-17 9Z")
    + line(CUT, 1.5, "M11 8l18 8M7.5 21v10M13.5 24v10")
    + outlined(ACCENT, "M26 33h10v-6l11 10-11 10v-6H26Z"),
    "crew": solid(SHADE, "M5 47c1-8 7-10 12-11h14c5 1 11 3 12 11Z") + paired(solid(SHADE, cut_box(4, 15, 6, 12, 2)))
    + outlined(LIGHT, "M24 2c10 0 16 7 16 17 0 8-3 14-9 18H17c-6-4-9-10-9-18C8 9 14 2 24 2Z")
    + solid(CUT, "M11.5 14c7-3 18-3 25 0 1 9-3 15-12.5 15S10.5 23 11.5 14Z")
    + solid(ACCENT, "M13.5 15.5c6-2.3 15-2.3 21 0 .3 7-3 11.5-10.5 11.5s-10.8-4.5-10.5-11.5Z")
    + line(WHITE, 1.5, "M17 18c2-1 4-1.2 6-1.2") + line(CUT, 1.4, "M21 33h6"),
    "crosshair": line(LIGHT, 3.4, ellipse(24, 24, 16)) + around(outlined(LIGHT, "M21.5 1h5L25 16h-2Z"), 4)
    + solid(ACCENT, ellipse(24, 24, 4)),
    "crown": outlined(LIGHT, _CROWN) + solid(SHADE, "M24 7l10 16 10-10-3 25H24Z")
    + solid(CUT, cut_box(7, 31, 34, 3)) + solid(ACCENT, ellipse(4, 12, 3) + ellipse(24, 6, 3.4) + ellipse(44, 12, 3)
                                                + star(24, 24, (5.5,), 4)),
    "dart": placed(_DART, 24, 24, .92),
    "dart_guarded": placed(_DART, 19, 20, .78) + placed(outlined(ACCENT, _SHIELD), 36, 35, .42),
    "dart_sighted": placed(_DART, 19, 20, .78) + line(CUT, 5, ellipse(35, 35, 9))
    + line(ACCENT, 2.4, ellipse(35, 35, 8) + "M35 23v7M35 40v7M23 35h7M40 35h7"),
    "deploy": line(SHADE, 3, ellipse(24, 38, 20, 7)) + solid(ACCENT, ellipse(24, 38.5, 9, 3))
    + placed(_DART, 24, 18, .76, 180),
    "document": solid(LIGHT, "M8 3h22l10 10v32H8Z") + solid(SHADE, "M30 3v10h10Z")
    + line(CUT, 2, "M14 12h10M14 18h16") + solid(CUT, "M14 32h5v8h-5ZM21.5 24h5v16h-5ZM29 28h5v12h-5Z"),
    "enter": line(SHADE, 4, arc(27, 24, 18, -52, 232)) + solid(LIGHT, "M1 19.5h20V11l15 13-15 13v-8.5H1Z"),
    "eye": solid(LIGHT, "M1 24C12 6 36 6 47 24 36 42 12 42 1 24Z") + solid(CUT, ellipse(24, 24, 11))
    + solid(ACCENT, ellipse(24, 24, 8.2) + ellipse(24, 24, 4)) + solid(WHITE, ellipse(20.5, 20.5, 2.2)),
    "flag": line(LIGHT, 3.2, "M9 4v41") + solid(SHADE, "M12 6c11-5 19 5 32 0l-5 11 5 11c-13 5-21-5-32 0Z")
    + solid(LIGHT, star(25, 17.5, (7.5, 3.2), 10)),
    "flask": solid(LIGHT, "M16 3h16v4h-2v11l13 22c1 3 0 5-3 5H8c-3 0-4-2-3-5l13-22V7h-2Z")
    + solid(CUT, "M21 7h6v12l12.5 21.5v1.2h-31v-1.2L21 19Z")
    + solid(ACCENT, "M16 29.5c5-3 10 3 16 0l6 11H10Z") + solid(LIGHT, ellipse(23, 24, 1.8) + ellipse(25, 17, 1.2)),
    "forbidden": line(SHADE, 6, ellipse(24, 24, 19) + "M11 11l26 26"),
    "formation": placed(_DART, 10, 33, .48) + placed(_DART, 38, 33, .48) + placed(_DART, 24, 17, .7),
    "fort": solid(SHADE, "M2 45V25h4v3h3v-3h4v20ZM46 45V25h-4v3h-3v-3h-4v20Z")
    + outlined(LIGHT, "M13 45l2-23-3-3V9h5v4h4.5V9h5v4H31V9h5v10l-3 3 2 23Z")
    + solid(CUT, "M20 45V35l4-4 4 4v10Z") + solid(ACCENT, "M22 19h4v7h-4Z"),
    "galaxy": placed(element("g", around(solid(LIGHT, "M17 25C14 9 34 1 47 15 36 9 25 12 26 20Z"), 2)
                             + placed(around(solid(SHADE, "M17 25C14 9 34 0 47 16 36 10 25 12 26 20Z"), 2), turn=90)
                             + solid(ACCENT, ellipse(24, 24, 6.5)) + solid(WHITE, ellipse(24, 24, 3.4)),
                             transform="translate(0 4.3) scale(1 .82)"), turn=-22),
    "gear": solid(LIGHT, _cog()) + solid(CUT, ellipse(24, 24, 11)) + solid(SHADE, ellipse(24, 24, 8.5) + ellipse(24, 24, 4.5)),
    "gift": solid(SHADE, cut_box(7, 24, 34, 21, (0, 0, 2, 2))) + solid(LIGHT, cut_box(4, 14, 40, 9, 1))
    + solid(ACCENT, "M20.5 14h7v31h-7Z") + paired(line(ACCENT, 3, "M23 12C20 2 10 2 11 8c1 4 7 4 12 4")),
    "home": outlined(LIGHT, "M24 3 46 24h-6v21H8V24H2Z") + solid(SHADE, "M24 3 46 24h-6v21H24Z")
    + solid(CUT, "M19 45V32c0-3 10-3 10 0v13Z") + solid(ACCENT, ellipse(24, 21, 3.6)),
    "info": solid(LIGHT, ellipse(24, 8, 5.2) + "M15 18h14v21h5v6H15v-6h5V24h-5Z"),
    "join": placed(_PERSON, 17, 24, .8) + outlined(ACCENT, "M33 19h6v7h7v6h-7v7h-6v-7h-7v-6h7Z"),
    "laurel": paired(_LEAVES) + solid(LIGHT, star(24, 23, (9, 3.9), 10)),
    "list": "".join(solid(SHADE, cut_box(3, y, 9, 9, 1.5)) + solid(LIGHT, cut_box(16, y + 1, 29, 7, 1))
                    for y in (5.5, 19.5, 33.5)),
    "lock": line(SHADE, 4.5, "M15 22v-7a9 9 0 0 1 18 0v7")
    + solid(LIGHT, cut_box(8, 21, 32, 24, 3)) + solid(CUT, ellipse(24, 30.5, 3.6) + "M22.4 32h3.2l1.2 7h-5.6Z"),
    "mail": solid(SHADE, cut_box(2, 9, 44, 31, 3)) + line(CUT, 1.4, "M4 38l14-14M44 38 30 24")
    + line(CUT, 2.6, "M3 11l21 17 21-17") + solid(LIGHT, "M5 9h38l2 2-21 17L3 11Z"),
    "mail_open": solid(SHADE, "M3 19 24 3l21 16v25H3Z") + outlined(LIGHT, "M10 9h28v26H10Z")
    + line(CUT, 1.8, "M15 15h18M15 20h18M19 25h10") + outlined(SHADE, "M3 20l21 14 21-14v24H3Z"),
    "medal": solid(SHADE, "M9 2h11l8 16-9 4ZM39 2H28l-8 16 9 4Z") + outlined(ACCENT, ellipse(24, 32, 14))
    + solid(CUT, star(24, 32.5, (10, 4.3), 10)),
    "mention": line(LIGHT, 4, ellipse(23, 24, 8) + "M31.5 15v13c0 8 12 7 12-4A19.5 19.5 0 1 0 34 41"),
    "minus": solid(LIGHT, cut_box(5, 19.5, 38, 9, 1)),
    "missile": placed(paired(solid(SHADE, "M19 26 10 37v6l9-4Z"))
                      + solid(LIGHT, "M24-4c5 5 6.5 10 6.5 16v27h-13V12c0-6 1.5-11 6.5-16Z")
                      + solid(CUT, "M17.5 9h13v2.5h-13ZM17.5 33h13v1.5h-13Z" + ellipse(24, 20, 3))
                      + solid(ACCENT, "M19.5 41h9c0 5-2 8-4.5 12-2.5-4-4.5-7-4.5-12Z"), turn=45),
    "mission": _BOARD + solid(CUT, "M20.5 15h7L26 31h-4Z" + ellipse(24, 36.5, 3.2)),
    "moon": solid(LIGHT, ellipse(24, 24, 20))
    + solid(SHADE, "M35 7.3A20 20 0 1 1 9 37.2C25 42 41 25 35 7.3Z" + ellipse(16, 17, 4.5)
            + ellipse(27, 12, 2.4) + ellipse(25, 26, 3.4) + ellipse(13, 29, 2.2)),
    "move_planet": solid(SHADE, ellipse(24, 24, 11.5)) + line(LIGHT, 2, "M14 21c6 3 13 2 19-2M15 28c6 2 12 1 19-2")
    + around(line(LIGHT, 3, arc(24, 24, 19, -80, 30)) + solid(ACCENT, "M35 1l7 14-15-3Z"), 2),
    "news": solid(SHADE, "M10 29h9l3 14h-8Z") + solid(LIGHT, "M4 17h11L34 6v34L15 29H4l-2-3v-6Z")
    + line(CUT, 1.5, "M15 17v12") + line(ACCENT, 2.8, "M39 15l5-4M40 23h6M39 31l5 4"),
    "pencil": placed(solid(LIGHT, "M18 7h12v29H18Z") + solid(SHADE, "M26 7h4v29h-4ZM18 5V0l2-2h8l2 2v5Z")
                     + solid(ACCENT, "M18 38h12l-6 13Z"), turn=45),
    "planet": placed(line(ACCENT, 2.6, ellipse(24, 24, 23, 7)) + outlined(LIGHT, ellipse(24, 24, 15))
                     + solid(SHADE, "M33 12A15 15 0 1 1 11 31.5C22 36 36 26 33 12Z")
                     + line(SHADE, 1.8, "M13 17c5 2 11 2 16 0")
                     + line(CUT, 5, "M6 28.3c9 3.7 27 3.7 36 0")
                     + line(ACCENT, 2.6, "M1 24a23 7 0 0 0 46 0"), turn=-22),
    "play": solid(LIGHT, cut_box(2, 7, 44, 34, 4)) + solid(CUT, cut_box(5.5, 10.5, 37, 27, 2))
    + solid(ACCENT, "M18 14.5 34 24l-16 9.5Z"),
    "plus": solid(LIGHT, "M19.5 5h9v14.5H43v9H28.5V43h-9V28.5H5v-9h14.5Z"),
    "radar": solid(SHADE, "M15 30h9l5 16H9Z") + outlined(LIGHT, "M7 11 36 40C16 50-3 31 7 11Z")
    + line(LIGHT, 2.4, "M21 26l7-7") + solid(ACCENT, ellipse(29, 18, 3.4))
    + line(ACCENT, 2.4, arc(29, 18, 9, -5, 95) + arc(29, 18, 15.5, -5, 95)),
    "recycle": around(line(LIGHT, 5.5, arc(24, 24, 17, -62, 2))
                      + solid(ACCENT, "M26-1 39 14 21 16Z"), 3) + solid(SHADE, star(24, 24, (6.5,), 6)),
    "recall": line(LIGHT, 5, "M36 44V22a12 12 0 0 0-24 0v6") + solid(LIGHT, "M3 26h18l-9 14Z")
    + solid(ACCENT, ellipse(36, 44, 3.5)),
    "replay": line(LIGHT, 5, arc(24, 25, 17.5, -30, 265)) + solid(LIGHT, "M5 17 10 1l12 15Z")
    + solid(ACCENT, "M19 17l14 8-14 8Z"),
    "reply": solid(LIGHT, "M2 21 20 5v10c17 0 26 10 26 28-6-11-13-15-26-15v9Z"),
    "scan": line(LIGHT, 2.6, ellipse(24, 24, 21)) + line(SHADE, 1.6, ellipse(24, 24, 13) + ellipse(24, 24, 5.5) + "M24 3v42M3 24h42")
    + solid(LIGHT, "M24 24V3a21 21 0 0 1 17 8.7Z") + solid(ACCENT, ellipse(14, 32, 3) + ellipse(36, 30, 2.3)),
    "search": line(SHADE, 7, "M32 32l10 10") + line(LIGHT, 4.6, ellipse(20, 20, 14.5))
    + line(LIGHT, 2, arc(20, 20, 8.5, -85, -10)),
    "shard": solid(SHADE, "M27 2 41 18 33 41 17 46 8 24Z") + solid(LIGHT, "M27 2 24 22 8 24ZM24 22l9 19-16 5Z"),
    "share": line(SHADE, 3.6, "M36 10 11 24l25 14")
    + solid(LIGHT, ellipse(36, 10, 7.5) + ellipse(11, 24, 7.5) + ellipse(36, 38, 7.5)),
    "shield": solid(LIGHT, _SHIELD) + placed(solid(CUT, _SHIELD), scale=.83)
    + placed(solid(SHADE, _SHIELD) + solid(LIGHT, "M24 2v44C13 42 5 34 5 22V8c7 0 13-2 19-6Z"), scale=.68),
    "ship": _SHIP,
    "ship_right": placed(_SHIP, turn=90),
    "skip": solid(LIGHT, "M2 8l19 16L2 40ZM20 8l19 16-19 16Z") + solid(SHADE, "M40 8h6v32h-6Z"),
    "skull": paired(line(SHADE, 4.5, "M5 26 42 44"))
    + outlined(LIGHT, "M24 2c17 0 20 19 10 26v8H14v-8C4 21 7 2 24 2Z")
    + paired(solid(CUT, "M13 15l9 3.5c-1 7-10 6-9-3.5ZM19.5 31h1.8v5h-1.8Z")) + solid(CUT, "M24 22l2.5 6h-5Z"),
    "star": solid(LIGHT, _STAR) + placed(around(solid(SHADE, "M24 24V1l5.9 14.9Z"), 5), 24, 25.5),
    "star_outline": placed(line(LIGHT, 3.4, _STAR), scale=.9),
    "swap": solid(LIGHT, "M5 11h25V3l15 12-15 12v-8H5Z") + solid(SHADE, "M43 29H18v-8L3 33l15 12v-8h25Z"),
    "swords": placed(_SWORD, turn=-45) + placed(_SWORD, turn=45),
    "territory": solid(SHADE, _HEX) + outlined(LIGHT, star(24, 17, (10,), 6))
    + solid(ACCENT, star(24, 17, (5, 2.2), 10)) + line(LIGHT, 1.6, _HEX),
    "translate": line(LIGHT, 2.4, ellipse(20, 20, 17) + ellipse(20, 20, 7.5, 17) + "M5 14h30M5 26h30")
    + placed(line(CUT, 7, _BUBBLE) + solid(ACCENT, _BUBBLE) + line(CUT, 4, "M13 16h22M13 26h14"), 34, 35, .58),
    "trash": solid(LIGHT, "M6 8h11l2-5h10l2 5h11v5H6Z") + solid(LIGHT, "M9 16h30l-3 29H12Z")
    + line(CUT, 2.4, "M17.5 22l1 17M24 22v17M30.5 22l-1 17"),
    "trophy": paired(line(SHADE, 3, "M12 9H4c0 10 4 14 11 15")) + solid(SHADE, "M21 28h6v10h-6Z")
    + solid(ACCENT, "M11 3h26v11c0 10-6 16-13 16s-13-6-13-16Z") + solid(CUT, star(24, 15, (7.5, 3.2), 10))
    + solid(LIGHT, "M16 37h16l4 8H12Z"),
    "turret": placed(solid(LIGHT, "M19 -2h4v24h-4ZM25.5-2h4v24h-4Z") + solid(ACCENT, "M18-3h5.5v5H18ZM25-3h5.5v5H25Z"), 22, 25, turn=52)
    + outlined(LIGHT, "M7 34c0-20 28-20 28 0Z") + solid(CUT, ellipse(21, 27.5, 3.2)) + solid(SHADE, "M6 36h30l5 9H1Z"),
    "warning": solid(ACCENT, "M21.5 4h5L47 40l-2.5 4h-41L1 40Z")
    + solid(CUT, "M21 15h6l-1.2 16h-3.6Z" + ellipse(24, 36.5, 3)),
    "wrench": placed(solid(LIGHT, "M19.5-2v10l4.5 3 4.5-3V-2c11 5 10 18 0 22v26c0 6-9 6-9 0V20c-10-4-11-17 0-22Z")
                     + line(SHADE, 2.6, "M24 23v15") + solid(CUT, ellipse(24, 45, 2)), turn=45),
}


def _silhouette(name, colour, opacity, softness, drop):
    """Filter steps that leave a blurred, flat-coloured copy of the drawing under `name`."""
    return (element("feFlood", flood_color=colour, flood_opacity=opacity)
            + element("feComposite", in2="SourceAlpha", operator="in")
            + element("feGaussianBlur", stdDeviation=softness)
            + element("feOffset", dx=drop / 2, dy=drop, result=name))


def pictogram(canvas, name, x, y, size, tint, glow=.55):
    """Draws a pictogram centred on a point, over its own shadow and a glow of its tint."""

    def tone(*stops):
        return canvas.linear(*stops, span=(14, 2, 30, 46))

    accent = AMBER if tint is not AMBER else AMBER._replace(bright=WHITE, mid=AMBER.light)
    shapes = PICTOGRAMS[name].format(
        light=tone((0, WHITE), (.4, tint.light), (1, tint.bright)),
        shade=tone((0, tint.bright), (1, tint.mid)),
        accent=tone((0, accent.light), (.4, accent.bright), (1, accent.mid)),
        cut=tint.dark)
    effects = canvas.filter(
        _silhouette("glow", tint.bright, glow, size * .07, 0)
        + _silhouette("shadow", INK, 1, size * .022, size * .03)
        + element("feMerge", "".join(f'<feMergeNode in="{layer}"/>'
                                     for layer in ("glow", "shadow", "SourceGraphic"))))
    canvas.add("g", placed(shapes, x, y, size / GRID), filter=effects)
