"""The home page's idle battle: the three sizes of the coin pile of offline earnings, the sparkle on
the largest, and the gold-studded rim that frames the battle's strip of road at its top and bottom
edges (the road and the scenery themselves are the chapters' pictures, scenery.py).
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, shade

PILE_W, PILE_H = 150, 110
COIN = "#f4c542"
COIN_EDGE = "#c98f1c"
ORE = "#8d99a6"
RIM = "#c9a45a"
WOOD = "#5a3b24"


def coin_flat(ctx, cx, cy, r):
    """A coin lying on the pile: a gold ellipse with its darker edge below."""
    ellipse(ctx, cx, cy + r * 0.16, r, r * 0.42)
    fill_and_outline(ctx, COIN_EDGE, width=2)
    ellipse(ctx, cx, cy, r, r * 0.42)
    fill_and_outline(ctx, COIN, width=2)
    ellipse(ctx, cx - r * 0.2, cy - r * 0.1, r * 0.38, r * 0.12)
    ctx.set_source_rgba(*rgb("#fff3b0", 0.8))
    ctx.fill()


def coin_up(ctx, cx, cy, r):
    """A coin standing on its edge, leaning into the pile."""
    ellipse(ctx, cx, cy, r * 0.8, r)
    fill_and_outline(ctx, COIN, width=2)
    ellipse(ctx, cx, cy, r * 0.5, r * 0.66)
    fill_and_outline(ctx, shade(COIN, -0.12), width=1.5)


def ore(ctx, cx, cy, s):
    polygon(ctx, [(cx - s, cy + s * 0.5), (cx - s * 0.6, cy - s * 0.5), (cx + s * 0.2, cy - s * 0.8),
                  (cx + s, cy - s * 0.2), (cx + s * 0.8, cy + s * 0.6)])
    fill_and_outline(ctx, ORE, width=2)
    polygon(ctx, [(cx - s * 0.2, cy - s * 0.1), (cx + s * 0.2, cy - s * 0.45), (cx + s * 0.45, cy)])
    fill_and_outline(ctx, "#5dade2", width=1.2)


def mound(ctx, w, h, top):
    """The heap under the coins: a gold hump from the ground line up to `top`."""
    ctx.new_path()
    ctx.move_to(w * 0.08, h * 0.86)
    ctx.curve_to(w * 0.2, top, w * 0.8, top, w * 0.92, h * 0.86)
    ctx.close_path()
    grad = cairo.LinearGradient(0, top, 0, h)
    grad.add_color_stop_rgba(0, *shade(COIN, 0.15))
    grad.add_color_stop_rgba(1, *shade(COIN, -0.3))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(style.OUTLINE_W)
    ctx.stroke()


def shadow(ctx, w, h, k):
    ellipse(ctx, w / 2, h * 0.87, w * 0.42 * k, h * 0.07)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()


def pile(size):
    """size 0: a few coins, 1: a heap, 2: a heap with ore and coins on their edges."""
    s, ctx = style.surface(PILE_W, PILE_H)
    w, h = PILE_W, PILE_H
    if size == 0:
        shadow(ctx, w, h, 0.7)
        for cx, cy, r in ((52, 86, 20), (92, 88, 18), (72, 76, 20), (66, 62, 17)):
            coin_flat(ctx, cx, cy, r)
    elif size == 1:
        shadow(ctx, w, h, 0.9)
        mound(ctx, w, h, h * 0.32)
        for cx, cy, r in ((40, 84, 17), (110, 86, 16), (75, 88, 17), (58, 62, 15), (94, 64, 15), (76, 44, 15)):
            coin_flat(ctx, cx, cy, r)
        ore(ctx, 112, 70, 11)
    else:
        shadow(ctx, w, h, 1.0)
        mound(ctx, w, h, h * 0.12)
        coin_up(ctx, 34, 66, 15)
        coin_up(ctx, 118, 62, 15)
        for cx, cy, r in ((30, 88, 16), (120, 88, 16), (75, 90, 17), (52, 70, 15), (98, 70, 15), (75, 52, 15),
                          (60, 34, 13), (90, 32, 13)):
            coin_flat(ctx, cx, cy, r)
        ore(ctx, 46, 48, 11)
        ore(ctx, 104, 46, 12)
        ore(ctx, 76, 20, 10)
    return s


def sparkle(d):
    """A four-pointed glint with a soft halo, for the largest pile."""
    s, ctx = style.surface(d, d)
    c = d / 2
    halo = cairo.RadialGradient(c, c, 0, c, c, c)
    halo.add_color_stop_rgba(0, 1, 0.97, 0.75, 0.85)
    halo.add_color_stop_rgba(1, 1, 0.9, 0.5, 0)
    ctx.set_source(halo)
    ctx.paint()
    pts = []
    for i in range(8):
        a = -math.pi / 2 + i * math.pi / 4
        r = c * 0.92 if i % 2 == 0 else c * 0.22
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    polygon(ctx, pts)
    fill_and_outline(ctx, "#fffbe0", width=1.5)
    return s


def rim(w, h):
    """A wooden band with a gold edge on both sides and studs along it."""
    s, ctx = style.surface(w, h)
    ctx.rectangle(0, 0, w, h)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(WOOD, 0.15))
    grad.add_color_stop_rgba(1, *shade(WOOD, -0.35))
    ctx.set_source(grad)
    ctx.fill()
    for y in (0, h - 4):
        ctx.rectangle(0, y, w, 4)
        ctx.set_source_rgba(*rgb(RIM))
        ctx.fill()
    ctx.rectangle(0, 0.75, w, h - 1.5)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    for i in range(16):
        ellipse(ctx, 24 + i * (w - 48) / 15, h / 2, 3.5, 3.5)
        fill_and_outline(ctx, shade(RIM, 0.35), width=1.2)
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "home")
    for size, name in enumerate(("coin_pile_small", "coin_pile_middle", "coin_pile_large")):
        style.save(pile(size), os.path.join(folder, name + ".png"))
    style.save(sparkle(56), os.path.join(folder, "coin_pile_star.png"))
    style.save(rim(760, 22), os.path.join(folder, "battle_strip_rim.png"))
