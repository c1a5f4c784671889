"""Portraits of the officers and of the flagships' crews."""
from .portraits import jobs
