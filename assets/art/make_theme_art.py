#!/usr/bin/env python3
"""Writes the SVG art of the game's looks into assets/art/: the twelve full-screen backgrounds
(Sprites/Backgrounds/bg_N, spBg_N), their shop covers (Bg_Cover_SA), the UI skin set of every
background (Bg_UISkins_SA, SpBg_UISkins_SA), the two looks of special and bonus levels
(SpecialLevelUI_SA) and the shop's tube pictures (Pipe_x3_SA), drawn from the board's own skins.
Run it again after changing a recipe; the SVGs are committed.

A background is a 9:16 picture (1080 x 1920 units). The board sits over its middle, so the middle
stays calm; on a wide screen its top and up to a fifth of its bottom fall off the screen, on a tall
one about an eighth of each side, so nothing that matters sits near the edges."""
import json
import math
import os
import random
import sys

ROOT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ROOT)
import make_board_art as board  # noqa: E402  (the tube skins the shop pictures show)

W, H = 1080, 1920


def svg(w, h, body, view=None, px=None):
    vw, vh = view or (w, h)
    pw, ph = px or (w, h)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw}" height="{ph}" viewBox="0 0 {vw} {vh}">\n'
            f'{body}</svg>\n')


def save(folder, name, text):
    path = os.path.join(ROOT, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name + ".svg"), "w") as f:
        f.write(text)


def save_meta(folder, meta):
    with open(os.path.join(ROOT, folder, "sprites.json"), "w") as f:
        json.dump(meta, f, indent=1, sort_keys=True)
        f.write("\n")


def clear(folder):
    path = os.path.join(ROOT, folder)
    if os.path.isdir(path):
        for n in os.listdir(path):
            if n.endswith(".svg"):
                os.remove(os.path.join(path, n))


# ---- themes ---------------------------------------------------------------------------------
# sky: gradient stops top to bottom; ui: (light, dark, deep) of the buttons; scene: the drawing;
# rim: the light edge of its buttons (gold on the special looks, which are won, not bought).
class Theme:
    def __init__(self, key, sky, ui, scene, rim="#ffffff"):
        self.key, self.sky, self.ui, self.scene, self.rim = key, sky, ui, scene, rim


def sky_gradient(gid, stops):
    n = len(stops) - 1
    s = "".join(f'<stop offset="{i / n:.2f}" stop-color="{c}"/>' for i, c in enumerate(stops))
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{s}</linearGradient>'


def glow_defs():
    return ('<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="18"/></filter>'
            '<filter id="haze" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="60"/></filter>'
            '<radialGradient id="spot"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')


def hills(y, amp, color, opacity, seed, waves=3, width=W):
    r = random.Random(seed)
    pts = []
    phase = r.uniform(0, math.tau)
    for i in range(0, 41):
        x = width * i / 40
        yy = y - amp * (0.55 * math.sin(phase + i / 40 * math.tau * waves / 2)
                        + 0.45 * math.sin(phase * 1.7 + i / 40 * math.tau * waves))
        pts.append(f"{x:.0f} {yy:.0f}")
    return (f'<path d="M0 {H} L{" L".join(pts)} L{width} {H} Z" fill="{color}" fill-opacity="{opacity}"/>\n')


def stars(seed, count, y0, y1, color="#ffffff", big=False):
    r = random.Random(seed)
    out = ""
    for _ in range(count):
        x, y = r.uniform(40, W - 40), r.uniform(y0, y1)
        s = r.uniform(2, 5)
        out += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s:.1f}" fill="{color}" fill-opacity="{r.uniform(0.35, 0.9):.2f}"/>'
    if big:
        for _ in range(5):
            x, y = r.uniform(120, W - 120), r.uniform(y0, y1)
            out += (f'<path d="{board.star_path(x, y, 16, 4, 4)}" fill="{color}" fill-opacity="0.85"/>'
                    f'<circle cx="{x:.0f}" cy="{y:.0f}" r="26" fill="url(#spot)" fill-opacity="0.35"/>')
    return out + "\n"


def bokeh(seed, count, color, y0=0, y1=H, rmin=40, rmax=140, op=(0.05, 0.14)):
    r = random.Random(seed)
    out = ""
    for _ in range(count):
        out += (f'<circle cx="{r.uniform(0, W):.0f}" cy="{r.uniform(y0, y1):.0f}" r="{r.uniform(rmin, rmax):.0f}" '
                f'fill="{color}" fill-opacity="{r.uniform(*op):.2f}"/>')
    return out + "\n"


def scene_dusk():
    return (bokeh(11, 10, "#9fb4ff", 0, 1200) + stars(1, 70, 60, 900, big=True) +
            '<circle cx="600" cy="400" r="230" fill="url(#spot)" fill-opacity="0.16"/>'
            '<mask id="crescent"><rect x="0" y="0" width="1080" height="1920" fill="#ffffff"/>'
            '<circle cx="650" cy="368" r="98" fill="#000000"/></mask>'
            '<circle cx="600" cy="400" r="110" fill="#fff3c4" mask="url(#crescent)"/>\n' +
            hills(1560, 70, "#2c2f63", 0.9, 3) + hills(1690, 60, "#252554", 1, 4) + hills(1810, 40, "#1d1c45", 1, 5))


def scene_sunset():
    return ('<circle cx="540" cy="1500" r="250" fill="#ffc98a" fill-opacity="0.45"/>'
            '<circle cx="540" cy="1500" r="520" fill="url(#spot)" fill-opacity="0.18"/>\n' +
            "".join(f'<rect x="0" y="{1330 + k * 40}" width="{W}" height="12" fill="#ff9a7a" fill-opacity="0.3"/>'
                    for k in range(4)) + "\n" +
            bokeh(21, 8, "#fff0d0", 0, 900) +
            '<path d="M-40 420 Q260 360 520 430 T1120 400" fill="none" stroke="#ffd2b0" stroke-opacity="0.35" stroke-width="26" stroke-linecap="round"/>'
            '<path d="M120 560 Q380 510 640 570" fill="none" stroke="#ffd2b0" stroke-opacity="0.25" stroke-width="18" stroke-linecap="round"/>\n' +
            hills(1560, 70, "#a8456e", 0.9, 6, 2) + hills(1690, 60, "#7e3366", 1, 7, 2) + hills(1820, 40, "#58245a", 1, 8, 3))


def scene_ocean():
    rays = "".join(f'<path d="M{x} -20 L{x + 90} -20 L{x + 320} 1500 L{x + 150} 1500 Z" fill="#bff6ff" fill-opacity="0.07"/>'
                   for x in (40, 300, 560, 820))
    r = random.Random(31)
    bubbles = ""
    for _ in range(34):
        x, y, s = r.uniform(60, W - 60), r.uniform(100, 1800), r.uniform(6, 22)
        bubbles += (f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s:.0f}" fill="#ffffff" fill-opacity="0.08" stroke="#dffcff" '
                    f'stroke-opacity="0.45" stroke-width="3"/>'
                    f'<circle cx="{x - s * 0.35:.0f}" cy="{y - s * 0.35:.0f}" r="{s * 0.25:.1f}" fill="#ffffff" fill-opacity="0.6"/>')
    weeds = ""
    for i, x in enumerate((150, 230, 860, 940, 560)):
        h = 260 + 60 * (i % 3)
        weeds += (f'<path d="M{x} {H} Q{x - 50} {H - h * 0.4} {x + 10} {H - h * 0.7} T{x - 10} {H - h}" fill="none" '
                  f'stroke="#1e9a7a" stroke-opacity="0.7" stroke-width="22" stroke-linecap="round"/>')
    return (rays + "\n" + bubbles + "\n" + hills(1760, 50, "#0b4a5a", 0.9, 9, 3) + weeds + "\n" +
            hills(1860, 30, "#e8c98a", 0.55, 10, 4))


def pine(x, base, h, color, op):
    w = h * 0.42
    return (f'<path d="M{x} {base - h} L{x + w * 0.5} {base - h * 0.55} L{x + w * 0.3} {base - h * 0.55} '
            f'L{x + w * 0.7} {base - h * 0.15} L{x + w * 0.15} {base - h * 0.15} L{x + w * 0.15} {base} '
            f'L{x - w * 0.15} {base} L{x - w * 0.15} {base - h * 0.15} L{x - w * 0.7} {base - h * 0.15} '
            f'L{x - w * 0.3} {base - h * 0.55} L{x - w * 0.5} {base - h * 0.55} Z" fill="{color}" fill-opacity="{op}"/>')


def scene_forest():
    r = random.Random(41)
    flies = "".join(f'<circle cx="{r.uniform(80, W - 80):.0f}" cy="{r.uniform(300, 1700):.0f}" r="{r.uniform(4, 8):.0f}" '
                    f'fill="#f4ff9a" fill-opacity="{r.uniform(0.5, 0.95):.2f}"/>' for _ in range(28))
    glow = '<circle cx="300" cy="260" r="380" fill="url(#spot)" fill-opacity="0.16"/>'
    back = "".join(pine(x, 1640 + (i % 2) * 30, 380 + (i * 37) % 120, "#2e6b47", 0.75)
                   for i, x in enumerate(range(-20, W + 80, 110)))
    front = "".join(pine(x, 1900, 470 + (i * 53) % 140, "#173d2a", 1)
                    for i, x in enumerate(range(30, W + 80, 150)))
    return (glow + bokeh(42, 8, "#d9ffb0", 0, 900, op=(0.04, 0.1)) + hills(1600, 40, "#2a5e3e", 0.8, 11) +
            back + "\n" + hills(1760, 30, "#1b4a31", 1, 12) + front + "\n" + hills(1870, 20, "#11301f", 1, 27) +
            flies + "\n")


def blossom(x, y, s, color, op=0.9):
    petals = "".join(f'<ellipse cx="{x:.0f}" cy="{y - s:.0f}" rx="{s * 0.6:.1f}" ry="{s:.1f}" '
                     f'transform="rotate({k * 72} {x:.0f} {y:.0f})" fill="{color}" fill-opacity="{op}"/>' for k in range(5))
    return petals + f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s * 0.35:.1f}" fill="#fff2a8"/>'


def scene_blossom():
    r = random.Random(51)
    branch = ('<path d="M-20 240 Q200 250 330 170 Q420 110 560 120" fill="none" stroke="#6a3450" stroke-width="26" stroke-linecap="round"/>'
              '<path d="M200 235 Q260 320 380 330" fill="none" stroke="#6a3450" stroke-width="14" stroke-linecap="round"/>'
              '<path d="M1100 1500 Q900 1520 800 1620 Q720 1700 600 1700" fill="none" stroke="#6a3450" stroke-width="24" stroke-linecap="round"/>')
    flowers = "".join(blossom(x, y, s, c) for x, y, s, c in
                      ((120, 215, 34, "#ffd1e3"), (260, 200, 28, "#ffe4ef"), (350, 150, 36, "#ffc2da"),
                       (470, 105, 30, "#ffd1e3"), (380, 330, 26, "#ffe4ef"), (560, 120, 24, "#ffc2da"),
                       (960, 1520, 36, "#ffd1e3"), (820, 1610, 30, "#ffe4ef"), (700, 1680, 34, "#ffc2da"),
                       (900, 1570, 22, "#ffe4ef")))
    petals = ""
    for _ in range(26):
        x, y, a = r.uniform(60, W - 60), r.uniform(300, 1800), r.uniform(0, 180)
        petals += (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="14" ry="8" transform="rotate({a:.0f} {x:.0f} {y:.0f})" '
                   f'fill="#ffe4ef" fill-opacity="{r.uniform(0.45, 0.85):.2f}"/>')
    return (bokeh(52, 12, "#ffe8f2", 0, H, op=(0.06, 0.14)) + hills(1700, 60, "#a2557f", 0.55, 13, 2) +
            hills(1830, 40, "#82406a", 0.8, 14, 3) + branch + "\n" + flowers + "\n" + petals + "\n")


def scene_aurora():
    bands = ""
    for i, (c, y, op) in enumerate((("#5effc0", 330, 0.35), ("#7ab8ff", 470, 0.28), ("#c07aff", 600, 0.22))):
        bands += (f'<path d="M-100 {y + 160} C200 {y - 120} 420 {y + 240} 640 {y + 20} S960 {y - 160} 1200 {y + 60}" '
                  f'fill="none" stroke="{c}" stroke-opacity="{op}" stroke-width="{150 - i * 30}" filter="url(#soft)"/>')
    snow = ('<path d="M0 1500 L180 1340 L300 1430 L470 1250 L640 1420 L780 1300 L1080 1520 L1080 1920 L0 1920 Z" fill="#1c3a52"/>'
            '<path d="M430 1290 L470 1250 L515 1295 L490 1310 L470 1290 L450 1312 Z" fill="#dff4ff" fill-opacity="0.8"/>'
            '<path d="M150 1368 L180 1340 L212 1368 L194 1378 L180 1366 L166 1380 Z" fill="#dff4ff" fill-opacity="0.8"/>'
            '<path d="M745 1330 L780 1300 L820 1332 L798 1344 L780 1330 L762 1346 Z" fill="#dff4ff" fill-opacity="0.8"/>')
    return (stars(61, 90, 40, 1250) + bands + "\n" + snow + hills(1720, 40, "#16304a", 1, 15) +
            hills(1850, 30, "#112639", 1, 16))


def leaf(x, y, s, a, color, op):
    return (f'<path d="M{x} {y - s} Q{x + s * 0.8} {y} {x} {y + s} Q{x - s * 0.8} {y} {x} {y - s} Z" '
            f'transform="rotate({a:.0f} {x:.0f} {y:.0f})" fill="{color}" fill-opacity="{op:.2f}"/>'
            f'<path d="M{x} {y - s} L{x} {y + s}" transform="rotate({a:.0f} {x:.0f} {y:.0f})" stroke="#5a2a12" '
            f'stroke-opacity="{op * 0.5:.2f}" stroke-width="2"/>')


def scene_autumn():
    r = random.Random(71)
    leaves = "".join(leaf(r.uniform(60, W - 60), r.uniform(200, 1750), r.uniform(14, 26), r.uniform(0, 360),
                          r.choice(["#ffb347", "#ff7f3f", "#e8503a", "#ffd36b"]), r.uniform(0.55, 0.9))
                     for _ in range(34))
    trees = ""
    for x, h, c in ((170, 330, "#c2512a"), (900, 380, "#d9782f"), (760, 280, "#b8432a")):
        trees += (f'<rect x="{x - 12}" y="{1700 - h * 0.45}" width="24" height="{h * 0.5}" fill="#4a2412"/>'
                  f'<circle cx="{x}" cy="{1700 - h * 0.6}" r="{h * 0.32:.0f}" fill="{c}" fill-opacity="0.85"/>'
                  f'<circle cx="{x - h * 0.18:.0f}" cy="{1700 - h * 0.5:.0f}" r="{h * 0.22:.0f}" fill="{c}" fill-opacity="0.85"/>'
                  f'<circle cx="{x + h * 0.2:.0f}" cy="{1700 - h * 0.52:.0f}" r="{h * 0.2:.0f}" fill="{c}" fill-opacity="0.85"/>')
    return ('<circle cx="300" cy="440" r="120" fill="#ffd98a" fill-opacity="0.8"/>'
            '<circle cx="300" cy="440" r="300" fill="url(#spot)" fill-opacity="0.22"/>\n' +
            hills(1600, 60, "#7a3a1e", 0.8, 17, 2) + trees + hills(1760, 40, "#5a2a16", 1, 18) +
            hills(1870, 25, "#441f10", 1, 19) + leaves + "\n")


def snowflake(x, y, s, op):
    arms = "".join(f'<path d="M{x} {y} L{x} {y - s} M{x} {y - s * 0.6} L{x - s * 0.25} {y - s * 0.8} M{x} {y - s * 0.6} '
                   f'L{x + s * 0.25} {y - s * 0.8}" transform="rotate({k * 60} {x:.0f} {y:.0f})"/>' for k in range(6))
    return f'<g stroke="#ffffff" stroke-opacity="{op:.2f}" stroke-width="{max(2, s / 9):.1f}" stroke-linecap="round">{arms}</g>'


def scene_frost():
    r = random.Random(81)
    flakes = "".join(snowflake(r.uniform(80, W - 80), r.uniform(120, 1500), r.uniform(14, 34), r.uniform(0.35, 0.8))
                     for _ in range(16))
    dots = "".join(f'<circle cx="{r.uniform(0, W):.0f}" cy="{r.uniform(0, H):.0f}" r="{r.uniform(3, 7):.0f}" fill="#ffffff" '
                   f'fill-opacity="{r.uniform(0.3, 0.7):.2f}"/>' for _ in range(60))
    peaks = ('<path d="M-40 1560 L220 1260 L360 1400 L560 1180 L760 1420 L900 1300 L1120 1560 L1120 1920 L-40 1920 Z" fill="#5a7fb8"/>'
             '<path d="M490 1260 L560 1180 L640 1272 L600 1290 L560 1256 L520 1296 Z" fill="#f2f8ff"/>'
             '<path d="M170 1318 L220 1260 L272 1322 L240 1334 L220 1310 L196 1338 Z" fill="#f2f8ff"/>'
             '<path d="M860 1346 L900 1300 L944 1352 L916 1360 L900 1342 L880 1364 Z" fill="#f2f8ff"/>')
    return (bokeh(82, 10, "#e8f4ff", 0, 1100) + flakes + "\n" + peaks + hills(1700, 40, "#8fb0dc", 1, 20) +
            hills(1840, 30, "#c6daf2", 1, 21) + dots + "\n")


def palm_leaf(x, y, length, angle, color):
    a = math.radians(angle)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a)
    nx, ny = -math.sin(a) * length * 0.16, math.cos(a) * length * 0.16
    mx, my = (x + ex) / 2, (y + ey) / 2
    return (f'<path d="M{x:.0f} {y:.0f} Q{mx + nx:.0f} {my + ny:.0f} {ex:.0f} {ey:.0f} Q{mx - nx:.0f} {my - ny:.0f} '
            f'{x:.0f} {y:.0f} Z" fill="{color}"/>')


def scene_lagoon():
    leaves = "".join(palm_leaf(-30, 120, 420, a, "#0f6b52") for a in (-10, 15, 40, 65))
    leaves += "".join(palm_leaf(1110, 1780, 400, a, "#0c5a45") for a in (190, 215, 240, 265))
    r = random.Random(91)
    glints = "".join(f'<rect x="{r.uniform(100, 980):.0f}" y="{r.uniform(1250, 1800):.0f}" width="{r.uniform(30, 90):.0f}" '
                     f'height="6" rx="3" fill="#e9fff4" fill-opacity="{r.uniform(0.25, 0.6):.2f}"/>' for _ in range(26))
    return ('<circle cx="560" cy="400" r="120" fill="#fff6c8" fill-opacity="0.75"/>'
            '<circle cx="560" cy="400" r="330" fill="url(#spot)" fill-opacity="0.25"/>\n' +
            hills(1260, 30, "#17806a", 0.6, 22, 2) + '<rect x="0" y="1240" width="1080" height="680" fill="#1f9a80" fill-opacity="0.35"/>' +
            glints + "\n" + leaves + "\n" + bokeh(92, 8, "#ffffff", 0, 1100, op=(0.04, 0.09)))


def scene_galaxy():
    nebula = ('<ellipse cx="300" cy="520" rx="420" ry="200" fill="#ff5fd0" fill-opacity="0.22" filter="url(#haze)"/>'
              '<ellipse cx="820" cy="1300" rx="380" ry="240" fill="#5fb8ff" fill-opacity="0.2" filter="url(#haze)"/>')
    planet = ('<circle cx="560" cy="400" r="95" fill="#ffb86a"/>'
              '<path d="M465 400 A95 95 0 0 0 655 400" fill="#e0884a" fill-opacity="0.6"/>'
              '<ellipse cx="560" cy="405" rx="170" ry="34" fill="none" stroke="#ffe3b0" stroke-opacity="0.85" stroke-width="12" '
              'transform="rotate(-18 560 405)"/>'
              '<circle cx="200" cy="1640" r="70" fill="#8a7aff"/><circle cx="180" cy="1620" r="18" fill="#b2a8ff"/>'
              '<circle cx="228" cy="1660" r="12" fill="#6a5ae0"/>')
    return nebula + "\n" + stars(101, 150, 20, 1900, big=True) + planet + "\n"


def scene_ember():
    r = random.Random(111)
    embers = "".join(f'<circle cx="{r.uniform(60, W - 60):.0f}" cy="{r.uniform(200, 1700):.0f}" r="{r.uniform(3, 9):.0f}" '
                     f'fill="{r.choice(["#ffd36b", "#ff9a3a", "#ff6a3a"])}" fill-opacity="{r.uniform(0.5, 0.95):.2f}"/>'
                     for _ in range(46))
    volcano = ('<path d="M80 1920 L420 1420 L480 1440 L540 1400 L600 1440 L660 1420 L1000 1920 Z" fill="#2a0c0a"/>'
               '<path d="M420 1420 L480 1440 L540 1400 L600 1440 L660 1420 L620 1520 L560 1480 L500 1540 L460 1500 Z" fill="#ff6a2a" fill-opacity="0.8"/>'
               '<ellipse cx="540" cy="1380" rx="200" ry="120" fill="#ff7a2a" fill-opacity="0.35" filter="url(#haze)"/>')
    return (bokeh(112, 8, "#ff8a5a", 0, 1000, op=(0.04, 0.1)) + hills(1640, 60, "#3a1210", 0.9, 23, 2) + volcano +
            hills(1850, 30, "#1a0606", 1, 24) + embers + "\n")


def scene_neon():
    r = random.Random(121)
    city = ""
    x = -20
    while x < W + 20:
        w, h = r.randint(90, 160), r.randint(240, 560)
        city += f'<rect x="{x}" y="{1920 - h}" width="{w}" height="{h}" fill="#150f33"/>'
        for wy in range(1920 - h + 30, 1900, 46):
            for wx in range(x + 16, x + w - 20, 32):
                if r.random() < 0.42:
                    c = r.choice(["#ff4fd8", "#4ff0ff", "#ffd36b"])
                    city += f'<rect x="{wx}" y="{wy}" width="14" height="20" rx="3" fill="{c}" fill-opacity="{r.uniform(0.45, 0.9):.2f}"/>'
        x += w + r.randint(6, 20)
    moon = ('<circle cx="540" cy="420" r="190" fill="none" stroke="#ff4fd8" stroke-width="16" stroke-opacity="0.9"/>'
            '<circle cx="540" cy="420" r="190" fill="none" stroke="#ff4fd8" stroke-width="60" stroke-opacity="0.25" filter="url(#soft)"/>'
            + "".join(f'<rect x="350" y="{470 + k * 34}" width="380" height="12" fill="#2a1a5a"/>' for k in range(4)))
    grid = "".join(f'<path d="M{x} 1560 L{540 + (x - 540) * 3} 1920" stroke="#4ff0ff" stroke-opacity="0.18" stroke-width="4"/>'
                   for x in range(0, W + 1, 120))
    return stars(122, 50, 40, 1000) + moon + "\n" + grid + city + "\n"


def scene_carnival():
    r = random.Random(131)
    confetti = ""
    for _ in range(70):
        x, y, a = r.uniform(40, W - 40), r.uniform(60, 1860), r.uniform(0, 180)
        c = r.choice(["#ffe45c", "#5cf0ff", "#ffffff", "#7dff8a", "#ff9ad5"])
        confetti += (f'<rect x="{x:.0f}" y="{y:.0f}" width="22" height="10" rx="3" transform="rotate({a:.0f} {x:.0f} {y:.0f})" '
                     f'fill="{c}" fill-opacity="{r.uniform(0.45, 0.85):.2f}"/>')
    rays = "".join(f'<path d="M540 -200 L{540 + 1600 * math.cos(math.radians(a)):.0f} {-200 + 1600 * math.sin(math.radians(a)):.0f} '
                   f'L{540 + 1600 * math.cos(math.radians(a + 7)):.0f} {-200 + 1600 * math.sin(math.radians(a + 7)):.0f} Z" '
                   f'fill="#ffffff" fill-opacity="0.06"/>' for a in range(20, 170, 14))
    return rays + "\n" + bokeh(132, 10, "#ffd0e0", op=(0.05, 0.12)) + confetti + "\n" + hills(1820, 40, "#5a2260", 0.8, 25, 4)


def coin(cx, cy, rad, op=1.0):
    return (f'<g opacity="{op}"><circle cx="{cx}" cy="{cy}" r="{rad}" fill="#e0a010"/>'
            f'<circle cx="{cx}" cy="{cy - rad * 0.08:.1f}" r="{rad * 0.92:.1f}" fill="#ffd54a"/>'
            f'<circle cx="{cx}" cy="{cy - rad * 0.08:.1f}" r="{rad * 0.66:.1f}" fill="none" stroke="#e8a820" stroke-width="{rad * 0.12:.1f}"/>'
            f'<path d="{board.star_path(cx, cy - rad * 0.08, rad * 0.42, rad * 0.18)}" fill="#fff3b0"/>'
            f'<path d="M{cx - rad * 0.6:.1f} {cy - rad * 0.45:.1f} Q{cx - rad * 0.2:.1f} {cy - rad * 0.85:.1f} {cx + rad * 0.3:.1f} '
            f'{cy - rad * 0.75:.1f}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="{rad * 0.1:.1f}" '
            f'stroke-linecap="round"/></g>')


def scene_treasure():
    rays = "".join(f'<path d="M540 760 L{540 + 1500 * math.cos(math.radians(a)):.0f} {760 + 1500 * math.sin(math.radians(a)):.0f} '
                   f'L{540 + 1500 * math.cos(math.radians(a + 9)):.0f} {760 + 1500 * math.sin(math.radians(a + 9)):.0f} Z" '
                   f'fill="#ffe08a" fill-opacity="0.07"/>' for a in range(0, 360, 20))
    r = random.Random(141)
    coins = "".join(coin(round(r.uniform(80, 1000)), round(r.uniform(120, 1800)), round(r.uniform(20, 40)), round(r.uniform(0.75, 1), 2))
                    for _ in range(22))
    return (rays + '<circle cx="540" cy="760" r="520" fill="url(#spot)" fill-opacity="0.16"/>\n' +
            stars(142, 40, 40, 1800, "#ffe9a8", big=True) + coins + "\n" + hills(1800, 40, "#2a1248", 0.9, 26, 3))


NORMAL = [
    Theme("dusk", ["#1c2548", "#343872", "#5b3c7a"], ("#7c98ff", "#3f5bd0", "#26346e"), scene_dusk),
    Theme("sunset", ["#e88462", "#b84c6e", "#6a2e66"], ("#ff9a6a", "#e0504a", "#8a2a3a"), scene_sunset),
    Theme("ocean", ["#0a2f4f", "#0d5a7c", "#10808a"], ("#4ee0e8", "#1590b0", "#0a4a66"), scene_ocean),
    Theme("forest", ["#143326", "#21543a", "#2f6e42"], ("#86e07a", "#2f9a4a", "#174d2a"), scene_forest),
    Theme("blossom", ["#e896b8", "#c4679a", "#8a4480"], ("#ff8ec0", "#d94a8c", "#7a2656"), scene_blossom),
    Theme("aurora", ["#07131f", "#0e2a40", "#17405a"], ("#6af0c0", "#22a27c", "#0e4a3e"), scene_aurora),
    Theme("autumn", ["#3e2014", "#7a3b1e", "#b0602a"], ("#ffc257", "#e07b1f", "#7a3a0e"), scene_autumn),
    Theme("frost", ["#2c4274", "#4a6ea4", "#86a8d6"], ("#9ad8ff", "#4a8fd8", "#24487e"), scene_frost),
]
SPECIAL = [
    Theme("lagoon", ["#0b3f45", "#127060", "#2a9a78"], ("#5ff0c8", "#14a088", "#0a4a44"), scene_lagoon, "#ffe08a"),
    Theme("galaxy", ["#0c0724", "#231050", "#3e1866"], ("#c08aff", "#6a3ad0", "#2e1466"), scene_galaxy, "#ffe08a"),
    Theme("ember", ["#160707", "#3e0e0c", "#7e2610"], ("#ff8a4a", "#d0381a", "#5a120a"), scene_ember, "#ffe08a"),
    Theme("neon", ["#07071e", "#15103e", "#34175a"], ("#ff6ae0", "#a81ab0", "#3e0a52"), scene_neon, "#ffe08a"),
]
LEVEL_LOOKS = [
    Theme("carnival", ["#f6996a", "#c4466a", "#6a2c70"], ("#ff9a7a", "#d8456a", "#6a1c44"), scene_carnival),
    Theme("treasure", ["#1e0c3a", "#3e1a66", "#5e2a80"], ("#ffd957", "#e09a10", "#6a3a06"), scene_treasure),
]


def background_body(t, gid="sky"):
    return (f'<defs>{sky_gradient(gid, t.sky)}{glow_defs()}</defs>\n'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#{gid})"/>\n' + t.scene())


def background(t, px):
    return svg(W, H, background_body(t), view=(W, H), px=px)


def cover(t):
    """The shop picture of a background: the picture itself, small, in a frame, with three tubes
    standing on it so it reads as a board's backdrop."""
    s = 180 / W
    tubes = ""
    for k, (x, colours) in enumerate(((48, ("#ff6bb0", "#ffb11c")), (90, ("#0750c8", "#2a958e")), (132, ("#ffb11c", "#ff6bb0")))):
        top, bottom = 130, 226
        tubes += (f'<path d="M{x - 13} {bottom - 40} L{x + 13} {bottom - 40} L{x + 13} {bottom - 13} A13 13 0 0 1 {x - 13} {bottom - 13} Z" '
                  f'fill="{colours[0]}"/>'
                  f'<rect x="{x - 13}" y="{bottom - 66}" width="26" height="26" fill="{colours[1]}"/>'
                  f'<path d="M{x - 15} {top} L{x - 15} {bottom - 13} A15 15 0 0 0 {x + 15} {bottom - 13} L{x + 15} {top}" '
                  f'fill="#ffffff" fill-opacity="0.14" stroke="#ffffff" stroke-width="3.5" stroke-linejoin="round"/>'
                  f'<rect x="{x - 19}" y="{top - 5}" width="38" height="7" rx="3.5" fill="#ffffff"/>')
    body = (f'<defs><clipPath id="frame"><rect x="3" y="3" width="174" height="314" rx="18"/></clipPath></defs>\n'
            f'<g clip-path="url(#frame)"><g transform="scale({s:.6f})">{background_body(t)}</g></g>\n' + tubes +
            '<rect x="3" y="3" width="174" height="314" rx="18" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="5"/>\n')
    return svg(180, 320, body)


# ---- the UI skin set of a look ------------------------------------------------------------------
def ui_defs(t):
    light, dark, deep = t.ui
    return (f'<defs><linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>'
            f'<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>\n')


def candy(t, x, y, w, h, r, lip=6):
    """A raised button face: a darker lip below, the face, a gloss on its upper half, a light rim."""
    deep = t.ui[2]
    return (f'<rect x="{x}" y="{y + lip}" width="{w}" height="{h - lip}" rx="{r}" fill="{deep}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h - lip}" rx="{r}" fill="url(#face)"/>'
            f'<rect x="{x + 5}" y="{y + 4}" width="{w - 10}" height="{(h - lip) * 0.46:.1f}" rx="{max(2, r - 5)}" fill="url(#gloss)"/>'
            f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{w - 3}" height="{h - lip - 3}" rx="{r}" fill="none" stroke="{t.rim}" '
            f'stroke-opacity="{0.55 if t.rim == "#ffffff" else 0.95}" stroke-width="3"/>\n')


def track(t, x, y, w, h):
    deep = t.ui[2]
    r = h / 2
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{deep}" fill-opacity="0.85"/>'
            f'<rect x="{x + 3}" y="{y + 3}" width="{w - 6}" height="{h * 0.35:.1f}" rx="{r * 0.5:.1f}" fill="#000000" fill-opacity="0.18"/>'
            f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{w - 3}" height="{h - 3}" rx="{r - 1.5}" fill="none" stroke="{t.rim}" '
            f'stroke-opacity="{0.45 if t.rim == "#ffffff" else 0.9}" stroke-width="3"/>\n')


def fill_bar(t, w, h, stripes):
    r = h / 2
    body = (f'<defs><clipPath id="bar"><rect x="0" y="0" width="{w}" height="{h}" rx="{r}"/></clipPath></defs>'
            f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" fill="url(#face)"/>')
    if stripes:
        body += '<g clip-path="url(#bar)">' + "".join(
            f'<path d="M{x} {h} L{x + h} 0 L{x + h + 12} 0 L{x + 12} {h} Z" fill="#ffffff" fill-opacity="0.2"/>'
            for x in range(-h, w + h, 28)) + '</g>'
    body += (f'<rect x="{r * 0.6:.1f}" y="{h * 0.14:.1f}" width="{w - r * 1.2:.1f}" height="{h * 0.3:.1f}" rx="{h * 0.15:.1f}" '
             f'fill="#ffffff" fill-opacity="0.45"/>\n')
    return body


def chevron(cx, cy, s, left):
    d = -1 if left else 1
    return (f'<path d="M{cx - d * s * 0.3:.1f} {cy - s * 0.5:.1f} L{cx + d * s * 0.3:.1f} {cy} L{cx - d * s * 0.3:.1f} {cy + s * 0.5:.1f}" '
            f'fill="none" stroke="#ffffff" stroke-width="{s * 0.2:.1f}" stroke-linecap="round" stroke-linejoin="round"/>')


def calendar(cx, cy, s, accent):
    """A calendar page with a blank sheet: the daily button writes today's date on it."""
    x, y = cx - s / 2, cy - s / 2
    return (f'<rect x="{x}" y="{y + s * 0.08:.1f}" width="{s}" height="{s * 0.9:.1f}" rx="{s * 0.14:.1f}" fill="#ffffff"/>'
            f'<path d="M{x} {y + s * 0.36:.1f} L{x} {y + s * 0.22:.1f} Q{x} {y + s * 0.08:.1f} {x + s * 0.14:.1f} {y + s * 0.08:.1f} '
            f'L{x + s * 0.86:.1f} {y + s * 0.08:.1f} Q{x + s} {y + s * 0.08:.1f} {x + s} {y + s * 0.22:.1f} L{x + s} {y + s * 0.36:.1f} Z" fill="{accent}"/>'
            f'<rect x="{x + s * 0.24:.1f}" y="{y - s * 0.04:.1f}" width="{s * 0.1:.1f}" height="{s * 0.22:.1f}" rx="{s * 0.05:.1f}" fill="#ffffff" stroke="{accent}" stroke-width="2"/>'
            f'<rect x="{x + s * 0.66:.1f}" y="{y - s * 0.04:.1f}" width="{s * 0.1:.1f}" height="{s * 0.22:.1f}" rx="{s * 0.05:.1f}" fill="#ffffff" stroke="{accent}" stroke-width="2"/>')


def paw(cx, cy, s, color, op=1.0):
    return (f'<g fill="{color}" fill-opacity="{op}"><ellipse cx="{cx}" cy="{cy + s * 0.22:.1f}" rx="{s * 0.3:.1f}" ry="{s * 0.25:.1f}"/>'
            + "".join(f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{s * 0.12:.1f}"/>'
                      for dx, dy in ((-0.34, -0.1), (-0.13, -0.3), (0.13, -0.3), (0.34, -0.1))) + '</g>')


# Name, size, slice border [left, bottom, right, top] (stretchable frames only).
UI_SPRITES = [
    ("img_toolBtn_", 140, 140, None), ("img_setBtn_", 96, 96, None), ("img_dcBtn_", 120, 120, None),
    ("img_coin_", 220, 72, [36, 30, 36, 30]), ("img_sliderFrame_", 300, 40, [20, 18, 20, 18]),
    ("img_sliderFill_", 296, 36, [18, 16, 18, 16]), ("img_shopChosenBtn_", 200, 80, [30, 32, 30, 30]),
    ("img_progressFill_", 296, 28, [14, 12, 14, 12]), ("img_dcSelectorLeft_", 200, 72, [36, 34, 36, 34]),
    ("img_dcSelectorRight_", 200, 72, [36, 34, 36, 34]), ("img_dcDaySelect_", 80, 80, None), ("img_dogLabel_", 160, 56, [44, 22, 24, 20]),
]


def ui_sprite(t, prefix, w, h):
    light, dark, deep = t.ui
    d = ui_defs(t)
    if prefix == "img_toolBtn_":
        return d + candy(t, 2, 2, w - 4, h - 4, 38, 9)
    if prefix == "img_setBtn_":
        return d + candy(t, 2, 2, w - 4, h - 4, 30, 7)
    if prefix == "img_dcBtn_":
        return d + candy(t, 2, 2, w - 4, h - 4, 32, 8) + calendar(w / 2, h / 2 - 3, 70, dark)
    if prefix == "img_coin_":
        # Only the frame: the screens put the coin, the count and the plus sign on it, and the
        # skip button wears the same frame.
        return d + track(t, 2, 6, w - 4, h - 12)
    if prefix == "img_sliderFrame_":
        return d + track(t, 0, 0, w, h)
    if prefix == "img_sliderFill_":
        return d + fill_bar(t, w, h, False)
    if prefix == "img_shopChosenBtn_":
        return d + candy(t, 2, 2, w - 4, h - 4, 30, 8)
    if prefix == "img_progressFill_":
        return d + fill_bar(t, w, h, True)
    if prefix in ("img_dcSelectorLeft_", "img_dcSelectorRight_"):
        # The calendar's tab marker: a raised pill that slides under the current tab.
        return d + candy(t, 2, 2, w - 4, h - 4, 32, 6)
    if prefix == "img_dcDaySelect_":
        return (d + '<circle cx="40" cy="40" r="38" fill="url(#spot)" fill-opacity="0.5"/>'
                '<defs><radialGradient id="spot"><stop offset="0.6" stop-color="#ffffff" stop-opacity="0.7"/>'
                '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>'
                f'<circle cx="40" cy="40" r="30" fill="url(#face)"/><ellipse cx="40" cy="28" rx="20" ry="10" fill="url(#gloss)"/>'
                '<circle cx="40" cy="40" r="30" fill="none" stroke="#ffffff" stroke-width="4"/>\n')
    if prefix == "img_dogLabel_":
        return (d + f'<path d="M20 50 L14 56 L34 48 Z" fill="{deep}"/>' + candy(t, 2, 2, w - 4, h - 8, 22, 6) +
                paw(26, 22, 26, "#ffffff", 0.9) + "\n")
    raise ValueError(prefix)


def look_set(folder, themes, prefixes):
    clear(folder)
    meta = {}
    for i, t in enumerate(themes):
        for prefix, w, h, border in UI_SPRITES:
            if prefix not in prefixes:
                continue
            save(folder, f"{prefix}{i}", svg(w, h, ui_sprite(t, prefix, w, h)))
            if border:
                meta[f"{prefix}{i}"] = {"border": border}
    return meta


# ---- the shop's tube pictures ------------------------------------------------------------------
LIQUID = ["#ff6bb0", "#0750c8", "#ffb11c", "#2a958e", "#3bb7ee", "#e23646", "#71920a", "#7d1375"]
NORMAL_CORK_TINTS = ["#ff8fb8", "#ffb36b", "#b28cff", "#8fd8ff"]


def skin_parts(group, i):
    if group == "n":
        tint, rim, shine = board.NORMAL_SKINS[i]
        kind = "flower" if i in board.FLOWER_SKINS else "cork"
        return tint, rim, shine, kind, NORMAL_CORK_TINTS[i % 4]
    kind = "flower" if i % 2 else "cork"
    return board.SP_TINTS[i], "flare", 0.55, kind, "#ffcf5a"


def tube_picture(group, i, cork, glow=False):
    """The skin's own glass over four units of liquid, at four fifths of the board's size; with its
    cap on (as a completed tube wears it) for the cork pictures."""
    tint, rim, shine, kind, cork_tint = skin_parts(group, i)
    w, h = 120, 420
    pw, ph = 108, 392
    s = 0.8
    ox, oy = (pw - w * s) / 2, ph - h * s - 2
    liquid = ""
    unit = (h - 22 - 16) * 0.88 / 4
    for k in range(4):
        y = h - 16 - unit * (k + 1)
        liquid += f'<rect x="0" y="{y:.1f}" width="{w}" height="{unit + 0.6:.1f}" fill="{LIQUID[(i * 3 + k * 2 + (4 if group == "s" else 0)) % 8]}"/>'
    body = (f'<defs><clipPath id="inside"><path d="{board.tube_path(w, h, 16, 8)} Z"/></clipPath>'
            '<radialGradient id="halo"><stop offset="0" stop-color="#fff6c8" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient></defs>\n')
    if glow:
        body += f'<ellipse cx="{pw / 2}" cy="{ph / 2 + 20}" rx="{pw / 2}" ry="{ph / 2 - 10}" fill="url(#halo)"/>\n'
    body += f'<g transform="translate({ox:.1f} {oy:.1f}) scale({s})">\n'
    if cork:
        body += f'<g transform="translate(15 -28)">{board.cork_back(kind, cork_tint)}</g>\n'
    body += (f'<g clip-path="url(#inside)">{liquid}'
             f'<rect x="0" y="{h - 16 - unit * 4:.1f}" width="{w}" height="8" fill="#ffffff" fill-opacity="0.25"/></g>\n'
             + board.glass(w, h, tint, rim, shine))
    if cork:
        body += f'<g transform="translate(15 -28)">{board.cork_front(kind)}</g>\n'
    body += '</g>\n'
    return svg(pw, ph, body)


def shop_tubes():
    folder = "Pipe_x3_SA"
    clear(folder)
    meta = {}
    for group, count, plain, corked in (("n", 10, "nShopPipe_", "nShopCorkPipe_"), ("s", 4, "spShopPipe_", "spShopCorkPipe_")):
        for i in range(count):
            save(folder, f"{plain}{i}", tube_picture(group, i, False))
            save(folder, f"{corked}{i}", tube_picture(group, i, True))
            # The reward displays name a skin by its bare global id (special skins count from 10).
            gid = i if group == "n" else 10 + i
            save(folder, f"{gid}", tube_picture(group, i, True, glow=True))
            for name in (f"{plain}{i}", f"{corked}{i}", f"{gid}"):
                meta[name] = {"pivot": [0.5, 0.0]}
    save_meta(folder, meta)


# ---- the whole set ----------------------------------------------------------------------------
def main():
    backgrounds = os.path.join("Sprites", "Backgrounds")
    clear(backgrounds)
    clear("Bg_Cover_SA")
    everything = [p for p, _, _, _ in UI_SPRITES]
    for i, t in enumerate(NORMAL):
        save(backgrounds, f"bg_{i}", background(t, (720, 1280)))
        save("Bg_Cover_SA", f"bg_cover_{i}", cover(t))
    for i, t in enumerate(SPECIAL):
        save(backgrounds, f"spBg_{i}", background(t, (720, 1280)))
        save("Bg_Cover_SA", f"spBg_cover_{i}", cover(t))
    save_meta("Bg_UISkins_SA", look_set("Bg_UISkins_SA", NORMAL, everything))
    save_meta("SpBg_UISkins_SA", look_set("SpBg_UISkins_SA", SPECIAL, everything))
    # Special and bonus levels: a backdrop (in the atlas itself, at half size) and four skins.
    meta = look_set("SpecialLevelUI_SA", LEVEL_LOOKS, ["img_toolBtn_", "img_setBtn_", "img_dcBtn_", "img_coin_"])
    for i, t in enumerate(LEVEL_LOOKS):
        save("SpecialLevelUI_SA", f"bg_{i}", background(t, (540, 960)))
    save_meta("SpecialLevelUI_SA", meta)
    shop_tubes()


if __name__ == "__main__":
    main()
    sys.exit(0)
