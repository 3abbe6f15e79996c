"""The quality-up page's and its success window's pieces (assets/Texture/qualityup/): the plus
of an empty material slot, the golden ring behind the target and the rays behind the success
window's title.
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, shade

GOLD = "#ffd35a"


def slot_add(d):
    """A fat green plus in a soft round well."""
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, c, d * 0.42, d * 0.42)
    ctx.set_source_rgba(*rgb("#ffffff", 0.35))
    ctx.fill()
    k, t = d * 0.28, d * 0.09
    polygon(ctx, [(c - t, c - k), (c + t, c - k), (c + t, c - t), (c + k, c - t), (c + k, c + t), (c + t, c + t),
                  (c + t, c + k), (c - t, c + k), (c - t, c + t), (c - k, c + t), (c - k, c - t), (c - t, c - t)])
    fill_and_outline(ctx, "#5fcf4a")
    return s


def target_ring(d):
    """A golden ring fading outwards, behind the target's large cell."""
    s, ctx = style.surface(d, d)
    c = d / 2
    grad = cairo.RadialGradient(c, c, d * 0.2, c, c, d * 0.5)
    grad.add_color_stop_rgba(0, *rgb(GOLD, 0.0))
    grad.add_color_stop_rgba(0.55, *rgb(GOLD, 0.75))
    grad.add_color_stop_rgba(1, *rgb(GOLD, 0.0))
    ctx.set_source(grad)
    ctx.arc(c, c, d * 0.5, 0, 2 * math.pi)
    ctx.fill()
    return s


def rays(d):
    """Alternating light rays from the centre, for the success window's title."""
    s, ctx = style.surface(d, d)
    c = d / 2
    n = 16
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        grad = cairo.RadialGradient(c, c, 0, c, c, c)
        grad.add_color_stop_rgba(0, *rgb("#fff3c0", 0.9))
        grad.add_color_stop_rgba(1, *rgb(GOLD, 0.0))
        ctx.move_to(c, c)
        ctx.arc(c, c, c, a0, a1)
        ctx.close_path()
        ctx.set_source(grad)
        ctx.fill()
    return s


def link_arrow(w, h):
    """A golden arrow pointing up from the materials to the target."""
    s, ctx = style.surface(w, h)
    polygon(ctx, [(w / 2, 3), (w - 3, h * 0.5), (w * 0.68, h * 0.5), (w * 0.68, h - 3), (w * 0.32, h - 3),
                  (w * 0.32, h * 0.5), (3, h * 0.5)])
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(GOLD, 0.3))
    grad.add_color_stop_rgba(1, *shade(GOLD, -0.25))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(style.OUTLINE_W)
    ctx.stroke()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "qualityup")
    style.save(slot_add(64), os.path.join(folder, "slot_add.png"))
    style.save(target_ring(260), os.path.join(folder, "target_ring.png"))
    style.save(rays(400), os.path.join(folder, "rays.png"))
    style.save(link_arrow(48, 60), os.path.join(folder, "link_arrow.png"))
