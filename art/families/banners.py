"""The local server's event banners, put together from pictures that other families render."""

import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from pipeline import ART
from pipeline.job import Job

SIZE = (1018, 174)
SPACE = (5, 10, 22)

# Each banner's glow and its pictures: path, centre x and y, width. The client writes over the upper left
# and the lower right corner, so those stay dark.
BANNERS = (
    ((150, 40, 25), (("ui/solar_system/pirate.png", 820, 22, 210), ("ship/light_fighter.png", 330, 128, 90),
                     ("ship/light_fighter.png", 720, 66, 70), ("ship/pirate_ship.png", 520, 88, 250))),
    ((85, 40, 160), (("ui/solar_system/secret_area2.png", 570, 70, 440), ("ui/solar_system/planet_6.png", 110, 215, 230),
                     ("ship/large_cargo.png", 800, 56, 130), ("ship/spy_probe.png", 370, 120, 80))),
    ((150, 105, 25), (("ui/solar_system/planet_5.png", 930, -30, 250), ("ui/box_opened.png", 520, 86, 250),
                      ("ui/crystal_icon.png", 360, 116, 84), ("ui/metal_icon.png", 270, 128, 70),
                      ("ui/darkmatter_icon.png", 690, 62, 92))),
)


def backdrop(glow):
    image = Image.new("RGB", SIZE, SPACE)
    ImageDraw.Draw(image).ellipse((330, -30, 800, 170), fill=glow)
    image = image.filter(ImageFilter.GaussianBlur(90))
    stars = Image.new("RGB", SIZE)
    dice = random.Random(sum(glow))
    for _ in range(260):
        shade = dice.randrange(50, 230)
        stars.putpixel((dice.randrange(SIZE[0]), dice.randrange(SIZE[1])), (shade,) * 3)
    return ImageChops.screen(image, stars)


def banner(glow, pictures):
    image = backdrop(glow)
    for path, x, y, width in pictures:
        picture = Image.open(ART.parent / "res" / path).convert("RGBA")
        picture = picture.resize((width, width * picture.height // picture.width), Image.LANCZOS)
        image.paste(picture, (x - picture.width // 2, y - picture.height // 2), picture)
    ImageDraw.Draw(image).rectangle((0, 0, SIZE[0] - 1, SIZE[1] - 1), outline=(46, 117, 158), width=2)
    return image


def jobs():
    for number, (glow, pictures) in enumerate(BANNERS, 1):
        yield Job(f"../server/assets/event_{number}.jpg", banner, glow, pictures,
                  sources=[f"../res/{path}" for path, *_ in pictures])
