#!/usr/bin/env python3
"""Draws the achievement and settings pictures (Achieve_SA): the set and achievement icons, the
three cups and medals, the rating stars, the switch knob, the settings rows' icons and the finish
toast's twinkle and confetti, in the look of the game screen's art (soft gradients, a darker lip
underneath, a white gloss on top).
Run it after changing a recipe; the SVGs it writes are committed."""
import os

from make_gameui_art import grad, shadowed

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "Achieve_SA")


def svg(name, w, h, body, defs=""):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        if defs:
            f.write(f"<defs>{defs}</defs>\n")
        f.write(body + "\n</svg>\n")


# The symbols of the sets, white on a round coloured badge.
SYMBOLS = {
    "levels": '<path d="M40 92 L40 60 L58 60 L58 92 Z M64 92 L64 44 L82 44 L82 92 Z M88 92 L88 30 L106 30 L106 92 Z" stroke="none" transform="translate(-9 4)"/>',
    "props": '<path d="M44 30 L24 50 L44 70 L44 58 C62 56 78 62 86 82 C86 54 72 42 44 44 Z" stroke-width="3" stroke-linejoin="round" transform="translate(10 8)"/>',
    "coins": '<circle cx="64" cy="64" r="32" stroke="none"/><circle cx="64" cy="64" r="22" fill="none" stroke="#f2b632" stroke-width="6"/>',
    "daily": '<rect x="30" y="36" width="68" height="60" rx="10" stroke="none"/><rect x="30" y="36" width="68" height="16" fill="#e0406f" stroke="none"/>'
             '<rect x="42" y="26" width="8" height="18" rx="4" stroke="none"/><rect x="78" y="26" width="8" height="18" rx="4" stroke="none"/>'
             '<path d="M48 72 L60 84 L82 60" fill="none" stroke="#e0406f" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>',
    "pet": '<circle cx="64" cy="74" r="20" stroke="none"/><circle cx="40" cy="52" r="10" stroke="none"/><circle cx="56" cy="38" r="10" stroke="none"/>'
           '<circle cx="74" cy="38" r="10" stroke="none"/><circle cx="90" cy="52" r="10" stroke="none"/>',
    "special": '<path d="M64 22 L75 50 L105 52 L82 71 L90 100 L64 84 L38 100 L46 71 L23 52 L53 50 Z" stroke-width="4" stroke-linejoin="round"/>',
    "collection": '<path d="M44 26 L64 26 L64 90 C64 98 58 104 54 104 C50 104 44 98 44 90 Z" fill="none" stroke-width="7"/>'
                  '<path d="M72 26 L92 26 L92 90 C92 98 86 104 82 104 C78 104 72 98 72 90 Z" stroke="none" fill-opacity="0.85"/>',
}
COLOURS = {
    "levels": ("#7f9cff", "#4f6be0"), "props": ("#5fd0ff", "#2596d6"), "coins": ("#ffd65c", "#f2a632"),
    "daily": ("#ff8ab0", "#e0406f"), "pet": ("#ffb07a", "#e07a3a"), "special": ("#b58cff", "#7a4fe0"),
    "collection": ("#7be07a", "#2fa84a"),
}


def badge(name, top, bottom, symbol):
    svg(name, 128, 128, grad("b", top, bottom) +
        '<circle cx="64" cy="70" r="58" fill="#0d1640" opacity="0.3"/><circle cx="64" cy="64" r="58" fill="url(#b)" stroke="#ffffff" stroke-width="5"/>'
        '<ellipse cx="64" cy="30" rx="36" ry="14" fill="#ffffff" fill-opacity="0.3"/>' + shadowed(symbol))


# Gold, silver, bronze: the cups on the achievement screen and the medals that fly into them.
METALS = {"gold": ("#ffe27a", "#e8a21c", "#a86a0c"), "silver": ("#f2f4f8", "#aab2c2", "#6c7488"),
          "bronze": ("#f5b98a", "#c7753e", "#86461c")}


def cup(name, top, bottom, lip):
    svg(name, 128, 128, grad("m", top, bottom) +
        f'<path d="M30 22 L98 22 L94 58 C92 76 80 86 64 86 C48 86 36 76 34 58 Z" fill="{lip}" transform="translate(0 4)"/>'
        '<path d="M30 22 L98 22 L94 58 C92 76 80 86 64 86 C48 86 36 76 34 58 Z" fill="url(#m)"/>'
        f'<path d="M30 30 C12 30 12 58 36 62 M98 30 C116 30 116 58 92 62" fill="none" stroke="{bottom}" stroke-width="8" stroke-linecap="round"/>'
        f'<rect x="56" y="84" width="16" height="14" fill="{bottom}"/><rect x="38" y="98" width="52" height="16" rx="6" fill="url(#m)" stroke="{lip}" stroke-width="3"/>'
        '<ellipse cx="52" cy="36" rx="10" ry="16" fill="#ffffff" fill-opacity="0.45"/>')


def medal(name, top, bottom, lip):
    svg(name, 128, 128, grad("m", top, bottom) +
        '<path d="M40 6 L58 54 L70 54 L52 6 Z" fill="#e0406f"/><path d="M88 6 L70 54 L58 54 L76 6 Z" fill="#4f6be0"/>'
        f'<circle cx="64" cy="84" r="38" fill="{lip}"/><circle cx="64" cy="80" r="38" fill="url(#m)" stroke="#ffffff" stroke-width="4"/>'
        f'<path d="M64 58 L70 74 L87 75 L74 86 L78 102 L64 93 L50 102 L54 86 L41 75 L58 74 Z" fill="{lip}" fill-opacity="0.6"/>'
        '<ellipse cx="52" cy="62" rx="12" ry="7" fill="#ffffff" fill-opacity="0.5"/>')


def star(name, filled):
    path = "M64 8 L80 44 L120 48 L90 74 L99 114 L64 93 L29 114 L38 74 L8 48 L48 44 Z"
    if filled:
        svg(name, 128, 128, grad("s", "#ffe27a", "#f2a632") +
            f'<path d="{path}" fill="#a86a0c" transform="translate(0 5)"/><path d="{path}" fill="url(#s)" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>'
            '<ellipse cx="56" cy="46" rx="14" ry="8" fill="#ffffff" fill-opacity="0.5"/>')
    else:
        svg(name, 128, 128, f'<path d="{path}" fill="#0d1640" opacity="0.3" transform="translate(0 5)"/>'
                            f'<path d="{path}" fill="#c9d0e6" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>')


# The settings rows' icons: white on the blue buttons.
ROW_ICONS = {
    "set_sound": '<path d="M20 48 L42 48 L70 22 L70 106 L42 80 L20 80 Z" stroke="none"/>'
                 '<path d="M84 44 C94 54 94 74 84 84 M96 32 C114 50 114 78 96 96" fill="none" stroke-width="9" stroke-linecap="round"/>',
    "set_vibration": '<rect x="42" y="16" width="44" height="96" rx="10" stroke="none"/><rect x="50" y="28" width="28" height="62" rx="4" fill="#4f6be0" stroke="none"/>'
                     '<path d="M28 40 L20 52 L28 64 L20 76 L28 88 M100 40 L108 52 L100 64 L108 76 L100 88" fill="none" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>',
    "set_effect": '<path d="M64 10 L72 50 L112 58 L72 66 L64 106 L56 66 L16 58 L56 50 Z" stroke="none"/>'
                  '<path d="M100 16 L104 28 L116 32 L104 36 L100 48 L96 36 L84 32 L96 28 Z" stroke="none"/>',
    "set_language": '<circle cx="64" cy="64" r="44" fill="none" stroke-width="8"/><ellipse cx="64" cy="64" rx="18" ry="44" fill="none" stroke-width="7"/>'
                    '<path d="M22 50 L106 50 M22 78 L106 78" stroke-width="7" fill="none"/>',
    "set_mail": '<rect x="16" y="30" width="96" height="68" rx="10" stroke="none"/><path d="M20 36 L64 70 L108 36" fill="none" stroke="#4f6be0" stroke-width="8" stroke-linejoin="round"/>',
    "set_share": '<circle cx="92" cy="30" r="16" stroke="none"/><circle cx="92" cy="98" r="16" stroke="none"/><circle cx="34" cy="64" r="16" stroke="none"/>'
                 '<path d="M92 30 L34 64 L92 98" fill="none" stroke-width="9"/>',
    "set_privacy": '<path d="M64 12 L104 28 L104 62 C104 88 86 106 64 116 C42 106 24 88 24 62 L24 28 Z" stroke="none"/>'
                   '<path d="M46 64 L60 78 L84 50" fill="none" stroke="#4f6be0" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>',
    "set_trophy": '<path d="M34 18 L94 18 L90 54 C88 70 78 78 64 78 C50 78 40 70 38 54 Z" stroke="none"/>'
                  '<path d="M34 26 C16 26 16 54 38 58 M94 26 C112 26 112 54 90 58" fill="none" stroke-width="8" stroke-linecap="round"/>'
                  '<rect x="56" y="76" width="16" height="16" stroke="none"/><rect x="38" y="92" width="52" height="16" rx="6" stroke="none"/>',
    "set_shop": '<path d="M20 44 L108 44 L98 110 L30 110 Z" stroke="none"/><path d="M44 52 L44 36 C44 14 84 14 84 36 L84 52" fill="none" stroke-width="9" stroke-linecap="round"/>',
    "set_vibratest": '<rect x="42" y="16" width="44" height="96" rx="10" stroke="none"/><rect x="50" y="28" width="28" height="62" rx="4" fill="#4f6be0" stroke="none"/>'
                     '<path d="M54 60 L62 48 L68 70 L74 56" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>',
    "set_banner": '<rect x="20" y="14" width="88" height="100" rx="12" fill="none" stroke-width="8"/><rect x="30" y="88" width="68" height="16" rx="4" stroke="none"/>'
                  '<path d="M34 32 L94 32 M34 48 L80 48 M34 64 L88 64" stroke-width="7" stroke-linecap="round" fill="none"/>',
}


def main():
    for slug, symbol in SYMBOLS.items():
        top, bottom = COLOURS[slug]
        badge("set_" + slug, top, bottom, symbol)
        badge("icon_" + slug, top, bottom, symbol)
    for metal, (top, bottom, lip) in METALS.items():
        cup("cup_" + metal, top, bottom, lip)
        medal("medal_" + metal, top, bottom, lip)
    star("star_empty", False)
    star("star_full", True)
    for name, body in ROW_ICONS.items():
        svg(name, 128, 128, shadowed(body))
    # The switch knob: a white round with a soft shadow.
    svg("switch_knob", 72, 72, '<circle cx="36" cy="39" r="30" fill="#0d1640" opacity="0.3"/>'
                               '<circle cx="36" cy="35" r="30" fill="#ffffff"/><ellipse cx="36" cy="20" rx="16" ry="7" fill="#e8ecf6"/>')
    # The chosen language's mark: a green round with a white tick.
    svg("mark_check", 96, 96, grad("c", "#7fe07a", "#2fa84a") +
        '<circle cx="48" cy="52" r="42" fill="#1f6e35"/><circle cx="48" cy="48" r="42" fill="url(#c)" stroke="#ffffff" stroke-width="4"/>'
        '<path d="M28 50 L42 64 L70 34" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>')
    # The glow behind a row that waits to be collected, and the toast's panel.
    svg("row_glow", 200, 120, '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff3b0" stop-opacity="0"/>'
                              '<stop offset="0.5" stop-color="#fff3b0" stop-opacity="0.85"/><stop offset="1" stop-color="#fff3b0" stop-opacity="0"/></linearGradient></defs>'
                              '<rect x="0" y="0" width="200" height="120" rx="20" fill="url(#g)"/>')
    svg("toast_panel", 300, 110, grad("t", "#3a4a9a", "#1e2a66") +
        '<rect x="2" y="8" width="296" height="100" rx="28" fill="#0d1640" opacity="0.4"/>'
        '<rect x="2" y="2" width="296" height="100" rx="28" fill="url(#t)" stroke="#ffd65c" stroke-width="4"/>'
        '<rect x="16" y="8" width="268" height="22" rx="11" fill="#ffffff" fill-opacity="0.14"/>')
    # The toast's burst as it lands: a four-pointed twinkle with a soft halo, and a strip of
    # confetti; both white, so each particle wears its own colour.
    svg("fx_twinkle", 48, 48, '<circle cx="24" cy="24" r="10" fill="#ffffff" opacity="0.35"/>'
        '<path d="M24 1 C25.5 17 31 22.5 47 24 C31 25.5 25.5 31 24 47 C22.5 31 17 25.5 1 24 C17 22.5 22.5 17 24 1 Z" fill="#ffffff"/>')
    svg("fx_confetti", 16, 28, '<rect x="1" y="1" width="14" height="26" rx="4" fill="#ffffff"/>'
        '<rect x="3" y="3" width="5" height="22" rx="2.5" fill="#000000" opacity="0.12"/>')


if __name__ == "__main__":
    main()
