"""The unit of work, and how it knows that it is out of date."""

import hashlib
import inspect
from pathlib import Path

from . import ART


class Job:
    """Makes the file `path` under res/ by calling `make(*arguments, **options)`.

    `make` returns a PIL image, text or bytes. Given a list of paths, it returns one result for
    each. The job runs again when its arguments change (they need a stable `repr`), or one of its
    `sources`, or the module of `make` or a module of ours that it imports.
    """

    def __init__(self, path, make, *arguments, sources=(), **options):
        self.paths = [path] if isinstance(path, str) else list(path)
        self._single = isinstance(path, str)
        self._make = make
        self._arguments = arguments
        self._options = options
        self._sources = sources

    def results(self):
        """Does the work and pairs each path with its content."""
        made = self._make(*self._arguments, **self._options)
        return zip(self.paths, [made] if self._single else made, strict=True)

    def fingerprint(self):
        recipe = (self.paths, self._make.__qualname__, self._arguments, self._options)
        digest = hashlib.sha256(repr(recipe).encode())
        files = _module_files(inspect.getmodule(self._make), set())
        for file in sorted(files | {ART / source for source in self._sources}):
            digest.update(file.read_bytes())
        return digest.hexdigest()


def _module_files(module, found):
    """The files of `module` and of everything under art/ that it imports."""
    file = Path(getattr(module, "__file__", None) or "/").resolve()
    if file not in found and file.is_relative_to(ART) and file.name != "__init__.py":
        found.add(file)
        for value in list(vars(module).values()):
            if inspect.ismodule(value) or inspect.isfunction(value) or inspect.isclass(value):
                _module_files(inspect.getmodule(value), found)
    return found
