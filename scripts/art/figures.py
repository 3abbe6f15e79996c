"""The hero, the equipment and the monsters: the atlases Atlas/hero, Atlas/weapon, Atlas/sub_weapon and
Atlas/monster, the equipment icons and the monster head icons.

The regions come from the atlas json files gen_content.py writes; this module draws each one and
names the PNG in its atlas. The hero faces right, the monsters face left (their skeletons flip
them), and every figure stands on the bottom edge of its region.
"""
import glob
import json
import math
import os

import cairo
import gen_skeletons  # the monsters' parts: their boxes, joints and regions

from art import style
from art.style import OUTLINE, ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade

W = 2.0  # outline width of the small figures

SKIN = "#f1c9a0"
STEEL = "#b8c2cc"
IRON = "#7d8792"
WOOD = "#8a5a32"
LEATHER = "#9a6a3e"
GOLD = "#e8c04a"


def fo(ctx, color, width=W):
    fill_and_outline(ctx, color, width=width)


def line(ctx, points, color, width):
    ctx.new_path()
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.set_source_rgba(*rgb(OUTLINE))
    ctx.set_line_width(width + 2 * W)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(color))
    ctx.set_line_width(width)
    ctx.stroke()


def circle(ctx, cx, cy, r, color, width=W):
    ellipse(ctx, cx, cy, r, r)
    fo(ctx, color, width)


def eye(ctx, x, y, r=2.2, color=OUTLINE):
    ellipse(ctx, x, y, r, r)
    ctx.set_source_rgba(*rgb(color))
    ctx.fill()


# --------------------------------------------------------------------------------------------
# Equipment: what a piece is drawn as, by its id (chains share a look, quality sets the accent)
# --------------------------------------------------------------------------------------------

WEAPON_KIND = [  # (first id, last id, kind)
    (20000, 20005, "heavy_sword"), (20006, 20011, "light_blade"), (20012, 20012, "staff"),
    (20013, 20013, "bow"), (20014, 20014, "hammer"), (20021, 20025, "staff"), (20031, 20035, "bow"),
    (20041, 20045, "axe"), (20051, 20054, "curved_blade"), (20055, 20055, "scythe"), (20061, 20065, "book"),
    (20071, 20075, "crossbow"), (20081, 20085, "hammer"), (20091, 20095, "dagger"),
]
SUB_KIND = [
    (25000, 25000, "charm"), (25001, 25005, "pouch"), (25006, 25006, "round_shield"), (25007, 25007, "pouch"),
    (25011, 25015, "round_shield"), (25021, 25025, "poison_pouch"), (25031, 25035, "wind_bell"),
    (25041, 25045, "sword_box"), (25051, 25055, "charm"),
]
ARMOUR_KIND = {1: "plate", 2: "leather", 3: "robe"}


def kind_of(table, eid):
    for lo, hi, kind in table:
        if lo <= eid <= hi:
            return kind
    raise KeyError("no picture kind for equipment %d" % eid)


def blade_color(q):
    return shade(STEEL, -0.25) if q == 1 else shade(STEEL, 0.15 * (q - 2))


# In the hero's hand a piece is drawn small about the middle of its region: the slot's offset is
# the hand, so the slot turns the weapon about its grip. As an icon it fills the square.
IN_HAND_LENGTH = 0.43   # of the region's side: about 1.1 units on the hero
IN_HAND_SUB = 0.3       # a sub-weapon's side on the hero's back
GRIP_AT = {"bow": 0.5}  # where the hand holds, as a share of the length from the handle end


def along(ctx, size, fn, kind, in_hand):
    """Draws fn(ctx, length) in a frame running from the handle (lower left) to the tip (upper right)."""
    ctx.save()
    if in_hand:
        L = size * IN_HAND_LENGTH
        back = GRIP_AT.get(kind, 0.1) * L / math.sqrt(2)
        ctx.translate(size / 2 - back, size / 2 + back)
    else:
        L = size
        ctx.translate(size * 0.14, size * 0.86)
    ctx.rotate(math.pi / 4)
    fn(ctx, L)
    ctx.restore()


def draw_weapon(ctx, size, kind, q, in_hand=False):
    acc = style.QUALITY[q]
    blade = blade_color(q)
    w = 1.1 if in_hand else 3.0 * size / 128  # outline: the hero draws its region at twice its pixels

    def grip(c, L, length=0.2):
        rounded_rect(c, -0.03 * L, -length * L, 0.06 * L, length * L, 0.02 * L)
        fo(c, LEATHER, w)
        circle(c, 0, 0.0, 0.045 * L, acc, w)

    def heavy_sword(c, L):
        grip(c, L)
        polygon(c, [(-0.09 * L, -0.24 * L), (0.09 * L, -0.24 * L), (0.08 * L, -0.9 * L), (0, -1.0 * L), (-0.08 * L, -0.9 * L)])
        fo(c, blade, w)
        line(c, [(0, -0.27 * L), (0, -0.88 * L)], shade(blade, -0.2), 0.015 * L)
        rounded_rect(c, -0.17 * L, -0.25 * L, 0.34 * L, 0.06 * L, 0.02 * L)
        fo(c, acc, w)

    def light_blade(c, L):
        grip(c, L)
        polygon(c, [(-0.04 * L, -0.23 * L), (0.04 * L, -0.23 * L), (0.035 * L, -0.93 * L), (0, -1.0 * L), (-0.035 * L, -0.93 * L)])
        fo(c, blade, w)
        ellipse(c, 0, -0.22 * L, 0.11 * L, 0.03 * L)
        fo(c, acc, w)

    def curved_blade(c, L):
        grip(c, L)
        c.new_path()
        c.move_to(-0.05 * L, -0.22 * L)
        c.curve_to(-0.05 * L, -0.55 * L, 0.1 * L, -0.8 * L, 0.2 * L, -0.98 * L)
        c.curve_to(0.1 * L, -0.7 * L, 0.07 * L, -0.45 * L, 0.05 * L, -0.22 * L)
        c.close_path()
        fo(c, blade, w)
        ellipse(c, 0, -0.22 * L, 0.1 * L, 0.035 * L)
        fo(c, acc, w)

    def dagger(c, L):
        for side in (-1, 1):
            c.save()
            c.translate(side * 0.08 * L, -0.05 * L)
            c.rotate(side * 0.35)
            grip(c, L, 0.14)
            polygon(c, [(-0.04 * L, -0.16 * L), (0.04 * L, -0.16 * L), (0, -0.6 * L)])
            fo(c, blade, w)
            rounded_rect(c, -0.08 * L, -0.18 * L, 0.16 * L, 0.04 * L, 0.015 * L)
            fo(c, acc, w)
            c.restore()

    def shaft(c, L, top=0.85, color=WOOD):
        rounded_rect(c, -0.03 * L, -top * L, 0.06 * L, (top + 0.02) * L, 0.03 * L)
        fo(c, color, w)

    def axe(c, L):
        shaft(c, L, 0.92)
        c.new_path()
        c.move_to(0.02 * L, -0.88 * L)
        c.curve_to(0.2 * L, -0.95 * L, 0.32 * L, -0.9 * L, 0.3 * L, -0.78 * L)
        c.curve_to(0.32 * L, -0.68 * L, 0.2 * L, -0.58 * L, 0.02 * L, -0.66 * L)
        c.close_path()
        fo(c, blade, w)
        polygon(c, [(-0.02 * L, -0.84 * L), (-0.14 * L, -0.8 * L), (-0.02 * L, -0.72 * L)])
        fo(c, blade, w)
        rounded_rect(c, -0.05 * L, -0.86 * L, 0.1 * L, 0.2 * L, 0.02 * L)
        fo(c, acc, w)

    def hammer(c, L):
        shaft(c, L, 0.8)
        rounded_rect(c, -0.2 * L, -0.98 * L, 0.4 * L, 0.24 * L, 0.04 * L)
        fo(c, shade(IRON, 0.1 * (q - 1)), w)
        rounded_rect(c, -0.2 * L, -0.9 * L, 0.4 * L, 0.07 * L, 0.02 * L)
        fo(c, acc, w)

    def scythe(c, L):
        shaft(c, L, 0.95, shade(WOOD, -0.3))
        c.new_path()
        c.move_to(0.0, -0.92 * L)
        c.curve_to(-0.2 * L, -1.0 * L, -0.45 * L, -0.9 * L, -0.55 * L, -0.68 * L)
        c.curve_to(-0.4 * L, -0.8 * L, -0.2 * L, -0.84 * L, 0.0, -0.8 * L)
        c.close_path()
        fo(c, blade, w)
        circle(c, 0, -0.86 * L, 0.05 * L, acc, w)

    def staff(c, L):
        shaft(c, L, 0.8)
        polygon(c, [(-0.06 * L, -0.78 * L), (0.06 * L, -0.78 * L), (0.1 * L, -0.86 * L), (-0.1 * L, -0.86 * L)])
        fo(c, shade(WOOD, -0.2), w)
        circle(c, 0, -0.93 * L, 0.09 * L, acc, w)
        ellipse(c, -0.03 * L, -0.96 * L, 0.025 * L, 0.025 * L)
        c.set_source_rgba(1, 1, 1, 0.8)
        c.fill()

    def bow(c, L):
        c.new_path()
        c.move_to(0.0, 0.0)
        c.curve_to(0.45 * L, -0.2 * L, 0.45 * L, -0.8 * L, 0.0, -1.0 * L)
        c.set_source_rgba(*rgb(OUTLINE))
        c.set_line_width(0.07 * L + 2 * w)
        c.stroke_preserve()
        c.set_source_rgba(*rgb(WOOD if q == 1 else shade(acc, -0.2)))
        c.set_line_width(0.07 * L)
        c.stroke()
        c.new_path()
        c.move_to(0, 0)
        c.line_to(0, -1.0 * L)
        c.set_source_rgba(0.95, 0.95, 0.9, 1)
        c.set_line_width(max(1.0, 0.012 * L))
        c.stroke()
        rounded_rect(c, 0.2 * L, -0.58 * L, 0.08 * L, 0.16 * L, 0.02 * L)
        fo(c, LEATHER, w)

    def crossbow(c, L):
        rounded_rect(c, -0.05 * L, -0.85 * L, 0.1 * L, 0.85 * L, 0.03 * L)
        fo(c, WOOD, w)
        c.new_path()
        c.move_to(-0.42 * L, -0.55 * L)
        c.curve_to(-0.2 * L, -0.85 * L, 0.2 * L, -0.85 * L, 0.42 * L, -0.55 * L)
        c.set_source_rgba(*rgb(OUTLINE))
        c.set_line_width(0.06 * L + 2 * w)
        c.stroke_preserve()
        c.set_source_rgba(*rgb(blade))
        c.set_line_width(0.06 * L)
        c.stroke()
        c.new_path()
        c.move_to(-0.42 * L, -0.55 * L)
        c.line_to(0, -0.45 * L)
        c.line_to(0.42 * L, -0.55 * L)
        c.set_source_rgba(0.95, 0.95, 0.9, 1)
        c.set_line_width(max(1.0, 0.012 * L))
        c.stroke()
        polygon(c, [(-0.02 * L, -0.45 * L), (0.02 * L, -0.45 * L), (0.02 * L, -0.9 * L), (0, -0.98 * L), (-0.02 * L, -0.9 * L)])
        fo(c, acc, w)

    if kind == "book":
        s = size / 128 * (0.4 if in_hand else 1)
        ctx.save()
        ctx.translate(size / 2 + (28 * s if in_hand else 0), size / 2 - (28 * s if in_hand else 0))
        ctx.rotate(-0.2)
        rounded_rect(ctx, -38 * s, -46 * s, 76 * s, 92 * s, 6 * s)
        fo(ctx, shade(acc, -0.35), w)
        rounded_rect(ctx, -30 * s, -40 * s, 66 * s, 80 * s, 4 * s)
        fo(ctx, "#f3ead2", w)
        rounded_rect(ctx, -38 * s, -46 * s, 66 * s, 92 * s, 6 * s)
        fo(ctx, acc, w)
        circle(ctx, -5 * s, 0, 14 * s, GOLD, w)
        polygon(ctx, [(-5 * s, -9 * s), (3 * s, 5 * s), (-13 * s, 5 * s)])
        fo(ctx, shade(acc, -0.3), w * 0.7)
        ctx.restore()
        return
    along(ctx, size, locals()[kind], kind, in_hand)


def draw_sub_weapon(ctx, size, kind, q, in_hand=False):
    acc = style.QUALITY[q]
    s = size / 128 * (IN_HAND_SUB if in_hand else 1)
    ctx.save()
    ctx.translate(size / 2 - 64 * s, size / 2 - 64 * s)
    ctx.scale(s, s)
    w = (1.1 if in_hand else 3.0 * size / 128) / s
    if kind in ("pouch", "poison_pouch"):
        body = "#7fae5a" if kind == "pouch" else "#6a4c8a"
        ctx.new_path()
        ctx.move_to(44, 42)
        ctx.curve_to(14, 60, 18, 112, 64, 112)
        ctx.curve_to(110, 112, 114, 60, 84, 42)
        ctx.close_path()
        fo(ctx, body, w)
        polygon(ctx, [(44, 42), (36, 22), (52, 30), (64, 18), (76, 30), (92, 22), (84, 42)])
        fo(ctx, shade(body, 0.2), w)
        rounded_rect(ctx, 40, 38, 48, 10, 5)
        fo(ctx, acc, w)
        if kind == "pouch":
            polygon(ctx, [(58, 62), (70, 62), (70, 72), (80, 72), (80, 84), (70, 84), (70, 94), (58, 94), (58, 84), (48, 84), (48, 72), (58, 72)])
            fo(ctx, "#f5f5f5", w * 0.8)
        else:
            ctx.new_path()
            ctx.move_to(64, 60)
            ctx.curve_to(78, 78, 80, 96, 64, 98)
            ctx.curve_to(48, 96, 50, 78, 64, 60)
            fo(ctx, "#8fe05a", w * 0.8)
    elif kind == "round_shield":
        circle(ctx, 64, 64, 52, shade(WOOD, 0.1 if q > 1 else -0.1), w)
        ellipse(ctx, 64, 64, 52, 52)
        ctx.set_source_rgba(*rgb(acc))
        ctx.set_line_width(9)
        ctx.stroke()
        ellipse(ctx, 64, 64, 56, 56)
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(w)
        ctx.stroke()
        for a in range(8):
            circle(ctx, 64 + 40 * math.cos(a * math.pi / 4), 64 + 40 * math.sin(a * math.pi / 4), 3.5, STEEL, w * 0.6)
        circle(ctx, 64, 64, 16, STEEL, w)
        circle(ctx, 60, 60, 5, "#f5f7fa", 0.1)
    elif kind == "wind_bell":
        line(ctx, [(64, 8), (64, 30)], "#d8d0b0", 3)
        ctx.new_path()
        ctx.move_to(64, 26)
        ctx.curve_to(40, 28, 38, 70, 28, 84)
        ctx.line_to(100, 84)
        ctx.curve_to(90, 70, 88, 28, 64, 26)
        ctx.close_path()
        fo(ctx, shade(acc, 0.1), w)
        rounded_rect(ctx, 24, 80, 80, 10, 5)
        fo(ctx, GOLD, w)
        circle(ctx, 64, 98, 8, GOLD, w)
        rounded_rect(ctx, 58, 104, 12, 20, 3)
        fo(ctx, "#f3ead2", w * 0.8)
        for dx in (-1, 1):
            line(ctx, [(64 + dx * 44, 48), (64 + dx * 56, 40)], "#e8f4ff", 2)
            line(ctx, [(64 + dx * 46, 60), (64 + dx * 60, 58)], "#e8f4ff", 2)
    elif kind == "sword_box":
        for i, dx in enumerate((-22, 0, 22)):
            line(ctx, [(64 + dx, 40), (64 + dx, 10)], STEEL, 7)
            rounded_rect(ctx, 56 + dx, 34, 16, 6, 2)
            fo(ctx, acc, w * 0.7)
        rounded_rect(ctx, 22, 44, 84, 70, 8)
        fo(ctx, shade(WOOD, -0.15), w)
        rounded_rect(ctx, 30, 52, 68, 54, 5)
        fo(ctx, WOOD, w * 0.8)
        rounded_rect(ctx, 22, 44, 84, 12, 4)
        fo(ctx, acc, w)
        circle(ctx, 64, 80, 9, GOLD, w)
    else:  # charm: a paper talisman on a cord
        line(ctx, [(64, 6), (64, 22)], "#c0392b", 3)
        circle(ctx, 64, 22, 6, GOLD, w)
        rounded_rect(ctx, 40, 26, 48, 92, 4)
        fo(ctx, "#f6e7a8" if q > 1 else "#d9c79a", w)
        rounded_rect(ctx, 44, 30, 40, 84, 3)
        ctx.set_source_rgba(*rgb(acc))
        ctx.set_line_width(3)
        ctx.stroke()
        for y in (48, 66, 84):
            line(ctx, [(54, y), (74, y)], "#b03a2e", 2.5)
            line(ctx, [(64, y - 6), (64, y + 6)], "#b03a2e", 2.5)
        circle(ctx, 64, 104, 6, acc, w * 0.7)
    ctx.restore()


# --------------------------------------------------------------------------------------------
# The hero: 80 x 160, facing right, feet on the bottom edge; the body's look follows the armour
# --------------------------------------------------------------------------------------------


def draw_hero(ctx, kind, q):
    acc = style.QUALITY[q] if q else "#4a7bb5"
    # legs
    for x in (28, 44):
        rounded_rect(ctx, x, 112, 12, 40, 4)
        fo(ctx, "#3d3a4a" if kind != "leather" else "#5a4636")
        rounded_rect(ctx, x - 2, 146, 18, 12, 4)
        fo(ctx, "#4a3426" if kind != "plate" else IRON)
    # back arm
    rounded_rect(ctx, 20, 58, 12, 44, 6)
    fo(ctx, shade(acc, -0.3) if kind == "robe" else SKIN)
    # torso
    if kind == "robe":
        polygon(ctx, [(26, 52), (56, 52), (66, 150), (16, 150)])
        fo(ctx, acc)
        polygon(ctx, [(38, 52), (46, 52), (48, 150), (36, 150)])
        fo(ctx, shade(acc, 0.45))
        rounded_rect(ctx, 22, 92, 40, 8, 3)
        fo(ctx, GOLD)
    elif kind == "leather":
        rounded_rect(ctx, 22, 52, 38, 64, 8)
        fo(ctx, LEATHER)
        line(ctx, [(26, 58), (54, 104)], shade(LEATHER, -0.35), 3)
        rounded_rect(ctx, 20, 100, 42, 9, 3)
        fo(ctx, "#4a3426")
        rounded_rect(ctx, 36, 99, 10, 11, 2)
        fo(ctx, acc)
        polygon(ctx, [(26, 50), (58, 50), (52, 60), (30, 60)])
        fo(ctx, acc)
    elif kind == "plate":
        rounded_rect(ctx, 20, 52, 42, 64, 10)
        fo(ctx, shade(STEEL, -0.1))
        rounded_rect(ctx, 26, 60, 30, 30, 8)
        fo(ctx, shade(STEEL, 0.25))
        line(ctx, [(41, 64), (41, 86)], acc, 4)
        rounded_rect(ctx, 18, 104, 46, 12, 4)
        fo(ctx, acc)
        ellipse(ctx, 24, 58, 12, 9)
        fo(ctx, STEEL)
    else:  # no armour: a plain tunic
        rounded_rect(ctx, 22, 52, 38, 62, 8)
        fo(ctx, acc)
        rounded_rect(ctx, 20, 100, 42, 8, 3)
        fo(ctx, "#4a3426")
    # head
    circle(ctx, 42, 32, 17, SKIN)
    if kind == "plate":
        ctx.new_path()
        ctx.arc(42, 32, 19, math.pi * 0.95, math.pi * 2.05)
        ctx.line_to(61, 40)
        ctx.line_to(23, 40)
        ctx.close_path()
        fo(ctx, STEEL)
        rounded_rect(ctx, 40, 27, 20, 5, 2)
        fo(ctx, OUTLINE, 1)
        polygon(ctx, [(38, 14), (46, 14), (44, 4), (40, 4)])
        fo(ctx, acc)
    elif kind == "robe":
        polygon(ctx, [(20, 22), (64, 22), (46, 0)])
        fo(ctx, shade(acc, -0.2))
        ellipse(ctx, 42, 22, 26, 5)
        fo(ctx, shade(acc, -0.2))
        eye(ctx, 50, 33)
    else:
        ctx.new_path()
        ctx.arc(42, 30, 18, math.pi, math.pi * 2)
        ctx.line_to(60, 26)
        ctx.line_to(30, 24)
        ctx.line_to(24, 36)
        ctx.close_path()
        fo(ctx, "#5a3a22")
        eye(ctx, 50, 33)
        if kind == "leather":
            line(ctx, [(24, 24), (14, 30), (10, 40)], acc, 4)
    # front arm; the hand is where the sword slot sits (60, 84)
    rounded_rect(ctx, 46, 58, 13, 28, 6)
    fo(ctx, shade(acc, -0.15) if kind == "robe" else (STEEL if kind == "plate" else SKIN))
    circle(ctx, 60, 84, 6, SKIN)


def draw_hero_sword(ctx):
    # the grip at the region's middle, where the hand is
    rounded_rect(ctx, 16, 44, 8, 16, 2)
    fo(ctx, LEATHER)
    rounded_rect(ctx, 8, 40, 24, 6, 2)
    fo(ctx, GOLD)
    polygon(ctx, [(15, 40), (25, 40), (24, 10), (20, 3), (16, 10)])
    fo(ctx, STEEL)


def draw_hero_shield(ctx):
    ctx.new_path()
    ctx.move_to(8, 10)
    ctx.line_to(52, 10)
    ctx.curve_to(52, 36, 44, 48, 30, 56)
    ctx.curve_to(16, 48, 8, 36, 8, 10)
    ctx.close_path()
    fo(ctx, "#4a7bb5")
    line(ctx, [(30, 16), (30, 46)], GOLD, 4)
    line(ctx, [(16, 26), (44, 26)], GOLD, 4)


def draw_slash(ctx, w, h):
    ctx.new_path()
    ctx.arc(w * 0.25, h * 1.3, h * 1.2, -math.pi * 0.48, -math.pi * 0.12)
    ctx.arc_negative(w * 0.22, h * 1.45, h * 1.05, -math.pi * 0.14, -math.pi * 0.46)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 0.92, 0.85)
    ctx.fill_preserve()
    ctx.set_source_rgba(0.7, 0.85, 1, 0.9)
    ctx.set_line_width(2)
    ctx.stroke()


# --------------------------------------------------------------------------------------------
# Monsters: each drawn in its region, facing left, feet on the bottom edge
# --------------------------------------------------------------------------------------------


# Each template is drawn in the parts its skeleton moves (scripts/gen_skeletons.py names the parts,
# their boxes and joints); a part function draws one part in the figure's own pixels. The whole
# figure, for the head icons, is its parts drawn in order.


def quadruped(ctx, w, h, part, body, belly, tusk=None, horns=None, crown=False, plates=False, spikes=False):
    leg_x = {"front_leg": 0.22, "front_leg2": 0.34, "hind_leg": 0.66, "hind_leg2": 0.78}
    if part in leg_x:
        rounded_rect(ctx, w * leg_x[part] - 6, h * 0.62, 12, h * 0.38 - 2, 4)
        fo(ctx, shade(body, -0.3))
    elif part == "tail":
        line(ctx, [(w * 0.91, h * 0.42), (w * 0.94, h * 0.3)], shade(body, -0.2), 3)
    elif part == "body":
        if spikes:  # a ridge of bristles along the back
            for x in (0.4, 0.5, 0.6, 0.7):
                polygon(ctx, [(w * x, h * 0.26), (w * (x + 0.04), h * 0.1), (w * (x + 0.07), h * 0.27)])
                fo(ctx, "#3e2418")
        ellipse(ctx, w * 0.55, h * 0.52, w * 0.38, h * 0.3)
        fo(ctx, body)
        ellipse(ctx, w * 0.55, h * 0.66, w * 0.26, h * 0.1)
        ctx.set_source_rgba(*rgb(belly))
        ctx.fill()
        if plates:
            for x in (0.42, 0.58, 0.74):
                rounded_rect(ctx, w * x - 10, h * 0.26, 20, h * 0.22, 5)
                fo(ctx, shade(IRON, 0.2))
    elif part == "head":  # facing left
        ellipse(ctx, w * 0.2, h * 0.46, w * 0.15, h * 0.22)
        fo(ctx, body)
        ellipse(ctx, w * 0.07, h * 0.54, w * 0.06, h * 0.1)
        fo(ctx, shade(body, 0.25))
        eye(ctx, w * 0.05, h * 0.52, 1.8)
        eye(ctx, w * 0.05, h * 0.58, 1.8)
        eye(ctx, w * 0.17, h * 0.38, 2.6, "#c0392b" if crown else OUTLINE)
        polygon(ctx, [(w * 0.24, h * 0.28), (w * 0.3, h * 0.14), (w * 0.32, h * 0.32)])
        fo(ctx, shade(body, -0.15))
        if tusk:
            ctx.new_path()
            ctx.move_to(w * 0.1, h * 0.64)
            ctx.curve_to(w * 0.02, h * 0.64, w * 0.0, h * 0.52, w * 0.02, h * 0.44)
            ctx.curve_to(w * 0.05, h * 0.56, w * 0.1, h * 0.58, w * 0.14, h * 0.6)
            ctx.close_path()
            fo(ctx, tusk)
        if horns:
            ctx.new_path()
            ctx.move_to(w * 0.18, h * 0.3)
            ctx.curve_to(w * 0.1, h * 0.2, w * 0.1, h * 0.08, w * 0.02, h * 0.04)
            ctx.curve_to(w * 0.18, h * 0.06, w * 0.26, h * 0.18, w * 0.26, h * 0.3)
            ctx.close_path()
            fo(ctx, horns)
        if crown:
            polygon(ctx, [(w * 0.12, h * 0.26), (w * 0.12, h * 0.12), (w * 0.16, h * 0.2), (w * 0.2, h * 0.08),
                          (w * 0.24, h * 0.2), (w * 0.28, h * 0.12), (w * 0.28, h * 0.26)])
            fo(ctx, GOLD)


def draw_boar(ctx, w, h, part):
    quadruped(ctx, w, h, part, "#8a5a3a", "#b08060", tusk="#f3ead2")


def draw_boar_king(ctx, w, h, part):
    quadruped(ctx, w, h, part, "#5e3a28", "#8a6048", tusk="#fff6dc", crown=True, spikes=True)


def draw_iron_bull(ctx, w, h, part):
    quadruped(ctx, w, h, part, "#5a5f6a", "#7d838e", horns="#e8e0c8", plates=True)


def draw_goblin(ctx, w, h, part):
    skin, cloth = "#7cb342", "#8d6e4a"
    cx = w * 0.5
    hx, hy = cx, h * 0.34 - 16
    if part in ("back_leg", "front_leg"):
        rounded_rect(ctx, cx + w * (-0.14 if part == "back_leg" else 0.06), h * 0.7, w * 0.14, h * 0.3 - 2, 4)
        fo(ctx, shade(cloth, -0.25))
    elif part == "back_arm":
        rounded_rect(ctx, cx + w * 0.1, h * 0.36, w * 0.14, h * 0.3, 6)
        fo(ctx, skin)
    elif part == "body":
        rounded_rect(ctx, cx - w * 0.24, h * 0.34, w * 0.48, h * 0.4, 10)
        fo(ctx, cloth)
    elif part == "head":  # big ears and face
        polygon(ctx, [(hx + 10, hy - 4), (hx + 32, hy - 16), (hx + 16, hy + 6)])
        fo(ctx, skin)
        circle(ctx, hx, hy, 20, skin)
        polygon(ctx, [(hx - 14, hy + 2), (hx - 28, hy + 8), (hx - 14, hy + 10)])
        fo(ctx, skin)
        eye(ctx, hx - 8, hy - 2, 3, "#f4d03f")
        eye(ctx, hx - 8, hy - 2, 1.4)
    elif part == "arm":  # swinging a sling with a stone
        line(ctx, [(hx - 4, h * 0.42), (w * 0.12, h * 0.5)], skin, 7)
        line(ctx, [(w * 0.12, h * 0.5), (w * 0.06, h * 0.3)], "#c8b08a", 2)
        circle(ctx, w * 0.07, h * 0.27, 6, "#9aa0a6")


def skeleton_figure(ctx, w, h, part, weapon):
    bone = "#ece6d6"
    cx = w * 0.5
    if part in ("back_leg", "front_leg"):
        dx = -0.12 if part == "back_leg" else 0.08
        line(ctx, [(cx + w * dx, h * 0.62), (cx + w * dx, h - 6)], bone, 5)
        rounded_rect(ctx, cx + w * dx - 6, h - 8, 14, 6, 3)
        fo(ctx, bone)
    elif part == "back_arm":
        if weapon == "sword":  # a round shield on the back arm
            circle(ctx, w * 0.78, h * 0.48, w * 0.2, "#6e4a2a")
        line(ctx, [(cx + w * 0.2, h * 0.34), (cx + w * 0.26, h * 0.56)], bone, 4)
    elif part == "body":
        rounded_rect(ctx, cx - w * 0.18, h * 0.58, w * 0.36, h * 0.07, 3)
        fo(ctx, bone)
        line(ctx, [(cx, h * 0.34), (cx, h * 0.6)], bone, 5)
        for i in range(4):
            y = h * (0.37 + i * 0.05)
            line(ctx, [(cx - w * 0.2, y), (cx + w * 0.2, y)], bone, 3)
    elif part == "head":
        r = w * 0.2
        hx, hy = cx - w * 0.04, h * 0.34 - r
        circle(ctx, hx, hy, r, bone)
        rounded_rect(ctx, hx - r * 0.6, hy + r * 0.5, r * 1.1, r * 0.6, 3)
        fo(ctx, bone)
        eye(ctx, hx - r * 0.45, hy, r * 0.3, "#2b1f2f")
        eye(ctx, hx + r * 0.2, hy, r * 0.3, "#2b1f2f")
        eye(ctx, hx - r * 0.45, hy, r * 0.1, "#e74c3c")
    elif part == "arm":  # the front arm with its weapon
        line(ctx, [(cx - w * 0.16, h * 0.36), (w * 0.18, h * 0.52)], bone, 4)
        if weapon == "sword":
            polygon(ctx, [(w * 0.14, h * 0.54), (w * 0.2, h * 0.54), (w * 0.2, h * 0.12), (w * 0.17, h * 0.06), (w * 0.14, h * 0.12)])
            fo(ctx, IRON)
            rounded_rect(ctx, w * 0.06, h * 0.5, w * 0.22, 5, 2)
            fo(ctx, "#6e4a2a")
        else:
            polygon(ctx, [(w * 0.14, h * 0.56), (w * 0.22, h * 0.56), (w * 0.18, h * 0.36)])
            fo(ctx, IRON)


def draw_skeleton(ctx, w, h, part):
    skeleton_figure(ctx, w, h, part, "sword")


def draw_skeleton_minion(ctx, w, h, part):
    skeleton_figure(ctx, w, h, part, "dagger")


def draw_werewolf(ctx, w, h, part):
    fur = "#6b6f7a"
    if part in ("back_leg", "front_leg"):
        dx = -0.16 if part == "back_leg" else 0.06
        polygon(ctx, [(w * (0.5 + dx), h * 0.62), (w * (0.62 + dx), h * 0.62), (w * (0.6 + dx), h * 0.84),
                      (w * (0.66 + dx), h - 2), (w * (0.42 + dx), h - 2), (w * (0.5 + dx), h * 0.84)])
        fo(ctx, shade(fur, -0.2))
    elif part == "tail":
        line(ctx, [(w * 0.82, h * 0.6), (w * 0.96, h * 0.5)], fur, 8)
    elif part == "body":
        ellipse(ctx, w * 0.56, h * 0.46, w * 0.3, h * 0.22)
        fo(ctx, fur)
        ellipse(ctx, w * 0.5, h * 0.5, w * 0.16, h * 0.12)
        ctx.set_source_rgba(*rgb("#a8acb6"))
        ctx.fill()
    elif part == "head":  # a long snout, ears up
        hx, hy = w * 0.36, h * 0.2
        polygon(ctx, [(hx + 6, hy - 12), (hx + 12, hy - 32), (hx + 20, hy - 8)])
        fo(ctx, fur)
        circle(ctx, hx + 6, hy, 16, fur)
        polygon(ctx, [(hx - 4, hy - 6), (hx - 30, hy + 4), (hx - 28, hy + 12), (hx - 2, hy + 14)])
        fo(ctx, fur)
        eye(ctx, hx - 30, hy + 5, 2.4)
        eye(ctx, hx, hy - 3, 2.6, "#f4d03f")
        polygon(ctx, [(hx - 22, hy + 12), (hx - 20, hy + 17), (hx - 17, hy + 12)])
        fo(ctx, "#ffffff", 1)
    elif part == "arm":  # clawed, reaching forward
        line(ctx, [(w * 0.42, h * 0.4), (w * 0.14, h * 0.5)], fur, 9)
        for i in range(3):
            line(ctx, [(w * 0.12, h * (0.48 + i * 0.025)), (w * 0.03, h * (0.49 + i * 0.03))], "#f3ead2", 2)


def robed(ctx, w, h, part, robe, trim, face):
    if part == "body":
        polygon(ctx, [(w * 0.34, h * 0.28), (w * 0.66, h * 0.28), (w * 0.86, h - 2), (w * 0.14, h - 2)])
        fo(ctx, robe)
        polygon(ctx, [(w * 0.14, h - 2), (w * 0.86, h - 2), (w * 0.84, h - 12), (w * 0.16, h - 12)])
        fo(ctx, trim)
    elif part == "head":  # hood and face
        ctx.new_path()
        ctx.move_to(w * 0.5, h * 0.04)
        ctx.curve_to(w * 0.82, h * 0.1, w * 0.78, h * 0.32, w * 0.72, h * 0.34)
        ctx.line_to(w * 0.26, h * 0.34)
        ctx.curve_to(w * 0.2, h * 0.2, w * 0.3, h * 0.08, w * 0.5, h * 0.04)
        ctx.close_path()
        fo(ctx, shade(robe, -0.15))
        ellipse(ctx, w * 0.42, h * 0.22, w * 0.15, h * 0.08)
        fo(ctx, face)


def draw_shadow_mage(ctx, w, h, part):
    robed(ctx, w, h, part, "#4a2f6b", "#9b59b6", "#1c1228")
    if part == "head":
        eye(ctx, w * 0.36, h * 0.21, 2.4, "#c77dff")
        eye(ctx, w * 0.46, h * 0.21, 2.4, "#c77dff")
    elif part == "arm":  # an orb of shadow in the hand
        line(ctx, [(w * 0.44, h * 0.42), (w * 0.2, h * 0.5)], "#3a2454", 8)
        circle(ctx, w * 0.14, h * 0.47, w * 0.1, "#c77dff")
        circle(ctx, w * 0.12, h * 0.45, w * 0.03, "#f3e5ff", 0.1)


def draw_necromancer(ctx, w, h, part):
    robed(ctx, w, h, part, "#25302a", "#9be07a", "#d8d8c8")
    if part == "staff":  # of bone with a skull, held forward
        line(ctx, [(w * 0.14, h * 0.16), (w * 0.14, h - 4)], "#d8d0b8", 5)
        circle(ctx, w * 0.14, h * 0.12, w * 0.11, "#ece6d6")
        eye(ctx, w * 0.1, h * 0.12, 2.2, "#2ecc71")
        eye(ctx, w * 0.17, h * 0.12, 2.2, "#2ecc71")
    elif part == "head":
        eye(ctx, w * 0.36, h * 0.22, 2.4, "#6bff6b")
        eye(ctx, w * 0.47, h * 0.22, 2.4, "#6bff6b")
    elif part == "arm":
        line(ctx, [(w * 0.44, h * 0.42), (w * 0.16, h * 0.44)], "#25302a", 8)
    elif part == "collar":
        polygon(ctx, [(w * 0.3, h * 0.3), (w * 0.7, h * 0.3), (w * 0.8, h * 0.36), (w * 0.2, h * 0.36)])
        fo(ctx, "#9be07a")


def draw_bear_king(ctx, w, h, part):
    fur = "#6b4226"
    hx, hy = w * 0.38, h * 0.2
    if part in ("back_leg", "front_leg"):
        rounded_rect(ctx, w * (0.3 if part == "back_leg" else 0.58), h * 0.7, w * 0.16, h * 0.3 - 2, 8)
        fo(ctx, shade(fur, -0.25))
    elif part == "back_arm":
        line(ctx, [(w * 0.72, h * 0.36), (w * 0.8, h * 0.6)], shade(fur, -0.15), 18)
    elif part == "body":
        ellipse(ctx, w * 0.52, h * 0.52, w * 0.32, h * 0.28)
        fo(ctx, fur)
        ellipse(ctx, w * 0.48, h * 0.56, w * 0.18, h * 0.18)
        ctx.set_source_rgba(*rgb("#a8744a"))
        ctx.fill()
    elif part == "head":  # crowned
        circle(ctx, hx + 20, hy - 18, 10, fur)
        circle(ctx, hx, hy, 28, fur)
        ellipse(ctx, hx - 22, hy + 8, 16, 12)
        fo(ctx, "#a8744a")
        eye(ctx, hx - 34, hy + 4, 3)
        eye(ctx, hx - 8, hy - 6, 3, "#c0392b")
        polygon(ctx, [(hx - 12, hy - 22), (hx - 12, hy - 40), (hx - 4, hy - 30), (hx + 4, hy - 44),
                      (hx + 12, hy - 30), (hx + 20, hy - 40), (hx + 20, hy - 22)])
        fo(ctx, GOLD)
    elif part == "arm":  # a clawed paw swung forward
        line(ctx, [(w * 0.36, h * 0.4), (w * 0.12, h * 0.5)], fur, 18)
        for i in range(3):
            line(ctx, [(w * 0.08, h * (0.47 + i * 0.025)), (w * 0.02, h * (0.48 + i * 0.03))], "#f3ead2", 3)


PART_DRAWERS = {
    "Boar": draw_boar, "GoblinSlinger": draw_goblin, "Skeleton": draw_skeleton, "Werewolf": draw_werewolf,
    "ShadowMage": draw_shadow_mage, "IronBull": draw_iron_bull, "BoarKing": draw_boar_king,
    "BearKing": draw_bear_king, "Necromancer": draw_necromancer, "SkeletonMinion": draw_skeleton_minion,
}


def draw_monster(ctx, model, w, h):
    """The whole figure: its parts in drawing order."""
    for p in gen_skeletons.monster_parts(model):
        PART_DRAWERS[model](ctx, w, h, p["slot"])


def part_drawer(model, slot):
    """Draws one part into its region: the region's top left is the part's box corner. The part must
    lie inside its box (checked on a recording surface first)."""
    w, h, _ = gen_skeletons.MONSTER_LOOK[model]
    p = next(p for p in gen_skeletons.monster_parts(model) if p["slot"] == slot)
    x0, y0, x1, y1 = p["box"]
    rec = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    PART_DRAWERS[model](cairo.Context(rec), w, h, slot)
    ix, iy, iw, ih = rec.ink_extents()
    # ink extents come whole pixels out: a pixel of slack
    assert iw > 0 and ix >= x0 - 1 and iy >= y0 - 1 and ix + iw <= x1 + 1 and iy + ih <= y1 + 1, \
        "%s %s draws at %s, outside its box %s" % (model, slot, (ix, iy, ix + iw, iy + ih), p["box"])

    def draw(ctx, rw, rh):
        ctx.translate(-x0, -y0)
        PART_DRAWERS[model](ctx, w, h, slot)
    return draw


# The face of each model for its head icon: a square (x, y, side) of its region, as shares of w and h.
FACE = {
    "Boar": (-0.04, 0.17, 0.67), "GoblinSlinger": (0.1, 0.0, 0.8), "Skeleton": (0.12, 0.0, 0.72),
    "Werewolf": (0.0, 0.0, 0.8), "ShadowMage": (0.14, 0.0, 0.72), "IronBull": (-0.05, 0.08, 0.67),
    "BoarKing": (-0.05, 0.13, 0.64), "BearKing": (0.02, 0.0, 0.7), "Necromancer": (0.06, 0.0, 0.8),
    "SkeletonMinion": (0.1, 0.05, 0.8),
}


# --------------------------------------------------------------------------------------------
# Building
# --------------------------------------------------------------------------------------------


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def write_atlas(assets, name, atlas, draw_region):
    regions = atlas["regions"]
    width = max(x + w for x, y, w, h in regions.values())
    height = max(y + h for x, y, w, h in regions.values())
    s, ctx = style.surface(width, height)
    for region, (x, y, w, h) in regions.items():
        ctx.save()
        ctx.rectangle(x, y, w, h)
        ctx.clip()
        ctx.translate(x, y)
        draw_region(ctx, region, w, h)
        ctx.restore()
    style.save(s, os.path.join(assets, "Atlas", name + ".png"))
    atlas = {"image": name + ".png", "regions": regions}
    with open(os.path.join(assets, "Atlas", name + ".atlas.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(atlas, ensure_ascii=False, indent=2))
        f.write("\n")


def icon(assets, folder, name, size, draw):
    s, ctx = style.surface(*size)
    draw(ctx, size[0], size[1])
    style.save(s, os.path.join(assets, "Texture", folder, name + ".png"))


def build(assets):
    equipment = {}
    for path in glob.glob(os.path.join(assets, "Config", "eq_config", "*.json")):
        e = load(path)
        equipment[e["icon"]] = e

    def eq_draw(e, in_hand=False):
        eid, q = e["id"], e["quality"]
        if e["type"] == 1:
            return lambda c, w, h: draw_weapon(c, w, kind_of(WEAPON_KIND, eid), q, in_hand)
        if e["type"] == 3:
            return lambda c, w, h: draw_sub_weapon(c, w, kind_of(SUB_KIND, eid), q, in_hand)

        def armour(c, w, h):
            c.save()
            c.translate(w / 2 - 40 * h / 160, 0)
            c.scale(h / 160, h / 160)
            draw_hero(c, ARMOUR_KIND[e["subType"]], q)
            c.restore()
        return armour

    # Equipment: the atlases and the icons are the same drawings.
    for name in ("weapon", "sub_weapon"):
        atlas = load(os.path.join(assets, "Atlas", name + ".atlas.json"))
        write_atlas(assets, name, atlas, lambda c, r, w, h: eq_draw(equipment[r], True)(c, w, h))
    manifest = load(os.path.join(assets, "Texture", "eq_icon", "placeholders.json"))
    for name, entry in manifest.items():
        icon(assets, "eq_icon", name, entry["size"], eq_draw(equipment[name]))

    def hero_region(c, r, w, h):
        if r == "hero_sword":
            draw_hero_sword(c)
        elif r == "hero_shield":
            draw_hero_shield(c)
        elif r == "hero_slash":
            draw_slash(c, w, h)
        elif r == "hero_body":
            draw_hero(c, None, None)
        else:
            e = equipment[r[len("body_"):]]
            draw_hero(c, ARMOUR_KIND[e["subType"]], e["quality"])
    write_atlas(assets, "hero", load(os.path.join(assets, "Atlas", "hero.atlas.json")), hero_region)

    monster_atlas = load(os.path.join(assets, "Atlas", "monster.atlas.json"))
    drawers = dict((gen_skeletons.part_region(m, p["slot"]), part_drawer(m, p["slot"]))
                   for m in PART_DRAWERS for p in gen_skeletons.monster_parts(m))
    write_atlas(assets, "monster", monster_atlas, lambda c, r, w, h: drawers[r](c, w, h))

    # Head icons: the face cut out of the figure, on a round backdrop.
    heads = {}
    for path in glob.glob(os.path.join(assets, "Config", "monster_model_config", "*.json")):
        m = load(path)
        heads[m["headIcon"]] = m["monsterIcon"]
    manifest = load(os.path.join(assets, "Texture", "monster_head_icon", "placeholders.json"))
    for name, entry in manifest.items():
        model = heads[name]
        rw, rh, _ = gen_skeletons.MONSTER_LOOK[model]

        def face(c, w, h, model=model, rw=rw, rh=rh):
            circle(c, w / 2, h / 2, w / 2 - 3, "#d9cbb0", 3)
            fx, fy, fs = FACE[model]
            side = fs * min(rw, rh) if model in ("Boar", "IronBull", "BoarKing") else fs * rw
            k = w / side
            c.save()
            ellipse(c, w / 2, h / 2, w / 2 - 4.5, h / 2 - 4.5)
            c.clip()
            c.scale(k, k)
            c.translate(-fx * rw, -fy * rh)
            draw_monster(c, model, rw, rh)
            c.restore()
        icon(assets, "monster_head_icon", name, entry["size"], face)
