"""The game's one drawing style: flat shapes with dark outlines, a palette per chapter.

Every art module draws with these helpers on a cairo surface, so outlines, corners and colours
agree across the hero, the monsters, the scenery, the effects and the interface.
"""
import math
import os

import cairo

OUTLINE = (0.11, 0.09, 0.13)   # the one outline colour
OUTLINE_W = 3.0                # outline width in pixels at 1x (scaled with the drawing)

# Per chapter: sky, far, middle, near, road, road edge, accent.
CHAPTER_PALETTE = {
    1: {"sky": "#bfe3f2", "far": "#6f9f8b", "mid": "#4f8a5b", "near": "#2f6b3c", "road": "#b08a5a",
        "edge": "#7a5a36", "accent": "#e8d27a"},   # misty forest
    2: {"sky": "#f2d6b3", "far": "#c89a6a", "mid": "#a8703f", "near": "#7a4a2a", "road": "#c9a277",
        "edge": "#8a6240", "accent": "#e07a3f"},   # bone canyon
    3: {"sky": "#4a4466", "far": "#5e5a7e", "mid": "#46405e", "near": "#2e2a40", "road": "#6b6478",
        "edge": "#3e3848", "accent": "#9be07a"},   # undead castle
}

# Quality colours N .. SSP, also the frames and bottoms.
QUALITY = {1: "#9aa0a6", 2: "#4a90e2", 3: "#9b59b6", 4: "#f39c12", 5: "#e74c3c", 6: "#f1c40f"}


def rgb(hex_or_tuple, a=1.0):
    if isinstance(hex_or_tuple, tuple):
        return hex_or_tuple if len(hex_or_tuple) == 4 else (*hex_or_tuple, a)
    h = hex_or_tuple.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


def shade(color, k):
    """Lighter (k > 0) or darker (k < 0) by a share of the way to white or black."""
    r, g, b, a = rgb(color)
    if k >= 0:
        return (r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a)
    return (r * (1 + k), g * (1 + k), b * (1 + k), a)


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    ctx = cairo.Context(s)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return s, ctx


def fill_and_outline(ctx, color, outline=True, width=OUTLINE_W):
    ctx.set_source_rgba(*rgb(color))
    if outline:
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(OUTLINE))
        ctx.set_line_width(width)
        ctx.stroke()
    else:
        ctx.fill()


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def polygon(ctx, points):
    ctx.new_sub_path()
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def save(s, path):
    """Writes the surface as a PNG, making the folder; returns the path."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    s.write_to_png(path)
    return path
