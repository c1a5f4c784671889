"""The sound effects and the two music loops, all synthesised."""

from pipeline.job import Job

from . import effects, music


def jobs():
    for name in effects.EFFECTS:
        yield Job(f"music/{name}.mp3", effects.render, name)
    yield Job("music/backgroud_music.mp3", music.base_theme)
    yield Job("music/scan_galaxy.mp3", music.galaxy_theme)
