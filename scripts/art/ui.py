"""Interface pieces: the loading cover's two panels (they close like a gate over a scene switch).
"""
import math
import os

import cairo

from art import style
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade

W, H = 750, 700  # one half of the portrait screen; the panels are stretched to the screen's half
WOOD = "#5a3b24"
IRON = "#3a3f47"
GOLD = "#e8c25a"


def planks(ctx, y0, y1):
    """Vertical planks with their grain, between two heights."""
    n = 7
    pw = W / n
    for i in range(n):
        x = i * pw
        grad = cairo.LinearGradient(x, 0, x + pw, 0)
        base = shade(WOOD, 0.08 * ((i * 37) % 3 - 1))
        grad.add_color_stop_rgba(0, *shade(base, 0.12))
        grad.add_color_stop_rgba(1, *shade(base, -0.12))
        ctx.rectangle(x, y0, pw, y1 - y0)
        ctx.set_source(grad)
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.set_line_width(3)
        ctx.stroke()
        for k in range(3):
            gy = y0 + (y1 - y0) * (0.2 + 0.3 * k) + (i * 23) % 40
            ctx.move_to(x + pw * 0.25, gy)
            ctx.curve_to(x + pw * 0.4, gy + 12, x + pw * 0.6, gy - 12, x + pw * 0.75, gy)
            ctx.set_source_rgba(0, 0, 0, 0.18)
            ctx.set_line_width(2)
            ctx.stroke()


def band(ctx, y):
    ctx.rectangle(0, y - 22, W, 44)
    fill_and_outline(ctx, IRON, width=3)
    for i in range(8):
        ellipse(ctx, 40 + i * (W - 80) / 7, y, 8, 8)
        fill_and_outline(ctx, shade(IRON, 0.4), width=2)


def emblem_half(ctx, cy, top):
    """Half of the round emblem where the two panels meet: a shield with a sword."""
    ctx.save()
    ctx.rectangle(0, 0 if top else cy, W, cy if top else H - cy)
    ctx.clip()
    ellipse(ctx, W / 2, cy, 120, 120)
    fill_and_outline(ctx, shade(GOLD, -0.2), width=5)
    ellipse(ctx, W / 2, cy, 95, 95)
    fill_and_outline(ctx, "#7a2430", width=4)
    polygon(ctx, [(W / 2 - 55, cy - 60), (W / 2 + 55, cy - 60), (W / 2 + 50, cy + 10), (W / 2, cy + 70),
                  (W / 2 - 50, cy + 10)])
    fill_and_outline(ctx, "#d9dde3", width=4)
    rounded_rect(ctx, W / 2 - 8, cy - 80, 16, 130, 6)
    fill_and_outline(ctx, GOLD, width=3)
    rounded_rect(ctx, W / 2 - 40, cy + 20, 80, 14, 6)
    fill_and_outline(ctx, GOLD, width=3)
    ctx.restore()


def panel(top):
    s, ctx = style.surface(W, H)
    planks(ctx, 0, H)
    if top:
        band(ctx, H * 0.3)
        band(ctx, H - 26)
        emblem_half(ctx, H, True)
    else:
        band(ctx, 26)
        band(ctx, H * 0.7)
        emblem_half(ctx, 0, False)
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "ui")
    style.save(panel(True), os.path.join(folder, "loading_up.png"))
    style.save(panel(False), os.path.join(folder, "loading_down.png"))
    build_hud(assets)


# ---- the battle HUD: drawn at the sizes the HUD lays them out, so nothing is stretched but the
# bars' gloss, which is uniform along its length --------------------------------------------------

PANEL = "#2a2433"
RIM = "#c9a45a"


def rimmed(w, h, radius, top, bottom):
    """A rounded band lit from `top` to `bottom`, with the gold rim and the outline."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 3, 3, w - 6, h - 6, radius)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *top)
    grad.add_color_stop_rgba(1, *bottom)
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(4)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    return s


def pill(w, h):
    return rimmed(w, h, 18, rgb(shade(PANEL, 0.2), 0.92), rgb(shade(PANEL, -0.3), 0.92))


def board(w, h):
    s, ctx = style.surface(w, h)
    ctx.rectangle(0, 10, w, h - 10)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *shade("#3b2f2a", 0.1))
    grad.add_color_stop_rgba(1, *shade("#3b2f2a", -0.45))
    ctx.set_source(grad)
    ctx.fill()
    for i in range(0, w, 75):  # stone joints
        ctx.move_to(i + (37 if (i // 75) % 2 else 0), 14)
        ctx.line_to(i + (37 if (i // 75) % 2 else 0), h)
        ctx.set_source_rgba(0, 0, 0, 0.12)
        ctx.set_line_width(2)
        ctx.stroke()
    ctx.rectangle(0, 0, w, 16)
    fill_and_outline(ctx, RIM, width=3)
    for i in range(12):
        ellipse(ctx, 30 + i * (w - 60) / 11, 8, 4, 4)
        fill_and_outline(ctx, shade(RIM, 0.4), width=1.5)
    return s


def round_button(d, color, rim=RIM):
    s, ctx = style.surface(d, d)
    ellipse(ctx, d / 2, d / 2 + 3, d / 2 - 4, d / 2 - 4)
    ctx.set_source_rgba(*shade(color, -0.5))
    ctx.fill()
    ellipse(ctx, d / 2, d / 2, d / 2 - 4, d / 2 - 4)
    grad = cairo.RadialGradient(d * 0.4, d * 0.35, d * 0.05, d / 2, d / 2, d / 2)
    grad.add_color_stop_rgba(0, *shade(color, 0.35))
    grad.add_color_stop_rgba(1, *shade(color, -0.2))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(rim))
    ctx.set_line_width(max(3, d * 0.05))
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    return s


def frame_box(w, h, radius, color="#000000", alpha=0.85):
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, radius)
    ctx.set_source_rgba(*rgb(color, alpha))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def gloss(w, h):
    """White, lit on top: tinted by the bar's colour."""
    s, ctx = style.surface(w, h)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, 1, 1, 1, 1)
    grad.add_color_stop_rgba(0.45, 0.92, 0.92, 0.92, 1)
    grad.add_color_stop_rgba(1, 0.62, 0.62, 0.62, 1)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(grad)
    ctx.fill()
    ctx.rectangle(0, h * 0.12, w, h * 0.18)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    return s


def marker(d):
    s, ctx = style.surface(d, d)
    from art.icons import star
    star(ctx, d / 2, d / 2, d * 0.46, "#ffe27a", 2)
    return s


def toast(w, h):
    """A cream banner with a gold rim: dark text reads on it."""
    return rimmed(w, h, h / 2 - 3, rgb("#fff6df"), rgb("#efdcb4"))


def button_skin(w, h):
    """Light and glossy, tinted by each button's colour; sliced at 28 by 24."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 3, 7, w - 6, h - 10, 22)
    ctx.set_source_rgba(0.35, 0.35, 0.38, 1)
    ctx.fill()
    rounded_rect(ctx, 3, 3, w - 6, h - 10, 22)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, 1, 1, 1, 1)
    grad.add_color_stop_rgba(1, 0.78, 0.78, 0.8, 1)
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(3)
    ctx.stroke()
    rounded_rect(ctx, 14, 8, w - 28, 12, 6)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
    return s


def panel_skin(w, h):
    """A framed panel, near white so a window's colour tints it; sliced at 40."""
    s, ctx = style.surface(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 30)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill_preserve()
    ctx.set_source_rgba(0.72, 0.66, 0.55, 1)
    ctx.set_line_width(10)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(3)
    ctx.stroke()
    rounded_rect(ctx, 16, 16, w - 32, h - 32, 20)
    ctx.set_source_rgba(0.82, 0.78, 0.7, 1)
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def build_hud(assets):
    folder = os.path.join(assets, "Texture", "ui")
    style.save(pill(170, 90), os.path.join(folder, "hud_pill_170.png"))
    style.save(pill(190, 90), os.path.join(folder, "hud_pill_190.png"))
    style.save(board(750, 290), os.path.join(folder, "hud_board.png"))
    style.save(round_button(124, "#3a3346"), os.path.join(folder, "hud_skill_btn.png"))
    style.save(round_button(80, "#3a3346"), os.path.join(folder, "hud_pause_btn.png"))
    style.save(round_button(44, "#2f6fd6", "#bcd6ff"), os.path.join(folder, "hud_mp_badge.png"))
    style.save(frame_box(688, 48, 12), os.path.join(folder, "hud_hp_frame.png"))
    style.save(frame_box(50, 36, 10, "#2f6fd6", 1), os.path.join(folder, "hud_mp_num.png"))
    style.save(gloss(16, 40), os.path.join(folder, "bar_gloss.png"))
    style.save(marker(26), os.path.join(folder, "hud_progress_point.png"))
    style.save(pill(640, 76), os.path.join(folder, "hud_pill_640.png"))
    style.save(frame_box(548, 48, 10), os.path.join(folder, "hud_boss_frame.png"))
    style.save(toast(600, 90), os.path.join(folder, "toast_bg.png"))
    style.save(button_skin(96, 72), os.path.join(folder, "button_skin.png"))
    style.save(panel_skin(128, 128), os.path.join(folder, "panel_skin.png"))
