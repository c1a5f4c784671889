"""Sets the emblems on their backings, and draws the resource icons, blueprints and luck boxes."""
from PIL import Image, ImageOps

from modelling import props
from modelling.photograph import HEXAGON, by_name, job, mount, photograph
from pipeline import svg

from ..ships import flagships
from . import items, research

RESEARCH = by_name(*(model for models in research.BY_TINT.values() for model in models))
ITEMS = by_name(items.speedup_quantum, items.title_example, *(m for models in items.BY_TINT.values() for m in models))
RESOURCES = {
    "metal": items.metal_small,
    "crystal": props.crystals,
    "deuterium": props.canister,
    "darkmatter": props.dark_matter,
    "energy": lambda: props.bolt("AmberLight").scale(1.2, 1, 1)
}
# File under res/ui, resource, and size in pixels.
ICONS = [
    *((f"{name}_icon", name, (96, 96)) for name in RESOURCES), ("metal_resource_icon", "metal", (81, 54)),
    ("cry_resource_icon", "crystal", (78, 69)), ("deu_resource_icon", "deuterium", (48, 69)),
    *((f"territory_res_{short}_icon", name, (64, 66))
      for short, name in (("metal", "metal"), ("cry", "crystal"), ("deu", "deuterium"), ("dm", "darkmatter")))
]
CARD = (220, 300)


def research_emblem(name, tint):
    return mount(photograph(RESEARCH[name](), 192, 14, 16, .74), tint, HEXAGON)


def item(name, tint):
    return mount(photograph(ITEMS[name](), 160, 14, 16, .8), tint)


def icon(resource, size):
    picture = photograph(RESOURCES[resource](), (size[0] * 2, size[1] * 2), 10, 16, .95, .3)
    return picture.resize(size, Image.LANCZOS)


def blueprint(index):
    grid = "".join(f"M{n},5V75M5,{n}H75" for n in range(10, 80, 10))
    picture = svg.render(
        svg.document(
            80, 80, f'''<g fill="none" stroke="#bff2ff">
        <path d="{grid}" stroke-width=".5" opacity=".3"/>
        <path d="M10,72H70M10,69V75M70,69V75M72,10V66M69,10H75M69,66H75" opacity=".8"/></g>'''))
    plan = photograph(flagships.FLAGSHIPS[index](), 160, -45, 89, .8, 0)
    drawing = Image.new("RGBA", plan.size)
    drawing.paste(ImageOps.colorize(plan.convert("L"), "#0b3a86", "#ffffff", "#62c4ff"))
    drawing.putalpha(plan.getchannel("A"))
    picture.alpha_composite(drawing)
    return mount(picture, "blue")


def burst(x, y, radius, colour):
    rays = "".join(f'<path d="M0,0L{-radius / 9},{-radius}h{radius / 4.5}Z" transform="rotate({a})"/>'
                   for a in range(0, 360, 30))
    return f'''<radialGradient id="burst" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}">
        <stop stop-color="{colour}" stop-opacity=".75"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>
        </radialGradient><g transform="translate({x} {y})" fill="url(#burst)" opacity=".6"><circle r="{radius}"/>{rays}</g>'''


def card(metal, paint, glow, light, dark):
    picture = svg.render(
        svg.document(
            *CARD, f'''
        <linearGradient id="face" x2="0" y2="1"><stop stop-color="{dark}"/><stop offset=".8" stop-color="#070f1e"/></linearGradient>
        <linearGradient id="rim" x2="1" y2="1"><stop stop-color="#fff"/><stop offset=".25" stop-color="{light}"/>
          <stop offset=".6" stop-color="{dark}"/><stop offset="1" stop-color="{light}"/></linearGradient>
        <path d="M20,2H200L218,20V280L200,298H20L2,280V20Z" fill="url(#face)" stroke="url(#rim)" stroke-width="3"/>
        <path d="M23,9H197L211,23V277L197,291H23L9,277V23Z" fill="none" stroke="{light}" stroke-width=".6" opacity=".5"/>
        <path d="M75,2H145L137,12H83ZM75,298H145L139,292H81Z" fill="{light}"/>{burst(110, 110, 100, light)}'''))
    picture.alpha_composite(photograph(items.chest(metal, paint, glow), (340, 300), -24, 20), (50, 80))
    return picture


def opened_box():
    picture = svg.render(svg.document(300, 200, burst(150, 100, 100, "#ffd070")))
    picture.alpha_composite(photograph(items.opened_chest(), (600, 400), -18, 20, .94))
    return picture


def jobs():
    for tint, models in research.BY_TINT.items():
        yield from (job(f"research/{m.__name__}.png", research_emblem, m.__name__, tint) for m in models)
    for tint, models in items.BY_TINT.items():
        yield from (job(f"store_item/{m.__name__}.png", item, m.__name__, tint) for m in models)
    yield from (job(f"store_item/bp_{301 + i}.png", blueprint, i) for i in range(len(flagships.FLAGSHIPS)))
    yield from (job(f"ui/{file}.png", icon, resource, size) for file, resource, size in ICONS)
    yield job("ui/title_example.png", item, "title_example", "steel")
    yield job("ui/silver_card.png", card, "Chrome", "Navy", "Cyan", "#bfe4ff", "#27456b")
    yield job("ui/gold_card.png", card, "Gold", "Red", "Amber", "#ffd070", "#5e3f16")
    yield job("ui/box_opened.png", opened_box)
    # Only the local server has this one, so that the game has to download it.
    yield job("../server/assets/speedup_quantum.png", item, "speedup_quantum", "violet")
