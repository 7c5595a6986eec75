#!/usr/bin/env python3
"""Checks Quentara's own assets for the faults that would only show when the program runs:
a wave file that QSoundEffect cannot play or that clicks, a help topic that F1 cannot find, a
read-me file that lost its CR LF line ends, an SVG that QtSvg does not draw.

Usage:  python3 tools/assets/check_assets.py      (exit status 1 and a list of faults if any)
"""

import os
import re
import struct
import sys
import wave
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
faults = []


def fault(msg):
    faults.append(msg)


# --- Wave files ---------------------------------------------------------------------------------

SOUNDS = {
    # name: (shortest, longest) in seconds
    "NO.wav": (0.15, 1.5), "Pfiff.wav": (0.3, 1.5), "ok.wav": (0.1, 1.5),
    "great.wav": (0.2, 1.5), "gut.wav": (0.2, 1.5), "cancel.wav": (0.2, 1.5),
    "kuerzen.wav": (0.2, 1.5), "three.wav": (0.5, 2.5),
}
BEEPS = {"error.wav": (0.1, 0.3), "question.wav": (0.1, 0.3), "default.wav": (0.1, 0.3)}


def check_wave(path, shortest, longest):
    name = os.path.relpath(path, ROOT)
    if not os.path.isfile(path):
        fault(f"{name}: missing")
        return None
    try:
        with wave.open(path, "rb") as w:  # the wave module reads only integer PCM
            channels, width, rate, frames = (w.getnchannels(), w.getsampwidth(),
                                             w.getframerate(), w.getnframes())
            data = w.readframes(frames)
    except (wave.Error, EOFError) as e:
        fault(f"{name}: not a PCM wave file ({e})")
        return None
    if channels != 1 or width != 2 or rate not in (22050, 44100):
        fault(f"{name}: {channels} channels, {8 * width} bit, {rate} Hz; "
              f"wanted mono 16-bit at 22050 or 44100 Hz")
        return None
    seconds = frames / rate
    if not shortest <= seconds <= longest:
        fault(f"{name}: {seconds:.2f} s long, wanted {shortest} to {longest} s")
    samples = struct.unpack(f"<{frames}h", data[:2 * frames])
    peak = max(abs(s) for s in samples) if samples else 0
    if peak < 0.35 * 32768:
        fault(f"{name}: peak {peak} is too quiet; not normalised")
    if peak >= 32767:
        fault(f"{name}: clipped")
    # A sound that jumps from silence to full level, or back, clicks: it must begin and end
    # near zero and stay low for its first and last millisecond.
    edge = max(1, rate // 1000)
    for where, part, first in (("start", samples[:edge], samples[:1]),
                               ("end", samples[-edge:], samples[-1:])):
        if part and (abs(first[0]) > 0.01 * 32768 or max(abs(s) for s in part) > 0.35 * 32768):
            fault(f"{name}: no fade at the {where}; it would click")
    return samples


sound_data = {}
for n, (lo, hi) in SOUNDS.items():
    sound_data[n] = check_wave(os.path.join(ROOT, "assets", "sounds", n), lo, hi)
beep_data = {}
for n, (lo, hi) in BEEPS.items():
    beep_data[n] = check_wave(os.path.join(ROOT, "src", "plugins", "sound", "beeps", n), lo, hi)
for group in (sound_data, beep_data):
    seen = {}
    for n, s in group.items():
        if s is not None:
            if s in seen.values():
                fault(f"{n}: the same sound as another file")
            seen[n] = s


# --- Help files -----------------------------------------------------------------------------------

TOPICS = [1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17]
# The help viewer finds a topic by exactly this anchor and takes the text up to the next one.
ANCHOR = re.compile(r'<a\s+name="topic-(\d+)"\s*>\s*</a>', re.IGNORECASE)
EXTERNAL = re.compile(r'<(img|link|script|style|iframe|object)\b|\bsrc\s*=|href\s*=\s*"(?!#)|'
                      r'url\(', re.IGNORECASE)


def check_help(name, topics, must_contain=()):
    path = os.path.join(ROOT, "assets", "help", name)
    if not os.path.isfile(path):
        fault(f"{name}: missing")
        return
    try:
        text = open(path, encoding="utf-8").read()
    except UnicodeDecodeError as e:
        fault(f"{name}: not UTF-8 ({e})")
        return
    found = [int(m.group(1)) for m in ANCHOR.finditer(text)]
    for t in topics:
        if found.count(t) != 1:
            fault(f"{name}: topic {t} has {found.count(t)} anchors, wanted 1")
    names = set(re.findall(r'<a\s+name="([^"]+)"', text, re.IGNORECASE))
    for target in re.findall(r'href="#([^"]+)"', text):
        if target not in names:
            fault(f"{name}: link to #{target} leads nowhere")
    contents = text[:ANCHOR.search(text).start()] if found else text
    for t in topics:
        if f'href="#topic-{t}"' not in contents:
            fault(f"{name}: the contents do not link to topic {t}")
    m = EXTERNAL.search(text)
    if m:
        fault(f"{name}: refers to an outside resource near '{text[m.start():m.start() + 40]}'")
    # each topic must have a heading right after its anchor
    for m in ANCHOR.finditer(text):
        if not re.match(r"\s*<h[1-3]>", text[m.end():]):
            fault(f"{name}: topic {m.group(1)} does not start with a heading")
    for word in must_contain:
        if word not in text:
            fault(f"{name}: does not mention {word!r}")
    # The help window takes its search prompt and the title of the contents from the document.
    for key in ("help-contents", "help-search"):
        if not re.search(r'<meta\s+name="%s"\s+content="[^"]+"' % key, text):
            fault(f"{name}: no <meta name=\"{key}\"> for the help window")
    # Every topic says what its window or control is for and how to use it, not just a line.
    anchors = list(ANCHOR.finditer(text))
    for i, m in enumerate(anchors):
        end = anchors[i + 1].start() if i + 1 < len(anchors) else len(text)
        words = len(re.sub(r"<[^>]*>", " ", text[m.end():end]).split())
        if words < 60:
            fault(f"{name}: topic {m.group(1)} has only {words} words")


check_help("QuentaraEn.hlp", TOPICS, ["Quentara.ini", "Mogeln verhindern", "ScoreQen"])
check_help("QuentaraDe.hlp", TOPICS, ["Quentara.ini", "Mogeln verhindern", "ScoreQen", "ü", "ä"])
check_help("LOCALSHARE.hlp", [16])


# --- Read-me files --------------------------------------------------------------------------------

for name in ("ReadMeEn.txt", "ReadMeDe.txt"):
    path = os.path.join(ROOT, "assets", "readme", name)
    if not os.path.isfile(path):
        fault(f"{name}: missing")
        continue
    raw = open(path, "rb").read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        fault(f"{name}: not UTF-8 ({e})")
        continue
    if re.search(rb"(?<!\r)\n", raw) or re.search(rb"\r(?!\n)", raw):
        fault(f"{name}: has line ends other than CR LF")
    if not raw.endswith(b"\r\n"):
        fault(f"{name}: the last line has no line end")
    for word in ("Quentara 1.2.0", "ScoreQen", "Quentara.ini"):
        if word not in text:
            fault(f"{name}: does not mention {word!r}")


# --- Pictures ---------------------------------------------------------------------------------------

SVG_NS = "{http://www.w3.org/2000/svg}"
ALLOWED_ELEMENTS = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline",
                    "polygon", "linearGradient", "stop"}
ALLOWED_ATTRIBUTES = {"xmlns", "version", "baseProfile", "width", "height", "viewBox", "id", "d",
                      "x", "y", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2", "y2", "points",
                      "fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin",
                      "opacity", "fill-opacity", "stroke-opacity", "transform", "offset",
                      "stop-color", "stop-opacity", "gradientUnits"}
IMAGES = os.path.join(ROOT, "assets", "images")
EXTRA_IMAGES = ["stress-up.svg", "stress-down.svg", "stress-disabled.svg", "range.svg",
                "tasks.svg", "players.svg", "print.svg", "export.svg", "close.svg",
                "app-icon.svg", "splash.svg"]


def check_svg(name, view_box=None):
    path = os.path.join(IMAGES, name)
    if not os.path.isfile(path):
        fault(f"{name}: missing")
        return None
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        fault(f"{name}: not well-formed XML ({e})")
        return None
    for el in root.iter():
        tag = el.tag.replace(SVG_NS, "")
        if tag not in ALLOWED_ELEMENTS:
            fault(f"{name}: uses <{tag}>, which these pictures avoid (QtSvg Tiny, no font dependence)")
        for a in el.attrib:
            if a not in ALLOWED_ATTRIBUTES:
                fault(f"{name}: uses the attribute {a!r}")
        for a in ("fill", "stroke"):
            v = el.attrib.get(a, "")
            if v.startswith("url(") and not re.fullmatch(r"url\(#[\w-]+\)", v):
                fault(f"{name}: {a} refers outside the file")
    if view_box and root.attrib.get("viewBox") != view_box:
        fault(f"{name}: viewBox {root.attrib.get('viewBox')!r}, wanted {view_box!r}")
    return open(path, "rb").read()


icons = {}
for i in range(25):
    data = check_svg(f"icon-{i:02d}.svg", "0 0 24 24")
    if data is not None:
        if data in icons.values():
            fault(f"icon-{i:02d}.svg: the same picture as another tool-row image")
        icons[i] = data
for name in EXTRA_IMAGES:
    check_svg(name, "0 0 273 233" if name == "splash.svg" else None)
png = os.path.join(IMAGES, "app-icon.png")
if not os.path.isfile(png):
    fault("app-icon.png: missing")
else:
    head = open(png, "rb").read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", head[16:24]) != (256, 256):
        fault("app-icon.png: not a 256 x 256 PNG")


if faults:
    print("\n".join(faults))
    sys.exit(1)
print("assets OK")
