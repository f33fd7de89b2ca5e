#!/usr/bin/env python3
"""Draws the pictures of the special-level screens (SpecialScreens_SA) in the special levels'
own look (the carnival theme of make_theme_art.py: deep violet, magenta and coral faces with a
gold rim): the map's backdrop, frame, tabs, level cells (card, padlock, Play and Play again, the
finished star and the open ring, the advertisement mark) and the challenge lock bar; the
announcement's road, stars and pictures (special tubes, hourglass, move counter, tap); the win
screens' lace, crown, ribbon, the gift closed and open (box and lid) and the turning halo.
Same recipe as the other screens: soft vertical gradients, a darker lip underneath, a white gloss
on top. Run it after changing a recipe; the SVGs it writes are committed."""
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed art
from make_board_art import star_path  # noqa: E402
from make_gameui_art import grad, svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "SpecialScreens_SA")

DEEP, VIOLET, LILAC = "#330d69", "#5a2a9a", "#8a5ad0"
MAGENTA, CORAL, WINE = "#d8456a", "#ff9a7a", "#6a1c44"
GOLD, GOLD_DARK, GOLD_LIGHT = "#ffd957", "#e09a10", "#fff2b0"
GREEN, GREEN_DARK = "#7ee07a", "#2f9a4a"

BORDERS = {}  # name -> [left, bottom, right, top]


def gloss(id_="gloss"):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')


def candy(name, w, h, r, top, bottom, lip_color, rim=GOLD, lip=7, border=None):
    """A raised face: a darker lip below, the face, a gloss on its upper half, a rim."""
    body = (f'<rect x="2" y="{2 + lip}" width="{w - 4}" height="{h - 4 - lip}" rx="{r}" fill="{lip_color}"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 4 - lip}" rx="{r}" fill="url(#face)"/>'
            f'<rect x="8" y="6" width="{w - 16}" height="{(h - lip) * 0.42:.1f}" rx="{max(4, r - 6)}" fill="url(#gloss)"/>'
            f'<rect x="3.5" y="3.5" width="{w - 7}" height="{h - 7 - lip}" rx="{r}" fill="none" stroke="{rim}" stroke-width="3" stroke-opacity="0.9"/>')
    svg(name, w, h, body, grad("face", top, bottom) + gloss(), folder=OUT)
    if border:
        BORDERS[name] = border


def map_parts():
    # The full-screen backdrop behind the map (stretched: a calm gradient with a soft glow).
    svg("map_back", 120, 240,
        '<rect width="120" height="240" fill="url(#sky)"/>',
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a1a86"/>'
        '<stop offset="0.55" stop-color="#3a1074"/><stop offset="1" stop-color="#250a52"/></linearGradient>', folder=OUT)
    # The pages' frame: a deeper inset panel with a gold rim (sliced).
    svg("map_frame", 160, 160,
        '<rect x="3" y="3" width="154" height="154" rx="44" fill="#1c0642" fill-opacity="0.55"/>'
        '<rect x="3" y="3" width="154" height="154" rx="44" fill="none" stroke="#ffd957" stroke-opacity="0.85" stroke-width="5"/>'
        '<rect x="11" y="11" width="138" height="138" rx="36" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="3"/>',
        folder=OUT)
    BORDERS["map_frame"] = [52, 52, 52, 52]
    # The tab that is not chosen (the chosen one wears the current background's button).
    candy("tab_off", 220, 116, 36, "#6a3aa8", "#47207e", "#2a0c56", rim="#c8a8ff", border=[44, 46, 44, 40])
    # A level cell: a violet card with a lighter panel.
    svg("cell_card", 236, 310,
        '<rect x="3" y="9" width="230" height="298" rx="34" fill="#1a0540" fill-opacity="0.6"/>'
        '<rect x="3" y="3" width="230" height="298" rx="34" fill="url(#card)" stroke="#b98cff" stroke-width="3"/>'
        '<rect x="14" y="14" width="208" height="150" rx="24" fill="#ffffff" fill-opacity="0.07"/>'
        '<rect x="18" y="10" width="200" height="14" rx="7" fill="#ffffff" fill-opacity="0.2"/>',
        grad("card", "#7440b8", "#4a1f88"), folder=OUT)
    BORDERS["cell_card"] = [46, 46, 46, 46]
    # The padlock of a locked cell.
    svg("cell_lock", 84, 96,
        '<path d="M22 44 L22 30 A20 20 0 0 1 62 30 L62 44" fill="none" stroke="#a0600e" stroke-width="12" transform="translate(0 2)"/>'
        '<path d="M22 44 L22 30 A20 20 0 0 1 62 30 L62 44" fill="none" stroke="url(#shackle)" stroke-width="10"/>'
        '<rect x="8" y="44" width="68" height="50" rx="12" fill="#a0600e"/>'
        '<rect x="8" y="40" width="68" height="50" rx="12" fill="url(#body)"/>'
        '<rect x="14" y="44" width="56" height="14" rx="7" fill="#ffffff" fill-opacity="0.4"/>'
        '<circle cx="42" cy="62" r="7" fill="#6a3a06"/><rect x="39" y="64" width="6" height="14" rx="3" fill="#6a3a06"/>',
        grad("shackle", "#fff2b0", "#c8c0d8") + grad("body", GOLD, GOLD_DARK), folder=OUT)
    candy("btn_play", 204, 86, 32, GREEN, GREEN_DARK, "#174d2a", rim="#ffffff", border=[40, 40, 40, 36])
    candy("btn_again", 204, 86, 32, CORAL, MAGENTA, WINE, rim=GOLD_LIGHT, border=[40, 40, 40, 36])
    # The finished mark: a gold star on a soft glow; the open mark: the star's outline.
    svg("mark_star", 104, 104,
        '<circle cx="52" cy="52" r="50" fill="url(#glow)"/>'
        f'<path d="{star_path(52, 56, 40, 18)}" fill="{GOLD_DARK}"/>'
        f'<path d="{star_path(52, 52, 40, 18)}" fill="url(#gold)" stroke="#fff6c8" stroke-width="3" stroke-linejoin="round"/>'
        f'<path d="{star_path(46, 44, 12, 5)}" fill="#ffffff" fill-opacity="0.6"/>',
        grad("gold", "#fff08a", GOLD_DARK) +
        '<radialGradient id="glow"><stop offset="0.4" stop-color="#ffe27a" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="#ffe27a" stop-opacity="0"/></radialGradient>', folder=OUT)
    svg("mark_ring", 92, 92,
        f'<path d="{star_path(46, 48, 38, 17)}" fill="#ffffff" fill-opacity="0.08" stroke="#d9c4ff" stroke-opacity="0.8" '
        'stroke-width="4" stroke-linejoin="round" stroke-dasharray="10 7"/>', folder=OUT)
    # The advertisement mark on Play again.
    svg("mark_ad", 50, 50,
        '<circle cx="25" cy="27" r="22" fill="#7a1030"/><circle cx="25" cy="25" r="22" fill="url(#red)" stroke="#ffffff" stroke-width="3"/>'
        '<path d="M19 15 L35 25 L19 35 Z" fill="#ffffff"/>', grad("red", "#ff6a6a", "#d02040"), folder=OUT)
    # The challenge lock page's bar.
    svg("bar_bottom", 200, 56,
        '<rect x="2" y="2" width="196" height="52" rx="26" fill="#1c0642"/>'
        '<rect x="6" y="6" width="188" height="16" rx="8" fill="#000000" fill-opacity="0.25"/>'
        f'<rect x="2" y="2" width="196" height="52" rx="26" fill="none" stroke="{GOLD}" stroke-width="4"/>', folder=OUT)
    BORDERS["bar_bottom"] = [30, 26, 30, 26]
    stripes = "".join(f'<path d="M{x} 52 L{x + 44} 4 L{x + 60} 4 L{x + 16} 52 Z" fill="#ffffff" fill-opacity="0.18"/>'
                      for x in range(-40, 220, 34))
    svg("bar_fill", 200, 56,
        '<clipPath id="bar"><rect x="4" y="4" width="192" height="48" rx="24"/></clipPath>'
        '<rect x="4" y="4" width="192" height="48" rx="24" fill="url(#fill)"/>'
        f'<g clip-path="url(#bar)">{stripes}</g>'
        '<rect x="18" y="9" width="164" height="12" rx="6" fill="#ffffff" fill-opacity="0.45"/>',
        grad("fill", CORAL, MAGENTA), folder=OUT)
    BORDERS["bar_fill"] = [30, 26, 30, 26]


def halo():
    rays = ""
    for k in range(16):
        a0 = k * math.tau / 16
        a1 = a0 + math.tau / 40
        p = [(200, 200), (200 + 200 * math.cos(a0), 200 + 200 * math.sin(a0)), (200 + 200 * math.cos(a1), 200 + 200 * math.sin(a1))]
        rays += f'<path d="M{p[0][0]} {p[0][1]} L{p[1][0]:.1f} {p[1][1]:.1f} L{p[2][0]:.1f} {p[2][1]:.1f} Z" fill="url(#fade)"/>'
    svg("halo_rays", 400, 400, rays + '<circle cx="200" cy="200" r="120" fill="url(#core)"/>',
        '<radialGradient id="fade" cx="200" cy="200" r="200" gradientUnits="userSpaceOnUse">'
        '<stop offset="0.1" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="core"><stop offset="0" stop-color="#ffffff" stop-opacity="0.75"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>', folder=OUT)


def tube(x, y, w, h, liquids, cap=None):
    """A tube from (x, y) of width w and height h, filled from the bottom with (fraction, colour)."""
    r = w / 2
    path = f"M{x} {y} L{x} {y + h - r} A{r} {r} 0 0 0 {x + w} {y + h - r} L{x + w} {y} Z"
    out = f'<path d="{path}" fill="#ffffff" fill-opacity="0.16"/>'
    clip_id = f"t{x:.0f}{y:.0f}"
    out += f'<clipPath id="{clip_id}"><path d="{path}"/></clipPath><g clip-path="url(#{clip_id})">'
    level = y + h
    for frac, colour in liquids:
        top = level - frac * h
        out += f'<rect x="{x}" y="{top:.1f}" width="{w}" height="{level - top + 1:.1f}" fill="{colour}"/>'
        level = top
    out += f'</g><path d="{path}" fill="none" stroke="#ffffff" stroke-width="6" stroke-opacity="0.95"/>'
    out += f'<rect x="{x + w * 0.18:.1f}" y="{y + 10}" width="{w * 0.14:.1f}" height="{h * 0.6:.1f}" rx="{w * 0.07:.1f}" fill="#ffffff" fill-opacity="0.45"/>'
    if cap:
        out += f'<rect x="{x - 6}" y="{y - 16}" width="{w + 12}" height="22" rx="10" fill="{cap}" stroke="#ffffff" stroke-width="3"/>'
    return out


def badge(name, inner):
    """A round coral badge with a gold rim and a picture inside."""
    svg(name, 210, 210,
        '<circle cx="105" cy="112" r="96" fill="#3a0a36" fill-opacity="0.6"/>'
        '<circle cx="105" cy="105" r="96" fill="url(#face)"/>'
        '<ellipse cx="105" cy="62" rx="70" ry="36" fill="url(#gloss)"/>'
        f'<circle cx="105" cy="105" r="93" fill="none" stroke="{GOLD}" stroke-width="6"/>' + inner,
        grad("face", "#ff8a9a", "#b83a7a") + gloss(), folder=OUT)


def announcement():
    # A winding road into the distance, dashed down its middle; filled from left to right.
    svg("road", 960, 300,
        '<path d="M0 250 C220 250 260 120 480 140 C700 160 740 60 960 50" fill="none" stroke="#2a0a52" stroke-width="96" stroke-linecap="round" transform="translate(0 8)"/>'
        '<path d="M0 250 C220 250 260 120 480 140 C700 160 740 60 960 50" fill="none" stroke="url(#road)" stroke-width="90" stroke-linecap="round"/>'
        '<path d="M0 250 C220 250 260 120 480 140 C700 160 740 60 960 50" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="10" stroke-dasharray="34 26" stroke-linecap="round"/>',
        '<linearGradient id="road" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ff9a7a"/>'
        '<stop offset="0.5" stop-color="#d8456a"/><stop offset="1" stop-color="#8a5ad0"/></linearGradient>', folder=OUT)
    svg("star", 110, 110,
        f'<path d="{star_path(55, 60, 50, 22)}" fill="{GOLD_DARK}"/>'
        f'<path d="{star_path(55, 55, 50, 22)}" fill="url(#gold)" stroke="#fff6c8" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="{star_path(48, 46, 14, 6)}" fill="#ffffff" fill-opacity="0.65"/>', grad("gold", "#fff08a", GOLD_DARK), folder=OUT)
    # The special tubes: a short wide one, a tall one with a hidden top and a tiny one, on a glow.
    body = ('<circle cx="210" cy="230" r="190" fill="url(#glow)"/>' +
            tube(60, 170, 86, 200, [(0.3, "#ff6bb0"), (0.3, "#3bb7ee"), (0.3, "#ffb11c")], cap=GOLD) +
            tube(168, 60, 86, 320, [(0.22, "#71920a"), (0.22, "#ff6bb0"), (0.22, "#3bb7ee"), (0.22, "#6a3aa8")], cap=CORAL) +
            tube(276, 230, 86, 140, [(0.45, "#ffb11c"), (0.45, "#e23646")], cap=GOLD) +
            '<rect x="170" y="70" width="82" height="70" rx="10" fill="#2a0a52" fill-opacity="0.85"/>'
            '<text x="211" y="124" font-family="DejaVu Sans, sans-serif" font-weight="bold" font-size="52" fill="#ffd957" text-anchor="middle">?</text>'
            f'<path d="{star_path(360, 110, 26, 10, 4)}" fill="#ffffff" fill-opacity="0.9"/>'
            f'<path d="{star_path(70, 120, 18, 7, 4)}" fill="#ffffff" fill-opacity="0.8"/>')
    svg("pic_main", 420, 420, body,
        '<radialGradient id="glow"><stop offset="0" stop-color="#ffd2f0" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="#ffd2f0" stop-opacity="0"/></radialGradient>', folder=OUT)
    badge("pic_time",
          '<path d="M70 50 L140 50 L140 62 C140 92 116 98 116 105 C116 112 140 118 140 148 L140 160 L70 160 L70 148 C70 118 94 112 94 105 C94 98 70 92 70 62 Z" '
          'fill="#ffffff" fill-opacity="0.9" stroke="#6a1c44" stroke-width="6" stroke-linejoin="round"/>'
          '<path d="M82 64 L128 64 C126 82 110 90 105 100 C100 90 84 82 82 64 Z" fill="#ffb11c"/>'
          '<path d="M84 150 C92 132 100 128 105 126 C110 128 118 132 126 150 Z" fill="#ffb11c"/>'
          '<rect x="62" y="42" width="86" height="14" rx="7" fill="#6a1c44"/><rect x="62" y="154" width="86" height="14" rx="7" fill="#6a1c44"/>')
    badge("pic_moves",
          '<rect x="52" y="72" width="106" height="70" rx="18" fill="#ffffff" fill-opacity="0.92" stroke="#6a1c44" stroke-width="6"/>'
          '<text x="105" y="128" font-family="DejaVu Sans, sans-serif" font-weight="bold" font-size="50" fill="#6a1c44" text-anchor="middle">12</text>'
          '<path d="M70 62 A44 44 0 0 1 140 62" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
          '<path d="M132 46 L146 64 L124 68 Z" fill="#ffffff"/>')
    badge("pic_tap",
          '<rect x="56" y="70" width="80" height="34" rx="10" fill="#ffffff" stroke="#6a1c44" stroke-width="6"/>'
          '<rect x="118" y="70" width="30" height="60" rx="10" fill="#ffffff" stroke="#6a1c44" stroke-width="6"/>'
          '<rect x="84" y="52" width="22" height="22" rx="6" fill="#6a1c44"/><rect x="68" y="44" width="54" height="14" rx="7" fill="#6a1c44"/>'
          '<path d="M133 138 C124 154 124 162 133 166 C142 162 142 154 133 138 Z" fill="#3bb7ee" stroke="#ffffff" stroke-width="3"/>')


def win_parts():
    # The lace garland above the title: scallops hung with beads, in gold and white.
    scallops = ""
    for k in range(10):
        x = 20 + k * 100
        scallops += (f'<path d="M{x} 60 Q{x + 50} 170 {x + 100} 60" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="8"/>'
                     f'<path d="M{x} 60 Q{x + 50} 140 {x + 100} 60" fill="none" stroke="{GOLD}" stroke-width="6"/>'
                     f'<circle cx="{x + 50}" cy="{118}" r="12" fill="url(#bead)"/>'
                     f'<circle cx="{x}" cy="60" r="9" fill="{GOLD}"/>')
    svg("lace", 1040, 260,
        '<path d="M0 48 Q520 10 1040 48 L1040 72 Q520 34 0 72 Z" fill="#ff9ad0" fill-opacity="0.55"/>' + scallops +
        '<circle cx="1020" cy="60" r="9" fill="#ffd957"/>',
        '<radialGradient id="bead"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#ff6bb0"/></radialGradient>', folder=OUT)
    svg("crown", 230, 180,
        '<path d="M22 150 L14 50 L70 96 L115 20 L160 96 L216 50 L208 150 Z" fill="#a0600e" transform="translate(0 6)"/>'
        '<path d="M22 150 L14 50 L70 96 L115 20 L160 96 L216 50 L208 150 Z" fill="url(#gold)" stroke="#fff6c8" stroke-width="4" stroke-linejoin="round"/>'
        '<rect x="20" y="132" width="190" height="30" rx="10" fill="url(#band)" stroke="#fff6c8" stroke-width="3"/>'
        '<circle cx="115" cy="110" r="16" fill="#ff6bb0" stroke="#ffffff" stroke-width="3"/>'
        '<circle cx="62" cy="120" r="10" fill="#3bb7ee" stroke="#ffffff" stroke-width="3"/>'
        '<circle cx="168" cy="120" r="10" fill="#3bb7ee" stroke="#ffffff" stroke-width="3"/>'
        '<circle cx="14" cy="48" r="10" fill="#fff6c8"/><circle cx="115" cy="18" r="11" fill="#fff6c8"/><circle cx="216" cy="48" r="10" fill="#fff6c8"/>',
        grad("gold", "#fff08a", GOLD_DARK) + grad("band", GOLD, "#c07a08"), folder=OUT)
    svg("ribbon", 900, 200,
        f'<path d="M10 70 L120 70 L120 170 L10 170 L50 120 Z" fill="{WINE}"/>'
        f'<path d="M890 70 L780 70 L780 170 L890 170 L850 120 Z" fill="{WINE}"/>'
        '<path d="M90 30 L810 30 L810 160 L90 160 Z" fill="#3a0a36" transform="translate(0 8)"/>'
        '<path d="M90 30 Q450 0 810 30 L810 160 Q450 130 90 160 Z" fill="url(#face)"/>'
        '<path d="M100 40 Q450 12 800 40 L800 80 Q450 52 100 80 Z" fill="#ffffff" fill-opacity="0.25"/>'
        f'<path d="M90 30 Q450 0 810 30 L810 160 Q450 130 90 160 Z" fill="none" stroke="{GOLD}" stroke-width="6"/>',
        grad("face", "#ff7aa0", "#a8306a"), folder=OUT)
    # The gift: a magenta box with a gold band and bow; its open body and its lid.
    bow = ('<path d="M170 70 C120 10 80 40 110 78 Z" fill="url(#goldg)" stroke="#a0600e" stroke-width="4"/>'
           '<path d="M170 70 C220 10 260 40 230 78 Z" fill="url(#goldg)" stroke="#a0600e" stroke-width="4"/>'
           '<circle cx="170" cy="76" r="16" fill="url(#goldg)" stroke="#a0600e" stroke-width="4"/>')
    defs = grad("box", "#ff6a9a", "#b02a6a") + grad("lid", "#ff8ab0", "#d0407a") + grad("goldg", "#fff08a", GOLD_DARK)
    svg("gift_closed", 340, 340,
        '<rect x="46" y="150" width="248" height="176" rx="18" fill="#5a1040" transform="translate(0 8)"/>'
        '<rect x="46" y="150" width="248" height="176" rx="18" fill="url(#box)"/>'
        '<rect x="30" y="96" width="280" height="66" rx="18" fill="url(#lid)" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3"/>'
        '<rect x="148" y="96" width="44" height="230" fill="url(#goldg)"/>'
        '<rect x="40" y="102" width="260" height="16" rx="8" fill="#ffffff" fill-opacity="0.35"/>' + bow,
        defs, folder=OUT)
    svg("gift_open", 340, 300,
        '<ellipse cx="170" cy="110" rx="120" ry="40" fill="#fff2b0" fill-opacity="0.9"/>'
        '<rect x="46" y="110" width="248" height="176" rx="18" fill="#5a1040" transform="translate(0 8)"/>'
        '<rect x="46" y="110" width="248" height="176" rx="18" fill="url(#box)"/>'
        '<rect x="46" y="110" width="248" height="26" fill="#7a1a50"/>'
        '<rect x="148" y="110" width="44" height="176" fill="url(#goldg)"/>'
        '<path d="M100 100 L80 20 M170 96 L170 4 M240 100 L260 20" stroke="#fff6c8" stroke-width="10" stroke-linecap="round" stroke-opacity="0.85"/>',
        defs, folder=OUT)
    svg("gift_lid", 360, 130,
        '<rect x="40" y="56" width="280" height="66" rx="18" fill="url(#lid)" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3"/>'
        '<rect x="158" y="56" width="44" height="66" fill="url(#goldg)"/>'
        '<rect x="50" y="62" width="260" height="16" rx="8" fill="#ffffff" fill-opacity="0.35"/>' +
        bow.replace("170", "180").replace("C120 10 80 40 110 78", "C130 -30 90 0 120 56").replace("C220 10 260 40 230 78", "C230 -30 270 0 240 56")
        .replace('cy="76"', 'cy="50"'),
        defs, folder=OUT)


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in os.listdir(OUT):
        if n.endswith(".svg"):
            os.remove(os.path.join(OUT, n))
    map_parts()
    halo()
    announcement()
    win_parts()
    with open(os.path.join(OUT, "sprites.json"), "w") as f:
        json.dump({k: {"border": v} for k, v in BORDERS.items()}, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
