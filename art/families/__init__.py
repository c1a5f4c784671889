"""One module or package for each family of pictures or sounds; its `jobs()` yields the work."""
