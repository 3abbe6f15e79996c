"""The equipment detail, recast and resolve windows' pieces (assets/Texture/eqwindows/): the
section wells and their title tabs, the close and info buttons, the break-through points, the
skill frame and tag, and the skill-chain panel.
"""
import math
import os

import cairo

from art import style
from art.eqboard import padlock
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade
from art.ui import RIM, round_button

WELL = "#efe2c8"
TAB = "#8a5a34"
CHAIN = "#2a2433"


def section_well(w, h):
    """A sunken cream well with a soft inner shadow; sliced at 20."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 16)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(WELL, -0.1))
    grad.add_color_stop_rgba(0.25, *rgb(WELL))
    grad.add_color_stop_rgba(1, *shade(WELL, 0.2))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*shade(WELL, -0.35))
    ctx.set_line_width(2.5)
    ctx.stroke()
    return s


def section_title(w, h):
    """A brown tab with a gold rim that names a section."""
    s, ctx = style.surface(w, h)
    polygon(ctx, [(10, 3), (w - 10, 3), (w - 2, h / 2), (w - 10, h - 3), (10, h - 3), (2, h / 2)])
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(TAB, 0.25))
    grad.add_color_stop_rgba(1, *shade(TAB, -0.25))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(3)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.2)
    ctx.stroke()
    return s


def close_btn(d):
    """A round red button with a white cross."""
    s = round_button(d, "#d8473a")
    ctx = cairo.Context(s)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    k = d * 0.2
    for a, b in (((-k, -k), (k, k)), ((-k, k), (k, -k))):
        ctx.move_to(d / 2 + a[0], d / 2 + a[1])
        ctx.line_to(d / 2 + b[0], d / 2 + b[1])
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(d * 0.16)
    ctx.stroke_preserve()
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(d * 0.09)
    ctx.stroke()
    return s


def info_btn(d):
    """A round blue button with an "i"."""
    s = round_button(d, "#3f7fd0")
    ctx = cairo.Context(s)
    ellipse(ctx, d / 2, d * 0.3, d * 0.07, d * 0.07)
    fill_and_outline(ctx, "#ffffff", width=1.5)
    rounded_rect(ctx, d / 2 - d * 0.065, d * 0.42, d * 0.13, d * 0.33, d * 0.05)
    fill_and_outline(ctx, "#ffffff", width=1.5)
    return s


def point(d, full):
    """A break-through point: a lit gold gem, or its empty socket."""
    s, ctx = style.surface(d, d)
    c = d / 2
    pts = [(c, 2), (d - 2, c), (c, d - 2), (2, c)]
    polygon(ctx, pts)
    if full:
        grad = cairo.RadialGradient(c * 0.8, c * 0.7, 1, c, c, c)
        grad.add_color_stop_rgba(0, *shade("#ffd24a", 0.5))
        grad.add_color_stop_rgba(1, *shade("#e89a1a", -0.1))
        ctx.set_source(grad)
    else:
        ctx.set_source_rgba(*shade(WELL, -0.45))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    if full:
        polygon(ctx, [(c, 6), (c + d * 0.16, c - 1), (c, c - d * 0.08)])
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()
    return s


def lock(d):
    s, ctx = style.surface(d, d)
    padlock(ctx, d / 2, d / 2 - 2, d * 0.62)
    return s


def cell_frame(d):
    """A gold ring of light behind the piece's cell."""
    s, ctx = style.surface(d, d)
    c = d / 2
    glow = cairo.RadialGradient(c, c, c * 0.5, c, c, c)
    glow.add_color_stop_rgba(0, 1, 0.85, 0.45, 0.55)
    glow.add_color_stop_rgba(1, 1, 0.8, 0.3, 0)
    ctx.rectangle(0, 0, d, d)
    ctx.set_source(glow)
    ctx.fill()
    for i in range(8):  # small rays at the corners and sides
        a = i * math.pi / 4
        polygon(ctx, [(c + c * 0.78 * math.cos(a - 0.08), c + c * 0.78 * math.sin(a - 0.08)),
                      (c + c * 0.98 * math.cos(a), c + c * 0.98 * math.sin(a)),
                      (c + c * 0.78 * math.cos(a + 0.08), c + c * 0.78 * math.sin(a + 0.08))])
        ctx.set_source_rgba(1, 0.9, 0.55, 0.8)
        ctx.fill()
    return s


def skill_frame(d):
    """A dark rounded socket with a gold rim for the skill's icon."""
    s, ctx = style.surface(d, d)
    rounded_rect(ctx, 3, 3, d - 6, d - 6, d * 0.2)
    grad = cairo.LinearGradient(0, 0, 0, d)
    grad.add_color_stop_rgba(0, *shade(CHAIN, 0.25))
    grad.add_color_stop_rgba(1, *shade(CHAIN, -0.3))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    return s


def tag_pill(w, h):
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, h / 2 - 2)
    fill_and_outline(ctx, "#c0603a", width=2)
    rounded_rect(ctx, 10, 6, w - 20, h * 0.22, h * 0.1)
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.fill()
    return s


def chain_panel(w, h):
    """The skill chain's dark panel with the gold rim; sliced at 28."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 3, 3, w - 6, h - 6, 22)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb(shade(CHAIN, 0.15), 0.97))
    grad.add_color_stop_rgba(1, *rgb(shade(CHAIN, -0.25), 0.97))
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
    folder = os.path.join(assets, "Texture", "eqwindows")
    style.save(section_well(96, 96), os.path.join(folder, "section_well.png"))
    style.save(section_title(200, 44), os.path.join(folder, "section_title.png"))
    style.save(close_btn(76), os.path.join(folder, "close_btn.png"))
    style.save(info_btn(60), os.path.join(folder, "info_btn.png"))
    style.save(point(30, True), os.path.join(folder, "point_full.png"))
    style.save(point(30, False), os.path.join(folder, "point_empty.png"))
    style.save(lock(34), os.path.join(folder, "lock.png"))
    style.save(cell_frame(170), os.path.join(folder, "cell_frame.png"))
    style.save(skill_frame(124), os.path.join(folder, "skill_frame.png"))
    style.save(tag_pill(120, 40), os.path.join(folder, "tag_pill.png"))
    style.save(chain_panel(96, 96), os.path.join(folder, "chain_panel.png"))
