"""The tutorial overlay's pieces: the pointing finger, the two rings of light it pulses with and
the dimming mask laid over the screens while a tutorial step waits.
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, rgb, rounded_rect, shade

SKIN = "#f6d2ad"
CUFF = "#4a90e2"
LIGHT = "#ffe9a3"


def hand_up(ctx):
    """A hand pointing straight up with its fingertip at (0, 0), about 70 wide and 120 tall."""
    # Palm and the three folded fingers.
    rounded_rect(ctx, -30, 44, 64, 56, 20)
    style.fill_and_outline(ctx, SKIN, width=3.5)
    for i in range(3):
        rounded_rect(ctx, -4 + i * 13, 38, 16, 30, 8)
        style.fill_and_outline(ctx, shade(SKIN, -0.06), width=3)
    # The thumb across the palm.
    ctx.save()
    ctx.translate(-26, 70)
    ctx.rotate(-0.6)
    rounded_rect(ctx, -8, -22, 17, 34, 8)
    style.fill_and_outline(ctx, shade(SKIN, -0.04), width=3)
    ctx.restore()
    # The index finger, with its nail.
    rounded_rect(ctx, -14, 0, 19, 64, 9.5)
    style.fill_and_outline(ctx, SKIN, width=3.5)
    rounded_rect(ctx, -10, 4, 11, 13, 5)
    ctx.set_source_rgba(*shade(SKIN, 0.45))
    ctx.fill()
    # A light along the finger's edge.
    ctx.move_to(-9, 22)
    ctx.line_to(-9, 46)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.set_line_width(3)
    ctx.stroke()
    # The sleeve's cuff.
    rounded_rect(ctx, -34, 96, 72, 22, 8)
    style.fill_and_outline(ctx, CUFF, width=3.5)
    ctx.rectangle(-30, 100, 64, 5)
    ctx.set_source_rgba(*shade(CUFF, 0.4))
    ctx.fill()


def finger(w, h):
    """The hand pointing up and to the left: its fingertip at the picture's top-left corner."""
    s, ctx = style.surface(w, h)
    ctx.translate(w * 0.16, h * 0.1)
    ctx.rotate(-math.radians(32))
    # A soft shadow first, then the hand.
    ctx.save()
    ctx.translate(5, 6)
    ctx.push_group()
    hand_up(ctx)
    pattern = ctx.pop_group()
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.mask(pattern)
    ctx.restore()
    hand_up(ctx)
    return s


def ring(d, width, core_alpha):
    """A ring of warm light with a soft glow either side; thin rings read as ripples."""
    s, ctx = style.surface(d, d)
    c = d / 2
    r = c - width * 1.6
    for k, a in ((2.2, 0.12), (1.5, 0.25), (1.0, core_alpha)):
        ellipse(ctx, c, c, r, r)
        ctx.set_source_rgba(*rgb(LIGHT, a))
        ctx.set_line_width(width * k)
        ctx.stroke()
    ellipse(ctx, c, c, r, r)
    ctx.set_source_rgba(1, 1, 1, core_alpha * 0.8)
    ctx.set_line_width(max(1.5, width * 0.35))
    ctx.stroke()
    return s


def mask(w, h):
    """A deep dusk tint, a little darker towards the corners, so the lit copies stand out."""
    s, ctx = style.surface(w, h)
    ctx.rectangle(0, 0, w, h)
    grad = cairo.RadialGradient(w / 2, h / 2, min(w, h) * 0.2, w / 2, h / 2, math.hypot(w, h) / 2)
    base = rgb(shade(style.OUTLINE, -0.2))
    grad.add_color_stop_rgba(0, base[0], base[1], base[2], 0.88)
    grad.add_color_stop_rgba(1, base[0], base[1], base[2], 1.0)
    ctx.set_source(grad)
    ctx.fill()
    return s


def bubble(w, h):
    """The guide's speech: a cream card with a warm rim, sliced over any caption's size."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 5, 5, w - 10, h - 12, 22)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    rounded_rect(ctx, 4, 2, w - 8, h - 12, 22)
    style.fill_and_outline(ctx, "#fff6e0", width=4)
    rounded_rect(ctx, 12, 10, w - 24, h - 28, 16)
    ctx.set_source_rgba(*rgb("#f0c46a", 0.9))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def callout(w, h):
    """A lit frame laid over a control the step talks about, its middle left clear."""
    s, ctx = style.surface(w, h)
    for k, a in ((9, 0.18), (6, 0.35), (3.5, 1.0)):
        rounded_rect(ctx, 8, 8, w - 16, h - 16, 16)
        ctx.set_source_rgba(*rgb(LIGHT, a))
        ctx.set_line_width(k)
        ctx.stroke()
    rounded_rect(ctx, 8, 8, w - 16, h - 16, 16)
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.set_line_width(1.5)
    ctx.stroke()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "tutorial")
    style.save(finger(120, 140), os.path.join(folder, "finger.png"))
    style.save(ring(110, 7, 0.95), os.path.join(folder, "ring_inner.png"))
    style.save(ring(180, 4, 0.8), os.path.join(folder, "ring_outer.png"))
    style.save(mask(188, 334), os.path.join(folder, "mask.png"))
    style.save(bubble(120, 100), os.path.join(folder, "bubble.png"))
    style.save(callout(96, 96), os.path.join(folder, "callout.png"))
