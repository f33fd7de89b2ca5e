#!/usr/bin/env python3
"""Writes the board's SVG art into assets/art/<atlas>/: tube skins (glass, liquid mask, caps),
the special and pet tubes, and the board parts (tap, marks, hints, cloth, stream, wave,
particle sprites). Run it again after changing a recipe; the SVGs are committed."""
import math
import os
import sys

ROOT = os.path.dirname(os.path.abspath(__file__))


def write(atlas, name, w, h, body):
    folder = os.path.join(ROOT, atlas)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(body)
        f.write("</svg>\n")


def tube_path(w, h, inset, top):
    """A test tube outline: straight walls from `top` down, a round bottom."""
    r = (w - 2 * inset) / 2
    left, right = inset, w - inset
    bottom = h - inset
    return (f"M{left} {top} L{left} {bottom - r:.1f} A{r:.1f} {r:.1f} 0 0 0 {right} {bottom - r:.1f} "
            f"L{right} {top}")


# Ten shop skins: tint of the glass, rim style, highlight strength.
NORMAL_SKINS = [
    ("#ffffff", "lip", 0.45), ("#d8f3ff", "flare", 0.5), ("#ffe3f1", "bead", 0.4), ("#e6ffe9", "lip", 0.55),
    ("#fff4d6", "bead", 0.45), ("#e9e4ff", "flare", 0.5), ("#dffcff", "lip", 0.35), ("#ffe9e0", "bead", 0.5),
    ("#f0ffe0", "bead", 0.45), ("#e0ecff", "flare", 0.5),
]
FLOWER_SKINS = {2, 4, 7, 8}
SP_TINTS = ["#fff0c8", "#d9f7ff", "#ffd9ec", "#e5ffd9"]


def glass(w, h, tint, rim, shine):
    inset = 14
    top = 22
    body = (f'  <path d="{tube_path(w, h, inset, top)}" fill="{tint}" fill-opacity="0.16" stroke="{tint}" '
            f'stroke-opacity="0.95" stroke-width="6" stroke-linejoin="round"/>\n')
    if rim == "lip":
        body += f'  <rect x="{inset - 8}" y="{top - 12}" width="{w - 2 * inset + 16}" height="14" rx="7" fill="{tint}" fill-opacity="0.95"/>\n'
    elif rim == "flare":
        body += (f'  <path d="M{inset - 10} {top - 12} L{w - inset + 10} {top - 12} L{w - inset + 3} {top + 4} '
                 f'L{inset - 3} {top + 4} Z" fill="{tint}" fill-opacity="0.95"/>\n')
    else:
        body += f'  <rect x="{inset - 6}" y="{top - 10}" width="{w - 2 * inset + 12}" height="12" rx="6" fill="{tint}" fill-opacity="0.95"/>\n'
        for i in range(5):
            cx = inset + (w - 2 * inset) * (i + 0.5) / 5
            body += f'  <circle cx="{cx:.1f}" cy="{top - 4}" r="3" fill="#ffffff" fill-opacity="0.9"/>\n'
    body += (f'  <path d="M{inset + 12} {top + 18} L{inset + 12} {h - 70}" stroke="#ffffff" stroke-opacity="{shine}" '
             f'stroke-width="7" stroke-linecap="round"/>\n')
    body += (f'  <path d="M{w - inset - 14} {top + 40} L{w - inset - 14} {top + 90}" stroke="#ffffff" '
             f'stroke-opacity="{shine * 0.6:.2f}" stroke-width="4" stroke-linecap="round"/>\n')
    return body


def mask(w, h):
    inset = 16
    return f'  <path d="{tube_path(w, h, inset, 8)} Z" fill="#ffffff"/>\n'


def cork_back(kind, tint):
    if kind == "flower":
        petals = ""
        for i in range(6):
            a = i * math.pi / 3
            cx, cy = 45 + 20 * math.cos(a), 34 + 20 * math.sin(a)
            petals += f'  <ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="15" ry="11" transform="rotate({i * 60} {cx:.1f} {cy:.1f})" fill="{tint}"/>\n'
        return petals
    return ('  <path d="M14 18 Q45 4 76 18 L72 56 Q45 64 18 56 Z" fill="#c98b4f"/>\n'
            '  <path d="M14 18 Q45 4 76 18 Q45 30 14 18 Z" fill="#e3aa6c"/>\n'
            '  <circle cx="32" cy="38" r="3" fill="#a86f3b"/><circle cx="52" cy="44" r="2.5" fill="#a86f3b"/>\n'
            '  <circle cx="60" cy="30" r="2" fill="#a86f3b"/>\n')


def cork_front(kind):
    if kind == "flower":
        return ('  <circle cx="45" cy="34" r="13" fill="#ffd54a"/>\n'
                '  <circle cx="41" cy="30" r="4" fill="#fff3b0"/>\n')
    return '  <rect x="16" y="40" width="58" height="12" rx="5" fill="#8f5a2c" fill-opacity="0.9"/>\n'


def shop_skins():
    w, h = 120, 420
    for i, (tint, rim, shine) in enumerate(NORMAL_SKINS):
        kind = "flower" if i in FLOWER_SKINS else "cork"
        write("Pipe_Mask_SA", f"img_tube_{i}", w, h, glass(w, h, tint, rim, shine))
        write("Pipe_Mask_SA", f"img_mask_{i}", w, h, mask(w, h))
        write("Pipe_Mask_SA", f"img_corkBack_{i}", 90, 68, cork_back(kind, ["#ff8fb8", "#ffb36b", "#b28cff", "#8fd8ff"][i % 4]))
        write("Pipe_Mask_SA", f"img_corkFront_{i}", 90, 68, cork_front(kind))
    for i, tint in enumerate(SP_TINTS):
        kind = "flower" if i % 2 else "cork"
        write("Pipe_Mask_SA", f"img_spTude_{i}", w, h, glass(w, h, tint, "flare", 0.55))
        write("Pipe_Mask_SA", f"img_spMask_{i}", w, h, mask(w, h))
        write("Pipe_Mask_SA", f"img_spCorkBack_{i}", 90, 68, cork_back(kind, "#ffcf5a"))
        write("Pipe_Mask_SA", f"img_spCorkFront_{i}", 90, 68, cork_front(kind))


# Special-level tubes by skin number: (capacity, waterField).
SPECIAL = [(6, 0.9), (3, 0.86), (2, 0.84), (4, 0.88), (8, 0.92), (12, 0.94)]


def special_tubes():
    for i, (size, field) in enumerate(SPECIAL):
        w = 120
        h = int(round(size * 80 / field)) + 30
        write("SpecialPipes_SA", f"img_tube_{i}", w, h, glass(w, h, "#fff3d1", "lip", 0.5))
        write("SpecialPipes_SA", f"img_mask_{i}", w, h, mask(w, h))
        write("SpecialPipes_SA", f"img_corkBack_{i}", 90, 68, cork_back("cork", ""))
        write("SpecialPipes_SA", f"img_corkFront_{i}", 90, 68, cork_front("cork"))
        write("SpecialPipes_SA", f"img_hint_{i}", w, h,
              f'  <path d="{tube_path(w, h, 10, 10)}" fill="none" stroke="#fff6a8" stroke-width="12" '
              f'stroke-opacity="0.9" stroke-linejoin="round"/>\n')


def pet_tube():
    w, h = 120, 420
    write("DogPipes_SA", "img_tube_0", w, h, glass(w, h, "#ffe6c4", "bead", 0.5))
    write("DogPipes_SA", "img_mask_0", w, h, mask(w, h))
    write("DogPipes_SA", "img_corkBack_0", 90, 68, cork_back("cork", ""))
    paw = ('  <circle cx="45" cy="40" r="11" fill="#7a4b2a"/>\n'
           '  <circle cx="31" cy="26" r="5" fill="#7a4b2a"/><circle cx="41" cy="21" r="5" fill="#7a4b2a"/>\n'
           '  <circle cx="51" cy="21" r="5" fill="#7a4b2a"/><circle cx="60" cy="26" r="5" fill="#7a4b2a"/>\n')
    write("DogPipes_SA", "img_spCorkFront_0", 90, 68, paw)


def star_path(cx, cy, outer, inner, points=5):
    d = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / points
        d.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(d) + " Z"


def parts():
    a = "PipeParts_SA"
    write(a, "img_hint", 120, 420,
          f'  <path d="{tube_path(120, 420, 10, 10)}" fill="none" stroke="#fff6a8" stroke-width="12" '
          f'stroke-opacity="0.9" stroke-linejoin="round"/>\n')
    # A poured stream: a rounded body, darker at its edges, with a bright line down one side.
    write(a, "img_stream", 16, 64,
          '  <rect x="0" y="0" width="16" height="64" rx="6" fill="#c9c9c9"/>\n'
          '  <rect x="2" y="0" width="12" height="64" rx="5" fill="#e8e8e8"/>\n'
          '  <rect x="4" y="0" width="3" height="64" rx="1.5" fill="#ffffff"/>\n')
    # Where the stream meets the liquid: a low crown of liquid and two drops thrown up.
    write(a, "img_splash", 64, 28,
          '  <path d="M4 28 Q10 14 20 18 Q26 6 32 14 Q38 6 44 18 Q54 14 60 28 Z" fill="#e8e8e8"/>\n'
          '  <path d="M22 28 Q26 18 32 20 Q38 18 42 28 Z" fill="#ffffff"/>\n'
          '  <circle cx="14" cy="7" r="3.5" fill="#ffffff"/>\n'
          '  <circle cx="50" cy="4" r="3" fill="#ffffff"/>\n')
    write(a, "img_wave", 120, 14,
          '  <path d="M0 14 L0 7 Q15 0 30 7 T60 7 T90 7 T120 7 L120 14 Z" fill="#ffffff"/>\n')
    write(a, "img_mark", 100, 90,
          '  <rect x="6" y="6" width="88" height="78" rx="14" fill="#3a3f4b" fill-opacity="0.92"/>\n'
          '  <path d="M38 34 Q38 20 50 20 Q63 20 63 32 Q63 40 53 44 L53 52" fill="none" stroke="#cfd6e6" '
          'stroke-width="7" stroke-linecap="round"/>\n'
          '  <circle cx="53" cy="66" r="4.5" fill="#cfd6e6"/>\n')
    write(a, "img_star", 60, 60, f'  <path d="{star_path(30, 31, 28, 12)}" fill="#ffd54a" stroke="#fff3b0" stroke-width="2"/>\n')
    write(a, "img_tap", 64, 48,
          '  <rect x="22" y="0" width="20" height="18" rx="3" fill="#9aa7c2"/>\n'
          '  <rect x="8" y="14" width="48" height="12" rx="6" fill="#c7d0e3"/>\n'
          '  <rect x="27" y="24" width="10" height="20" rx="3" fill="#9aa7c2"/>\n'
          '  <circle cx="32" cy="8" r="5" fill="#e85d75"/>\n')
    write(a, "img_check", 64, 64,
          '  <circle cx="32" cy="32" r="28" fill="#3cc46e"/>\n'
          '  <path d="M18 33 L28 43 L47 22" fill="none" stroke="#ffffff" stroke-width="7" '
          'stroke-linecap="round" stroke-linejoin="round"/>\n')
    write(a, "img_cross", 64, 64,
          '  <circle cx="32" cy="32" r="28" fill="#e8505b"/>\n'
          '  <path d="M21 21 L43 43 M43 21 L21 43" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>\n')
    folds = "".join(f'  <path d="M{x} 30 Q{x + 8} 220 {x - 4} 430" fill="none" stroke="#6c4a8c" '
                    f'stroke-opacity="0.45" stroke-width="5"/>\n' for x in (30, 58, 86, 114))
    write(a, "img_cloth", 144, 440,
          '  <path d="M6 26 Q72 2 138 26 L132 420 Q72 440 12 420 Z" fill="#9a77c2"/>\n' + folds +
          '  <path d="M6 26 Q72 2 138 26 Q72 44 6 26 Z" fill="#b89ad9"/>\n')
    write(a, "img_clothBadge", 64, 64,
          '  <circle cx="32" cy="32" r="28" fill="#ffffff"/>\n'
          '  <circle cx="32" cy="32" r="28" fill="none" stroke="#3a2a4a" stroke-opacity="0.35" stroke-width="4"/>\n')
    write(a, "img_light", 120, 90,
          '  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.5" stop-color="#ffffff" '
          'stop-opacity="0.8"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>\n'
          '  <rect x="0" y="0" width="120" height="90" fill="url(#g)"/>\n')
    write(a, "img_fullScreenLight", 64, 64, '  <rect x="0" y="0" width="64" height="64" fill="#ffffff"/>\n')
    write(a, "fx_star", 32, 32, f'  <path d="{star_path(16, 17, 15, 6.5)}" fill="#ffffff"/>\n')
    write(a, "fx_sparkle", 32, 32,
          '  <path d="M16 0 Q18 14 32 16 Q18 18 16 32 Q14 18 0 16 Q14 14 16 0 Z" fill="#ffffff"/>\n')
    write(a, "fx_dot", 16, 16, '  <circle cx="8" cy="8" r="7" fill="#ffffff"/>\n')
    write(a, "fx_spark", 16, 32, '  <ellipse cx="8" cy="16" rx="5" ry="15" fill="#ffffff"/>\n')
    write(a, "fx_streamer", 20, 40,
          '  <path d="M4 0 Q16 10 6 20 Q-2 30 12 40 L16 40 Q4 30 12 20 Q20 10 8 0 Z" fill="#ffffff"/>\n')
    write(a, "fx_glow", 64, 64,
          '  <defs><radialGradient id="r"><stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
          '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>\n'
          '  <circle cx="32" cy="32" r="32" fill="url(#r)"/>\n')
    write(a, "fx_bubble", 24, 24,
          '  <circle cx="12" cy="12" r="9" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" stroke-width="2.5"/>\n'
          '  <circle cx="9" cy="9" r="2.5" fill="#ffffff"/>\n')


if __name__ == "__main__":
    shop_skins()
    special_tubes()
    pet_tube()
    parts()
    sys.exit(0)
