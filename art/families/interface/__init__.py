"""The flat interface: res/ui and res/mask.

Each module below ends in a table of `Picture` rows: a name, a size in points, a template with its
options, and the derived looks it needs. To add a picture, add a row and run `art/build interface`.
"""

from pipeline import embedding

from . import (alliance, backdrops, banners, battle, buttons, flagships, frames, galaxy, hud, icons,
               rankings)

TABLES = (alliance, backdrops, banners, battle, buttons, flagships, frames, galaxy, hud, icons, rankings)


def jobs():
    for module in TABLES:
        for picture in module.PICTURES:
            for path, source in picture.files():
                yield embedding.job(path, source)
