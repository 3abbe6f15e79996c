"""The shop page: the cat's board with the cat, its speech bubble, the flashing
star and the diamond pile, the selections' board and cell, the discount tag and the bought tick
(assets/Texture/shop/).
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade
from art.ui import RIM

VELVET = ("#5b3a6e", "#2a1d3a")
FUR = "#f2a54a"
DIAMOND = "#5fc8f5"


def framed(w, h, top, bottom, radius=22):
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, radius)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb(top))
    grad.add_color_stop_rgba(1, *rgb(bottom))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    return s, ctx


def cat_bg(w, h):
    s, ctx = framed(w, h, "#7a4a2a", "#4a2a18")
    glow = cairo.RadialGradient(w * 0.18, h * 0.5, 8, w * 0.18, h * 0.5, h * 0.8)
    glow.add_color_stop_rgba(0, 1, 0.85, 0.45, 0.45)
    glow.add_color_stop_rgba(1, 1, 0.85, 0.45, 0)
    rounded_rect(ctx, 10, 10, w - 20, h - 20, 18)
    ctx.set_source(glow)
    ctx.fill()
    return s


def cat(d):
    """A sitting lucky cat waving one paw, with a gold bell."""
    s, ctx = style.surface(d, d)
    k = d / 220
    ctx.scale(k, k)
    ellipse(ctx, 110, 205, 70, 10)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()
    ellipse(ctx, 110, 150, 62, 58)  # body
    fill_and_outline(ctx, FUR, width=4)
    ellipse(ctx, 110, 160, 38, 40)  # belly
    fill_and_outline(ctx, "#fff1dc", outline=False)
    # The raised paw.
    ellipse(ctx, 168, 78, 18, 24)
    fill_and_outline(ctx, FUR, width=4)
    ellipse(ctx, 168, 70, 10, 9)
    fill_and_outline(ctx, "#ffb3c1", outline=False)
    # Head with ears.
    for side in (-1, 1):
        polygon(ctx, [(110 + side * 22, 40), (110 + side * 52, 18), (110 + side * 50, 62)])
        fill_and_outline(ctx, FUR, width=4)
        polygon(ctx, [(110 + side * 30, 42), (110 + side * 47, 28), (110 + side * 46, 55)])
        fill_and_outline(ctx, "#ffb3c1", outline=False)
    ellipse(ctx, 110, 78, 56, 46)
    fill_and_outline(ctx, FUR, width=4)
    ellipse(ctx, 110, 92, 34, 22)
    fill_and_outline(ctx, "#fff1dc", outline=False)
    for side in (-1, 1):  # happy closed eyes
        ctx.arc(110 + side * 22, 74, 9, math.pi * 1.1, math.pi * 1.9)
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.set_line_width(4)
        ctx.stroke()
        for j in (-1, 1):  # whiskers
            ctx.move_to(110 + side * 30, 92 + j * 4)
            ctx.line_to(110 + side * 58, 88 + j * 9)
            ctx.set_line_width(2)
            ctx.stroke()
    ellipse(ctx, 110, 88, 5, 4)
    fill_and_outline(ctx, "#e0607a", outline=False)
    ctx.move_to(100, 98)
    ctx.curve_to(104, 104, 110, 102, 110, 96)
    ctx.curve_to(110, 102, 116, 104, 120, 98)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2.5)
    ctx.stroke()
    # Collar and bell.
    rounded_rect(ctx, 72, 116, 76, 12, 6)
    fill_and_outline(ctx, "#d9363e", width=3)
    ctx.arc(110, 134, 11, 0, 2 * math.pi)
    fill_and_outline(ctx, "#f4c542", width=3)
    return s


def bubble(w, h):
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 26, 6, w - 32, h - 14, 30)
    polygon(ctx, [(34, h * 0.55), (4, h * 0.72), (40, h * 0.74)])
    fill_and_outline(ctx, "#fffaf0", width=3)
    polygon(ctx, [(36, h * 0.57), (12, h * 0.71), (42, h * 0.70)])
    fill_and_outline(ctx, "#fffaf0", outline=False)
    return s


def star(d):
    s, ctx = style.surface(d, d)
    c, r1, r2 = d / 2, d * 0.46, d * 0.14
    pts = []
    for i in range(8):
        r = r1 if i % 2 == 0 else r2
        a = i * math.pi / 4 - math.pi / 2
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    polygon(ctx, pts)
    glow = cairo.RadialGradient(c, c, 1, c, c, r1)
    glow.add_color_stop_rgba(0, 1, 1, 1, 1)
    glow.add_color_stop_rgba(1, 1, 0.9, 0.4, 0.9)
    ctx.set_source(glow)
    ctx.fill()
    return s


def gem(ctx, cx, cy, r):
    pts = [(cx - r, cy - r * 0.3), (cx - r * 0.5, cy - r * 0.8), (cx + r * 0.5, cy - r * 0.8), (cx + r, cy - r * 0.3), (cx, cy + r)]
    polygon(ctx, pts)
    fill_and_outline(ctx, DIAMOND, width=2.5)
    polygon(ctx, [(cx - r * 0.5, cy - r * 0.8), (cx, cy - r * 0.3), (cx - r, cy - r * 0.3)])
    fill_and_outline(ctx, shade(DIAMOND, 0.5), outline=False)


def coin_pipe(w, h):
    """A small heap of diamonds at the cat's feet."""
    s, ctx = style.surface(w, h)
    ellipse(ctx, w / 2, h * 0.86, w * 0.44, h * 0.1)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()
    for cx, cy, r in ((0.25, 0.68, 0.2), (0.72, 0.7, 0.19), (0.5, 0.62, 0.24), (0.38, 0.36, 0.18), (0.64, 0.38, 0.17)):
        gem(ctx, w * cx, h * cy, h * r)
    return s


def selection_bg(w, h):
    s, ctx = framed(w, h, *VELVET)
    rounded_rect(ctx, 16, 14, w - 32, 68, 14)  # the header plate
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    return s


def selection_cell(w, h):
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 18)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb("#fff6e2"))
    grad.add_color_stop_rgba(1, *rgb("#f0d9b0"))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(3)
    ctx.stroke()
    ellipse(ctx, w / 2, h * 0.36, w * 0.36, h * 0.24)
    ctx.set_source_rgba(1, 0.85, 0.45, 0.35)
    ctx.fill()
    return s


def discount_tag(w, h):
    s, ctx = style.surface(w, h)
    polygon(ctx, [(4, 4), (w - 4, 4), (w - 4, h - 4), (w / 2, h - 14), (4, h - 4)])
    fill_and_outline(ctx, "#e04848", width=3)
    return s


def tick(d):
    """The bought mark: a green stamp with a tick."""
    s, ctx = style.surface(d, d)
    ctx.arc(d / 2, d / 2, d * 0.42, 0, 2 * math.pi)
    fill_and_outline(ctx, (0.25, 0.7, 0.35, 0.92), width=4)
    ctx.move_to(d * 0.28, d * 0.52)
    ctx.line_to(d * 0.44, d * 0.68)
    ctx.line_to(d * 0.74, d * 0.34)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(d * 0.1)
    ctx.stroke()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "shop")
    style.save(cat_bg(710, 240), os.path.join(folder, "cat_bg.png"))
    style.save(cat(220), os.path.join(folder, "cat.png"))
    style.save(bubble(400, 116), os.path.join(folder, "cat_bubble.png"))
    style.save(star(48), os.path.join(folder, "flash_star.png"))
    style.save(coin_pipe(120, 84), os.path.join(folder, "coin_pipe.png"))
    style.save(selection_bg(710, 340), os.path.join(folder, "selection_bg.png"))
    style.save(selection_cell(218, 272), os.path.join(folder, "selection_cell.png"))
    style.save(discount_tag(96, 52), os.path.join(folder, "discount_tag.png"))
    style.save(tick(110), os.path.join(folder, "tick.png"))
