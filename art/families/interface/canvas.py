"""The palette, the drawing surface and the table row that every interface family is made from.

All lengths are points; a picture is rendered at two pixels a point.
"""

import contextlib
import functools
import math
from dataclasses import dataclass
from typing import Callable, NamedTuple

from pipeline import embedding, svg

INK = "#040a14"
WHITE = "#ffffff"


class Tint(NamedTuple):
    """One hue from its highlight to its shadow. Light text reads on `deep` and `dark`."""

    light: str
    bright: str
    mid: str
    deep: str
    dark: str


CYAN = Tint("#bff2ff", "#5bc7ed", "#2f8cc4", "#164d78", "#0a2038")
STEEL = Tint("#c5d8e6", "#7795ad", "#456179", "#22374c", "#0d1826")
AMBER = Tint("#fff0b8", "#ffc23d", "#d4861a", "#6e420c", "#2a1905")
RED = Tint("#ffd0c7", "#ff6a55", "#cc3429", "#701a19", "#2b0a0d")
GREEN = Tint("#d6ffd9", "#62e68a", "#27a35c", "#135536", "#072318")
VIOLET = Tint("#eedcff", "#bb8cff", "#7f4fd6", "#3d2478", "#170f33")

# A button's other looks are colour matrices over its normal one, keyed by file name prefix.
LOOKS = {
    "pressed_": "1.4 0 0 0 .04  0 1.32 0 0 .05  0 0 1.35 0 .07  0 0 0 1 0",
    "disabled_": ".11 .22 .05 0 .01  .11 .23 .05 0 .02  .12 .24 .06 0 .035  0 0 0 1 0",
}
PRESS = ("pressed_",)
PRESS_AND_DISABLE = ("pressed_", "disabled_")


def element(tag, body="", **attributes):
    """An SVG element; underscores in attribute names stand for hyphens."""
    pairs = ((key.replace("_", "-"), f"{value:.5g}" if isinstance(value, float) else value)
             for key, value in attributes.items() if value is not None)
    return f"<{tag} " + " ".join(f'{key}="{value}"' for key, value in pairs) + f">{body}</{tag}>"


def polyline(*points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(*points):
    return polyline(*points) + "Z"


def cut_box(x, y, width, height, cuts=0):
    """A rectangle with cut corners: one size for all, or four clockwise from the top left."""
    a, b, c, d = cuts if isinstance(cuts, tuple) else (cuts,) * 4
    right, bottom = x + width, y + height
    return polygon((x + a, y), (right - b, y), (right, y + b), (right, bottom - c),
                   (right - c, bottom), (x + d, bottom), (x, bottom - d), (x, y + a))


def ellipse(x, y, rx, ry=None):
    arc = f"a{rx} {ry or rx} 0 1 0"
    return f"M{x - rx} {y}{arc} {2 * rx} 0{arc} {-2 * rx} 0Z"


def polar(x, y, radius, degrees):
    """The point at that bearing, clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def arc(x, y, radius, start, end):
    (x1, y1), (x2, y2) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x1:.2f} {y1:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x2:.2f} {y2:.2f}"


def star(x, y, radii, corners, turn=0):
    """A polygon whose corners take the radii in turn: one radius makes it regular, two a star."""
    return polygon(*(polar(x, y, radii[i % len(radii)], turn + 360 * i / corners)
                     for i in range(corners)))


class Canvas:
    """One picture being drawn, bottom layer first."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.definitions, self.layers = [], []

    def define(self, tag, body, **attributes):
        name = f"d{len(self.definitions)}"
        self.definitions.append(element(tag, body, id=name, **attributes))
        return f"url(#{name})"

    def linear(self, *stops, to=(0, 1), span=None):
        """A gradient across the shape towards `to`, or along the points `span` (x1, y1, x2, y2)."""
        x1, y1, x2, y2 = span or (0, 0, *to)
        return self.define("linearGradient", _stops(stops), x1=x1, y1=y1, x2=x2, y2=y2,
                           gradientUnits="userSpaceOnUse" if span else None)

    def radial(self, *stops, at=(.5, .5), reach=.5):
        return self.define("radialGradient", _stops(stops), cx=at[0], cy=at[1], r=reach)

    def filter(self, primitives):
        return self.define("filter", primitives, filterUnits="userSpaceOnUse", x=-20, y=-20,
                           width=self.width + 40, height=self.height + 40,
                           color_interpolation_filters="sRGB")

    def blur(self, radius):
        return self.filter(element("feGaussianBlur", stdDeviation=radius))

    def clip(self, path):
        return self.define("clipPath", element("path", d=path))

    def add(self, tag, body="", **attributes):
        self.layers.append(element(tag, body, **attributes))

    def fill(self, path, paint, opacity=None, **attributes):
        self.add("path", d=path, fill=paint, opacity=opacity, **attributes)

    def stroke(self, path, paint, width=1, opacity=None, **attributes):
        self.fill(path, "none", opacity, stroke=paint, stroke_width=width, **attributes)

    def light(self, path, tint, width=1, opacity=1):
        """A line that shines."""
        self.stroke(path, tint.bright, width * 2.2, .75 * opacity, filter=self.blur(1 + width * .6))
        self.stroke(path, tint.light, width, opacity)

    def haze(self, x, y, rx, ry, colour, opacity, **attributes):
        """A soft pool of light."""
        paint = self.radial((0, colour, 1), (.35, colour, .5), (.7, colour, .13), (1, colour, 0))
        self.fill(ellipse(x, y, rx, ry), paint, opacity, **attributes)

    def text(self, words, x, y, size, colour):
        self.add("text", words, x=x, y=y + size * .34, font_size=size, fill=colour,
                 font_family="Play, WenQuanYi Micro Hei", font_weight="bold", text_anchor="middle")

    def image(self, path, x, y, width, height):
        """Sets a picture from res/ into this one, centred on a point. It is read when this one is
        rendered, after the job that makes it."""
        self.add("image", href=embedding.reference(path), x=x - width / 2, y=y - height / 2,
                 width=width, height=height)

    @contextlib.contextmanager
    def group(self, **attributes):
        """Gives what is drawn inside the block a common transform, opacity or mask."""
        outer, self.layers = self.layers, []
        yield
        inner, self.layers = self.layers, outer
        self.add("g", "".join(inner), **attributes)

    def bounds(self):
        return cut_box(0, 0, self.width, self.height)

    def document(self, look=""):
        matrix = self.filter(element("feColorMatrix", values=LOOKS[look])) if look else None
        body = element("defs", "".join(self.definitions))
        body += element("g", "\n".join(self.layers), filter=matrix)
        return svg.document(self.width, self.height, body)


def _stops(stops):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    return "".join(element("stop", offset=offset, stop_color=colour,
                           stop_opacity=rest[0] if rest else None)
                   for offset, colour, *rest in stops)


def template(draw):
    """Lets a table row give a drawing's options now and its canvas later."""

    @functools.wraps(draw)
    def bind(*options, **named):
        return lambda canvas: draw(canvas, *options, **named)

    return bind


@dataclass(frozen=True)
class Picture:
    """A row of a family's table. A bare name means res/ui/NAME.png; else it is a path in res/."""

    name: str
    width: int
    height: int
    draw: Callable[[Canvas], None]
    looks: tuple = ()

    def files(self):
        """The path under res/ and the SVG text of the picture and of each of its other looks."""
        folder, _, file = (self.name if "/" in self.name else f"ui/{self.name}.png").rpartition("/")
        for look in ("", *self.looks):
            canvas = Canvas(self.width, self.height)
            self.draw(canvas)
            yield f"{folder}/{look}{file}", canvas.document(look)
