"""Finds the families' jobs, runs those that are out of date and stores what they make."""

import importlib
import io
import multiprocessing
import pkgutil
import subprocess
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor

from PIL import Image

from . import ART, RES

JPEG_QUALITY = 90
# What each result was made from. It is committed with them, so a fresh checkout has nothing to render.
LEDGER = ART / "rendered.txt"
FINGERPRINT_DIGITS = 12


def select(filters):
    """Maps family names to their jobs that match a filter: a family's name or part of a path."""
    names = [module.name for module in pkgutil.iter_modules([str(ART / "families")])]
    fragments = [text for text in filters if text not in names]
    families = {}
    for name in names:
        whole = not filters or name in filters
        if whole or fragments:
            jobs = [job for job in importlib.import_module(f"families.{name}").jobs()
                    if whole or any(text in path for text in fragments for path in job.paths)]
            if jobs:
                families[name] = jobs
    return families


def run(jobs, workers, force):
    """Runs the jobs that need it, and says whether all of them succeeded."""
    ledger = _read_ledger()
    stale = [job for job in jobs if force or _is_stale(job, ledger)]
    failed = 0
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        for job, fingerprint in zip(stale, pool.map(_perform, stale)):
            if fingerprint:
                _write_ledger(_read_ledger() | {job.paths[0]: fingerprint})
            else:
                failed += 1
    print(f"{len(stale) - failed} made, {failed} failed, {len(jobs) - len(stale)} unchanged")
    return not failed


def _read_ledger():
    return dict(line.split() for line in LEDGER.read_text().splitlines())


def _write_ledger(ledger):
    LEDGER.write_text("".join(f"{path} {fingerprint}\n" for path, fingerprint in sorted(ledger.items())
                              if (RES / path).exists()))


def _fingerprint(job):
    return job.fingerprint()[:FINGERPRINT_DIGITS]


def _is_stale(job, ledger):
    return (ledger.get(job.paths[0]) != _fingerprint(job)
            or not all((RES / path).exists() for path in job.paths))


def _perform(job):
    """Returns the fingerprint of what it made, or None."""
    try:
        fingerprint = _fingerprint(job)
        for path, content in job.results():
            _write(RES / path, _encode(path, content))
        return fingerprint
    except Exception:
        print(f"{job.paths[0]}: {traceback.format_exc(limit=-2)}", file=sys.stderr)
        return None


def _write(file, data):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(data)


def _encode(path, content):
    if not isinstance(content, Image.Image):
        return content.encode() if isinstance(content, str) else content
    buffer = io.BytesIO()
    if path.endswith(".jpg"):
        content.convert("RGB").save(buffer, "JPEG", quality=JPEG_QUALITY, optimize=True)
        return buffer.getvalue()
    content.save(buffer, "PNG", compress_level=1)
    return subprocess.run(["pngquant", "--strip", "--speed", "3", "-"], input=buffer.getvalue(),
                          stdout=subprocess.PIPE, check=True).stdout
