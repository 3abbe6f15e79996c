"""The chapters' scenery: sky, cloud, far, middle and near layers, the verge at the board's edge,
the road tile and its decorations, under assets/Texture/bg/chapter<c>/.

Each picture is drawn in the game's world units at 100 pixels a unit (the sky and the far layer at
50) over the box the battle code places it in (src/battle/bg/ChapterBackgrounds.cpp keeps the same
boxes and shows each picture at its box's size).
The tiling layers draw their content three times, one tile apart, so the left and right edges meet;
full-width bands stay inside one tile so that the copies do not paint over each other.
"""
import math
import os
import random

from art import style
from art.style import ellipse, polygon, rounded_rect, rgb, shade

PPU = 100
W = style.OUTLINE_W / PPU   # outline width in world units
ROAD_TOP = 0.4
BOARD_TOP = -1.17

# name: (width, bottom, top, tiles) in the layer's planned heights; keep with ChapterBackgrounds.cpp.
BOXES = {
    "sky": (9, 1.5, 11.1, False),
    "cloud": (12, 5.0, 8.2, True),
    "far": (12, 1.0, 6.4, True),
    "mid": (10, 0.5, 5.2, True),
    "near": (9, 0.2, 4.4, True),
    "verge": (8, BOARD_TOP, BOARD_TOP + 0.75, True),
    "road": (8, -4.2, ROAD_TOP, True),
    "road_item0": (1.2, ROAD_TOP - 0.15, ROAD_TOP + 0.75, False),
    "road_item1": (1.0, ROAD_TOP - 0.15, ROAD_TOP + 0.75, False),
}


# Drawn at half the pixels and shown at full size: the software renderer faults on textured
# triangles from pictures this large, and the sky and the far hills lose nothing by it.
HALF = {"sky", "far"}


def canvas(name):
    w, bottom, top, _ = BOXES[name]
    ppu = PPU / 2 if name in HALF else PPU
    s, ctx = style.surface(round(w * ppu), round((top - bottom) * ppu))
    ctx.translate(w / 2 * ppu, top * ppu)
    ctx.scale(ppu, -ppu)
    return s, ctx


def tiled(ctx, name, paint):
    w, _, _, tiles = BOXES[name]
    for dx in ((-w, 0, w) if tiles else (0,)):
        ctx.save()
        ctx.translate(dx, 0)
        paint(ctx)
        ctx.restore()


def fill(ctx, color, outline=True, width=W):
    style.fill_and_outline(ctx, color, outline, width)


def rect(ctx, x0, y0, x1, y1, color, outline=False):
    ctx.rectangle(x0, y0, x1 - x0, y1 - y0)
    fill(ctx, color, outline)


def hills(ctx, xs, base, color, rnd, amp, bottom, outline=True):
    """A rolling ridge through (x, height) points, filled down to `bottom`."""
    ctx.new_path()
    ctx.move_to(xs[0][0], bottom)
    ctx.line_to(xs[0][0], xs[0][1])
    for (x0, y0), (x1, y1) in zip(xs, xs[1:]):
        mx = (x0 + x1) / 2
        ctx.curve_to(mx, y0, mx, y1, x1, y1)
    ctx.line_to(xs[-1][0], bottom)
    ctx.close_path()
    fill(ctx, color, outline)


def peak(ctx, x, base, hw, h, color, snow=None):
    polygon(ctx, [(x - hw, base), (x - hw * 0.15, base + h), (x + hw * 0.12, base + h * 0.97), (x + hw, base)])
    fill(ctx, color)
    if snow:
        k = 0.28
        polygon(ctx, [(x - hw * (0.15 + 0.85 * k), base + h * (1 - k)), (x - hw * 0.15, base + h),
                      (x + hw * 0.12, base + h * 0.97), (x + hw * (0.12 + 0.88 * k), base + h * (1 - k)),
                      (x + hw * 0.05, base + h * (1 - k * 0.6)), (x - hw * 0.2, base + h * (1 - k * 1.1))])
        fill(ctx, snow)


def pine(ctx, x, base, h, crown, trunk):
    rect(ctx, x - 0.05 * h, base, x + 0.05 * h, base + 0.3 * h, trunk, True)
    for i, (y, hw, th) in enumerate(((0.2, 0.34, 0.4), (0.42, 0.27, 0.34), (0.62, 0.19, 0.34))):
        polygon(ctx, [(x - hw * h, base + y * h), (x, base + (y + th) * h), (x + hw * h, base + y * h)])
        fill(ctx, shade(crown, 0.06 * i))


def round_tree(ctx, x, base, h, crown, trunk):
    rect(ctx, x - 0.05 * h, base, x + 0.05 * h, base + 0.55 * h, trunk, True)
    for dx, dy, r, k in ((-0.15, 0.58, 0.24, -0.1), (0.16, 0.62, 0.22, -0.05), (0, 0.76, 0.26, 0)):
        ellipse(ctx, x + dx * h, base + dy * h, r * h, r * h * 0.92)
        fill(ctx, shade(crown, k))
    ellipse(ctx, x - 0.07 * h, base + 0.84 * h, 0.08 * h, 0.06 * h)
    fill(ctx, shade(crown, 0.3), False)


def bush(ctx, x, base, r, color):
    for dx, dy, rr, k in ((-0.6, 0.45, 0.6, -0.1), (0.55, 0.4, 0.55, -0.05), (0, 0.6, 0.7, 0)):
        ellipse(ctx, x + dx * r, base + dy * r, rr * r, rr * r * 0.85)
        fill(ctx, shade(color, k))


def tufts(ctx, x0, x1, y, color, rnd):
    x = x0
    while x < x1:
        hw, h = rnd.uniform(0.04, 0.08), rnd.uniform(0.08, 0.18)
        polygon(ctx, [(x - hw, y), (x - hw * 0.4, y + h * 0.7), (x, y + h * 0.3), (x + hw * 0.3, y + h),
                      (x + hw, y)])
        fill(ctx, color, True, W * 0.6)
        x += rnd.uniform(0.25, 0.55)


def stone(ctx, x, base, w, h, color):
    ctx.new_path()
    ctx.move_to(x - w / 2, base)
    ctx.curve_to(x - w / 2, base + h, x + w / 2, base + h, x + w / 2, base)
    ctx.close_path()
    fill(ctx, color)
    ellipse(ctx, x - w * 0.15, base + h * 0.55, w * 0.12, h * 0.12)
    fill(ctx, shade(color, 0.25), False)


def mist(ctx, y0, y1, alpha):
    ctx.rectangle(-20, y0, 40, y1 - y0)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def sky(ctx, top, horizon, bottom=1.5, toY=11.1):
    import cairo
    g = cairo.LinearGradient(0, toY, 0, bottom + 1.0)
    g.add_color_stop_rgba(0, *rgb(top))
    g.add_color_stop_rgba(1, *rgb(horizon))
    ctx.rectangle(-10, bottom, 20, toY - bottom)
    ctx.set_source(g)
    ctx.fill()


def glow(ctx, x, y, r, color):
    for k, a in ((2.2, 0.08), (1.6, 0.14)):
        ellipse(ctx, x, y, r * k, r * k)
        ctx.set_source_rgba(*rgb(color, a))
        ctx.fill()
    ellipse(ctx, x, y, r, r)
    fill(ctx, color)


def cloud(ctx, x, y, size, color):
    ctx.new_path()
    for dx, dy, r in ((-0.55, -0.05, 0.38), (0, 0.12, 0.5), (0.6, 0, 0.36)):
        ellipse(ctx, x + dx * size, y + dy * size, r * size, r * size * 0.8)
    rounded_rect(ctx, x - 0.85 * size, y - 0.3 * size, 1.7 * size, 0.3 * size, 0.15 * size)
    ctx.set_source_rgba(*rgb(color))
    ctx.fill()


# ---- chapter 1: the misty forest --------------------------------------------------------------

def forest(c):
    p = style.CHAPTER_PALETTE[c]
    grass, pine_c, leaf, trunk = "#4f8a3f", p["near"], "#4a8a3a", "#5c4030"
    out = {}

    def sky_(ctx):
        sky(ctx, "#76a4bd", p["sky"])
        glow(ctx, 1.9, 6.5, 0.45, "#fff7dc")
    out["sky"] = sky_

    def cloud_(ctx):
        for x, y, s in ((-4, 6.8, 1.1), (0.5, 5.6, 0.8), (3.8, 7.1, 1.3)):
            cloud(ctx, x, y, s, (1, 1, 1, 0.8))
    out["cloud"] = cloud_

    def far(ctx):
        for i, (x, hw, h) in enumerate(((-5, 2.1, 2.7), (-2.6, 1.6, 2.1), (0.4, 2.6, 3.5), (3.2, 1.8, 2.4))):
            peak(ctx, x, 2.4, hw, h, shade("#8fa8b6", -0.06 * (i % 2)), "#eef4f8")
        rect(ctx, -6, 1.0, 6, 2.6, shade(p["far"], 0.1))
        mist(ctx, 2.4, 2.9, 0.45)
    out["far"] = far

    def mid(ctx):
        rnd = random.Random(11)
        hills(ctx, [(-5, 1.9), (-3, 2.6), (-0.5, 2.1), (1.6, 2.5), (3.4, 2.0), (5, 1.9)], 0, p["mid"], rnd, 0, 0.5)
        for i in range(9):
            x = -4.6 + i * 1.1 + rnd.uniform(-0.3, 0.3)
            pine(ctx, x, 1.4 + rnd.uniform(0, 0.4), rnd.uniform(0.8, 1.3), shade(p["mid"], -0.18), "#3d4f3a")
        rect(ctx, -5, 0.5, 5, 1.55, shade(p["mid"], -0.08))
        mist(ctx, 1.5, 2.2, 0.3)
    out["mid"] = mid

    def near(ctx):
        rnd = random.Random(12)
        rect(ctx, -4.5, 0.2, 4.5, 0.9, grass)
        for x, h, kind in ((-3.6, 2.7, 0), (-1.1, 3.3, 0), (0.9, 2.3, 1), (2.7, 2.9, 0), (4.1, 2.0, 1)):
            (pine if kind == 0 else round_tree)(ctx, x, 0.8, h, pine_c if kind == 0 else leaf, trunk)
        bush(ctx, -2.3, 0.75, 0.35, shade(leaf, -0.12))
        bush(ctx, 1.9, 0.75, 0.3, shade(leaf, -0.08))
        tufts(ctx, -4.5, 4.5, 0.86, shade(grass, 0.2), rnd)
    out["near"] = near

    def verge(ctx):
        rnd = random.Random(13)
        rect(ctx, -5, BOARD_TOP, 5, BOARD_TOP + 0.5, shade(grass, -0.15))
        rect(ctx, -5, BOARD_TOP + 0.44, 5, BOARD_TOP + 0.5, shade(grass, 0.1))
        tufts(ctx, -3.9, 4, BOARD_TOP + 0.48, shade(grass, 0.25), rnd)
        for i in range(6):
            x = -3.5 + i * 1.35 + rnd.uniform(-0.3, 0.3)
            ellipse(ctx, x, BOARD_TOP + 0.3, 0.06, 0.06)
            fill(ctx, "#ffdb59" if i % 2 else "#f29ad8", True, W * 0.6)
    out["verge"] = verge

    def road(ctx):
        rnd = random.Random(14)
        rect(ctx, -5, -4.2, 5, ROAD_TOP, p["road"])
        rect(ctx, -5, ROAD_TOP - 0.12, 5, ROAD_TOP, shade(grass, 0.05))
        tufts(ctx, -3.9, 4, ROAD_TOP - 0.12, shade(grass, 0.15), rnd)
        for y in (-0.12, -0.52):
            rect(ctx, -5, y - 0.035, 5, y + 0.035, p["edge"])
        for _ in range(12):
            stone(ctx, rnd.uniform(-3.8, 3.8), rnd.uniform(-1.0, 0.15), rnd.uniform(0.08, 0.18), 0.07, "#b5a48f")
    out["road"] = road

    def item0(ctx):   # red mushrooms
        for x, h in ((-0.3, 0.28), (0.05, 0.42), (0.3, 0.22)):
            rect(ctx, x - 0.035, ROAD_TOP - 0.05, x + 0.035, ROAD_TOP + h - 0.05, "#f5eedb", True)
            ctx.new_path()
            ctx.arc(x, ROAD_TOP + h - 0.06, 0.14, 0, math.pi)
            ctx.close_path()
            fill(ctx, "#db3833")
            ellipse(ctx, x - 0.04, ROAD_TOP + h - 0.01, 0.025, 0.02)
            fill(ctx, "#ffffff", False)
    out["road_item0"] = item0

    def item1(ctx):   # flowers
        for i, col in enumerate(("#ffd84d", "#eb85d1", "#ffffff", "#99b3ff")):
            x, h = -0.33 + i * 0.22, 0.22 + 0.06 * (i % 2)
            rect(ctx, x - 0.015, ROAD_TOP - 0.05, x + 0.015, ROAD_TOP + h - 0.05, "#4d8c47")
            ellipse(ctx, x, ROAD_TOP + h - 0.05, 0.065, 0.065)
            fill(ctx, col, True, W * 0.7)
            ellipse(ctx, x, ROAD_TOP + h - 0.05, 0.022, 0.022)
            fill(ctx, "#e8a020", False)
    out["road_item1"] = item1
    return out


# ---- chapter 2: the bone canyon ---------------------------------------------------------------

def mesa(ctx, x, base, top_w, h, slope, color, bottom):
    polygon(ctx, [(x - top_w / 2 - slope, bottom), (x - top_w / 2 - slope, base), (x - top_w / 2, base + h),
                  (x + top_w / 2, base + h), (x + top_w / 2 + slope, base), (x + top_w / 2 + slope, bottom)])
    fill(ctx, color)
    for i in range(1, 4):
        y = base + h * i / 4
        ctx.move_to(x - top_w / 2 - slope * (1 - i / 4) + 0.05, y)
        ctx.line_to(x + top_w / 2 + slope * (1 - i / 4) - 0.05, y)
    ctx.set_source_rgba(*shade(color, -0.15))
    ctx.set_line_width(W * 0.8)
    ctx.stroke()


def skull(ctx, x, y, s, bone, hole):
    ellipse(ctx, x, y + 0.1 * s, 0.2 * s, 0.18 * s)
    fill(ctx, bone)
    rounded_rect(ctx, x - 0.11 * s, y - 0.15 * s, 0.22 * s, 0.16 * s, 0.04 * s)
    fill(ctx, bone)
    for dx in (-0.08, 0.08):
        ellipse(ctx, x + dx * s, y + 0.08 * s, 0.045 * s, 0.04 * s)
        fill(ctx, hole, False)
    polygon(ctx, [(x - 0.02 * s, y - 0.06 * s), (x + 0.02 * s, y - 0.06 * s), (x, y - 0.01 * s)])
    fill(ctx, hole, False)


def bone_(ctx, x, y, length, degrees, color):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(degrees))
    ctx.new_path()
    rounded_rect(ctx, -length / 2, -0.025, length, 0.05, 0.02)
    for side in (-0.5, 0.5):
        for dy in (-0.03, 0.03):
            ellipse(ctx, side * length, dy, 0.04, 0.04)
    ctx.set_source_rgba(*rgb(color))
    ctx.fill_preserve()
    ctx.restore()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(W * 0.7)
    ctx.stroke()


def cactus(ctx, x, base, h, color):
    def arm(x0, y0, w, hh):
        rounded_rect(ctx, x0, y0, w, hh, w / 2)
        fill(ctx, color)
    arm(x - 0.24 * h - 0.04 * h, base + 0.42 * h, 0.08 * h, 0.34 * h)
    arm(x + 0.2 * h - 0.035 * h, base + 0.55 * h, 0.07 * h, 0.3 * h)
    rect(ctx, x - 0.26 * h, base + 0.42 * h, x, base + 0.49 * h, color, True)
    rect(ctx, x, base + 0.55 * h, x + 0.2 * h, base + 0.62 * h, color, True)
    arm(x - 0.08 * h, base, 0.16 * h, h)
    rect(ctx, x - 0.012 * h, base + 0.15 * h, x + 0.012 * h, base + 0.9 * h, shade(color, 0.2))


def canyon(c):
    p = style.CHAPTER_PALETTE[c]
    sand, rock, bone, cactus_c = "#d4ab6e", "#8f6142", "#f0e8d4", "#5e8f52"
    out = {}

    def sky_(ctx):
        sky(ctx, "#db8c6b", p["sky"])
        glow(ctx, -1.6, 6.1, 0.6, "#fff09e")
    out["sky"] = sky_

    def cloud_(ctx):
        for x, y, w, h in ((-3.2, 7.0, 3.4, 0.16), (-2.6, 6.75, 2.2, 0.12), (2.4, 6.3, 4.2, 0.18), (3.3, 6.05, 2.4, 0.12)):
            rounded_rect(ctx, x - w / 2, y - h / 2, w, h, h / 2)
            ctx.set_source_rgba(1, 0.85, 0.72, 0.6)
            ctx.fill()
        for x in (0.2, 0.9):
            y = 5.4 + x * 0.3
            ctx.move_to(x - 0.2, y + 0.06)
            ctx.curve_to(x - 0.1, y + 0.08, x - 0.05, y + 0.04, x, y)
            ctx.curve_to(x + 0.05, y + 0.04, x + 0.1, y + 0.08, x + 0.2, y + 0.06)
            ctx.set_source_rgba(0.35, 0.2, 0.16, 0.85)
            ctx.set_line_width(0.035)
            ctx.stroke()
    out["cloud"] = cloud_

    def far(ctx):
        for x, tw, h, sl, k in ((-4, 2.6, 1.5, 0.6, 0), (0.2, 1.6, 2.2, 0.5, -0.05), (3.6, 3.0, 1.2, 0.7, 0)):
            mesa(ctx, x, 2.4, tw, h, sl, shade(p["far"], k), 1.0)
        rect(ctx, -6, 1.0, 6, 2.5, shade(p["far"], 0.12))
        ctx.rectangle(-6, 2.4, 12, 0.3)
        ctx.set_source_rgba(1, 0.9, 0.7, 0.35)
        ctx.fill()
    out["far"] = far

    def mid(ctx):
        m = p["mid"]
        mesa(ctx, -3.4, 1.5, 0.7, 2.6, 0.45, m, 0.5)
        mesa(ctx, -2.3, 1.5, 0.5, 1.7, 0.35, shade(m, -0.08), 0.5)
        # a stone arch
        ctx.new_path()
        ctx.move_to(0.75, 1.4)
        ctx.line_to(0.75, 3.55)
        ctx.line_to(3.15, 3.55)
        ctx.line_to(3.15, 1.4)
        ctx.line_to(2.65, 1.4)
        ctx.line_to(2.65, 2.7)
        ctx.curve_to(2.65, 3.2, 1.25, 3.2, 1.25, 2.7)
        ctx.line_to(1.25, 1.4)
        ctx.close_path()
        fill(ctx, shade(m, -0.03))
        mesa(ctx, 4.4, 1.5, 0.6, 2.1, 0.4, m, 0.5)
        rect(ctx, -5, 0.5, 5, 1.6, shade(m, 0.1))
    out["mid"] = mid

    def near(ctx):
        rect(ctx, -4.5, 0.2, 4.5, 0.9, sand)
        cactus(ctx, -3.3, 0.8, 1.6, cactus_c)
        cactus(ctx, 3.6, 0.8, 1.2, shade(cactus_c, 0.08))
        # the ribs of something very large, half in the sand
        for i in range(5):
            x, h = -0.9 + i * 0.45, 1.5 + 0.35 * (i == 2) + 0.2 * (i % 2)
            ctx.save()
            ctx.translate(x, 0.8)
            ctx.rotate(math.radians(14 - i * 7))
            ctx.new_path()
            ctx.move_to(-0.06, 0)
            ctx.curve_to(-0.1, h * 0.6, 0.05, h * 0.9, 0.2, h)
            ctx.curve_to(0.1, h * 0.85, 0.02, h * 0.6, 0.06, 0)
            ctx.close_path()
            ctx.restore()
            fill(ctx, shade(bone, -0.03 + 0.01 * i))
        rounded_rect(ctx, -1.3, 0.78, 2.6, 0.16, 0.08)
        fill(ctx, shade(bone, -0.1))
        stone(ctx, -2.0, 0.78, 0.6, 0.45, rock)
        stone(ctx, -1.65, 0.76, 0.36, 0.26, shade(rock, 0.1))
        stone(ctx, 2.2, 0.78, 0.44, 0.3, rock)
    out["near"] = near

    def verge(ctx):
        rnd = random.Random(23)
        rect(ctx, -5, BOARD_TOP, 5, BOARD_TOP + 0.5, shade(sand, -0.22))
        for i in range(9):
            w = rnd.uniform(0.14, 0.3)
            stone(ctx, -3.7 + i * 0.92 + rnd.uniform(-0.2, 0.2), BOARD_TOP + 0.45, w, w * 0.6,
                  shade(rock, rnd.uniform(-0.1, 0.2)))
    out["verge"] = verge

    def road(ctx):
        rnd = random.Random(24)
        rect(ctx, -5, -4.2, 5, ROAD_TOP, p["road"])
        rect(ctx, -5, ROAD_TOP - 0.1, 5, ROAD_TOP, shade(sand, -0.15))
        ctx.set_source_rgba(*rgb(p["edge"]))
        ctx.set_line_width(0.035)
        for i in range(6):
            x, y = -3.5 + i * 1.35, rnd.uniform(-1.0, 0.15)
            ctx.move_to(x - 0.25, y)
            ctx.line_to(x, y + 0.05)
            ctx.line_to(x + 0.2, y - 0.04)
            ctx.line_to(x + 0.45, y - 0.08)
            ctx.stroke()
        for _ in range(8):
            stone(ctx, rnd.uniform(-3.8, 3.8), rnd.uniform(-1.0, 0.15), 0.1, 0.07, shade(p["edge"], 0.3))
    out["road"] = road

    def item0(ctx):
        bone_(ctx, 0.45, ROAD_TOP - 0.02, 0.34, 12, bone)
        bone_(ctx, -0.45, ROAD_TOP - 0.04, 0.28, -20, bone)
        skull(ctx, 0, ROAD_TOP + 0.1, 1, bone, "#40291f")
    out["road_item0"] = item0

    def item1(ctx):
        cactus(ctx, 0, ROAD_TOP - 0.08, 0.6, cactus_c)
    out["road_item1"] = item1
    return out


# ---- chapter 3: the undead castle -------------------------------------------------------------

def grave(ctx, x, base, h, color):
    ctx.new_path()
    ctx.move_to(x - h * 0.28, base)
    ctx.line_to(x - h * 0.28, base + h * 0.7)
    ctx.arc(x, base + h * 0.7, h * 0.28, math.pi, 0)
    ctx.line_to(x + h * 0.28, base)
    ctx.close_path()
    fill(ctx, color)
    rect(ctx, x - h * 0.03, base + h * 0.38, x + h * 0.03, base + h * 0.72, shade(color, -0.35))
    rect(ctx, x - h * 0.11, base + h * 0.57, x + h * 0.11, base + h * 0.63, shade(color, -0.35))


def dead_tree(ctx, x, base, h, color):
    ctx.set_source_rgba(*rgb(color))
    ctx.set_line_cap(1)
    def branch(x0, y0, ang, length, width):
        x1, y1 = x0 + math.sin(ang) * length, y0 + math.cos(ang) * length
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
        ctx.set_line_width(width)
        ctx.stroke()
        return x1, y1
    tx, ty = branch(x, base, 0.05, 0.8 * h, 0.09 * h)
    branch(x, base + 0.45 * h, -0.75, 0.4 * h, 0.04 * h)
    bx, by = branch(x, base + 0.6 * h, 0.7, 0.35 * h, 0.035 * h)
    branch(bx, by, 0.1, 0.15 * h, 0.02 * h)
    branch(tx, ty, -0.5, 0.2 * h, 0.025 * h)
    branch(tx, ty, 0.4, 0.18 * h, 0.025 * h)


def tower(ctx, x, base, w, h, wall, roof, window):
    rect(ctx, x - w / 2, base, x + w / 2, base + h, wall, True)
    polygon(ctx, [(x - w * 0.62, base + h), (x, base + h + w * 1.1), (x + w * 0.62, base + h)])
    fill(ctx, roof)
    rounded_rect(ctx, x - w * 0.11, base + h * 0.62, w * 0.22, w * 0.32, w * 0.1)
    fill(ctx, window, False)


def castle(c):
    p = style.CHAPTER_PALETTE[c]
    soil, dead, stone_c, wall = "#36303f", "#1c1624", "#7a7587", "#2a2238"
    glow_c = "#ffcc5c"
    out = {}

    def sky_(ctx):
        rnd = random.Random(31)
        sky(ctx, "#17122f", p["sky"])
        for _ in range(28):
            s = rnd.uniform(0.02, 0.04)
            ellipse(ctx, rnd.uniform(-4.4, 4.4), rnd.uniform(4.2, 10.4), s, s)
            ctx.set_source_rgba(1, 1, 0.9, rnd.uniform(0.5, 1))
            ctx.fill()
        glow(ctx, 1.7, 6.5, 0.6, "#f5f2db")
        for dx, dy, r in ((-0.2, 0.15, 0.13), (0.25, -0.2, 0.09)):
            ellipse(ctx, 1.7 + dx, 6.5 + dy, r, r)
            fill(ctx, "#d6d4c2", False)
    out["sky"] = sky_

    def cloud_(ctx):
        for x, y, s in ((-3.6, 6.2, 1.2), (2.8, 7.6, 0.9)):
            cloud(ctx, x, y, s, (0.27, 0.21, 0.36, 0.85))
        for x, y in ((-0.6, 5.9), (-0.1, 6.3), (0.3, 5.8)):
            polygon(ctx, [(x - 0.15, y + 0.05), (x - 0.07, y), (x, y + 0.03), (x + 0.07, y), (x + 0.15, y + 0.05),
                          (x + 0.05, y - 0.04), (x, y - 0.02), (x - 0.05, y - 0.04)])
            fill(ctx, "#0d0a12", False)
    out["cloud"] = cloud_

    def far(ctx):
        rnd = random.Random(33)
        for i in range(8):
            peak(ctx, -5.5 + i * 1.55, 2.4, rnd.uniform(0.9, 1.5), rnd.uniform(1.2, 2.6), shade(p["far"], -0.1 * (i % 2)))
        rect(ctx, -6, 1.0, 6, 2.6, shade(p["far"], -0.08))
        ctx.rectangle(-6, 2.4, 12, 0.35)
        ctx.set_source_rgba(0.6, 0.45, 0.7, 0.3)
        ctx.fill()
    out["far"] = far

    def mid(ctx):
        hills(ctx, [(-5, 1.5), (-3.6, 2.3), (-1.5, 1.6), (1, 2.6), (3.6, 1.7), (5, 1.5)], 0, shade(wall, 0.15), None,
              0, 0.5)
        tower(ctx, -0.35, 2.0, 0.75, 2.6, wall, shade(wall, -0.2), glow_c)
        rect(ctx, 0, 2.0, 2.0, 4.1, wall, True)
        for i in range(5):
            rect(ctx, 0.05 + i * 0.42, 4.1, 0.25 + i * 0.42, 4.28, wall, True)
        tower(ctx, 2.4, 2.0, 0.8, 3.0, wall, shade(wall, -0.2), glow_c)
        tower(ctx, 1.0, 4.1, 0.5, 0.8, wall, shade(wall, -0.2), glow_c)
        for x, y in ((0.55, 3.0), (1.35, 3.3)):
            rounded_rect(ctx, x, y, 0.16, 0.26, 0.07)
            fill(ctx, glow_c, False)
        ctx.new_path()
        ctx.move_to(0.75, 2.0)
        ctx.line_to(0.75, 2.5)
        ctx.arc(1.0, 2.5, 0.25, math.pi, 0)
        ctx.line_to(1.25, 2.0)
        ctx.close_path()
        fill(ctx, shade(wall, -0.45))
        grave(ctx, -3.9, 1.9, 0.45, shade(stone_c, -0.45))
        grave(ctx, -3.2, 1.85, 0.38, shade(stone_c, -0.5))
        rect(ctx, -5, 0.5, 5, 2.05, shade(wall, 0.25))
        ctx.rectangle(-5, 1.8, 10, 0.3)
        ctx.set_source_rgba(0.55, 0.45, 0.7, 0.25)
        ctx.fill()
    out["mid"] = mid

    def near(ctx):
        rect(ctx, -4.5, 0.2, 4.5, 0.9, soil)
        dead_tree(ctx, -3.2, 0.8, 2.6, dead)
        dead_tree(ctx, 2.9, 0.8, 3.1, dead)
        grave(ctx, -0.9, 0.82, 0.55, stone_c)
        grave(ctx, 0.35, 0.84, 0.65, shade(stone_c, -0.08))
        grave(ctx, 1.3, 0.8, 0.5, stone_c)
        ctx.set_source_rgba(*rgb(dead))
        ctx.set_line_width(0.04)
        for i in range(15):
            x = -1.75 + i * 0.25
            ctx.move_to(x, 0.8)
            ctx.line_to(x, 1.5)
            ctx.stroke()
            polygon(ctx, [(x - 0.045, 1.5), (x, 1.6), (x + 0.045, 1.5)])
            ctx.fill()
        for y in (1.0, 1.35):
            ctx.move_to(-1.8, y)
            ctx.line_to(1.8, y)
            ctx.stroke()
    out["near"] = near

    def verge(ctx):
        rnd = random.Random(34)
        rect(ctx, -5, BOARD_TOP, 5, BOARD_TOP + 0.5, shade(soil, -0.2))
        top = BOARD_TOP + 0.5
        for i in range(5):
            x = -3.4 + i * 1.6 + rnd.uniform(-0.3, 0.3)
            ellipse(ctx, x, top + 0.06, 0.13, 0.1)
            ctx.set_source_rgba(0.7, 0.46, 0.96, 0.2)
            ctx.fill()
            rect(ctx, x - 0.015, top - 0.03, x + 0.015, top + 0.07, "#d9d1e6")
            ctx.new_path()
            ctx.arc(x, top + 0.06, 0.07, 0, math.pi)
            ctx.close_path()
            fill(ctx, "#b375f5", True, W * 0.6)
        tufts(ctx, -3.9, 4, top - 0.02, shade(soil, 0.35), rnd)
    out["verge"] = verge

    def road(ctx):
        rnd = random.Random(35)
        rect(ctx, -5, -4.2, 5, ROAD_TOP, p["road"])
        rect(ctx, -5, ROAD_TOP - 0.1, 5, ROAD_TOP, shade(stone_c, -0.3))
        # cobbles, each row shifted by half a stone; thirteen to a tile so the rows run across seams
        step = 8 / 13
        for row in range(8):
            y = 0.05 - row * 0.52
            first = -4 + (0 if row % 2 else step / 2)
            shades = [rnd.uniform(-0.22, -0.05) for _ in range(13)]
            for k in range(-1, 14):   # the stones past the seams are the next tile's, in its shades
                rounded_rect(ctx, first + k * step - step / 2 + 0.045, y - 0.21, step - 0.09, 0.42, 0.08)
                fill(ctx, shade(stone_c, shades[k % 13]), True, W * 0.7)
    out["road"] = road

    def item0(ctx):
        grave(ctx, 0, ROAD_TOP - 0.08, 0.62, stone_c)
    out["road_item0"] = item0

    def item1(ctx):   # a torch on its post
        rect(ctx, -0.04, ROAD_TOP - 0.1, 0.04, ROAD_TOP + 0.4, "#5a4030", True)
        ellipse(ctx, 0, ROAD_TOP + 0.5, 0.22, 0.22)
        ctx.set_source_rgba(1, 0.8, 0.36, 0.22)
        ctx.fill()
        polygon(ctx, [(-0.08, ROAD_TOP + 0.4), (0, ROAD_TOP + 0.66), (0.08, ROAD_TOP + 0.4)])
        fill(ctx, "#ff8a2a", True, W * 0.6)
        polygon(ctx, [(-0.04, ROAD_TOP + 0.41), (0, ROAD_TOP + 0.55), (0.04, ROAD_TOP + 0.41)])
        fill(ctx, "#ffe27a", False)
        rect(ctx, -0.07, ROAD_TOP + 0.36, 0.07, ROAD_TOP + 0.42, "#3e3848", True)
    out["road_item1"] = item1
    return out


CHAPTERS = {1: forest, 2: canyon, 3: castle}


def build(assets):
    for c, make in CHAPTERS.items():
        painters = make(c)
        for name, paint in painters.items():
            s, ctx = canvas(name)
            tiled(ctx, name, paint)
            style.save(s, os.path.join(assets, "Texture", "bg", "chapter%d" % c, name + ".png"))
