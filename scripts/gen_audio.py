#!/usr/bin/env python3
"""Remakes the game's sounds in assets/Audio/ (the outputs are committed: building and testing need
none of this). Run from anywhere, as root or with sudo at hand:

    python3 scripts/gen_audio.py

Music is written here as notes and saved as standard MIDI (kept in a temporary folder), then
rendered by Debian's `fluidsynth` with the General MIDI sound font of `fluid-soundfont-gm`:
the home theme and the battle theme, which the game loops, and three stings (win, lose, and the
break-through's level-up). A looping theme is rendered once with its tail and the tail is laid
back over its start, so the end runs into the start as the music would run on. The effects are
shaped from tones and noise with `sox` (envelopes, filters, pitch sweeps). Every file is then
evened out: its RMS level is brought to its kind's target, its peak kept below -1 dBFS. Music
and stings are written as OGG Vorbis, the short effects as 16-bit mono WAV. The script installs
the tools it lacks with apt-get, then prints each file's length, RMS level and peak.
Deterministic for the same tool versions.
"""
import array
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
AUDIO = os.path.join(ROOT, "assets", "Audio")
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TOOLS = {"fluidsynth": "fluidsynth", "sox": "sox", SOUND_FONT: "fluid-soundfont-gm"}
RATE = 44100          # music and stings
FX_RATE = 22050       # effects
TARGET_RMS = {"music": -20.0, "sting": -18.0, "effect": -17.0}  # dBFS; short sounds sit a little higher
PEAK_CEILING = -1.0   # dBFS


def install_tools():
    missing = sorted({pkg for tool, pkg in TOOLS.items()
                      if not (os.path.exists(tool) if tool.startswith("/") else shutil.which(tool))})
    missing += [] if shutil.which("sox") and "vorbis" in run(["sox", "-h"]) else ["libsox-fmt-all"]
    if not missing:
        return
    print("audio: installing " + " ".join(missing))
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + missing, check=True, env=env)


def run(cmd):
    if cmd[0] == "sox":  # repeatable: seeded noise and dither, fixed stream serials
        cmd = ["sox", "-R"] + cmd[1:]
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


# --------------------------------------------------------------------------------------------
# Standard MIDI, format 1: one track per part
# --------------------------------------------------------------------------------------------

TPQ = 480  # ticks per quarter note
DRUMS = 9  # the General MIDI percussion channel


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


class Part:
    """Notes of one instrument on one channel; times and lengths in beats."""

    def __init__(self, channel, program=None, volume=100, pan=64, reverb=40):
        self.channel, self.program, self.volume, self.pan, self.reverb = channel, program, volume, pan, reverb
        self.notes = []  # (start, length, pitch, velocity)

    def note(self, start, length, pitch, velocity=90):
        self.notes.append((start, length, pitch, velocity))

    def line(self, start, steps, velocity=90, legato=0.95):
        """steps: (pitch or None for a rest, beats); returns the beat after the last."""
        t = start
        for pitch, beats in steps:
            for p in ([] if pitch is None else pitch if isinstance(pitch, (list, tuple)) else [pitch]):
                self.note(t, beats * legato, p, velocity)
            t += beats
        return t

    def track(self):
        c = self.channel
        head = [(0, bytes([0xB0 | c, 7, self.volume])), (0, bytes([0xB0 | c, 10, self.pan])),
                (0, bytes([0xB0 | c, 91, self.reverb])), (0, bytes([0xB0 | c, 93, 0]))]
        if self.program is not None:
            head.append((0, bytes([0xC0 | c, self.program])))
        events = []
        for start, length, pitch, vel in self.notes:
            on, off = round(start * TPQ), round((start + length) * TPQ)
            events.append((on, 1, bytes([0x90 | c, pitch, vel])))
            events.append((max(off, on + 1), 0, bytes([0x80 | c, pitch, 0])))  # offs before ons at a tick
        events.sort(key=lambda e: (e[0], e[1]))
        return head + [(t, b) for t, _, b in events]


def write_midi(path, bpm, parts, end_beats):
    tempo = round(60_000_000 / bpm)
    tracks = [[(0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")), (0, b"\xff\x58\x04\x04\x02\x18\x08")]]
    tracks += [p.track() for p in parts]
    out = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPQ)
    for events in tracks:
        data, last = b"", 0
        for t, b in sorted(events, key=lambda e: e[0]):
            data += varlen(t - last) + b
            last = t
        data += varlen(max(0, round(end_beats * TPQ) - last)) + b"\xff\x2f\x00"
        out += b"MTrk" + struct.pack(">I", len(data)) + data
    with open(path, "wb") as f:
        f.write(out)


def render_midi(mid, wav, seconds):
    """fluidsynth to a 16-bit stereo WAV, cut (or padded) to `seconds`."""
    raw = wav + ".raw.wav"
    run(["fluidsynth", "-ni", "-q", "-g", "0.35", "-r", str(RATE), "-F", raw, SOUND_FONT, mid])
    run(["sox", raw, wav, "pad", "0", str(seconds), "trim", "0", "%ds" % round(seconds * RATE)])
    os.remove(raw)


def read_wav(path):
    with wave.open(path) as w:
        assert w.getsampwidth() == 2
        ch, n = w.getnchannels(), w.getnframes()
        data = array.array("h", w.readframes(n))
    return ch, data


def write_wav(path, ch, rate, data):
    with wave.open(path, "wb") as w:
        w.setnchannels(ch)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def wrap_tail(src, dst, loop_seconds):
    """The first loop_seconds of src with everything after laid over it again and again: the loop as
    it sounds once it has come round, so its end runs seamlessly into its start."""
    ch, data = read_wav(src)
    n = round(loop_seconds * RATE) * ch
    acc = [0] * n
    for i, v in enumerate(data):
        acc[i % n] += v
    peak = max(1, max(abs(v) for v in acc))
    k = min(1.0, 32000 / peak)  # rendered quietly, so this rarely scales
    write_wav(dst, ch, RATE, array.array("h", (int(v * k) for v in acc)))


# --------------------------------------------------------------------------------------------
# The music. Note numbers: 60 = middle C.
# --------------------------------------------------------------------------------------------

def chord_tones(root, minor=False):
    third = 3 if minor else 4
    return [root, root + 7, root + 12, root + 12 + third]


def home_theme():
    """Home: F major, 80 bpm, 8 bars, unhurried: flute over a nylon guitar, strings and a soft bass."""
    bpm, bars = 80, 8
    flute, guitar, strings, bass = Part(0, 73, 92, 70, 60), Part(1, 24, 96, 52), Part(2, 49, 58, 76, 70), Part(3, 32, 100, 64)
    F, Dm, Bb, C, Am = (53, False), (50, True), (46, False), (48, False), (45, True)
    changes = [[F], [Dm], [Bb], [C], [F], [Am], [Bb, C], [F]]
    for bar, chords in enumerate(changes):
        beats = 4 / len(chords)
        for j, (root, minor) in enumerate(chords):
            t = bar * 4 + j * beats
            tones = chord_tones(root, minor)
            pattern = [0, 1, 2, 3, 2, 1, 2, 3][: int(beats * 2)]
            for i, k in enumerate(pattern):
                guitar.note(t + i * 0.5, 0.9, tones[k], 70 if i % 2 else 82)
            for p in (root + 12, root + 16 - (1 if minor else 0), root + 19):
                strings.note(t, beats, p, 48)
            bass.note(t, beats / 2 * 0.9, root - 12, 88)
            bass.note(t + beats / 2, beats / 2 * 0.9, root - 5, 76)
    melody = [
        (69, 1), (72, 1), (77, 1.5), (76, 0.5),
        (74, 2), (72, 1), (69, 1),
        (70, 1), (74, 1), (77, 1), (74, 1),
        (72, 2), (70, 1), (67, 1),
        (69, 1), (72, 1), (77, 1), (79, 1),
        (81, 1.5), (79, 0.5), (76, 2),
        (74, 1), (77, 1), (76, 1), (79, 1),
        (77, 2), (72, 1), (67, 1),  # a pickup back into the first bar
    ]
    flute.line(0, melody, 88, legato=0.92)
    return bpm, bars * 4, [flute, guitar, strings, bass]


def battle_theme():
    """Battle: D minor, 144 bpm, 16 bars in two halves: brass over driving strings, bass, timpani and drums."""
    bpm, bars = 144, 16
    brass, strings, bass, timpani, drums = Part(0, 61, 96, 60), Part(1, 48, 84, 80), Part(2, 33, 104, 64), \
        Part(3, 47, 96, 64), Part(DRUMS, None, 92, 64, 25)
    Dm, Bb, C, A, Gm = (50, True), (46, False), (48, False), (45, False), (43, True)
    changes = [Dm, Bb, C, A, Dm, Bb, Gm, A, Bb, C, Dm, Dm, Gm, Bb, A, A]
    for bar, (root, minor) in enumerate(changes):
        t = bar * 4
        third = root + (15 if minor else 16)
        for i in range(8):  # string stabs on the eighths, accents on the beats
            if i in (0, 3, 4, 6):
                for p in (root + 12, third, root + 19):
                    strings.note(t + i * 0.5, 0.3, p, 86 if i % 4 == 0 else 70)
            bass.note(t + i * 0.5, 0.42, root - 12 + (12 if i == 7 else 0), 96 if i % 2 == 0 else 80)
        timpani.note(t, 0.9, root - 12 + (12 if root < 45 else 0), 100)
        if bar % 4 == 3:
            timpani.note(t + 3, 0.45, root - 5, 84)
            timpani.note(t + 3.5, 0.45, root - 5, 92)
        for i in range(8):
            drums.note(t + i * 0.5, 0.2, 42, 72 if i % 2 else 86)  # closed hi-hat
        for b in (0, 2, 2.5):
            drums.note(t + b, 0.3, 36, 104)  # kick
        for b in (1, 3):
            drums.note(t + b, 0.3, 38, 96)  # snare
        if bar in (0, 8):
            drums.note(t, 1.5, 49, 92)  # crash at each half
        if bar == 15:
            for b in (3, 3.25, 3.5, 3.75):
                drums.note(t + b, 0.2, 38, 80 + int(b * 4))  # a fill back to the start
    melody = [
        (74, 1), (69, 0.5), (74, 0.5), (77, 1), (76, 0.5), (74, 0.5),
        (77, 1.5), (74, 0.5), (70, 2),
        (72, 1), (76, 0.5), (79, 0.5), (76, 1), (72, 1),
        (73, 2), (76, 1), (69, 1),
        (74, 0.5), (77, 0.5), (81, 1), (79, 0.5), (77, 0.5), (76, 1),
        (77, 1), (74, 1), (70, 1), (74, 1),
        (79, 1.5), (77, 0.5), (76, 1), (74, 1),
        (76, 2), (73, 1), (69, 1),
        (74, 2), (77, 2),
        (76, 2), (79, 2),
        (81, 3), (79, 0.5), (77, 0.5),
        (74, 4),
        (82, 2), (81, 1), (79, 1),
        (77, 2), (74, 2),
        (76, 2), (81, 2),
        (73, 2), (76, 1), (69, 1),
    ]
    brass.line(0, melody, 100, legato=0.88)
    return bpm, bars * 4, [brass, strings, bass, timpani, drums]


def win_sting():
    """Won: C major fanfare, 120 bpm: a triplet pickup into a held chord, timpani beneath."""
    trumpet, horns, timpani, strings = Part(0, 56, 104, 58), Part(1, 60, 90, 72), Part(2, 47, 100), Part(3, 48, 80, 64)
    t = trumpet.line(0, [(67, 1 / 3), (72, 1 / 3), (76, 1 / 3), (79, 1), (76, 0.5), (79, 2.5)], 108, legato=0.9)
    for p in (60, 64, 67):
        horns.note(1, 3, p, 92)
    for p in (48, 55, 64, 72):
        strings.note(1, 3, p, 84)
    for i in range(6):
        timpani.note(i * 1 / 6, 0.15, 48, 70 + i * 5)
    timpani.note(1, 1, 43, 110)
    timpani.note(2.5, 1, 48, 100)
    return 120, t, [trumpet, horns, timpani, strings]


def lose_sting():
    """Lost: C minor, 80 bpm: a falling oboe line over low strings, ending on the tonic."""
    oboe, strings, bass = Part(0, 68, 100, 60), Part(1, 49, 76, 70), Part(2, 42, 84, 64)
    t = oboe.line(0, [(67, 0.75), (65, 0.75), (63, 0.75), (62, 0.75), (60, 2)], 90, legato=0.96)
    for start, length, chord in ((0, 1.5, (55, 60, 63)), (1.5, 1.5, (53, 56, 62)), (3, 2, (48, 55, 63))):
        for p in chord:
            strings.note(start, length, p, 70)
    bass.note(0, 1.5, 36, 80)
    bass.note(1.5, 1.5, 31, 80)
    bass.note(3, 2, 36, 84)
    return 80, t, [oboe, strings, bass]


def level_up_sting():
    """Level-up (a piece breaks through): bright rising arpeggio on glockenspiel and brass to a held chord."""
    bells, brass, strings = Part(0, 9, 100, 54), Part(1, 61, 92, 74), Part(2, 48, 78, 64)
    bells.line(0, [(72, 0.25), (76, 0.25), (79, 0.25), (84, 0.25), (88, 0.25), (91, 0.25), (96, 1.5)], 100)
    for p in (60, 64, 67, 72):
        brass.note(1.5, 1.5, p, 96)
    for p in (48, 55, 64):
        strings.note(1.5, 1.5, p, 80)
    return 150, 3, [bells, brass, strings]


# --------------------------------------------------------------------------------------------
# Effects: sox recipes, each a list of layers mixed together; a layer is a sox effect chain on a
# synthesized source (with an optional delay before it starts).
# --------------------------------------------------------------------------------------------

def layer(length, source, *effects, delay=0.0):
    return (length, source, list(effects), delay)


def fade(attack, length, release):
    return "fade h %g %g %g" % (attack, length, release)  # half-sine: dies away smoothly


EFFECTS = {
    # buttons and windows
    "click": [layer(0.045, "sine 1800", fade(0.001, 0.045, 0.04)),
              layer(0.02, "whitenoise", "highpass 3000", fade(0.0005, 0.02, 0.018), "vol 0.5")],
    "window_close": [layer(0.11, "triangle 900:380", fade(0.002, 0.11, 0.08)),
                     layer(0.06, "pinknoise", "bandpass 1200 600h", fade(0.002, 0.06, 0.05), "vol 0.4")],
    "pick_card": [layer(0.12, "whitenoise", "bandpass 3500 1500h", "highpass 1500", fade(0.01, 0.12, 0.09)),
                  layer(0.04, "sine 1300", fade(0.001, 0.04, 0.035), delay=0.09)],
    # hits: a noisy crack over a short metal ring, each blade a different ring
    "hit_sharp1": [layer(0.07, "whitenoise", "highpass 1800", fade(0.0005, 0.07, 0.065)),
                   layer(0.14, "sine 2900", "sine 4100", fade(0.001, 0.14, 0.13), "vol 0.5")],
    "hit_sharp2": [layer(0.08, "whitenoise", "bandpass 3200 2000h", fade(0.0005, 0.08, 0.075)),
                   layer(0.12, "square 2400", "lowpass 5000", fade(0.001, 0.12, 0.11), "vol 0.3")],
    "hit_sharp3": [layer(0.06, "whitenoise", "highpass 2500", fade(0.0005, 0.06, 0.055)),
                   layer(0.16, "sine 3500:2600", fade(0.001, 0.16, 0.15), "vol 0.45")],
    "hit_blunt": [layer(0.16, "brownnoise", "lowpass 900", fade(0.001, 0.16, 0.14), "gain 6"),
                  layer(0.2, "sine 150:50", fade(0.002, 0.2, 0.17))],
    "monster_die": [layer(0.42, "sawtooth 220:60", "lowpass 900", "tremolo 18 60", fade(0.01, 0.42, 0.3)),
                    layer(0.3, "pinknoise", "lowpass 1500", fade(0.02, 0.3, 0.25), "vol 0.5", delay=0.06)],
    # coins and rewards: bright pings
    "get_fly_res": [layer(0.12, "sine 2637", fade(0.001, 0.12, 0.11)),
                    layer(0.14, "sine 3520", fade(0.001, 0.14, 0.13), "vol 0.8", delay=0.05)],
    "get_res_reward": [layer(0.18, "sine 2093", "sine 4186", fade(0.001, 0.18, 0.17), delay=d) for d in (0, 0.06, 0.12, 0.18)],
    "offline_earn": [layer(0.16, "sine %d" % f, fade(0.001, 0.16, 0.15), "vol 0.8", delay=i * 0.045)
                     for i, f in enumerate((1760, 2349, 2093, 2637, 2349, 3136, 2793))],
    "shop_buy_selection": [layer(0.09, "whitenoise", "bandpass 4000 2000h", fade(0.001, 0.09, 0.08), "vol 0.5"),
                           layer(0.22, "sine 1568", "sine 3136", fade(0.001, 0.22, 0.2), delay=0.04),
                           layer(0.28, "sine 2093", "sine 4186", fade(0.001, 0.28, 0.26), delay=0.12)],
    # chests and equipment
    "get_item_page": [layer(0.18, "brownnoise", "bandpass 500 300h", "tremolo 30 80", fade(0.02, 0.18, 0.1), "gain 4"),
                      *[layer(0.3, "sine %d" % f, fade(0.002, 0.3, 0.27), "vol 0.6", delay=0.14 + i * 0.06)
                        for i, f in enumerate((1047, 1319, 1568, 2093))]],
    "change_eq": [layer(0.09, "whitenoise", "bandpass 1800 900h", fade(0.001, 0.09, 0.08)),
                  layer(0.16, "square 620", "lowpass 2500", fade(0.001, 0.16, 0.15), "vol 0.35", delay=0.02)],
    "enhance": [layer(0.16, "triangle 500:1400", fade(0.005, 0.16, 0.05)),
                layer(0.3, "sine 2093", "sine 3136", fade(0.001, 0.3, 0.28), "vol 0.7", delay=0.14)],
    "enhance_fail": [layer(0.3, "sawtooth 330:180", "lowpass 1200", fade(0.005, 0.3, 0.2)),
                     layer(0.3, "sawtooth 311:170", "lowpass 1200", fade(0.005, 0.3, 0.2), "vol 0.7")],
    "quality_up": [layer(0.3, "sine %d" % f, fade(0.002, 0.3, 0.26), "vol 0.7", delay=i * 0.05)
                   for i, f in enumerate((1568, 1976, 2349, 3136, 3951, 4699))]
                  + [layer(0.55, "whitenoise", "highpass 6000", fade(0.05, 0.55, 0.4), "vol 0.25")],
    # skills
    "hero_release_skill": [layer(0.32, "pinknoise", "bandpass 1500 1200h", fade(0.05, 0.32, 0.2)),
                           layer(0.3, "sine 300:900", fade(0.02, 0.3, 0.2), "vol 0.6")],
    "skill_charge": [layer(0.42, "sawtooth 180:720", "lowpass 1800", "tremolo 24 40", fade(0.08, 0.42, 0.1))],
    "skill_shield": [layer(0.4, "sine 330", "sine 495", "tremolo 6 30", fade(0.08, 0.4, 0.2)),
                     layer(0.35, "sine 1980", fade(0.06, 0.35, 0.25), "vol 0.3", delay=0.05)],
    "skill_treat": [layer(0.32, "sine %d" % f, "tremolo 7 25", fade(0.01, 0.32, 0.28), "vol 0.7", delay=i * 0.07)
                    for i, f in enumerate((1319, 1661, 1976, 2637))],
}


def make_effect(name, layers, work):
    files = []
    for i, (length, source, effects, delay) in enumerate(layers):
        f = os.path.join(work, "%s_%d.wav" % (name, i))
        chain = []
        for e in effects:
            chain += e.split()
        pad = ["pad", str(delay), "0"] if delay else []
        tones = re.findall(r"[a-z]+(?: [0-9:.]+)?", source)  # "sine 1 sine 2": two tones, one chain each
        for j, tone in enumerate(tones):
            g = f.replace(".wav", "_%d.wav" % j)
            run(["sox", "-n", "-r", str(FX_RATE), "-c", "1", "-b", "32", "-e", "floating-point", g,
                 "synth", str(length)] + tone.split() + chain + pad)
            files.append(g)
    out = os.path.join(work, name + ".wav")
    if len(files) == 1:
        shutil.copy(files[0], out)
    else:
        mix = ["sox", "-m"]
        for f in files:
            mix += ["-v", "1", f]
        run(mix + ["-b", "32", "-e", "floating-point", out])
    return out


# --------------------------------------------------------------------------------------------
# Levels
# --------------------------------------------------------------------------------------------

def stats(path):
    text = subprocess.run(["sox", "-R", path, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    def field(name):
        m = re.search(r"^%s\s+(\S+)" % re.escape(name), text, re.M)
        return float(m.group(1)) if m and m.group(1) not in ("-inf", "inf") else float("-inf")
    return {"rms": field("RMS lev dB"), "peak": field("Pk lev dB"), "length": float(run(["soxi", "-D", path]))}


def finish(src, dst, kind, rate, channels, ogg):
    shaped = src + ".shaped.wav"  # measured at its final rate and channels (a mono mix is quieter)
    run(["sox", src, "-r", str(rate), "-c", str(channels), "-b", "32", "-e", "floating-point", shaped])
    s = stats(shaped)
    gain = min(TARGET_RMS[kind] - s["rms"], PEAK_CEILING - s["peak"])
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    # Vorbis: quality 0 for the long music, 2 for the short mono stings; effects as 16-bit WAV
    fmt = ["-C", "0" if kind == "music" else "2"] if ogg else ["-b", "16"]
    run(["sox", shaped] + fmt + [dst, "gain", "%.2f" % gain] + ([] if ogg else ["dither", "-s"]))


def main():
    install_tools()
    work = tempfile.mkdtemp(prefix="roadhero-audio-")
    outputs = []
    try:
        for name, make, loop in (("Bgm/home_bgm", home_theme, True), ("Bgm/battle_bgm", battle_theme, True),
                                 ("Effect/win", win_sting, False), ("Effect/lose", lose_sting, False),
                                 ("Effect/break_through", level_up_sting, False)):
            bpm, beats, parts = make()
            mid = os.path.join(work, os.path.basename(name) + ".mid")
            seconds = beats * 60 / bpm
            tail = 3.0  # reverb and release: the file runs on past the last note
            write_midi(mid, bpm, parts, beats + tail * bpm / 60)
            wav = os.path.join(work, os.path.basename(name) + ".wav")
            render_midi(mid, wav, seconds + tail)
            if loop:
                looped = wav + ".loop.wav"
                wrap_tail(wav, looped, seconds)
                wav = looped
            else:
                run(["sox", wav, wav + ".cut.wav", "trim", "0", str(seconds + 0.8), "fade", "t", "0", "-0", "0.6"])
                wav = wav + ".cut.wav"
            kind = "music" if loop else "sting"
            outputs.append((name + ".ogg", kind, wav))
        for name, layers in EFFECTS.items():
            outputs.append(("Effect/" + name + ".wav", "effect", make_effect(name, layers, work)))
        for rel, kind, src in outputs:
            stem = os.path.join(AUDIO, os.path.splitext(rel)[0])
            for ext in (".wav", ".ogg"):  # the game takes .wav before .ogg: no stale twin may stay
                if os.path.exists(stem + ext):
                    os.remove(stem + ext)
            ogg = rel.endswith(".ogg")
            finish(src, os.path.join(AUDIO, rel), kind, RATE if ogg else FX_RATE, 2 if kind == "music" else 1, ogg)
    finally:
        shutil.rmtree(work)
    print("| file | length (s) | RMS (dBFS) | peak (dBFS) | bytes |")
    print("|---|---|---|---|---|")
    for rel, kind, _ in outputs:
        path = os.path.join(AUDIO, rel)
        s = stats(path)
        print("| %s | %.3f | %.1f | %.1f | %d |" % (rel, s["length"], s["rms"], s["peak"], os.path.getsize(path)))


if __name__ == "__main__":
    sys.exit(main())
