"""The chapter map of the home page's main tab: one map per chapter template (a road winding over
the chapter's palette past its stage markers, framed like the home page's wooden pieces), the stage
points (normal and elite, passed and not, the chest, the boss badge), the flag, and the bubble of
the chest preview. Under assets/Texture/chaptermap/.

The maps are drawn at the canvas size the home page shows them (560 x 300, one pixel a unit). The
road runs through the markers of src/home/main/MainPageMapTemplates.cpp: keep MARKERS below in step
with kMarkers there (canvas units from the map's centre, y up).
"""
import math
import os
import random

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade

W, H = 560, 300
WOOD = "#5a3b24"
RIM = "#c9a45a"
GOLD = "#f4c542"

MARKERS = {
    1: [(-215, -95), (-110, -108), (0, -92), (110, -106), (210, -50), (105, -12), (0, -25), (-105, -8),
        (-215, 35), (-120, 92), (-10, 88), (150, 58)],
    2: [(-215, 95), (-205, 5), (-215, -92), (-110, -102), (-95, -10), (-110, 85), (0, 98), (10, 5),
        (0, -95), (105, -100), (115, -5), (200, 45)],
    3: [(-220, -100), (-110, -112), (0, -100), (110, -112), (215, -82), (222, 8), (165, 88), (60, 100),
        (-50, 95), (-160, 90), (-175, 10), (-25, -12)],
}


def px(p):
    return W / 2 + p[0], H / 2 - p[1]


def smooth_path(ctx, pts):
    """A Catmull-Rom curve through the points as cubic pieces."""
    ctx.new_path()
    ctx.move_to(*pts[0])
    for i in range(len(pts) - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        ctx.curve_to(*c1, *c2, *p2)


def dist_to_path(x, y, pts):
    best = 1e9
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        dx, dy = x1 - x0, y1 - y0
        t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / max(dx * dx + dy * dy, 1e-6)))
        best = min(best, math.hypot(x - x0 - t * dx, y - y0 - t * dy))
    return best


def road(ctx, pts, color, edge):
    for width, col in ((30, style.OUTLINE), (26, edge), (18, color)):
        smooth_path(ctx, pts)
        ctx.set_source_rgba(*rgb(col))
        ctx.set_line_width(width)
        ctx.stroke()
    smooth_path(ctx, pts)
    ctx.set_source_rgba(*rgb(shade(color, 0.35), 0.8))
    ctx.set_line_width(3)
    ctx.set_dash([7, 9])
    ctx.stroke()
    ctx.set_dash([])


def clearing(ctx, x, y, r, color):
    ellipse(ctx, x, y, r, r * 0.55)
    fill_and_outline(ctx, color, width=2)


def frame(ctx):
    """The wooden rim with gold studs, like the home page's bars."""
    rounded_rect(ctx, 3, 3, W - 6, H - 6, 18)
    ctx.set_source_rgba(*rgb(WOOD))
    ctx.set_line_width(10)
    ctx.stroke()
    rounded_rect(ctx, 3, 3, W - 6, H - 6, 18)
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(3)
    ctx.stroke()
    rounded_rect(ctx, 9, 9, W - 18, H - 18, 13)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    for x, y in ((14, 14), (W - 14, 14), (14, H - 14), (W - 14, H - 14)):
        ellipse(ctx, x, y, 5, 5)
        fill_and_outline(ctx, shade(RIM, 0.3), width=1.5)


def clip_inside(ctx):
    rounded_rect(ctx, 6, 6, W - 12, H - 12, 16)
    ctx.clip()


def ground(ctx, top, bottom):
    g = cairo.LinearGradient(0, 0, 0, H)
    g.add_color_stop_rgba(0, *rgb(top))
    g.add_color_stop_rgba(1, *rgb(bottom))
    ctx.rectangle(0, 0, W, H)
    ctx.set_source(g)
    ctx.fill()


def scatter(rnd, pts, n, keep_off, min_gap=22):
    """Places n spots off the road and apart from each other."""
    out = []
    tries = 0
    while len(out) < n and tries < n * 60:
        tries += 1
        x, y = rnd.uniform(18, W - 18), rnd.uniform(18, H - 18)
        if dist_to_path(x, y, pts) < keep_off:
            continue
        if any(math.hypot(x - a, y - b) < min_gap for a, b in out):
            continue
        out.append((x, y))
    return out


# ---- small map symbols (y grows down here, like the pixels) ----------------------------------------

def pine(ctx, x, y, h, color):
    ctx.rectangle(x - h * 0.06, y - h * 0.25, h * 0.12, h * 0.25)
    fill_and_outline(ctx, "#5c4030", width=1.5)
    for k, (dy, hw) in enumerate(((0.2, 0.36), (0.45, 0.28), (0.68, 0.2))):
        polygon(ctx, [(x - hw * h, y - dy * h), (x, y - (dy + 0.42) * h), (x + hw * h, y - dy * h)])
        fill_and_outline(ctx, shade(color, 0.08 * k), width=1.5)


def round_tree(ctx, x, y, h, color):
    ctx.rectangle(x - h * 0.06, y - h * 0.4, h * 0.12, h * 0.4)
    fill_and_outline(ctx, "#5c4030", width=1.5)
    ellipse(ctx, x, y - h * 0.62, h * 0.34, h * 0.3)
    fill_and_outline(ctx, color, width=1.5)
    ellipse(ctx, x - h * 0.1, y - h * 0.72, h * 0.1, h * 0.07)
    ctx.set_source_rgba(*rgb(shade(color, 0.35)))
    ctx.fill()


def grass_tuft(ctx, x, y, color):
    polygon(ctx, [(x - 5, y), (x - 3, y - 7), (x - 1, y - 2), (x + 1, y - 9), (x + 2, y - 2), (x + 5, y - 6), (x + 5, y)])
    fill_and_outline(ctx, color, width=1)


def flower(ctx, x, y, color):
    for a in range(5):
        ang = a * 2 * math.pi / 5
        ellipse(ctx, x + 3 * math.cos(ang), y + 3 * math.sin(ang), 2.2, 2.2)
        ctx.set_source_rgba(*rgb(color))
        ctx.fill()
    ellipse(ctx, x, y, 1.6, 1.6)
    ctx.set_source_rgba(*rgb("#fff3a0"))
    ctx.fill()


def pond(ctx, x, y, rx, ry):
    ellipse(ctx, x, y, rx, ry)
    fill_and_outline(ctx, "#6fb7d6", width=2)
    ellipse(ctx, x - rx * 0.25, y - ry * 0.25, rx * 0.35, ry * 0.18)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.fill()


def rock(ctx, x, y, s, color):
    polygon(ctx, [(x - s, y), (x - s * 0.7, y - s * 0.8), (x + s * 0.1, y - s), (x + s * 0.9, y - s * 0.5), (x + s, y)])
    fill_and_outline(ctx, color, width=1.5)
    polygon(ctx, [(x - s * 0.5, y - s * 0.6), (x + s * 0.1, y - s * 0.85), (x, y - s * 0.4)])
    ctx.set_source_rgba(*rgb(shade(color, 0.3)))
    ctx.fill()


def mesa(ctx, x, y, w, h, color):
    polygon(ctx, [(x - w / 2, y), (x - w * 0.38, y - h), (x + w * 0.4, y - h), (x + w / 2, y)])
    fill_and_outline(ctx, color, width=2)
    for k in (0.35, 0.65):
        ctx.move_to(x - w * (0.5 - 0.12 * k), y - h * k)
        ctx.line_to(x + w * (0.5 - 0.1 * k), y - h * k)
    ctx.set_source_rgba(*rgb(shade(color, -0.25)))
    ctx.set_line_width(1.5)
    ctx.stroke()
    polygon(ctx, [(x - w * 0.38, y - h), (x + w * 0.4, y - h), (x + w * 0.36, y - h + 5), (x - w * 0.35, y - h + 5)])
    ctx.set_source_rgba(*rgb(shade(color, 0.3)))
    ctx.fill()


def cactus(ctx, x, y, h, color):
    rounded_rect(ctx, x - 3.5, y - h, 7, h, 3.5)
    fill_and_outline(ctx, color, width=1.5)
    rounded_rect(ctx, x - 10, y - h * 0.7, 5, h * 0.35, 2.5)
    fill_and_outline(ctx, color, width=1.5)
    rounded_rect(ctx, x + 5, y - h * 0.85, 5, h * 0.4, 2.5)
    fill_and_outline(ctx, color, width=1.5)


def bone(ctx, x, y, ang, color="#f2ead8"):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(ang)
    ctx.rectangle(-7, -1.6, 14, 3.2)
    fill_and_outline(ctx, color, width=1)
    for dx in (-7, 7):
        for dy in (-2, 2):
            ellipse(ctx, dx, dy, 2.4, 2.4)
            fill_and_outline(ctx, color, width=1)
    ctx.restore()


def skull_mark(ctx, x, y, r, color="#f2ead8"):
    ellipse(ctx, x, y, r, r * 0.9)
    fill_and_outline(ctx, color, width=1.5)
    rounded_rect(ctx, x - r * 0.55, y + r * 0.5, r * 1.1, r * 0.6, r * 0.2)
    fill_and_outline(ctx, color, width=1.5)
    for dx in (-0.38, 0.38):
        ellipse(ctx, x + dx * r, y + r * 0.05, r * 0.24, r * 0.28)
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.fill()


def tomb(ctx, x, y, h, color):
    ctx.new_path()
    ctx.move_to(x - h * 0.32, y)
    ctx.line_to(x - h * 0.32, y - h * 0.65)
    ctx.arc(x, y - h * 0.65, h * 0.32, math.pi, 2 * math.pi)
    ctx.line_to(x + h * 0.32, y)
    ctx.close_path()
    fill_and_outline(ctx, color, width=1.5)
    ctx.move_to(x, y - h * 0.75)
    ctx.line_to(x, y - h * 0.35)
    ctx.move_to(x - h * 0.13, y - h * 0.6)
    ctx.line_to(x + h * 0.13, y - h * 0.6)
    ctx.set_source_rgba(*rgb(shade(color, -0.35)))
    ctx.set_line_width(2)
    ctx.stroke()


def dead_tree(ctx, x, y, h, color):
    ctx.move_to(x, y)
    ctx.line_to(x, y - h)
    ctx.move_to(x, y - h * 0.55)
    ctx.line_to(x - h * 0.3, y - h * 0.85)
    ctx.move_to(x, y - h * 0.7)
    ctx.line_to(x + h * 0.28, y - h * 0.95)
    ctx.move_to(x - h * 0.15, y - h * 0.7)
    ctx.line_to(x - h * 0.12, y - h * 0.98)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(color))
    ctx.set_line_width(2.5)
    ctx.stroke()


def castle(ctx, x, y, w, h, color):
    """A dark keep behind the last stage, towers at its sides."""
    ctx.rectangle(x - w / 2, y - h * 0.7, w, h * 0.7)
    fill_and_outline(ctx, color, width=2)
    for tx in (x - w / 2, x + w / 2 - w * 0.22):
        ctx.rectangle(tx, y - h, w * 0.22, h)
        fill_and_outline(ctx, shade(color, -0.1), width=2)
        polygon(ctx, [(tx - 3, y - h), (tx + w * 0.11, y - h - h * 0.35), (tx + w * 0.22 + 3, y - h)])
        fill_and_outline(ctx, "#5a2f4a", width=2)
    for i in range(5):
        cx = x - w * 0.28 + i * w * 0.14
        ctx.rectangle(cx - 3, y - h * 0.7 - 6, 6, 6)
        fill_and_outline(ctx, color, width=1.5)
    ctx.new_path()
    ctx.move_to(x - w * 0.12, y)
    ctx.line_to(x - w * 0.12, y - h * 0.3)
    ctx.arc(x, y - h * 0.3, w * 0.12, math.pi, 2 * math.pi)
    ctx.line_to(x + w * 0.12, y)
    ctx.close_path()
    fill_and_outline(ctx, "#1a1622", width=2)
    for wx in (x - w * 0.39, x + w * 0.39):
        ctx.rectangle(wx - 3, y - h * 0.75, 6, 9)
        ctx.set_source_rgba(*rgb("#9be07a"))
        ctx.fill()


# ---- the three maps -----------------------------------------------------------------------------

def forest_map():
    s, ctx = style.surface(W, H)
    p = style.CHAPTER_PALETTE[1]
    pts = [px(m) for m in MARKERS[1]]
    ctx.save()
    clip_inside(ctx)
    ground(ctx, "#8cc56b", "#5f9a4a")
    rnd = random.Random(21)
    pond(ctx, 470, 255, 40, 18)
    for x, y in scatter(rnd, pts, 40, 26, 10):
        grass_tuft(ctx, x, y, shade("#5f9a4a", -0.15))
    for x, y in scatter(random.Random(3), pts, 16, 22, 12):
        flower(ctx, x, y, rnd.choice(["#f5a3c7", "#ffffff", "#f6d55c"]))
    road(ctx, pts, p["road"], p["edge"])
    for (x, y) in pts[:-1]:
        clearing(ctx, x, y + 4, 20, shade(p["road"], 0.15))
    clearing(ctx, *px((MARKERS[1][-1][0], MARKERS[1][-1][1] - 4)), 44, shade(p["road"], 0.1))
    trees = scatter(random.Random(8), pts, 26, 34, 24)
    for x, y in sorted(trees, key=lambda t: t[1]):
        (pine if rnd.random() < 0.6 else round_tree)(ctx, x, y, rnd.uniform(26, 38), p["near"] if rnd.random() < 0.5 else p["mid"])
    ctx.restore()
    frame(ctx)
    return s


def canyon_map():
    s, ctx = style.surface(W, H)
    p = style.CHAPTER_PALETTE[2]
    pts = [px(m) for m in MARKERS[2]]
    ctx.save()
    clip_inside(ctx)
    ground(ctx, "#e9c493", "#c99a62")
    rnd = random.Random(5)
    for x, y in scatter(rnd, pts, 30, 22, 12):
        ellipse(ctx, x, y, rnd.uniform(3, 6), rnd.uniform(1.5, 3))
        ctx.set_source_rgba(*rgb(shade("#c99a62", -0.2), 0.6))
        ctx.fill()
    road(ctx, pts, p["road"], p["edge"])
    for (x, y) in pts[:-1]:
        clearing(ctx, x, y + 4, 20, shade(p["road"], 0.2))
    clearing(ctx, *px((MARKERS[2][-1][0], MARKERS[2][-1][1] - 4)), 44, shade(p["road"], 0.15))
    spots = scatter(random.Random(12), pts, 22, 34, 26)
    for i, (x, y) in enumerate(sorted(spots, key=lambda t: t[1])):
        k = i % 4
        if k == 0:
            mesa(ctx, x, y, rnd.uniform(40, 56), rnd.uniform(24, 34), p["mid"])
        elif k == 1:
            cactus(ctx, x, y, rnd.uniform(18, 26), "#6f9a4a")
        elif k == 2:
            rock(ctx, x, y, rnd.uniform(7, 11), p["far"])
        else:
            bone(ctx, x, y, rnd.uniform(0, 3.1))
    ctx.restore()
    frame(ctx)
    return s


def castle_map():
    s, ctx = style.surface(W, H)
    p = style.CHAPTER_PALETTE[3]
    pts = [px(m) for m in MARKERS[3]]
    ctx.save()
    clip_inside(ctx)
    ground(ctx, "#6a6384", "#3e3850")
    bx, by = px(MARKERS[3][-1])
    castle(ctx, bx + 10, by - 18, 150, 64, p["near"])
    rnd = random.Random(9)
    for x, y in scatter(rnd, pts, 26, 22, 12):
        ellipse(ctx, x, y, rnd.uniform(5, 9), rnd.uniform(2, 3.5))
        ctx.set_source_rgba(*rgb("#9be07a", 0.18))
        ctx.fill()
    road(ctx, pts, p["road"], p["edge"])
    for (x, y) in pts[:-1]:
        clearing(ctx, x, y + 4, 20, shade(p["road"], 0.15))
    clearing(ctx, bx, by + 4, 44, shade(p["road"], 0.1))
    spots = [q for q in scatter(random.Random(4), pts, 26, 32, 24) if not (abs(q[0] - bx) < 95 and by - 90 < q[1] < by + 20)]
    for i, (x, y) in enumerate(sorted(spots, key=lambda t: t[1])):
        k = i % 3
        if k == 0:
            tomb(ctx, x, y, rnd.uniform(16, 22), "#8d8799")
        elif k == 1:
            dead_tree(ctx, x, y, rnd.uniform(24, 34), "#4a3f3a")
        else:
            skull_mark(ctx, x, y - 5, 5)
    ctx.restore()
    frame(ctx)
    return s


# ---- stage points, flag, preview ------------------------------------------------------------------

def disc_point(d, color, passed):
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, d * 0.82, d * 0.32, d * 0.1)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()
    ellipse(ctx, c, d * 0.5, d * 0.36, d * 0.34)
    fill_and_outline(ctx, shade(color, -0.35), width=2.5)
    ellipse(ctx, c, d * 0.45, d * 0.36, d * 0.34)
    g = cairo.RadialGradient(c - d * 0.1, d * 0.35, 1, c, d * 0.45, d * 0.36)
    g.add_color_stop_rgba(0, *shade(color, 0.45))
    g.add_color_stop_rgba(1, *rgb(color))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2.5)
    ctx.stroke()
    if passed:
        star(ctx, c, d * 0.45, d * 0.2, "#fff7c0")
    else:
        ellipse(ctx, c, d * 0.45, d * 0.12, d * 0.11)
        fill_and_outline(ctx, shade(color, -0.25), width=1.5)
    return s


def star(ctx, cx, cy, r, color):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    polygon(ctx, pts)
    fill_and_outline(ctx, color, width=1.8)


def swords(ctx, cx, cy, r, blade, hilt):
    for sgn in (-1, 1):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(sgn * math.radians(40))
        polygon(ctx, [(-r * 0.12, r * 0.55), (-r * 0.12, -r * 0.7), (0, -r * 0.9), (r * 0.12, -r * 0.7), (r * 0.12, r * 0.55)])
        fill_and_outline(ctx, blade, width=1.5)
        ctx.rectangle(-r * 0.38, r * 0.5, r * 0.76, r * 0.14)
        fill_and_outline(ctx, hilt, width=1.5)
        ctx.rectangle(-r * 0.08, r * 0.62, r * 0.16, r * 0.3)
        fill_and_outline(ctx, hilt, width=1.5)
        ctx.restore()


def elite_point(d, passed):
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, d * 0.86, d * 0.3, d * 0.08)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()
    body = "#c0392b" if passed else "#7d6f73"
    rim = GOLD if passed else "#b9b3a8"
    shield = [(c, d * 0.08), (d * 0.86, d * 0.2), (d * 0.82, d * 0.55), (c, d * 0.86), (d * 0.18, d * 0.55), (d * 0.14, d * 0.2)]
    polygon(ctx, shield)
    fill_and_outline(ctx, rim, width=2.5)
    inner = [(c, d * 0.16), (d * 0.77, d * 0.25), (d * 0.74, d * 0.52), (c, d * 0.76), (d * 0.26, d * 0.52), (d * 0.23, d * 0.25)]
    polygon(ctx, inner)
    fill_and_outline(ctx, body, width=1.5)
    swords(ctx, c, d * 0.45, d * 0.3, "#eef2f6" if passed else "#c9c9c9", "#8a5a32" if passed else "#6e6a66")
    return s


def chest_point(w, h, opened):
    s, ctx = style.surface(w, h)
    ellipse(ctx, w / 2, h * 0.9, w * 0.4, h * 0.08)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()
    x0, x1 = w * 0.1, w * 0.9
    body_top = h * 0.45
    rounded_rect(ctx, x0, body_top, x1 - x0, h * 0.42, 4)
    fill_and_outline(ctx, "#a0612f", width=2.5)
    for fx in (0.3, 0.7):
        ctx.rectangle(w * fx - 3, body_top, 6, h * 0.42)
        fill_and_outline(ctx, GOLD, width=1.5)
    if opened:
        polygon(ctx, [(x0, body_top), (x0 + 4, h * 0.12), (x1 - 4, h * 0.12), (x1, body_top)])
        fill_and_outline(ctx, shade("#a0612f", -0.3), width=2.5)
        ellipse(ctx, w / 2, body_top + 2, w * 0.3, h * 0.08)
        fill_and_outline(ctx, GOLD, width=1.5)
    else:
        ctx.new_path()
        ctx.move_to(x0, body_top)
        ctx.curve_to(x0, h * 0.1, x1, h * 0.1, x1, body_top)
        ctx.close_path()
        fill_and_outline(ctx, "#c0783a", width=2.5)
        ctx.move_to(x0 + 3, h * 0.3)
        ctx.curve_to(x0 + 8, h * 0.18, x1 - 8, h * 0.18, x1 - 3, h * 0.3)
        ctx.set_source_rgba(1, 1, 1, 0.3)
        ctx.set_line_width(3)
        ctx.stroke()
        rounded_rect(ctx, w / 2 - 6, body_top - 5, 12, 14, 3)
        fill_and_outline(ctx, GOLD, width=1.5)
    return s


def boss_point(d):
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, c, d * 0.44, d * 0.44)
    fill_and_outline(ctx, "#5a1f2a", width=3)
    ellipse(ctx, c, c, d * 0.36, d * 0.36)
    ctx.set_source_rgba(*rgb(GOLD))
    ctx.set_line_width(2.5)
    ctx.stroke()
    skull_mark(ctx, c, c - d * 0.06, d * 0.2)
    return s


def flag(w, h):
    """The pole's foot is the picture's bottom centre; the banner waves to the right."""
    s, ctx = style.surface(w, h)
    px0 = w * 0.3
    ellipse(ctx, px0, h - 4, w * 0.22, 3.5)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()
    rounded_rect(ctx, px0 - 2.5, 8, 5, h - 10, 2.5)
    fill_and_outline(ctx, "#8a5a32", width=2)
    ellipse(ctx, px0, 8, 5, 5)
    fill_and_outline(ctx, GOLD, width=2)
    ctx.new_path()
    ctx.move_to(px0 + 2, 12)
    ctx.curve_to(w * 0.6, 6, w * 0.75, 20, w - 3, 14)
    ctx.line_to(w * 0.82, 28)
    ctx.line_to(w - 3, 42)
    ctx.curve_to(w * 0.75, 48, w * 0.6, 34, px0 + 2, 40)
    ctx.close_path()
    fill_and_outline(ctx, "#d8412f", width=2.5)
    star(ctx, w * 0.58, 26, 6.5, "#fff3b0")
    return s


def bubble(w, h):
    """The preview's parchment panel, sliced 22 pixels in from each side."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 3, 5, w - 6, h - 8, 16)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()
    rounded_rect(ctx, 3, 3, w - 6, h - 8, 16)
    ctx.set_source_rgba(*rgb("#f3e3c0"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(WOOD))
    ctx.set_line_width(4)
    ctx.stroke()
    rounded_rect(ctx, 9, 9, w - 18, h - 20, 11)
    ctx.set_source_rgba(*rgb(RIM, 0.9))
    ctx.set_line_width(1.5)
    ctx.stroke()
    return s


def bubble_arrow(w, h):
    s, ctx = style.surface(w, h)
    polygon(ctx, [(1, 0), (w - 1, 0), (w / 2, h - 2)])
    ctx.set_source_rgba(*rgb("#f3e3c0"))
    ctx.fill()
    ctx.move_to(1, 1)
    ctx.line_to(w / 2, h - 2)
    ctx.line_to(w - 1, 1)
    ctx.set_source_rgba(*rgb(WOOD))
    ctx.set_line_width(3.5)
    ctx.stroke()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "chaptermap")
    for i, paint in ((1, forest_map), (2, canyon_map), (3, castle_map)):
        style.save(paint(), os.path.join(folder, "map%d.png" % i))
    style.save(disc_point(46, "#9aa3ab", False), os.path.join(folder, "point_normal_not_pass.png"))
    style.save(disc_point(46, "#f4c542", True), os.path.join(folder, "point_normal_pass.png"))
    style.save(elite_point(54, False), os.path.join(folder, "point_elite_not_pass.png"))
    style.save(elite_point(54, True), os.path.join(folder, "point_elite_pass.png"))
    style.save(chest_point(60, 54, False), os.path.join(folder, "point_chest_not_open.png"))
    style.save(chest_point(60, 54, True), os.path.join(folder, "point_chest_open.png"))
    style.save(boss_point(60), os.path.join(folder, "point_boss.png"))
    style.save(flag(48, 70), os.path.join(folder, "flag.png"))
    style.save(bubble(120, 100), os.path.join(folder, "reward_bubble.png"))
    style.save(bubble_arrow(30, 18), os.path.join(folder, "reward_arrow.png"))
