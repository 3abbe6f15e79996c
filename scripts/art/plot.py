"""The prologue's pictures (assets/Texture/plot/): the night behind the story, the black dragon
against its moon, the dragon's name plate and the little fox who shows the hero the way.
"""
import math
import os
import random

import cairo

from art import style
from art.icons import text
from art.style import ellipse, fill_and_outline, polygon, rgb, rounded_rect, shade
from art.ui import RIM

SKY_TOP = "#1b2142"
SKY_BOTTOM = "#0a0c17"
HILL = "#0e111c"
FAR_HILL = "#1c2240"
MOON = "#f3e2a6"
DRAGON = "#3d3358"
DRAGON_BELLY = "#8a6f93"
WING = "#2c2444"
EYE = "#ff5a3c"
FOX = "#e8832f"
FOX_LIGHT = "#fff4e3"
FOX_DARK = "#5a2e1a"


def catmull(points, steps=8):
    """A smooth curve through the points, as a list of points."""
    out = []
    pts = [points[0]] + list(points) + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(steps):
            t = k / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    out.append(points[-1])
    return out


def tube(ctx, spine, widths):
    """A body along a curve, its half-width interpolated from head to tail."""
    n = len(spine)
    left, right = [], []
    for i, (x, y) in enumerate(spine):
        a = spine[max(i - 1, 0)]
        b = spine[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        f = i / (n - 1) * (len(widths) - 1)
        k = min(int(f), len(widths) - 2)
        w = widths[k] + (widths[k + 1] - widths[k]) * (f - k)
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    polygon(ctx, left + right[::-1])
    return left, right


def night(w, h):
    """A deep blue sky over dark hills, with stars thinning towards the ground."""
    s, ctx = style.surface(w, h)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *rgb(SKY_TOP))
    grad.add_color_stop_rgba(0.65, *rgb(shade(SKY_TOP, -0.35)))
    grad.add_color_stop_rgba(1, *rgb(SKY_BOTTOM))
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(grad)
    ctx.fill()
    rnd = random.Random(11)
    for _ in range(170):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h) ** 1.35 / h ** 0.35
        r = rnd.choice((0.8, 1.0, 1.2, 1.6, 2.2))
        ellipse(ctx, x, y, r, r)
        ctx.set_source_rgba(1, 0.97, 0.85, rnd.uniform(0.25, 0.8) * (1 - y / h))
        ctx.fill()
    for cx, cy in ((90, 170), (640, 330), (560, 90)):  # a few larger, twinkling
        ctx.move_to(cx - 9, cy)
        ctx.line_to(cx + 9, cy)
        ctx.move_to(cx, cy - 9)
        ctx.line_to(cx, cy + 9)
        ctx.set_source_rgba(1, 0.95, 0.8, 0.7)
        ctx.set_line_width(1.6)
        ctx.stroke()
    # Far hills with the castle on the horizon, then the near slope and the road into the dark.
    far = [(0, h - 250), (120, h - 300), (230, h - 270), (360, h - 320), (470, h - 285), (600, h - 330), (750, h - 280), (w, h), (0, h)]
    polygon(ctx, far)
    ctx.set_source_rgba(*rgb(FAR_HILL))
    ctx.fill()
    cx, base = 600, h - 328
    for x0, wd, ht in ((-34, 16, 52), (-14, 28, 40), (18, 16, 60)):  # the castle's towers
        ctx.rectangle(cx + x0, base - ht, wd, ht + 10)
        polygon(ctx, [(cx + x0 - 3, base - ht), (cx + x0 + wd / 2, base - ht - 18), (cx + x0 + wd + 3, base - ht)])
    ctx.set_source_rgba(*rgb(shade(FAR_HILL, 0.12)))
    ctx.fill()
    ellipse(ctx, cx + 26, base - 42, 2.5, 3.5)  # one lit window
    ctx.set_source_rgba(*rgb("#9be07a", 0.8))
    ctx.fill()
    near = [(0, h - 150), (180, h - 190), (380, h - 165), (560, h - 200), (w, h - 160), (w, h), (0, h)]
    polygon(ctx, near)
    ctx.set_source_rgba(*rgb(HILL))
    ctx.fill()
    polygon(ctx, [(250, h), (500, h), (395, h - 175), (368, h - 175)])
    ctx.set_source_rgba(*rgb("#2a2433", 0.9))
    ctx.fill()
    glow = cairo.LinearGradient(0, h - 200, 0, h)
    glow.add_color_stop_rgba(0, 0, 0, 0, 0)
    glow.add_color_stop_rgba(1, 0, 0, 0, 0.45)
    ctx.rectangle(0, h - 200, w, 200)
    ctx.set_source(glow)
    ctx.fill()
    return s


def wing(ctx, root, fingers, color):
    """A bat's wing from the shoulder: bones to each finger tip, membrane bowed between them."""
    polygon(ctx, [root] + fingers)  # the outline is drawn below with scallops instead
    ctx.new_path()
    ctx.move_to(*root)
    ctx.line_to(*fingers[0])
    for a, b in zip(fingers, fingers[1:]):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        ctx.curve_to(mx + (root[0] - mx) * 0.25, my + (root[1] - my) * 0.25, mx + (root[0] - mx) * 0.25,
                     my + (root[1] - my) * 0.25, *b)
    ctx.close_path()
    grad = cairo.LinearGradient(root[0], root[1], fingers[0][0], fingers[0][1])
    grad.add_color_stop_rgba(0, *shade(color, 0.12))
    grad.add_color_stop_rgba(1, *shade(color, -0.2))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(style.OUTLINE_W)
    ctx.stroke()
    for tip in fingers[:-1]:
        ctx.move_to(*root)
        ctx.line_to(*tip)
    ctx.set_source_rgba(*rgb(shade(color, -0.45)))
    ctx.set_line_width(4)
    ctx.stroke()


def dragon(w=520, h=330):
    """The black dragon flying left across a great pale moon, eyes burning."""
    s, ctx = style.surface(w, h)
    mx, my, mr = 310, 150, 122
    halo = cairo.RadialGradient(mx, my, mr * 0.8, mx, my, mr * 1.2)  # inside the picture: no cut edge
    halo.add_color_stop_rgba(0, *rgb(MOON, 0.35))
    halo.add_color_stop_rgba(1, *rgb(MOON, 0))
    ctx.arc(mx, my, mr * 1.2, 0, 2 * math.pi)
    ctx.set_source(halo)
    ctx.fill()
    ellipse(ctx, mx, my, mr, mr)
    grad = cairo.RadialGradient(mx - 40, my - 40, 10, mx, my, mr)
    grad.add_color_stop_rgba(0, *shade(MOON, 0.4))
    grad.add_color_stop_rgba(1, *shade(MOON, -0.12))
    ctx.set_source(grad)
    ctx.fill()
    for cx, cy, r in ((360, 105, 16), (270, 200, 22), (380, 200, 11), (250, 110, 9)):
        ellipse(ctx, cx, cy, r, r)
        ctx.set_source_rgba(*rgb(shade(MOON, -0.2), 0.6))
        ctx.fill()

    wing(ctx, (262, 150), [(205, 30), (160, 62), (150, 112), (170, 150), (236, 162)], shade(WING, -0.2))  # far wing

    spine = catmull([(118, 116), (160, 130), (205, 162), (255, 182), (312, 182), (368, 170), (420, 188), (462, 222), (500, 262)])
    tail_tip = spine[-1]
    # The spade at the tail's end.
    polygon(ctx, [(tail_tip[0] - 6, tail_tip[1] - 10), (tail_tip[0] + 16, tail_tip[1] - 4), (tail_tip[0] + 8, tail_tip[1] + 20),
                  (tail_tip[0] - 10, tail_tip[1] + 6)])
    fill_and_outline(ctx, shade(DRAGON, -0.2))
    # Spikes along the back.
    for i in range(6, len(spine) - 6, 5):
        x, y = spine[i]
        a, b = spine[i - 1], spine[i + 1]
        ang = math.atan2(b[1] - a[1], b[0] - a[0]) - math.pi / 2
        wd = 22 + 10 * math.sin(i / len(spine) * math.pi)
        up = 0.9 * wd
        polygon(ctx, [(x - 7 * math.cos(ang + math.pi / 2), y - 7 * math.sin(ang + math.pi / 2)),
                      (x + (wd + 10) * math.cos(ang) + 4, y + (wd + 10) * math.sin(ang) - 4 + 0 * up),
                      (x + 7 * math.cos(ang + math.pi / 2), y + 7 * math.sin(ang + math.pi / 2))])
        fill_and_outline(ctx, shade(DRAGON, -0.3), width=2)
    # Legs tucked under in flight.
    for (x0, y0), (x1, y1) in (((232, 196), (222, 238)), ((372, 190), (388, 232))):
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 + 10, y0 + 20, x1 - 12, y1 - 10, x1, y1)
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.set_line_width(17)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*rgb(shade(DRAGON, -0.1)))
        ctx.set_line_width(11)
        ctx.stroke()
        for k in (-1, 0, 1):  # claws
            polygon(ctx, [(x1 - 4 + k * 6, y1), (x1 + 2 + k * 6, y1), (x1 - 3 + k * 8, y1 + 11)])
            fill_and_outline(ctx, "#e8e0d0", width=1.5)
    tube(ctx, spine, [17, 30, 42, 44, 36, 24, 12, 4])
    grad = cairo.LinearGradient(0, 120, 0, 230)
    grad.add_color_stop_rgba(0, *shade(DRAGON, 0.15))
    grad.add_color_stop_rgba(0.6, *rgb(DRAGON))
    grad.add_color_stop_rgba(1, *shade(DRAGON_BELLY, -0.1))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(style.OUTLINE_W)
    ctx.stroke()
    # Belly plates on the underside.
    for i in range(4, len(spine) - 16, 3):
        x, y = spine[i]
        a, b = spine[i - 1], spine[i + 1]
        ang = math.atan2(b[1] - a[1], b[0] - a[0]) + math.pi / 2
        wd = [17, 30, 42, 44, 36, 24][min(int(i / len(spine) * 7), 5)]
        px, py = x + math.cos(ang) * wd * 0.72, y + math.sin(ang) * wd * 0.72
        ctx.move_to(px - math.cos(ang) * wd * 0.22, py - math.sin(ang) * wd * 0.22)
        ctx.line_to(px + math.cos(ang) * wd * 0.22, py + math.sin(ang) * wd * 0.22)
        ctx.set_source_rgba(*rgb(shade(DRAGON_BELLY, -0.35), 0.8))
        ctx.set_line_width(2)
        ctx.stroke()

    # The head, facing left: horns back, jaw open a little, a burning eye.
    for horn in ([(120, 96), (168, 58), (132, 100)], [(108, 94), (140, 52), (118, 98)]):
        polygon(ctx, horn)
        fill_and_outline(ctx, "#d8ccb4", width=2.5)
    head = [(56, 118), (70, 104), (100, 92), (130, 96), (146, 114), (140, 132), (112, 136), (80, 132), (58, 128)]
    polygon(ctx, head)
    fill_and_outline(ctx, shade(DRAGON, 0.1))
    polygon(ctx, [(62, 132), (112, 138), (138, 134), (118, 150), (80, 146)])  # lower jaw
    fill_and_outline(ctx, shade(DRAGON, -0.1))
    for tx in (72, 84, 96):
        polygon(ctx, [(tx, 131), (tx + 6, 131), (tx + 3, 139)])
        fill_and_outline(ctx, "#f4efe2", width=1.2)
    glow = cairo.RadialGradient(104, 108, 1, 104, 108, 18)
    glow.add_color_stop_rgba(0, *rgb(EYE, 0.9))
    glow.add_color_stop_rgba(1, *rgb(EYE, 0))
    ctx.arc(104, 108, 18, 0, 2 * math.pi)
    ctx.set_source(glow)
    ctx.fill()
    polygon(ctx, [(94, 108), (104, 102), (114, 106), (104, 112)])
    fill_and_outline(ctx, "#ffd25a", width=1.5)
    ctx.move_to(104, 103.5)
    ctx.line_to(104, 111)
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(2)
    ctx.stroke()
    ellipse(ctx, 64, 114, 2.5, 2)  # nostril
    ctx.fill()
    for k in range(3):  # smoke from the nostril
        ellipse(ctx, 44 - k * 13, 104 - k * 9, 6 + k * 2.5, 5 + k * 2)
        ctx.set_source_rgba(0.8, 0.78, 0.85, 0.45 - k * 0.12)
        ctx.fill()

    wing(ctx, (292, 158), [(372, 16), (438, 58), (470, 112), (452, 150), (330, 172)], WING)  # near wing
    return s


def dragon_text(w=300, h=96):
    """The dragon's name plate: a dark red board with gold studs, "黑龙苏醒" in gold."""
    s, ctx = style.surface(w, h)
    for side in (-1, 1):  # the chains it hangs from
        x = w / 2 + side * (w / 2 - 40)
        ctx.move_to(x, 0)
        ctx.line_to(x, 18)
        ctx.set_source_rgba(*rgb(shade(RIM, -0.3)))
        ctx.set_line_width(4)
        ctx.stroke()
    polygon(ctx, [(16, 14), (w - 16, 14), (w - 4, h / 2 + 6), (w - 16, h - 6), (16, h - 6), (4, h / 2 + 6)])
    grad = cairo.LinearGradient(0, 14, 0, h)
    grad.add_color_stop_rgba(0, *shade("#8c2a2a", 0.15))
    grad.add_color_stop_rgba(1, *shade("#8c2a2a", -0.35))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(RIM))
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(1.5)
    ctx.stroke()
    for x in (22, w - 22):
        ellipse(ctx, x, h / 2 + 4, 5, 5)
        fill_and_outline(ctx, shade(RIM, 0.3), width=1.5)
    text(ctx, "黑龙苏醒", w / 2, h / 2 + 4, 42, "#ffd86a")
    return s


def fox(w=210, h=190):
    """A little orange fox sitting on a tuft of grass, its bushy tail curled round."""
    s, ctx = style.surface(w, h)
    ellipse(ctx, w / 2, h - 18, 78, 11)
    ctx.set_source_rgba(0.25, 0.45, 0.2, 1)
    ctx.fill()
    for k in range(9):  # grass blades
        x = 40 + k * 16
        polygon(ctx, [(x - 4, h - 16), (x + 2 + (k % 3) * 2, h - 34 - (k * 7) % 12), (x + 5, h - 16)])
        ctx.set_source_rgba(0.32, 0.6, 0.26, 1)
        ctx.fill()
    # The tail behind, from the rump round to the front, white at its tip.
    ctx.move_to(128, 150)
    ctx.curve_to(205, 150, 200, 60, 160, 48)
    ctx.curve_to(180, 80, 170, 125, 120, 128)
    ctx.close_path()
    fill_and_outline(ctx, FOX)
    ctx.move_to(160, 48)
    ctx.curve_to(176, 56, 186, 70, 188, 86)
    ctx.curve_to(176, 80, 168, 66, 160, 48)
    fill_and_outline(ctx, FOX_LIGHT, width=2)
    # The body, sitting.
    ctx.move_to(72, 172)
    ctx.curve_to(60, 130, 78, 92, 104, 88)
    ctx.curve_to(132, 90, 150, 130, 138, 172)
    ctx.close_path()
    grad = cairo.LinearGradient(60, 90, 140, 170)
    grad.add_color_stop_rgba(0, *shade(FOX, 0.15))
    grad.add_color_stop_rgba(1, *shade(FOX, -0.15))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(style.OUTLINE))
    ctx.set_line_width(style.OUTLINE_W)
    ctx.stroke()
    ctx.move_to(88, 170)
    ctx.curve_to(84, 134, 94, 108, 105, 106)
    ctx.curve_to(118, 108, 126, 134, 122, 170)
    ctx.close_path()
    fill_and_outline(ctx, FOX_LIGHT, width=2)  # chest
    for x in (86, 112):  # front paws
        rounded_rect(ctx, x, 160, 16, 14, 6)
        fill_and_outline(ctx, FOX_DARK, width=2)
    # A green scarf: it travels too.
    polygon(ctx, [(78, 94), (130, 94), (126, 106), (82, 106)])
    fill_and_outline(ctx, "#3f9f5f", width=2.5)
    polygon(ctx, [(116, 102), (132, 128), (120, 130), (108, 106)])
    fill_and_outline(ctx, shade("#3f9f5f", -0.15), width=2.5)
    # The head with its ears.
    for ear in ([(70, 52), (64, 10), (94, 38)], [(114, 38), (142, 12), (138, 54)]):
        polygon(ctx, ear)
        fill_and_outline(ctx, FOX)
    for ear in ([(72, 44), (68, 20), (86, 38)], [(120, 38), (136, 22), (134, 46)]):
        polygon(ctx, ear)
        ctx.set_source_rgba(*rgb(FOX_DARK))
        ctx.fill()
    ctx.move_to(58, 62)
    ctx.curve_to(58, 30, 148, 30, 148, 62)
    ctx.curve_to(146, 84, 124, 96, 103, 100)
    ctx.curve_to(82, 96, 60, 84, 58, 62)
    fill_and_outline(ctx, FOX)
    ctx.move_to(64, 70)  # white cheeks meeting at the muzzle
    ctx.curve_to(76, 72, 92, 76, 103, 100)
    ctx.curve_to(114, 76, 130, 72, 142, 70)
    ctx.curve_to(140, 86, 122, 96, 103, 100)
    ctx.curve_to(84, 96, 66, 86, 64, 70)
    fill_and_outline(ctx, FOX_LIGHT, width=2)
    for ex in (84, 122):
        ellipse(ctx, ex, 62, 6, 8)
        ctx.set_source_rgba(*rgb(style.OUTLINE))
        ctx.fill()
        ellipse(ctx, ex + 2, 59, 2.2, 2.6)
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill()
    polygon(ctx, [(97, 84), (109, 84), (103, 92)])
    fill_and_outline(ctx, FOX_DARK, width=1.5)
    for ex in (74, 132):  # a blush
        ellipse(ctx, ex, 76, 7, 4)
        ctx.set_source_rgba(1, 0.5, 0.45, 0.45)
        ctx.fill()
    return s


def build(assets):
    folder = os.path.join(assets, "Texture", "plot")
    style.save(night(750, 1334), os.path.join(folder, "night.png"))
    style.save(dragon(), os.path.join(folder, "dragon.png"))
    style.save(dragon_text(), os.path.join(folder, "dragon_text.png"))
    style.save(fox(), os.path.join(folder, "fox.png"))
