"""The surfaces that the families share: glass, key faces, steel and their trimmings."""

from .canvas import CYAN, INK, STEEL, WHITE, cut_box, element, polygon, polyline

HONEYCOMB = "M0 5.2 3 0h6l3 5.2-3 5.2H3ZM12 5.2h6"


def honeycomb(c, shape, tint, opacity, scale=1):
    """Etches a hexagon mesh into a shape; it is plainest at the lower right."""
    mesh = c.define("pattern", element("path", d=HONEYCOMB, fill="none", stroke=tint.bright,
                                       stroke_width=.5 / scale),
                    width=18, height=10.4, patternUnits="userSpaceOnUse",
                    patternTransform=f"scale({scale})")
    fade = c.radial((0, WHITE), (1, WHITE, 0), at=(1, 1), reach=.95)
    c.fill(shape, mesh, opacity, mask=c.define("mask", element("path", d=shape, fill=fade)))


def inner_glow(c, shape, colour, depth, opacity):
    c.add("g", element("path", d=shape, fill="none", stroke=colour, stroke_width=depth,
                       filter=c.blur(depth / 2)), opacity=opacity, clip_path=c.clip(shape))


def lit_edge(c, shape, tint, width=1, opacity=1):
    paint = c.linear((0, tint.light), (.25, tint.bright), (.7, tint.mid), (1, tint.bright),
                     to=(.55, 1))
    c.stroke(shape, paint, width, opacity)


def glass(c, shape, tint=CYAN, opacity=.96, edge=.85, mesh=.16):
    """Dark glass with a thin lit edge, quiet enough for any text."""
    c.fill(shape, c.linear((0, tint.dark), (1, "#050d1a"), to=(.3, 1)), opacity)
    c.fill(shape, c.radial((0, tint.mid, .24), (1, tint.mid, 0), at=(.15, 0), reach=.85))
    if mesh:
        honeycomb(c, shape, tint, mesh, 1.6)
    inner_glow(c, shape, tint.mid, min(8, c.height / 8), .4 * edge)
    lit_edge(c, shape, tint, 1, edge)


def well(c, shape, tint=CYAN, opacity=.75, edge=.6):
    """A recess for a list, a field or a value."""
    c.fill(shape, c.linear((0, INK), (1, tint.dark)), opacity)
    inner_glow(c, shape, "#000000", 4, .6)
    c.stroke(shape, c.linear((0, tint.deep), (1, tint.mid)), 1, edge)


def key_face(c, shape, tint):
    """The raised, opaque face of something to press."""
    c.stroke(shape, INK, 3, .85, stroke_linejoin="round")
    c.fill(shape, c.linear((0, tint.deep), (.6, tint.dark), (1, tint.dark)))
    c.fill(shape, c.radial((0, tint.mid, .8), (1, tint.mid, 0), at=(.5, 1.2), reach=.72))
    c.fill(shape, c.linear((0, tint.light, .24), (.46, tint.bright, .07), (.48, tint.bright, 0)))
    inner_glow(c, shape, tint.bright, 3, .42)
    lit_edge(c, shape, tint, 1.1)


def steel(c, shape):
    """Cold armour plate: the body of bars and the rims of windows."""
    c.fill(shape, c.linear((0, "#3a546e"), (.12, STEEL.deep), (1, STEEL.dark)))
    c.stroke(shape, c.linear((0, STEEL.bright), (1, STEEL.deep), to=(.3, 1)), .8)


def drop_shadow(c, shape, depth=3):
    c.fill(shape, "#000000", .65, filter=c.blur(depth), transform=f"translate(0 {depth / 3})")


def streak(c, x1, x2, y, tint, opacity=1, width=1):
    """A horizontal light that fades out at both ends."""
    paint = c.linear((0, tint.bright, 0), (.5, tint.light), (1, tint.bright, 0), to=(1, 0))
    c.haze((x1 + x2) / 2, y, (x2 - x1) / 2, 3 + width * 2, tint.bright, .45 * opacity)
    c.fill(cut_box(x1, y - width / 2, x2 - x1, width), paint, opacity)


def hatch(c, x, y, count, height, colour, opacity=1, lean=1, pitch=7):
    """A row of slanted ticks, running rightwards, or leftwards when they lean the other way."""
    slant, thick = height * .7 * lean, pitch * .5 * lean
    for i in range(count):
        left = x + i * pitch * lean
        c.fill(polygon((left + slant, y), (left + slant + thick, y), (left + thick, y + height),
                       (left, y + height)), colour, opacity * (1 - .7 * i / count))


def brackets(c, x, y, width, height, cuts, arm, tint, weight=1.4, opacity=1):
    """Lights the cut corners of a box."""
    corners = ((x, y, 1, 1), (x + width, y, -1, 1), (x + width, y + height, -1, -1),
               (x, y + height, 1, -1))
    cuts = cuts if isinstance(cuts, tuple) else (cuts,) * 4
    path = "".join(polyline((cx, cy + dy * (cut + arm)), (cx, cy + dy * cut), (cx + dx * cut, cy),
                            (cx + dx * (cut + arm), cy))
                   for (cx, cy, dx, dy), cut in zip(corners, cuts) if cut == max(cuts))
    c.light(path, tint, weight, opacity)
