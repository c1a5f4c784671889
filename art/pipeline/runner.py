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
    """Runs the jobs that need it, each after the jobs that make what it reads, which are run too
    where they need it. Says whether all of them succeeded."""
    chosen = {id(job) for job in jobs}
    made = failed = unchanged = 0
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        for batch in _rounds(jobs):
            # Only now, since what a job reads may have been made in an earlier round.
            ledger = _read_ledger()
            stale = [job for job in batch if (force and id(job) in chosen) or _is_stale(job, ledger)]
            unchanged += len(batch) - len(stale)
            for job, fingerprint in zip(stale, pool.map(_perform, stale)):
                if fingerprint:
                    _write_ledger(_read_ledger() | {job.paths[0]: fingerprint})
                    made += 1
                else:
                    failed += 1
    print(f"{made} made, {failed} failed, {unchanged} unchanged")
    return not failed


def _rounds(jobs):
    """The jobs and those that make what they read, directly or not, in rounds: a job comes in a
    later round than the makers of what it reads."""
    makers = {path: job for family in select([]).values() for job in family for path in job.paths}
    makers |= {path: job for job in jobs for path in job.paths}
    levels = {}

    def level(job, readers=()):
        if id(job) in readers:
            sys.exit(f"{job.paths[0]} reads itself, by way of the pictures it embeds")
        if id(job) not in levels:
            below = [level(makers[path], (*readers, id(job)))
                     for path in getattr(job, "reads", ()) if path in makers]
            levels[id(job)] = (job, 1 + max(below, default=-1))
        return levels[id(job)][1]

    for job in jobs:
        level(job)
    rounds = [[] for _ in range(1 + max((number for _, number in levels.values()), default=-1))]
    for job, number in levels.values():
        rounds[number].append(job)
    return rounds


def _read_ledger():
    return dict(line.split() for line in LEDGER.read_text().splitlines())


def _write_ledger(ledger):
    LEDGER.write_text("".join(f"{path} {fingerprint}\n" for path, fingerprint in sorted(ledger.items())
                              if (RES / path).exists()))


def _fingerprint(job):
    return job.fingerprint()[:FINGERPRINT_DIGITS]


def _is_stale(job, ledger):
    try:
        fingerprint = _fingerprint(job)
    except FileNotFoundError:
        return True  # It reads what is not there; trying says which.
    return ledger.get(job.paths[0]) != fingerprint or not all((RES / path).exists() for path in job.paths)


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
