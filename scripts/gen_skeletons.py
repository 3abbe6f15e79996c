"""Skeleton data of the hero and of every monster model, and the atlases their slots draw from.

Called by gen_content.py (the one entry point) with the content tables it has built; not run on
its own. Writes

    assets/Skeleton/Hero.skel.json                    the hero
    assets/Skeleton/Monster/<monsterIcon>.skel.json   one per monster template
    assets/Atlas/hero.atlas.json, assets/Atlas/monster.atlas.json

assets/Skeleton/ is replaced as a whole. The format is the one src/platform/skeleton/SkeletonData.h
reads: slots with a setup attachment and an offset, skins (slot -> attachment), animations with a
duration and timed events. docs/content.md explains the event timing rules.

Python 3 standard library only.
"""

import json
import math
import os
import shutil

HERO_SKELETON = "Skeleton/Hero"
MONSTER_SKELETON = "Skeleton/Monster/"  # + monsterIcon
HERO_ATLAS = "Atlas/hero"
MONSTER_ATLAS = "Atlas/monster"

# --------------------------------------------------------------------------------------------
# Motions: where in an animation its events fall, as fractions of its duration.
# Skill controllers hit at "Evt1".."Evt3" and chain on "EarlyEnd"; loops, reactions and moves
# deliver nothing, so they carry no events.
# --------------------------------------------------------------------------------------------

NONE = {}
SWING = {"Evt1": 0.5, "EarlyEnd": 0.8}                                   # one blow, hits mid-swing
QUICK = {"Evt1": 0.4, "EarlyEnd": 0.75}                                  # a short jab or bash
CAST = {"Evt1": 0.6, "EarlyEnd": 0.85}                                   # wind-up, then the release
COMBO2 = {"Evt1": 0.35, "Evt2": 0.7, "EarlyEnd": 0.9}                    # two blows
COMBO3 = {"Evt1": 0.25, "Evt2": 0.5, "Evt3": 0.75, "EarlyEnd": 0.9}      # three blows
FLURRY = {"Evt1": 0.3, "EarlyEnd": 0.9}  # rapid hits 0.1 s apart from Evt1: the tail leaves them room

# The hero: name, duration in seconds at speed 1, motion. The hero's skeleton plays at 1.2 once a
# skill or attack has started on it, and normal attacks at the attack speed on top.
HERO_ANIMS = [
    ("1t_idle", 1.2, NONE),
    ("1t_run", 0.6, NONE),
    ("1t_hit", 0.4, NONE),
    ("1t_dead", 1.0, NONE),
    ("1t_buff", 1.0, CAST),
    ("1t_attack", 0.8, SWING),
    ("7shield_attack_fast_youxia", 0.5, QUICK),
    ("3m_attack", 1.2, COMBO3),
    # The names the skill configurations give (heroAnim)
    ("attack1", 0.6, SWING),
    ("attack2", 0.6, QUICK),
    ("attack3", 0.8, SWING),
    ("shoot", 0.7, CAST),
    ("shoot3", 1.2, COMBO3),
    ("cast", 0.9, CAST),
    ("charge", 0.5, NONE),      # looped while the charge runs
    ("jump_back", 0.6, NONE),   # the move is the skill; it ends with the animation
    ("skill1", 0.9, SWING),
    ("skill2", 1.0, CAST),
    ("skill3", 0.8, CAST),
]

# Every monster model has these; the states play them by name.
MONSTER_BASE_ANIMS = [
    ("idle", 1.2, NONE),
    ("walk", 0.8, NONE),
    ("attack", 0.8, SWING),
    ("knockback", 0.5, NONE),
    ("defeated", 1.0, NONE),
    ("default", 1.0, NONE),
]

# The names monster skill configurations give (monsterAnim); a model has those its skills use.
MONSTER_SKILL_ANIMS = {
    "attack": (0.8, SWING),
    "skill": (1.0, CAST),
    "skill_flurry": (0.9, FLURRY),
    "skill_double": (1.2, COMBO2),
    "skill_triple": (1.5, COMBO3),
    "charge": (0.6, NONE),      # looped while the charge runs
}

# Per template (monsterIcon): figure size in pixels (100 per unit; its parts are laid out in it) and
# tempo (durations x).
# Every monster's collider is the same circle (0.8 across, times the record's size scale), so a
# figure is at most 1.6 times as wide (tests/content checks it); a boss grows by its size scale.
MONSTER_LOOK = {
    "Boar": (120, 78, 0.9),
    "GoblinSlinger": (70, 110, 1.0),
    "Skeleton": (80, 150, 1.0),
    "Werewolf": (90, 160, 0.9),
    "ShadowMage": (80, 150, 1.1),
    "IronBull": (126, 96, 1.1),
    "BoarKing": (128, 90, 1.2),
    "BearKing": (126, 140, 1.25),
    "Necromancer": (90, 170, 1.2),
    "SkeletonMinion": (60, 110, 0.9),
}

HERO_BODY = (80, 160)
HERO_PARTS = {  # region: size in pixels
    "hero_body": HERO_BODY,
    "hero_sword": (40, 100),
    "hero_shield": (60, 60),
}


def t(v):
    return round(v, 3)


def animation(duration, motion, tempo=1.0, rig=None, name=""):
    d = t(duration * tempo)
    events = [{"name": n, "time": t(d * frac)} for n, frac in sorted(motion.items(), key=lambda e: e[1])]
    out = {"duration": d, "events": events}
    if rig:
        out["timelines"] = timelines(rig, poses(name, d, events, rig))
    return out


# --------------------------------------------------------------------------------------------
# The hero's keyed motion: each animation is a few poses of the whole figure, turned into slot timelines.
# A pose moves the figure (dx, dy), leans it about its feet (lean, degrees, forward positive),
# squashes it (sy), turns the weapon about the hand (weapon, degrees, raised positive), tints it
# (rgb) and fades it (a). Every slot follows the figure, so the parts stay together.
# --------------------------------------------------------------------------------------------

NEUTRAL = {"dx": 0, "dy": 0, "lean": 0, "sy": 1, "weapon": 0, "rgb": (1, 1, 1), "a": 1}
FLASH = (1, 0.55, 0.55)  # a hit reddens the figure for a moment

IDLE = ("1t_idle",)
MOVE = ("1t_run",)
HIT = ("1t_hit",)
DEATH = ("1t_dead",)
CASTS = ("1t_buff", "cast", "shoot", "skill2", "skill3")


def pose(**kw):
    p = dict(NEUTRAL)
    p.update(kw)
    return p


def poses(name, d, events, rig):
    """(time, pose, ease) keys of an animation; event times are where the blows land."""
    hits = [e["time"] for e in events if e["name"].startswith("Evt")]
    early = next((e["time"] for e in events if e["name"] == "EarlyEnd"), d)
    keys = [(0, pose(), False)]
    if name in IDLE:
        keys += [(d / 2, pose(sy=1.03), True), (d, pose(), True)]
    elif name in MOVE:
        lean = 6
        for i in (1, 3):
            keys += [(d * i / 4, pose(dy=0.05, lean=lean), True), (d * (i + 1) / 4, pose(lean=lean / 2), False)]
    elif name == "charge":
        keys = [(0, pose(lean=10), False), (d / 2, pose(lean=12, dy=0.04), True), (d, pose(lean=10), True)]
    elif name in HIT:
        keys += [(d * 0.2, pose(dx=-0.12, lean=-8, rgb=FLASH, weapon=20), True), (d, pose(), True)]
    elif name in DEATH:
        fade = 0.6
        lie = rig["width"] * 0.4
        keys += [(d * 0.15, pose(dx=-0.06, lean=-10, rgb=FLASH), True),
                 (d * 0.6, pose(dx=-0.12, lean=-85, dy=lie * 0.9, weapon=30), True),
                 (d, pose(dx=-0.12, lean=-90, dy=lie, weapon=30, a=fade), False)]
    elif name == "jump_back":
        keys += [(d * 0.15, pose(sy=0.9), True), (d * 0.5, pose(dy=0.35, lean=-10, weapon=20), True),
                 (d * 0.85, pose(sy=0.92), True), (d, pose(), True)]
    elif name in CASTS:
        hit = hits[0] if hits else d * 0.6
        keys += [(hit * 0.8, pose(sy=0.94, lean=-8, weapon=70), True),
                 (hit, pose(sy=1.04, lean=6, dx=0.08, weapon=-30), True),
                 (max(early, hit + 0.01), pose(lean=2), True), (d, pose(), True)]
    else:  # blows: a wind-up before each event, the strike on it
        prev = 0
        for i, hit in enumerate(hits):
            gap = hit - prev
            keys.append((hit - gap * 0.4, pose(lean=-6, dx=-0.04, weapon=50), True))
            keys.append((hit, pose(lean=10, dx=0.18, weapon=-80), True))
            nxt = hits[i + 1] if i + 1 < len(hits) else early
            keys.append((hit + (nxt - hit) * 0.3, pose(lean=4, dx=0.1, weapon=-60), True))
            prev = hit + (nxt - hit) * 0.3
        keys.append((d, pose(), True))
    return finish(keys, d)


def finish(keys, d):
    """Times rounded and inside the animation, each later than the one before."""
    out = []
    for time, p, ease in keys:
        time = t(min(max(time, 0), d))
        if out and time <= out[-1][0]:
            continue
        out.append((time, p, ease))
    return out


def slot_pose(rig, slot, p):
    """The slot's offset change, rotation, scale and colour for a figure pose."""
    f = rig["facing"]
    ox, oy = rig["offsets"][slot]
    a = math.radians(-f * p["lean"])  # forward is clockwise for a figure facing right
    sx, sy = ox, oy * p["sy"]
    x = sx * math.cos(a) - sy * math.sin(a) + f * p["dx"]
    y = sx * math.sin(a) + sy * math.cos(a) + p["dy"]
    rot = math.degrees(a) + (f * p["weapon"] if slot == rig["weapon"] else 0)
    return [t(x - ox), t(y - oy)], t(rot), [1, t(p["sy"])], [*(t(c) for c in p["rgb"]), t(p["a"])]


def slot_timelines(slots, keys, slot_pose_of):
    """Each slot's keyed channels from the poses, leaving out channels that stay at rest."""
    out = {}
    for slot in slots:
        chans = {"offset": [], "rotation": [], "scale": [], "color": []}
        for time, p, ease in keys:
            for chan, value in zip(chans, slot_pose_of(slot, p)):
                k = {"time": time, "value": value}
                if ease:
                    k["curve"] = "ease"
                chans[chan].append(k)
        rest = {"offset": [0, 0], "rotation": 0, "scale": [1, 1], "color": [1, 1, 1, 1]}
        line = {c: ks for c, ks in chans.items() if any(k["value"] != rest[c] for k in ks)}
        if line:
            out[slot] = line
    return out


def timelines(rig, keys):
    return slot_timelines(rig["offsets"], keys, lambda slot, p: slot_pose(rig, slot, p))


def hero_rig(slots):
    return {"facing": 1, "weapon": "sword", "width": HERO_BODY[0] / 100, "height": HERO_BODY[1] / 100,
            "offsets": dict((s["name"], s["offset"]) for s in slots if s["name"] != "slash")}


# --------------------------------------------------------------------------------------------
# Monsters in parts. Each template is drawn (scripts/art/figures.py) as a few pictures that fit its
# figure, each a slot: its region is the part's box, its offset the box's middle. A part turns about
# its joint (a hip, shoulder, neck or tail root), a held staff with the arm that holds it, and the
# whole figure leans about its feet as the hero does. Boxes and joints are in pixels of the figure
# (w x h, facing left, y down, feet on the bottom edge); the atlas regions are the boxes.
# Roles: body, head, leg (phase +1 / -1 swing in turn), arm (the striking limb), back (the far arm),
# tail, held (turns with its parent).
# --------------------------------------------------------------------------------------------


def part(slot, role, box, joint, phase=0, parent=None):
    return {"slot": slot, "role": role, "box": [round(v, 1) for v in box], "joint": [round(v, 1) for v in joint],
            "phase": phase, "parent": parent}


def beast_parts(w, h, spikes=False, horns=False):
    legs = [part("front_leg", "leg", (w * 0.22 - 7, h * 0.62 - 1, w * 0.22 + 7, h), (w * 0.22, h * 0.66), 1),
            part("front_leg2", "leg", (w * 0.34 - 7, h * 0.62 - 1, w * 0.34 + 7, h), (w * 0.34, h * 0.66), -1),
            part("hind_leg", "leg", (w * 0.66 - 7, h * 0.62 - 1, w * 0.66 + 7, h), (w * 0.66, h * 0.66), -1),
            part("hind_leg2", "leg", (w * 0.78 - 7, h * 0.62 - 1, w * 0.78 + 7, h), (w * 0.78, h * 0.66), 1)]
    top = h * 0.1 - 5 if spikes else h * 0.22 - 1
    # The figure stays about its collider's width (tests/content): the tail stands up, not out.
    return legs + [
        part("tail", "tail", (w * 0.91 - 4, h * 0.3 - 4, w * 0.94 + 4, h * 0.42 + 4), (w * 0.91, h * 0.42)),
        part("body", "body", (w * 0.17 - 1, top, w * 0.93 + 1, h * 0.82 + 1), (w * 0.55, h * 0.6)),
        part("head", "head", (-4 if horns else -2, h * 0.02, w * 0.36, h * 0.7), (w * 0.3, h * 0.5)),
    ]


def humanoid_parts(w, h):  # the goblin
    cx, hy = w * 0.5, h * 0.34 - 16
    return [
        part("back_leg", "leg", (cx - w * 0.14 - 1, h * 0.7 - 1, cx + 1, h), (cx - w * 0.07, h * 0.72), 1),
        part("front_leg", "leg", (cx + w * 0.06 - 1, h * 0.7 - 1, cx + w * 0.2 + 1, h), (cx + w * 0.13, h * 0.72), -1),
        part("back_arm", "back", (cx + w * 0.1 - 1, h * 0.36 - 1, cx + w * 0.24 + 1, h * 0.66 + 1), (cx + w * 0.17, h * 0.38)),
        part("body", "body", (cx - w * 0.24 - 1, h * 0.34 - 1, cx + w * 0.24 + 1, h * 0.74 + 1), (cx, h * 0.6)),
        part("head", "head", (cx - 33, hy - 23, cx + 37, hy + 22), (cx, h * 0.36)),
        part("arm", "arm", (-3, h * 0.3 - 13, cx + 2, h * 0.5 + 6), (cx - 4, h * 0.42)),
    ]


def bones_parts(w, h, shield):
    cx, r = w * 0.5, w * 0.2
    hx, hy = cx - w * 0.04, h * 0.34 - r
    legs = [part(name, "leg", (cx + w * dx - 7, h * 0.62 - 5, cx + w * dx + 9, h - 1), (cx + w * dx, h * 0.64), phase)
            for name, dx, phase in (("back_leg", -0.12, 1), ("front_leg", 0.08, -1))]
    if shield:
        back = (w * 0.58 - 1, h * 0.34 - 5, w * 0.98 + 1, h * 0.48 + w * 0.2 + 1)
    else:
        back = (cx + w * 0.2 - 4, h * 0.34 - 4, cx + w * 0.26 + 4, h * 0.56 + 4)
    weapon_top = h * 0.06 - 5 if shield else h * 0.36 - 11  # the sharp tips' outlines
    return [part("back_arm", "back", back, (cx + w * 0.2, h * 0.35))] + legs + [
        part("body", "body", (cx - w * 0.2 - 4, h * 0.34 - 5, cx + w * 0.2 + 4, h * 0.65 + 2), (cx, h * 0.6)),
        part("head", "head", (hx - r - 1, hy - r - 1, hx + r + 1, hy + r * 1.1 + 1), (cx, h * 0.34)),
        part("arm", "arm", (w * 0.06 - 4, weapon_top, cx - w * 0.16 + 4, h * 0.56 + 6), (cx - w * 0.16, h * 0.36)),
    ]


def werewolf_parts(w, h):
    hx, hy = w * 0.36, h * 0.2
    legs = [part(name, "leg", (w * (0.42 + dx) - 2, h * 0.62 - 1, w * (0.66 + dx) + 2, h), (w * (0.56 + dx), h * 0.64), phase)
            for name, dx, phase in (("back_leg", -0.16, 1), ("front_leg", 0.06, -1))]
    return legs + [
        part("tail", "tail", (w * 0.82 - 6, h * 0.5 - 6, w * 0.96 + 6, h * 0.6 + 6), (w * 0.82, h * 0.6)),
        part("body", "body", (w * 0.26 - 1, h * 0.24 - 1, w * 0.86 + 1, h * 0.68 + 1), (w * 0.56, h * 0.6)),
        part("head", "head", (hx - 33, hy - 36, hx + 24, hy + 19), (w * 0.42, h * 0.28)),
        part("arm", "arm", (w * 0.03 - 2, h * 0.4 - 7, w * 0.42 + 7, h * 0.56 + 2), (w * 0.42, h * 0.4)),
    ]


def robed_parts(w, h, staff):
    out = []
    if staff:  # behind the robe, in the hand of the arm
        out.append(part("staff", "held", (w * 0.03 - 1, h * 0.12 - w * 0.11 - 1, w * 0.25 + 1, h), (w * 0.16, h * 0.44),
                        parent="arm"))
    out += [
        part("body", "body", (w * 0.14 - 1, h * 0.28 - 1, w * 0.86 + 1, h), (w * 0.5, h * 0.6)),
        part("head", "head", (w * 0.2 - 1, h * 0.04 - 2, w * 0.82, h * 0.34 + 1), (w * 0.5, h * 0.32)),
    ]
    if staff:
        out.append(part("arm", "arm", (w * 0.16 - 6, h * 0.42 - 6, w * 0.44 + 6, h * 0.44 + 6), (w * 0.44, h * 0.42)))
        out.append(part("collar", "body", (w * 0.2 - 5, h * 0.3 - 1, w * 0.8 + 5, h * 0.36 + 2), (w * 0.5, h * 0.6)))
    else:
        out.append(part("arm", "arm", (w * 0.04 - 3, h * 0.42 - 7, w * 0.44 + 6, h * 0.5 + 6), (w * 0.44, h * 0.42)))
    return out


def bear_parts(w, h):
    hx, hy = w * 0.38, h * 0.2
    legs = [part(name, "leg", (w * x - 1, h * 0.7 - 1, w * (x + 0.16) + 1, h), (w * (x + 0.08), h * 0.72), phase)
            for name, x, phase in (("back_leg", 0.3, 1), ("front_leg", 0.58, -1))]
    return legs + [
        part("back_arm", "back", (w * 0.72 - 11, h * 0.36 - 11, w * 0.8 + 11, h * 0.6 + 11), (w * 0.72, h * 0.38)),
        part("body", "body", (w * 0.2 - 1, h * 0.24 - 1, w * 0.84 + 1, h * 0.8 + 1), (w * 0.52, h * 0.6)),
        part("head", "head", (hx - 40, hy - 48, hx + 31, hy + 30), (w * 0.42, h * 0.32)),
        part("arm", "arm", (w * 0.02 - 2, h * 0.4 - 11, w * 0.36 + 11, h * 0.5 + 11), (w * 0.36, h * 0.4)),
    ]


def monster_parts(icon):
    """The parts of a template, in drawing order (back to front)."""
    w, h, _ = MONSTER_LOOK[icon]
    return {
        "Boar": lambda: beast_parts(w, h),
        "BoarKing": lambda: beast_parts(w, h, spikes=True),
        "IronBull": lambda: beast_parts(w, h, horns=True),
        "GoblinSlinger": lambda: humanoid_parts(w, h),
        "Skeleton": lambda: bones_parts(w, h, shield=True),
        "SkeletonMinion": lambda: bones_parts(w, h, shield=False),
        "Werewolf": lambda: werewolf_parts(w, h),
        "ShadowMage": lambda: robed_parts(w, h, staff=False),
        "Necromancer": lambda: robed_parts(w, h, staff=True),
        "BearKing": lambda: bear_parts(w, h),
    }[icon]()


def part_region(icon, slot):
    return icon + "_" + slot


def part_size(p):
    x0, y0, x1, y1 = p["box"]
    return int(math.ceil(x1 - x0)), int(math.ceil(y1 - y0))


def monster_rig(icon):
    # Monsters are drawn facing left; their skeletons turn them round when they face right.
    w, h, _ = MONSTER_LOOK[icon]
    parts = monster_parts(icon)

    def world(x, y):  # figure pixels to skeleton units about the feet
        return [(x - w / 2) / 100, (h - y) / 100]

    slots = {}
    for p in parts:
        x0, y0 = p["box"][:2]
        pw, ph = part_size(p)
        slots[p["slot"]] = dict(p, offset=[t(v) for v in world(x0 + pw / 2, y0 + ph / 2)], pivot=world(*p["joint"]))
    return {"icon": icon, "facing": -1, "width": w / 100, "height": h / 100, "slots": slots,
            "beast": w > h, "striker": "head" if w > h else "arm"}


# A monster pose adds to the figure's (dx, dy, lean, sy, rgb, a) the turns of its parts, in degrees:
# stride (legs, forward positive, each by its phase), arm and back (the arms, raised positive), nod
# (the head, down positive) and wag (the tail, up positive).
M_NEUTRAL = dict(NEUTRAL, stride=0, arm=0, back=0, nod=0, wag=0)


def mpose(**kw):
    p = dict(M_NEUTRAL)
    p.update(kw)
    return p


def monster_poses(name, d, events, rig):
    """(time, pose, ease) keys of a monster animation: loops end as they start, blows land on events."""
    hits = [e["time"] for e in events if e["name"].startswith("Evt")]
    early = next((e["time"] for e in events if e["name"] == "EarlyEnd"), d)
    beast = rig["beast"]
    keys = [(0, mpose(), False)]
    if name in ("idle", "default"):
        keys += [(d / 2, mpose(sy=1.03, nod=-3, wag=14, arm=6, back=-5), True), (d, mpose(), True)]
        return finish(keys, d)
    if name == "walk":
        s, lean, bob = (20, 3, 0.03) if beast else (24, 3, 0.04)

        def step(k):  # k = 0..4 quarters of the cycle: legs out, passing, legs crossed, passing, out
            out = {0: 1, 1: 0, 2: -1, 3: 0, 4: 1}[k]
            return mpose(lean=lean, stride=s * out, arm=-14 * out, back=14 * out, dy=0 if out else bob,
                         nod=2 if out else -2, wag=10 * out)
        keys = [(d * k / 4, step(k), k > 0) for k in range(5)]
        return finish(keys, d)
    if name == "charge":  # looped while the charge runs: head down, legs driving
        a = mpose(lean=10, nod=12, arm=-30, stride=14, wag=20)
        b = mpose(lean=12, dy=0.04, nod=14, arm=-34, stride=-14, wag=10)
        return finish([(0, a, False), (d / 2, b, True), (d, a, True)], d)
    if name == "knockback":
        keys += [(d * 0.2, mpose(dx=-0.12, lean=-8, rgb=FLASH, arm=35, back=25, nod=-14, stride=12, wag=25), True),
                 (d, mpose(), True)]
        return finish(keys, d)
    if name == "defeated":
        fade = 0.35
        if beast:  # sinks, legs folding, and tips back
            keys += [(d * 0.15, mpose(dx=-0.06, lean=-8, rgb=FLASH, nod=-16, wag=20), True),
                     (d * 0.6, mpose(dx=-0.1, lean=-18, sy=0.8, stride=28, nod=22, wag=-25), True),
                     (d, mpose(dx=-0.1, lean=-20, sy=0.72, stride=32, nod=26, wag=-30, a=fade), False)]
        else:
            lie = rig["width"] * 0.4
            keys += [(d * 0.15, mpose(dx=-0.06, lean=-10, rgb=FLASH, nod=-16, arm=30, back=20), True),
                     (d * 0.6, mpose(dx=-0.12, lean=-85, dy=lie * 0.9, arm=70, back=-30, nod=18, stride=18, wag=-20), True),
                     (d, mpose(dx=-0.12, lean=-90, dy=lie, arm=80, back=-35, nod=22, stride=20, wag=-25, a=fade), False)]
        return finish(keys, d)
    # The striking part: a beast's head (tusks, horns), else the arm and what it holds.
    if rig["striker"] == "head":
        raise_, strike = {"nod": -22, "stride": -10}, {"nod": 24, "stride": 14}
        half = {"nod": 10, "stride": 6}
    else:
        raise_, strike, half = {"arm": 65, "back": -15, "nod": -6}, {"arm": -45, "back": 20, "nod": 8}, {"arm": -25}
    if name == "skill":  # wind-up, then the release on Evt1
        hit = hits[0] if hits else d * 0.6
        wind = dict(raise_, **({"arm": raise_["arm"] + 10} if "arm" in raise_ else {}))
        keys += [(hit * 0.8, mpose(sy=0.94, lean=-8, **wind), True),
                 (hit, mpose(sy=1.04, lean=6, dx=0.08, **strike), True),
                 (max(early, hit + 0.01), mpose(lean=2, **half), True), (d, mpose(), True)]
        return finish(keys, d)
    prev = 0  # blows: a wind-up before each event, the strike on it
    for i, hit in enumerate(hits):
        gap = hit - prev
        keys.append((hit - gap * 0.4, mpose(lean=-6, dx=-0.04, **raise_), True))
        keys.append((hit, mpose(lean=10, dx=0.18 if not beast else 0.22, **strike), True))
        nxt = hits[i + 1] if i + 1 < len(hits) else early
        if len(hits) == 1 and name == "skill_flurry":
            # the rapid hits after the first: the striking part shakes through them
            step_, k, tt = 0.05, 0, hit + 0.05
            while tt < early - 1e-6:
                k += 1
                shake = {key: v * (0.5 if k % 2 else 1) for key, v in strike.items()}
                keys.append((tt, mpose(lean=8 if k % 2 else 10, dx=0.14 if k % 2 else 0.18, **shake), False))
                tt += step_
        else:
            keys.append((hit + (nxt - hit) * 0.3, mpose(lean=4, dx=0.1, **half), True))
        prev = hit + (nxt - hit) * 0.3
    keys.append((d, mpose(), True))
    return finish(keys, d)


def rotate(x, y, cx, cy, a):
    c, s = math.cos(a), math.sin(a)
    return cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c


def part_turn(rig, p, slot):
    """The part's own turn (radians, counter-clockwise) in a pose."""
    f, role = rig["facing"], slot["role"]
    deg = {"leg": f * p["stride"] * slot["phase"], "arm": f * p["arm"], "back": f * p["back"],
           "head": -f * p["nod"], "tail": -f * p["wag"],
           "held": -0.7 * f * p["arm"]}.get(role, 0)  # a long staff stays nearer upright than the arm
    return math.radians(deg)


def monster_slot_pose(rig, name, p):
    """The slot's offset change, rotation, scale and colour for a monster pose."""
    slot = rig["slots"][name]
    f = rig["facing"]
    ox, oy = slot["offset"]
    x, y, turn = ox, oy, 0.0
    chain = slot
    while chain is not None:  # the part's turn about its joint, then its parent's about its own
        a = part_turn(rig, p, chain)
        x, y = rotate(x, y, chain["pivot"][0], chain["pivot"][1], a)
        turn += a
        chain = rig["slots"][chain["parent"]] if chain["parent"] else None
    lean = math.radians(-f * p["lean"])  # forward is counter-clockwise for a figure facing left
    x, y = rotate(x, y * p["sy"], 0, 0, lean)
    x, y = x + f * p["dx"], y + p["dy"]
    rot = math.degrees(lean + turn)
    return [t(x - ox), t(y - oy)], t(rot), [1, t(p["sy"])], [*(t(c) for c in p["rgb"]), t(p["a"])]


def monster_animation(duration, motion, tempo, rig, name):
    d = t(duration * tempo)
    events = [{"name": n, "time": t(d * frac)} for n, frac in sorted(motion.items(), key=lambda e: e[1])]
    keys = monster_poses(name, d, events, rig)
    out = slot_timelines(rig["slots"], keys, lambda slot, p: monster_slot_pose(rig, slot, p))
    return {"duration": d, "events": events, "timelines": out}


def pack(image, regions):
    """name -> (w, h) to name -> [x, y, w, h], rows of at most 1024 pixels, in the given order.
    The image is drawn by scripts/art/figures.py at these rectangles and committed."""
    out, x, y, row = {}, 0, 0, 0
    for name, (w, h) in regions:
        if x + w > 1024:
            x, y, row = 0, y + row, 0
        out[name] = [x, y, w, h]
        x += w
        row = max(row, h)
    return {"image": image, "regions": out}


def armour_region(icon):
    return "body_" + icon


def hero(skills, equipment):
    slots = [
        {"name": "shield", "attachment": "hero_shield", "offset": [-0.25, 0.75]},
        {"name": "body", "attachment": "hero_body", "offset": [0, HERO_BODY[1] / 200]},
        {"name": "sword", "attachment": "hero_sword", "offset": [0.2, 0.76]},  # the hand
        {"name": "slash", "attachment": "", "offset": [0.6, 0.8]},
    ]
    rig = hero_rig(slots)
    anims = dict((name, animation(d, m, 1.0, rig, name)) for name, d, m in HERO_ANIMS)
    for s in sorted(skills.values(), key=lambda s: s["skillId"]):
        for name in s["heroAnim"]:
            assert name in anims, "skill %d plays hero animation %s, which HERO_ANIMS lacks" % (s["skillId"], name)
    armours = sorted(e["icon"] for e in equipment.values() if e["type"] == 2)
    w, h = HERO_BODY
    skeleton = {
        "atlas": HERO_ATLAS,
        "slots": slots,
        "skins": dict((icon, {"body": armour_region(icon)}) for icon in armours),
        "animations": anims,
    }
    atlas = pack("hero.png", list(HERO_PARTS.items()) + [(armour_region(icon), (w, h)) for icon in armours])
    return skeleton, atlas


def monster_anim_names(model_ids, models, monsters, skills):
    """The monsterAnim names of every skill the models or a monster of them can use, in first use order."""
    ids = []
    for mid in model_ids:
        m = models[mid]
        ids += [m["normalAtkSkillId"], m["ctrlSkillId"]] + m["activeSkillIdList"] + m["passiveSkillIdList"]
    for m in sorted(monsters.values(), key=lambda m: m["id"]):
        if m["modelId"] in model_ids:
            ids += [m["normalAtkSkillId"]] + m["activeSkillIdList"]
    names = []
    for sid in ids:
        if sid in skills:
            for name in skills[sid]["monsterAnim"]:
                assert name in MONSTER_SKILL_ANIMS, \
                    "skill %d plays monster animation %s, which MONSTER_SKILL_ANIMS lacks" % (sid, name)
                if name not in names:
                    names.append(name)
    return names


def monster(icon, model_ids, models, monsters, skills):
    """One skeleton per template; models sharing a template share it, with the animations of all."""
    assert icon in MONSTER_LOOK, "template %s has no entry in MONSTER_LOOK" % icon
    _, _, tempo = MONSTER_LOOK[icon]
    rig = monster_rig(icon)
    anims = dict((name, monster_animation(d, m, tempo, rig, name)) for name, d, m in MONSTER_BASE_ANIMS)
    for name in sorted(monster_anim_names(model_ids, models, monsters, skills)):
        d, m = MONSTER_SKILL_ANIMS[name]
        anims.setdefault(name, monster_animation(d, m, tempo, rig, name))
    return {
        "atlas": MONSTER_ATLAS,
        "slots": [{"name": n, "attachment": part_region(icon, n), "offset": s["offset"]} for n, s in rig["slots"].items()],
        "skins": {},
        "animations": anims,
    }


def write(assets, rel, obj):
    path = os.path.join(assets, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(obj, ensure_ascii=False, indent=2))
        f.write("\n")


def write_all(assets, skills, equipment, models, monsters):
    """Returns the number of skeleton files written."""
    folder = os.path.join(assets, "Skeleton")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    skeleton, atlas = hero(skills, equipment)
    write(assets, HERO_SKELETON + ".skel.json", skeleton)
    write(assets, HERO_ATLAS + ".atlas.json", atlas)
    by_icon = {}
    for mid in sorted(models):
        by_icon.setdefault(models[mid]["monsterIcon"], []).append(mid)
    icons = list(by_icon)
    for icon, model_ids in by_icon.items():
        write(assets, MONSTER_SKELETON + icon + ".skel.json", monster(icon, model_ids, models, monsters, skills))
    write(assets, MONSTER_ATLAS + ".atlas.json",
          pack("monster.png", [(part_region(icon, p["slot"]), part_size(p)) for icon in icons for p in monster_parts(icon)]))
    return 1 + len(icons)
