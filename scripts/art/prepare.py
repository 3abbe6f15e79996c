"""The battle-prepare page and the role detail page: the header sign, the back and info buttons,
the restraint badges (lit for a side with a restraint, plain without), the goal icons, the head
plate over a monster, the rank tag, the hero's value plate, the restraint arrow, and the role
page's hero stage, property line and empty cell place. Drawn at the sizes the pages use them.
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade
from art.ui import PANEL, RIM, rimmed, round_button

GOOD = "#4fbf5a"
BAD = "#d9534f"
GOLD = "#f2c94c"
WOOD = "#7a4f2e"


def header(w, h):
    """A wooden sign hung across the top, with a gold rim at its lower edge."""
    s, ctx = style.surface(w, h)
    ctx.rectangle(0, 0, w, h - 14)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(WOOD, -0.35))
    grad.add_color_stop_rgba(1, *shade(WOOD, 0.05))
    ctx.set_source(grad)
    ctx.fill()
    for y in range(18, h - 14, 26):  # planks
        ctx.move_to(0, y)
        ctx.line_to(w, y)
        ctx.set_source_rgba(0, 0, 0, 0.18)
        ctx.set_line_width(2)
        ctx.stroke()
    ctx.rectangle(0, h - 16, w, 12)
    fill_and_outline(ctx, RIM, width=2.5)
    for i in range(14):
        ellipse(ctx, 20 + i * (w - 40) / 13, h - 10, 3.5, 3.5)
        fill_and_outline(ctx, shade(RIM, 0.4), width=1.2)
    rounded_rect(ctx, w / 2 - 150, 10, 300, h - 36, 18)  # the title's plate
    fill_and_outline(ctx, shade(PANEL, 0.1), width=2.5)
    rounded_rect(ctx, w / 2 - 150, 10, 300, h - 36, 18)
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def back_btn(d):
    s = round_button(d, "#c0783a")
    ctx = cairo.Context(s)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    c = d / 2
    polygon(ctx, [(c - d * 0.22, c), (c + d * 0.02, c - d * 0.2), (c + d * 0.02, c - d * 0.08), (c + d * 0.22, c - d * 0.08),
                  (c + d * 0.22, c + d * 0.08), (c + d * 0.02, c + d * 0.08), (c + d * 0.02, c + d * 0.2)])
    fill_and_outline(ctx, "#fff4dc", width=2.5)
    return s


def info_btn(d):
    s = round_button(d, "#3f7fc4")
    ctx = cairo.Context(s)
    c = d / 2
    ellipse(ctx, c, c - d * 0.17, d * 0.065, d * 0.065)
    fill_and_outline(ctx, "#fff4dc", width=2)
    rounded_rect(ctx, c - d * 0.06, c - d * 0.05, d * 0.12, d * 0.3, d * 0.05)
    fill_and_outline(ctx, "#fff4dc", width=2)
    return s


def crossed_blades(ctx, cx, cy, r, color):
    """A sword over a shield: the restraint's mark."""
    polygon(ctx, [(cx - r * 0.7, cy - r * 0.8), (cx + r * 0.7, cy - r * 0.8), (cx + r * 0.7, cy - r * 0.1),
                  (cx, cy + r * 0.9), (cx - r * 0.7, cy - r * 0.1)])
    fill_and_outline(ctx, shade(color, -0.15), width=2)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(-40))
    polygon(ctx, [(-r * 0.12, r * 0.8), (-r * 0.12, -r * 0.9), (0, -r * 1.1), (r * 0.12, -r * 0.9), (r * 0.12, r * 0.8)])
    fill_and_outline(ctx, "#e6ecf2", width=2)
    ctx.rectangle(-r * 0.4, r * 0.55, r * 0.8, r * 0.16)
    fill_and_outline(ctx, GOLD, width=1.5)
    ctx.restore()


def suppress(w, h, color, lit):
    top, bottom = (shade(color, 0.3), shade(color, -0.25)) if lit else (shade("#6b6b70", 0.2), shade("#6b6b70", -0.3))
    s = rimmed(w, h, h / 2 - 4, top, bottom)
    ctx = cairo.Context(s)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    crossed_blades(ctx, h * 0.55, h / 2, h * 0.3, color if lit else "#8a8a90")
    if lit:
        rounded_rect(ctx, 8, 6, w - 16, h * 0.22, h * 0.1)
        ctx.set_source_rgba(1, 1, 1, 0.28)
        ctx.fill()
    return s


def goal_time(d):
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, c, d * 0.42, d * 0.42)
    fill_and_outline(ctx, "#fff4dc", width=2.5)
    ctx.move_to(c, c)
    ctx.line_to(c, c - d * 0.28)
    ctx.move_to(c, c)
    ctx.line_to(c + d * 0.2, c + d * 0.08)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def goal_monster(d):
    """A skull: the count of monsters to beat."""
    s, ctx = style.surface(d, d)
    c = d / 2
    ellipse(ctx, c, c - d * 0.06, d * 0.36, d * 0.32)
    fill_and_outline(ctx, "#f3ecd9", width=2.5)
    rounded_rect(ctx, c - d * 0.2, c + d * 0.12, d * 0.4, d * 0.22, d * 0.06)
    fill_and_outline(ctx, "#f3ecd9", width=2.5)
    for dx in (-0.14, 0.14):
        ellipse(ctx, c + d * dx, c - d * 0.06, d * 0.09, d * 0.1)
        fill_and_outline(ctx, BAD, width=1.5)
    return s


def head_plate(w, h):
    return rimmed(w, h, h / 2 - 3, rgb(shade(PANEL, 0.15), 0.9), rgb(shade(PANEL, -0.3), 0.9))


def rank_tag(w, h):
    s, ctx = style.surface(w, h)
    polygon(ctx, [(4, 4), (w - 4, 4), (w - 14, h / 2), (w - 4, h - 4), (4, h - 4), (14, h / 2)])
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(BAD, 0.25))
    grad.add_color_stop_rgba(1, *shade(BAD, -0.3))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(GOLD))
    ctx.set_line_width(2.5)
    ctx.stroke()
    return s


def hero_plate(w, h):
    return rimmed(w, h, h / 2 - 3, rgb(shade(PANEL, 0.2), 0.92), rgb(shade(PANEL, -0.25), 0.92))


def arrow(w, h, color):
    s, ctx = style.surface(w, h)
    polygon(ctx, [(4, h * 0.35), (w * 0.62, h * 0.35), (w * 0.62, 4), (w - 4, h / 2), (w * 0.62, h - 4), (w * 0.62, h * 0.65),
                  (4, h * 0.65)])
    fill_and_outline(ctx, color, width=2)
    return s


def hero_stage(w, h):
    """The role page's window onto the road: sky, hills and a round stone stand for the hero."""
    pal = style.CHAPTER_PALETTE[1]
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 26)
    ctx.save()
    ctx.clip_preserve()
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(pal["sky"], 0.2))
    grad.add_color_stop_rgba(1, *shade(pal["sky"], -0.1))
    ctx.set_source(grad)
    ctx.fill()
    for k, (col, base) in enumerate(((pal["far"], 0.52), (pal["mid"], 0.62))):
        ctx.move_to(0, h)
        for i in range(0, w + 20, 20):
            ctx.line_to(i, h * base - math.sin(i / w * math.pi * (2 + k) + k) * h * 0.06)
        ctx.line_to(w, h)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    ctx.rectangle(0, h * 0.7, w, h * 0.3)
    ctx.set_source_rgba(*rgb(pal["road"]))
    ctx.fill()
    ellipse(ctx, w / 2, h * 0.8, w * 0.34, h * 0.06)
    fill_and_outline(ctx, "#9a9aa3", width=2.5)
    ellipse(ctx, w / 2, h * 0.785, w * 0.3, h * 0.045)
    ctx.set_source_rgba(1, 1, 1, 0.2)
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 26)
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def prop_line(w, h):
    return rimmed(w, h, h / 2 - 3, rgb(shade(PANEL, 0.25), 0.95), rgb(shade(PANEL, -0.15), 0.95))


def cell_slot(d):
    s, ctx = style.surface(d, d)
    rounded_rect(ctx, 4, 4, d - 8, d - 8, 16)
    ctx.set_source_rgba(*rgb(shade(PANEL, -0.3), 0.9))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM, 0.8))
    ctx.set_line_width(3)
    ctx.set_dash([8, 6])
    ctx.stroke()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "prepare")
    out = {
        "header": header(750, 150),
        "back_btn": back_btn(88),
        "info_btn": info_btn(72),
        "suppress_left_on": suppress(190, 64, GOOD, True),
        "suppress_right_on": suppress(190, 64, BAD, True),
        "suppress_off": suppress(190, 64, "#6b6b70", False),
        "goal_time": goal_time(48),
        "goal_monster": goal_monster(48),
        "head_plate": head_plate(170, 52),
        "rank_tag": rank_tag(96, 36),
        "hero_plate": hero_plate(250, 60),
        "arrow_good": arrow(60, 30, GOOD),
        "arrow_bad": arrow(60, 30, BAD),
    }
    for name, surface in out.items():
        style.save(surface, os.path.join(folder, name + ".png"))
    role = os.path.join(assets, "Texture", "roledetail")
    style.save(hero_stage(330, 420), os.path.join(role, "hero_stage.png"))
    style.save(prop_line(360, 58), os.path.join(role, "prop_line.png"))
    style.save(cell_slot(128), os.path.join(role, "cell_slot.png"))
