#!/usr/bin/env python3
"""Writes Quentara's pictures as SVG files into assets/images/.

Usage:  python3 tools/assets/make_icons.py [--png]
        --png also renders assets/images/app-icon.png (256x256) and the desktop icons of
        assets/icons/hicolor/ (the sizes of HICOLOR_SIZES) with rsvg-convert
        (Debian: librsvg2-bin), or ImageMagick's `convert` when that is missing.

One flat style for everything: a 24x24 grid for the tool icons, dark slate outlines 1.5 units
wide with round joins, bold glyph strokes 2 units wide, and one small palette. A switch that is
off shows its picture greyed with a red slash.

Only what Qt's SVG Tiny renderer (QtSvg) draws is used: path, rect, circle, ellipse, line,
polyline, polygon, g with transforms, presentation attributes and linear gradients. No CSS, no
filters, no masks, no text.
"""

import math
import os
import shutil
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "images")

# Palette
INK = "#28344a"
BLUE = "#3b82c4"
BLUE_L = "#cfe2f5"
GREEN = "#2f9e5e"
GREEN_L = "#cdebd8"
RED = "#d9443b"
AMBER = "#f0a92e"
AMBER_L = "#fde6b0"
PAPER = "#ffffff"
GOLD = "#f0b429"
SILVER = "#b9c4cf"
BRONZE = "#d08b55"
GREY = "#8a929b"
GREY_L = "#dde1e5"

SW = 1.5  # outline width
GW = 2.0  # glyph stroke width


def f(v):
    """A number as short SVG text."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Style:
    """Colours of one drawing; the greyed variant maps every colour to grey."""

    def __init__(self, grey=False):
        self.grey = grey

    def c(self, colour):
        if not self.grey:
            return colour
        if colour in (INK, BLUE, GREEN, RED, AMBER, GOLD, BRONZE):
            return GREY
        if colour == PAPER:
            return "#f4f5f6"
        return GREY_L


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{f(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


def outline(st, fill, stroke=INK, width=SW):
    return dict(fill=st.c(fill) if fill != "none" else "none", stroke=st.c(stroke),
                stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def glyph(st, colour, width=GW):
    return dict(fill="none", stroke=st.c(colour), stroke_width=width,
                stroke_linejoin="round", stroke_linecap="round")


def rect(x, y, w, h, rx=0, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, **kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)}/>'


def path(d, **kw):
    return f'<path {attrs(d=d, **kw)}/>'


def polygon(points, **kw):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon {attrs(points=pts, **kw)}/>'


def group(items, transform=None):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}>" + "".join(items) + "</g>"


def svg(body, size=24, width=None, height=None, defs=""):
    w = width or size
    h = height or size
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + (f"<defs>{defs}</defs>\n" if defs else "")
            + "\n".join(body) + "\n</svg>\n")


def slash():
    """The red slash of a switch that is off, with a white halo so it reads on any colour."""
    return [line(4, 4, 20, 20, stroke="#ffffff", stroke_width=4.5, stroke_linecap="round"),
            line(4, 4, 20, 20, stroke=RED, stroke_width=2.2, stroke_linecap="round")]


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc(cx, cy, r, start, end, sweep=1):
    """Path data of a circular arc from angle start to end (degrees, clockwise on screen)."""
    x1, y1 = arc_point(cx, cy, r, start)
    x2, y2 = arc_point(cx, cy, r, end)
    span = (end - start) % 360 if sweep else (start - end) % 360
    large = 1 if span > 180 else 0
    return f"M{f(x1)} {f(y1)} A{f(r)} {f(r)} 0 {large} {sweep} {f(x2)} {f(y2)}"


def star(cx, cy, r_out, r_in, points=5):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------------------------------------
# Drawings on the 24 grid. Each returns a list of SVG elements.

def podium(st):
    return [rect(2.5, 13.5, 6, 8, **outline(st, SILVER)),
            rect(15.5, 15.5, 6, 6, **outline(st, BRONZE)),
            rect(8.5, 10, 7, 11.5, **outline(st, GOLD)),
            polygon(star(12, 5.2, 3.6, 1.5), **outline(st, GOLD, width=1.2))]


def results_list(st):
    items = [rect(4, 2.5, 16, 19, rx=1.5, **outline(st, PAPER))]
    for y, medal in ((7.5, GOLD), (12, SILVER), (16.5, BRONZE)):
        items.append(circle(8, y, 1.8, **outline(st, medal, width=1)))
        items.append(line(11.5, y, 16.8, y, **glyph(st, INK, SW)))
    return items


def replay_plus(st):
    items = [path(arc(12, 12, 8, -40, 250), **glyph(st, BLUE, 2.2))]
    # arrow head at the end of the arc (angle 250 deg), pointing along the arc
    ex, ey = arc_point(12, 12, 8, 250)
    tx, ty = math.cos(math.radians(340)), math.sin(math.radians(340))  # tangent direction
    nx, ny = -ty, tx
    tip = (ex + tx * 3.4, ey + ty * 3.4)
    items.append(polygon([tip, (ex + nx * 3, ey + ny * 3), (ex - nx * 3, ey - ny * 3)],
                         **outline(st, BLUE, stroke=BLUE, width=1)))
    items.append(line(12, 8.3, 12, 15.7, **glyph(st, GREEN, 2.6)))
    items.append(line(8.3, 12, 15.7, 12, **glyph(st, GREEN, 2.6)))
    return items


def help_mark(st):
    return [circle(12, 12, 9.5, **outline(st, BLUE)),
            path("M9.1 9.4 A2.95 2.95 0 1 1 13.6 11.9 C12.5 12.6 12 13.2 12 14.6",
                 **glyph(st, PAPER, 2.4)),
            circle(12, 17.6, 1.35, fill=st.c(PAPER))]


def speaker(st, fill=INK):
    return [path("M3 9 H7 L12.5 4.5 V19.5 L7 15 H3 Z", **outline(st, fill))]


def sound_on(st):
    return speaker(st) + [
        path(arc(12.5, 12, 4, -50, 50), **glyph(st, BLUE)),
        path(arc(12.5, 12, 7.8, -50, 50), **glyph(st, BLUE)),
    ]


def sound_off():
    st = Style(grey=True)
    return speaker(st) + [line(15.5, 9, 21.5, 15, **glyph(Style(), RED, 2.4)),
                          line(21.5, 9, 15.5, 15, **glyph(Style(), RED, 2.4))]


def cylinder(st, cx, top, rx, ry, bottom, fill=BLUE_L):
    left, right = cx - rx, cx + rx
    body = (f"M{f(left)} {f(top)} V{f(bottom)} A{f(rx)} {f(ry)} 0 0 0 {f(right)} {f(bottom)} "
            f"V{f(top)}")
    items = [path(body, **outline(st, fill)),
             ellipse(cx, top, rx, ry, **outline(st, fill))]
    step = (bottom - top) / 3
    for i in (1, 2):
        y = top + step * i
        items.append(path(f"M{f(left)} {f(y)} A{f(rx)} {f(ry)} 0 0 0 {f(right)} {f(y)}",
                          **glyph(st, INK, 1.2)))
    return items


def pencil(st, x, y, length=10.5):
    body = length - 2.6
    return group([
        rect(-1.6, -1.7, 1.6, 3.4, **outline(st, RED, width=1.2)),
        rect(0, -1.7, body, 3.4, **outline(st, AMBER, width=1.2)),
        polygon([(body, -1.7), (length, 0), (body, 1.7)], **outline(st, AMBER_L, width=1.2)),
    ], transform=f"translate({f(x)} {f(y)}) rotate(-45)")


def training_record(st):
    return cylinder(st, 10, 5.5, 7, 2.5, 17.5) + [pencil(st, 13.2, 21.3)]


def fat_arrow(st, x_from, x_to, y, fill):
    """A filled arrow pointing from x_from to x_to on the line y."""
    d = 1 if x_to > x_from else -1
    head = x_to - d * 4.2
    pts = [(x_to, y), (head, y - 4.5), (head, y - 2), (x_from, y - 2),
           (x_from, y + 2), (head, y + 2), (head, y + 4.5)]
    return polygon(pts, **outline(st, fill, width=1.2))


def db_import(st):
    return cylinder(st, 8, 4.5, 6, 2.2, 17.5) + [fat_arrow(st, 22.8, 11.5, 16.5, GREEN)]


def db_export(st):
    return cylinder(st, 8, 4.5, 6, 2.2, 17.5) + [fat_arrow(st, 11.5, 22.8, 16.5, BLUE)]


def padlock(st, closed):
    if closed:
        shackle = path("M8 11 V7.5 A4 4 0 0 1 16 7.5 V11", **glyph(st, INK, 2.4))
        body = AMBER
    else:
        shackle = path("M8 11 V5.5 A4 4 0 0 1 16 5.5 V7.5", **glyph(st, INK, 2.4))
        body = GREEN_L
    return [shackle,
            rect(4.5, 10.5, 15, 11, rx=1.8, **outline(st, body)),
            circle(12, 15, 1.6, fill=st.c(INK)),
            line(12, 15.5, 12, 18.5, **glyph(st, INK, 1.6))]


def stopwatch(st, running=True):
    items = [rect(10.3, 1.8, 3.4, 2.4, rx=0.6, **outline(st, INK, width=1)),
             line(18.3, 6.2, 19.8, 4.7, **glyph(st, INK)),
             circle(12, 13.5, 8, **outline(st, PAPER if running else GREY_L))]
    if running:
        x, y = arc_point(12, 13.5, 6.3, 30)
        items.append(path(f"M12 13.5 V7.2 A6.3 6.3 0 0 1 {f(x)} {f(y)} Z", fill=AMBER))
        items.append(circle(12, 13.5, 8, fill="none", stroke=BLUE, stroke_width=2.2))
        items.append(line(12, 13.5, 12, 7.8, **glyph(st, RED, 2)))
    else:
        items.append(line(12, 13.5, 12, 8.2, **glyph(st, INK, 2)))
    items.append(circle(12, 13.5, 1.3, fill=st.c(INK)))
    return items


def person(st, cx, top, scale, fill):
    head_r = 3.4 * scale
    hy = top + head_r
    sh = hy + head_r + 1.6 * scale
    w = 6.8 * scale
    bottom = sh + 6.6 * scale
    body = (f"M{f(cx - w)} {f(bottom)} C{f(cx - w)} {f(sh + 1.2 * scale)} {f(cx - w * 0.55)} {f(sh)} "
            f"{f(cx)} {f(sh)} C{f(cx + w * 0.55)} {f(sh)} {f(cx + w)} {f(sh + 1.2 * scale)} "
            f"{f(cx + w)} {f(bottom)} Z")
    return [path(body, **outline(st, fill)), circle(cx, hy, head_r, **outline(st, fill))]


def name_tag(st):
    return person(st, 9, 2.5, 1.0, BLUE) + [
        rect(12.5, 13, 9.5, 7.5, rx=1.2, **outline(st, PAPER)),
        line(14.5, 15.6, 20, 15.6, **glyph(st, RED, 1.4)),
        line(14.5, 18, 18.3, 18, **glyph(st, INK, 1.2)),
    ]


def network(st):
    items = []
    for y in (2.5, 8.5):
        items.append(rect(4, y, 16, 5.5, rx=1.2, **outline(st, BLUE_L)))
        items.append(circle(7.2, y + 2.75, 1, fill=st.c(GREEN)))
        items.append(line(10.5, y + 2.75, 16.8, y + 2.75, **glyph(st, INK, 1.2)))
    items.append(line(12, 14, 12, 19.5, **glyph(st, INK, SW)))
    items.append(line(4, 19.5, 20, 19.5, **glyph(st, INK, SW)))
    for x in (4, 12, 20):
        items.append(rect(x - 2, 17.5, 4, 4, rx=0.8, **outline(st, AMBER, width=1.2)))
    return items


def printer(st):
    return [rect(7, 2.5, 10, 6.5, **outline(st, PAPER)),
            rect(2.5, 8.5, 19, 9, rx=1.8, **outline(st, BLUE_L)),
            circle(18, 11.5, 1, fill=st.c(GREEN)),
            rect(6.5, 14, 11, 7.5, **outline(st, PAPER)),
            line(8.8, 17, 15.2, 17, **glyph(st, INK, 1.2)),
            line(8.8, 19.3, 13.5, 19.3, **glyph(st, INK, 1.2))]


def calendar(st):
    items = [rect(3.5, 5, 17, 16, rx=1.5, **outline(st, PAPER)),
             path("M3.5 10 V6.5 A1.5 1.5 0 0 1 5 5 H19 A1.5 1.5 0 0 1 20.5 6.5 V10 Z",
                  **outline(st, RED)),
             line(8, 2.8, 8, 7, **glyph(st, INK)),
             line(16, 2.8, 16, 7, **glyph(st, INK))]
    for j, y in enumerate((12.3, 16.3)):
        for i, x in enumerate((6.2, 10.4, 14.6)):
            colour = BLUE if (i, j) == (2, 1) else INK
            items.append(rect(x, y, 2.8, 2.6, fill=st.c(colour)))
    return items


def folder(st):
    return [path("M2.5 19.5 V5.5 A1 1 0 0 1 3.5 4.5 H9 L11 7 H19.5 A1 1 0 0 1 20.5 8 V10",
                 **outline(st, AMBER_L)),
            path("M2.5 19.5 L5.5 10.5 H22 L19 19.5 Z", **outline(st, AMBER))]


def info(st):
    return [circle(12, 12, 9.5, **outline(st, PAPER, stroke=BLUE, width=2)),
            circle(12, 7.4, 1.4, fill=st.c(BLUE)),
            line(12, 10.8, 12, 17.2, **glyph(st, BLUE, 2.6))]


def computer(st):
    return [rect(2.5, 3.5, 19, 13, rx=1.5, **outline(st, INK)),
            rect(4.5, 5.5, 15, 9, fill=st.c(BLUE_L)),
            path("M10 16.5 L9.2 20.5 H14.8 L14 16.5", **outline(st, SILVER)),
            line(6.5, 20.8, 17.5, 20.8, **glyph(st, INK, SW))]


def trash(st):
    return [line(3.5, 6, 20.5, 6, **glyph(st, INK)),
            path("M9 6 V3.8 H15 V6", **glyph(st, INK, SW)),
            path("M5.5 6 L6.8 21 H17.2 L18.5 6", **outline(st, GREY_L)),
            line(9.6, 9.5, 10, 17.8, **glyph(st, INK, 1.2)),
            line(14.4, 9.5, 14, 17.8, **glyph(st, INK, 1.2))]


def floppy(st):
    return [path("M3 4.5 A1.5 1.5 0 0 1 4.5 3 H17 L21 7 V19.5 A1.5 1.5 0 0 1 19.5 21 H4.5 "
                 "A1.5 1.5 0 0 1 3 19.5 Z", **outline(st, BLUE)),
            rect(7, 3, 9, 5.5, **outline(st, SILVER, width=1.2)),
            rect(6.5, 12.5, 11, 8.5, **outline(st, PAPER, width=1.2)),
            line(8.5, 15.5, 15.5, 15.5, **glyph(st, INK, 1.1)),
            line(8.5, 18, 13.5, 18, **glyph(st, INK, 1.1))]


def tile_windows(st):
    items = []
    for x in (2.5, 12.5):
        items.append(rect(x, 4, 9, 16, rx=1.2, **outline(st, PAPER)))
        items.append(path(f"M{f(x)} 8 V5.2 A1.2 1.2 0 0 1 {f(x + 1.2)} 4 H{f(x + 7.8)} "
                          f"A1.2 1.2 0 0 1 {f(x + 9)} 5.2 V8 Z", **outline(st, BLUE)))
    return items


def close_x(st):
    return [circle(12, 12, 9.5, **outline(st, RED)),
            line(8.3, 8.3, 15.7, 15.7, **glyph(st, PAPER, 2.6)),
            line(15.7, 8.3, 8.3, 15.7, **glyph(st, PAPER, 2.6))]


def document_export(st):
    return [path("M4 2.5 H13 L17 6.5 V21.5 H4 Z", **outline(st, PAPER)),
            path("M13 2.5 V6.5 H17", **glyph(st, INK, 1.2)),
            line(6.5, 10, 13.5, 10, **glyph(st, INK, 1.2)),
            line(6.5, 13, 11, 13, **glyph(st, INK, 1.2)),
            line(6.5, 16, 10, 16, **glyph(st, INK, 1.2)),
            fat_arrow(st, 11.5, 22.8, 16.5, BLUE)]


def progress_chart(st):
    """A chart on paper: two axes, a rising line with dots and its dashed average."""
    points = [(6.5, 16), (10, 12.5), (13.5, 14), (17, 8.5), (20, 6)]
    items = [rect(2.5, 2.5, 19, 19, rx=1.5, **outline(st, PAPER)),
             path("M5 5 V19 H20", **glyph(st, INK, 1.2)),
             path("M6.5 15.5 L10 14.2 L13.5 13.2 L17 11.3 L20 9.5",
                  stroke_dasharray="1.6,1.4", **glyph(st, AMBER, 1.2)),
             path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in points), **glyph(st, BLUE, 1.6))]
    for x, y in points:
        items.append(circle(x, y, 1.3, **outline(st, BLUE, stroke=BLUE, width=0.6)))
    return items


def bolt_points():
    return [(14.5, 1.8), (4.8, 13.6), (11.3, 13.6), (9.3, 22.2), (19.2, 9.8), (12.7, 9.8),
            (14.5, 1.8)][:-1]


def stress_up():
    return [polygon(bolt_points(), **outline(Style(), AMBER_L))]


def stress_down():
    return [rect(1, 1, 22, 22, rx=3, fill="#2f4a72", stroke=INK, stroke_width=1),
            rect(2, 2, 20, 2.2, rx=1, fill="#1f3352"),
            polygon(bolt_points(), fill="#ffd23f", stroke="#ffffff", stroke_width=1.2,
                    stroke_linejoin="round")]


def stress_disabled():
    return [polygon(bolt_points(), **outline(Style(grey=True), AMBER_L))]


def range_ruler():
    st = Style()
    items = [rect(1.5, 13, 21, 8, rx=1, **outline(st, AMBER_L))]
    for i in range(12):
        x = 3.5 + i * (17 / 11)
        h = 4 if i in (0, 11) else (3 if i == 5 else 2)
        items.append(line(x, 13.5, x, 13.5 + h, **glyph(st, INK, 1 if h < 4 else 1.3)))
    items.append(line(5.5, 7, 18.5, 7, **glyph(st, BLUE, GW)))
    items.append(polygon([(2.5, 7), (6.5, 4), (6.5, 10)], fill=BLUE, stroke=BLUE,
                         stroke_width=1, stroke_linejoin="round"))
    items.append(polygon([(21.5, 7), (17.5, 4), (17.5, 10)], fill=BLUE, stroke=BLUE,
                         stroke_width=1, stroke_linejoin="round"))
    return items


def task_stack():
    st = Style()
    return [rect(8, 2.5, 13.5, 15, rx=1.5, **outline(st, BLUE_L)),
            rect(5.25, 4.75, 13.5, 15, rx=1.5, **outline(st, BLUE_L)),
            rect(2.5, 7, 13.5, 15, rx=1.5, **outline(st, PAPER)),
            line(7.3, 10.5, 6.3, 19, **glyph(st, INK, 1.5)),
            line(11.3, 10.5, 10.3, 19, **glyph(st, INK, 1.5)),
            line(4.9, 13, 13.6, 13, **glyph(st, INK, 1.5)),
            line(4.5, 16.5, 13.2, 16.5, **glyph(st, INK, 1.5))]


def players():
    st = Style()
    return person(st, 15.5, 2, 0.8, RED) + person(st, 8.5, 5, 0.9, GREEN)


# ---------------------------------------------------------------------------------------------
# Program icon and the splash picture.

def digit_strokes(ch):
    """Path data of a digit or operator in a 6 by 10 box, drawn as rounded strokes."""
    return {
        "0": "M3 0.5 C0.3 0.5 0.3 9.5 3 9.5 C5.7 9.5 5.7 0.5 3 0.5 Z",
        "1": "M1.2 2.6 L3.4 0.5 V9.5",
        "2": "M0.8 2.6 C1.2 0.1 5.4 0.2 5.2 2.8 C5 4.6 2.5 6 0.6 9.5 H5.6",
        "3": "M0.8 1.6 C2 0 5.3 0.3 5.1 2.5 C5 4.2 3.4 4.8 2.3 4.8 C4 4.8 5.6 5.7 5.4 7.4 "
             "C5.2 9.9 1.6 10.2 0.5 8.3",
        "4": "M4.2 9.5 V0.6 L0.4 6.8 H5.8",
        "5": "M5.3 0.5 H1.3 L0.9 4.4 C2.9 3.4 5.6 4.2 5.5 6.8 C5.4 9.9 1.6 10.1 0.5 8.3",
        "7": "M0.5 0.5 H5.6 L2.2 9.5",
        "8": "M3 4.7 C0.6 4.7 0.8 0.5 3 0.5 C5.2 0.5 5.4 4.7 3 4.7 C0.3 4.7 0.3 9.5 3 9.5 "
             "C5.7 9.5 5.7 4.7 3 4.7 Z",
        "9": "M5.4 3.2 C5.4 -0.4 0.6 -0.3 0.6 3.2 C0.6 6.2 5.4 6.4 5.4 3.2 C5.4 7 4 9.5 1 9.3",
        "+": "M3 2 V8 M0 5 H6",
        "-": "M0 5 H6",
        "x": "M0.8 2.8 L5.2 7.2 M5.2 2.8 L0.8 7.2",
        "=": "M0 3.5 H6 M0 6.5 H6",
    }[ch]


def divide_sign(cx, cy, scale, colour):
    return [line(cx - 3 * scale, cy, cx + 3 * scale, cy, stroke=colour,
                 stroke_width=1.6 * scale, stroke_linecap="round"),
            circle(cx, cy - 2.6 * scale, 0.95 * scale, fill=colour),
            circle(cx, cy + 2.6 * scale, 0.95 * scale, fill=colour)]


def symbol(ch, x, y, scale, colour, width=1.6):
    """A digit or operator with its box's top-left corner at (x, y)."""
    if ch == "/":
        return group(divide_sign(3, 5, 1, colour), transform=f"translate({f(x)} {f(y)}) scale({f(scale)})")
    return path(digit_strokes(ch), fill="none", stroke=colour, stroke_width=width,
                stroke_linecap="round", stroke_linejoin="round",
                transform=f"translate({f(x)} {f(y)}) scale({f(scale)})")


def app_icon():
    defs = ('<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#4f97dc"/><stop offset="1" stop-color="#2a5d9c"/>'
            '</linearGradient>')
    body = [rect(2, 2, 60, 60, rx=13, fill="url(#bg)", stroke="#1f4677", stroke_width=1.5),
            rect(8.5, 10.5, 47, 43, rx=4, fill="#f7f1e3", stroke=INK, stroke_width=2.5)]
    rows = [(21, 1, RED), (32, 1, GREEN), (43, 2, AMBER)]
    for y, count, colour in rows:
        body.append(line(12, y, 52, y, stroke="#7a8696", stroke_width=2, stroke_linecap="round"))
        # counted beads at the left, the rest waiting at the right
        for i in range(count):
            body.append(ellipse(17.5 + i * 9, y, 4.4, 4.9, fill=colour, stroke=INK, stroke_width=1.6))
        for i in range(2):
            body.append(ellipse(38 + i * 9, y, 4.4, 4.9, fill=SILVER, stroke=INK, stroke_width=1.6))
    return svg(body, width=64, height=64, defs=defs)


def splash():
    W, H = 273, 233
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#e6f1fb"/><stop offset="1" stop-color="#fdf5e2"/>'
            '</linearGradient>'
            '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#fff6c8"/><stop offset="1" stop-color="#f5b52e"/>'
            '</linearGradient>')
    body = [rect(0, 0, W, H, fill="url(#sky)")]
    cx, cy = 136.5, 98
    # rays
    for deg in range(-180, 1, 30):
        x1, y1 = arc_point(cx, cy, 50, deg)
        x2, y2 = arc_point(cx, cy, 64, deg)
        body.append(line(x1, y1, x2, y2, stroke=AMBER, stroke_width=4, stroke_linecap="round"))
    # bulb glass
    body.append(path(f"M{f(cx - 14)} {f(cy + 44)} C{f(cx - 14)} {f(cy + 28)} {f(cx - 38)} {f(cy + 18)} "
                     f"{f(cx - 38)} {f(cy - 4)} C{f(cx - 38)} {f(cy - 26)} {f(cx - 20)} {f(cy - 40)} "
                     f"{f(cx)} {f(cy - 40)} C{f(cx + 20)} {f(cy - 40)} {f(cx + 38)} {f(cy - 26)} "
                     f"{f(cx + 38)} {f(cy - 4)} C{f(cx + 38)} {f(cy + 18)} {f(cx + 14)} {f(cy + 28)} "
                     f"{f(cx + 14)} {f(cy + 44)} Z",
                     fill="url(#glass)", stroke=INK, stroke_width=3, stroke_linejoin="round"))
    # highlight
    body.append(path(f"M{f(cx - 26)} {f(cy - 6)} C{f(cx - 26)} {f(cy - 20)} {f(cx - 16)} {f(cy - 28)} "
                     f"{f(cx - 6)} {f(cy - 30)}", fill="none", stroke="#ffffff", stroke_width=4,
                     stroke_linecap="round"))
    # filament drawn as "1+1" glowing inside the bulb
    body.append(symbol("1", cx - 22, cy - 6, 2.0, RED, width=1.5))
    body.append(symbol("+", cx - 6, cy - 6, 2.0, INK, width=1.5))
    body.append(symbol("1", cx + 10, cy - 6, 2.0, GREEN, width=1.5))
    # screw base
    for i in range(3):
        y = cy + 46 + i * 7
        body.append(rect(cx - 15, y, 30, 6, rx=3, fill=SILVER if i % 2 == 0 else "#9aa6b2",
                         stroke=INK, stroke_width=2))
    body.append(path(f"M{f(cx - 8)} {f(cy + 67)} H{f(cx + 8)} L{f(cx + 4)} {f(cy + 74)} H{f(cx - 4)} Z",
                     fill=INK))

    # floating bubbles with digits and operators around the bulb
    bubbles = [
        (34, 40, 20, BLUE, "7"), (30, 120, 17, GREEN, "+"), (66, 186, 18, AMBER, "3"),
        (236, 42, 19, RED, "x"), (242, 122, 18, BLUE, "/"), (206, 188, 19, GREEN, "9"),
        (84, 28, 12, AMBER, "-"), (192, 22, 12, GREEN, "2"), (28, 200, 11, RED, "="),
        (252, 204, 11, AMBER, "5"), (96, 212, 10, BLUE, "4"), (176, 214, 10, RED, "8"),
    ]
    for x, y, r, colour, ch in bubbles:
        body.append(circle(x, y, r, fill=colour, stroke=INK, stroke_width=2))
        s = r / 9.5
        if ch == "/":
            body.extend(divide_sign(x, y, s * 1.15, "#ffffff"))
        else:
            body.append(symbol(ch, x - 3 * s * 1.1, y - 5 * s * 1.1, s * 1.1, "#ffffff",
                               width=1.9))
    return svg(body, width=W, height=H, defs=defs)


# ---------------------------------------------------------------------------------------------

def tool_icons():
    on, off = Style(), Style(grey=True)
    return {
        0: ("results table (ranking podium)", podium(on)),
        1: ("start the chosen drill again", replay_plus(on)),
        2: ("spare: print", printer(on)),
        3: ("help", help_mark(on)),
        4: ("sound on", sound_on(on)),
        5: ("sound off", sound_off()),
        6: ("training record (database with pencil)", training_record(on)),
        7: ("spare: calendar / date range", calendar(on)),
        8: ("spare: open folder", folder(on)),
        9: ("spare: information", info(on)),
        10: ("lock on (closed padlock)", padlock(on, True)),
        11: ("lock off (open padlock)", padlock(on, False)),
        12: ("time limit on (running stopwatch)", stopwatch(on, True)),
        13: ("time limit off (greyed stopwatch, slashed)", stopwatch(off, False) + slash()),
        14: ("enter name on (person with name tag)", name_tag(on)),
        15: ("enter name off (greyed, slashed)", name_tag(off) + slash()),
        16: ("network settings (server on a network)", network(on)),
        17: ("import into the local database (training record tool bar)", db_import(on)),
        18: ("spare: local computer", computer(on)),
        19: ("spare: delete", trash(on)),
        20: ("spare: save", floppy(on)),
        21: ("export the database as CSV files (training record tool bar)", db_export(on)),
        22: ("spare: windows side by side", tile_windows(on)),
        23: ("results table shown (switch 'no results table' off)", results_list(on)),
        24: ("results table suppressed (switch 'no results table' on)", results_list(on) + slash()),
    }


def render_png(source, target, size):
    """Renders an SVG file to a PNG of size x size pixels. rsvg-convert (Debian: librsvg2-bin)
    draws gradients correctly; ImageMagick's own SVG reader does not, so it is only a fallback
    for drawings without gradients."""
    if shutil.which("rsvg-convert"):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", target, source],
                       check=True)
    else:
        subprocess.run(["convert", "-background", "none", "-density", "384", source,
                        "-resize", f"{size}x{size}", "-depth", "8", target], check=True)


# The program icon for the desktop's icon theme, installed under share/icons/hicolor/; the SVG
# itself is installed as the scalable size.
HICOLOR = os.path.join(os.path.dirname(OUT), "icons", "hicolor")
HICOLOR_SIZES = (16, 24, 32, 48, 64, 128, 256)
DESKTOP_ID = "org.quentara.Quentara"


def render_desktop_icons():
    for size in HICOLOR_SIZES:
        folder = os.path.join(HICOLOR, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        render_png(os.path.join(OUT, "app-icon.svg"), os.path.join(folder, f"{DESKTOP_ID}.png"), size)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {}
    meanings = []
    for index, (meaning, items) in tool_icons().items():
        name = f"icon-{index:02d}.svg"
        files[name] = svg(items)
        meanings.append((name, meaning))
    on = Style()
    others = {
        "stress-up.svg": ("stress switch released", svg(stress_up())),
        "stress-down.svg": ("stress switch pressed (active)", svg(stress_down())),
        "stress-disabled.svg": ("stress switch disabled (lock on)", svg(stress_disabled())),
        "range.svg": ("picture beside the range box, shown 32 px wide", svg(range_ruler())),
        "tasks.svg": ("picture beside the task count", svg(task_stack())),
        "players.svg": ("picture beside the player count", svg(players())),
        "print.svg": ("results table: print", svg(printer(on))),
        "export.svg": ("results table: save as text file", svg(document_export(on))),
        "close.svg": ("results table: close", svg(close_x(on))),
        "chart.svg": ("results table and training record: progress chart", svg(progress_chart(on))),
        "app-icon.svg": ("program icon (abacus showing 1 + 1 = 2)", app_icon()),
        "splash.svg": ("splash and info picture, 273 x 233", splash()),
    }
    for name, (meaning, text) in others.items():
        files[name] = text
        meanings.append((name, meaning))

    for name, text in files.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)

    with open(os.path.join(OUT, "README.md"), "w", encoding="utf-8", newline="\n") as fh:
        fh.write("# Pictures\n\n"
                 "Made by `tools/assets/make_icons.py`; do not edit the SVG files by hand, change the\n"
                 "script and run `python3 tools/assets/make_icons.py --png` from the repository root.\n\n"
                 "`icon-NN.svg` is picture NN of the main tool row's image list. Spare pictures are\n"
                 "not used by the tool row today; they keep the list complete and are free for new\n"
                 "commands.\n\n"
                 "| File | Shows |\n|---|---|\n")
        for name, meaning in meanings:
            fh.write(f"| `{name}` | {meaning} |\n")
        fh.write("| `app-icon.png` | the program icon rendered at 256 x 256 for the window icon |\n")

    if "--png" in sys.argv[1:]:
        render_png(os.path.join(OUT, "app-icon.svg"), os.path.join(OUT, "app-icon.png"), 256)
        render_desktop_icons()
    print(f"wrote {len(files)} SVG files to {OUT}")


if __name__ == "__main__":
    main()
