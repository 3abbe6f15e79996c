"""The home page's own pieces: the bottom tabs with their icons, the top bar, the head button, the
left-side buttons and the start button. Drawn at the sizes the home layout uses.
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade

WOOD = "#5a3b24"
RIM = "#c9a45a"
PARCHMENT = "#f3e3c0"
ICON_ON = "#a4693a"     # a selected tab's icon: the label's warm brown
ICON_OFF = "#e9a066"    # the others: the lighter orange of their labels


def tab_bg(w, h, selected):
    s, ctx = style.surface(w, h)
    if selected:
        rounded_rect(ctx, 4, 2, w - 8, h - 4, 22)
        grad = cairo.LinearGradient(0, 0, 0, h)
        grad.add_color_stop_rgba(0, *rgb(shade(PARCHMENT, 0.1)))
        grad.add_color_stop_rgba(1, *rgb(shade(PARCHMENT, -0.12)))
        ctx.set_source(grad)
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(RIM))
        ctx.set_line_width(5)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.set_line_width(2)
        ctx.stroke()
    else:
        rounded_rect(ctx, 8, 10, w - 16, h - 16, 18)
        ctx.set_source_rgba(*rgb(shade(WOOD, -0.25), 0.9))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(shade(WOOD, 0.25)))
        ctx.set_line_width(3)
        ctx.stroke()
    return s


def bottom_bar(w, h):
    s, ctx = style.surface(w, h)
    ctx.rectangle(0, 12, w, h - 12)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb(shade(WOOD, 0.05)))
    grad.add_color_stop_rgba(1, *rgb(shade(WOOD, -0.45)))
    ctx.set_source(grad)
    ctx.fill()
    ctx.rectangle(0, 0, w, 14)
    fill_and_outline(ctx, RIM, width=3)
    for i in range(14):
        ellipse(ctx, 20 + i * (w - 40) / 13, 7, 3.5, 3.5)
        fill_and_outline(ctx, shade(RIM, 0.4), width=1.2)
    return s


def top_bar(w, h):
    s, ctx = style.surface(w, h)
    ctx.move_to(0, 0)
    ctx.line_to(w, 0)
    ctx.line_to(w, h - 26)
    ctx.curve_to(w * 0.75, h - 10, w * 0.25, h - 10, 0, h - 26)
    ctx.close_path()
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb("#2a2433", 0.95))
    grad.add_color_stop_rgba(1, *rgb(shade("#2a2433", 0.25), 0.85))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(4)
    ctx.stroke()
    return s


def head_button(d):
    """The hero's face in a round gold frame."""
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, c, c - 4, c - 4)
    fill_and_outline(ctx, "#4a6fa5", width=3)
    ctx.save()
    ellipse(ctx, c, c, c - 10, c - 10)
    ctx.clip()
    ellipse(ctx, c, c + d * 0.1, d * 0.22, d * 0.24)          # face
    fill_and_outline(ctx, "#f2c9a0", width=2.5)
    ctx.move_to(c - d * 0.27, c + d * 0.02)                     # helmet
    ctx.curve_to(c - d * 0.27, c - d * 0.32, c + d * 0.27, c - d * 0.32, c + d * 0.27, c + d * 0.02)
    ctx.line_to(c + d * 0.2, c + d * 0.02)
    ctx.line_to(c + d * 0.2, c - d * 0.04)
    ctx.line_to(c - d * 0.2, c - d * 0.04)
    ctx.line_to(c - d * 0.2, c + d * 0.02)
    ctx.close_path()
    fill_and_outline(ctx, "#b8bec8", width=2.5)
    for dx in (-0.08, 0.08):
        ellipse(ctx, c + dx * d, c + d * 0.1, d * 0.025, d * 0.035)
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.fill()
    ctx.rectangle(c - d * 0.3, c + d * 0.34, d * 0.6, d * 0.3)   # shoulders
    fill_and_outline(ctx, "#8a9099", width=2.5)
    ctx.restore()
    ellipse(ctx, c, c, c - 6, c - 6)
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(6)
    ctx.stroke()
    return s


def round_icon_button(d, color, draw):
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, c + 3, c - 5, c - 5)
    ctx.set_source_rgba(*shade(color, -0.5))
    ctx.fill()
    ellipse(ctx, c, c, c - 5, c - 5)
    grad = cairo.RadialGradient(c, c * 0.7, 2, c, c, c)
    grad.add_color_stop_rgba(0, *rgb(shade(color, 0.35)))
    grad.add_color_stop_rgba(1, *rgb(shade(color, -0.15)))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(4)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    ctx.save()
    ctx.translate(c, c)
    ctx.scale(d / 100.0, d / 100.0)
    draw(ctx)
    ctx.restore()
    return s


# ---- glyphs, drawn in a 100 x 100 box centred on 0 ------------------------------------------------

def glyph_scroll(ctx, color="#f3e3c0"):
    rounded_rect(ctx, -24, -28, 48, 56, 6)
    fill_and_outline(ctx, color, width=3)
    for y in (-14, -2, 10):
        ctx.move_to(-14, y)
        ctx.line_to(14, y)
        ctx.set_source_rgba(*rgb(style.OUTLINE, 0.6))
        ctx.set_line_width(3)
        ctx.stroke()
    ellipse(ctx, 16, 20, 9, 9)
    fill_and_outline(ctx, "#d9534f", width=2.5)


def glyph_board(ctx):
    polygon(ctx, [(-30, -18), (30, -18), (26, 22), (-26, 22)])
    fill_and_outline(ctx, "#b07a45", width=3)
    for x, y in ((-12, -4), (10, 6)):
        rounded_rect(ctx, x - 9, y - 8, 18, 16, 2)
        fill_and_outline(ctx, "#f3e3c0", width=2)
    ctx.move_to(-22, -18)
    ctx.line_to(-30, 30)
    ctx.move_to(22, -18)
    ctx.line_to(30, 30)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(4)
    ctx.stroke()


def glyph_bag(ctx, color="#c98b4a"):
    """A tied sack with a coin on it."""
    ctx.move_to(-12, -14)
    ctx.curve_to(-40, 0, -36, 30, 0, 30)
    ctx.curve_to(36, 30, 40, 0, 12, -14)
    ctx.close_path()
    fill_and_outline(ctx, color, width=3)
    polygon(ctx, [(-12, -18), (-22, -32), (0, -26), (22, -32), (12, -18)])
    fill_and_outline(ctx, shade(color, 0.15), width=3)
    rounded_rect(ctx, -14, -20, 28, 8, 3)
    fill_and_outline(ctx, shade(color, -0.35), width=2.5)
    ellipse(ctx, 0, 10, 8, 8)
    fill_and_outline(ctx, "#f1c40f", width=2)


def glyph_hourglass(ctx):
    polygon(ctx, [(-18, -26), (18, -26), (3, 0), (18, 26), (-18, 26), (-3, 0)])
    fill_and_outline(ctx, "#d8ecff", width=3)
    polygon(ctx, [(-9, 20), (9, 20), (0, 8)])
    ctx.set_source_rgba(*rgb("#f1c40f"))
    ctx.fill()
    for y in (-28, 28):
        rounded_rect(ctx, -24, y - 4, 48, 8, 3)
        fill_and_outline(ctx, "#8a5a32", width=2)


def glyph_flag(ctx, color):
    ctx.move_to(-18, 30)
    ctx.line_to(-18, -30)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(5)
    ctx.stroke()
    polygon(ctx, [(-16, -28), (26, -18), (-16, -4)])
    fill_and_outline(ctx, color, width=3)


def glyph_helmet(ctx, color):
    ctx.move_to(-26, 14)
    ctx.curve_to(-28, -34, 28, -34, 26, 14)
    ctx.close_path()
    fill_and_outline(ctx, color, width=3)
    rounded_rect(ctx, -16, -4, 32, 8, 3)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.fill()
    ctx.move_to(0, -26)
    ctx.line_to(0, -36)
    ctx.set_line_width(6)
    ctx.stroke()


def glyph_castle(ctx, color):
    polygon(ctx, [(-28, 28), (-28, -10), (-20, -10), (-20, -18), (-12, -18), (-12, -10), (-4, -10), (-4, -18),
                  (4, -18), (4, -10), (12, -10), (12, -18), (20, -18), (20, -10), (28, -10), (28, 28)])
    fill_and_outline(ctx, color, width=3)
    ctx.move_to(-8, 28)
    ctx.line_to(-8, 12)
    ctx.curve_to(-8, 2, 8, 2, 8, 12)
    ctx.line_to(8, 28)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(style.OUTLINE, 0.8))
    ctx.fill()


def glyph_sword(ctx, color):
    ctx.save()
    ctx.rotate(math.radians(135))
    polygon(ctx, [(-5, -34), (5, -34), (5, 10), (0, 16), (-5, 10)])
    fill_and_outline(ctx, "#e8eef5", width=3)
    rounded_rect(ctx, -16, -38, 32, 7, 3)
    fill_and_outline(ctx, color, width=2.5)
    rounded_rect(ctx, -4, -52, 8, 14, 2)
    fill_and_outline(ctx, shade(color, -0.3), width=2.5)
    ctx.restore()


def glyph_shop(ctx, color):
    glyph_bag(ctx, color)


def tab_icon(d, glyph, color):
    s, ctx = style.surface(d, d)
    ctx.translate(d / 2, d / 2)
    ctx.scale(d / 90.0, d / 90.0)
    glyph(ctx, color)
    return s


def start_button(w, h):
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 4, 10, w - 8, h - 14, h / 2 - 8)
    ctx.set_source_rgba(*rgb(shade("#c0392b", -0.55)))
    ctx.fill()
    rounded_rect(ctx, 4, 4, w - 8, h - 14, h / 2 - 8)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb("#ffb347"))
    grad.add_color_stop_rgba(1, *rgb("#e0622b"))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    rounded_rect(ctx, 30, 12, w - 60, 14, 7)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()
    # crossed swords on the left
    ctx.save()
    ctx.translate(h * 0.62, h * 0.48)
    ctx.scale(h / 130.0, h / 130.0)
    for a in (-45, 45):
        ctx.save()
        ctx.rotate(math.radians(a))
        polygon(ctx, [(-5, -40), (5, -40), (5, 20), (0, 26), (-5, 20)])
        fill_and_outline(ctx, "#f4f6fa", width=3)
        rounded_rect(ctx, -15, 18, 30, 7, 3)
        fill_and_outline(ctx, "#8a5a32", width=2.5)
        ctx.restore()
    ctx.restore()
    return s


def small_badge(w, h):
    """The battle-value plate of the top bar."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, h / 2 - 2)
    ctx.set_source_rgba(0, 0, 0, 0.45)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM, 0.8))
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def power_icon(d):
    s, ctx = style.surface(d, d)
    c = d / 2
    polygon(ctx, [(c + d * 0.08, d * 0.06), (c - d * 0.28, c + d * 0.06), (c - d * 0.02, c + d * 0.06),
                  (c - d * 0.1, d * 0.94), (c + d * 0.28, c - d * 0.08), (c + d * 0.02, c - d * 0.08)])
    fill_and_outline(ctx, "#f5c542", width=2.5)
    return s


TABS = [
    ("activity", lambda ctx, col: glyph_flag(ctx, col)),
    ("role", glyph_helmet),
    ("main", glyph_castle),
    ("eq", glyph_sword),
    ("shop", glyph_shop),
]


def build(assets):
    folder = os.path.join(assets, "Texture", "home")
    style.save(tab_bg(150, 130, True), os.path.join(folder, "tab_bg_on.png"))
    style.save(tab_bg(150, 130, False), os.path.join(folder, "tab_bg_off.png"))
    style.save(bottom_bar(750, 150), os.path.join(folder, "bottom_bar.png"))
    style.save(top_bar(750, 170), os.path.join(folder, "top_bar.png"))
    style.save(head_button(110), os.path.join(folder, "head_btn.png"))
    style.save(small_badge(220, 48), os.path.join(folder, "value_plate.png"))
    style.save(power_icon(40), os.path.join(folder, "power_icon.png"))
    style.save(start_button(340, 120), os.path.join(folder, "start_btn.png"))
    for name, glyph in TABS:
        style.save(tab_icon(80, glyph, ICON_ON), os.path.join(folder, "tab_%s_on.png" % name))
        style.save(tab_icon(80, glyph, ICON_OFF), os.path.join(folder, "tab_%s_off.png" % name))
    left = [
        ("btn_main_task", "#5b8c3a", lambda ctx: glyph_scroll(ctx)),
        ("btn_entrust", "#3a6f8c", glyph_board),
        ("btn_package", "#8c5b3a", lambda ctx: glyph_bag(ctx)),
        ("btn_quick_offline", "#6a3a8c", glyph_hourglass),
    ]
    for name, color, glyph in left:
        style.save(round_icon_button(100, color, glyph), os.path.join(folder, name + ".png"))
