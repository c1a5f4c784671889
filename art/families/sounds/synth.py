"""A small synthesiser. A sound is an array of samples: one row for mono, two for stereo."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10}

# A timbre lists its partials: (multiple of the pitch, strength, how much sooner it dies away).
GLASS = ((1, 1, 1), (2, 0.28, 1.8), (3, 0.1, 3), (4.2, 0.04, 5))
WOOD = ((1, 1, 1), (3.9, 0.25, 4))
STEEL = ((1, 1, 1), (2.76, 0.55, 1.5), (5.4, 0.25, 2.5), (8.9, 0.08, 4))


def pitch(note):
    """The frequency of a note such as "A4" or "Bb2"."""
    return 440 * 2 ** (int(note[-1]) - 4 + (SEMITONES[note[:-1]] - 9) / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def fade(sound, rise, fall):
    """Eases the sound in and out, over that many seconds each."""
    time = np.arange(sound.shape[-1]) / RATE
    ramps = np.clip([time / rise, time[::-1] / fall], 0, 1)
    return sound * np.prod(np.sin(ramps * np.pi / 2) ** 2, axis=0)


def strike(note, seconds, timbre=GLASS):
    """A struck note that rings out."""
    time = clock(seconds)
    partials = (strength * np.sin(2 * np.pi * pitch(note) * multiple * time)
                * np.exp(-6 * damping * time / seconds) for multiple, strength, damping in timbre)
    return fade(sum(partials), 0.003, seconds / 5)


def glide(start, end, seconds, buzz=0.0):
    """A tone that slides between two frequencies and dies away; `buzz` roughens it."""
    frequency = np.geomspace(start, end, len(clock(seconds)))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return fade(np.sin(phase + buzz * np.sin(2 * phase)), 0.004, seconds * 0.9)


def noise(shape, seed):
    return np.random.default_rng(seed).standard_normal(shape)


def band(sound, centre, octaves):
    """Keeps what lies around the frequency `centre`."""
    frequency = np.fft.rfftfreq(sound.shape[-1], 1 / RATE) + 1
    gain = np.exp(-0.5 * (np.log2(frequency / centre) / octaves) ** 2)
    return np.fft.irfft(np.fft.rfft(sound) * gain, sound.shape[-1])


def whoosh(start, end, seconds, rise):
    """Rushing air whose pitch slides between two frequencies."""
    air = noise(len(clock(seconds)), seed=start)
    centres = np.geomspace(start, end, 8)
    place = np.linspace(0, len(centres) - 1, len(air))
    layers = (band(air, centre, 0.4) / np.sqrt(centre) * np.clip(1 - abs(place - index), 0, 1)
              for index, centre in enumerate(centres))
    return fade(peak(sum(layers)), rise, seconds - rise)


def pad(notes, seconds, swell):
    """A held stereo chord. Each side has detuned voices of its own, so that it shimmers."""
    time = clock(seconds)
    opening = 0.3 + 0.3 * np.sin(np.pi * time / seconds) ** 2
    random = np.random.default_rng([round(pitch(note)) for note in notes])
    chord = np.zeros((2, len(time)))
    for side in chord:
        for note in notes:
            for detune, strength in ((0, 1), (random.uniform(0.001, 0.004), 0.5)):
                phase = 2 * np.pi * (pitch(note) * (1 + detune) * time + random.random())
                side += strength * sum(opening**n * np.sin((n + 1) * phase) for n in range(5))
    return fade(peak(chord), swell, swell)


def pan(sound, position):
    """Places a mono sound between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], sound)


def mix(*cues):
    """Lays (start in seconds, sound) pairs over one another, in stereo."""
    placed = [(round(start * RATE), sound) for start, sound in cues]
    track = np.zeros((2, max(start + sound.shape[-1] for start, sound in placed)))
    for start, sound in placed:
        track[:, start:start + sound.shape[-1]] += sound
    return track


def reverb(sound, seconds, wet):
    """Sets a stereo sound in a hall that rings for that long."""
    time = clock(seconds)
    hall = fade(band(noise((2, len(time)), seed=1), 900, 2) * np.exp(-6 * time / seconds),
                0.02, seconds / 4)
    hall /= np.sqrt(np.sum(hall**2, axis=1, keepdims=True))
    length = sound.shape[-1] + len(time)
    size = 1 << length.bit_length()
    echo = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(hall, size))[:, :length]
    return mix((0, sound), (0, wet * echo))


def peak(sound, decibels=0):
    """Scales the sound so that its loudest sample is at that level."""
    return sound * 10 ** (decibels / 20) / np.abs(sound).max()


def mp3(sound, kilobits=112):
    return _sox(sound, "-t", "mp3", "-C", f"{kilobits}.2", "-")


def looping_mp3(sound, kilobits=112):
    """An MP3 whose header tells the player how much the encoder added at each end, to be skipped."""
    with tempfile.TemporaryDirectory() as folder:
        # Samples that are not whole numbers would be raised to full scale by the encoder.
        _sox(sound, "-e", "signed", "-b", "16", f"{folder}/loop.wav")
        subprocess.run(["lame", "--quiet", "-q", "2", "-b", str(kilobits), "loop.wav", "loop.mp3"],
                       cwd=folder, check=True)
        return Path(folder, "loop.mp3").read_bytes()


def _sox(sound, *output):
    command = ["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "2", "-", *output]
    samples = sound.T.astype(np.float32).tobytes()
    return subprocess.run(command, input=samples, stdout=subprocess.PIPE, check=True).stdout
