"""Turns a shape into a picture that it fills, and sets pictures on their backings."""
import numpy as np
from PIL import Image, ImageFilter

from pipeline import pov, svg
from pipeline.job import Job

from .shapes import rotation

DISTANCE = 30
CONTRAST = 0.4
SOURCES = ("scenes/studio.inc", "scenes/finishes.inc")

TILE = "M9,1H79V71L71,79H1V9Z"
HEXAGON = "M40,1L74,20.5V59.5L40,79L6,59.5V20.5Z"
# The lit middle and the edge of a backing.
TINTS = {
    "blue": ("#1d5c94", "#5fb8e8"),
    "teal": ("#14686c", "#55d6cc"),
    "violet": ("#53358f", "#b48cf5"),
    "amber": ("#84541c", "#f2b455"),
    "red": ("#7c2428", "#f07868"),
    "green": ("#23683f", "#72dc98"),
    "steel": ("#44546c", "#a4b8d0")
}


def job(path, make, *arguments):
    return Job(path, make, *arguments, sources=SOURCES)


def by_name(*models):
    return {model.__name__: model for model in models}


def photograph(shape, size, yaw=0, pitch=0, fill=.92, bloom=.8):
    """`shape` turned by `yaw` and seen from `pitch` degrees above, taking up `fill` of the picture."""
    size = (size, size) if isinstance(size, int) else size
    shape = shape.fit(10).turn(y=yaw)
    tilt = rotation(-pitch, 0, 0)
    seen, middle = shape.points @ tilt, np.zeros(2)
    for _ in range(4):  # Moving the camera changes the perspective, so close in on the middle.
        flat = (seen[:, :2] - middle) * DISTANCE / (DISTANCE + seen[:, 2:])
        middle += (flat.min(0) + flat.max(0)) / 2
    width, height = np.ptp(flat, axis=0)
    span = max(width, height * size[0] / size[1]) / fill
    view = pov.camera(round(span, 3), (np.append(middle, 0) @ tilt.T).round(3), 0, pitch, DISTANCE)
    # The studio's sun only grazes what faces the camera.
    body = f'#include "finishes.inc"\nCloseUpLight({.62 if pitch < 22 else .25})\n{shape.text}'
    return graded(pov.render(body, size, view, bloom=bloom, supersample=2 if size[0] > 170 else 3))


def graded(picture):
    """With the contrast that a small picture needs, and no halo cut off by its edge."""
    pixels = np.asarray(picture, np.float32) / 255
    colour = pixels[..., :3]
    colour += CONTRAST * (colour * colour * (3 - 2 * colour) - colour)
    for axis, length in enumerate(pixels.shape[:2]):
        margin = np.minimum(np.arange(length), np.arange(length)[::-1])
        pixels[..., 3] *= np.expand_dims(np.clip((margin + 0.5) / length / 0.02, 0, 1), 1 - axis)
    return Image.fromarray((pixels * 255 + 0.5).astype(np.uint8))


def backing(outline, tint, pixels):
    middle, edge = TINTS[tint]
    rays = "".join(f'<path d="M40,40L34,-20H46Z" transform="rotate({a} 40 40)"/>' for a in range(0, 360, 24))
    return svg.render(
        svg.document(
            80, 80, f'''
        <radialGradient id="g" cx=".44" cy=".4" r=".72"><stop stop-color="{middle}"/>
          <stop offset="1" stop-color="#060d1c"/></radialGradient>
        <clipPath id="c"><path d="{outline}"/></clipPath><path d="{outline}" fill="url(#g)"/>
        <g clip-path="url(#c)" fill="{edge}" opacity=".05">{rays}</g>
        <circle cx="40" cy="40" r="29" fill="none" stroke="{edge}" stroke-width=".5" opacity=".22"/>'''), pixels / 80)


def mount(picture, tint, outline=TILE, cropped=False):
    """`picture` on a tinted backing with a lit edge: in front of the edge or, `cropped`, inside it."""
    ground = backing(outline, tint, picture.width)
    edge = svg.render(
        svg.document(
            80, 80, f'''
        <linearGradient id="e" x2="1" y2="1"><stop stop-color="{TINTS[tint][1]}"/>
          <stop offset="1" stop-color="{TINTS[tint][0]}"/></linearGradient>
        <path d="{outline}" fill="none" stroke="url(#e)" stroke-width="1.5"/>'''), picture.width / 80)
    shadow = Image.new("RGBA", picture.size, pov.SHADOW_COLOUR)
    shadow.putalpha(picture.getchannel("A").filter(ImageFilter.GaussianBlur(4)).point(lambda a: a * .7))
    result = ground.copy()
    result.alpha_composite(shadow, (2, 3))
    if cropped:
        result.alpha_composite(picture)
    result.putalpha(ground.getchannel("A"))
    result.alpha_composite(edge)
    return result if cropped else Image.alpha_composite(result, picture)
