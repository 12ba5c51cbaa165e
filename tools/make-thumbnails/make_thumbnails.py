#!/usr/bin/env python3
"""Draws the thumbnails of the sample catalogue (content/ruzar/thumbnails/<ID>.png).

Run from the repository root:  python3 tools/make-thumbnails/make_thumbnails.py
Options: --items FILE, --out DIR, --keep-svg DIR (also write the SVG sources).
Needs rsvg-convert (Debian package librsvg2-bin); falls back to ImageMagick's convert.
The PNGs are committed; the build only copies them, so rerun this after changing items.js.
Only the Python standard library is used: each picture is SVG text built from vector shapes.
"""

import argparse
import hashlib
import json
import math
import random
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape

W, H = 400, 300
FONT = "DejaVu Sans"

# These activities deliberately have no picture, so the app's placeholder tile is seen.
OMITTED = {"MA1041", "MB3051", "MC5061", "MC6071"}

PHASE_COLOURS = {"A": "#16A34A", "B": "#EA580C", "C": "#0284C7"}

RED, AMBER, YELLOW, BLUE, SKY = "#EF4444", "#F59E0B", "#FACC15", "#3B82F6", "#38BDF8"
VIOLET, PINK, GREEN, ORANGE, TEAL = "#8B5CF6", "#EC4899", "#22C55E", "#F97316", "#14B8A6"
WHITE, LEAF, WOOD = "#FFFFFF", "#22C55E", "#92400E"

# Accents are picked per phase so that none of them disappears into the background tint.
PHASE_ACCENTS = {
    "A": [RED, AMBER, BLUE, VIOLET],
    "B": [BLUE, YELLOW, GREEN, PINK],
    "C": [ORANGE, RED, GREEN, VIOLET],
}

SAFE_ID = re.compile(r"^[A-Za-z0-9_-]{1,40}$")


# ----------------------------------------------------------------- colours


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour a moved a fraction t towards colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def dark(c, t=0.32):
    return mix(c, "#111827", t)


def light(c, t=0.45):
    return mix(c, WHITE, t)


class Palette:
    def __init__(self, phase):
        self.main = PHASE_COLOURS.get(phase, PHASE_COLOURS["A"])
        self.ink = mix(self.main, "#0F172A", 0.55)
        self.soft = light(self.main, 0.6)
        self.pale = light(self.main, 0.86)
        self.acc = PHASE_ACCENTS.get(phase, PHASE_ACCENTS["A"])


# ----------------------------------------------------------------- SVG building


def num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def tag(name, body=None, **attrs):
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        key = k.rstrip("_").replace("_", "-")
        parts.append(f' {key}="{escape(num(v), {chr(34): "&quot;"})}"')
    a = "".join(parts)
    if body is None:
        return f"<{name}{a}/>"
    if isinstance(body, (list, tuple)):
        body = "".join(flatten(body))
    return f"<{name}{a}>{body}</{name}>"


def flatten(items):
    for it in items:
        if isinstance(it, (list, tuple)):
            yield from flatten(it)
        elif it:
            yield it


def pts(points):
    return " ".join(f"{num(float(x))},{num(float(y))}" for x, y in points)


def rect(x, y, w, h, fill, stroke=None, sw=3, rx=0, **kw):
    return tag("rect", x=x, y=y, width=w, height=h, rx=rx or None, fill=fill,
               stroke=stroke, stroke_width=sw if stroke else None, **kw)


def circle(cx, cy, r, fill, stroke=None, sw=3, **kw):
    return tag("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
               stroke_width=sw if stroke else None, **kw)


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=3, **kw):
    return tag("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
               stroke_width=sw if stroke else None, **kw)


def line(x1, y1, x2, y2, stroke, sw=4, cap="round", **kw):
    return tag("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
               stroke_linecap=cap, **kw)


def poly(points, fill, stroke=None, sw=3, **kw):
    return tag("polygon", points=pts(points), fill=fill, stroke=stroke,
               stroke_width=sw if stroke else None,
               stroke_linejoin="round" if stroke else None, **kw)


def path(d, fill="none", stroke=None, sw=3, **kw):
    attrs = dict(stroke_width=sw if stroke else None, stroke_linejoin="round" if stroke else None,
                 stroke_linecap="round" if stroke else None)
    attrs.update(kw)
    return tag("path", d=d, fill=fill, stroke=stroke, **attrs)


def group(children, **kw):
    return tag("g", list(flatten(children)), **kw)


def text(x, cy, s, size, fill, anchor="middle", weight="bold", **kw):
    """Text whose digits are vertically centred on cy."""
    return tag("text", escape(s), x=x, y=cy + size * 0.365, font_family=FONT,
               font_size=size, font_weight=weight, fill=fill, text_anchor=anchor, **kw)


def frac(cx, cy, n, d, size, fill):
    w = max(len(str(n)), len(str(d))) * size * 0.64 + size * 0.25
    return [text(cx, cy - size * 0.58, str(n), size, fill),
            line(cx - w / 2, cy, cx + w / 2, cy, fill, sw=max(2.5, size * 0.09)),
            text(cx, cy + size * 0.58, str(d), size, fill)]


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def sector(cx, cy, r, a0, a1, fill, stroke=None, sw=3, **kw):
    """Pie slice from angle a0 to a1 (degrees, clockwise on screen, 0 = east)."""
    if abs(a1 - a0) >= 359.99:
        return circle(cx, cy, r, fill, stroke, sw, **kw)
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    d = (f"M{num(float(cx))} {num(float(cy))} L{num(x0)} {num(y0)} "
         f"A{num(float(r))} {num(float(r))} 0 {large} 1 {num(x1)} {num(y1)} Z")
    return path(d, fill=fill, stroke=stroke, sw=sw, **kw)


def pie(cx, cy, r, parts, colours, ink, sw=3):
    """Circle cut into equal parts; colours[i] fills part i (None leaves it white)."""
    out = []
    step = 360 / parts
    for i in range(parts):
        fill = colours[i] if i < len(colours) and colours[i] else WHITE
        out.append(sector(cx, cy, r, -90 + i * step, -90 + (i + 1) * step, fill, ink, sw))
    return out


def arrow_head(x, y, deg, size, fill):
    a = math.radians(deg)
    back = [(x - size * math.cos(a + s), y - size * math.sin(a + s)) for s in (0.5, -0.5)]
    return poly([(x, y), back[0], back[1]], fill, fill, sw=2)


def hop(x0, x1, y, height, colour, sw=4, head=11):
    """Arched jump along a number line, arrow at the landing point."""
    cx = (x0 + x1) / 2
    cy = y - 2 * height
    ang = math.degrees(math.atan2(y - cy, x1 - cx))
    return [path(f"M{num(float(x0))} {num(float(y))} Q{num(float(cx))} {num(float(cy))} "
                 f"{num(float(x1))} {num(float(y))}", stroke=colour, sw=sw),
            arrow_head(x1, y, ang, head, colour)]


def star_points(cx, cy, R, r, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        rad = R if i % 2 == 0 else r
        out.append(polar(cx, cy, rad, rot + i * 180 / n))
    return out


def shine(cx, cy, r):
    return ellipse(cx - r * 0.35, cy - r * 0.38, r * 0.22, r * 0.32, WHITE,
                   opacity=0.55, transform=f"rotate(35 {num(cx - r * 0.35)} {num(cy - r * 0.38)})")


def counter(cx, cy, r, colour):
    return [circle(cx, cy, r, colour, dark(colour), sw=max(2, r * 0.14)), shine(cx, cy, r)]


def shadow(cx, cy, rx, ry, c):
    return ellipse(cx, cy, rx, ry, c.ink, opacity=0.13)


# ----------------------------------------------------------------- small pictures


def apple(cx, cy, r):
    lx, ly = cx + r * 0.42, cy - r * 1.02
    return [
        line(cx, cy - r * 0.7, cx + r * 0.12, cy - r * 1.25, WOOD, sw=r * 0.16),
        ellipse(lx, ly, r * 0.42, r * 0.2, LEAF, dark(LEAF), sw=2,
                transform=f"rotate(-28 {num(lx)} {num(ly)})"),
        path(f"M{num(cx)} {num(cy - r * 0.72)} "
             f"C{num(cx - r * 0.55)} {num(cy - r * 1.15)} {num(cx - r * 1.15)} {num(cy - r * 0.7)} "
             f"{num(cx - r * 1.0)} {num(cy + r * 0.05)} "
             f"C{num(cx - r * 0.9)} {num(cy + r * 0.75)} {num(cx - r * 0.45)} {num(cy + r * 1.05)} "
             f"{num(cx)} {num(cy + r * 0.88)} "
             f"C{num(cx + r * 0.45)} {num(cy + r * 1.05)} {num(cx + r * 0.9)} {num(cy + r * 0.75)} "
             f"{num(cx + r * 1.0)} {num(cy + r * 0.05)} "
             f"C{num(cx + r * 1.15)} {num(cy - r * 0.7)} {num(cx + r * 0.55)} {num(cy - r * 1.15)} "
             f"{num(cx)} {num(cy - r * 0.72)} Z", fill=RED, stroke=dark(RED), sw=max(2, r * 0.1)),
        shine(cx - r * 0.1, cy, r),
    ]


def orange_fruit(cx, cy, r):
    return [circle(cx, cy, r, ORANGE, dark(ORANGE), sw=max(2, r * 0.1)),
            ellipse(cx + r * 0.15, cy - r * 0.95, r * 0.35, r * 0.16, LEAF, dark(LEAF), sw=2),
            shine(cx, cy, r)]


def grapes(cx, cy, r):
    g = r * 0.36
    spots = [(-1, -1), (0, -1), (1, -1), (-0.5, 0), (0.5, 0), (0, 1)]
    out = [line(cx, cy - r * 0.95, cx + r * 0.2, cy - r * 1.25, WOOD, sw=r * 0.12)]
    for dx, dy in spots:
        out.append(circle(cx + dx * g * 1.6, cy + dy * g * 1.55 - r * 0.1, g, VIOLET,
                          dark(VIOLET), sw=1.8))
    return out


def strawberry(cx, cy, r):
    body = path(f"M{num(cx - r)} {num(cy - r * 0.45)} "
                f"C{num(cx - r)} {num(cy + r * 0.4)} {num(cx - r * 0.3)} {num(cy + r)} {num(cx)} {num(cy + r * 1.1)} "
                f"C{num(cx + r * 0.3)} {num(cy + r)} {num(cx + r)} {num(cy + r * 0.4)} {num(cx + r)} {num(cy - r * 0.45)} "
                f"C{num(cx + r * 0.6)} {num(cy - r * 0.85)} {num(cx - r * 0.6)} {num(cy - r * 0.85)} "
                f"{num(cx - r)} {num(cy - r * 0.45)} Z", fill=RED, stroke=dark(RED), sw=2)
    seeds = [circle(cx + dx * r, cy + dy * r, r * 0.07, "#FEF3C7")
             for dx, dy in ((-0.45, 0), (0, 0.1), (0.45, 0), (-0.2, 0.5), (0.25, 0.5), (0, -0.3))]
    leaves = poly(star_points(cx, cy - r * 0.62, r * 0.55, r * 0.2, 5, -90), LEAF, dark(LEAF), sw=1.5)
    return [body, seeds, leaves]


def block(cx, cy, s, colour):
    return [rect(cx - s / 2, cy - s / 2, s, s, colour, dark(colour), sw=2.5, rx=s * 0.16),
            rect(cx - s * 0.32, cy - s * 0.32, s * 0.28, s * 0.14, WHITE, rx=s * 0.07, opacity=0.5)]


def iso_cube(ox, oy, a, colour, sw=2):
    """Isometric unit cube whose top corner nearest the viewer is at (ox, oy)."""
    h = a * 0.5
    cw = a * math.cos(math.radians(30))
    top = [(ox, oy), (ox + cw, oy - h), (ox, oy - 2 * h), (ox - cw, oy - h)]
    left = [(ox, oy), (ox - cw, oy - h), (ox - cw, oy - h + a), (ox, oy + a)]
    right = [(ox, oy), (ox + cw, oy - h), (ox + cw, oy - h + a), (ox, oy + a)]
    edge = dark(colour, 0.45)
    return [poly(left, colour, edge, sw), poly(right, dark(colour, 0.18), edge, sw),
            poly(top, light(colour, 0.35), edge, sw)]


def card(x, y, w, h, c, rx=16, fill=WHITE):
    return [rect(x + 4, y + 6, w, h, c.ink, rx=rx, opacity=0.12),
            rect(x, y, w, h, fill, c.soft, sw=3, rx=rx)]


# ----------------------------------------------------------------- motifs
# Each motif draws into the 400x300 canvas; v counts earlier uses so repeats look different.


def m_counting(c, v, rng):
    if v % 2 == 1:
        return m_ten_frames(c, v, rng)
    n = rng.choice([6, 7, 8])
    top = (n + 1) // 2
    out = []
    for i in range(n):
        row, col = (0, i) if i < top else (1, i - top)
        count = top if row == 0 else n - top
        x = 150 + (col - (count - 1) / 2) * 66
        y = 112 + row * 88
        out += [shadow(x, y + 30, 22, 5, c), apple(x, y, 26)]
    out += [circle(330, 156, 48, WHITE, c.main, sw=6), text(330, 156, str(n), 58, c.ink)]
    return out


def m_ten_frames(c, v, rng):
    extra = rng.choice([3, 4, 6])
    out = []
    for f in range(2):
        x0, y0 = 40, 62 + f * 96
        out += card(x0 - 8, y0 - 8, 196, 88, c, rx=12)
        for i in range(10):
            cx, cy = x0 + 18 + (i % 5) * 36, y0 + 18 + (i // 5) * 36
            out.append(rect(cx - 16, cy - 16, 32, 32, c.pale, c.soft, sw=2, rx=6))
            if f == 0 or i < extra:
                out += counter(cx, cy, 12, c.acc[0] if f == 0 else c.acc[1])
    out += [circle(318, 150, 52, WHITE, c.main, sw=6), text(318, 150, str(10 + extra), 46, c.ink)]
    return out


def m_compare(c, v, rng):
    out = card(24, 70, 140, 160, c, rx=24) + card(236, 70, 140, 160, c, rx=24)
    for dx, dy in ((-30, -24), (30, -24), (0, 30)):
        out += counter(94 + dx, 150 + dy, 23, c.acc[0])
    out += counter(306, 150, 19, c.acc[1])
    for k in range(6):
        x, y = polar(306, 150, 44, k * 60 - 90)
        out += counter(x, y, 19, c.acc[1])
    out += [circle(200, 150, 30, c.main), text(200, 147, "<", 44, WHITE)]
    return out


def m_add_groups(c, v, rng):
    a, b = rng.choice([(3, 4), (2, 5), (4, 3)])
    out = card(24, 58, 150, 104, c, rx=20) + card(226, 58, 150, 104, c, rx=20)
    for i in range(a):
        out += block(99 + (i - (a - 1) / 2) * 40 if a <= 3 else 99 + ((i % 2) - 0.5) * 40,
                     110 if a <= 3 else 110 + ((i // 2) - 0.5) * 40, 32, c.acc[0])
    for i in range(b):
        if b <= 3:
            x, y = 301 + (i - (b - 1) / 2) * 40, 110
        else:
            row = i // 3
            cnt = 3 if row == 0 else b - 3
            x, y = 301 + ((i % 3) - (cnt - 1) / 2) * 40, 110 + (row - 0.5) * 38
        out += block(x, y, 30, c.acc[1])
    out += [text(200, 108, "+", 44, c.ink)]
    eq = [(120, str(a), c.acc[0]), (160, "+", c.ink), (200, str(b), dark(c.acc[1], 0.15)),
          (240, "=", c.ink), (280, str(a + b), c.main)]
    out += rect(92, 202, 216, 64, WHITE, c.soft, sw=3, rx=32)
    out += [text(x, 234, s, 38, col) for x, s, col in eq]
    return out


def number_line(c, x0, x1, y, lo, hi, labels=True, size=16, every=1):
    out = [line(x0 - 14, y, x1 + 14, y, c.ink, sw=5),
           arrow_head(x1 + 22, y, 0, 14, c.ink), arrow_head(x0 - 22, y, 180, 14, c.ink)]
    step = (x1 - x0) / (hi - lo)
    for k in range(lo, hi + 1):
        x = x0 + (k - lo) * step
        out.append(line(x, y - 9, x, y + 9, c.ink, sw=3))
        if labels and (k - lo) % every == 0:
            out.append(text(x, y + 26, str(k).replace("-", "\u2212"), size, c.ink))
    return out, step


def m_subtract_line(c, v, rng):
    start, take = rng.choice([(9, 4), (8, 3), (10, 4)])
    out, step = number_line(c, 50, 350, 198, 0, 10)
    x = lambda k: 50 + k * step
    for k in range(take):
        out += hop(x(start - k), x(start - k - 1), 188, 30, c.acc[0])
    out += counter(x(start), 198, 10, c.acc[1]) + counter(x(start - take), 198, 10, c.acc[0])
    out += rect(100, 48, 200, 62, WHITE, c.soft, sw=3, rx=31)
    out += [text(200, 79, f"{start} \u2212 {take} = {start - take}", 34, c.ink)]
    return out


def m_skip_count(c, v, rng):
    out, step = number_line(c, 40, 360, 150, 0, 15, size=12)
    x = lambda k: 40 + k * step
    for k in range(0, 15, 3):
        out += hop(x(k), x(k + 3), 141, 24, c.acc[0])
    for k in range(0, 15, 5):
        cx = (x(k) + x(k + 5)) / 2
        out += [path(f"M{num(x(k))} 182 Q{num(cx)} {num(182 + 56)} {num(x(k + 5))} 182",
                     stroke=c.acc[2], sw=4),
                arrow_head(x(k + 5), 182, math.degrees(math.atan2(182 - 238, x(k + 5) - cx)), 11, c.acc[2])]
    for k in range(0, 16, 3):
        out += counter(x(k), 150, 7, c.acc[0])
    out += [text(x(1.5), 74, "+3", 20, dark(c.acc[0], 0.1)), text(x(2.5), 238, "+5", 20, dark(c.acc[2], 0.15))]
    return out


def m_flat_shapes(c, v, rng):
    return [shadow(88, 226, 56, 8, c), shadow(200, 226, 50, 8, c), shadow(312, 226, 50, 8, c),
            poly([(32, 212), (88, 96), (144, 212)], c.acc[0], dark(c.acc[0]), sw=4),
            group(rect(152, 104, 96, 96, c.acc[1], dark(c.acc[1]), sw=4, rx=6),
                  transform="rotate(-8 200 152)"),
            circle(312, 156, 52, c.acc[2], dark(c.acc[2]), sw=4),
            shine(312, 156, 52)]


def m_solids(c, v, rng):
    a, b, d = c.acc[0], c.acc[1], c.acc[2]
    out = [shadow(92, 232, 64, 9, c), shadow(206, 232, 50, 9, c), shadow(318, 232, 52, 9, c)]
    # cube in oblique view
    f = [(46, 128), (126, 128), (126, 208), (46, 208)]
    o = (30, -26)
    top = [f[0], (f[0][0] + o[0], f[0][1] + o[1]), (f[1][0] + o[0], f[1][1] + o[1]), f[1]]
    side = [f[1], (f[1][0] + o[0], f[1][1] + o[1]), (f[2][0] + o[0], f[2][1] + o[1]), f[2]]
    out += [poly(top, light(a, 0.35), dark(a), sw=3), poly(side, dark(a, 0.15), dark(a), sw=3),
            poly(f, a, dark(a), sw=3)]
    # cylinder
    out += [path("M162 100 L162 212 A44 14 0 0 0 250 212 L250 100 Z", fill=b, stroke=dark(b), sw=3),
            rect(174, 104, 12, 104, WHITE, opacity=0.35, rx=6),
            ellipse(206, 100, 44, 14, light(b, 0.35), dark(b), sw=3)]
    # cone
    out += [path("M270 214 L318 82 L366 214 A48 15 0 0 1 270 214 Z", fill=d, stroke=dark(d), sw=3),
            path("M300 196 L318 100 L310 196 Z", fill=WHITE, opacity=0.3)]
    return out


def m_pattern(c, v, rng):
    out = card(22, 50, 356, 200, c, rx=20)
    slots = [60 + i * 56 for i in range(6)]
    a, b, s = c.acc[0], c.acc[2], c.acc[1]
    for i, x in enumerate(slots[:5]):
        if i % 2 == 0:
            out += counter(x, 108, 21, a)
        else:
            out.append(poly([(x - 22, 128), (x, 86), (x + 22, 128)], b, dark(b), sw=3))
    for i, x in enumerate(slots[:5]):
        if i % 3 == 2:
            out.append(poly(star_points(x, 194, 25, 11), s, dark(s), sw=3))
        else:
            out += block(x, 194, 36, c.acc[3])
    for y in (108, 194):
        out += [rect(slots[5] - 24, y - 24, 48, 48, c.pale, c.main, sw=3, rx=10,
                     stroke_dasharray="7 6"),
                text(slots[5], y, "?", 30, c.main)]
    return out


def m_pictogram(c, v, rng):
    if v % 2 == 1:
        return m_picto_key(c, v, rng)
    out = card(30, 40, 340, 220, c, rx=18)
    rows = [(apple, rng.choice([4, 5])), (orange_fruit, rng.choice([6, 7])), (grapes, 3)]
    for r_i, (draw, n) in enumerate(rows):
        y = 84 + r_i * 66
        if r_i:
            out.append(line(44, y - 33, 356, y - 33, c.soft, sw=2))
        out += draw(78, y + 2, 20)
        for k in range(n):
            out += draw(140 + k * 32, y + 3, 13)
    out.append(line(112, 54, 112, 246, c.soft, sw=3))
    return out


def m_picto_key(c, v, rng):
    out = card(24, 34, 352, 232, c, rx=18)
    out += [poly(star_points(270, 68, 17, 7), c.acc[1], dark(c.acc[1]), sw=2),
            text(315, 68, "= 5", 24, c.ink)]
    out.append(line(40, 94, 360, 94, c.soft, sw=2))
    counts = [3, 4.5, 2, 3.5]
    for r_i, n in enumerate(counts):
        y = 120 + r_i * 40
        col = [c.acc[0], c.acc[2], c.acc[3], c.main][r_i]
        out += counter(60, y, 11, col)
        for k in range(math.ceil(n)):
            x = 108 + k * 40
            starp = star_points(x, y, 17, 7)
            if n - k >= 1:
                out.append(poly(starp, c.acc[1], dark(c.acc[1]), sw=2))
            else:
                # left half of the star: from the bottom inner point round to the top tip
                out += [poly(starp, WHITE, c.soft, sw=2),
                        poly(starp[5:] + starp[:1], c.acc[1], dark(c.acc[1]), sw=2)]
    out.append(line(86, 100, 86, 256, c.soft, sw=3))
    return out


def m_place_value(c, v, rng):
    a, b, d = c.acc[0], c.acc[1], c.acc[2]
    s = 11
    out = [shadow(95, 184, 66, 7, c)]
    out.append(rect(40, 54, 10 * s, 10 * s, a, dark(a), sw=3))
    for k in range(1, 10):
        out += [line(40 + k * s, 54, 40 + k * s, 54 + 10 * s, dark(a, 0.2), sw=1),
                line(40, 54 + k * s, 40 + 10 * s, 54 + k * s, dark(a, 0.2), sw=1)]
    tens = rng.choice([3, 4])
    for t in range(tens):
        x = 178 + t * 20
        out.append(rect(x, 54, s, 10 * s, b, dark(b), sw=2.5))
        for k in range(1, 10):
            out.append(line(x, 54 + k * s, x + s, 54 + k * s, dark(b, 0.2), sw=1))
    ones = rng.choice([5, 6])
    for u in range(ones):
        out.append(rect(290 + (u % 3) * 19, 128 + (u // 3) * 19, s + 2, s + 2, d, dark(d), sw=2.5))
    for x, dgt, col in ((95, "1", a), (178 + (tens * 20 - 9) / 2, str(tens), b), (308, str(ones), d)):
        out += [rect(x - 27, 198, 54, 58, col, dark(col), sw=3, rx=12),
                text(x, 227, dgt, 38, WHITE if col != YELLOW else c.ink)]
    return out


def coin(cx, cy, r, colour, value, ink):
    return [circle(cx + 3, cy + 5, r, ink, opacity=0.15),
            circle(cx, cy, r, colour, dark(colour, 0.3), sw=4),
            circle(cx, cy, r * 0.78, "none", dark(colour, 0.18), sw=2.5, stroke_dasharray="3 4"),
            text(cx, cy, value, r * (0.62 if len(value) <= 3 else 0.48), dark(colour, 0.5))]


def m_money(c, v, rng):
    note = light(c.acc[3], 0.35) if c.acc[3] != PINK else light(VIOLET, 0.35)
    nd = dark(note, 0.35)
    out = [group([rect(150, 62, 214, 116, c.ink, rx=12, opacity=0.14),
                  rect(144, 56, 214, 116, note, nd, sw=3, rx=12),
                  rect(156, 68, 190, 92, "none", nd, sw=2, rx=8),
                  circle(205, 114, 30, light(note, 0.4), nd, sw=2),
                  circle(205, 114, 18, "none", nd, sw=2),
                  text(292, 104, "5000", 30, dark(note, 0.55)),
                  line(262, 134, 322, 134, nd, sw=3)],
                 transform="rotate(-7 250 114)")]
    out += coin(112, 182, 58, "#FBBF24", "1000", c.ink)
    out += coin(236, 214, 44, "#CBD5E1", "500", c.ink)
    out += coin(320, 222, 34, "#E2E8F0", "200", c.ink)
    return out


def m_array(c, v, rng):
    rows, cols = rng.choice([(3, 4), (3, 5), (4, 3)])
    out = []
    dy = 150 / rows if rows > 3 else 52
    y0 = 150 - (rows - 1) * dy / 2
    for r_i in range(rows):
        y = y0 + r_i * dy
        out.append(rect(26, y - 22, cols * 36 + 20, 44, WHITE, c.soft, sw=3, rx=22))
        for k in range(cols):
            out += counter(54 + k * 36, y, 13, c.acc[r_i % 2])
    rep = " + ".join([str(cols)] * rows)
    x = 292
    out += [text(x, 86, rep, 24 if rows <= 3 else 20, c.ink),
            rect(x - 74, 126, 148, 56, WHITE, c.soft, sw=3, rx=28),
            text(x, 154, f"{rows} \u00D7 {cols}", 32, c.main),
            text(x, 218, f"= {rows * cols}", 34, c.ink)]
    return out


def m_share(c, v, rng):
    if v % 2 == 1:
        return m_fact_triangle(c, v, rng)
    out = [rect(88, 44, 224, 60, WHITE, c.soft, sw=3, rx=30), text(200, 74, "12 \u00F7 3 = 4", 32, c.ink)]
    for p, x in enumerate((80, 200, 320)):
        out += [ellipse(x, 226, 58, 18, WHITE, c.soft, sw=3), ellipse(x, 222, 40, 10, c.pale)]
        for k, (dx, dy) in enumerate(((-15, -10), (15, -10), (-15, -36), (15, -36))):
            out += counter(x + dx, 222 + dy, 13, c.acc[(p + k) % 3])
    return out


def m_fact_triangle(c, v, rng):
    a, b = rng.choice([(3, 4), (4, 6), (5, 4)])
    out = [poly([(204, 40), (66, 262), (342, 262)], c.ink, opacity=0.12),
           poly([(200, 34), (60, 256), (340, 256)], WHITE, c.main, sw=6)]
    for x, y, s, col in ((200, 104, str(a * b), c.acc[0]), (118, 222, str(a), c.acc[1]),
                         (282, 222, str(b), c.acc[2])):
        out += [circle(x, y, 30, col, dark(col), sw=3), text(x, y, s, 28 if len(s) < 2 else 24,
                                                              WHITE if col != YELLOW else c.ink)]
    out += [text(184, 178, "\u00D7", 34, c.ink), text(220, 178, "\u00F7", 34, c.ink)]
    return out


def balance(c, left, right, tilt=0):
    """Balance scale; left/right are lists of drawings placed on pans centred at x=90/x=310."""
    out = [poly([(150, 262), (250, 262), (226, 240), (174, 240)], c.ink),
           rect(192, 100, 16, 142, c.ink, rx=6)]
    out += [rect(70, 88, 260, 12, c.main, dark(c.main), sw=2, rx=6), circle(200, 94, 13, c.acc[1],
                                                                          dark(c.acc[1]), sw=3)]
    for px, items in ((90, left), (310, right)):
        out += [line(px, 96, px - 46, 184, c.ink, sw=2.5), line(px, 96, px + 46, 184, c.ink, sw=2.5),
                path(f"M{px - 58} 184 Q{px} 222 {px + 58} 184 Z", fill=WHITE, stroke=c.ink, sw=3),
                circle(px, 96, 6, c.ink)]
        out += items
    return out


def m_balance(c, v, rng):
    def pile(px, colours, s=24):
        out = []
        bottom = min(3, len(colours))
        for i, col in enumerate(colours):
            row = 0 if i < bottom else 1
            cnt = bottom if row == 0 else len(colours) - bottom
            k = i if row == 0 else i - bottom
            out += block(px + (k - (cnt - 1) / 2) * (s + 3), 170 - row * (s + 2), s, col)
        return out

    if v % 2 == 0:
        left = pile(90, [c.acc[0]] * 3 + [c.acc[2]] * 2)
        right = pile(310, [c.acc[3]] * 5)
        badge = "="
    else:
        left = [rect(56, 140, 42, 42, c.pale, c.main, sw=3, rx=8), text(77, 161, "?", 28, c.main)]
        left += block(112, 170, 22, c.acc[0]) + block(112, 146, 22, c.acc[0])
        right = pile(310, [c.acc[0]] * 6, s=22)
        badge = "?"
    out = balance(c, left, right)
    out += [circle(200, 192, 24, WHITE, c.main, sw=4), text(200, 190 if badge == "=" else 192, badge, 30, c.main)]
    return out


def m_equation_box(c, v, rng):
    a, b = rng.choice([(7, 12), (8, 15), (6, 13)])
    out = card(30, 64, 340, 112, c, rx=22)
    out += [text(82, 120, str(a), 52, c.ink), text(134, 120, "+", 46, c.ink),
            rect(160, 88, 66, 64, light(c.acc[1], 0.6), dark(c.acc[1], 0.1), sw=4, rx=10,
                 stroke_dasharray="9 6"),
            text(244 + 10, 118, "=", 46, c.ink), text(318, 120, str(b), 52, c.ink)]
    tiles = [(b - a - 1, -8, c.acc[0]), (b - a, 6, c.acc[2]), (b - a + 2, -4, c.acc[3])]
    for i, (n, rot, col) in enumerate(tiles):
        x = 126 + i * 74
        out.append(group([rect(x - 24, 206, 48, 48, col, dark(col), sw=3, rx=10),
                          text(x, 230, str(n), 26, WHITE)],
                         transform=f"rotate({rot} {x} 230)"))
    return out


def clock_face(c, cx, cy, r, h, m, rim):
    out = [circle(cx + 4, cy + 6, r, c.ink, opacity=0.13),
           circle(cx, cy, r, WHITE, rim, sw=r * 0.12)]
    for k in range(60):
        a = k * 6 - 90
        inner = r * (0.8 if k % 5 == 0 else 0.86)
        x0, y0 = polar(cx, cy, inner, a)
        x1, y1 = polar(cx, cy, r * 0.9, a)
        out.append(line(x0, y0, x1, y1, c.ink, sw=3 if k % 5 == 0 else 1.2))
    for k in range(1, 13):
        x, y = polar(cx, cy, r * 0.66, k * 30 - 90)
        out.append(text(x, y, str(k), r * 0.17, c.ink))
    ha = (h % 12 + m / 60) * 30 - 90
    ma = m * 6 - 90
    out += [line(cx, cy, *polar(cx, cy, r * 0.45, ha), c.ink, sw=r * 0.085),
            line(cx, cy, *polar(cx, cy, r * 0.7, ma), c.acc[0], sw=r * 0.055),
            circle(cx, cy, r * 0.07, c.acc[0], dark(c.acc[0]), sw=2)]
    return out


def m_clock(c, v, rng):
    h, m = rng.choice([(3, 0), (8, 0), (10, 30), (4, 30)])
    bell = c.acc[1]
    out = [line(140, 238, 120, 266, c.ink, sw=8), line(260, 238, 280, 266, c.ink, sw=8),
           sector(136, 76, 34, 180, 360, bell, dark(bell), sw=3,
                  transform="rotate(-38 136 76)"),
           sector(264, 76, 34, 180, 360, bell, dark(bell), sw=3,
                  transform="rotate(38 264 76)"),
           line(200, 56, 200, 42, c.ink, sw=6)]
    out += clock_face(c, 200, 158, 96, h, m, c.main)
    return out


def m_elapsed(c, v, rng):
    cx, cy, r = 140, 152, 100
    out = clock_face(c, cx, cy, r, 7, 30, c.main)
    out.insert(2, sector(cx, cy, r * 0.88, -90, 90, c.acc[1], opacity=0.35))
    arc = path(f"M{cx} {cy - r - 14} A{r + 14} {r + 14} 0 0 1 {cx} {cy + r + 14}",
               stroke=c.acc[1], sw=6, stroke_dasharray="2 10")
    out += [arc, arrow_head(cx - 6, cy + r + 14, 180, 14, c.acc[1])]
    for y, s in ((96, "07.00"), (208, "07.30")):
        out += [rect(272, y - 28, 112, 56, c.ink, rx=12), rect(278, y - 22, 100, 44, dark(c.ink, 0.4), rx=8),
                text(328, y, s, 24, "#A7F3D0" if c.main != PHASE_COLOURS["A"] else "#FDE68A")]
    out += [line(328, 130, 328, 168, c.ink, sw=5), arrow_head(328, 176, 90, 14, c.ink)]
    return out


def m_tangram(c, v, rng):
    u = 44
    ox, oy = 200 - 2 * u, 150 - 2 * u
    pieces = [
        ([(0, 0), (4, 0), (2, 2)], c.acc[0]),
        ([(0, 0), (2, 2), (0, 4)], c.acc[2]),
        ([(4, 4), (2, 4), (4, 2)], c.acc[1]),
        ([(2, 2), (3, 3), (1, 3)], c.acc[3]),
        ([(2, 2), (3, 1), (4, 2), (3, 3)], YELLOW if YELLOW not in c.acc else TEAL),
        ([(3, 1), (4, 0), (4, 2)], PINK if PINK not in c.acc else BLUE),
        ([(0, 4), (1, 3), (3, 3), (2, 4)], c.main),
    ]
    out = [rect(ox + 6, oy + 8, 4 * u, 4 * u, c.ink, opacity=0.12, transform="rotate(-8 200 150)")]
    g = []
    for shape, col in pieces:
        mx = sum(p[0] for p in shape) / len(shape) - 2
        my = sum(p[1] for p in shape) / len(shape) - 2
        d = math.hypot(mx, my) or 1
        shift = 4
        g.append(poly([(ox + x * u + mx / d * shift, oy + y * u + my / d * shift) for x, y in shape],
                      col, dark(col), sw=3))
    out.append(group(g, transform="rotate(-8 200 150)"))
    return out


def m_compose(c, v, rng):
    # A dashed outline on a squared board, partly covered; one more piece on its way in.
    u = 50
    ox, oy = 70, 62
    out = card(40, 36, 320, 228, c, rx=16)
    for i in range(6):
        out.append(line(ox + i * u, oy, ox + i * u, oy + 3 * u, c.soft, sw=1.5))
    for j in range(4):
        out.append(line(ox, oy + j * u, ox + 5 * u, oy + j * u, c.soft, sw=1.5))
    shape = [(1, 0), (2, 0), (3, 1), (3, 3), (0, 3), (0, 1)] if v % 2 else [(1, 0), (3, 0), (3, 3), (0, 3), (0, 1)]
    out.append(poly([(ox + x * u, oy + y * u) for x, y in shape], light(c.main, 0.8), c.ink, sw=4,
                    stroke_dasharray="10 6"))
    out.append(poly([(ox, oy + 3 * u), (ox, oy + u), (ox + u, oy), (ox + u, oy + 3 * u)], c.acc[0], dark(c.acc[0]), sw=3))
    out.append(rect(ox + u, oy + 2 * u, 2 * u, u, c.acc[1], dark(c.acc[1]), sw=3))
    out.append(poly([(ox + 3.9 * u, oy + 0.2 * u), (ox + 4.9 * u, oy + 0.2 * u), (ox + 4.9 * u, oy + 1.2 * u)],
                    c.acc[2], dark(c.acc[2]), sw=3, transform=f"rotate(12 {ox + 4.5 * u} {oy + 0.7 * u})"))
    out.append(path(f"M{ox + 4.3 * u} {oy + 1.5 * u} Q{ox + 3.9 * u} {oy + 1.9 * u} {ox + 3.3 * u} {oy + 1.6 * u}",
                    stroke=c.ink, sw=3))
    return out


def tally(x, y, n, colour):
    out = []
    for gi in range(0, n, 5):
        k = min(5, n - gi)
        gx = x + (gi // 5) * 74
        for j in range(min(k, 4)):
            out.append(line(gx + j * 13, y - 19, gx + j * 13, y + 19, colour, sw=4))
        if k == 5:
            out.append(line(gx - 6, y + 13, gx + 45, y - 13, colour, sw=4))
    return out


def m_tally(c, v, rng):
    out = card(40, 40, 320, 220, c, rx=16)
    rows = [(apple, rng.choice([7, 8])), (orange_fruit, 4), (grapes, rng.choice([9, 11]))]
    for i, (draw, n) in enumerate(rows):
        y = 84 + i * 66
        if i:
            out.append(line(52, y - 33, 348, y - 33, c.soft, sw=2))
        out += draw(84, y + 2, 19)
        out += tally(140, y, n, c.ink)
    out.append(line(116, 52, 116, 248, c.soft, sw=3))
    return out


def m_times_table(c, v, rng):
    n, s = 5, 36
    x0, y0 = 200 - (n + 1) * s / 2, 150 - (n + 1) * s / 2
    hi_r, hi_c = rng.choice([(3, 4), (4, 5), (2, 5)])
    out = [rect(x0 + 5, y0 + 7, (n + 1) * s, (n + 1) * s, c.ink, rx=10, opacity=0.12),
           rect(x0, y0, (n + 1) * s, (n + 1) * s, WHITE, rx=10)]
    for r_i in range(n + 1):
        for c_i in range(n + 1):
            x, y = x0 + c_i * s, y0 + r_i * s
            if r_i == 0 and c_i == 0:
                fill, s_txt, col = c.acc[1], "\u00D7", c.ink
            elif r_i == 0 or c_i == 0:
                fill, s_txt, col = c.main, str(max(r_i, c_i)), WHITE
            else:
                fill, s_txt, col = WHITE, str(r_i * c_i), c.ink
                if (r_i, c_i) == (hi_r, hi_c):
                    fill, col = c.acc[0], WHITE
                elif r_i == hi_r or c_i == hi_c:
                    fill = light(c.acc[0], 0.78)
            out += [rect(x + 2, y + 2, s - 4, s - 4, fill, rx=6),
                    text(x + s / 2, y + s / 2, s_txt, 16, col)]
    out.append(rect(x0, y0, (n + 1) * s, (n + 1) * s, "none", c.soft, sw=3, rx=10))
    return out


def m_fraction_pies(c, v, rng):
    out = []
    for i, n in enumerate((2, 3, 4)):
        x = 80 + i * 120
        out += [shadow(x, 186, 44, 7, c)]
        out += pie(x, 118, 52, n, [c.acc[i]], c.ink)
        out += frac(x, 236, 1, n, 26, c.ink)
    return out


def bar(x, y, w, h, parts, fills, ink, sw=3):
    out = []
    for i in range(parts):
        f = fills[i] if i < len(fills) and fills[i] else WHITE
        out.append(rect(x + i * w / parts, y, w / parts, h, f, ink, sw=sw))
    return out


def m_fraction_wall(c, v, rng):
    out = [rect(26, 44, 248, 212, c.ink, rx=10, opacity=0.10)]
    cols = [c.main, c.acc[0], c.acc[1], c.acc[2], c.acc[3]]
    for k in range(1, 6):
        y = 48 + (k - 1) * 41
        out += bar(30, y, 240, 36, k, [light(cols[k - 1], 0.1)], c.ink, sw=2.5)
        if k > 1:
            out += frac(30 + 120 / k, y + 18, 1, k, 12, WHITE if cols[k - 1] != YELLOW else c.ink)
        else:
            out.append(text(150, y + 18, "1", 18, WHITE))
    out += frac(304, 150, 1, 2, 26, c.ink) + [text(338, 150, ">", 30, c.main)] + frac(372, 150, 1, 4, 26, c.ink)
    return out


def m_equivalent(c, v, rng):
    out = []
    for i, n in enumerate((2, 4, 8)):
        y = 56 + i * 68
        out += [rect(44, y + 6, 250, 44, c.ink, opacity=0.12)]
        out += bar(40, y, 250, 44, n, [c.acc[i]] * (n // 2), c.ink)
        out += frac(340, y + 22, n // 2, n, 22, c.ink)
    out.append(line(165, 40, 165, 260, c.ink, sw=3, stroke_dasharray="6 6"))
    return out


def m_simplify(c, v, rng):
    out = [shadow(100, 192, 56, 8, c), shadow(300, 192, 56, 8, c)]
    out += pie(100, 118, 64, 8, [c.acc[0]] * 6, c.ink)
    out += pie(300, 118, 64, 4, [c.acc[0]] * 3, c.ink)
    out += [line(178, 118, 214, 118, c.main, sw=7), arrow_head(228, 118, 0, 18, c.main)]
    out += frac(100, 240, 6, 8, 26, c.ink) + [text(200, 240, "=", 34, c.ink)] + frac(300, 240, 3, 4, 26, c.ink)
    return out


def m_hundred_grid(c, v, rng):
    n = rng.choice([35, 47, 62])
    s = 18
    x0, y0 = 36, 60
    out = [rect(x0 + 5, y0 + 7, 10 * s, 10 * s, c.ink, opacity=0.12)]
    for i in range(100):
        col, row = divmod(i, 10)
        fill = c.acc[0] if i < n else WHITE
        out.append(rect(x0 + col * s, y0 + row * s, s, s, fill, c.soft if i >= n else dark(c.acc[0], 0.2), sw=1.5))
    out.append(rect(x0, y0, 10 * s, 10 * s, "none", c.ink, sw=3))
    out += frac(300, 100, n, 100, 30, c.ink)
    out += [text(300, 160, "=", 34, c.ink), text(300, 214, f"0,{n}", 40, c.main)]
    return out


def m_decimal_line(c, v, rng):
    out, step = number_line(c, 40, 360, 210, 0, 10, labels=False)
    for k, s in ((0, "0"), (5, "0,5"), (10, "1")):
        out.append(text(40 + k * step, 238, s, 18, c.ink))
    marks = [(0.2, c.acc[0]), (0.55, c.acc[2]), (0.9, c.acc[3])]
    for i, (val, col) in enumerate(marks):
        x = 40 + val * 10 * step
        y = 118
        out += [path(f"M{num(x - 20)} {y + 12} L{num(x)} 204 L{num(x + 20)} {y + 12} Z", fill=col,
                     stroke=dark(col), sw=3),
                circle(x, y, 28, col, dark(col), sw=3),
                text(x, y, ("%.2f" % val).rstrip("0").replace(".", ","), 16, WHITE)]
    for a, b in ((0.2, 0.55), (0.55, 0.9)):
        out.append(text(40 + (a + b) * 5 * step, 118, "<", 30, c.ink))
    return out


def m_fraction_add(c, v, rng):
    if v % 2 == 0:
        out = []
        out += bar(24, 90, 96, 48, 4, [c.acc[0]], c.ink)
        out += bar(152, 90, 96, 48, 4, [c.acc[1]] * 2, c.ink)
        out += bar(280, 90, 96, 48, 4, [c.acc[0], c.acc[1], c.acc[1]], c.ink)
        out += [text(136, 114, "+", 30, c.ink), text(264, 114, "=", 30, c.ink)]
        out += frac(72, 214, 1, 4, 30, c.ink) + [text(136, 214, "+", 30, c.ink)]
        out += frac(200, 214, 2, 4, 30, c.ink) + [text(264, 214, "=", 30, c.ink)]
        out += frac(328, 214, 3, 4, 30, c.main)
        return out
    out = pie(72, 110, 46, 2, [c.acc[0]], c.ink) + pie(200, 110, 46, 3, [c.acc[1]], c.ink)
    out += pie(328, 110, 46, 6, [c.acc[0]] * 3 + [c.acc[1]] * 2, c.ink)
    out += [text(136, 110, "+", 30, c.ink), text(264, 110, "=", 30, c.ink)]
    out += frac(72, 220, 1, 2, 30, c.ink) + [text(136, 220, "+", 30, c.ink)]
    out += frac(200, 220, 1, 3, 30, c.ink) + [text(264, 220, "=", 30, c.ink)]
    out += frac(328, 220, 5, 6, 30, c.main)
    return out


def m_fraction_times(c, v, rng):
    out = []
    for i in range(3):
        x = 46 + i * 84
        out += pie(x, 110, 28, 4, [c.acc[0]], c.ink)
        if i < 2:
            out.append(text(x + 42, 110, "+", 22, c.ink))
    out += [text(286, 110, "=", 30, c.ink)] + pie(340, 110, 40, 4, [c.acc[0]] * 3, c.ink)
    out += rect(72, 178, 256, 92, WHITE, c.soft, sw=3, rx=22)
    out += [text(110, 224, "3", 32, c.ink), text(146, 224, "\u00D7", 30, c.ink)]
    out += frac(186, 224, 1, 4, 26, c.ink) + [text(230, 224, "=", 30, c.ink)] + frac(274, 224, 3, 4, 26, c.main)
    return out


def m_ratio(c, v, rng):
    out = card(24, 44, 352, 100, c, rx=18) + card(24, 160, 352, 100, c, rx=18)
    for k in range(2):
        out += strawberry(62 + k * 40, 96, 16)
    out.append(text(140, 94, ":", 32, c.ink))
    for k in range(3):
        out += orange_fruit(176 + k * 38, 96, 15)
    for k in range(4):
        out += strawberry(62 + (k % 2) * 40, 188 + (k // 2) * 40, 13)
    out.append(text(140, 210, ":", 32, c.ink))
    for k in range(6):
        out += orange_fruit(176 + (k % 3) * 38, 190 + (k // 3) * 40, 13)
    out += [rect(274, 68, 88, 52, c.pale, rx=14), text(318, 94, "2 : 3", 26, c.main),
            rect(274, 184, 88, 52, c.pale, rx=14), text(318, 210, "4 : 6", 26, c.main)]
    return out


def m_speed(c, v, rng):
    cx, cy, r = 200, 170, 112
    bands = [(180, 240, GREEN), (240, 300, AMBER), (300, 360, RED)]
    out = [sector(cx, cy, r + 8, 180, 360, WHITE, c.soft, sw=3)]
    for a0, a1, col in bands:
        x0, y0 = polar(cx, cy, r - 4, a0)
        x1, y1 = polar(cx, cy, r - 4, a1)
        out.append(path(f"M{num(x0)} {num(y0)} A{r - 4} {r - 4} 0 0 1 {num(x1)} {num(y1)}", stroke=col, sw=14,
                        stroke_linecap="butt"))
    for k in range(11):
        a = 180 + k * 18
        out.append(line(*polar(cx, cy, r - 24, a), *polar(cx, cy, r - 14, a), c.ink, sw=3 if k % 2 == 0 else 1.5))
        if k % 2 == 0:
            out.append(text(*polar(cx, cy, r - 42, a), str(k * 10), 13, c.ink))
    speed = rng.choice([60, 70])
    na = 180 + speed * 1.8
    out += [line(cx, cy, *polar(cx, cy, r - 26, na), c.acc[0] if c.acc[0] != RED else c.ink, sw=6),
            circle(cx, cy, 11, c.ink)]
    out += [rect(0, 236, 400, 50, "#475569"), rect(0, 236, 400, 5, "#94A3B8")]
    for k in range(6):
        out.append(rect(10 + k * 70, 258, 38, 6, WHITE, rx=3))
    car = c.acc[1] if c.acc[1] not in (RED, AMBER) else BLUE
    out += [path("M108 246 L108 222 Q110 210 124 208 L140 206 L152 190 Q156 186 164 186 L196 186 Q204 186 208 192 "
                 "L218 206 L236 208 Q248 210 248 222 L248 246 Z", fill=car, stroke=dark(car), sw=3),
            path("M156 204 L164 194 L182 194 L182 204 Z", fill="#E0F2FE"),
            path("M190 194 L202 194 L210 204 L190 204 Z", fill="#E0F2FE"),
            circle(136, 248, 13, "#1F2937"), circle(136, 248, 5, "#CBD5E1"),
            circle(222, 248, 13, "#1F2937"), circle(222, 248, 5, "#CBD5E1"),
            line(60, 214, 92, 214, c.ink, sw=3, opacity=0.5), line(70, 228, 96, 228, c.ink, sw=3, opacity=0.5)]
    return out


def m_flow(c, v, rng):
    water = SKY
    level = rng.choice([176, 168])
    out = [shadow(250, 262, 92, 8, c)]
    out += [rect(166, 104, 168, 154, WHITE, c.ink, sw=4, rx=10),
            path(f"M170 {level} Q190 {level - 8} 210 {level} T250 {level} T290 {level} T330 {level} L330 254 "
                 f"L170 254 Z", fill=water, opacity=0.85)]
    for k in range(1, 5):
        y = 254 - k * 30
        out += [line(300, y, 326, y, c.ink, sw=2.5), text(286, y, str(k * 10), 13, c.ink, anchor="end")]
    out += [rect(166, 104, 168, 154, "none", c.ink, sw=4, rx=10)]
    # tap and stream
    out += [rect(40, 56, 130, 22, "#94A3B8", "#475569", sw=3, rx=6),
            rect(148, 56, 26, 44, "#94A3B8", "#475569", sw=3, rx=6),
            rect(62, 30, 12, 28, "#475569", rx=3),
            rect(44, 24, 48, 12, c.acc[0], dark(c.acc[0]), sw=2, rx=6),
            rect(153, 100, 16, level - 100, water, opacity=0.9, rx=4)]
    for y, dx in ((128, -16), (148, 20)):
        out.append(path(f"M{161 + dx} {y - 8} Q{161 + dx + 6} {y + 2} {161 + dx} {y + 4} "
                        f"Q{161 + dx - 6} {y + 2} {161 + dx} {y - 8} Z", fill=water))
    return out


def m_unit_cubes(c, v, rng):
    a = 34
    cells = []
    for i in range(3):
        for j in range(3):
            cells.append((i, j, 0))
    for i, j in ((0, 0), (1, 0), (0, 1), (1, 1), (0, 2)):
        cells.append((i, j, 1))
    cells.append((0, 0, 2))
    cw = a * math.cos(math.radians(30))
    ox, oy = 200, 120
    out = [ellipse(200, 236, 120, 18, c.ink, opacity=0.12)]
    for i, j, k in sorted(cells, key=lambda t: (t[0] + t[1] + t[2], t[2])):
        x = ox + (i - j) * cw
        y = oy + (i + j) * a * 0.5 - k * a + a * 0.5
        out += iso_cube(x, y + a * 0.5, a, c.acc[0])
    fx, fy = ox + (1 - 2) * cw, oy + 3 * a * 0.5 - 3.4 * a + a
    out += iso_cube(fx + 120, fy + 30, a, c.acc[1])
    out += [path(f"M{num(fx + 112)} {num(fy + 62)} Q{num(fx + 100)} {num(fy + 90)} {num(fx + 70)} {num(fy + 92)}",
                 stroke=c.ink, sw=3, stroke_dasharray="5 6")]
    return out


def m_views(c, v, rng):
    """A small building of cubes on the left, its front view as a grid of squares on the right."""
    a = 30
    heights = {(0, 0): 2, (1, 0): 1, (0, 1): 1, (1, 1): 1, (2, 1): 2}
    cells = [(i, j, k) for (i, j), h in heights.items() for k in range(h)]
    cw = a * math.cos(math.radians(30))
    ox, oy = 128, 118
    out = [ellipse(120, 232, 92, 14, c.ink, opacity=0.12)]
    for i, j, k in sorted(cells, key=lambda t: (t[0] + t[1] + t[2], t[2])):
        x = ox + (i - j) * cw
        y = oy + (i + j) * a * 0.5 - k * a + a * 0.5
        out += iso_cube(x, y + a * 0.5, a, c.acc[0])
    # the eye and the arrow it looks along, then what it sees
    out += [path("M118 262 Q150 250 196 236", stroke=c.acc[1], sw=4, stroke_dasharray="6 6"),
            arrow_head(200, 234, -20, 12, c.acc[1])]
    s, gx, gy = 34, 246, 96
    front = [[1, 0, 1], [1, 1, 1]]
    out += card(gx - 16, gy - 18, 3 * s + 32, 2 * s + 36, c)
    for r, row in enumerate(front):
        for col, on in enumerate(row):
            out.append(rect(gx + col * s, gy + r * s, s, s, light(c.acc[2], 0.2) if on else "none",
                            c.ink if on else c.soft, sw=3 if on else 1.5))
    return out


def pips(cx, cy, s, n, colour):
    off = s * 0.27
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    return [circle(cx + dx * off, cy + dy * off, s * 0.09, colour) for dx, dy in spots]


def m_cube_net(c, v, rng):
    s = 50
    x0, y0 = 30, 76
    faces = [((1, 0), 1), ((0, 1), 2), ((1, 1), 3), ((2, 1), 4), ((3, 1), 5), ((1, 2), 6)]
    cols = [c.acc[0], c.acc[1], c.acc[2], c.acc[3], c.main, light(c.acc[0], 0.3)]
    out = []
    for ((cx, cy), n), col in zip(faces, cols):
        x, y = x0 + cx * s, y0 + cy * s
        out += [rect(x + 4, y + 6, s, s, c.ink, opacity=0.12)]
    for ((cx, cy), n), col in zip(faces, cols):
        x, y = x0 + cx * s, y0 + cy * s
        out += [rect(x, y, s, s, col, c.ink, sw=3)] + pips(x + s / 2, y + s / 2, s, n, WHITE)
    out += [line(x0 + s, y0 + s, x0 + 2 * s, y0 + s, WHITE, sw=2, stroke_dasharray="4 5"),
            line(x0 + s, y0 + 2 * s, x0 + 2 * s, y0 + 2 * s, WHITE, sw=2, stroke_dasharray="4 5")]
    for k in (1, 2, 3):
        out.append(line(x0 + k * s, y0 + s, x0 + k * s, y0 + 2 * s, WHITE, sw=2, stroke_dasharray="4 5"))
    out += [path("M238 122 Q262 92 290 112", stroke=c.ink, sw=4), arrow_head(298, 120, 45, 13, c.ink)]
    a = 66
    cw = a * math.cos(math.radians(30))
    ox, oy = 318, 150
    top = [(ox, oy), (ox + cw, oy - a / 2), (ox, oy - a), (ox - cw, oy - a / 2)]
    left = [(ox, oy), (ox - cw, oy - a / 2), (ox - cw, oy + a / 2), (ox, oy + a)]
    right = [(ox, oy), (ox + cw, oy - a / 2), (ox + cw, oy + a / 2), (ox, oy + a)]
    out += [ellipse(ox, oy + a + 8, 58, 9, c.ink, opacity=0.13),
            poly(left, cols[2], c.ink, sw=3), poly(right, cols[3], c.ink, sw=3), poly(top, cols[0], c.ink, sw=3),
            circle(ox, oy - a / 2, 5, WHITE), circle(ox - cw / 2 - 9, oy + a / 4 - 8, 4.5, WHITE),
            circle(ox - cw / 2 + 9, oy + a / 4 + 8, 4.5, WHITE)]
    return out


def m_marbles(c, v, rng):
    out = [shadow(200, 266, 96, 9, c)]
    out += [rect(118, 74, 164, 188, WHITE, c.ink, sw=4, rx=34, fill_opacity=0.6),
            rect(146, 52, 108, 26, c.main, dark(c.main), sw=3, rx=6)]
    cols = [c.acc[0]] * 7 + [c.acc[2]] * 4 + [c.acc[3]] * 3
    rng.shuffle(cols)
    spots = []
    for row, (n, y) in enumerate(((5, 238), (4, 208), (5, 180), (0, 0))):
        for k in range(n):
            spots.append((200 + (k - (n - 1) / 2) * 30, y))
    for (x, y), col in zip(spots, cols):
        out += counter(x, y, 14, col)
    out += [rect(134, 92, 14, 120, WHITE, rx=7, opacity=0.5)]
    out += counter(326, 244, 16, c.acc[0])
    out += [circle(322, 110, 34, c.acc[1], dark(c.acc[1]), sw=3), text(322, 110, "?", 38, WHITE if c.acc[1] != YELLOW else c.ink),
            path("M300 134 L290 150 L312 140 Z", fill=c.acc[1])]
    return out


def m_spinner(c, v, rng):
    out = [shadow(200, 262, 90, 9, c)]
    cols = [c.acc[0], c.acc[1], c.acc[2], c.acc[3]]
    for i, col in enumerate(cols):
        out.append(sector(200, 150, 100, -90 + i * 90, i * 90, col, WHITE, sw=4))
    out += [circle(200, 150, 100, "none", c.ink, sw=5),
            poly([(200, 150 - 78), (212, 150), (200, 162), (188, 150)], c.ink, transform="rotate(40 200 150)"),
            circle(200, 150, 10, WHITE, c.ink, sw=3)]
    return out


def m_thermometer(c, v, rng):
    temp = rng.choice([-5, -10])
    y = lambda t: 136 - t * 3.6
    out = [rect(120, 28, 48, 232, c.ink, opacity=0.10, rx=24)]
    out += [rect(130, 36, 28, 200, WHITE, c.ink, sw=4, rx=14), circle(144, 244, 26, RED, c.ink, sw=4),
            rect(137, y(temp), 14, 244 - y(temp), RED), circle(144, 244, 22, RED)]
    for t in range(-25, 26, 5):
        out.append(line(158 if t % 10 else 156, y(t), 170 if t % 10 else 174, y(t), c.ink, sw=3 if t % 10 == 0 else 2))
        if t % 10 == 0:
            out.append(text(182, y(t), str(t).replace("-", "\u2212"), 16, c.ink, anchor="start"))
    out.append(line(112, y(0), 230, y(0), c.main, sw=2, stroke_dasharray="5 5"))
    fl = []
    for k in range(6):
        a = k * 60 - 90
        x1, y1 = polar(306, 104, 46, a)
        fl.append(line(306, 104, x1, y1, WHITE, sw=6))
        for side in (-40, 40):
            bx, by = polar(306, 104, 30, a)
            ex, ey = polar(bx, by, 14, a + side)
            fl.append(line(bx, by, ex, ey, WHITE, sw=5))
    out += [circle(306, 104, 58, SKY, opacity=0.35), group(fl), circle(306, 104, 8, WHITE)]
    out += [rect(250, 182, 112, 64, WHITE, c.soft, sw=3, rx=32), text(306, 214, f"\u2212{-temp}\u00B0", 34, c.ink)]
    return out


def m_integers(c, v, rng):
    s, d = rng.choice([(-3, 5), (-4, 6), (-2, 5)])
    out, step = number_line(c, 44, 356, 196, -6, 6, size=15)
    x = lambda k: 44 + (k + 6) * step
    out.insert(0, rect(x(-6) - 8, 186, x(0) - x(-6) + 8, 20, light(c.acc[3] if c.main != PHASE_COLOURS["C"] else BLUE, 0.6), rx=10))
    out.insert(1, rect(x(0), 186, x(6) - x(0) + 8, 20, light(c.acc[0], 0.6), rx=10))
    out += hop(x(s), x(s + d), 186, 44, c.acc[1] if c.acc[1] != YELLOW else c.acc[2], sw=5, head=14)
    out += counter(x(s), 196, 10, c.acc[0]) + counter(x(s + d), 196, 10, c.acc[2])
    out += [circle(x(0), 196, 7, c.ink)]
    out += rect(96, 34, 208, 62, WHITE, c.soft, sw=3, rx=31)
    out += [text(200, 65, f"\u2212{-s} + {d} = {s + d}", 32, c.ink)]
    return out


def m_percent(c, v, rng):
    p = rng.choice([25, 20])
    tag_col = c.acc[1] if c.acc[1] != YELLOW else c.acc[0]
    out = [group([poly([(34, 150), (84, 92), (214, 92), (214, 208), (84, 208)], c.ink, opacity=0.13,
                       transform="translate(5 7)"),
                  poly([(34, 150), (84, 92), (214, 92), (214, 208), (84, 208)], tag_col, dark(tag_col), sw=4),
                  circle(74, 150, 10, WHITE, dark(tag_col), sw=3),
                  text(150, 150, f"{p}%", 44, WHITE)],
                 transform="rotate(-12 124 150)"),
           path("M64 150 Q40 112 70 84", stroke=c.ink, sw=3)]
    out += [shadow(302, 236, 62, 8, c)]
    out += [circle(302, 150, 70, WHITE, c.ink, sw=4),
            sector(302, 150, 70, -90, -90 + p * 3.6, c.acc[0] if tag_col != c.acc[0] else c.acc[2], c.ink, sw=4)]
    out += [text(336, 176, "%", 30, c.soft)]
    return out


def m_circle(c, v, rng):
    r_val = rng.choice([7, 14])
    cx, cy, r = 160, 150, 104
    out = [circle(cx + 5, cy + 7, r, c.ink, opacity=0.12), circle(cx, cy, r, WHITE, c.ink, sw=5),
           line(cx - r, cy, cx + r, cy, c.acc[2], sw=5, cap="butt", stroke_dasharray="12 8")]
    ex, ey = polar(cx, cy, r, -50)
    out += [line(cx, cy, ex, ey, c.acc[0], sw=6), circle(ex, ey, 7, c.acc[0]), circle(cx - r, cy, 7, c.acc[2]),
            circle(cx + r, cy, 7, c.acc[2]), circle(cx, cy, 8, c.ink)]
    mx, my = polar(cx, cy, r * 0.5, -50)
    out += [text(mx - 24, my - 12, str(r_val), 24, dark(c.acc[0], 0.2)), text(cx - 50, cy + 26, str(2 * r_val), 24,
                                                                             dark(c.acc[2], 0.25))]
    # a pair of compasses beside the circle
    out += [line(328, 70, 296, 240, "#64748B", sw=8), line(328, 70, 364, 236, "#64748B", sw=8),
            line(296, 240, 294, 256, c.ink, sw=4), poly([(360, 232), (372, 232), (366, 258)], YELLOW, dark(YELLOW), sw=2),
            rect(322, 40, 12, 26, c.acc[1], dark(c.acc[1]), sw=2, rx=4), circle(328, 72, 11, "#94A3B8", "#475569", sw=3)]
    return out


def m_coord_grid(c, v, rng):
    s = 38
    x0, y0 = 80, 226
    out = [rect(50, 22, 320, 262, "#FEF3C7", "#D97706", sw=3, rx=14)]
    for k in range(8):
        out.append(line(x0 + k * s, y0, x0 + k * s, y0 - 5 * s, "#FCD34D" if k else c.ink, sw=2 if k else 3))
        out.append(text(x0 + k * s, y0 + 22, str(k), 15, c.ink))
    for k in range(6):
        out.append(line(x0, y0 - k * s, x0 + 7 * s, y0 - k * s, "#FCD34D" if k else c.ink, sw=2 if k else 3))
        out.append(text(x0 - 16, y0 - k * s, str(k), 15, c.ink))
    route = [(1, 1), (1, 4), (4, 4), (4, 2), (6, 2)]
    P = lambda p: (x0 + p[0] * s, y0 - p[1] * s)
    d = "M" + " L".join(f"{num(float(P(p)[0]))} {num(float(P(p)[1]))}" for p in route)
    out.append(path(d, stroke=c.acc[2] if c.acc[2] != GREEN else BLUE, sw=4, stroke_dasharray="8 7"))
    for p in route[1:-1]:
        out.append(circle(*P(p), 5, c.ink))
    sx, sy = P(route[0])
    out += [line(sx, sy, sx, sy - 34, c.ink, sw=3), poly([(sx, sy - 34), (sx + 22, sy - 27), (sx, sy - 20)],
                                                          c.acc[0], dark(c.acc[0]), sw=2)]
    tx, ty = P(route[-1])
    out += [line(tx - 14, ty - 14, tx + 14, ty + 14, RED, sw=7), line(tx - 14, ty + 14, tx + 14, ty - 14, RED, sw=7)]
    out += [rect(tx - 26, ty - 78, 52, 36, WOOD, dark(WOOD), sw=3, rx=5),
            path(f"M{tx - 26} {ty - 64} Q{tx} {ty - 92} {tx + 26} {ty - 64} Z", fill="#B45309", stroke=dark(WOOD), sw=3),
            rect(tx - 6, ty - 68, 12, 12, YELLOW, dark(YELLOW), sw=2, rx=2)]
    return out


def m_prism(c, v, rng):
    A, B, C = (58, 236), (194, 236), (126, 122)
    o = (148, -58)
    sh = lambda p: (p[0] + o[0], p[1] + o[1])
    col = c.acc[0]
    out = [poly([A, B, sh(B), sh(A)], c.ink, opacity=0.12, transform="translate(0 10)")]
    out += [poly([B, C, sh(C), sh(B)], dark(col, 0.18), dark(col, 0.45), sw=3),
            poly([A, B, C], col, dark(col, 0.45), sw=3),
            poly([(A[0] + 30, A[1] - 14), (C[0] + 4, C[1] + 34), (C[0] + 14, C[1] + 50)], WHITE, opacity=0.3)]
    dash = dict(stroke_dasharray="7 6", opacity=0.7)
    out += [line(*A, *sh(A), c.ink, sw=3, **dash), line(*sh(A), *sh(B), c.ink, sw=3, **dash),
            line(*sh(A), *sh(C), c.ink, sw=3, **dash)]
    # the height of the triangle, to hint at base area times length
    out += [line(C[0], C[1], C[0], A[1], WHITE, sw=3, stroke_dasharray="5 5"),
            rect(C[0], A[1] - 14, 14, 14, "none", WHITE, sw=2)]
    return out


def m_cylinder(c, v, rng):
    cx, top, bot, rx, ry = 170, 82, 232, 78, 22
    band = c.acc[0]
    out = [ellipse(cx + 8, bot + 10, rx + 10, ry, c.ink, opacity=0.13)]
    out += [tag("defs", tag("linearGradient", [tag("stop", offset=0, stop_color="#94A3B8"),
                                               tag("stop", offset=0.35, stop_color="#F1F5F9"),
                                               tag("stop", offset=1, stop_color="#94A3B8")],
                            id="metal", x1=0, y1=0, x2=1, y2=0)),
            path(f"M{cx - rx} {top} L{cx - rx} {bot} A{rx} {ry} 0 0 0 {cx + rx} {bot} L{cx + rx} {top} Z",
                 fill="url(#metal)", stroke="#475569", sw=3),
            path(f"M{cx - rx} {top + 38} L{cx - rx} {bot - 34} A{rx} {ry} 0 0 0 {cx + rx} {bot - 34} "
                 f"L{cx + rx} {top + 38} A{rx} {ry} 0 0 1 {cx - rx} {top + 38} Z", fill=band, stroke=dark(band), sw=2),
            rect(cx - rx + 16, top + 40, 14, bot - top - 76, WHITE, opacity=0.35, rx=7),
            circle(cx + 14, (top + bot) / 2 + 8, 22, light(band, 0.7), opacity=0.9),
            ellipse(cx, top, rx, ry, "#E2E8F0", "#475569", sw=3),
            ellipse(cx, top, rx - 9, ry - 6, "none", "#94A3B8", sw=2),
            line(cx, top, cx + rx, top, c.acc[2], sw=4), circle(cx, top, 4, c.ink)]
    hx = cx + rx + 36
    out += [line(hx, top + 4, hx, bot - 4, c.ink, sw=3), arrow_head(hx, top, -90, 12, c.ink),
            arrow_head(hx, bot, 90, 12, c.ink),
            line(hx - 10, top, hx + 10, top, c.ink, sw=2), line(hx - 10, bot, hx + 10, bot, c.ink, sw=2),
            rect(hx + 14, (top + bot) / 2 - 22, 62, 44, WHITE, c.soft, sw=3, rx=12),
            text(hx + 45, (top + bot) / 2, str(rng.choice([12, 15])), 26, c.ink),
            text(cx + rx / 2, top - 34, "7", 24, dark(c.acc[2], 0.2))]
    return out


def m_coin_dice(c, v, rng):
    out = [shadow(116, 246, 70, 9, c)]
    out += coin(116, 150, 74, "#FBBF24", "500", c.ink)
    out += [path("M36 96 Q30 150 40 196", stroke=c.ink, sw=3, opacity=0.4),
            path("M22 120 Q18 150 24 176", stroke=c.ink, sw=3, opacity=0.3)]
    for (x, y, rot, n, col) in ((272, 104, 12, 5, c.acc[0]), (300, 210, -10, 3, c.acc[2])):
        out.append(group([rect(x - 42, y - 38, 88, 88, c.ink, rx=16, opacity=0.13),
                          rect(x - 44, y - 44, 88, 88, WHITE, c.ink, sw=4, rx=16)]
                         + pips(x, y, 88, n, col), transform=f"rotate({rot} {x} {y})"))
    return out


def m_bar_chart(c, v, rng):
    x0, y0, top = 74, 240, 56
    vals = [rng.choice([5, 6, 7]), 8, 3, rng.choice([6, 4]), 5]
    unit = 22
    out = card(26, 30, 348, 246, c, rx=18)
    for k in range(0, 9, 2):
        y = y0 - k * unit
        out += [line(x0, y, 352, y, c.pale if k else c.ink, sw=2 if k else 3),
                text(x0 - 12, y, str(k), 14, c.ink, anchor="end")]
    cols = [c.acc[0], c.acc[1], c.acc[2], c.acc[3], c.main]
    for i, val in enumerate(vals):
        x = 96 + i * 52
        out.append(path(f"M{x} {y0} L{x} {y0 - val * unit + 6} Q{x} {y0 - val * unit} {x + 6} {y0 - val * unit} "
                        f"L{x + 30} {y0 - val * unit} Q{x + 36} {y0 - val * unit} {x + 36} {y0 - val * unit + 6} "
                        f"L{x + 36} {y0} Z", fill=cols[i], stroke=dark(cols[i]), sw=2.5))
        out.append(circle(x + 18, y0 + 18, 8, cols[i], dark(cols[i]), sw=2))
    out.append(line(x0, y0, x0, top - 8, c.ink, sw=3))
    if v % 2 == 1:
        mean = sum(vals) / len(vals)
        out.append(line(x0, y0 - mean * unit, 352, y0 - mean * unit, c.ink, sw=4, stroke_dasharray="10 7"))
    return out


def m_angles(c, v, rng):
    cx, cy, r = 200, 244, 156
    out = [sector(cx + 4, cy + 6, r, 180, 360, c.ink, opacity=0.12),
           sector(cx, cy, r, 180, 360, WHITE, c.ink, sw=3, fill_opacity=0.85)]
    for k in range(0, 181, 10):
        a = 180 + k
        out.append(line(*polar(cx, cy, r - (14 if k % 30 == 0 else 8), a), *polar(cx, cy, r, a), c.ink,
                        sw=2.5 if k % 30 == 0 else 1.5))
        if k % 30 == 0 and 0 < k < 180:
            out.append(text(*polar(cx, cy, r - 28, a), str(180 - k), 12, c.ink))
    rays = [(50, c.acc[0], 80), (90, c.acc[1] if c.acc[1] != YELLOW else c.acc[3], 36), (140, c.acc[2], 58)]
    for deg, col, rad in rays:
        a = -deg
        x0, y0 = polar(cx, cy, rad, 0)
        x1, y1 = polar(cx, cy, rad, a)
        out += [sector(cx, cy, rad, a, 0, col, opacity=0.12),
                path(f"M{num(x0)} {num(y0)} A{rad} {rad} 0 0 0 {num(x1)} {num(y1)}", stroke=dark(col, 0.1), sw=4)]
    for deg, col, rad in rays:
        a = -deg
        ex, ey = polar(cx, cy, r - 40, a)
        out += [line(cx, cy, ex, ey, dark(col, 0.1), sw=6), circle(ex, ey, 7, dark(col, 0.1))]
        if deg == 90:
            out.append(path(f"M{cx + 16} {cy} L{cx + 16} {cy - 16} L{cx} {cy - 16}", stroke=dark(col, 0.1), sw=3))
    out += [line(cx, cy, cx + r - 40, cy, c.ink, sw=6), circle(cx + r - 40, cy, 7, c.ink), circle(cx, cy, 8, c.ink)]
    return out


def m_perimeter(c, v, rng):
    w, h = rng.choice([(8, 5), (7, 4)])
    x0, y0, x1, y1 = 86, 84, 296, 214
    out = [rect(x0 + 5, y0 + 7, x1 - x0, y1 - y0, c.ink, opacity=0.12),
           rect(x0, y0, x1 - x0, y1 - y0, light(c.acc[0], 0.7), c.ink, sw=4)]
    pad = 16
    col = c.acc[2]
    out.append(rect(x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad, "none", col, sw=4, rx=10,
                    stroke_dasharray="10 8"))
    out += [arrow_head((x0 + x1) / 2 + 10, y0 - pad, 0, 14, col), arrow_head(x1 + pad, (y0 + y1) / 2 + 10, 90, 14, col),
            arrow_head((x0 + x1) / 2 - 10, y1 + pad, 180, 14, col), arrow_head(x0 - pad, (y0 + y1) / 2 - 10, -90, 14, col)]
    out += [text((x0 + x1) / 2, y0 - 38, str(w), 24, c.ink), text((x0 + x1) / 2, y1 + 38, str(w), 24, c.ink),
            text(x0 - 38, (y0 + y1) / 2, str(h), 24, c.ink), text(x1 + 38, (y0 + y1) / 2, str(h), 24, c.ink)]
    out += [circle(x0, y0, 7, c.acc[1], dark(c.acc[1]), sw=2), circle(x1, y0, 7, c.acc[1], dark(c.acc[1]), sw=2),
            circle(x1, y1, 7, c.acc[1], dark(c.acc[1]), sw=2), circle(x0, y1, 7, c.acc[1], dark(c.acc[1]), sw=2)]
    out += [rect(336, 196, 40, 40, light(c.acc[3], 0.5), c.ink, sw=3)]
    return out


def m_area(c, v, rng):
    if v % 2 == 1:
        return m_area_lw(c, v, rng)
    s, cols_n, rows_n = 30, 10, 7
    x0, y0 = 200 - cols_n * s / 2, 150 - rows_n * s / 2
    shape = {(1, 1), (2, 1), (1, 2), (2, 2), (1, 3), (2, 3), (3, 3), (4, 3), (1, 4), (2, 4), (3, 4), (4, 4),
             (5, 4), (3, 2)}
    out = [rect(x0 + 5, y0 + 7, cols_n * s, rows_n * s, c.ink, opacity=0.12), rect(x0, y0, cols_n * s, rows_n * s, WHITE)]
    for (i, j) in sorted(shape):
        out.append(rect(x0 + i * s, y0 + j * s, s, s, c.acc[0]))
    for k in range(cols_n + 1):
        out.append(line(x0 + k * s, y0, x0 + k * s, y0 + rows_n * s, c.soft, sw=1.5))
    for k in range(rows_n + 1):
        out.append(line(x0, y0 + k * s, x0 + cols_n * s, y0 + k * s, c.soft, sw=1.5))
    for (i, j) in shape:
        for di, dj, sx, sy, ex, ey in ((0, -1, 0, 0, 1, 0), (0, 1, 0, 1, 1, 1), (-1, 0, 0, 0, 0, 1), (1, 0, 1, 0, 1, 1)):
            if (i + di, j + dj) not in shape:
                out.append(line(x0 + (i + sx) * s, y0 + (j + sy) * s, x0 + (i + ex) * s, y0 + (j + ey) * s,
                                dark(c.acc[0], 0.35), sw=4))
    ux, uy = x0 + 7 * s, y0 + 1 * s
    out += [rect(ux, uy, s, s, c.acc[1], dark(c.acc[1], 0.3), sw=3), text(ux + s / 2, uy + s / 2, "1", 18,
                                                                          c.ink if c.acc[1] == YELLOW else WHITE)]
    out.append(rect(x0, y0, cols_n * s, rows_n * s, "none", c.ink, sw=3))
    return out


def m_area_lw(c, v, rng):
    w, h = rng.choice([(6, 4), (5, 3)])
    s = 32
    x0, y0 = 62, 76
    out = [rect(x0 + 5, y0 + 7, w * s, h * s, c.ink, opacity=0.12), rect(x0, y0, w * s, h * s, c.acc[0])]
    for k in range(1, w):
        out.append(line(x0 + k * s, y0, x0 + k * s, y0 + h * s, WHITE, sw=2))
    for k in range(1, h):
        out.append(line(x0, y0 + k * s, x0 + w * s, y0 + k * s, WHITE, sw=2))
    out.append(rect(x0, y0, w * s, h * s, "none", dark(c.acc[0], 0.35), sw=4))
    ty = y0 - 20
    out += [line(x0, ty, x0 + w * s, ty, c.ink, sw=3), line(x0, ty - 8, x0, ty + 8, c.ink, sw=3),
            line(x0 + w * s, ty - 8, x0 + w * s, ty + 8, c.ink, sw=3),
            rect(x0 + w * s / 2 - 18, ty - 16, 36, 32, c.pale, rx=8), text(x0 + w * s / 2, ty, str(w), 22, c.ink)]
    rx_ = x0 + w * s + 20
    out += [line(rx_, y0, rx_, y0 + h * s, c.ink, sw=3), line(rx_ - 8, y0, rx_ + 8, y0, c.ink, sw=3),
            line(rx_ - 8, y0 + h * s, rx_ + 8, y0 + h * s, c.ink, sw=3),
            rect(rx_ - 18, y0 + h * s / 2 - 16, 36, 32, c.pale, rx=8), text(rx_, y0 + h * s / 2, str(h), 22, c.ink)]
    out += rect(110, 226, 220, 50, WHITE, c.soft, sw=3, rx=25)
    out += [text(220, 251, f"{w} \u00D7 {h} = {w * h}", 28, c.ink)]
    return out


def m_ruler(c, v, rng):
    length = rng.choice([7, 6])
    cm = 30
    x0 = 50
    out = [rect(30, 176, 344, 70, c.ink, rx=8, opacity=0.13),
           rect(26, 170, 344, 70, "#FCD34D", "#B45309", sw=3, rx=8)]
    for k in range(0, 21):
        x = x0 + k * cm / 2
        out.append(line(x, 170, x, 170 + (22 if k % 2 == 0 else 12), "#78350F", sw=2.5 if k % 2 == 0 else 1.5))
        if k % 2 == 0:
            out.append(text(x, 210, str(k // 2), 14, "#78350F"))
    y = 118
    end = x0 + length * cm
    body = c.acc[0] if c.acc[0] not in (YELLOW, AMBER) else BLUE
    out += [rect(x0, y - 14, 20, 28, PINK, dark(PINK), sw=2, rx=6),
            rect(x0 + 16, y - 14, 14, 28, "#CBD5E1", "#64748B", sw=2),
            rect(x0 + 30, y - 14, end - x0 - 62, 28, body, dark(body), sw=2),
            line(x0 + 30, y - 4, end - 32, y - 4, WHITE, sw=2, opacity=0.4),
            poly([(end - 32, y - 14), (end, y), (end - 32, y + 14)], "#FDE68A", "#B45309", sw=2),
            poly([(end - 11, y - 5), (end, y), (end - 11, y + 5)], c.ink)]
    for xx in (x0, end):
        out.append(line(xx, y + 20, xx, 166, c.ink, sw=2.5, stroke_dasharray="5 5"))
    return out


def m_polygons(c, v, rng):
    out = []
    for cx, n, col in ((88, 5, c.acc[0]), (200, 6, c.acc[1]), (312, 4, c.acc[2])):
        p = [polar(cx, 150, 60, -90 + k * 360 / n + (45 if n == 4 else 0)) for k in range(n)]
        out += [shadow(cx, 224, 50, 7, c), poly(p, col, dark(col), sw=4)]
        out += [circle(x, y, 7, c.ink) for x, y in p]
    return out

# Grade 3: numbers to 10.000, column sums, notes, a fraction of a collection, metres, a kitchen scale.


def m_thousands(c, v, rng):
    out = [shadow(100, 210, 70, 8, c)]
    out += iso_cube(100, 118, 74, c.acc[3] if c.acc[3] != PINK else VIOLET, sw=2.5)
    digits = [str(rng.randint(2, 9)), str(rng.randint(1, 9)), str(rng.randint(0, 9)), str(rng.randint(1, 9))]
    cols = [c.acc[3], c.acc[0], c.acc[2], c.acc[1]]
    for i, (dgt, col) in enumerate(zip(digits, cols)):
        x = 222 + i * 44
        out += [rect(x - 19, 96, 38, 52, col, dark(col), sw=3, rx=9),
                text(x, 122, dgt, 32, WHITE if col != YELLOW else c.ink)]
    for i, lab in enumerate(("Rb", "R", "P", "S")):
        out.append(text(222 + i * 44, 172, lab, 17, c.ink))
    out += [rect(206, 200, 176, 44, WHITE, c.soft, sw=3, rx=12), text(294, 222, "10.000", 28, c.ink)]
    return out


def m_column_sum(c, v, rng):
    out = card(110, 40, 190, 224, c)
    # the ones carry, as the little 1 above the tens says
    a, b = rng.randint(15, 49) * 10 + rng.randint(5, 9), rng.randint(15, 49) * 10 + rng.randint(5, 9)
    for i, ch in enumerate(str(a)):
        out.append(text(196 + i * 34, 92, ch, 34, c.ink))
    out.append(text(138, 142, "+", 36, c.main))
    for i, ch in enumerate(str(b)):
        out.append(text(196 + i * 34, 142, ch, 34, c.ink))
    out.append(line(130, 176, 284, 176, c.ink, sw=4))
    for i, ch in enumerate(str(a + b)):
        out.append(text(196 + i * 34, 214, ch, 34, c.acc[0]))
    out += [circle(232, 62, 13, c.acc[1], dark(c.acc[1]), sw=2), text(232, 62, "1", 16, c.ink)]
    return out


def m_notes(c, v, rng):
    out = []
    for k, (val, col, rot, dx, dy) in enumerate((("10.000", "#C4B5FD", -10, 0, 0), ("5.000", "#D6B896", 6, 56, 74))):
        x, y = 60 + dx, 56 + dy
        out.append(group([rect(x + 6, y + 6, 200, 104, c.ink, rx=12, opacity=0.14),
                          rect(x, y, 200, 104, col, dark(col, 0.4), sw=3, rx=12),
                          rect(x + 12, y + 12, 176, 80, "none", dark(col, 0.35), sw=2, rx=8),
                          text(x + 86, y + 48, val, 32, dark(col, 0.6)),
                          circle(x + 164, y + 52, 18, WHITE, opacity=0.55)],
                         transform=f"rotate({rot} {x + 100} {y + 52})"))
    out += coin(300, 236, 40, "#FBBF24", "1000", c.ink)
    return out


def m_fraction_of_set(c, v, rng):
    out = []
    for g in range(3):
        x0 = 40 + g * 110
        hot = g == 0
        out.append(rect(x0, 86, 96, 96, WHITE if hot else light(c.main, 0.8), c.acc[0] if hot else c.soft,
                        sw=5 if hot else 3, rx=26, stroke_dasharray=None if hot else "8 6"))
        for k in range(4):
            out += counter(x0 + 28 + (k % 2) * 40, 114 + (k // 2) * 40, 15, c.acc[0] if hot else c.acc[2])
    out += [rect(300, 200, 70, 84, WHITE, c.soft, sw=3, rx=14)] + frac(335, 242, 1, 3, 30, c.ink)
    return out


def m_metre_tape(c, v, rng):
    out = [shadow(200, 196, 160, 8, c)]
    out.append(rect(40, 120, 320, 62, "#FDE047", dark("#FDE047", 0.4), sw=3, rx=6))
    for k in range(0, 41):
        x = 48 + k * 7.6
        out.append(line(x, 120, x, 120 + (26 if k % 10 == 0 else 16 if k % 5 == 0 else 9), dark("#FDE047", 0.6), sw=2 if k % 10 else 3))
    for k, lab in enumerate(("0", "25", "50", "75", "100")):
        out.append(text(48 + k * 76, 164, lab, 17, c.ink))
    out += [rect(92, 42, 216, 54, WHITE, c.soft, sw=3, rx=14), text(200, 69, "1 m = 100 cm", 27, c.ink)]
    out += [rect(96, 214, 88, 40, c.acc[0], dark(c.acc[0]), sw=3, rx=10), text(140, 234, "2 m", 22, WHITE),
            rect(200, 214, 112, 40, c.acc[2], dark(c.acc[2]), sw=3, rx=10), text(256, 234, "35 cm", 22, WHITE)]
    return out


def m_kitchen_scale(c, v, rng):
    cx, cy, r = 200, 178, 86
    out = [shadow(200, 278, 110, 9, c),
           poly([(110, 58), (290, 58), (266, 80), (134, 80)], "#CBD5E1", dark("#CBD5E1", 0.4), sw=3),
           rect(150, 30, 100, 30, c.acc[1], dark(c.acc[1]), sw=3, rx=8),
           rect(96, 84, 208, 186, c.acc[0], dark(c.acc[0]), sw=4, rx=34),
           circle(cx, cy, r, WHITE, c.ink, sw=4)]
    for k in range(0, 11):
        deg = 135 + 27 * k
        x1, y1 = polar(cx, cy, r - (16 if k % 5 == 0 else 9), deg)
        x2, y2 = polar(cx, cy, r - 3, deg)
        out.append(line(x1, y1, x2, y2, c.ink, sw=3 if k % 5 == 0 else 2))
    nx, ny = polar(cx, cy, r - 14, 135 + 27 * rng.choice([3, 4, 6, 7]))
    out += [line(cx, cy, nx, ny, RED, sw=5), circle(cx, cy, 8, c.ink), text(cx, cy + 44, "kg", 22, c.ink)]
    return out

def m_multiples(c, v, rng):
    """A number chart: multiples of 3 ringed, multiples of 4 coloured in, their common ones both."""
    cell, cols, rows = 32, 10, 4
    x0, y0 = 200 - cols * cell / 2, 150 - rows * cell / 2 - 6
    out = card(x0 - 14, y0 - 14, cols * cell + 28, rows * cell + 28, c, rx=14)
    for i in range(1, cols * rows + 1):
        x, y = x0 + (i - 1) % cols * cell, y0 + (i - 1) // cols * cell
        out.append(rect(x, y, cell, cell, light(c.acc[0], 0.55) if i % 4 == 0 else WHITE, c.soft, sw=1.5))
        if i % 3 == 0:
            out.append(circle(x + cell / 2, y + cell / 2, cell / 2 - 3, "none", c.acc[3], sw=3))
        out.append(text(x + cell / 2, y + cell / 2, str(i), 13, c.ink, weight="bold" if i % 12 == 0 else "normal"))
    out += [rect(118, 246, 164, 34, WHITE, c.soft, sw=2, rx=17), text(200, 263, "3, 6, 9, 12, …", 16, c.ink)]
    return out


def m_factors(c, v, rng):
    """The factor pairs of 12 as rectangles of squares."""
    s = 15
    out = []
    shapes = [(1, 12, 44, 52), (2, 6, 44, 110), (3, 4, 214, 110)]
    cols = [c.acc[0], c.acc[2], c.acc[3]]
    for (rws, cls, x, y), col in zip(shapes, cols):
        out.append(rect(x + 4, y + 5, cls * s, rws * s, c.ink, opacity=0.12))
        for j in range(rws):
            for i in range(cls):
                out.append(rect(x + i * s, y + j * s, s, s, light(col, 0.25), dark(col, 0.3), sw=1.5))
        out.append(text(x + cls * s + 14, y + rws * s / 2, f"{rws}×{cls}", 15, c.ink, anchor="start"))
    out += [circle(300, 208, 46, WHITE, c.main, sw=5), text(300, 208, "12", 38, c.ink),
            text(120, 220, "1 2 3 4 6 12", 20, c.ink)]
    return out


def m_table_bars(c, v, rng):
    """A tally table turned into a bar chart."""
    vals = [4, 7, 3]
    cols = [c.acc[0], c.acc[3], c.acc[2]]
    out = card(22, 62, 150, 170, c, rx=14)
    for k, val in enumerate(vals):
        y = 96 + k * 50
        out.append(circle(48, y, 11, cols[k], dark(cols[k]), sw=2))
        for m in range(min(val, 4)):
            out.append(line(72 + m * 11, y - 14, 72 + m * 11, y + 14, c.ink, sw=3))
        if val >= 5:
            out.append(line(66, y + 10, 112, y - 10, RED, sw=3))
        for m in range(val - 5 if val >= 5 else 0):
            out.append(line(124 + m * 11, y - 14, 124 + m * 11, y + 14, c.ink, sw=3))
    out += [path("M184 150 L214 150", stroke=c.ink, sw=5), arrow_head(222, 150, 0, 14, c.ink)]
    out += card(236, 40, 146, 214, c, rx=14)
    base, unit = 226, 22
    out.append(line(254, base, 368, base, c.ink, sw=3))
    out.append(line(254, base, 254, 58, c.ink, sw=3))
    for k, val in enumerate(vals):
        x = 266 + k * 34
        out.append(rect(x, base - val * unit, 26, val * unit, cols[k], dark(cols[k]), sw=2, rx=3))
    return out


def m_cube_count(c, v, rng):
    """A cuboid of unit cubes, its count beside it."""
    a = 38
    out = [ellipse(170, 238, 118, 16, c.ink, opacity=0.12)]
    cw = a * math.cos(math.radians(30))
    cells = [(i, j, k) for i in range(3) for j in range(2) for k in range(2)]
    for i, j, k in sorted(cells, key=lambda t: (t[0] + t[1], t[2])):
        x = 170 + (i - j) * cw - cw
        y = 120 + (i + j) * a * 0.5 - k * a + a * 0.5
        out += iso_cube(x, y + a * 0.5, a, c.acc[0])
    out += [circle(322, 150, 50, WHITE, c.main, sw=6), text(322, 150, "12", 44, c.ink)]
    return out


def m_order_cards(c, v, rng):
    # Number cards from small to large, with the arrow they are ordered along.
    nums = rng.choice([(12, 35, 47, 80), (9, 26, 61, 94), (140, 415, 1045, 4150)])
    out = []
    for i, n in enumerate(nums):
        x, h = 34 + i * 86, 92 + i * 14
        out += card(x, 210 - h, 70, h, c, rx=14)
        out.append(text(x + 35, 210 - h / 2, str(n), 26 if n < 1000 else 20, c.ink))
    out += [line(40, 246, 350, 246, c.main, sw=6), poly([(350, 234), (372, 246), (350, 258)], c.main)]
    return out


def m_sort_boxes(c, v, rng):
    # Two labelled boxes with objects sorted into them, one still on its way.
    out = card(24, 120, 160, 120, c, rx=18) + card(216, 120, 160, 120, c, rx=18)
    out += [rect(24, 120, 160, 30, c.acc[0], rx=14), rect(216, 120, 160, 30, c.acc[1], rx=14)]
    for i in range(3):
        out += counter(64 + i * 40, 196, 16, c.acc[0])
    for i in range(2):
        out += block(276 + i * 42, 196, 30, c.acc[1])
    out += counter(200, 62, 20, c.acc[0])
    out += [line(200, 88, 130, 112, c.ink, sw=3, stroke_dasharray="6 6")]
    return out


# Grades 1 and 2: position words, direct comparison, tens and ones, halves and quarters.


def m_position(c, v, rng):
    out = [line(30, 236, 370, 236, c.ink, sw=4)]
    # a box in depth, a ball on it and another to its left
    out += [poly([(140, 132), (170, 108), (290, 108), (260, 132)], light(WOOD, 0.55), dark(WOOD, 0.1), sw=3),
            poly([(260, 132), (290, 108), (290, 212), (260, 236)], light(WOOD, 0.3), dark(WOOD, 0.1), sw=3),
            rect(140, 132, 120, 104, light(WOOD, 0.42), dark(WOOD, 0.1), sw=3)]
    out += counter(210, 88, 24, c.acc[2]) + counter(76, 210, 24, c.acc[0])
    # and a third in front of it, hiding part of the box
    out += [shadow(232, 250, 30, 5, c)] + counter(232, 226, 22, c.acc[1])
    return out


def m_lengths(c, v, rng):
    out = card(30, 50, 340, 200, c, rx=18)
    out.append(line(70, 62, 70, 238, RED, sw=3, stroke_dasharray="7 6"))
    for i, (w, col) in enumerate(((250, c.acc[2]), (160, c.acc[0]), (205, c.acc[3]))):
        y = 96 + i * 56
        out += [rect(70, y - 16, w - 30, 32, col, dark(col), sw=3, rx=4),
                poly([(40 + w, y - 16), (70 + w, y), (40 + w, y + 16)], "#FDE68A", dark(col), sw=3),
                circle(70 + w - 4, y, 4, c.ink)]
    return out


def m_weights(c, v, rng):
    out = [poly([(200, 96), (160, 262), (240, 262)], WOOD, dark(WOOD), sw=3)]
    lx, ly, rx_, ry = 70, 124, 330, 68
    out += [line(lx, ly, rx_, ry, c.ink, sw=10), circle(200, 96, 9, c.ink)]
    for px, py, r, col in ((lx, ly, 30, c.acc[0]), (rx_, ry, 40, c.acc[2])):
        out += [line(px, py, px - 44, py + 96, "#64748B", sw=2.5), line(px, py, px + 44, py + 96, "#64748B", sw=2.5),
                path(f"M{px - 56} {py + 96} H{px + 56} L{px + 40} {py + 110} H{px - 40} Z", fill="#CBD5E1",
                     stroke="#64748B", sw=2)]
        out += counter(px, py + 96 - r, r, col)
    return out


def m_tens_ones(c, v, rng):
    a, b = c.acc[2], c.acc[1]
    s = 12
    tens, ones = rng.choice([(4, 7), (5, 3), (6, 8)])
    out = []
    for t in range(tens):
        x = 46 + t * 24
        out.append(rect(x, 50, s, 10 * s, a, dark(a), sw=2.5))
        for k in range(1, 10):
            out.append(line(x, 50 + k * s, x + s, 50 + k * s, dark(a, 0.2), sw=1))
    for u in range(ones):
        out.append(rect(236 + (u % 3) * 22, 122 - (u // 3) * 22, s + 4, s + 4, b, dark(b), sw=2.5))
    out += rect(104, 200, 192, 64, WHITE, c.soft, sw=3, rx=32)
    out += [text(200, 232, f"{tens * 10} + {ones} = {tens * 10 + ones}", 30, c.ink)]
    return out


def m_number_bond(c, v, rng):
    whole, part = rng.choice([(56, 50), (73, 70), (48, 40)])
    out = [line(200, 90, 110, 206, c.ink, sw=6), line(200, 90, 290, 206, c.ink, sw=6)]
    for x, y, s_, col in ((200, 84, str(whole), c.acc[0]), (110, 210, str(part), c.acc[2]), (290, 210, "?", c.acc[1])):
        out += [circle(x, y, 52, WHITE, col, sw=6), text(x, y, s_, 40, c.ink)]
    return out


def m_half_shape(c, v, rng):
    out = [circle(112, 152, 84, c.ink, opacity=0.12, transform="translate(5 7)"), circle(112, 152, 84, WHITE, c.ink, sw=4),
           sector(112, 152, 84, 270, 450, c.acc[0], c.ink, sw=4)]
    x0, y0, sz = 232, 80, 140
    out += [rect(x0 + 5, y0 + 7, sz, sz, c.ink, opacity=0.12), rect(x0, y0, sz, sz, WHITE, c.ink, sw=4),
            rect(x0, y0, sz / 2, sz / 2, c.acc[2], c.ink, sw=4),
            line(x0 + sz / 2, y0, x0 + sz / 2, y0 + sz, c.ink, sw=4), line(x0, y0 + sz / 2, x0 + sz, y0 + sz / 2, c.ink, sw=4)]
    return out


def m_half_collection(c, v, rng):
    out = []
    for p, x in enumerate((110, 290)):
        out += [ellipse(x, 206, 78, 24, WHITE, c.soft, sw=3), ellipse(x, 202, 54, 13, c.pale)]
        for k, (dx, dy) in enumerate(((-34, -8), (0, -8), (34, -8), (-17, -40), (17, -40), (0, -72))):
            out += [apple(x + dx, 200 + dy, 16)]
    out += [line(200, 40, 200, 250, c.ink, sw=4, stroke_dasharray="10 8")]
    return out


def m_fdp_equal(c, v, rng):
    """A hundred square three quarters shaded, beside 3/4 = 0,75 = 75%."""
    s, x0, y0 = 17, 34, 66
    out = [rect(x0 + 5, y0 + 7, 10 * s, 10 * s, c.ink, opacity=0.12), rect(x0, y0, 10 * s, 10 * s, WHITE)]
    for k in range(100):
        if k < 75:
            out.append(rect(x0 + (k % 10) * s, y0 + (k // 10) * s, s, s, c.acc[3]))
    for k in range(11):
        out += [line(x0 + k * s, y0, x0 + k * s, y0 + 10 * s, c.soft, sw=1.2),
                line(x0, y0 + k * s, x0 + 10 * s, y0 + k * s, c.soft, sw=1.2)]
    out.append(rect(x0, y0, 10 * s, 10 * s, "none", c.ink, sw=3))
    out += card(228, 56, 150, 190, c)
    out += frac(303, 96, 3, 4, 26, c.ink)
    out += [text(303, 150, "0,75", 30, c.acc[0]), text(303, 204, "75%", 34, c.acc[2])]
    return out


def m_tile_pattern(c, v, rng):
    """Three figures of a tile pattern, each one tile wider, and the next one to find."""
    u, base, out = 24, 226, []
    x = 34
    for m in (1, 2, 3):
        for r in range(2):
            for k in range(m):
                out.append(rect(x + k * u, base - (r + 1) * u, u, u, c.acc[0], dark(c.acc[0], 0.35), sw=2))
        out.append(rect(x, base - 3 * u, u, u, c.acc[2], dark(c.acc[2], 0.35), sw=2))
        out.append(text(x + m * u / 2, base + 22, str(m), 18, c.ink))
        x += m * u + 30
    out += [path(f"M{x - 10} {base - 40} h26", stroke=c.ink, sw=4), arrow_head(x + 22, base - 40, 0, 13, c.ink)]
    out += [rect(x + 34, base - 3 * u - 4, 4 * u * 0.8 + 8, 3 * u + 8, WHITE, c.soft, sw=3, rx=10,
                 stroke_dasharray="8 6"),
            text(x + 34 + (4 * u * 0.8 + 8) / 2, base - 1.5 * u, "?", 40, c.ink)]
    out += [text(200, 70, "\u00D72  \u00F72  +7  \u22129", 28, c.ink)]
    return out


def m_triangle_area(c, v, rng):
    """A triangle on squared paper with its dashed height and the halving."""
    s, x0, y0, cols, rows = 26, 40, 52, 12, 7
    out = [rect(x0 + 5, y0 + 7, cols * s, rows * s, c.ink, opacity=0.12), rect(x0, y0, cols * s, rows * s, WHITE)]
    for k in range(cols + 1):
        out.append(line(x0 + k * s, y0, x0 + k * s, y0 + rows * s, c.soft, sw=1.2))
    for k in range(rows + 1):
        out.append(line(x0, y0 + k * s, x0 + cols * s, y0 + k * s, c.soft, sw=1.2))
    a, b, t = (x0 + s, y0 + 6 * s), (x0 + 9 * s, y0 + 6 * s), (x0 + 3 * s, y0 + 1 * s)
    out += [poly([a, b, t], light(c.acc[0], 0.35), dark(c.acc[0], 0.35), sw=4),
            line(t[0], t[1], t[0], a[1], c.acc[1], sw=3.5, stroke_dasharray="7 6"),
            rect(t[0], a[1] - 10, 10, 10, "none", c.acc[1], sw=2)]
    out += rect(236, 224, 150, 50, WHITE, c.soft, sw=3, rx=25)
    out += [text(311, 249, "a \u00D7 t : 2", 24, c.ink)]
    return out


def m_composite(c, v, rng):
    """An L-shape split in two, and a house of a rectangle and a triangle."""
    u = 22
    x0, y0 = 34, 78
    l_pts = [(x0, y0), (x0 + 3 * u, y0), (x0 + 3 * u, y0 + 4 * u), (x0 + 7 * u, y0 + 4 * u), (x0 + 7 * u, y0 + 7 * u),
             (x0, y0 + 7 * u)]
    out = [poly([(x + 5, y + 7) for x, y in l_pts], c.ink, opacity=0.12), poly(l_pts, c.acc[2], dark(c.acc[2], 0.35), sw=4),
           line(x0 + 3 * u, y0 + 4 * u, x0 + 3 * u, y0 + 7 * u, WHITE, sw=3, stroke_dasharray="7 6")]
    hx, hy, hw, hh = 236, 138, 130, 96
    roof = [(hx, hy), (hx + hw / 2, hy - 66), (hx + hw, hy)]
    out += [rect(hx + 5, hy + 7, hw, hh, c.ink, opacity=0.12), rect(hx, hy, hw, hh, c.acc[3], dark(c.acc[3], 0.35), sw=4),
            poly(roof, c.acc[0], dark(c.acc[0], 0.35), sw=4),
            line(hx + hw / 2, hy - 66, hx + hw / 2, hy, WHITE, sw=3, stroke_dasharray="7 6")]
    return out


def m_polygon_perimeter(c, v, rng):
    """A regular pentagon with equal-side marks, walked round by an arrow."""
    cx, cy, r = 170, 156, 92
    p = [polar(cx, cy, r, -90 + k * 72) for k in range(5)]
    out = [shadow(cx, 262, 80, 8, c), poly(p, c.acc[3], dark(c.acc[3], 0.35), sw=5)]
    for k in range(5):
        (xa, ya), (xb, yb) = p[k], p[(k + 1) % 5]
        mx, my = (xa + xb) / 2, (ya + yb) / 2
        dx, dy = xb - xa, yb - ya
        n = math.hypot(dx, dy)
        out.append(line(mx - dy / n * 10, my + dx / n * 10, mx + dy / n * 10, my - dx / n * 10, WHITE, sw=4))
    out += [circle(x, y, 7, c.ink) for x, y in p]
    arc = path(f"M{cx + r + 26} {cy} A{r + 26} {r + 26} 0 0 1 {cx} {cy + r + 26}", stroke=c.acc[0], sw=5,
               stroke_dasharray="3 10")
    out += [arc, arrow_head(cx, cy + r + 26, 180, 14, c.acc[0])]
    out += card(300, 112, 84, 84, c)
    out += [text(342, 154, "K", 44, c.ink)]
    return out


def m_journey(c, v, rng):
    """A bus between a departure board and an arrival board."""
    out = []
    for x, s in ((30, "07.45"), (266, "10.20")):
        out += [rect(x + 4, 46, 108, 52, c.ink, rx=12, opacity=0.13), rect(x, 40, 108, 52, c.ink, rx=12),
                rect(x + 6, 46, 96, 40, dark(c.ink, 0.4), rx=8), text(x + 54, 66, s, 24, "#A7F3D0")]
    out += [path("M150 66 H250", stroke=c.acc[1], sw=5, stroke_dasharray="4 10"), arrow_head(258, 66, 0, 14, c.acc[1])]
    bx, by = 92, 140
    body = c.acc[0]
    out += [shadow(bx + 110, by + 104, 118, 9, c),
            rect(bx, by, 220, 90, body, dark(body, 0.35), sw=4, rx=16)]
    for k in range(4):
        out.append(rect(bx + 14 + k * 50, by + 14, 40, 30, "#E0F2FE", dark(body, 0.35), sw=2, rx=6))
    out += [circle(bx + 50, by + 92, 18, c.ink), circle(bx + 50, by + 92, 7, WHITE),
            circle(bx + 170, by + 92, 18, c.ink), circle(bx + 170, by + 92, 7, WHITE),
            rect(bx + 204, by + 56, 12, 14, YELLOW, dark(YELLOW), sw=2, rx=3)]
    return out


# Ordered rules: the first whose keyword occurs in the title, sub-chapter or element wins.

# ----------------------------------------------------------------- grade 5: big numbers, KPK and FPB, more fractions


def m_million(c, v, rng):
    digits = "845302" if v % 2 == 0 else "610975"
    out = card(20, 58, 360, 184, c, rx=20)
    heads = ["RT", "PT", "Rb", "R", "P", "S"]
    cols = [c.acc[0], c.acc[0], c.acc[1], c.acc[2], c.acc[2], c.acc[3]]
    for i, d in enumerate(digits):
        x = 44 + i * 54
        out += [rect(x, 78, 46, 34, light(cols[i], 0.55), rx=8), text(x + 23, 95, heads[i], 16, c.ink),
                rect(x, 122, 46, 62, cols[i], dark(cols[i]), sw=3, rx=10),
                text(x + 23, 153, d, 38, WHITE if cols[i] != YELLOW else c.ink)]
    out += [text(200, 214, digits[:3] + "." + digits[3:], 32, c.main)]
    return out


def m_four_ops(c, v, rng):
    out = []
    signs = ["+", "\u2212", "\u00D7", ":"]
    for i, sgn in enumerate(signs):
        x, y = 64 + (i % 2) * 150, 56 + (i // 2) * 110
        col = c.acc[i % len(c.acc)]
        out += [rect(x + 4, y + 6, 120, 92, c.ink, rx=22, opacity=0.12), rect(x, y, 120, 92, col, dark(col), sw=3, rx=22),
                text(x + 60, y + 46, sgn, 58, WHITE if col != YELLOW else c.ink)]
    out += [rect(330, 92, 52, 120, WHITE, c.soft, sw=3, rx=14), text(356, 152, "=", 40, c.main)]
    return out


def m_savings(c, v, rng):
    pig = "#F9A8D4"
    out = [shadow(150, 250, 100, 10, c),
           ellipse(150, 170, 110, 78, pig, dark(pig, 0.35), sw=4),
           circle(252, 160, 30, pig, dark(pig, 0.35), sw=4), circle(262, 154, 5, dark(pig, 0.6)),
           poly([(96, 108), (118, 80), (132, 110)], pig, dark(pig, 0.35), sw=3),
           rect(86, 232, 26, 26, pig, dark(pig, 0.35), sw=3, rx=6), rect(186, 232, 26, 26, pig, dark(pig, 0.35), sw=3, rx=6),
           rect(118, 98, 64, 10, dark(pig, 0.5), rx=5), circle(124, 160, 6, dark(pig, 0.6))]
    out += coin(150, 66, 30, "#FBBF24", "1000", c.ink)
    note = light(c.acc[2], 0.3)
    out += [group([rect(292, 70, 96, 56, note, dark(note, 0.35), sw=3, rx=8), text(340, 98, "100.000", 15, dark(note, 0.6))],
                  transform="rotate(-12 340 98)"),
            group([rect(286, 146, 96, 56, light(c.acc[0], 0.35), dark(c.acc[0], 0.2), sw=3, rx=8),
                   text(334, 174, "50.000", 16, dark(c.acc[0], 0.5))], transform="rotate(8 334 174)")]
    return out


def m_lcm(c, v, rng):
    out = card(20, 50, 360, 200, c, rx=20)
    rows = ((4, c.acc[0], 100), (6, c.acc[1], 170))
    for step, col, y in rows:
        out.append(line(44, y, 356, y, c.ink, sw=3))
        for k in range(0, 13):
            x = 44 + k * 26
            out.append(line(x, y - 6, x, y + 6, c.ink, sw=2))
            if k % step == 0:
                out += counter(x, y - 22, 11, col)
        out.append(text(40, y + 26, "0", 14, c.ink))
    out += [rect(44 + 12 * 26 - 18, 64, 36, 150, "none", c.main, sw=4, rx=12), text(356, 228, "12", 22, c.main)]
    return out


def m_gcf(c, v, rng):
    out = []
    for b in range(3):
        x = 40 + b * 112
        out += [shadow(x + 48, 252, 50, 7, c), path(f"M{x} 120 Q{x - 12} 246 {x + 48} 246 Q{x + 108} 246 {x + 96} 120 Z",
                                                   fill=light(WOOD, 0.55), stroke=WOOD, sw=4),
                path(f"M{x} 120 Q{x + 48} 104 {x + 96} 120", stroke=WOOD, sw=5)]
        for k in range(3):
            out += counter(x + 24 + k * 24, 212, 10, c.acc[0])
        for k in range(2):
            out += counter(x + 36 + k * 24, 186, 10, c.acc[2])
    out += [rect(130, 36, 140, 50, WHITE, c.soft, sw=3, rx=14), text(200, 61, "FPB", 30, c.main)]
    return out


def m_fraction_subtract(c, v, rng):
    out = bar(40, 70, 320, 56, 6, [c.acc[0]] * 3 + [c.acc[1]] * 2, c.ink)
    for i in (3, 4):
        x = 40 + (i + 0.5) * 320 / 6
        out.append(path(f"M{num(x - 18)} 80 L{num(x + 18)} 116 M{num(x + 18)} 80 L{num(x - 18)} 116", stroke=c.ink, sw=4))
    out += frac(110, 210, 5, 6, 32, c.ink) + [text(168, 210, "\u2212", 36, c.ink)]
    out += frac(224, 210, 2, 6, 32, c.ink) + [text(278, 210, "=", 36, c.ink)] + frac(334, 210, 3, 6, 32, c.main)
    return out


def m_fraction_divide(c, v, rng):
    out = []
    w = 320 / 4
    for i in range(4):
        x = 40 + i * w
        out.append(rect(x, 66, w, 60, c.acc[0] if i < 3 else WHITE, c.ink, sw=3))
        out.append(line(x + w / 2, 70, x + w / 2, 122, c.ink, sw=2, stroke_dasharray="6 5"))
    for i in range(3):
        out.append(rect(40 + i * w + 3, 69, w / 2 - 3, 54, c.acc[2], opacity=0.85))
    out += frac(104, 214, 3, 4, 32, c.ink) + [text(160, 214, ":", 36, c.ink), text(198, 214, "2", 36, c.ink),
                                              text(240, 214, "=", 36, c.ink)] + frac(300, 214, 3, 8, 32, c.main)
    return out


def m_more_likely(c, v, rng):
    out = []
    for k, (cx, reds) in enumerate(((110, 5), (290, 2))):
        out += [shadow(cx, 250, 70, 8, c)]
        for i in range(6):
            col = c.acc[0] if i < reds else c.acc[2]
            out.append(sector(cx, 150, 76, -90 + i * 60, -30 + i * 60, col, WHITE, sw=4))
        out += [circle(cx, 150, 76, "none", c.ink, sw=4),
                poly([(cx, 150 - 58), (cx + 9, 150), (cx, 159), (cx - 9, 150)], c.ink, transform=f"rotate({30 + k * 100} {cx} 150)"),
                circle(cx, 150, 8, WHITE, c.ink, sw=3)]
    out += [circle(200, 150, 24, WHITE, c.main, sw=4), text(200, 150, ">", 30, c.main)]
    return out


RULES = [
    (("tampak",), m_views),
    (("menabung",), m_savings),
    (("satu juta",), m_million),
    (("operasi hitung", "berhitung sampai"), m_four_ops),
    (("kpk", "bertemu lagi"), m_lcm),
    (("fpb", "sama banyak ke kantong"), m_gcf),
    (("pengurangan pecahan", "mengurangkan pecahan"), m_fraction_subtract),
    (("pembagian pecahan", "membagi pecahan"), m_fraction_divide),
    (("lebih mungkin",), m_more_likely),
    (("kelipatan",), m_multiples),
    (("faktor",), m_factors),
    (("membuat diagram batang",), m_table_bars),
    (("menghitung volume",), m_cube_count),
    (("uang ribuan",), m_notes),
    (("ribuan",), m_thousands),
    (("menjumlahkan dan mengurangkan",), m_column_sum),
    (("pecahan dari kumpulan",), m_fraction_of_set),
    (("sentimeter dan meter", "meter ke sentimeter"), m_metre_tape),
    (("gram", "kilogram", "menimbang"), m_kitchen_scale),
    # Grade 6: equal fractions, decimals and percent; growing patterns; perimeter and area; journey times.
    (("persen senilai",), m_fdp_equal),
    (("pola membesar",), m_tile_pattern),
    (("luas segitiga",), m_triangle_area),
    (("bangun gabungan",), m_composite),
    (("keliling segi banyak",), m_polygon_perimeter),
    (("lama perjalanan",), m_journey),
    (("jaring",), m_cube_net),
    (("kubus satuan", "menyusun kubus"), m_unit_cubes),
    (("prisma",), m_prism),
    (("tabung", "kaleng"), m_cylinder),
    (("jari-jari", "diameter", "unsur-unsur lingkaran"), m_circle),
    (("peta", "koordinat", "berpetak"), m_coord_grid),
    (("koin", "dadu"), m_coin_dice),
    (("kelereng",), m_marbles),
    (("spinner", "putaran"), m_spinner),
    (("negatif", "suhu", "di bawah nol"), m_thermometer),
    (("bilangan bulat",), m_integers),
    (("persen", "diskon"), m_percent),
    (("timbangan", "sama dengan", "belum diketahui", "persamaan"), m_balance),
    (("kalimat matematika", "di dalam kotak"), m_equation_box),
    (("perbandingan", "resep", "rasio"), m_ratio),
    (("kecepatan", "jarak"), m_speed),
    (("debit", "bak mandi"), m_flow),
    (("penjumlahan pecahan", "menjumlahkan pecahan"), m_fraction_add),
    (("perkalian pecahan", "mengalikan pecahan"), m_fraction_times),
    (("senilai",), m_equivalent),
    (("sederhana",), m_simplify),
    (("desimal pada garis", "mengurutkan bilangan desimal"), m_decimal_line),
    (("persepuluhan", "perseratusan", "desimal"), m_hundred_grid),
    (("membandingkan pecahan",), m_fraction_wall),
    (("letak benda",), m_position),
    (("lebih panjang", "membandingkan panjang"), m_lengths),
    (("lebih berat", "membandingkan berat"), m_weights),
    (("puluhan dan satuan",), m_tens_ones),
    (("mengurai bilangan",), m_number_bond),
    (("seperempat bangun",), m_half_shape),
    (("kumpulan benda",), m_half_collection),
    (("pecahan", "setengah"), m_fraction_pies),
    (("tabel perkalian", "fakta perkalian"), m_times_table),
    (("pembagian", "berbagi"), m_share),
    (("perkalian", "penjumlahan berulang"), m_array),
    (("nilai tempat", "ratusan", "puluhan"), m_place_value),
    (("uang", "rupiah", "berbelanja"), m_money),
    (("lama kegiatan", "durasi"), m_elapsed),
    (("jam", "waktu"), m_clock),
    (("keliling",), m_perimeter),
    (("luas", "persegi satuan", "petak"), m_area),
    (("penggaris", "panjang", "satuan baku", "jengkal", "satuan tidak baku"), m_ruler),
    (("segi banyak", "titik sudut"), m_polygons),
    (("sudut",), m_angles),
    (("tangram",), m_tangram),
    (("kepingan", "banyak cara"), m_compose),
    (("bangun ruang",), m_solids),
    (("bangun datar", "segitiga", "segi empat"), m_flat_shapes),
    (("melompat", "pola naik", "lompat"), m_skip_count),
    (("pola",), m_pattern),
    (("memilah", "mengelompokkan benda"), m_sort_boxes),
    (("turus",), m_tally),
    (("piktogram", "diagram gambar", "mewakili"), m_pictogram),
    (("rata-rata", "pemusatan"), m_bar_chart),
    (("diagram batang", "frekuensi", "data"), m_bar_chart),
    (("pengurangan", "mengurangi"), m_subtract_line),
    (("penjumlahan", "menggabungkan"), m_add_groups),
    (("mengurutkan bilangan",), m_order_cards),
    (("membandingkan bilangan", "lebih banyak"), m_compare),
    (("membilang", "menghitung benda"), m_counting),
]

ELEMENT_FALLBACK = {
    "bilangan": m_counting, "geometri": m_flat_shapes, "pengukuran": m_ruler,
    "analisis data": m_bar_chart, "aljabar": m_balance, "peluang": m_spinner,
}


def choose_motif(item):
    hay = " ".join(str(item.get(k) or "") for k in ("Judul", "SubBab", "Elemen")).lower()
    for words, motif in RULES:
        # whole words only: "uang" must not fire inside "ruang", nor "peta" inside "petak"
        if any(re.search(r"(?<!\w)" + re.escape(w) + r"(?!\w)", hay) for w in words):
            return motif
    return ELEMENT_FALLBACK.get(str(item.get("Elemen") or "").lower(), m_counting)


# ----------------------------------------------------------------- page


def background(c, rng):
    deco = [circle(340 + rng.randint(-20, 20), 28, 104, WHITE, opacity=0.35),
            circle(28, 286 + rng.randint(-10, 10), 86, c.main, opacity=0.09),
            circle(380, 270, 40, WHITE, opacity=0.22)]
    return [tag("defs", tag("linearGradient", [tag("stop", offset=0, stop_color=light(c.main, 0.92)),
                                               tag("stop", offset=1, stop_color=light(c.main, 0.72))],
                            id="bg", x1=0, y1=0, x2=0.6, y2=1)),
            rect(0, 0, W, H, "url(#bg)")] + deco


def render_svg(item, variant, motif):
    c = Palette(str(item.get("Fase") or "A").strip().upper()[:1])
    seed = int(hashlib.sha256(str(item["ID"]).encode()).hexdigest()[:8], 16)
    rng = random.Random(seed)
    body = background(c, rng) + motif(c, variant, rng)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            + "".join(flatten(body)) + "</svg>\n")


def load_items(path):
    src = Path(path).read_text(encoding="utf-8")
    start, end = src.find("["), src.rfind("]")
    if start < 0 or end < start:
        raise SystemExit(f"{path}: no JSON array found")
    return json.loads(src[start : end + 1])


def converter():
    exe = shutil.which("rsvg-convert")
    if exe:
        return lambda svg, png: [exe, "-w", str(W), "-h", str(H), "-f", "png", "-o", str(png), str(svg)]
    exe = shutil.which("convert")
    if exe:
        return lambda svg, png: [exe, "-background", "none", "-density", "96", str(svg), "-resize",
                                 f"{W}x{H}!", f"PNG32:{png}"]
    raise SystemExit("need rsvg-convert (apt-get install librsvg2-bin) or ImageMagick's convert")


def shrink(png):
    """Re-encode as an 8-bit palette PNG when that is smaller; the art has few colours.

    Dithering keeps the background gradient free of visible bands; -strip drops the
    time stamps so that a rerun gives the same bytes.
    """
    exe = shutil.which("convert")
    if not exe:
        return
    tmp = png.with_suffix(".tmp.png")
    subprocess.run([exe, str(png), "-strip", "-dither", "FloydSteinberg", "-colors", "255",
                    "-define", "png:compression-level=9", f"PNG8:{tmp}"], check=True)
    if tmp.stat().st_size < png.stat().st_size:
        tmp.replace(png)
    else:
        tmp.unlink()


def main(argv=None):
    repo = Path(__file__).resolve().parents[2]
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--items", default=repo / "content/ruzar/items.js")
    ap.add_argument("--out", default=repo / "content/ruzar/thumbnails")
    ap.add_argument("--keep-svg", default=None, help="also write the SVG sources into this folder")
    args = ap.parse_args(argv)

    out_dir = Path(args.out)
    out_dir.mkdir(parents=True, exist_ok=True)
    svg_dir = Path(args.keep_svg) if args.keep_svg else None
    if svg_dir:
        svg_dir.mkdir(parents=True, exist_ok=True)
    to_png = converter()
    uses = {}
    written = 0
    with tempfile.TemporaryDirectory() as tmp:
        for item in load_items(args.items):
            item_id = str(item.get("ID") or "")
            if not SAFE_ID.match(item_id):
                print(f"skipped: unusable ID {item_id!r}", file=sys.stderr)
                continue
            motif = choose_motif(item)
            variant = uses.get(motif, 0)
            uses[motif] = variant + 1
            if item_id in OMITTED:
                continue
            svg = render_svg(item, variant, motif)
            svg_path = (svg_dir or Path(tmp)) / f"{item_id}.svg"
            svg_path.write_text(svg, encoding="utf-8")
            png = out_dir / f"{item_id}.png"
            subprocess.run(to_png(svg_path, png), check=True)
            shrink(png)
            written += 1
            print(f"{item_id}  {motif.__name__[2:]:<15} {png.stat().st_size / 1024:.1f} KB")
    print(f"{written} thumbnails in {out_dir}")


if __name__ == "__main__":
    main()
