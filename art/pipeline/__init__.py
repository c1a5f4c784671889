"""What every family of pictures and sounds is made with."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
RES = ART.parent / "res"
BUILD = ART.parent / "build" / "art"
