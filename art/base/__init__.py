"""What the families of the base screen share: its scenes, its layout and its terrain."""
