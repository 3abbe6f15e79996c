"""Icons: items and chests, skills, buffs, the quality frames and bottoms, the sub-type marks, the
chapter map's points and the two common buttons. Each folder's placeholders.json (written by
gen_content.py) names the pictures and their sizes; every entry gets a PNG of that size.
"""
import hashlib
import json
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade

FONT = "WenQuanYi Micro Hei"
QUALITY_BY_NAME = {"N": 1, "R": 2, "SR": 3, "SSR": 4, "SP": 5, "SSP": 6}
SKILL_TINTS = ["#3f7fbf", "#bf5a3f", "#4f9f5f", "#8f5fbf", "#bf9f3f", "#3f9f9f", "#9f3f6f", "#6f6f9f"]


def entries(assets, folder):
    path = os.path.join(assets, "Texture", folder, "placeholders.json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def text(ctx, s, cx, cy, size, color="#ffffff", outline=True):
    """Centred text in the game's font, with the dark outline."""
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    x = cx - ext.width / 2 - ext.x_bearing
    y = cy - ext.height / 2 - ext.y_bearing
    ctx.move_to(x, y)
    ctx.text_path(s)
    if outline:
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.set_line_width(max(2.0, size / 8))
        ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(color))
    ctx.fill()


def tint_of(name):
    return SKILL_TINTS[int(hashlib.md5(name.encode()).hexdigest(), 16) % len(SKILL_TINTS)]


def badge(ctx, w, h, color, radius=0.18):
    """A rounded tile with a lit top and the outline."""
    m = max(2.0, w * 0.04)
    rounded_rect(ctx, m, m, w - 2 * m, h - 2 * m, w * radius)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(color, 0.35))
    grad.add_color_stop_rgba(1, *shade(color, -0.25))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(max(2.0, w * 0.04))
    ctx.stroke()


# ---- item glyphs ------------------------------------------------------------------------------

def coin(ctx, w, h):
    ellipse(ctx, w / 2, h / 2, w * 0.36, h * 0.36)
    fill_and_outline(ctx, "#f4c542", width=w * 0.04)
    ellipse(ctx, w / 2, h / 2, w * 0.24, h * 0.24)
    fill_and_outline(ctx, "#e0a92a", width=w * 0.025)
    text(ctx, "¥", w / 2, h / 2, w * 0.28, "#fff3b0")


def gem(ctx, w, h, color="#4fc3f7"):
    polygon(ctx, [(w * .5, h * .14), (w * .84, h * .4), (w * .5, h * .88), (w * .16, h * .4)])
    fill_and_outline(ctx, color, width=w * 0.04)
    polygon(ctx, [(w * .5, h * .14), (w * .62, h * .4), (w * .5, h * .88), (w * .38, h * .4)])
    fill_and_outline(ctx, shade(color, 0.35), width=w * 0.02)


def ore(ctx, w, h):
    polygon(ctx, [(w * .2, h * .7), (w * .3, h * .35), (w * .55, h * .22), (w * .8, h * .4), (w * .78, h * .72),
                  (w * .5, h * .82)])
    fill_and_outline(ctx, "#8d99a6", width=w * 0.04)
    polygon(ctx, [(w * .4, h * .45), (w * .55, h * .35), (w * .62, h * .5), (w * .48, h * .58)])
    fill_and_outline(ctx, "#5dade2", width=w * 0.02)


def crystal(ctx, w, h):
    for dx, s in ((-0.16, 0.7), (0.16, 0.75), (0, 1.0)):
        cx = w * (0.5 + dx)
        polygon(ctx, [(cx, h * (0.5 - 0.36 * s)), (cx + w * 0.12 * s, h * 0.5), (cx, h * (0.5 + 0.32 * s)),
                      (cx - w * 0.12 * s, h * 0.5)])
        fill_and_outline(ctx, "#b36bdc", width=w * 0.03)


def star(ctx, cx, cy, r, color, width):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    polygon(ctx, pts)
    fill_and_outline(ctx, color, width=width)


def chest(ctx, w, h, color):
    rounded_rect(ctx, w * .16, h * .42, w * .68, h * .38, w * .05)
    fill_and_outline(ctx, "#9c6b3c", width=w * 0.04)
    rounded_rect(ctx, w * .16, h * .24, w * .68, h * .22, w * .1)
    fill_and_outline(ctx, color, width=w * 0.04)
    rounded_rect(ctx, w * .44, h * .38, w * .12, h * .16, w * .02)
    fill_and_outline(ctx, "#f4c542", width=w * 0.03)


def shard(ctx, w, h, color):
    for dx, dy, s in ((-0.14, 0.06, 0.8), (0.14, -0.04, 0.9)):
        cx, cy = w * (0.5 + dx), h * (0.5 + dy)
        polygon(ctx, [(cx - w * .14 * s, cy + h * .2 * s), (cx - w * .04 * s, cy - h * .26 * s),
                      (cx + w * .14 * s, cy - h * .1 * s), (cx + w * .06 * s, cy + h * .24 * s)])
        fill_and_outline(ctx, color, width=w * 0.035)


def ticket(ctx, w, h):
    rounded_rect(ctx, w * .14, h * .3, w * .72, h * .4, w * .06)
    fill_and_outline(ctx, "#f39c12", width=w * 0.04)
    text(ctx, "券", w / 2, h / 2, w * 0.26)


def letter(ctx, w, h):
    rounded_rect(ctx, w * .16, h * .28, w * .68, h * .46, w * .04)
    fill_and_outline(ctx, "#f5e6c8", width=w * 0.04)
    polygon(ctx, [(w * .16, h * .3), (w * .5, h * .54), (w * .84, h * .3)])
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(w * 0.03)
    ctx.stroke()
    ellipse(ctx, w * .5, h * .54, w * .07, h * .07)
    fill_and_outline(ctx, "#c0392b", width=w * 0.02)


def item_icon(ctx, name, entry):
    w, h = entry["size"]
    color = entry.get("color", "#888888")
    n = name.lower()
    if "chest" in n:
        chest(ctx, w, h, color)
        tag = "晶" if "crystal" in n else "石" if "ore" in n else "金" if "coin" in n else ""
        if tag:
            text(ctx, tag, w * .5, h * .86, w * 0.2)
    elif "coin" in n:
        coin(ctx, w, h)
    elif "diamond" in n:
        gem(ctx, w, h)
    elif "crystal" in n:
        crystal(ctx, w, h)
    elif "ore" in n or "enhance" in n:
        ore(ctx, w, h)
    elif "exp" in n:
        star(ctx, w / 2, h / 2, w * 0.36, "#7ed957", w * 0.04)
    elif "piece" in n or "fragment" in n:
        shard(ctx, w, h, color)
    elif "ticket" in n:
        ticket(ctx, w, h)
    elif "letter" in n:
        letter(ctx, w, h)
    else:
        badge(ctx, w, h, color)
        text(ctx, entry.get("label", "?")[:1], w / 2, h / 2, w * 0.42)


# ---- folders ----------------------------------------------------------------------------------

def quality_of(name):
    return style.QUALITY.get(QUALITY_BY_NAME.get(name.upper(), 1))


def frame(ctx, w, h, color, inner):
    """A quality frame: the quality's colour ring, its inside lighter (`inner`) or clear."""
    m = max(2.0, w * 0.03)
    rounded_rect(ctx, m, m, w - 2 * m, h - 2 * m, w * 0.14)
    if inner:
        grad = cairo.LinearGradient(0, 0, 0, h)
        grad.add_color_stop_rgba(0, *shade(color, 0.55))
        grad.add_color_stop_rgba(1, *shade(color, 0.05))
        ctx.set_source(grad)
        ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(color))
    ctx.set_line_width(max(4.0, w * 0.07))
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(max(1.5, w * 0.02))
    ctx.stroke()


def card_glow(ctx, w, h, color):
    grad = cairo.RadialGradient(w / 2, h / 2, min(w, h) * 0.2, w / 2, h / 2, max(w, h) * 0.6)
    grad.add_color_stop_rgba(0, *rgb(color, 0.9))
    grad.add_color_stop_rgba(1, *rgb(color, 0))
    ctx.set_source(grad)
    rounded_rect(ctx, 0, 0, w, h, w * 0.1)
    ctx.fill()


def button(ctx, w, h, color):
    m = 3
    rounded_rect(ctx, m, m + 4, w - 2 * m, h - 2 * m - 4, h * 0.3)
    ctx.set_source_rgba(*shade(color, -0.45))
    ctx.fill()
    rounded_rect(ctx, m, m, w - 2 * m, h - 2 * m - 4, h * 0.3)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade(color, 0.3))
    grad.add_color_stop_rgba(1, *shade(color, -0.1))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(3)
    ctx.stroke()
    rounded_rect(ctx, m + h * 0.15, m + 4, w - 2 * m - h * 0.3, h * 0.22, h * 0.11)
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.fill()


def map_point(ctx, name, w, h, color):
    if "chest" in name:
        chest(ctx, w, h, color)
        return
    ellipse(ctx, w / 2, h * 0.78, w * 0.3, h * 0.1)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    ellipse(ctx, w / 2, h * 0.45, w * 0.32, h * 0.32)
    fill_and_outline(ctx, color, width=w * 0.05)
    if "not" not in name:
        star(ctx, w / 2, h * 0.45, w * 0.18, "#fff7c0", w * 0.03)


def draw_folder(assets, folder, paint):
    for name, entry in entries(assets, folder).items():
        if not isinstance(entry, dict) or "size" not in entry:
            continue
        w, h = entry["size"]
        surf, ctx = style.surface(w, h)
        paint(ctx, name, entry, w, h)
        style.save(surf, os.path.join(assets, "Texture", folder, name + ".png"))


def build(assets):
    draw_folder(assets, "item_icon", lambda ctx, n, e, w, h: item_icon(ctx, n, e))

    def skill(ctx, n, e, w, h):
        badge(ctx, w, h, "#606060" if n == "none" else tint_of(n))
        label = e.get("label", "?")
        text(ctx, label[:1], w / 2, h * 0.46, w * 0.46)
        if len(label) > 1 and n != "none":
            text(ctx, label[1:2], w * 0.76, h * 0.78, w * 0.22, "#ffe9a0")
    draw_folder(assets, "skills_icon", skill)

    def buff(ctx, n, e, w, h):
        down = any(k in n for k in ("bleed", "poison", "slow", "dizzy", "deepen", "weak"))
        ellipse(ctx, w / 2, h / 2, w * 0.44, h * 0.44)
        fill_and_outline(ctx, "#b03a3a" if down else "#3a8f5a", width=w * 0.06)
        text(ctx, e.get("label", "?")[:1], w / 2, h / 2, w * 0.5)
    draw_folder(assets, "buff_icon", buff)

    draw_folder(assets, "eq_item_bottom", lambda ctx, n, e, w, h: frame(ctx, w, h, quality_of(n), True))
    draw_folder(assets, "eq_item_bottom_common", lambda ctx, n, e, w, h: frame(ctx, w, h, quality_of(n), False))
    draw_folder(assets, "package_item_bg", lambda ctx, n, e, w, h: frame(ctx, w, h, quality_of(n), True))
    draw_folder(assets, "eq_item_sub_type_icon_bottom",
                lambda ctx, n, e, w, h: (ellipse(ctx, w / 2, h / 2, w * 0.44, h * 0.44),
                                         fill_and_outline(ctx, quality_of(n), width=2)))
    draw_folder(assets, "shop_chest_card_outlight", lambda ctx, n, e, w, h: card_glow(ctx, w, h, quality_of(n)))

    def sub_type(ctx, n, e, w, h):
        ellipse(ctx, w / 2, h / 2, w * 0.44, h * 0.44)
        fill_and_outline(ctx, "#4a5562", width=2)
        text(ctx, e.get("label", "?")[:1], w / 2, h / 2, w * 0.52)
    draw_folder(assets, "eq_sub_type_icon", sub_type)

    draw_folder(assets, "map_point", lambda ctx, n, e, w, h: map_point(ctx, n, w, h, e.get("color", "#888888")))
    draw_folder(assets, "common", lambda ctx, n, e, w, h: button(ctx, w, h, "#2f9e55" if "enable" in n else "#8a9399"))
