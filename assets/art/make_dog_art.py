#!/usr/bin/env python3
"""Draws the pet's pictures (Dog_SA): the puppy content, happy, hungry (two poses), asleep and
saying thanks with a bone, its shadow before it is unlocked, the sleeping "z", the speech bubble
and the pet-level progress bar (its well, its fill and its bone, in a warm and a cool set). Same
look as the board art: soft vertical gradients, a darker lip underneath and a white gloss on top.
Run it after changing a recipe; the SVGs it writes are committed."""
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed art
from make_gameui_art import grad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "Dog_SA")

# The puppy's coat: a warm caramel, cream muzzle and belly, chocolate ears.
COAT_TOP, COAT_BOTTOM = "#f6c27a", "#dc8a3c"
CREAM = "#fff3df"
EAR_TOP, EAR_BOTTOM = "#9a6238", "#6e3f1f"
LINE = "#7a4420"
INK = "#2e1c14"
NAVY = "#0d1640"


def write(name, w, h, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(f"<defs>{defs}</defs>\n")
        f.write(body + "\n</svg>\n")


def coat_defs():
    return (grad("coat", COAT_TOP, COAT_BOTTOM) + grad("ear", EAR_TOP, EAR_BOTTOM) +
            grad("collar", "#ff6b6b", "#d63a4a") + grad("tag", "#ffe27a", "#f2a626") +
            '<radialGradient id="blush" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ff7d8c" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="#ff7d8c" stop-opacity="0"/></radialGradient>')


def ground(cx=128, cy=238, rx=84):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="12" fill="{NAVY}" fill-opacity="0.28"/>'


def ears(droop):
    """Two floppy ears; `droop` lowers their tips (a sad puppy lets them hang)."""
    left = (f'M78 62 C56 58 38 76 36 {104 + droop} C34 {128 + droop} 44 {140 + droop} 56 {138 + droop} '
            f'C70 {134 + droop} 76 110 84 86 Z')
    right = (f'M178 62 C200 58 218 76 220 {104 + droop} C222 {128 + droop} 212 {140 + droop} 200 {138 + droop} '
             f'C186 {134 + droop} 180 110 172 86 Z')
    return (f'<path d="{left}" fill="url(#ear)" stroke="{LINE}" stroke-width="3"/>'
            f'<path d="{right}" fill="url(#ear)" stroke="{LINE}" stroke-width="3"/>')


def head(cy=100):
    return (f'<ellipse cx="128" cy="{cy + 4}" rx="66" ry="58" fill="{LINE}"/>'
            f'<ellipse cx="128" cy="{cy}" rx="66" ry="58" fill="url(#coat)"/>'
            f'<ellipse cx="110" cy="{cy - 38}" rx="28" ry="10" fill="#ffffff" fill-opacity="0.35"/>'
            # a cream blaze down the forehead into the muzzle
            f'<path d="M120 {cy - 50} C116 {cy - 30} 114 {cy - 10} 112 {cy + 6} L144 {cy + 6} C142 {cy - 10} 140 {cy - 30} 136 {cy - 50} Z" fill="{CREAM}" fill-opacity="0.85"/>'
            f'<ellipse cx="128" cy="{cy + 24}" rx="36" ry="25" fill="{CREAM}"/>')


def nose(cy=108):
    return (f'<ellipse cx="128" cy="{cy}" rx="13" ry="9.5" fill="{INK}"/>'
            f'<ellipse cx="124" cy="{cy - 3}" rx="4.5" ry="2.5" fill="#ffffff" fill-opacity="0.7"/>')


def cheeks(cy=118):
    return (f'<ellipse cx="84" cy="{cy}" rx="15" ry="10" fill="url(#blush)"/>'
            f'<ellipse cx="172" cy="{cy}" rx="15" ry="10" fill="url(#blush)"/>')


def open_eyes(cy=90, look=0):
    eye = ""
    for cx in (100, 156):
        eye += (f'<ellipse cx="{cx}" cy="{cy}" rx="10" ry="12" fill="{INK}"/>'
                f'<circle cx="{cx + 3 + look}" cy="{cy - 4}" r="4" fill="#ffffff"/>'
                f'<circle cx="{cx - 3 + look}" cy="{cy + 4}" r="1.8" fill="#ffffff" fill-opacity="0.8"/>')
    return eye


def happy_eyes(cy=92):
    # Closed with joy: two arcs curving up.
    return (f'<path d="M88 {cy + 4} Q100 {cy - 10} 112 {cy + 4}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M144 {cy + 4} Q156 {cy - 10} 168 {cy + 4}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')


def sleepy_eyes(cy=92):
    # Shut: two arcs curving down, with lashes.
    return (f'<path d="M88 {cy} Q100 {cy + 10} 112 {cy}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M144 {cy} Q156 {cy + 10} 168 {cy}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')


def sad_eyes(cy=92, tear=False):
    # Big wet eyes under brows that rise in the middle.
    body = ""
    for cx in (100, 156):
        body += (f'<ellipse cx="{cx}" cy="{cy}" rx="12" ry="13" fill="{INK}"/>'
                 f'<circle cx="{cx + 4}" cy="{cy - 5}" r="5" fill="#ffffff"/>'
                 f'<circle cx="{cx - 4}" cy="{cy + 4}" r="2.4" fill="#ffffff" fill-opacity="0.85"/>'
                 f'<path d="M{cx - 12} {cy + 9} Q{cx} {cy + 15} {cx + 12} {cy + 9}" fill="none" stroke="#8fd3ff" stroke-width="3" stroke-linecap="round"/>')
    body += (f'<path d="M86 {cy - 20} L110 {cy - 27}" stroke="{LINE}" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="M170 {cy - 20} L146 {cy - 27}" stroke="{LINE}" stroke-width="5" stroke-linecap="round"/>')
    if tear:
        body += (f'<path d="M164 {cy + 12} C164 {cy + 12} 156 {cy + 26} 156 {cy + 31} C156 {cy + 36} 160 {cy + 39} 164 {cy + 39} '
                 f'C168 {cy + 39} 172 {cy + 36} 172 {cy + 31} C172 {cy + 26} 164 {cy + 12} 164 {cy + 12} Z" fill="#8fd3ff" stroke="#ffffff" stroke-width="2"/>')
    return body


def smile(cy=118):
    return (f'<path d="M128 {cy - 1} L128 {cy + 6}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M112 {cy + 4} Q120 {cy + 14} 128 {cy + 6} Q136 {cy + 14} 144 {cy + 4}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')


def open_mouth(cy=118):
    # Laughing: an open mouth with a pink tongue.
    return (f'<path d="M110 {cy + 2} Q128 {cy + 34} 146 {cy + 2} Z" fill="#7a2230" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M118 {cy + 14} Q128 {cy + 40} 138 {cy + 14} Q128 {cy + 20} 118 {cy + 14} Z" fill="#ff8fa0"/>'
            f'<path d="M128 {cy + 17} L128 {cy + 27}" stroke="#e0607a" stroke-width="2"/>')


def frown(cy=120):
    return (f'<path d="M128 {cy - 3} L128 {cy + 3}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M114 {cy + 14} Q128 {cy + 2} 142 {cy + 14}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')


def body_sitting(tail_up=True):
    tail = ('<path d="M178 196 C204 190 214 164 206 146 C202 138 194 140 196 148 C200 164 192 178 174 182 Z" fill="url(#coat)" stroke="{0}" stroke-width="3"/>'
            if tail_up else
            '<path d="M176 214 C200 220 218 214 224 200 C226 194 220 190 216 196 C208 206 194 208 178 204 Z" fill="url(#coat)" stroke="{0}" stroke-width="3"/>')
    return (tail.format(LINE) +
            f'<ellipse cx="128" cy="184" rx="60" ry="56" fill="{LINE}"/>'
            '<ellipse cx="128" cy="180" rx="60" ry="56" fill="url(#coat)"/>'
            f'<ellipse cx="128" cy="196" rx="34" ry="38" fill="{CREAM}"/>'
            f'<ellipse cx="102" cy="232" rx="21" ry="12" fill="{CREAM}" stroke="{LINE}" stroke-width="3"/>'
            f'<ellipse cx="154" cy="232" rx="21" ry="12" fill="{CREAM}" stroke="{LINE}" stroke-width="3"/>'
            f'<path d="M96 228 L96 236 M108 228 L108 236 M148 228 L148 236 M160 228 L160 236" stroke="{LINE}" stroke-width="2" stroke-linecap="round"/>')


def collar(cy=146):
    return (f'<path d="M82 {cy - 6} Q128 {cy + 14} 174 {cy - 6} L174 {cy + 6} Q128 {cy + 26} 82 {cy + 6} Z" fill="url(#collar)" stroke="#8f1f2e" stroke-width="2.5"/>'
            f'<circle cx="128" cy="{cy + 24}" r="10" fill="url(#tag)" stroke="#a3520f" stroke-width="2.5"/>'
            f'<circle cx="125" cy="{cy + 21}" r="3" fill="#ffffff" fill-opacity="0.7"/>')


def sitting(eyes, mouth, droop=0, tail_up=True, extra=""):
    return (ground() + body_sitting(tail_up) + collar() + ears(droop) + head() + cheeks() + eyes + nose() + mouth + extra)


def bone_path(x, y, w, h):
    """A bone lying on its side within the box (x, y, w, h)."""
    r = h * 0.3
    return (f'M{x + r * 1.6:.1f} {y + h * 0.32:.1f} L{x + w - r * 1.6:.1f} {y + h * 0.32:.1f} '
            f'A{r:.1f} {r:.1f} 0 1 1 {x + w - r * 0.4:.1f} {y + h * 0.5:.1f} '
            f'A{r:.1f} {r:.1f} 0 1 1 {x + w - r * 1.6:.1f} {y + h * 0.68:.1f} '
            f'L{x + r * 1.6:.1f} {y + h * 0.68:.1f} '
            f'A{r:.1f} {r:.1f} 0 1 1 {x + r * 0.4:.1f} {y + h * 0.5:.1f} '
            f'A{r:.1f} {r:.1f} 0 1 1 {x + r * 1.6:.1f} {y + h * 0.32:.1f} Z')


def heart(cx, cy, s, colour="#ff5c7a"):
    return (f'<path d="M{cx} {cy + s * 0.9} C{cx - s * 1.4} {cy} {cx - s * 0.9} {cy - s * 1.0} {cx} {cy - s * 0.35} '
            f'C{cx + s * 0.9} {cy - s * 1.0} {cx + s * 1.4} {cy} {cx} {cy + s * 0.9} Z" fill="{colour}" stroke="#ffffff" stroke-width="2.5"/>')


def poses():
    defs = coat_defs()
    write("dog_normal", 256, 256, sitting(open_eyes(), smile()), defs)
    write("dog_happy", 256, 256, sitting(happy_eyes(), open_mouth(), extra=heart(214, 44, 12) + heart(40, 60, 8)), defs)
    # Hungry on the normal board: ears hanging, brows up, a tear, a small frown.
    write("dog_sad1", 256, 256, sitting(sad_eyes(tear=True), frown(), droop=18, tail_up=False), defs)
    # Hungry at the day's first pet level: pleading and hopeful, looking up at the tubes.
    write("dog_sad2", 256, 256, sitting(sad_eyes(cy=88), smile(cy=120), droop=12, tail_up=False), defs)
    # Thanks: eyes shut with joy, a bone held up in both paws, hearts around.
    bone = (f'<path d="{bone_path(70, 150, 116, 44)}" fill="#f6efe2" stroke="#b59a78" stroke-width="4" transform="rotate(-8 128 172)"/>'
            '<path d="M92 164 L164 158" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.7" transform="rotate(-8 128 172)"/>')
    paws = (f'<ellipse cx="88" cy="180" rx="18" ry="15" fill="{CREAM}" stroke="{LINE}" stroke-width="3"/>'
            f'<ellipse cx="168" cy="172" rx="18" ry="15" fill="{CREAM}" stroke="{LINE}" stroke-width="3"/>')
    thanks = (ground() + body_sitting() + collar() + ears(0) + head() + cheeks() + happy_eyes() + nose() + open_mouth() +
              bone + paws + heart(216, 40, 13) + heart(42, 50, 10) + heart(226, 96, 7, "#ff9db0"))
    write("dog_thanks", 256, 256, thanks, defs)
    # Asleep: curled up low with its head on its paws and its tail round the front.
    sleep = (ground(128, 238, 100) +
             f'<ellipse cx="146" cy="196" rx="90" ry="44" fill="{LINE}"/>'
             '<ellipse cx="146" cy="192" rx="90" ry="44" fill="url(#coat)"/>'
             '<ellipse cx="176" cy="164" rx="40" ry="9" fill="#ffffff" fill-opacity="0.3"/>'
             f'<path d="M40 214 C60 236 120 240 170 232 C196 228 212 220 214 210 C200 218 160 224 120 222 C86 220 60 214 40 214 Z" fill="url(#coat)" stroke="{LINE}" stroke-width="3"/>'
             f'<ellipse cx="86" cy="222" rx="22" ry="11" fill="{CREAM}" stroke="{LINE}" stroke-width="3"/>'
             f'<ellipse cx="126" cy="226" rx="22" ry="11" fill="{CREAM}" stroke="{LINE}" stroke-width="3"/>'
             '<g transform="translate(-14 84) scale(0.8)">' + ears(22) + head() + cheeks() + sleepy_eyes() + nose() +
             f'<path d="M116 124 Q128 130 140 124" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/></g>')
    write("dog_sleep", 256, 256, sleep, defs)
    # The shadow before the pet is unlocked: a navy silhouette of the sitting puppy with a
    # question mark where its face will be.
    silhouette = (body_sitting() + collar() + ears(0) +
                  '<ellipse cx="128" cy="100" rx="66" ry="58"/>')
    write("dog_shadow", 256, 256,
          ground() + f'<g fill="{NAVY}" stroke="{NAVY}" opacity="0.55">{silhouette.replace("url(#coat)", NAVY).replace("url(#ear)", NAVY).replace("url(#collar)", NAVY).replace("url(#tag)", NAVY).replace(CREAM, NAVY)}</g>'
          '<text x="128" y="128" font-family="sans-serif" font-weight="bold" font-size="84" text-anchor="middle" fill="#ffffff" fill-opacity="0.9">?</text>',
          defs)
    # The sleeping "z"s that drift up over the sleeping puppy.
    write("dog_zzz", 96, 96,
          ''.join(f'<text x="{x}" y="{y}" font-family="sans-serif" font-weight="bold" font-size="{s}" fill="{NAVY}" fill-opacity="0.35" transform="translate(0 3)">z</text>'
                  f'<text x="{x}" y="{y}" font-family="sans-serif" font-weight="bold" font-size="{s}" fill="#ffffff">z</text>'
                  for x, y, s in ((8, 88, 34), (38, 58, 28), (64, 30, 22))))


def bubble():
    # The speech bubble: a navy cloud with a lighter rim and a tail in the middle of its left
    # side that points back at the puppy beside it; drawn sliced, the tail keeps its shape.
    w, h = 160, 140
    outline = ("M44 4 L140 4 Q156 4 156 20 L156 120 Q156 136 140 136 L44 136 Q30 136 30 120 "
               "L30 86 L4 70 L30 56 L30 20 Q30 4 44 4 Z")
    body = (f'<path d="{outline}" fill="{NAVY}" fill-opacity="0.3" transform="translate(0 4)"/>'
            f'<path d="{outline}" fill="url(#bub)" stroke="#6d7fd0" stroke-width="4" stroke-linejoin="round"/>'
            '<rect x="44" y="11" width="98" height="8" rx="4" fill="#ffffff" fill-opacity="0.3"/>')
    write("dog_bubble", w, h, body, grad("bub", "#3f4f95", "#26336e"))


def slider():
    # The pet-level bar: a well, its fill and a bone that fills from the left as bones are won.
    # Set 1 is warm for the light backgrounds, set 2 cool for the dark ones.
    for n, well_top, well_bottom, fill_top, fill_bottom, rim in (
            (1, "#5a3a22", "#3e2716", "#ffd56b", "#f29a2a", "#2c1a0e"),
            (2, "#223066", "#151e45", "#7fe7ff", "#2fa4f0", "#0a1030")):
        write(f"dog_slider_bottom_{n}", 200, 40,
              f'<rect x="2" y="6" width="196" height="32" rx="16" fill="{rim}" fill-opacity="0.5"/>'
              f'<rect x="2" y="2" width="196" height="32" rx="16" fill="url(#w)" stroke="{rim}" stroke-width="3"/>'
              '<rect x="10" y="6" width="180" height="6" rx="3" fill="#000000" fill-opacity="0.2"/>',
              grad("w", well_top, well_bottom))
        write(f"dog_slider_fill_{n}", 60, 26,
              '<rect x="1" y="1" width="58" height="24" rx="12" fill="url(#f)"/>'
              '<rect x="8" y="4" width="44" height="6" rx="3" fill="#ffffff" fill-opacity="0.55"/>',
              grad("f", fill_top, fill_bottom))
        write(f"dog_bone_fill_{n}", 120, 48,
              f'<path d="{bone_path(4, 4, 112, 40)}" fill="url(#b)" stroke="{rim}" stroke-width="3"/>'
              '<path d="M26 16 L94 16" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.75"/>',
              grad("b", "#fffaf0", "#e9d6b8") if n == 1 else grad("b", "#ffffff", "#cfe6ff"))
    # Slice borders (left, bottom, right, top) so the bar keeps its round ends at any width.
    meta = {f"dog_slider_bottom_{n}": {"border": [18, 18, 18, 18]} for n in (1, 2)}
    meta.update({f"dog_slider_fill_{n}": {"border": [12, 12, 12, 12]} for n in (1, 2)})
    meta["dog_bubble"] = {"border": [48, 26, 26, 26]}
    with open(os.path.join(OUT, "sprites.json"), "w") as f:
        json.dump(meta, f, indent=2, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    poses()
    bubble()
    slider()
