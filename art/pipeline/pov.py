"""Pictures rendered by POV-Ray, in the studio of scenes/studio.inc."""

import hashlib
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter

from . import ART, BUILD
from .job import Job

SCENES = ART / "scenes"
CACHE = BUILD / "renders"
SHADOW_COLOUR = (3, 6, 16)
SHADOW_OPACITY = 0.8
# Blur radius as a share of the picture's width, and strength.
BLOOM_LAYERS = ((0.006, 0.55), (0.022, 0.75))


def camera(span, target=(0, 0, 0), azimuth=45, elevation=32, distance=0):
    """A view `span` units wide, with the studio's lights; in perspective if given a `distance`.

    At azimuth 0 it looks along +z with +x to the right; at 45 it sees the -z side on the left and
    the +x side on the right.
    """
    x, y, z = target
    return f"Studio({span}, <{x}, {y}, {z}>, {azimuth}, {elevation}, {distance})"


def render(body, size, view, shadow=False, bloom=1.0, supersample=2):
    """The objects in `body` as an RGBA image of `size` pixels, seen through `view`.

    `shadow` is the strength of their soft shadow on the plane y = 0, `bloom` that of the halo
    around whatever glows.
    """
    width, height = size
    half = (width // 2, height // 2)
    picture = trace(body, (width * supersample, height * supersample), view, "Beauty")
    picture = picture.resize(size, Image.LANCZOS)
    if shadow:
        floor = trace(body, half, view, "Shadow")
        picture = Image.alpha_composite(_shadow(floor, size, shadow), picture)
    if bloom:
        picture = add_light(picture, _halo(trace(body, size, view, "Glow")) * bloom)
    return picture


def job(path, body, size, view, **options):
    """A job for `render`, which follows changes to the files that `body` includes."""
    return Job(path, render, body, size, view, sources=includes(body), **options)


def includes(body):
    """The studio and every file under scenes/ that `body` includes, directly or not."""
    found = {SCENES / "studio.inc"}
    pending = [body]
    while pending:
        for name in re.findall(r'#include\s+"([^"]+)"', pending.pop()):
            file = SCENES / name
            if file.exists() and file not in found:
                found.add(file)
                pending.append(file.read_text())
    return sorted(found)


def trace(body, size, view, render_pass="Beauty"):
    """One raw pass ("Beauty", "Glow" or "Shadow"), kept under build/ for the next time."""
    scene = (f'#version 3.7;\n#include "studio.inc"\n#declare Pass = {render_pass}Pass;\n{view}\n'
             f"union {{\n{body}\n#if (Pass = ShadowPass) no_image #end }}\n")
    recipe = repr((scene, size, [file.read_text() for file in includes(body)]))
    cached = CACHE / f"{hashlib.sha256(recipe.encode()).hexdigest()[:24]}.png"
    if not cached.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as folder:
            _run_povray(scene, size, Path(folder)).replace(cached)
    return Image.open(cached).convert("RGBA")


def add_light(picture, light):
    """Screens `light` (rows of RGB from 0 to 1) over a picture, its transparent parts included."""
    pixels = np.asarray(picture, np.float32) / 255
    light = np.clip(light, 0, 1)
    colour = 1 - (1 - pixels[..., :3] * pixels[..., 3:]) * (1 - light)
    alpha = 1 - (1 - pixels[..., 3:]) * (1 - light.max(axis=2, keepdims=True))
    straight = np.concatenate([colour / np.maximum(alpha, 1e-4), alpha], axis=2)
    return Image.fromarray((np.clip(straight, 0, 1) * 255 + 0.5).astype(np.uint8))


def _run_povray(scene, size, folder):
    (folder / "scene.pov").write_text(scene)
    command = ["povray", "+Iscene.pov", "+Oout.png", f"+L{SCENES}", f"+W{size[0]}", f"+H{size[1]}",
               "+FN", "+UA", "-A", "-D", "-V", "+WT2"]
    result = subprocess.run(command, cwd=folder, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError("\n".join(result.stderr.splitlines()[-8:]))
    return folder / "out.png"


def _halo(glow):
    lit = Image.alpha_composite(Image.new("RGBA", glow.size, "black"), glow).convert("RGB")
    return sum(np.asarray(lit.filter(ImageFilter.GaussianBlur(radius * lit.width)), np.float32)
               * strength / 255 for radius, strength in BLOOM_LAYERS)


def _shadow(floor, size, strength):
    light = floor.convert("L").resize(size, Image.BICUBIC).filter(ImageFilter.GaussianBlur(2))
    light = np.asarray(light, np.float32)
    darkness = np.clip((1 - light / np.percentile(light, 95) - 0.03) * strength, 0, 1)
    # A shadow that reaches the picture's edge fades out instead of being cut off.
    for axis, length in enumerate(darkness.shape):
        ramp = np.clip(np.minimum(np.arange(length), np.arange(length)[::-1]) / length / 0.06, 0, 1)
        darkness *= np.expand_dims(ramp, 1 - axis)
    shadow = Image.new("RGBA", size, SHADOW_COLOUR)
    shadow.putalpha(Image.fromarray((darkness * 255 * SHADOW_OPACITY).astype(np.uint8)))
    return shadow
