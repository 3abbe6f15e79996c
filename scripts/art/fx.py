"""The battle effects' shapes under assets/Texture/fx/: the slashes, flashes and auras the short
and long effects and the skill visuals show over their particles, the shield bubbles and the
dizzy star. Each is drawn at the pixel size the effect code gives it (src/battle/effect/), in its
table's colour; the code takes the colour's alpha from its table, so the pictures stay opaque.
"""
import math
import os

from art import style
from art.style import ellipse, polygon, rgb, shade

# name: (size in pixels, colour), as the effect tables name them.
SHAPES = {
    "CartoonyFightAction": (120, (1, 0.85, 0.4)),
    "MagicBuffYellow": (120, (1, 0.9, 0.3)),
    "ChopCrack": (120, (1, 0.8, 0.45)),
    "ReaperSlash": (120, (0.6, 0.3, 0.9)),
    "SlashLight": (120, (1, 1, 0.85)),
    "ComboSlash": (120, (0.55, 0.85, 1)),
    "TwinBlade": (120, (0.85, 0.55, 1)),
    "BiLei": (120, (0.5, 0.8, 1)),
    "StoneGuard": (120, (0.65, 0.6, 0.55)),
    "ChargeWind": (160, (0.85, 0.9, 1)),
    "IceBarrier": (160, (0.55, 0.85, 1)),
    "HolyShield": (160, (1, 0.9, 0.45)),
    "DizzyStar": (18, (1, 0.9, 0.2)),
}


def crescent(ctx, cx, cy, r, thick, a0, a1, color):
    # Thickest in the middle: the inner edge is the same circle moved back by `thick`.
    ctx.new_path()
    ctx.arc(cx, cy, r, a0, a1)
    inner = math.asin(min(1, r * math.sin(a1) / r))
    ctx.arc_negative(cx - thick, cy, r, inner, -inner)
    ctx.close_path()
    style.fill_and_outline(ctx, color, True, 2)


def star(ctx, cx, cy, r_out, r_in, points, color, width=2, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(ctx, pts)
    style.fill_and_outline(ctx, color, width > 0, width)


def ring_glow(ctx, cx, cy, r, color, alpha):
    ellipse(ctx, cx, cy, r, r)
    ctx.set_source_rgba(*rgb(color, alpha))
    ctx.fill()


def draw(name, n, color, ctx):
    c = n / 2
    light = shade(color, 0.55)
    if name == "CartoonyFightAction":
        star(ctx, c, c, n * 0.46, n * 0.24, 9, color, 3)
        star(ctx, c, c, n * 0.26, n * 0.13, 9, light, 0)
    elif name == "MagicBuffYellow":
        ring_glow(ctx, c, c, n * 0.45, color, 0.25)
        ctx.set_source_rgba(*rgb(light))
        ctx.set_line_width(n * 0.05)
        ellipse(ctx, c, c, n * 0.36, n * 0.36)
        ctx.stroke()
        for i in range(4):
            a = i * math.pi / 2 + math.pi / 4
            star(ctx, c + n * 0.3 * math.cos(a), c + n * 0.3 * math.sin(a), n * 0.1, n * 0.03, 4, light, 1)
    elif name == "ChopCrack":
        pts = [(c - n * 0.42, c - n * 0.05), (c - n * 0.1, c - n * 0.12), (c, c + n * 0.1), (c + n * 0.15, c - n * 0.02),
               (c + n * 0.44, c + n * 0.06), (c + n * 0.14, c + n * 0.06), (c, c + n * 0.26), (c - n * 0.12, c + n * 0.04)]
        polygon(ctx, pts)
        style.fill_and_outline(ctx, color, True, 2.5)
        polygon(ctx, [(c - n * 0.3, c - n * 0.04), (c, c + n * 0.12), (c + n * 0.3, c + n * 0.03), (c, c + n * 0.05)])
        style.fill_and_outline(ctx, light, False)
    elif name in ("ReaperSlash", "SlashLight", "ComboSlash"):
        crescent(ctx, c - n * 0.3, c, n * 0.62, n * 0.2, -1.0, 1.0, color)
        crescent(ctx, c - n * 0.3, c, n * 0.56, n * 0.08, -0.8, 0.8, light)
    elif name == "TwinBlade":
        for dy in (-0.12, 0.14):
            crescent(ctx, c - n * 0.2, c + n * dy, n * 0.5, n * 0.14, -0.8, 0.8, color)
    elif name == "BiLei":
        pts = [(c + n * 0.08, c - n * 0.46), (c - n * 0.22, c + n * 0.04), (c - n * 0.02, c + n * 0.04),
               (c - n * 0.12, c + n * 0.46), (c + n * 0.24, c - n * 0.08), (c + n * 0.03, c - n * 0.08)]
        polygon(ctx, pts)
        style.fill_and_outline(ctx, light, True, 2.5)
    elif name == "StoneGuard":
        for i in range(6):
            a = i * math.pi / 3
            x, y = c + n * 0.3 * math.cos(a), c + n * 0.3 * math.sin(a)
            star(ctx, x, y, n * 0.13, n * 0.11, 3, shade(color, -0.1 * (i % 2)), 2, a)
    elif name == "ChargeWind":
        ctx.set_line_width(n * 0.045)
        for i, (r, a0) in enumerate(((0.42, 0.4), (0.32, 1.6), (0.22, 2.8))):
            ctx.new_path()
            ctx.arc(c, c, n * r, a0, a0 + 3.2)
            ctx.set_source_rgba(*rgb(style.OUTLINE))
            ctx.set_line_width(n * 0.06)
            ctx.stroke_preserve()
            ctx.set_source_rgba(*rgb(light))
            ctx.set_line_width(n * 0.035)
            ctx.stroke()
    elif name == "IceBarrier":
        for i, (dx, h) in enumerate(((-0.26, 0.5), (0, 0.8), (0.26, 0.6))):
            x, base = c + n * dx, n * 0.92
            polygon(ctx, [(x - n * 0.12, base), (x - n * 0.12, base - n * h * 0.8), (x, base - n * h),
                          (x + n * 0.12, base - n * h * 0.8), (x + n * 0.12, base)])
            style.fill_and_outline(ctx, shade(color, 0.2 * (i % 2)), True, 2.5)
            polygon(ctx, [(x - n * 0.05, base - n * 0.1), (x - n * 0.05, base - n * h * 0.7), (x, base - n * h * 0.85)])
            style.fill_and_outline(ctx, light, False)
    elif name == "HolyShield":
        ellipse(ctx, c, c, n * 0.46, n * 0.46)
        style.fill_and_outline(ctx, shade(color, 0.3), True, 3)
        ellipse(ctx, c, c, n * 0.38, n * 0.38)
        ctx.set_source_rgba(*rgb(light))
        ctx.set_line_width(n * 0.03)
        ctx.stroke()
        ellipse(ctx, c - n * 0.18, c - n * 0.2, n * 0.1, n * 0.06)
        ctx.set_source_rgba(1, 1, 1, 0.9)
        ctx.fill()
    elif name == "DizzyStar":
        # the code turns the star by 45 degrees; drawn turned back, it stands upright
        star(ctx, c, c, n * 0.48, n * 0.22, 5, color, 1.2, -math.pi / 2 + math.pi / 4)


def build(assets):
    for name, (n, color) in SHAPES.items():
        s, ctx = style.surface(n, n)
        draw(name, n, color, ctx)
        style.save(s, os.path.join(assets, "Texture", "fx", name + ".png"))
