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

# Per template (monsterIcon): body picture size in pixels (100 per unit) and tempo (durations x).
# Every monster's collider is the same circle (0.8 across, times the record's size scale), so a
# body is at most 1.6 times as wide (tests/content checks it); a boss grows by its size scale.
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
# Keyed motion: each animation is a few poses of the whole figure, turned into slot timelines.
# A pose moves the figure (dx, dy), leans it about its feet (lean, degrees, forward positive),
# squashes it (sy), turns the weapon about the hand (weapon, degrees, raised positive), tints it
# (rgb) and fades it (a). Every slot follows the figure, so the parts stay together.
# --------------------------------------------------------------------------------------------

NEUTRAL = {"dx": 0, "dy": 0, "lean": 0, "sy": 1, "weapon": 0, "rgb": (1, 1, 1), "a": 1}
FLASH = (1, 0.55, 0.55)  # a hit reddens the figure for a moment

IDLE = ("1t_idle", "idle", "default")
MOVE = ("1t_run", "walk")
HIT = ("1t_hit", "knockback")
DEATH = ("1t_dead", "defeated")
CASTS = ("1t_buff", "cast", "shoot", "skill", "skill2", "skill3")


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
        lean = 6 if rig["hero"] else 3
        for i in (1, 3):
            keys += [(d * i / 4, pose(dy=0.05, lean=lean), True), (d * (i + 1) / 4, pose(lean=lean / 2), False)]
    elif name == "charge":
        keys = [(0, pose(lean=10), False), (d / 2, pose(lean=12, dy=0.04), True), (d, pose(lean=10), True)]
    elif name in HIT:
        keys += [(d * 0.2, pose(dx=-0.12, lean=-8, rgb=FLASH, weapon=20), True), (d, pose(), True)]
    elif name in DEATH:
        fade = 0.6 if rig["hero"] else 0.35
        lie = rig["width"] * 0.4
        if rig["width"] > rig["height"]:  # a beast on four legs sinks and tips back instead
            keys += [(d * 0.15, pose(dx=-0.06, lean=-8, rgb=FLASH), True),
                     (d * 0.6, pose(dx=-0.1, lean=-18, sy=0.8), True),
                     (d, pose(dx=-0.1, lean=-20, sy=0.72, a=fade), False)]
            return finish(keys, d)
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
            if len(hits) == 1 and name == "skill_flurry":
                # the rapid hits after the first: the weapon shakes through them
                step, k, tt = 0.05, 0, hit + 0.05
                while tt < early - 1e-6:
                    k += 1
                    keys.append((tt, pose(lean=8 if k % 2 else 10, dx=0.14 if k % 2 else 0.18,
                                          weapon=-40 if k % 2 else -80), False))
                    tt += step
            else:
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


def timelines(rig, keys):
    out = {}
    for slot in rig["offsets"]:
        chans = {"offset": [], "rotation": [], "scale": [], "color": []}
        for time, p, ease in keys:
            for chan, value in zip(chans, slot_pose(rig, slot, p)):
                k = {"time": time, "value": value}
                if ease:
                    k["curve"] = "ease"
                chans[chan].append(k)
        rest = {"offset": [0, 0], "rotation": 0, "scale": [1, 1], "color": [1, 1, 1, 1]}
        line = {c: ks for c, ks in chans.items() if any(k["value"] != rest[c] for k in ks)}
        if line:
            out[slot] = line
    return out


def hero_rig(slots):
    return {"hero": True, "facing": 1, "weapon": "sword", "width": HERO_BODY[0] / 100, "height": HERO_BODY[1] / 100,
            "offsets": dict((s["name"], s["offset"]) for s in slots if s["name"] != "slash")}


def monster_rig(w, h):
    # Monsters are drawn facing left; their skeletons turn them round when they face right.
    return {"hero": False, "facing": -1, "weapon": None, "width": w / 100, "height": h / 100,
            "offsets": {"body": [0, h / 200]}}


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
    w, h, tempo = MONSTER_LOOK[icon]
    rig = monster_rig(w, h)
    anims = dict((name, animation(d, m, tempo, rig, name)) for name, d, m in MONSTER_BASE_ANIMS)
    for name in sorted(monster_anim_names(model_ids, models, monsters, skills)):
        d, m = MONSTER_SKILL_ANIMS[name]
        anims.setdefault(name, animation(d, m, tempo, rig, name))
    return {
        "atlas": MONSTER_ATLAS,
        "slots": [{"name": "body", "attachment": icon, "offset": [0, h / 200]}],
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
          pack("monster.png", [(icon, MONSTER_LOOK[icon][:2]) for icon in icons]))
    return 1 + len(icons)
