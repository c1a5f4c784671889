"""The star map: its cells and what stands in them, their detail panels, the minimap, the route lines,
the bookmark panels and the side panels. README.md lists every picture with the size it is drawn at.
"""

from modelling.photograph import job as photograph_job
from pipeline import embedding
from pipeline.job import Job

from ..emblems.pictures import icon
from ..planets import nebula
from . import controls, fleets, minimap, systems

TABLES = (controls, minimap, systems)
# The resource after a mine's level, as the top bar and the store show it.
MINE_RESOURCES = (("metal", "metal"), ("cry", "crystal"), ("deu", "deuterium"))
FLEET_TOKEN = 120


def jobs():
    for module in TABLES:
        for picture in module.PICTURES:
            for path, source in picture.files():
                yield embedding.job(path, source)
    yield Job("ui/critical_system_bg_1.png", nebula, 760, 41, "1c0c40 4a2290 9c44c8 e07cd0 a4e4ff ffffff")
    for short, resource in MINE_RESOURCES:
        yield photograph_job(f"ui/star_view_panel_{short}_btn.png", icon, resource, (96, 96))
    for relation in fleets.MODELS:
        suffix = "" if relation == "own" else f"_{relation}"
        yield photograph_job(f"ui/route_moving_point{suffix}.png", fleets.token, relation, FLEET_TOKEN)
