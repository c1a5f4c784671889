"""Sprite sheets: frames trimmed and packed into one picture, with the descriptor the game reads."""

import json
import math
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageFilter

PIXELS_PER_POINT = 2
GAP = 1  # Points between frames, so that scaling does not bleed one into the next.
FAINTEST_ALPHA = 6
LEAST_CHANGE = 11


@dataclass
class _Cut:
    """What is left of a frame without its transparent border. Measures are in points."""

    picture: Image.Image
    source: dict
    width: int
    height: int
    x: int = 0
    y: int = 0


def pack(frames):
    """Turns a dict of named images, in frame order, into a picture and its JSON descriptor."""
    cuts = [_trim(frame) for frame in frames.values()]
    width, height = _arrange(cuts)
    picture = Image.new("RGBA", (width * PIXELS_PER_POINT, height * PIXELS_PER_POINT))
    for cut in cuts:
        picture.paste(cut.picture, (cut.x * PIXELS_PER_POINT, cut.y * PIXELS_PER_POINT))
    rectangles = [dict(x=cut.x, y=cut.y, width=cut.width, height=cut.height, **cut.source)
                  for cut in cuts]
    descriptor = {
        "sheet": {"frames": rectangles, "sheetContentWidth": width, "sheetContentHeight": height},
        "frameIndex": {name: number for number, name in enumerate(frames, 1)},
    }
    return picture, json.dumps(descriptor).replace("}, ", "},\n") + "\n"


def blank():
    """A frame that only keeps the numbering."""
    return Image.new("RGBA", (PIXELS_PER_POINT, PIXELS_PER_POINT))


def overlay(still, frame):
    """The least that has to be drawn over the image `still` to make it look like `frame`."""
    below, wanted = _premultiplied(still), _premultiplied(frame)
    change = wanted - below
    amount = Image.fromarray((abs(change).max(axis=2) * 255).astype(np.uint8))
    # Blurring drops specks: stray reflections, which would only widen the frame's rectangle.
    changed = amount.filter(ImageFilter.BoxBlur(3)).point(lambda level: 255 * (level > LEAST_CHANGE))
    region = changed.filter(ImageFilter.MaxFilter(9)).filter(ImageFilter.GaussianBlur(2))
    needed = (abs(change) / np.maximum(np.where(change > 0, 1 - below, below), 0.05)).max(axis=2)
    # Covering solid parts more than needed keeps them from showing through once scaled.
    alpha = np.clip(needed * np.where(wanted[..., 3] > 0.98, 3, 1), 0, 1)[..., None]
    colour = (wanted[..., :3] - (1 - alpha) * below[..., :3]) / np.maximum(alpha, 1e-3)
    pixels = np.concatenate([colour, alpha * np.asarray(region)[..., None] / 255], axis=2)
    return Image.fromarray((np.clip(pixels, 0, 1) * 255 + 0.5).astype(np.uint8))


def _premultiplied(image):
    return np.asarray(image.convert("RGBa"), np.float32) / 255


def _trim(frame):
    visible = frame.getchannel("A").point(lambda alpha: 255 * (alpha >= FAINTEST_ALPHA))
    frame = Image.composite(frame, Image.new("RGBA", frame.size), visible)
    left, top, right, bottom = (edge / PIXELS_PER_POINT for edge in visible.getbbox() or (0, 0, 1, 1))
    box = (math.floor(left), math.floor(top), math.ceil(right), math.ceil(bottom))
    source = dict(sourceX=box[0], sourceY=box[1], sourceWidth=frame.width // PIXELS_PER_POINT,
                  sourceHeight=frame.height // PIXELS_PER_POINT)
    return _Cut(frame.crop([edge * PIXELS_PER_POINT for edge in box]), source,
                box[2] - box[0], box[3] - box[1])


def _arrange(cuts):
    """Places the cuts on shelves, tallest first, and returns the size that holds them."""
    area = sum((cut.width + GAP) * (cut.height + GAP) for cut in cuts)
    width = max(math.ceil(math.sqrt(area * 1.1)), *(cut.width for cut in cuts))
    x = y = bottom = 0
    for cut in sorted(cuts, key=lambda cut: -cut.height):
        if x + cut.width > width:
            x, y = 0, bottom + GAP
        cut.x, cut.y = x, y
        x += cut.width + GAP
        bottom = max(bottom, y + cut.height)
    return width, bottom
