"""The entrust window's pieces (assets/Texture/entrust/): the task row's card, the three
difficulty tags, the two tab looks, the monster's head frame, the reward cell, the new-task
badge, the close and abandon buttons, the clock of the redraw and the empty notice board.
Drawn at the sizes the window lays them out; the card and the list well are sliced.
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade
from art.mainpage import PARCHMENT, RIM, WOOD, glyph_board

DIFFICULTY = {"easy": "#4caf50", "normal": "#3a86d4", "hard": "#d9483b"}


def card(w, h):
    """A parchment card with a wooden edge and a stitched inner line; sliced at 28."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 3, 6, w - 6, h - 8, 18)
    ctx.set_source_rgba(*rgb(shade(WOOD, -0.3), 0.55))
    ctx.fill()
    rounded_rect(ctx, 3, 3, w - 6, h - 9, 18)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb(shade(PARCHMENT, 0.25)))
    grad.add_color_stop_rgba(1, *rgb(shade(PARCHMENT, -0.06)))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(shade(WOOD, 0.2)))
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    rounded_rect(ctx, 12, 11, w - 24, h - 25, 11)
    ctx.set_source_rgba(*rgb(shade(PARCHMENT, -0.25)))
    ctx.set_line_width(2)
    ctx.set_dash([7, 5])
    ctx.stroke()
    ctx.set_dash([])
    return s


def well(w, h):
    """The sunken list area behind the rows; sliced at 24."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 20)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb(shade(PARCHMENT, -0.22)))
    grad.add_color_stop_rgba(0.12, *rgb(shade(PARCHMENT, -0.14)))
    grad.add_color_stop_rgba(1, *rgb(shade(PARCHMENT, -0.1)))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(shade(PARCHMENT, -0.38)))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def tag(w, h, color):
    """A difficulty tag: a little banner with a notched tail and a lit top."""
    s, ctx = style.surface(w, h)
    notch = h * 0.35
    polygon(ctx, [(3, 3), (w - 3, 3), (w - 3 - notch, h / 2), (w - 3, h - 3), (3, h - 3)])
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(color, 0.25))
    grad.add_color_stop_rgba(1, *shade(color, -0.2))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2.5)
    ctx.stroke()
    rounded_rect(ctx, 8, 6, w - 24 - notch, h * 0.2, 3)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.fill()
    return s


def tab(w, h, selected):
    """A tab: the selected one parchment with the gold rim, the other dark wood."""
    s, ctx = style.surface(w, h)
    if selected:
        rounded_rect(ctx, 3, 3, w - 6, h + 20, 22)
        grad = cairo.LinearGradient(0, 0, 0, h)
        grad.add_color_stop_rgba(0, *rgb(shade(PARCHMENT, 0.3)))
        grad.add_color_stop_rgba(1, *rgb(shade(PARCHMENT, 0.05)))
        ctx.set_source(grad)
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(RIM))
        ctx.set_line_width(5)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.set_line_width(2)
        ctx.stroke()
    else:
        rounded_rect(ctx, 8, 12, w - 16, h + 10, 18)
        grad = cairo.LinearGradient(0, 0, 0, h)
        grad.add_color_stop_rgba(0, *rgb(shade(WOOD, 0.15)))
        grad.add_color_stop_rgba(1, *rgb(shade(WOOD, -0.3)))
        ctx.set_source(grad)
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(shade(WOOD, 0.4)))
        ctx.set_line_width(3)
        ctx.stroke()
    return s


def head_frame(d):
    """A round medallion the monster's head sits in."""
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, c + 2, c - 3, c - 3)
    ctx.set_source_rgba(*rgb(shade(WOOD, -0.4), 0.6))
    ctx.fill()
    ellipse(ctx, c, c, c - 4, c - 4)
    grad = cairo.RadialGradient(c, c * 0.8, 2, c, c, c)
    grad.add_color_stop_rgba(0, *rgb("#fbeed0"))
    grad.add_color_stop_rgba(1, *rgb("#d9bf8e"))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def reward_cell(d):
    """The reward's square: a warm inset with a gold edge."""
    s, ctx = style.surface(d, d)
    rounded_rect(ctx, 3, 3, d - 6, d - 6, 14)
    grad = cairo.LinearGradient(0, 0, 0, d)
    grad.add_color_stop_rgba(0, *rgb("#8a6a4a"))
    grad.add_color_stop_rgba(1, *rgb("#5e4430"))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(4)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    ellipse(ctx, d / 2, d / 2, d * 0.34, d * 0.34)
    glow = cairo.RadialGradient(d / 2, d / 2, 0, d / 2, d / 2, d * 0.36)
    glow.add_color_stop_rgba(0, 1, 0.9, 0.55, 0.45)
    glow.add_color_stop_rgba(1, 1, 0.9, 0.55, 0)
    ctx.set_source(glow)
    ctx.fill()
    return s


def new_badge(w, h):
    """A red burst for a newly accepted task; its label is the window's text."""
    s, ctx = style.surface(w, h)
    cx, cy = w / 2, h / 2
    points = []
    for i in range(24):
        a = i * math.pi / 12
        r = 1.0 if i % 2 == 0 else 0.84
        points.append((cx + (w / 2 - 3) * r * math.cos(a), cy + (h / 2 - 3) * r * math.sin(a)))
    polygon(ctx, points)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade("#ff5a3c", 0.2))
    grad.add_color_stop_rgba(1, *shade("#e0301e", -0.1))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("#fff3c4"))
    ctx.set_line_width(2.5)
    ctx.stroke()
    return s


def cross_button(d, color):
    """A round button with a white cross."""
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, c + 2, c - 3, c - 3)
    ctx.set_source_rgba(*shade(color, -0.5))
    ctx.fill()
    ellipse(ctx, c, c, c - 3, c - 3)
    grad = cairo.RadialGradient(c * 0.8, c * 0.7, 1, c, c, c)
    grad.add_color_stop_rgba(0, *shade(color, 0.3))
    grad.add_color_stop_rgba(1, *shade(color, -0.2))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(max(2, d * 0.04))
    ctx.stroke()
    k = d * 0.2
    for dx, dy in ((k, k), (k, -k)):
        ctx.move_to(c - dx, c - dy)
        ctx.line_to(c + dx, c + dy)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(d * 0.16)
    ctx.stroke_preserve()
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(d * 0.09)
    ctx.stroke()
    return s


def clock(d):
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, c, c - 3, c - 3)
    fill_and_outline(ctx, "#fff6df", width=2.5)
    ellipse(ctx, c, c, c - 7, c - 7)
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.move_to(c, c)
    ctx.line_to(c, c - d * 0.28)
    ctx.move_to(c, c)
    ctx.line_to(c + d * 0.2, c + d * 0.06)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def empty_board(w, h):
    """The notice board without notes, for the empty lists."""
    s, ctx = style.surface(w, h)
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(w / 80.0, h / 80.0)
    glyph_board(ctx)
    ctx.restore()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "entrust")
    style.save(card(120, 120), os.path.join(folder, "row_bg.png"))
    style.save(well(100, 100), os.path.join(folder, "list_bg.png"))
    for name, color in DIFFICULTY.items():
        style.save(tag(104, 40, color), os.path.join(folder, "difficulty_%s.png" % name))
    style.save(tab(300, 88, True), os.path.join(folder, "tab_on.png"))
    style.save(tab(300, 88, False), os.path.join(folder, "tab_off.png"))
    style.save(head_frame(112), os.path.join(folder, "head_frame.png"))
    style.save(reward_cell(92), os.path.join(folder, "reward_cell.png"))
    style.save(new_badge(64, 40), os.path.join(folder, "new_tag.png"))
    style.save(cross_button(76, "#d9483b"), os.path.join(folder, "close_btn.png"))
    style.save(cross_button(44, "#b0463a"), os.path.join(folder, "abandon_btn.png"))
    style.save(clock(40), os.path.join(folder, "clock.png"))
    style.save(empty_board(200, 170), os.path.join(folder, "empty_board.png"))
