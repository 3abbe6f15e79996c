"""The battle effects' shapes under assets/Texture/fx/: the slashes, flashes and auras the short
and long effects and the skill visuals show over their particles, the shield bubbles and the
dizzy star. Each is drawn at the pixel size the effect code gives it (src/battle/effect/), in its
table's colour; the code takes the colour's alpha from its table, so the pictures stay opaque.
"""
import math
import os

import cairo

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
    build_sprites(assets)


# --- sprites of the particles, streaks, number arrows, reward flights, bullets and the speech
# bubble. Pictures the code tints (sparks, glow, arrows) are drawn pale so the tint shows; the
# others carry their own colour. Sprites drawn at their pixel size keep the sizes the code had
# (a bullet's trigger box is its sprite's size).

def soft_disc(ctx, cx, cy, r, color, inner=1.0):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, *rgb(color)[:3], inner)
    g.add_color_stop_rgba(0.45, *rgb(color)[:3], inner * 0.55)
    g.add_color_stop_rgba(1, *rgb(color)[:3], 0)
    ctx.set_source(g)
    ellipse(ctx, cx, cy, r, r)
    ctx.fill()


def streak(ctx, w, h, color, light):
    # A blade-shaped stroke: pointed at both ends, widest a little after the middle.
    top = [(w * 0.02, h * 0.5), (w * 0.55, h * 0.1), (w * 0.98, h * 0.5)]
    bottom = [(w * 0.55, h * 0.9)]
    polygon(ctx, top + bottom)
    style.fill_and_outline(ctx, color, True, max(1.0, h * 0.12))
    polygon(ctx, [(w * 0.12, h * 0.5), (w * 0.55, h * 0.32), (w * 0.9, h * 0.5), (w * 0.55, h * 0.56)])
    style.fill_and_outline(ctx, light, False)


def arrow_up(ctx, w, h):
    pts = [(w * 0.5, h * 0.06), (w * 0.94, h * 0.5), (w * 0.68, h * 0.5), (w * 0.68, h * 0.94),
           (w * 0.32, h * 0.94), (w * 0.32, h * 0.5), (w * 0.06, h * 0.5)]
    polygon(ctx, pts)
    style.fill_and_outline(ctx, (1, 1, 1), True, 2.5)
    polygon(ctx, [(w * 0.5, h * 0.18), (w * 0.72, h * 0.42), (w * 0.5, h * 0.42)])
    style.fill_and_outline(ctx, (1, 1, 1, 0.6), False)


def bullet(ctx, name, w, h):
    # Every bullet points left (its flight turns it round for the other way).
    if name == "BulletArrow":
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.rectangle(w * 0.12, h * 0.4, w * 0.76, h * 0.2)
        ctx.fill()
        ctx.set_source_rgba(*rgb("#c9a26a"))
        ctx.rectangle(w * 0.14, h * 0.44, w * 0.72, h * 0.12)
        ctx.fill()
        polygon(ctx, [(w * 0.02, h * 0.5), (w * 0.2, h * 0.12), (w * 0.2, h * 0.88)])
        style.fill_and_outline(ctx, "#d8dde3", True, 1.5)
        for dy in (0.1, 0.9):
            polygon(ctx, [(w * 0.74, h * 0.5), (w * 0.98, h * dy), (w * 0.9, h * 0.5)])
            style.fill_and_outline(ctx, "#e8e2d0", True, 1.2)
    elif name in ("BulletStone", "BulletBoulder"):
        dark = "#8a8178" if name == "BulletStone" else "#6f6863"
        pts = []
        for i in range(7):
            a = i * 2 * math.pi / 7 + 0.3
            r = (0.44 if i % 2 else 0.38) * w
            pts.append((w / 2 + r * math.cos(a), h / 2 + r * math.sin(a)))
        polygon(ctx, pts)
        style.fill_and_outline(ctx, dark, True, 2)
        ellipse(ctx, w * 0.4, h * 0.38, w * 0.12, h * 0.08)
        style.fill_and_outline(ctx, shade(dark, 0.4), False)
    elif name == "BulletShadowBolt":
        soft_disc(ctx, w * 0.3, h / 2, h * 0.5, "#b06ae0", 0.8)
        polygon(ctx, [(w * 0.04, h * 0.5), (w * 0.3, h * 0.18), (w * 0.96, h * 0.42), (w * 0.96, h * 0.58), (w * 0.3, h * 0.82)])
        style.fill_and_outline(ctx, "#6a2d8f", True, 1.5)
        polygon(ctx, [(w * 0.12, h * 0.5), (w * 0.3, h * 0.34), (w * 0.7, h * 0.48), (w * 0.3, h * 0.62)])
        style.fill_and_outline(ctx, "#d7a6ff", False)
    elif name == "BulletShadowFireball":
        for i, k in enumerate((0.84, 0.74, 0.64)):  # the trail behind it, fading out
            ellipse(ctx, w * k, h / 2, w * (0.06 + 0.03 * i), h * (0.08 + 0.04 * i))
            style.fill_and_outline(ctx, rgb("#8e2a8c", 0.35 + 0.2 * i), False)
        soft_disc(ctx, w * 0.42, h / 2, w * 0.42, "#d36ad8", 0.9)
        ellipse(ctx, w * 0.4, h / 2, w * 0.26, h * 0.26)
        style.fill_and_outline(ctx, "#9b2f8f", True, 2)
        ellipse(ctx, w * 0.36, h * 0.46, w * 0.13, h * 0.13)
        style.fill_and_outline(ctx, "#ffc3f2", False)


# name: (width, height); the code names each as "Texture/fx/<name>".
SPRITES = {
    "SparkHot": (32, 32), "SparkBright": (32, 32), "SparkSharp": (32, 32), "SoftGlow": (32, 32),
    "SlashStreak": (96, 12), "ClawStreak": (72, 8),
    "NumArrowUp": (24, 34), "NumArrowDown": (24, 34),
    "RewardLightBg": (220, 220), "RewardLightBand": (260, 40), "GemGold": (22, 22), "GemBlue": (22, 22),
    "BulletArrow": (60, 12), "BulletStone": (24, 24), "BulletBoulder": (32, 32),
    "BulletShadowBolt": (48, 20), "BulletShadowFireball": (44, 44),
    "WordBubble": (96, 72), "WordBubbleTail": (32, 24),
    "BarBottom": (100, 10), "BarFill": (100, 10),
}


def draw_sprite(name, w, h, ctx):
    c = w / 2
    if name == "SparkHot":        # a blunt four-point burst
        soft_disc(ctx, c, c, w * 0.5, (1, 1, 1), 0.6)
        star(ctx, c, c, w * 0.48, w * 0.14, 4, (1, 1, 1), 1.5, 0)
    elif name == "SparkBright":   # a round eight-point star
        soft_disc(ctx, c, c, w * 0.5, (1, 1, 1), 0.7)
        star(ctx, c, c, w * 0.42, w * 0.2, 8, (1, 1, 1), 1.2)
    elif name == "SparkSharp":    # a thin needle glint
        soft_disc(ctx, c, c, w * 0.3, (1, 1, 1), 0.6)
        polygon(ctx, [(c, w * 0.02), (c + w * 0.08, c), (c, w * 0.98), (c - w * 0.08, c)])
        style.fill_and_outline(ctx, (1, 1, 1), True, 1)
        polygon(ctx, [(w * 0.18, c), (c, c - w * 0.05), (w * 0.82, c), (c, c + w * 0.05)])
        style.fill_and_outline(ctx, (1, 1, 1), False)
    elif name == "SoftGlow":
        soft_disc(ctx, c, c, w * 0.5, (1, 1, 1), 1)
    elif name == "SlashStreak":
        streak(ctx, w, h, (1, 0.97, 0.75), (1, 1, 1))
    elif name == "ClawStreak":
        streak(ctx, w, h, (1, 0.32, 0.25), (1, 0.75, 0.65))
    elif name == "NumArrowUp":
        arrow_up(ctx, w, h)
    elif name == "NumArrowDown":
        ctx.translate(0, h)
        ctx.scale(1, -1)
        arrow_up(ctx, w, h)
    elif name == "RewardLightBg":
        soft_disc(ctx, c, h / 2, w * 0.5, (1, 0.9, 0.5), 1)
        for i in range(12):
            a = i * math.pi / 6
            ctx.move_to(c, h / 2)
            ctx.arc(c, h / 2, w * 0.48, a, a + 0.16)
            ctx.close_path()
        ctx.set_source_rgba(1, 0.95, 0.7, 0.5)
        ctx.fill()
    elif name == "RewardLightBand":
        g = cairo.LinearGradient(0, 0, w, 0)
        for x, a in ((0, 0), (0.5, 1), (1, 0)):
            g.add_color_stop_rgba(x, 1, 0.97, 0.8, a)
        ctx.set_source(g)
        ellipse(ctx, c, h / 2, w * 0.5, h * 0.42)
        ctx.fill()
    elif name in ("GemGold", "GemBlue"):
        col = (1, 0.8, 0.2) if name == "GemGold" else (0.4, 0.75, 1)
        polygon(ctx, [(c, 2), (w - 2, h * 0.42), (c, h - 2), (2, h * 0.42)])
        style.fill_and_outline(ctx, col, True, 1.5)
        polygon(ctx, [(c, 4), (w * 0.7, h * 0.4), (c, h * 0.5), (w * 0.3, h * 0.4)])
        style.fill_and_outline(ctx, shade(col, 0.55), False)
    elif name == "WordBubble":    # the body, sliced by the code: 24-pixel rounded corners
        style.rounded_rect(ctx, 3, 3, w - 6, h - 6, 20)
        style.fill_and_outline(ctx, (1, 1, 0.96), True, 3)
    elif name == "WordBubbleTail":  # under the body, pointing down to the speaker
        polygon(ctx, [(w * 0.12, 0), (w * 0.5, h - 2), (w * 0.88, 0)])
        style.fill_and_outline(ctx, (1, 1, 0.96), True, 3)
        ctx.set_source_rgba(1, 1, 0.96, 1)
        ctx.rectangle(w * 0.12 + 2, 0, w * 0.76 - 4, 4)
        ctx.fill()
    elif name == "BarBottom":     # a dark rimmed groove
        style.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 3)
        style.fill_and_outline(ctx, (0.12, 0.1, 0.12), True, 1.5)
    elif name == "BarFill":       # pale, so that the bar's colour tints it, with a lit top
        style.rounded_rect(ctx, 1, 1.5, w - 2, h - 3, 2.5)
        style.fill_and_outline(ctx, (0.95, 0.95, 0.95), False)
        ctx.rectangle(2, h * 0.62, w - 4, h * 0.22)
        ctx.set_source_rgba(0, 0, 0, 0.18)
        ctx.fill()
        ctx.rectangle(2, 2, w - 4, h * 0.28)
        ctx.set_source_rgba(1, 1, 1, 0.9)
        ctx.fill()
    elif name.startswith("Bullet"):
        bullet(ctx, name, w, h)


def build_sprites(assets):
    for name, (w, h) in SPRITES.items():
        s, ctx = style.surface(w, h)
        draw_sprite(name, w, h, ctx)
        style.save(s, os.path.join(assets, "Texture", "fx", name + ".png"))
