"""SVG pictures that set other pictures from res/ into themselves.

Such a picture names what it embeds as `href="res:PATH"`, and the file is read only when the picture
is rendered. So the runner can make the embedded pictures first, and listing the jobs reads nothing.
"""

import base64
import hashlib
import re

from . import RES, svg
from .job import Job

_REFERENCE = re.compile(r'href="res:([^"]+)"')


def reference(path):
    """The value of an SVG `href` that stands for the picture at `path` under res/."""
    return f"res:{path}"


class EmbeddingJob(Job):
    """A job that reads the files `reads` under res/, which other jobs may make.

    It is out of date when one of them has changed as well.
    """

    def __init__(self, path, make, *arguments, reads, **options):
        super().__init__(path, make, *arguments, **options)
        self.reads = reads

    def fingerprint(self):
        digest = hashlib.sha256(super().fingerprint().encode())
        for path in self.reads:
            digest.update((RES / path).read_bytes())
        return digest.hexdigest()


def job(path, source, scale=svg.PIXELS_PER_POINT):
    """A job for `svg.render`, which waits for the pictures that `source` embeds, if any."""
    reads = tuple(dict.fromkeys(_REFERENCE.findall(source)))
    if not reads:
        return svg.job(path, source, scale)
    return EmbeddingJob(path, render, source, scale, reads=reads)


def render(source, scale=svg.PIXELS_PER_POINT):
    def embed(match):
        data = base64.b64encode((RES / match[1]).read_bytes()).decode()
        return f'href="data:image/png;base64,{data}"'

    return svg.render(_REFERENCE.sub(embed, source), scale)
