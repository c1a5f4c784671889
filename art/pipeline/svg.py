"""Pictures drawn as SVG."""

import io
import subprocess

from PIL import Image

from .job import Job

PIXELS_PER_POINT = 2


def document(width, height, body):
    """Wraps SVG elements, laid out in points, in a document."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{body}</svg>')


def render(source, scale=PIXELS_PER_POINT):
    """An SVG document as an RGBA image."""
    png = subprocess.run(["rsvg-convert", "--zoom", str(scale)], input=source.encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def job(path, source, scale=PIXELS_PER_POINT):
    return Job(path, render, source, scale)
