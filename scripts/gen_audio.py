#!/usr/bin/env python3
"""Writes the game's sounds into assets/Audio/: short effect sounds and two looping music
clips, all made here from sines, noise and envelopes (16-bit mono WAV, small on purpose).
Deterministic: running it again writes the same files. Usage: python3 scripts/gen_audio.py"""
import math
import os
import random
import struct
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Audio")
FX_RATE = 16000
BGM_RATE = 11025


def note(n):
    """Frequency of a MIDI note number."""
    return 440.0 * 2 ** ((n - 69) / 12.0)


def env(t, dur, attack=0.005, release=None):
    """Attack then exponential-ish decay to zero at dur."""
    if t < 0 or t >= dur:
        return 0.0
    a = min(1.0, t / attack) if attack > 0 else 1.0
    rel = release if release is not None else dur
    d = max(0.0, 1.0 - t / dur) ** 2 if rel >= dur else (1.0 if t < dur - rel else max(0.0, (dur - t) / rel))
    return a * d


def render(dur, rate, fn):
    n = int(dur * rate)
    return [fn(i / rate) for i in range(n)]


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def tone(freq, dur, rate, vol=0.5, attack=0.004, shape="sine", slide=0.0, start=0.0):
    ph = [0.0]

    def f(t):
        tt = t - start
        if tt < 0 or tt >= dur:
            return 0.0
        fr = freq * (1 + slide * tt / dur)
        ph[0] += 2 * math.pi * fr / rate
        s = math.sin(ph[0])
        if shape == "tri":
            s = 2 / math.pi * math.asin(s)
        elif shape == "soft":  # a little second harmonic, warmer than a pure sine
            s = 0.8 * s + 0.2 * math.sin(2 * ph[0])
        return vol * s * env(tt, dur, attack)

    return render(start + dur, rate, f)


def noise(dur, rate, vol=0.4, seed=1, lowpass=0.3, attack=0.001, start=0.0):
    rnd = random.Random(seed)
    state = [0.0]

    def f(t):
        tt = t - start
        if tt < 0 or tt >= dur:
            return 0.0
        state[0] += lowpass * (rnd.uniform(-1, 1) - state[0])
        return vol * state[0] * env(tt, dur, attack)

    return render(start + dur, rate, f)


def arp(notes, step, rate, vol=0.35, length=0.18, shape="soft"):
    return mix(*[tone(note(n), length, rate, vol, shape=shape, start=i * step) for i, n in enumerate(notes)])


def write(rel, samples, rate, gain=1.0):
    path = os.path.join(ROOT, rel + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = gain * 0.85 / peak if peak > 0.85 / gain else gain
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * scale * 32767)))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data)


def effects():
    r = FX_RATE
    fx = {
        "click": tone(1400, 0.05, r, 0.5, shape="tri"),
        "window_close": tone(900, 0.09, r, 0.45, slide=-0.45, shape="tri"),
        "shop_buy_selection": arp([76, 83], 0.06, r, length=0.14),
        "get_fly_res": mix(tone(1800, 0.08, r, 0.35), tone(2400, 0.08, r, 0.25, start=0.04)),
        "get_item_page": arp([72, 76, 79, 84], 0.07, r, length=0.25),
        "change_eq": mix(noise(0.08, r, 0.5, seed=3, lowpass=0.5), tone(600, 0.1, r, 0.3, shape="tri")),
        "hit_sharp1": mix(noise(0.09, r, 0.6, seed=11, lowpass=0.8), tone(1200, 0.05, r, 0.25, slide=-0.5)),
        "hit_sharp2": mix(noise(0.1, r, 0.6, seed=12, lowpass=0.7), tone(1000, 0.06, r, 0.25, slide=-0.5)),
        "hit_sharp3": mix(noise(0.08, r, 0.6, seed=13, lowpass=0.9), tone(1500, 0.04, r, 0.25, slide=-0.5)),
        "hit_blunt": mix(noise(0.14, r, 0.6, seed=21, lowpass=0.12), tone(120, 0.16, r, 0.6, slide=-0.4)),
        "win": arp([72, 76, 79, 84, 88], 0.1, r, 0.35, length=0.4),
        "lose": arp([67, 63, 60, 55], 0.16, r, 0.35, length=0.45, shape="tri"),
        "break_through": mix(arp([60, 67, 72, 79, 84], 0.06, r, 0.3, length=0.3), noise(0.5, r, 0.15, seed=5, lowpass=0.6, start=0.25)),
        "quality_up": arp([79, 83, 86, 91], 0.06, r, 0.3, length=0.35),
        "enhance": mix(tone(700, 0.12, r, 0.35, slide=0.6, shape="tri"), tone(1400, 0.1, r, 0.2, start=0.06)),
        "enhance_fail": mix(tone(300, 0.18, r, 0.4, slide=-0.3, shape="tri"), tone(290, 0.18, r, 0.3, slide=-0.3)),
        "monster_die": mix(noise(0.22, r, 0.5, seed=31, lowpass=0.2), tone(220, 0.22, r, 0.4, slide=-0.6)),
        "skill_treat": arp([84, 88, 91], 0.05, r, 0.25, length=0.3),
        "skill_shield": mix(tone(500, 0.3, r, 0.35, attack=0.05), tone(750, 0.3, r, 0.2, attack=0.05)),
        "hero_release_skill": mix(noise(0.25, r, 0.4, seed=41, lowpass=0.35, attack=0.05), tone(400, 0.25, r, 0.3, slide=1.0)),
        "skill_charge": tone(300, 0.35, r, 0.4, attack=0.1, slide=1.5, shape="tri"),
        "get_res_reward": arp([84, 91, 96], 0.05, r, 0.3, length=0.22),
        "offline_earn": mix(arp([79, 84], 0.08, r, 0.3, length=0.3), tone(2600, 0.15, r, 0.12, start=0.1)),
        "pick_card": mix(noise(0.06, r, 0.4, seed=51, lowpass=0.6), tone(1100, 0.12, r, 0.3, start=0.04, shape="tri")),
    }
    for name, samples in fx.items():
        write("Effect/" + name, samples, r)


def loop(length, rate, events):
    """Notes (start, midi, dur, vol, shape, attack) placed on a loop; tails wrap to the start."""
    n = int(length * rate)
    out = [0.0] * n
    for start, m, dur, vol, shape, attack in events:
        s = tone(note(m), dur, rate, vol, attack=attack, shape=shape)
        off = int(start * rate)
        for i, v in enumerate(s):
            out[(off + i) % n] += v
    return out


def home_bgm():
    # Calm: slow pad chords and a light pluck, 72 bpm, four bars of one beat-chord each.
    beat = 60 / 72.0
    length = beat * 8
    chords = [[48, 55, 64], [45, 52, 60], [41, 48, 57], [43, 50, 59]]
    ev = []
    for bar, ch in enumerate(chords):
        for m in ch:
            ev.append((bar * 2 * beat, m, 2 * beat * 1.1, 0.12, "sine", 0.4))
    melody = [76, 79, 72, 74, 76, 72, 71, 74]
    for i, m in enumerate(melody):
        ev.append((i * beat, m, beat * 0.9, 0.16, "soft", 0.01))
    write("Bgm/home_bgm", loop(length, BGM_RATE, ev), BGM_RATE, gain=0.7)


def battle_bgm():
    # Brisker: a bass pulse and a minor arpeggio, 112 bpm, two bars.
    beat = 60 / 112.0
    length = beat * 8
    ev = []
    bass = [45, 45, 41, 41, 43, 43, 40, 40]
    for i, m in enumerate(bass):
        ev.append((i * beat, m, beat * 0.8, 0.3, "tri", 0.01))
    arpeggio = [69, 72, 76, 72, 65, 69, 72, 69, 67, 71, 74, 71, 64, 68, 71, 68]
    for i, m in enumerate(arpeggio):
        ev.append((i * beat / 2, m, beat * 0.45, 0.12, "soft", 0.005))
    write("Bgm/battle_bgm", loop(length, BGM_RATE, ev), BGM_RATE, gain=0.7)


if __name__ == "__main__":
    effects()
    home_bgm()
    battle_bgm()
