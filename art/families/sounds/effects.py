"""The effects. The pitched ones keep to the music's key, so that they never clash with it."""

from . import synth
from .synth import GLASS, STEEL, WOOD, glide, pad, strike, whoosh


def run(notes, step, ring, timbre=GLASS, start=0):
    """Cues for notes struck one after the other."""
    return [(start + index * step, strike(note, ring, timbre))
            for index, note in enumerate(notes.split())]


# File name: (peak level in dB, seconds of reverberation, the cues). What is heard most often, or
# many times at once like gunfire, is quietest.
EFFECTS = {
    "news_button": (-13, 0.08, lambda: [
        (0, strike("A5", 0.09)), (0, 0.4 * glide(420, 220, 0.03))]),
    "calculate_button": (-16, 0.04, lambda: run("F6", 0, 0.045, WOOD)),
    "switchtabs_button": (-15, 0.08, lambda: [
        (0, 0.5 * whoosh(1200, 3200, 0.08, 0.04)), (0.04, strike("D5", 0.08, WOOD))]),
    "info_button": (-14, 0.2, lambda: run("G5 D6", 0.06, 0.2)),
    "cancel_button": (-13, 0.12, lambda: run("C5 F4", 0.075, 0.17, WOOD)),
    "build_button": (-10, 0.3, lambda: [
        (0, glide(190, 70, 0.16)), (0, 0.6 * strike("D4", 0.22, STEEL)),
        (0.05, 0.25 * whoosh(500, 2200, 0.2, 0.12)), (0.17, 0.7 * strike("A4", 0.35, STEEL))]),
    "speedup_button": (-12, 0.3, lambda: [
        (0, 0.8 * whoosh(500, 5000, 0.34, 0.24)), *run("D5 F5 G5 A5 C6 D6 G6", 0.04, 0.14)]),
    "purchase": (-11, 0.35, lambda: [
        *run("D6 C6 F6", 0.045, 0.12, STEEL), (0.16, strike("A6", 0.5)),
        (0.16, 0.6 * strike("D6", 0.5))]),
    "logout_button": (-13, 0.5, lambda: [
        (0, 0.5 * glide(440, 110, 0.7, buzz=0.6)), *run("D5 A4 F4 D4", 0.12, 0.45)]),
    "open_mission_button": (-12, 0.45, lambda: [
        (0, 0.6 * whoosh(400, 2600, 0.24, 0.16)), *run("D5 A5 G5", 0.085, 0.42, start=0.1)]),
    "mission_complete": (-8, 0.8, lambda: [
        *run("F4 A4 C5", 0.11, 0.5), *run("F5 A5 C6", 0.025, 1.1, start=0.36),
        (0.25, 0.8 * pad(["F3", "C4", "A4"], 1.1, 0.4))]),
    "start_game": (-8, 1.1, lambda: [
        (0, 0.6 * whoosh(200, 3000, 0.8, 0.65)), (0, pad(["D3", "A3", "D4", "G4"], 1.8, 0.7)),
        (0.62, 0.8 * glide(110, 55, 0.7)), *run("D5 A5 D6", 0.1, 1.2, start=0.62)]),
    "scan_planet": (-14, 0.5, lambda: [
        (0, 0.3 * glide(700, 1050, 0.06)),
        *((0.04 + 0.17 * echo, 0.4**echo * strike("C6", 0.32, WOOD)) for echo in range(3))]),
    "enterSceneSound": (-8, 0.7, lambda: [
        (0, whoosh(3200, 220, 1.3, 0.45)), (0.1, 0.3 * glide(880, 147, 0.8, buzz=1.2)),
        (0.5, 0.6 * glide(130, 45, 0.9, buzz=0.8))]),
    "laser_weapon": (-16, 0.15, lambda: [
        (0, glide(2300, 260, 0.22, buzz=0.9)), (0.012, 0.5 * glide(1700, 200, 0.22))]),
    "missile_weapon": (-13, 0.3, lambda: [
        (0, 0.7 * glide(170, 55, 0.16, buzz=0.5)), (0.01, whoosh(450, 2400, 0.55, 0.06))]),
}


def render(name):
    level, ring, cues = EFFECTS[name]
    return synth.mp3(synth.peak(synth.reverb(synth.mix(*cues()), ring, 0.3), level))
