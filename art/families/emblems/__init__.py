"""Research emblems, store items, titles, resource icons and luck boxes."""
from .pictures import jobs
