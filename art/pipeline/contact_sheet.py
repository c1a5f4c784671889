"""Lays a family's pictures side by side, to be judged together."""

import math

from PIL import Image, ImageDraw

from . import BUILD, RES

WIDTH = 1920
SMALLEST_CELL = 128
LABEL_HEIGHT = 14
BACKGROUND = (34, 46, 64)
LABEL_COLOUR = (191, 242, 255)


def write(name, jobs):
    """Writes the sheet and returns its path."""
    files = [RES / path for job in jobs for path in job.paths
             if path.endswith((".png", ".jpg")) and (RES / path).exists()]
    columns = max(1, min(math.ceil(math.sqrt(len(files) * 1.4)), WIDTH // SMALLEST_CELL))
    cell = WIDTH // columns
    rows = max(1, math.ceil(len(files) / columns))
    sheet = Image.new("RGB", (WIDTH, rows * (cell + LABEL_HEIGHT)), BACKGROUND)
    for index, file in enumerate(files):
        left, top = index % columns * cell, index // columns * (cell + LABEL_HEIGHT)
        picture = Image.open(file).convert("RGBA")
        picture.thumbnail((cell - 4, cell - 4), Image.LANCZOS)
        corner = (left + (cell - picture.width) // 2, top + (cell - picture.height) // 2)
        sheet.paste(picture, corner, picture)
        ImageDraw.Draw(sheet).text((left + 2, top + cell), file.stem[-cell // 6:], LABEL_COLOUR)
    target = BUILD / f"{name}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(target, compress_level=1)
    return target
