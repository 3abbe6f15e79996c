"""The equipment board and its cells: the board's frame and inner well, the tag tabs (selected
and not), and the cell's overlays (level band, selection frame, the general cover, the lock and
the max-quality band). Drawn at the sizes the templates lay them out, except the two sliced
frames.
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade
from art.ui import PANEL, RIM

GOLD = "#f2c94c"
SELECT = "#7ee06a"


def board_bg(w, h):
    """The board's frame: a dark panel with the gold rim, sliced at 56."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 30)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(PANEL, 0.18))
    grad.add_color_stop_rgba(1, *shade(PANEL, -0.2))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    rounded_rect(ctx, 14, 14, w - 28, h - 28, 22)
    ctx.set_source_rgba(*rgb(shade(RIM, -0.35), 0.8))
    ctx.set_line_width(2)
    ctx.stroke()
    for x, y in ((20, 20), (w - 20, 20), (20, h - 20), (w - 20, h - 20)):  # rivets
        ellipse(ctx, x, y, 5, 5)
        fill_and_outline(ctx, shade(RIM, 0.3), width=1.5)
    return s


def board_well(w, h):
    """The grid's inset under the cells, sliced at 24."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 16)
    ctx.set_source_rgba(*rgb(shade(PANEL, -0.45), 0.95))
    ctx.fill_preserve()
    ctx.set_source_rgba(0, 0, 0, 0.6)
    ctx.set_line_width(3)
    ctx.stroke()
    rounded_rect(ctx, 5, 6, w - 10, h - 11, 13)
    ctx.set_source_rgba(1, 1, 1, 0.06)
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def tag(w, h, selected):
    """A tab: gold and lit when chosen, dark and quiet otherwise."""
    s, ctx = style.surface(w, h)
    top, bottom = (shade(GOLD, 0.35), shade(GOLD, -0.2)) if selected else (shade(PANEL, 0.35), shade(PANEL, 0.05))
    rounded_rect(ctx, 3, 7, w - 6, h - 10, 18)
    ctx.set_source_rgba(*shade(bottom, -0.5))
    ctx.fill()
    rounded_rect(ctx, 3, 3, w - 6, h - 10, 18)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *top)
    grad.add_color_stop_rgba(1, *bottom)
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM if not selected else shade(GOLD, 0.5)))
    ctx.set_line_width(3)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    rounded_rect(ctx, 14, 8, w - 28, 10, 5)
    ctx.set_source_rgba(1, 1, 1, 0.35 if selected else 0.1)
    ctx.fill()
    return s


def lv_band(w, h):
    """The dark pill the level reads on."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
    ctx.set_source_rgba(*rgb(style.OUTLINE, 0.62))
    ctx.fill()
    return s


def cell_shape(ctx, w, h):
    """The quality bottom's rounded square at this size."""
    m = w * 0.03
    rounded_rect(ctx, m, m, w - 2 * m, h - 2 * m, w * 0.14)


def select_frame(w, h):
    """A bright double ring round the cell and a tick in its corner."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 22)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(8)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(SELECT))
    ctx.set_line_width(5)
    ctx.stroke()
    rounded_rect(ctx, 9, 9, w - 18, h - 18, 18)
    ctx.set_source_rgba(*rgb(shade(SELECT, 0.6), 0.8))
    ctx.set_line_width(1.5)
    ctx.stroke()
    cx, cy, r = w - 24, 24, 17
    ellipse(ctx, cx, cy, r, r)
    fill_and_outline(ctx, shade(SELECT, -0.2), width=2.5)
    ctx.move_to(cx - 8, cy + 1)
    ctx.line_to(cx - 2, cy + 7)
    ctx.line_to(cx + 9, cy - 6)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(3.5)
    ctx.stroke()
    return s


def cover(w, h):
    """The general cover: a plain dimming in the cell's shape."""
    s, ctx = style.surface(w, h)
    cell_shape(ctx, w, h)
    ctx.set_source_rgba(*rgb(style.OUTLINE, 0.55))
    ctx.fill()
    return s


def padlock(ctx, cx, cy, size):
    bw, bh = size, size * 0.78
    # shackle
    ctx.new_sub_path()
    ctx.arc(cx, cy - bh * 0.25, size * 0.3, math.pi, 0)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(size * 0.2)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb("#b8c0c8"))
    ctx.set_line_width(size * 0.11)
    ctx.stroke()
    # body
    rounded_rect(ctx, cx - bw / 2, cy - bh * 0.25, bw, bh, size * 0.14)
    grad = cairo.LinearGradient(0, cy - bh * 0.25, 0, cy + bh * 0.75)
    grad.add_color_stop_rgba(0, *shade(GOLD, 0.2))
    grad.add_color_stop_rgba(1, *shade(GOLD, -0.35))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(3)
    ctx.stroke()
    # keyhole
    ellipse(ctx, cx, cy + bh * 0.18, size * 0.09, size * 0.09)
    polygon(ctx, [(cx - size * 0.05, cy + bh * 0.2), (cx + size * 0.05, cy + bh * 0.2), (cx + size * 0.08, cy + bh * 0.5),
                  (cx - size * 0.08, cy + bh * 0.5)])
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.fill()


def lock(w, h):
    """The lock cover: darker than the general cover, with a padlock."""
    s, ctx = style.surface(w, h)
    cell_shape(ctx, w, h)
    ctx.set_source_rgba(*rgb(style.OUTLINE, 0.68))
    ctx.fill()
    padlock(ctx, w / 2, h / 2 - 6, w * 0.36)
    return s


def max_band(w, h):
    """A gold ribbon across the cell with notched ends; the cell writes its word on it."""
    s, ctx = style.surface(w, h)
    n = h * 0.32
    polygon(ctx, [(1, 4), (w - 1, 4), (w - 1 - n, h / 2), (w - 1, h - 4), (1, h - 4), (1 + n, h / 2)])
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(GOLD, 0.45))
    grad.add_color_stop_rgba(1, *shade(GOLD, -0.15))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2.5)
    ctx.stroke()
    ctx.rectangle(n + 2, 8, w - 2 * n - 4, 4)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "eqboard")
    style.save(board_bg(192, 192), os.path.join(folder, "board_bg.png"))
    style.save(board_well(96, 96), os.path.join(folder, "board_well.png"))
    style.save(tag(164, 70, True), os.path.join(folder, "tag_on.png"))
    style.save(tag(164, 70, False), os.path.join(folder, "tag_off.png"))
    style.save(lv_band(108, 28), os.path.join(folder, "cell_lv_band.png"))
    style.save(select_frame(136, 136), os.path.join(folder, "cell_select.png"))
    style.save(cover(124, 124), os.path.join(folder, "cell_cover.png"))
    style.save(lock(124, 124), os.path.join(folder, "cell_lock.png"))
    style.save(max_band(132, 38), os.path.join(folder, "cell_max_band.png"))
