#!/usr/bin/env python3
"""Writes the game's sound effects as small WAV files (mono, 16-bit, 22050 Hz)
into resources/Sounds/. Only the standard library is used, so the sounds can
be made again on any machine: python3 scripts/make-sounds.py

Every effect is a few sine partials under an envelope with a short attack and
an exponential decay; the random source is seeded, so the files come out the
same byte for byte on every run."""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Sounds")


def tone(freq, dur, start=0.0, amp=0.5, decay=8.0, attack=0.004, partials=((1, 1.0),), glide=0.0):
    """One note as (start sample, samples). `glide` bends the pitch by that
    factor over the note (0.2 = a fifth of an octave's worth of frequency up)."""
    n = int(dur * RATE)
    out = []
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        f = freq * (1.0 + glide * t / dur)
        s = 0.0
        for k, (mult, weight) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            s += weight * math.sin(phase[k])
        out.append(amp * env * s)
    return int(start * RATE), out


def noise(dur, start=0.0, amp=0.3, decay=40.0, seed=1):
    rnd = random.Random(seed)
    n = int(dur * RATE)
    out, last = [], 0.0
    for i in range(n):
        t = i / RATE
        # A one-pole low-pass makes the burst a soft knock rather than a hiss.
        last = 0.55 * last + 0.45 * rnd.uniform(-1, 1)
        out.append(amp * math.exp(-decay * t) * last)
    return int(start * RATE), out


def mix(parts, total):
    buf = [0.0] * int(total * RATE)
    for start, samples in parts:
        for i, s in enumerate(samples):
            if start + i < len(buf):
                buf[start + i] += s
    peak = max(1e-9, max(abs(s) for s in buf))
    gain = min(1.0, 0.89 / peak)
    # A few milliseconds of fade at the end so no file ends in a click.
    fade = int(0.005 * RATE)
    for i in range(fade):
        buf[-1 - i] *= i / fade
    return [s * gain for s in buf]


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))
    print(f"{path}: {len(samples) / RATE:.2f} s")


BELL = ((1, 1.0), (2.0, 0.35), (3.01, 0.12))
SOFT = ((1, 1.0), (2.0, 0.2))

EFFECTS = {
    # A short knock under a high blip: a press.
    "tap": (0.06, [noise(0.05, amp=0.5, decay=90), tone(1760, 0.05, amp=0.25, decay=70)]),
    # Truth: two bright bell notes going up (E6, B6).
    "truth": (0.55, [tone(1318.5, 0.4, amp=0.5, decay=7, partials=BELL),
                     tone(1975.5, 0.4, start=0.12, amp=0.45, decay=7, partials=BELL)]),
    # Dare: a low knock and a rising buzz.
    "dare": (0.55, [noise(0.12, amp=0.7, decay=25, seed=2),
                    tone(196, 0.45, start=0.04, amp=0.5, decay=5, partials=((1, 1.0), (2, 0.5), (3, 0.3)), glide=0.5)]),
    # Like: a quick major arpeggio up (C6 E6 G6).
    "like": (0.4, [tone(1046.5, 0.2, amp=0.45, decay=14, partials=SOFT),
                   tone(1318.5, 0.2, start=0.07, amp=0.45, decay=14, partials=SOFT),
                   tone(1568.0, 0.25, start=0.14, amp=0.45, decay=12, partials=SOFT)]),
    # Dislike: two notes going down a tritone, duller.
    "dislike": (0.4, [tone(523.3, 0.2, amp=0.5, decay=12, partials=((1, 1.0), (3, 0.25))),
                      tone(370.0, 0.25, start=0.1, amp=0.5, decay=10, partials=((1, 1.0), (3, 0.25)))]),
    # A new turn: one soft rising note.
    "turn": (0.35, [tone(880, 0.3, amp=0.45, decay=9, partials=SOFT, glide=0.12)]),
    # The end of a countdown: three quick beeps and a long one.
    "countdown": (0.9, [tone(988, 0.09, start=0.0, amp=0.4, decay=6, partials=SOFT),
                        tone(988, 0.09, start=0.16, amp=0.4, decay=6, partials=SOFT),
                        tone(988, 0.09, start=0.32, amp=0.4, decay=6, partials=SOFT),
                        tone(1976, 0.4, start=0.48, amp=0.5, decay=4, partials=BELL)]),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, (total, parts) in EFFECTS.items():
        write(name, mix(parts, total))
