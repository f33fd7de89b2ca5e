#!/usr/bin/env python3
"""Writes the SVG art of the challenge levels into assets/art/ChallengeLevelUI_SA: the game
screen's clock pill (its fill, its frame and the stopwatch on it), the bar's ring, star and
slider, and the revive screen's panel, stopwatch and buttons. All in the special levels' carnival
look (make_theme_art.py's first level look: coral to rose faces, a deep plum lip, gold rims), as
the challenge levels are the special levels' harder side. Run it again after changing a recipe;
the SVGs are committed."""
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ROOT)
import make_theme_art as theme  # noqa: E402  (the special looks' colours and button recipes)

FOLDER = "ChallengeLevelUI_SA"
LOOK = theme.LEVEL_LOOKS[0]
LIGHT, DARK, DEEP = LOOK.ui
GOLD, GOLD_DARK, GOLD_LIGHT = "#ffcf5a", "#e09a10", "#fff2b8"
# The gold-rimmed look the special levels' rewards wear.
RIMMED = theme.Theme(LOOK.key, LOOK.sky, LOOK.ui, LOOK.scene, rim=GOLD)


def gold_defs():
    return (f'<defs><linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{GOLD_LIGHT}"/>'
            f'<stop offset="0.5" stop-color="{GOLD}"/><stop offset="1" stop-color="{GOLD_DARK}"/></linearGradient></defs>')


def star_path(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def stopwatch(cx, cy, r, face="#ffffff", hand=DEEP):
    """A round stopwatch: gold case, crown and side button, a white face with ticks and a hand."""
    ticks = "".join(
        f'<line x1="{cx + r * 0.62 * math.cos(math.radians(a)):.1f}" y1="{cy + r * 0.62 * math.sin(math.radians(a)):.1f}" '
        f'x2="{cx + r * 0.74 * math.cos(math.radians(a)):.1f}" y2="{cy + r * 0.74 * math.sin(math.radians(a)):.1f}" '
        f'stroke="{hand}" stroke-opacity="0.55" stroke-width="{r * 0.06:.1f}" stroke-linecap="round"/>'
        for a in range(0, 360, 30))
    return (f'<rect x="{cx - r * 0.16:.1f}" y="{cy - r * 1.28:.1f}" width="{r * 0.32:.1f}" height="{r * 0.3:.1f}" rx="{r * 0.06:.1f}" fill="url(#gold)"/>'
            f'<rect x="{cx - r * 0.3:.1f}" y="{cy - r * 1.36:.1f}" width="{r * 0.6:.1f}" height="{r * 0.16:.1f}" rx="{r * 0.08:.1f}" fill="url(#gold)"/>'
            f'<rect x="{cx + r * 0.62:.1f}" y="{cy - r * 1.0:.1f}" width="{r * 0.22:.1f}" height="{r * 0.3:.1f}" rx="{r * 0.06:.1f}" '
            f'transform="rotate(40 {cx + r * 0.73:.1f} {cy - r * 0.85:.1f})" fill="url(#gold)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#gold)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.84:.1f}" fill="{face}"/>' + ticks +
            f'<line x1="{cx}" y1="{cy}" x2="{cx}" y2="{cy - r * 0.56:.1f}" stroke="{hand}" stroke-width="{r * 0.1:.1f}" stroke-linecap="round"/>'
            f'<line x1="{cx}" y1="{cy}" x2="{cx + r * 0.36:.1f}" y2="{cy + r * 0.12:.1f}" stroke="{DARK}" stroke-width="{r * 0.08:.1f}" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.1:.1f}" fill="{hand}"/>'
            f'<ellipse cx="{cx - r * 0.25:.1f}" cy="{cy - r * 0.45:.1f}" rx="{r * 0.35:.1f}" ry="{r * 0.16:.1f}" fill="#ffffff" fill-opacity="0.5"/>')


def pill_fill(w, h):
    # The part of the clock that shrinks: the carnival face with a gloss, cut by the fill.
    return theme.ui_defs(LOOK) + theme.fill_bar(LOOK, w, h, True)


def pill_frame(w, h):
    # Drawn over the fill: a gold rim and a faint glass, so the emptied part still reads as a pill.
    r = h / 2
    return (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{r - 2}" fill="#ffffff" fill-opacity="0.08"/>'
            f'<rect x="2.5" y="2.5" width="{w - 5}" height="{h - 5}" rx="{r - 2.5}" fill="none" stroke="{GOLD}" stroke-width="5"/>'
            f'<rect x="7" y="7" width="{w - 14}" height="{h - 14}" rx="{r - 7}" fill="none" stroke="{DEEP}" stroke-opacity="0.6" stroke-width="2"/>\n')


def ring_back(s):
    c, r = s / 2, s / 2 - 8
    return (f'<circle cx="{c}" cy="{c}" r="{s / 2 - 1}" fill="{DEEP}" fill-opacity="0.85"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="#000000" stroke-opacity="0.3" stroke-width="10"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 11}" fill="{DARK}" fill-opacity="0.55"/>\n')


def ring_fill(s):
    c, r = s / 2, s / 2 - 8
    return (gold_defs() + f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="url(#gold)" stroke-width="11"/>'
            f'<circle cx="{c}" cy="{c}" r="{r + 5}" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="1.5"/>\n')


def star(s):
    c = s / 2
    return (gold_defs() + f'<path d="{star_path(c, c + 2, s * 0.48, s * 0.22)}" fill="{GOLD_DARK}"/>'
            f'<path d="{star_path(c, c, s * 0.46, s * 0.21)}" fill="url(#gold)" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2" stroke-linejoin="round"/>'
            f'<ellipse cx="{c - s * 0.08:.1f}" cy="{c - s * 0.12:.1f}" rx="{s * 0.12:.1f}" ry="{s * 0.06:.1f}" fill="#ffffff" fill-opacity="0.6"/>\n')


def slider_back(w, h):
    r = h / 2
    return (f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" fill="{DEEP}" fill-opacity="0.85"/>'
            f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="{r - 1.5}" fill="none" stroke="{GOLD}" stroke-opacity="0.6" stroke-width="2"/>\n')


def slider_fill(w, h):
    r = h / 2
    return (gold_defs() + f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" fill="url(#gold)"/>'
            f'<rect x="{r}" y="{h * 0.15:.1f}" width="{w - 2 * r}" height="{h * 0.3:.1f}" rx="{h * 0.15:.1f}" fill="#ffffff" fill-opacity="0.55"/>\n')


def panel(w, h):
    """The revive panel: the carnival face deepening downwards, a gold rim and a glow at the top."""
    r = 56
    return (f'<defs><linearGradient id="card" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{LIGHT}"/>'
            f'<stop offset="0.35" stop-color="{DARK}"/><stop offset="1" stop-color="{DEEP}"/></linearGradient>'
            f'<radialGradient id="glow" cx="0.5" cy="0.2" r="0.5"><stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>'
            f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>'
            f'<rect x="4" y="14" width="{w - 8}" height="{h - 18}" rx="{r}" fill="#2a0a1e" fill-opacity="0.5"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 18}" rx="{r}" fill="url(#card)"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 18}" rx="{r}" fill="url(#glow)"/>'
            f'<rect x="7" y="7" width="{w - 14}" height="{h - 24}" rx="{r - 3}" fill="none" stroke="{GOLD}" stroke-width="6"/>'
            f'<rect x="18" y="18" width="{w - 36}" height="{h - 46}" rx="{r - 14}" fill="none" stroke="#ffffff" stroke-opacity="0.3" stroke-width="2"/>\n')


def revive_clock(s):
    """The offer's picture: a big stopwatch with a gold "+" badge, a few sparkles round it."""
    c = s / 2
    sparkles = "".join(f'<path d="{star_path(x, y, k, k * 0.35, 4, 0)}" fill="#ffffff" fill-opacity="0.9"/>'
                       for x, y, k in ((s * 0.12, s * 0.3, 14), (s * 0.88, s * 0.2, 10), (s * 0.9, s * 0.7, 12), (s * 0.1, s * 0.78, 9)))
    bx, by, br = s * 0.72, s * 0.72, s * 0.16
    return (gold_defs() + sparkles + stopwatch(c, c + s * 0.06, s * 0.33) +
            f'<circle cx="{bx:.1f}" cy="{by:.1f}" r="{br:.1f}" fill="{DEEP}"/>'
            f'<circle cx="{bx:.1f}" cy="{by:.1f}" r="{br - 4:.1f}" fill="url(#gold)"/>'
            f'<path d="M{bx - br * 0.5:.1f} {by:.1f} H{bx + br * 0.5:.1f} M{bx:.1f} {by - br * 0.5:.1f} V{by + br * 0.5:.1f}" '
            f'stroke="#ffffff" stroke-width="{br * 0.28:.1f}" stroke-linecap="round"/>\n')


def button(w, h, face, rim=GOLD):
    light, dark, deep = face
    t = theme.Theme("button", LOOK.sky, (light, dark, deep), LOOK.scene, rim=rim)
    return theme.ui_defs(t) + theme.candy(t, 2, 2, w - 4, h - 4, 40, 10)


SPRITES = {
    # name: (w, h, body, slice border or None)
    "clock_pill_fill": (300, 80, pill_fill(300, 80), None),
    "clock_pill_frame": (300, 80, pill_frame(300, 80), None),
    "clock_icon": (72, 84, gold_defs() + stopwatch(36, 48, 30), None),
    "ring_back": (96, 96, ring_back(96), None),
    "ring_fill": (96, 96, ring_fill(96), None),
    "star": (64, 64, star(64), None),
    "slider_back": (120, 22, slider_back(120, 22), [11, 10, 11, 10]),
    "slider_fill": (120, 22, slider_fill(120, 22), None),
    "revive_panel": (240, 260, panel(240, 260), [80, 90, 80, 90]),
    "revive_clock": (360, 360, revive_clock(360), None),
    "button_continue": (200, 120, button(200, 120, ("#8fe86a", "#3aa64a", "#1c5a2a")), [50, 50, 50, 50]),
    "button_quit": (200, 120, button(200, 120, ("#b45aa8", "#7c2e72", "#3c0c34")), [50, 50, 50, 50]),
}


def main():
    theme.clear(FOLDER)
    meta = {}
    for name, (w, h, body, border) in SPRITES.items():
        theme.save(FOLDER, name, theme.svg(w, h, body))
        if border:
            meta[name] = {"border": border}
    theme.save_meta(FOLDER, meta)


if __name__ == "__main__":
    main()
