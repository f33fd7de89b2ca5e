#!/usr/bin/env python3
"""Draws the pictures of the pet's three screens (DogScreens_SA): the bone and its empty slot (on the white cloud and on the dark cover),
the pet's bowl, the thought bubbles and the tail of its word bubble, the day's bar (its well, fill, gloss and the two dotted
outlines of the levels still to come), the ray halo and the soft glow behind the pet and the
gift, the gift box with its bottom and lid, and the heart and paw the screens' sparkles wear.
Same look as the board art and the pet's own pictures: soft vertical gradients, a darker lip
underneath and a white gloss on top. Run it after changing a recipe; the SVGs it writes are
committed."""
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed art
from make_gameui_art import grad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "DogScreens_SA")
NAVY = "#0d1640"
# The bone: warm cream with a caramel rim, as the pet's own bone.
BONE_TOP, BONE_BOTTOM, BONE_RIM = "#fffaf0", "#f0d6a8", "#b37a3e"


def write(name, w, h, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(f"<defs>{defs}</defs>\n")
        f.write(body + "\n</svg>\n")


def bone_path(w, h, pad):
    """A bone lying flat in a w x h box: two round knobs at each end and a waisted shaft."""
    r = (h - 2 * pad) / 4.0
    l, rt = pad + r, w - pad - r
    top, bottom = pad + r, h - pad - r
    mid = h / 2.0
    shaft = r * 0.9
    return (f'M{l + r * 0.8:.1f} {mid - shaft:.1f} L{rt - r * 0.8:.1f} {mid - shaft:.1f} '
            f'A{r:.1f} {r:.1f} 0 1 1 {rt + r * 0.2:.1f} {top + r * 0.1:.1f} '
            f'A{r:.1f} {r:.1f} 0 1 1 {rt + r * 0.2:.1f} {bottom - r * 0.1:.1f} '
            f'A{r:.1f} {r:.1f} 0 1 1 {rt - r * 0.8:.1f} {mid + shaft:.1f} '
            f'L{l + r * 0.8:.1f} {mid + shaft:.1f} '
            f'A{r:.1f} {r:.1f} 0 1 1 {l - r * 0.2:.1f} {bottom - r * 0.1:.1f} '
            f'A{r:.1f} {r:.1f} 0 1 1 {l - r * 0.2:.1f} {top + r * 0.1:.1f} '
            f'A{r:.1f} {r:.1f} 0 1 1 {l + r * 0.8:.1f} {mid - shaft:.1f} Z')


def bones():
    p = bone_path(160, 80, 8)
    write("bone", 160, 80,
          f'<path d="{p}" fill="{NAVY}" fill-opacity="0.3" transform="translate(0 5)"/>'
          f'<path d="{p}" fill="url(#b)" stroke="{BONE_RIM}" stroke-width="5" stroke-linejoin="round"/>'
          '<rect x="46" y="28" width="68" height="8" rx="4" fill="#ffffff" fill-opacity="0.8"/>',
          grad("b", BONE_TOP, BONE_BOTTOM))
    # The slot of a bone not won yet: the same outline, sunk and dim.
    write("bone_slot", 160, 80,
          f'<path d="{p}" fill="{NAVY}" fill-opacity="0.18" stroke="{NAVY}" stroke-opacity="0.3" '
          'stroke-width="4" stroke-linejoin="round"/>')
    # The same on the dark cover (the hint's bar): a pale outline.
    write("bone_empty", 160, 80,
          f'<path d="{p}" fill="#ffffff" fill-opacity="0.14" stroke="#ffffff" stroke-opacity="0.55" '
          'stroke-width="5" stroke-linejoin="round"/>')


def bowl():
    rim = '<ellipse cx="160" cy="44" rx="150" ry="30" fill="url(#r)" stroke="#8a1f3c" stroke-width="5"/>'
    inner = '<ellipse cx="160" cy="44" rx="124" ry="18" fill="#7a1a36"/>'
    body = ('<path d="M14 46 C24 118 68 136 160 136 C252 136 296 118 306 46 Z" fill="url(#b)" '
            'stroke="#8a1f3c" stroke-width="5" stroke-linejoin="round"/>')
    write("bowl", 320, 150,
          '<ellipse cx="160" cy="140" rx="130" ry="10" fill="#0d1640" fill-opacity="0.3"/>' + body + rim + inner +
          '<path d="M40 70 C60 104 96 116 130 118" fill="none" stroke="#ffffff" stroke-opacity="0.45" '
          'stroke-width="9" stroke-linecap="round"/>'
          # A paw print on the bowl's front.
          '<g fill="#ffffff" fill-opacity="0.85"><ellipse cx="160" cy="104" rx="16" ry="13"/>'
          '<circle cx="140" cy="84" r="6.5"/><circle cx="153" cy="78" r="6.5"/>'
          '<circle cx="167" cy="78" r="6.5"/><circle cx="180" cy="84" r="6.5"/></g>',
          grad("b", "#ff7a93", "#d83a5e") + grad("r", "#ffa3b4", "#ff6f8c"))


def bubbles():
    # The pet's thought: a big cloud holding the day's bones and a small puff leading to it.
    cloud = ('M70 200 C30 200 14 168 30 142 C6 120 18 78 58 78 C62 40 108 26 136 48 C156 18 214 20 228 54 '
             'C268 40 310 70 298 108 C330 126 322 178 286 186 C282 214 240 226 214 206 C194 226 150 228 132 208 '
             'C112 222 84 218 70 200 Z')
    write("thought_big", 340, 240,
          f'<path d="{cloud}" fill="{NAVY}" fill-opacity="0.3" transform="translate(0 6)"/>'
          f'<path d="{cloud}" fill="url(#c)" stroke="#cfd8ea" stroke-width="5" stroke-linejoin="round"/>'
          '<path d="M70 92 C84 70 112 62 132 70" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>',
          grad("c", "#ffffff", "#e6ecf7"))
    write("thought_small", 80, 80,
          f'<circle cx="40" cy="44" r="32" fill="{NAVY}" fill-opacity="0.3"/>'
          '<circle cx="40" cy="38" r="32" fill="url(#c)" stroke="#cfd8ea" stroke-width="4"/>'
          '<circle cx="30" cy="26" r="8" fill="#ffffff"/>',
          grad("c", "#ffffff", "#e6ecf7"))


def tail():
    # The pet's words come in the shared white panel; this tail, drawn over the panel's top
    # edge, points up at the pet (the panel's own white and rim).
    write("bubble_tail", 72, 48,
          '<path d="M6 46 L36 6 L66 46" fill="#ffffff" stroke="#d0d6e2" stroke-width="6" stroke-linejoin="round"/>'
          '<rect x="0" y="42" width="72" height="6" fill="#ffffff"/>')


def bar():
    # The day's bar: a dark well with a light rim, sliced so it takes any width.
    write("bar_frame", 96, 56,
          f'<rect x="2" y="6" width="92" height="48" rx="24" fill="{NAVY}" fill-opacity="0.35"/>'
          '<rect x="2" y="2" width="92" height="48" rx="24" fill="#1c2552" stroke="#ffffff" stroke-opacity="0.9" stroke-width="4"/>',
          "")
    write("bar_fill", 64, 40,
          '<rect x="0" y="0" width="64" height="40" rx="20" fill="url(#f)"/>'
          '<rect x="0" y="30" width="64" height="10" rx="5" fill="#c4562a" fill-opacity="0.6"/>',
          grad("f", "#ffd36b", "#ff8a3c"))
    write("bar_gloss", 64, 12, '<rect x="0" y="0" width="64" height="12" rx="6" fill="#ffffff" fill-opacity="0.7"/>')
    # The levels still to come, outlined in dots; each drawn at its segment's own length.
    for name, w in (("dotted_1", 180), ("dotted_2", 120)):
        write(name, w, 56,
              f'<rect x="4" y="4" width="{w - 8}" height="48" rx="24" fill="#ffd36b" fill-opacity="0.25" '
              'stroke="#fff2b0" stroke-width="5" stroke-dasharray="2 11" stroke-linecap="round"/>')


def halos():
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        rays.append(f'M256 256 L{256 + 250 * math.cos(a0):.1f} {256 + 250 * math.sin(a0):.1f} '
                    f'L{256 + 250 * math.cos(a1):.1f} {256 + 250 * math.sin(a1):.1f} Z')
    write("rays", 512, 512,
          f'<path d="{" ".join(rays)}" fill="url(#g)"/>',
          '<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff6c8" stop-opacity="0.95"/>'
          '<stop offset="1" stop-color="#ffd36b" stop-opacity="0"/></radialGradient>')
    write("glow", 256, 256, '<circle cx="128" cy="128" r="128" fill="url(#g)"/>',
          '<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffbe6" stop-opacity="0.95"/>'
          '<stop offset="0.45" stop-color="#ffe08a" stop-opacity="0.55"/>'
          '<stop offset="1" stop-color="#ffb84d" stop-opacity="0"/></radialGradient>')


def gift():
    body = grad("b", "#7fd3ff", "#2f86e0") + grad("r", "#ff9ab3", "#e0406f")
    box_bottom = ('<rect x="30" y="104" width="240" height="176" rx="18" fill="url(#b)" stroke="#1b4f9a" stroke-width="5"/>'
                  '<rect x="128" y="104" width="44" height="176" fill="url(#r)"/>'
                  '<rect x="40" y="112" width="220" height="16" rx="8" fill="#ffffff" fill-opacity="0.35"/>')
    lid = ('<rect x="14" y="66" width="272" height="52" rx="14" fill="url(#b)" stroke="#cdeeff" stroke-width="5"/>'
           '<rect x="124" y="66" width="52" height="52" fill="url(#r)"/>'
           '<path d="M150 66 C122 14 70 20 86 54 C94 70 124 68 150 66 Z" fill="url(#r)" stroke="#b02a55" stroke-width="4"/>'
           '<path d="M150 66 C178 14 230 20 214 54 C206 70 176 68 150 66 Z" fill="url(#r)" stroke="#b02a55" stroke-width="4"/>'
           '<circle cx="150" cy="64" r="13" fill="#ff6f8c" stroke="#b02a55" stroke-width="4"/>'
           '<rect x="24" y="72" width="252" height="12" rx="6" fill="#ffffff" fill-opacity="0.4"/>')
    shadow = f'<ellipse cx="150" cy="286" rx="120" ry="10" fill="{NAVY}" fill-opacity="0.35"/>'
    write("gift_box", 300, 300, shadow + box_bottom + lid, body)
    # The open gift: the bottom and the lid apart (the lid flies off when it is opened).
    write("gift_bottom", 300, 190,
          f'<ellipse cx="150" cy="180" rx="120" ry="9" fill="{NAVY}" fill-opacity="0.35"/>'
          '<rect x="30" y="4" width="240" height="176" rx="18" fill="url(#b)" stroke="#1b4f9a" stroke-width="5"/>'
          '<rect x="128" y="4" width="44" height="176" fill="url(#r)"/>'
          '<rect x="44" y="4" width="212" height="20" rx="6" fill="#14407e" fill-opacity="0.6"/>', body)
    write("gift_lid", 300, 124, '<g transform="translate(0 -2)">' + lid + '</g>', body)


def sparkles():
    write("fx_heart", 64, 64,
          '<path d="M32 56 C10 40 4 30 4 20 C4 10 12 4 20 4 C26 4 30 8 32 12 C34 8 38 4 44 4 C52 4 60 10 60 20 '
          'C60 30 54 40 32 56 Z" fill="#ffffff"/>')
    write("fx_paw", 64, 64,
          '<g fill="#ffffff"><ellipse cx="32" cy="42" rx="15" ry="13"/><circle cx="13" cy="24" r="7"/>'
          '<circle cx="25" cy="14" r="7"/><circle cx="39" cy="14" r="7"/><circle cx="51" cy="24" r="7"/></g>')


def meta():
    with open(os.path.join(OUT, "sprites.json"), "w") as f:
        json.dump({"bar_frame": {"border": [24, 24, 24, 24]},
                   "bar_fill": {"border": [18, 18, 18, 18]},
                   "bar_gloss": {"border": [6, 6, 6, 6]}}, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    bones()
    bowl()
    bubbles()
    tail()
    bar()
    halos()
    gift()
    sparkles()
    meta()
