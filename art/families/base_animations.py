"""The two sheets of the base screen's animations. The game addresses their frames by number."""

from concurrent.futures import ThreadPoolExecutor
from functools import partial

from PIL import Image

from base import stage
from pipeline import sprites
from pipeline.job import Job

RENDERS_AT_A_TIME = 3
CANNON_HEADINGS = (10, -5, -20, None, -35, -20, -5)
RADAR_NAMES = (*range(10), 91)


def placed(picture, size, scale, offset):
    """A frame that covers `size` points at the slot once shown at `scale`, `offset` from it."""
    width, height = (round(side / scale) for side in size)
    shift_x, shift_y = (round(-2 * distance / scale) for distance in offset)
    frame = Image.new("RGBA", (2 * (width + abs(shift_x)), 2 * (height + abs(shift_y))))
    frame.paste(picture.resize((2 * width, 2 * height), Image.LANCZOS),
                (abs(shift_x) + shift_x, abs(shift_y) + shift_y))
    return frame


def work(building, names, scale=0.88, offset=(0, 0), over="Idle", state="Working"):
    """The frames that set a building to work, when drawn over its picture in the state `over`."""
    def frame(index):
        moment = stage.render(building, state=state, phase=round(index / len(names), 4))
        change = sprites.overlay(stage.render(building, state=over), moment)
        return placed(change, stage.shown_size(building), scale, offset)

    return {name: partial(frame, index) for index, name in enumerate(names)}


def machine(call, points, drop, phase=0, shadow=True):
    return partial(stage.render, "machines", call, "Working", phase, points, drop, shadow)


def scaffolding(phase):
    picture = machine("Scaffolding()", stage.PICTURE, stage.GROUND_DROP, phase, shadow=False)()
    return placed(picture, (stage.PICTURE, stage.PICTURE), 0.88, (-10, 0))


def robot(heading, loaded, extra="", phase=0):
    return machine(f"Robot({heading}, {loaded}) {extra}", 72, 6, phase)


def numbered(prefix, count, first=0, digits=1):
    return [f"{prefix}_{number:0{digits}}" for number in range(first, first + count)]


def first_sheet():
    return {
        **work("robotics_factory", numbered("arm", 12), over="Bare"),
        **work("warp_gate", numbered("swirl", 8), scale=0.7),
        **work("crystal_mine", numbered("crystal_mine", 8)),
        **work("solar_plant", numbered("solar_plant", 8)),
        **work("shipyard", numbered("shipyard_light", 8)),
        **work("fusion_reactor", numbered("sparks", 6), offset=(-35, -50)),
        **dict.fromkeys(numbered("unused", 2), sprites.blank),
        **work("crystal_storage", numbered("crystal_storage", 8), scale=0.82, offset=(3, 2)),
        **work("metal_storage", numbered("metal_storage", 8)),
        **work("metal_mine", numbered("melt", 8)),
        **work("nanite_factory", numbered("nanite_factory", 8)),
        **{f"cannon_{index}":
           sprites.blank if heading is None else machine(f"Cannon({heading})", 110, 10)
           for index, heading in enumerate(CANNON_HEADINGS)},
    }


def second_sheet():
    drilling = "Sparks(<0.2, 0.5, -1.3>, 0.7, Ice)"
    return {
        **work("deuterium_storage", numbered("a_qiticangku", 10, digits=5)),
        **work("deuterium_mine", numbered("a_qitijiagong", 8, digits=5)),
        **work("alliance_base", [f"a_radar_{name}" for name in RADAR_NAMES], over="Bare"),
        "a_radar_92": sprites.blank,
        "a_robot_1": robot(-10, "false"),
        "a_robot_2": robot(170, "true"),
        **{name: partial(scaffolding, round(index / 3, 4))
           for index, name in enumerate(numbered("a_shengji", 3))},
        **work("shipyard", numbered("a_shipyard_work", 8, first=1), state="Busy"),
        **work("research_lab", numbered("a_shiyanshi", 8, digits=5)),
        **{name: robot(-10, "false", drilling, index / 4)
           for index, name in enumerate(numbered("a_spark", 3, first=1))},
        **work("moon_base", numbered("a_yueqiujidi", 9, digits=5)),
        **work("radar", [f"b_dt_radar_{name}" for name in RADAR_NAMES], scale=0.85, over="Bare"),
        "b_dt_radar_92": sprites.blank,
    }


SHEETS = {"animation1": first_sheet, "animation2": second_sheet}


def sheet(name):
    makers = SHEETS[name]()
    with ThreadPoolExecutor(RENDERS_AT_A_TIME) as pool:
        frames = pool.map(lambda make: make(), makers.values())
        return sprites.pack(dict(zip(makers, frames)))


def jobs():
    for name in SHEETS:
        yield Job([f"sprite/{name}.png", f"sprite/{name}.json"], sheet, name,
                  sources=stage.sources("machines", *stage.BUILDINGS))
