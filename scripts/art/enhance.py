"""The enhance panel and the enhance and break-through windows: the arrow between a value and
the next, the lock of a break-through step not yet reached, the up mark, the "new" badge, the
maximum mark, the round info button, the sunken rows under properties and costs, and the
title ribbon of the two windows. Drawn at the sizes the templates lay them out, except the
sliced rows.
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade
from art.ui import PANEL, RIM

GOLD = "#f2c94c"
GREEN = "#5cc45a"
RED = "#e5533d"


def arrow(w, h):
    """A fat green arrow pointing right."""
    s, ctx = style.surface(w, h)
    m = 3
    polygon(ctx, [(m, h * 0.32), (w * 0.55, h * 0.32), (w * 0.55, m), (w - m, h / 2),
                  (w * 0.55, h - m), (w * 0.55, h * 0.68), (m, h * 0.68)])
    fill_and_outline(ctx, GREEN, width=2.5)
    polygon(ctx, [(m + 3, h * 0.38), (w * 0.58, h * 0.38), (w * 0.58, m + 6), (w * 0.72, h * 0.3)])
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.fill()
    return s


def lock(w, h):
    """A small padlock: a grey shackle over a bronze body with its keyhole."""
    s, ctx = style.surface(w, h)
    cx = w / 2
    ctx.arc(cx, h * 0.42, w * 0.26, math.pi, 0)
    ctx.set_line_width(w * 0.14)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.stroke()
    ctx.arc(cx, h * 0.42, w * 0.26, math.pi, 0)
    ctx.set_line_width(w * 0.07)
    ctx.set_source_rgba(*rgb("#b8bcc4"))
    ctx.stroke()
    rounded_rect(ctx, w * 0.14, h * 0.42, w * 0.72, h * 0.52, 4)
    fill_and_outline(ctx, "#c8903c", width=2)
    ellipse(ctx, cx, h * 0.62, w * 0.08, w * 0.08)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.fill()
    ctx.rectangle(cx - w * 0.035, h * 0.62, w * 0.07, h * 0.16)
    ctx.fill()
    return s


def up(w, h):
    """A green triangle pointing up: a value that rose."""
    s, ctx = style.surface(w, h)
    polygon(ctx, [(w / 2, 3), (w - 3, h * 0.62), (w * 0.68, h * 0.62), (w * 0.68, h - 3),
                  (w * 0.32, h - 3), (w * 0.32, h * 0.62), (3, h * 0.62)])
    fill_and_outline(ctx, GREEN, width=2)
    return s


def new_tag(w, h):
    """The red badge beside a break-through property the piece gains for the first time."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(RED, 0.25))
    grad.add_color_stop_rgba(1, *shade(RED, -0.2))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    rounded_rect(ctx, 8, 5, w - 16, h * 0.25, h * 0.12)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    return s


def max_mark(w, h):
    """The mark of a piece at its highest level and quality: a gold ribbon with a star."""
    s, ctx = style.surface(w, h)
    band_h = h * 0.5
    y0 = h * 0.3
    for side in (-1, 1):  # the ribbon's folded tails
        x = w / 2 + side * w * 0.36
        polygon(ctx, [(x, y0 + band_h * 0.2), (x + side * w * 0.13, y0 + band_h * 0.2),
                      (x + side * w * 0.08, y0 + band_h * 0.6), (x + side * w * 0.13, y0 + band_h),
                      (x, y0 + band_h)])
        fill_and_outline(ctx, shade(GOLD, -0.35), width=2)
    rounded_rect(ctx, w * 0.14, y0, w * 0.72, band_h, 8)
    grad = cairo.LinearGradient(0, y0, 0, y0 + band_h)
    grad.add_color_stop_rgba(0, *shade(GOLD, 0.4))
    grad.add_color_stop_rgba(1, *shade(GOLD, -0.15))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2.5)
    ctx.stroke()
    # The star rides on the ribbon's top edge.
    cx, cy, r = w / 2, h * 0.24, h * 0.2
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    polygon(ctx, pts)
    fill_and_outline(ctx, shade(GOLD, 0.2), width=2)
    return s


def info_btn(w, h):
    """A round blue button with an "i"."""
    s, ctx = style.surface(w, h)
    r = min(w, h) / 2 - 3
    ellipse(ctx, w / 2, h / 2, r, r)
    grad = cairo.RadialGradient(w * 0.4, h * 0.35, 2, w / 2, h / 2, r)
    grad.add_color_stop_rgba(0, *shade("#4a90e2", 0.45))
    grad.add_color_stop_rgba(1, *shade("#4a90e2", -0.2))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2.5)
    ctx.stroke()
    ellipse(ctx, w / 2, h * 0.3, r * 0.14, r * 0.14)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    rounded_rect(ctx, w / 2 - r * 0.12, h * 0.42, r * 0.24, h * 0.34, r * 0.1)
    ctx.fill()
    return s


def row_bg(w, h):
    """A sunken parchment row under a property or a cost, sliced at 16."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 14)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb("#e2cfa6"))
    grad.add_color_stop_rgba(1, *rgb("#efe2c4"))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(shade(RIM, -0.25), 0.8))
    ctx.set_line_width(1.5)
    ctx.stroke()
    rounded_rect(ctx, 3, 2.5, w - 6, 6, 3)  # the shadow under the upper lip
    ctx.set_source_rgba(0.35, 0.22, 0.1, 0.18)
    ctx.fill()
    return s


def title_ribbon(w, h):
    """The windows' title: a dark ribbon with a gold rim."""
    s, ctx = style.surface(w, h)
    polygon(ctx, [(4, h * 0.2), (w * 0.1, h * 0.2), (w * 0.1, h * 0.85), (4, h * 0.85), (w * 0.05, h * 0.52)])
    fill_and_outline(ctx, shade(PANEL, -0.25), width=2)
    polygon(ctx, [(w - 4, h * 0.2), (w * 0.9, h * 0.2), (w * 0.9, h * 0.85), (w - 4, h * 0.85), (w * 0.95, h * 0.52)])
    fill_and_outline(ctx, shade(PANEL, -0.25), width=2)
    rounded_rect(ctx, w * 0.08, 4, w * 0.84, h - 12, 10)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(PANEL, 0.25))
    grad.add_color_stop_rgba(1, *shade(PANEL, -0.1))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(4)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "enhance")
    style.save(arrow(44, 30), os.path.join(folder, "arrow.png"))
    style.save(lock(30, 36), os.path.join(folder, "lock.png"))
    style.save(up(26, 30), os.path.join(folder, "up.png"))
    style.save(new_tag(60, 30), os.path.join(folder, "new_tag.png"))
    style.save(max_mark(220, 110), os.path.join(folder, "max_mark.png"))
    style.save(info_btn(60, 60), os.path.join(folder, "info_btn.png"))
    style.save(row_bg(48, 48), os.path.join(folder, "row_bg.png"))
    style.save(title_ribbon(360, 76), os.path.join(folder, "title_ribbon.png"))
