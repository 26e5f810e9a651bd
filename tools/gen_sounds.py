#!/usr/bin/env python3
"""Makes the shop's short sound cues as 16-bit mono WAV files under data/assets/sounds/.

Each cue is a few tones with a soft attack and an exponential decay; change a recipe here and
run the script again to regenerate the files (they are committed, so the build never runs it).
"""
import math
import os
import struct
import sys
import wave

RATE = 22050

# name: list of (start seconds, frequency Hz, length seconds, gain), plus an overall length.
CUES = {
    "MoneyPick": [(0.0, 1318.5, 0.07, 0.5), (0.05, 1760.0, 0.10, 0.45)],
    "ZoneBought": [(0.0, 523.3, 0.12, 0.5), (0.1, 659.3, 0.12, 0.5), (0.2, 784.0, 0.12, 0.5), (0.3, 1046.5, 0.3, 0.55)],
    "PickToy": [(0.0, 880.0, 0.08, 0.5)],
    "PutToy": [(0.0, 660.0, 0.08, 0.5)],
    "OpenConstructor": [(0.0, 440.0, 0.1, 0.4), (0.08, 660.0, 0.14, 0.4)],
    "SwipeConstructor": [(0.0, 990.0, 0.05, 0.35)],
    "SwitchStateConstructor": [(0.0, 740.0, 0.06, 0.4), (0.05, 555.0, 0.06, 0.4)],
    "ToyBought": [(0.0, 784.0, 0.1, 0.5), (0.09, 1175.0, 0.2, 0.5)],
    "StartProduction": [(0.0, 330.0, 0.15, 0.5), (0.12, 494.0, 0.15, 0.5), (0.24, 660.0, 0.25, 0.5)],
    "UpgradeBought": [(0.0, 587.3, 0.1, 0.5), (0.08, 880.0, 0.1, 0.5), (0.16, 1174.7, 0.22, 0.5)],
    "CustomerSpawned": [(0.0, 1046.5, 0.12, 0.35), (0.1, 784.0, 0.18, 0.35)],
}


def render(notes):
    length = max(start + dur for start, _, dur, _ in notes) + 0.02
    samples = [0.0] * int(length * RATE)
    for start, freq, dur, gain in notes:
        first = int(start * RATE)
        count = int(dur * RATE)
        for i in range(count):
            t = i / RATE
            attack = min(1.0, t / 0.005)
            decay = math.exp(-4.0 * t / dur)
            samples[first + i] += gain * attack * decay * math.sin(2 * math.pi * freq * t)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    return [int(max(-1.0, min(1.0, s * scale)) * 32767) for s in samples]


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, notes in CUES.items():
        path = os.path.join(out_dir, name + ".wav")
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", s) for s in render(notes)))
        print(path)


if __name__ == "__main__":
    main()
