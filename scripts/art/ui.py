"""Interface pieces: the loading cover's two panels (they close like a gate over a scene switch).
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade

W, H = 750, 700  # one half of the portrait screen; the panels are stretched to the screen's half
WOOD = "#5a3b24"
IRON = "#3a3f47"
GOLD = "#e8c25a"


def planks(ctx, y0, y1):
    """Vertical planks with their grain, between two heights."""
    n = 7
    pw = W / n
    for i in range(n):
        x = i * pw
        grad = cairo.LinearGradient(x, 0, x + pw, 0)
        base = shade(WOOD, 0.08 * ((i * 37) % 3 - 1))
        grad.add_color_stop_rgba(0, *shade(base, 0.12))
        grad.add_color_stop_rgba(1, *shade(base, -0.12))
        ctx.rectangle(x, y0, pw, y1 - y0)
        ctx.set_source(grad)
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.set_line_width(3)
        ctx.stroke()
        for k in range(3):
            gy = y0 + (y1 - y0) * (0.2 + 0.3 * k) + (i * 23) % 40
            ctx.move_to(x + pw * 0.25, gy)
            ctx.curve_to(x + pw * 0.4, gy + 12, x + pw * 0.6, gy - 12, x + pw * 0.75, gy)
            ctx.set_source_rgba(0, 0, 0, 0.18)
            ctx.set_line_width(2)
            ctx.stroke()


def band(ctx, y):
    ctx.rectangle(0, y - 22, W, 44)
    fill_and_outline(ctx, IRON, width=3)
    for i in range(8):
        ellipse(ctx, 40 + i * (W - 80) / 7, y, 8, 8)
        fill_and_outline(ctx, shade(IRON, 0.4), width=2)


def emblem_half(ctx, cy, top):
    """Half of the round emblem where the two panels meet: a shield with a sword."""
    ctx.save()
    ctx.rectangle(0, 0 if top else cy, W, cy if top else H - cy)
    ctx.clip()
    ellipse(ctx, W / 2, cy, 120, 120)
    fill_and_outline(ctx, shade(GOLD, -0.2), width=5)
    ellipse(ctx, W / 2, cy, 95, 95)
    fill_and_outline(ctx, "#7a2430", width=4)
    polygon(ctx, [(W / 2 - 55, cy - 60), (W / 2 + 55, cy - 60), (W / 2 + 50, cy + 10), (W / 2, cy + 70),
                  (W / 2 - 50, cy + 10)])
    fill_and_outline(ctx, "#d9dde3", width=4)
    rounded_rect(ctx, W / 2 - 8, cy - 80, 16, 130, 6)
    fill_and_outline(ctx, GOLD, width=3)
    rounded_rect(ctx, W / 2 - 40, cy + 20, 80, 14, 6)
    fill_and_outline(ctx, GOLD, width=3)
    ctx.restore()


def panel(top):
    s, ctx = style.surface(W, H)
    planks(ctx, 0, H)
    if top:
        band(ctx, H * 0.3)
        band(ctx, H - 26)
        emblem_half(ctx, H, True)
    else:
        band(ctx, 26)
        band(ctx, H * 0.7)
        emblem_half(ctx, 0, False)
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "ui")
    style.save(panel(True), os.path.join(folder, "loading_up.png"))
    style.save(panel(False), os.path.join(folder, "loading_down.png"))
