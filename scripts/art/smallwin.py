"""Pieces of the small home windows (assets/Texture/smallwin/): the present's lit and unlit
stars, its wish options with their tick boxes, the inset box of a text field, and the revive
window's countdown ring with its track.
"""
import os

import cairo

from art import style
from art.icons import star
from art.style import fill_and_outline, polygon, rgb, rounded_rect, shade

GOLD = "#ffc93c"
PARCHMENT = "#f6ead0"
INK = "#5a3a1e"
PICKED = "#e8832f"
TICK = "#3f9f5f"


def star_lit(d):
    """A gold star with a lit face and a small shine."""
    s, ctx = style.surface(d, d)
    star(ctx, d / 2, d / 2 + 3, d * 0.46, shade(GOLD, -0.45), 3)  # its shadow edge
    star(ctx, d / 2, d / 2, d * 0.46, GOLD, 3.5)
    star(ctx, d / 2, d / 2 + 1, d * 0.3, shade(GOLD, 0.35), 0.01)
    polygon(ctx, [(d * 0.36, d * 0.38), (d * 0.44, d * 0.3), (d * 0.47, d * 0.36)])
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.fill()
    return s


def star_unlit(d):
    """The same star left empty: a parchment-brown hollow."""
    s, ctx = style.surface(d, d)
    star(ctx, d / 2, d / 2, d * 0.46, "#d9c9a8", 3.5)
    star(ctx, d / 2, d / 2 + 2, d * 0.3, "#cbb894", 0.01)
    return s


def tick_box(d, ticked):
    """A rounded box, with a green tick when ticked."""
    s, ctx = style.surface(d, d)
    rounded_rect(ctx, 4, 4, d - 8, d - 8, d * 0.2)
    fill_and_outline(ctx, "#ffffff" if ticked else "#fffaf0", width=3)
    if ticked:
        ctx.move_to(d * 0.24, d * 0.52)
        ctx.line_to(d * 0.44, d * 0.72)
        ctx.line_to(d * 0.8, d * 0.26)
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.set_line_width(d * 0.2)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*rgb(TICK))
        ctx.set_line_width(d * 0.12)
        ctx.stroke()
    return s


def option(w, h, ticked):
    """An option's pill: parchment when free, warm orange when picked; sliced at 36 by 20."""
    s, ctx = style.surface(w, h)
    base = PICKED if ticked else PARCHMENT
    rounded_rect(ctx, 3, 6, w - 6, h - 8, h / 2 - 4)
    ctx.set_source_rgba(*rgb(shade(base, -0.35)))
    ctx.fill()
    rounded_rect(ctx, 3, 3, w - 6, h - 9, h / 2 - 4)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(base, 0.25))
    grad.add_color_stop_rgba(1, *shade(base, -0.08))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def input_box(w, h):
    """An inset field: a slightly darker parchment with a shadowed top edge; sliced at 20."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 14)
    ctx.set_source_rgba(*rgb("#efe1c2"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(shade("#c9ad7c", -0.1)))
    ctx.set_line_width(3)
    ctx.stroke()
    grad = cairo.LinearGradient(0, 4, 0, 18)
    grad.add_color_stop_rgba(0, 0.35, 0.25, 0.1, 0.25)
    grad.add_color_stop_rgba(1, 0.35, 0.25, 0.1, 0)
    rounded_rect(ctx, 4, 4, w - 8, 16, 10)
    ctx.set_source(grad)
    ctx.fill()
    return s


def ring(d, width, lit):
    """A round band with a hollow middle: lit, a gold band with a bright inner edge (filled radially
    as the countdown runs); unlit, the pale brown track it runs over."""
    s, ctx = style.surface(d, d)
    c = d / 2
    outer, inner = c - 3, c - 3 - width
    ctx.arc(c, c, outer, 0, 2 * 3.141592653589793)
    ctx.new_sub_path()
    ctx.arc_negative(c, c, inner, 0, -2 * 3.141592653589793)
    if lit:
        grad = cairo.RadialGradient(c, c, inner, c, c, outer)
        grad.add_color_stop_rgba(0, *rgb(shade(GOLD, 0.4)))
        grad.add_color_stop_rgba(0.5, *rgb(GOLD))
        grad.add_color_stop_rgba(1, *rgb(shade(PICKED, -0.1)))
        ctx.set_source(grad)
    else:
        ctx.set_source_rgba(*rgb("#d9c9a8"))
    ctx.fill_preserve()
    ctx.set_line_width(2.5)
    ctx.set_source_rgba(*rgb(shade(INK, 0.1) if lit else "#bfa97f", 0.9))
    ctx.stroke()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "smallwin")
    style.save(star_lit(96), os.path.join(folder, "star_on.png"))
    style.save(star_unlit(96), os.path.join(folder, "star_off.png"))
    style.save(tick_box(46, True), os.path.join(folder, "tick_on.png"))
    style.save(tick_box(46, False), os.path.join(folder, "tick_off.png"))
    style.save(option(120, 70, True), os.path.join(folder, "option_on.png"))
    style.save(option(120, 70, False), os.path.join(folder, "option_off.png"))
    style.save(input_box(80, 80), os.path.join(folder, "input_bg.png"))
    style.save(ring(240, 28, True), os.path.join(folder, "revive_ring.png"))
    style.save(ring(240, 28, False), os.path.join(folder, "revive_ring_track.png"))
