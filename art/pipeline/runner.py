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

from . import ART, BUILD, RES

JPEG_QUALITY = 90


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
    stale = [job for job in jobs if force or _is_stale(job)]
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        outcomes = list(pool.map(_perform, stale))
    print(f"{sum(outcomes)} made, {outcomes.count(False)} failed, "
          f"{len(jobs) - len(stale)} unchanged")
    return all(outcomes)


def _stamp(job):
    return BUILD / "stamps" / job.paths[0]


def _is_stale(job):
    files = [_stamp(job), *(RES / path for path in job.paths)]
    return not all(file.exists() for file in files) or _stamp(job).read_text() != job.fingerprint()


def _perform(job):
    try:
        fingerprint = job.fingerprint()
        for path, content in job.results():
            _write(RES / path, _encode(path, content))
        _write(_stamp(job), fingerprint.encode())
        return True
    except Exception:
        print(f"{job.paths[0]}: {traceback.format_exc(limit=-2)}", file=sys.stderr)
        return False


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
