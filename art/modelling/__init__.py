"""Solids composed in Python, for the things that are shown on their own: ships, emblems, items, crews."""
