"""The shared home widgets: the notification dot, the resource strips' pill, and the
items-obtained window's turning light and title ribbon (assets/Texture/widgets/).
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade
from art.ui import PANEL, RIM, rimmed

RIBBON = "#c0392b"


def red_point(d):
    """A red dot with a white ring and a lit top."""
    s, ctx = style.surface(d, d)
    ellipse(ctx, d / 2, d / 2, d / 2 - 2, d / 2 - 2)
    fill_and_outline(ctx, "#ffffff", width=2)
    ellipse(ctx, d / 2, d / 2, d / 2 - 6, d / 2 - 6)
    grad = cairo.RadialGradient(d * 0.4, d * 0.35, 1, d / 2, d / 2, d / 2)
    grad.add_color_stop_rgba(0, *shade("#ff4d3d", 0.35))
    grad.add_color_stop_rgba(1, *shade("#e02a1f", -0.15))
    ctx.set_source(grad)
    ctx.fill()
    return s


def strip(w, h):
    """The counter's pill: the HUD's dark band with its gold rim."""
    return rimmed(w, h, h / 2 - 3, rgb(shade(PANEL, 0.2), 0.9), rgb(shade(PANEL, -0.3), 0.9))


def light(d, rays=16):
    """Soft golden rays from the centre, fading outwards; it turns behind a reward's title."""
    s, ctx = style.surface(d, d)
    c = d / 2
    glow = cairo.RadialGradient(c, c, 0, c, c, c)
    glow.add_color_stop_rgba(0, 1, 0.93, 0.6, 0.95)
    glow.add_color_stop_rgba(0.35, 1, 0.85, 0.4, 0.55)
    glow.add_color_stop_rgba(1, 1, 0.8, 0.3, 0)
    half = math.pi / rays * 0.55
    for i in range(rays):
        a = i * 2 * math.pi / rays
        polygon(ctx, [(c, c), (c + c * math.cos(a - half), c + c * math.sin(a - half)),
                      (c + c * math.cos(a + half), c + c * math.sin(a + half))])
    ctx.set_source(glow)
    ctx.fill()
    ellipse(ctx, c, c, c * 0.42, c * 0.42)
    core = cairo.RadialGradient(c, c, 0, c, c, c * 0.42)
    core.add_color_stop_rgba(0, 1, 0.97, 0.8, 0.8)
    core.add_color_stop_rgba(1, 1, 0.9, 0.5, 0)
    ctx.set_source(core)
    ctx.fill()
    return s


def ribbon(w, h):
    """A red banner with folded tails and a gold edge, for a window's title."""
    s, ctx = style.surface(w, h)
    band_top, band_bottom = h * 0.12, h * 0.78
    tail = w * 0.14
    dark = shade(RIBBON, -0.4)
    for side in (-1, 1):  # the tails behind, cut in a V
        x0 = 0 if side < 0 else w
        x1 = x0 - side * tail * 1.6
        polygon(ctx, [(x1, band_top + h * 0.14), (x0 + side * 2 * -1, band_top + h * 0.14),
                      (x0 - side * tail * 0.5, (band_top + band_bottom) / 2 + h * 0.1), (x0 + side * -2, band_bottom + h * 0.14),
                      (x1, band_bottom + h * 0.14)])
        fill_and_outline(ctx, dark)
    polygon(ctx, [(tail, band_top), (w - tail, band_top), (w - tail * 0.7, band_bottom), (tail * 0.7, band_bottom)])
    grad = cairo.LinearGradient(0, band_top, 0, band_bottom)
    grad.add_color_stop_rgba(0, *shade(RIBBON, 0.3))
    grad.add_color_stop_rgba(1, *shade(RIBBON, -0.15))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(style.OUTLINE_W)
    ctx.stroke()
    for y in (band_top + 7, band_bottom - 7):  # the gold stitching along both edges
        ctx.move_to(tail + 10, y)
        ctx.line_to(w - tail - 10, y)
        ctx.set_source_rgba(*rgb(RIM))
        ctx.set_line_width(3)
        ctx.set_dash([10, 6])
        ctx.stroke()
        ctx.set_dash([])
    rounded_rect(ctx, tail + 16, band_top + 12, w - 2 * tail - 32, (band_bottom - band_top) * 0.22, 6)
    ctx.set_source_rgba(1, 1, 1, 0.18)
    ctx.fill()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "widgets")
    style.save(red_point(32), os.path.join(folder, "red_point.png"))
    style.save(strip(220, 56), os.path.join(folder, "strip_bg.png"))
    style.save(light(620), os.path.join(folder, "reward_light.png"))
    style.save(ribbon(520, 124), os.path.join(folder, "title_ribbon.png"))
    build_switch(assets)


# ---- the on/off switch of the settings: a track in two looks and its knob ------------------------

def switch_track(w, h, on):
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 3, 3, w - 6, h - 6, (h - 6) / 2)
    fill_and_outline(ctx, "#5cb85c" if on else "#8a8f98", width=3)
    return s


def switch_knob(d):
    s, ctx = style.surface(d, d)
    ellipse(ctx, d / 2, d / 2, d / 2 - 3, d / 2 - 3)
    fill_and_outline(ctx, "#fdfaf2", width=3)
    ellipse(ctx, d / 2 - d * 0.1, d / 2 - d * 0.12, d * 0.14, d * 0.1)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.fill()
    return s


def build_switch(assets):
    folder = os.path.join(assets, "Texture", "widgets")
    style.save(switch_track(120, 56, False), os.path.join(folder, "switch_off.png"))
    style.save(switch_track(120, 56, True), os.path.join(folder, "switch_on.png"))
    style.save(switch_knob(48), os.path.join(folder, "switch_knob.png"))
