"""The shop's chests and their cards: the silver and gold chests shut and open, the card's back
and face, the stall behind each chest in the shop and the advert mark (assets/Texture/chests/).
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade
from art.ui import PANEL, RIM

WOOD = "#8a5a2e"
METALS = {"silver": ("#c9d3dc", "#7d8a96"), "gold": ("#f4c542", "#b07a1c")}


def chest(w, h, metal, opened):
    """A banded chest seen a little from above; opened, the lid stands back and light pours out."""
    bright, dark = METALS[metal]
    s, ctx = style.surface(w, h)
    bx, bw = w * 0.12, w * 0.76
    body_top, body_bottom = h * 0.48, h * 0.92
    ellipse(ctx, w / 2, body_bottom, w * 0.42, h * 0.05)  # shadow
    ctx.set_source_rgba(0, 0, 0, 0.28)
    ctx.fill()
    if opened:
        # The lid tipped back, and the glow from inside.
        polygon(ctx, [(bx + 6, body_top - 4), (bx + bw - 6, body_top - 4), (bx + bw - 18, h * 0.14), (bx + 18, h * 0.14)])
        fill_and_outline(ctx, shade(WOOD, -0.25), width=4)
        for k in (0.25, 0.75):
            x = bx + bw * k
            polygon(ctx, [(x - 12, body_top - 4), (x + 12, body_top - 4), (x + 9, h * 0.14), (x - 9, h * 0.14)])
            fill_and_outline(ctx, dark, width=3)
        glow = cairo.RadialGradient(w / 2, body_top, 4, w / 2, body_top, w * 0.5)
        glow.add_color_stop_rgba(0, 1, 0.98, 0.8, 0.95)
        glow.add_color_stop_rgba(1, 1, 0.9, 0.5, 0)
        ctx.set_source(glow)
        ctx.arc(w / 2, body_top, w * 0.5, math.pi, 2 * math.pi)
        ctx.fill()
        rounded_rect(ctx, bx + 8, body_top - 14, bw - 16, 28, 10)
        fill_and_outline(ctx, "#fff4c2", width=3)
    # The body with its planks.
    rounded_rect(ctx, bx, body_top, bw, body_bottom - body_top, 10)
    grad = cairo.LinearGradient(0, body_top, 0, body_bottom)
    grad.add_color_stop_rgba(0, *shade(WOOD, 0.15))
    grad.add_color_stop_rgba(1, *shade(WOOD, -0.25))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(4)
    ctx.stroke()
    for k in (1, 2, 3):
        y = body_top + (body_bottom - body_top) * k / 4
        ctx.move_to(bx + 8, y)
        ctx.line_to(bx + bw - 8, y)
        ctx.set_source_rgba(0, 0, 0, 0.22)
        ctx.set_line_width(2)
        ctx.stroke()
    if not opened:
        # The domed lid.
        lid_top = h * 0.2
        ctx.new_sub_path()
        ctx.move_to(bx, body_top + 6)
        ctx.line_to(bx, lid_top + h * 0.12)
        ctx.curve_to(bx, lid_top - h * 0.04, bx + bw, lid_top - h * 0.04, bx + bw, lid_top + h * 0.12)
        ctx.line_to(bx + bw, body_top + 6)
        ctx.close_path()
        grad = cairo.LinearGradient(0, lid_top, 0, body_top)
        grad.add_color_stop_rgba(0, *shade(WOOD, 0.3))
        grad.add_color_stop_rgba(1, *shade(WOOD, -0.05))
        ctx.set_source(grad)
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.set_line_width(4)
        ctx.stroke()
        rounded_rect(ctx, bx - 4, body_top - 6, bw + 8, 18, 6)  # the lid's rim
        fill_and_outline(ctx, bright, width=3)
        for k in (0.25, 0.75):  # the lid's bands
            x = bx + bw * k
            rounded_rect(ctx, x - 12, lid_top + 2, 24, body_top - lid_top - 6, 6)
            fill_and_outline(ctx, dark, width=3)
    for k in (0.25, 0.75):  # the body's bands and corners
        x = bx + bw * k
        ctx.rectangle(x - 12, body_top + 4, 24, body_bottom - body_top - 8)
        fill_and_outline(ctx, dark, width=3)
    for cx in (bx + 4, bx + bw - 4):
        rounded_rect(ctx, cx - 14, body_bottom - 30, 28, 30, 6)
        fill_and_outline(ctx, bright, width=3)
    # The lock with its gem.
    lx, ly = w / 2, body_top + 4
    rounded_rect(ctx, lx - 24, ly - 10, 48, 56, 10)
    fill_and_outline(ctx, bright, width=4)
    polygon(ctx, [(lx, ly + 2), (lx + 12, ly + 16), (lx, ly + 30), (lx - 12, ly + 16)])
    fill_and_outline(ctx, "#e74c3c" if metal == "gold" else "#4a90e2", width=2)
    rounded_rect(ctx, lx - 17, ly - 5, 34, 8, 4)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()
    if not opened:
        for x, y, r in ((w * 0.2, h * 0.2, 9), (w * 0.84, h * 0.3, 6), (w * 0.72, h * 0.1, 5)):
            sparkle(ctx, x, y, r)
    return s


def sparkle(ctx, x, y, r):
    polygon(ctx, [(x, y - r * 2), (x + r * 0.45, y - r * 0.45), (x + r * 2, y), (x + r * 0.45, y + r * 0.45),
                  (x, y + r * 2), (x - r * 0.45, y + r * 0.45), (x - r * 2, y), (x - r * 0.45, y - r * 0.45)])
    ctx.set_source_rgba(1, 0.98, 0.85, 0.95)
    ctx.fill()


def card_back(w, h):
    """The face-down card: deep blue with a gold frame and a chest-key emblem."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 18)
    grad = cairo.LinearGradient(0, 0, w, h)
    grad.add_color_stop_rgba(0, *rgb("#3a4f9a"))
    grad.add_color_stop_rgba(1, *rgb("#1f2a5c"))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(4)
    ctx.stroke()
    rounded_rect(ctx, 14, 14, w - 28, h - 28, 12)
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(4)
    ctx.stroke()
    # A lattice of small diamonds.
    ctx.save()
    rounded_rect(ctx, 18, 18, w - 36, h - 36, 10)
    ctx.clip()
    step = 26
    for i in range(-10, 20):
        ctx.move_to(i * step, 0)
        ctx.line_to(i * step + h, h)
        ctx.move_to(i * step, h)
        ctx.line_to(i * step + h, 0)
    ctx.set_source_rgba(1, 1, 1, 0.07)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.restore()
    cx, cy = w / 2, h / 2
    ellipse(ctx, cx, cy, w * 0.27, w * 0.27)
    fill_and_outline(ctx, shade("#1f2a5c", -0.2), width=3)
    ctx.arc(cx, cy, w * 0.27, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(4)
    ctx.stroke()
    polygon(ctx, [(cx, cy - w * 0.19), (cx + w * 0.14, cy), (cx, cy + w * 0.19), (cx - w * 0.14, cy)])
    fill_and_outline(ctx, RIM, width=3)
    polygon(ctx, [(cx, cy - w * 0.11), (cx + w * 0.07, cy), (cx, cy + w * 0.11), (cx - w * 0.07, cy)])
    ctx.set_source_rgba(*shade(RIM, 0.5))
    ctx.fill()
    for x, y in ((34, 34), (w - 34, 34), (34, h - 34), (w - 34, h - 34)):
        sparkle(ctx, x, y, 5)
    return s


def card_front(w, h):
    """The face-up card: warm parchment in a gold frame, lit from the middle for the prize."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 18)
    fill_and_outline(ctx, shade(RIM, -0.1), width=4)
    rounded_rect(ctx, 14, 14, w - 28, h - 28, 12)
    grad = cairo.RadialGradient(w / 2, h * 0.45, 8, w / 2, h * 0.45, h * 0.6)
    grad.add_color_stop_rgba(0, *rgb("#fffaf0"))
    grad.add_color_stop_rgba(1, *rgb("#e9d3a6"))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.move_to(34, h - 80)  # a gold rule above the count
    ctx.line_to(w - 34, h - 80)
    ctx.set_source_rgba(*rgb(shade(RIM, -0.2), 0.7))
    ctx.set_line_width(3)
    ctx.stroke()
    for x, y in ((26, 26), (w - 26, 26), (26, h - 26), (w - 26, h - 26)):
        ellipse(ctx, x, y, 6, 6)
        fill_and_outline(ctx, shade(RIM, 0.3), width=2)
    return s


def stall(w, h):
    """The shop's frame behind one chest: a dark velvet panel under a gold rim with a lit top."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 22)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb("#5b3a6e"))
    grad.add_color_stop_rgba(1, *rgb("#2a1d3a"))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    glow = cairo.RadialGradient(w / 2, h * 0.36, 10, w / 2, h * 0.36, w * 0.55)
    glow.add_color_stop_rgba(0, 1, 0.9, 0.55, 0.35)
    glow.add_color_stop_rgba(1, 1, 0.9, 0.55, 0)
    rounded_rect(ctx, 10, 10, w - 20, h - 20, 18)
    ctx.set_source(glow)
    ctx.fill()
    rounded_rect(ctx, 16, 14, w - 32, 64, 14)  # the name's plate
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    return s


def ad_mark(d):
    """A little screen with a play triangle: the advert's mark on a button."""
    s, ctx = style.surface(d, d)
    rounded_rect(ctx, 3, d * 0.16, d - 6, d * 0.68, d * 0.14)
    fill_and_outline(ctx, "#ffffff", width=3)
    polygon(ctx, [(d * 0.4, d * 0.32), (d * 0.68, d * 0.5), (d * 0.4, d * 0.68)])
    fill_and_outline(ctx, "#e74c3c", width=2)
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "chests")
    for metal, size in (("silver", (300, 260)), ("gold", (320, 280))):
        style.save(chest(*size, metal, False), os.path.join(folder, metal + "_chest.png"))
        style.save(chest(*size, metal, True), os.path.join(folder, metal + "_chest_open.png"))
    style.save(card_back(200, 272), os.path.join(folder, "card_back.png"))
    style.save(card_front(200, 272), os.path.join(folder, "card_front.png"))
    style.save(stall(330, 400), os.path.join(folder, "stall_bg.png"))
    style.save(ad_mark(56), os.path.join(folder, "ad_mark.png"))
