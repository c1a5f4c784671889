"""Ships, flagships, defences and stations."""
from .pictures import jobs
