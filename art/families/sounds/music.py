"""The two loops.

The galaxy theme starts at any moment on top of the base theme. So it has no pulse and no bass, and
keeps to the five notes D F G A C, which suit every chord of the base theme.

What rings on after a theme's last bar is laid under its first, so the seam is a chord change like
any other.
"""

import numpy as np

from . import synth
from .synth import WOOD, pad, pan, strike

BAR = 6.4
BEAT = BAR / 8

# Each bar of the base theme: the bass, the chord, and the melody as one note or rest a beat.
BASE_BARS = (
    ("D2", "D3 A3 F4 C5", ". . . . . . . ."),
    ("Bb1", "Bb2 F3 D4 A4", ". . . . . . D5 F5"),
    ("F2", "F3 C4 G4 A4", "A5 . . G5 F5 . C5 ."),
    ("C2", "C3 G3 D4 G4", "D5 . . . . . . ."),
    ("D2", "D3 A3 F4 C5", ". . A4 D5 F5 . E5 ."),
    ("Bb1", "Bb2 F3 D4 A4", "D5 . . . . . F5 G5"),
    ("G2", "G3 Bb3 D4 F4", "A5 . . Bb5 A5 . F5 ."),
    ("A2", "A3 C4 D4 G4", "G5 . . . . . A5 C6"),
    ("Bb1", "Bb2 F3 D4 A4", "D6 . . C6 A5 . F5 ."),
    ("F2", "F3 C4 G4 A4", "G5 . A5 . . . C5 ."),
    ("C2", "C3 G3 D4 G4", "G5 . . F5 E5 . C5 ."),
    ("D2", "D3 A3 D4 F4", "D5 . . . . . . ."),
)
PULSING_BARS = range(2, 11)
PULSE = (0, 2, 1, 3, 2, 1, 3, 2)

GALAXY_STEP = 8.5
GALAXY_CHORDS = ("D4 A4 D5", "F4 C5 G5", "G4 D5 A5", "D4 G4 C5",
                 "F4 A4 D5", "C5 G5 A5", "G4 C5 F5", "D4 A4 D5")
GALAXY_STARS = "G5 A5 C6 D6 F6 G6 A6".split()


def base_theme():
    """Slow chords over a bass, joined by a soft pulse and a bell melody."""
    cues = []
    for bar, (bass, chord, melody) in enumerate(BASE_BARS):
        start, notes = bar * BAR, chord.split()
        cues.append((start, pad(notes, BAR + 2.4, 2.4)))
        cues.append((start, 0.2 * pad([bass], BAR + 1.6, 1.6)))
        # The chord needs two beats to swell before anything is played over it.
        start += 2 * BEAT
        for beat, note in enumerate(melody.split()):
            if note != ".":
                cues += echoes(start + beat * BEAT, 0.42 * strike(note, 3.2), 1.5 * BEAT, 0.2)
        if bar in PULSING_BARS:
            cues += pulse(start, notes)
    return finish(cues, seconds=len(BASE_BARS) * BAR, hall=0.55, level=-10)


def pulse(start, notes):
    for step, index in enumerate(PULSE * 2):
        accent = 0.26 if step % 4 == 0 else 0.15
        yield (start + step * BEAT / 2,
               pan(accent * strike(notes[index], 0.7, WOOD), 0.5 if step % 2 else -0.5))


def galaxy_theme():
    """High drifting chords, solar wind, and stray chimes like distant signals."""
    random = np.random.default_rng(7)
    cues = []
    for index, chord in enumerate(GALAXY_CHORDS):
        start = index * GALAXY_STEP
        cues.append((start, 0.6 * pad(chord.split(), GALAXY_STEP + 3.5, 3.5)))
        sweep, side = ((500, 2000), -0.6) if index % 2 else ((1800, 450), 0.6)
        cues.append((start, pan(0.2 * synth.whoosh(*sweep, 10, 5), side)))
        for moment in (1.5, 3.7, 6):
            chime = random.uniform(0.15, 0.35) * strike(random.choice(GALAXY_STARS), 2.4)
            cues += echoes(start + moment + random.random(), chime, 0.47, random.uniform(-0.8, 0.8))
    return finish(cues, seconds=len(GALAXY_CHORDS) * GALAXY_STEP, hall=0.9, level=-15)


def echoes(start, sound, delay, position):
    """Cues for a sound and its fading repeats, which cross from side to side."""
    return [(start + repeat * delay, pan(0.35**repeat * sound, position * (-1) ** repeat))
            for repeat in range(4)]


def finish(cues, seconds, hall, level):
    track, tail = np.hsplit(synth.reverb(synth.mix(*cues), 4.5, hall), [round(seconds * synth.RATE)])
    track[:, :tail.shape[1]] += tail
    return synth.looping_mp3(synth.peak(track, level))
