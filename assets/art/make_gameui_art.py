#!/usr/bin/env python3
"""Draws the game screen's own pictures (GameUI_SA): the prop and top-bar icons, the count
badge, the end screen's gift, halo, ribbon and pill buttons. Same look as the board art: soft
vertical gradients, a darker lip underneath and a white gloss on top. Run it after changing a
recipe; the SVGs it writes are committed."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "GameUI_SA")
# The turning halo has a sheet of its own: a turned picture is drawn from a small texture.
FX = os.path.join(HERE, "GameUIFx_SA")


def svg(name, w, h, body, defs="", folder=None, origin=(0, 0)):
    with open(os.path.join(folder or OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{origin[0]} {origin[1]} {w} {h}">\n')
        if defs:
            f.write(f"<defs>{defs}</defs>\n")
        f.write(body + "\n</svg>\n")


def grad(id_, top, bottom):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def shadowed(body, fill="#ffffff"):
    """The body over a navy copy of itself a few pixels lower (the rasteriser's filters are not
    reliable, so the shadow is drawn)."""
    return (f'<g transform="translate(0 5)" fill="#0d1640" stroke="#0d1640" opacity="0.35">{body}</g>'
            f'<g fill="{fill}" stroke="{fill}">{body}</g>')


def icon(name, body, size=128):
    """A white icon with a soft navy shadow, for the blue buttons."""
    svg(name, size, size, shadowed(body))


def icons():
    # Undo: a thick arrow turning back to the left.
    icon("icon_undo", '<path d="M44 30 L14 56 L44 82 L44 66 C70 64 92 72 104 98 C104 62 84 42 44 44 Z" stroke-width="4" stroke-linejoin="round"/>')
    # Tap: a tap spout over a falling drop.
    icon("icon_tap", '<rect x="22" y="26" width="58" height="22" rx="10" stroke="none"/>'
                     '<rect x="70" y="30" width="22" height="44" rx="9" stroke="none"/>'
                     '<rect x="44" y="14" width="14" height="16" rx="4" stroke="none"/>'
                     '<rect x="32" y="10" width="38" height="10" rx="5" stroke="none"/>'
                     '<path d="M81 84 C81 84 68 100 68 108 C68 116 74 120 81 120 C88 120 94 116 94 108 C94 100 81 84 81 84 Z" stroke="none"/>')
    # Extra tube: a tube with a plus beside it.
    icon("icon_addpipe", '<path d="M30 14 L64 14 L64 96 C64 110 56 118 47 118 C38 118 30 110 30 96 Z" fill="none" stroke-width="9" stroke-linejoin="round"/>'
                         '<path d="M36 72 L58 72 L58 96 C58 104 53 110 47 110 C41 110 36 104 36 96 Z" stroke="none" fill-opacity="0.9"/>'
                         '<rect x="78" y="52" width="40" height="14" rx="6" stroke="none"/><rect x="91" y="39" width="14" height="40" rx="6" stroke="none"/>')
    # Answer: a light bulb.
    icon("icon_answer", '<path d="M64 12 C40 12 24 30 24 52 C24 68 34 78 42 86 L42 96 L86 96 L86 86 C94 78 104 68 104 52 C104 30 88 12 64 12 Z" stroke="none"/>'
                        '<rect x="44" y="102" width="40" height="9" rx="4" stroke="none"/><rect x="50" y="114" width="28" height="8" rx="4" stroke="none"/>'
                        '<path d="M54 82 L54 60 L64 70 L74 60 L74 82" fill="none" stroke="#4f6be0" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>')
    # Restart: a circular arrow.
    icon("icon_restart", '<path d="M96 64 A32 32 0 1 1 82 37" fill="none" stroke-width="14" stroke-linecap="round"/>'
                         '<path d="M70 16 L104 28 L84 56 Z" stroke-width="4" stroke-linejoin="round"/>')
    # Settings: a cog.
    teeth = "".join(f'<rect x="56" y="8" width="16" height="26" rx="5" transform="rotate({a} 64 64)" stroke="none"/>' for a in range(0, 360, 45))
    icon("icon_settings", teeth + '<circle cx="64" cy="64" r="38" stroke="none"/><circle cx="64" cy="64" r="15" fill="#4f6be0" stroke="none"/>')
    # Back: an arrow to the left.
    icon("icon_back", '<path d="M20 64 L58 26 L58 48 L106 48 L106 80 L58 80 L58 102 Z" stroke-width="6" stroke-linejoin="round"/>')
    # Special map: a folded map with a pin.
    icon("icon_map", '<path d="M14 30 L44 18 L84 30 L114 18 L114 98 L84 110 L44 98 L14 110 Z" stroke="none"/>'
                     '<path d="M44 18 L44 98 M84 30 L84 110" stroke="#4f6be0" stroke-width="5" fill="none"/>'
                     '<path d="M64 40 C52 40 46 48 46 56 C46 68 64 86 64 86 C64 86 82 68 82 56 C82 48 76 40 64 40 Z" fill="#ff5d73" stroke="#ffffff" stroke-width="4"/>'
                     '<circle cx="64" cy="56" r="7" fill="#ffffff" stroke="none"/>')
    # Close: a cross (tinted by the screens).
    svg("icon_close", 128, 128, '<path d="M28 28 L100 100 M100 28 L28 100" stroke="#ffffff" stroke-width="22" stroke-linecap="round"/>')
    # Video: a film screen with a play mark, for the advertisement buttons.
    svg("icon_video", 128, 128, '<rect x="8" y="27" width="112" height="84" rx="20" fill="#0d1640" opacity="0.35"/>'
                                '<rect x="8" y="22" width="112" height="84" rx="20" fill="#ffffff"/>'
                                '<path d="M52 44 L88 64 L52 84 Z" fill="#2fb14a"/>')
    # The coin counter's plus: a green round button.
    svg("icon_plus", 128, 128, grad("g", "#7fe07a", "#2fa84a") +
        '<circle cx="64" cy="70" r="54" fill="#1f6e35"/><circle cx="64" cy="62" r="54" fill="url(#g)"/>'
        '<ellipse cx="64" cy="34" rx="34" ry="14" fill="#ffffff" fill-opacity="0.45"/>'
        '<rect x="32" y="54" width="64" height="18" rx="8" fill="#ffffff"/><rect x="55" y="31" width="18" height="64" rx="8" fill="#ffffff"/>')
    # The stock label: a red bubble with a white rim.
    svg("badge_count", 96, 96, grad("r", "#ff6b6b", "#e0243f") +
        '<circle cx="48" cy="50" r="42" fill="#8c1024"/><circle cx="48" cy="46" r="42" fill="url(#r)" stroke="#ffffff" stroke-width="6"/>'
        '<ellipse cx="48" cy="26" rx="22" ry="9" fill="#ffffff" fill-opacity="0.35"/>')
    svg("badge_dot", 48, 48, '<circle cx="24" cy="24" r="20" fill="#ff3b4e" stroke="#ffffff" stroke-width="5"/>')
    # The tutorial finger.
    hand = 'M50 18 C56 18 60 22 60 28 L60 62 L92 68 C102 70 108 78 106 88 L100 116 L52 116 L30 84 C26 78 28 72 34 70 C38 69 42 70 44 74 L40 60 L40 28 C40 22 44 18 50 18 Z'
    svg("finger", 128, 128, f'<path d="{hand}" fill="#0d1640" opacity="0.35" transform="translate(0 5)"/>'
                            f'<path d="{hand}" fill="#ffffff" stroke="#26346e" stroke-width="5" stroke-linejoin="round"/>')


def gift(name, body_top, body_bottom, ribbon_top, ribbon_bottom, open_=False):
    d = grad("b", body_top, body_bottom) + grad("rb", ribbon_top, ribbon_bottom)
    lid_y = 46 if open_ else 92
    lid_rot = ' transform="rotate(-18 70 100)"' if open_ else ""
    glow = ('<circle cx="128" cy="120" r="100" fill="#fff6c0" fill-opacity="0.5"/>' if open_ else "")
    body = (glow +
            '<rect x="40" y="120" width="176" height="116" rx="14" fill="#000000" fill-opacity="0.18"/>'
            '<rect x="40" y="112" width="176" height="116" rx="14" fill="url(#b)"/>'
            '<rect x="112" y="112" width="32" height="116" fill="url(#rb)"/>'
            f'<g{lid_rot}><rect x="28" y="{lid_y}" width="200" height="40" rx="12" fill="url(#b)" stroke="#ffffff" stroke-opacity="0.5" stroke-width="4"/>'
            f'<rect x="108" y="{lid_y}" width="40" height="40" fill="url(#rb)"/>'
            f'<path d="M128 {lid_y} C108 {lid_y-40} 72 {lid_y-36} 84 {lid_y-10} C90 {lid_y+2} 112 {lid_y} 128 {lid_y} Z" fill="url(#rb)"/>'
            f'<path d="M128 {lid_y} C148 {lid_y-40} 184 {lid_y-36} 172 {lid_y-10} C166 {lid_y+2} 144 {lid_y} 128 {lid_y} Z" fill="url(#rb)"/></g>'
            '<rect x="48" y="118" width="160" height="22" rx="10" fill="#ffffff" fill-opacity="0.25"/>')
    if open_:
        svg(name, 256, 256, body, d)
    else:
        # The closed gift's picture is cut to the gift itself, bow to shadow, so that the
        # coloured copy filled from the bottom shows the bar's share of the gift's height.
        svg(name, GIFT_BOX[2], GIFT_BOX[3], body, d, origin=GIFT_BOX[:2])


# Where the closed gift lies in its 256 x 256 drawing: x, y, width, height.
GIFT_BOX = (26, 60, 204, 178)


def end_screen():
    gift("gift_grey", "#8b93a8", "#5d657b", "#b8bfcf", "#8e96aa")
    gift("gift_color", "#ff7aa8", "#e0406f", "#ffe27a", "#f2b632")
    gift("gift_open", "#ff7aa8", "#e0406f", "#ffe27a", "#f2b632", open_=True)
    rays = "".join(f'<path d="M128 128 L{128 + 125 * math.cos(a):.1f} {128 + 125 * math.sin(a):.1f} '
                   f'L{128 + 125 * math.cos(a + 0.16):.1f} {128 + 125 * math.sin(a + 0.16):.1f} Z" fill="url(#ray)"/>'
                   for a in [i * 0.3927 for i in range(16)])
    svg("halo", 256, 256, rays, folder=FX, defs='<radialGradient id="ray" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="128"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    svg("ribbon", 600, 140, grad("rib", "#ff8a5c", "#e8434f") + grad("tail", "#c7303c", "#9e1f2b") +
        '<path d="M10 50 L80 40 L80 120 L10 130 L36 88 Z" fill="url(#tail)"/><path d="M590 50 L520 40 L520 120 L590 130 L564 88 Z" fill="url(#tail)"/>'
        '<path d="M60 24 Q300 -6 540 24 L540 104 Q300 74 60 104 Z" fill="#8e1a26" transform="translate(0 8)"/>'
        '<path d="M60 24 Q300 -6 540 24 L540 104 Q300 74 60 104 Z" fill="url(#rib)"/>'
        '<path d="M70 30 Q300 2 530 30 L530 50 Q300 22 70 50 Z" fill="#ffffff" fill-opacity="0.3"/>')
    bits = []
    import random
    rnd = random.Random(7)
    colours = ["#ff5d8f", "#4fd3ff", "#ffd65c", "#7be07a", "#b58cff"]
    for _ in range(46):
        x, y = rnd.uniform(10, 790), rnd.uniform(10, 230)
        c = rnd.choice(colours)
        if rnd.random() < 0.5:
            bits.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="{rnd.uniform(10, 18):.0f}" height="{rnd.uniform(22, 34):.0f}" rx="4" fill="{c}" transform="rotate({rnd.uniform(0, 180):.0f} {x:.0f} {y:.0f})"/>')
        else:
            bits.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rnd.uniform(5, 9):.0f}" fill="{c}"/>')
    svg("streamers", 800, 240, "".join(bits))
    # Cards and strips at half the size they are shown (same shape, so no corner is stretched),
    # which keeps the sheet small.
    for name, w, h, fill, stroke in (("card_large", 440, 530, "#ffffff", "#d0d6e2"), ("card_small", 430, 320, "#ffffff", "#d0d6e2"),
                                     ("strip_dark", 470, 70, "#141a33", "#3b4677"), ("hint_dark", 430, 130, "#141a33", "#3b4677"),
                                     ("pill_dark", 210, 70, "#141a33", "#3b4677")):
        r = min(24, h // 2 - 2)
        svg(name, w, h, f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{r}" fill="{fill}" fill-opacity="{1 if fill == "#ffffff" else 0.92}" stroke="{stroke}" stroke-width="3"/>')
    # The solid bed under the end screen's coin counter, the shape of the counter's frame, so the
    # game screen's counter under it does not show through.
    svg("coinbar_back", 220, 72, '<rect x="2" y="6" width="216" height="60" rx="30" fill="#141a33"/>')
    for name, top, bottom, lip in (("button_green", "#7fe07a", "#2fa84a", "#1f6e35"),
                                   ("button_blue", "#7c98ff", "#3f5bd0", "#26346e"),
                                   ("button_orange", "#ffc25c", "#f08a24", "#a3520f")):
        svg(name, 440, 150, grad("f", top, bottom) +
            f'<rect x="4" y="16" width="432" height="130" rx="62" fill="{lip}"/>'
            '<rect x="4" y="4" width="432" height="130" rx="62" fill="url(#f)"/>'
            '<rect x="26" y="12" width="388" height="46" rx="23" fill="#ffffff" fill-opacity="0.35"/>'
            '<rect x="6" y="6" width="428" height="126" rx="60" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="3"/>')


def time_out():
    # The "time's up" banner: a band across the whole screen in the ribbon's warm red, with its
    # darker lip, a gloss on top and a thin gold line along both edges; drawn at half size.
    svg("banner_timeout", 540, 170, grad("band", "#ff7d5a", "#d93a4d") +
        '<rect x="0" y="22" width="540" height="136" fill="#7e1624"/>'
        '<rect x="0" y="12" width="540" height="136" fill="url(#band)"/>'
        '<rect x="0" y="18" width="540" height="4" fill="#ffd65c"/><rect x="0" y="138" width="540" height="4" fill="#ffd65c"/>'
        '<rect x="0" y="24" width="540" height="34" fill="#ffffff" fill-opacity="0.22"/>')
    # An alarm clock ringing: two bells, a red case with a white face, navy hands and feet.
    clock = ('<path d="M40 64 A34 34 0 0 1 92 26 Z" stroke-width="0"/><path d="M216 64 A34 34 0 0 0 164 26 Z" stroke-width="0"/>'
             '<rect x="68" y="200" width="22" height="34" rx="10" transform="rotate(30 79 217)" stroke-width="0"/>'
             '<rect x="166" y="200" width="22" height="34" rx="10" transform="rotate(-30 177 217)" stroke-width="0"/>'
             '<rect x="118" y="22" width="20" height="26" rx="6" stroke-width="0"/>'
             '<circle cx="128" cy="138" r="92" stroke-width="0"/>')
    body = (f'<g transform="translate(0 6)" fill="#0d1640" opacity="0.35">{clock}</g>'
            f'<g fill="#e8434f">{clock}</g>'
            '<circle cx="128" cy="138" r="92" fill="url(#case)"/>'
            '<circle cx="128" cy="138" r="70" fill="#ffffff" stroke="#8e1a26" stroke-width="6"/>'
            + "".join(f'<rect x="125" y="76" width="6" height="14" rx="3" fill="#26346e" transform="rotate({a} 128 138)"/>'
                      for a in range(0, 360, 30)) +
            '<path d="M128 138 L128 92" stroke="#26346e" stroke-width="10" stroke-linecap="round"/>'
            '<path d="M128 138 L162 154" stroke="#26346e" stroke-width="10" stroke-linecap="round"/>'
            '<circle cx="128" cy="138" r="9" fill="#ffd65c" stroke="#26346e" stroke-width="4"/>'
            '<path d="M70 80 A70 70 0 0 1 120 58" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="10" stroke-linecap="round"/>'
            '<path d="M26 22 L12 10 M18 42 L5 40 M230 22 L244 10 M238 42 L251 40" stroke="#ffd65c" stroke-width="8" stroke-linecap="round" transform="translate(0 8)"/>')
    svg("alarm_clock", 256, 256, body, grad("case", "#ff7d5a", "#d93a4d"))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(FX, exist_ok=True)
    icons()
    end_screen()
    time_out()
