#!/usr/bin/env python3
"""Draws the daily challenge's own pictures (DailyChallenge_SA): the day cell, the crown, the
three trophies with their closed and open gifts, the gift's bottom and lid for the reward page,
the trophy halo, the month arrows (white and grey), the progress bar's frame and bed, and the
reward plate. Same look as the game screen's art: soft vertical gradients, a darker lip
underneath and a white gloss on top. Run it after changing a recipe; the SVGs it writes are
committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "DailyChallenge_SA")

# Per trophy: light, dark, rim and ribbon colours.
METALS = {
    "bronze": ("#f0a466", "#b0602c", "#7a3d16", "#ffe1b0"),
    "silver": ("#f4f7fb", "#a7b1c2", "#6b768a", "#ffffff"),
    "gold": ("#ffe47a", "#e09a12", "#9a6100", "#fff6c0"),
}


def svg(name, w, h, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        if defs:
            f.write(f"<defs>{defs}</defs>\n")
        f.write(body + "\n</svg>\n")


def grad(id_, top, bottom):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def cells():
    # The day cell: a soft white tile with a lip (the day number sits on it); the themed
    # selection ring is drawn over it from the background's own sheet.
    svg("day_cell", 128, 128, grad("c", "#ffffff", "#dfe5f0") +
        '<rect x="6" y="12" width="116" height="110" rx="26" fill="#0d1640" fill-opacity="0.25"/>'
        '<rect x="6" y="6" width="116" height="110" rx="26" fill="url(#c)" fill-opacity="0.22" stroke="#ffffff" stroke-opacity="0.45" stroke-width="3"/>'
        '<rect x="18" y="12" width="92" height="18" rx="9" fill="#ffffff" fill-opacity="0.18"/>')
    # The crown of a day won on its first try.
    crown = 'M14 90 L8 30 L40 58 L64 16 L88 58 L120 30 L114 90 Z'
    svg("crown", 128, 112, grad("k", "#ffe47a", "#f0a20c") +
        f'<path d="{crown}" fill="#8a5200" transform="translate(0 6)"/>'
        f'<path d="{crown}" fill="url(#k)" stroke="#fff2b0" stroke-width="4" stroke-linejoin="round"/>'
        '<rect x="14" y="88" width="100" height="16" rx="6" fill="#e08c00"/>'
        '<circle cx="64" cy="62" r="9" fill="#ff5d73" stroke="#ffffff" stroke-width="3"/>'
        '<circle cx="8" cy="30" r="7" fill="#fff2b0"/><circle cx="64" cy="16" r="8" fill="#fff2b0"/><circle cx="120" cy="30" r="7" fill="#fff2b0"/>')


def trophies():
    for metal, (light, dark, rim, shine) in METALS.items():
        cup = ('M34 18 L94 18 C94 60 84 78 64 84 C44 78 34 60 34 18 Z')
        svg(f"trophy_{metal}", 128, 144, grad("t", light, dark) +
            f'<path d="M34 28 C10 28 10 60 40 62" fill="none" stroke="{rim}" stroke-width="8"/>'
            f'<path d="M94 28 C118 28 118 60 88 62" fill="none" stroke="{rim}" stroke-width="8"/>'
            f'<path d="{cup}" fill="{rim}" transform="translate(0 5)"/>'
            f'<path d="{cup}" fill="url(#t)" stroke="{shine}" stroke-opacity="0.8" stroke-width="3"/>'
            f'<rect x="56" y="82" width="16" height="20" fill="{dark}"/>'
            f'<rect x="36" y="100" width="56" height="14" rx="5" fill="url(#t)" stroke="{rim}" stroke-width="3"/>'
            f'<rect x="28" y="114" width="72" height="22" rx="6" fill="{rim}"/>'
            f'<path d="M46 26 C46 50 52 64 60 70" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="7" stroke-linecap="round"/>')


def gift_parts(metal, light, dark, rim, shine):
    body = grad("b", light, dark) + grad("r", "#ff7aa8", "#e0406f")
    bottom = ('<rect x="20" y="14" width="176" height="126" rx="14" fill="#000000" fill-opacity="0.2"/>'
              '<rect x="20" y="6" width="176" height="126" rx="14" fill="url(#b)" stroke="' + rim + '" stroke-width="4"/>'
              '<rect x="92" y="6" width="32" height="126" fill="url(#r)"/>'
              '<rect x="28" y="14" width="160" height="18" rx="8" fill="#ffffff" fill-opacity="0.3"/>')
    lid = ('<rect x="8" y="60" width="200" height="48" rx="12" fill="url(#b)" stroke="' + shine + '" stroke-width="4"/>'
           '<rect x="88" y="60" width="40" height="48" fill="url(#r)"/>'
           '<path d="M108 60 C88 20 52 24 64 50 C70 62 92 60 108 60 Z" fill="url(#r)"/>'
           '<path d="M108 60 C128 20 164 24 152 50 C146 62 124 60 108 60 Z" fill="url(#r)"/>'
           '<rect x="18" y="66" width="180" height="12" rx="6" fill="#ffffff" fill-opacity="0.3"/>')
    svg(f"gift_bottom_{metal}", 216, 140, bottom, body)
    svg(f"gift_top_{metal}", 216, 112, lid, body)
    # The small gifts on the progress bar's marks: closed, and open with a glow.
    for state in ("close", "open"):
        lid_y = 44 if state == "close" else 12
        rot = "" if state == "close" else ' transform="rotate(-20 30 60)"'
        glow = '<circle cx="64" cy="56" r="50" fill="#fff6c0" fill-opacity="0.55"/>' if state == "open" else ""
        svg(f"gift_{state}_{metal}", 128, 128, body + glow +
            f'<rect x="20" y="66" width="88" height="56" rx="8" fill="url(#b)" stroke="{rim}" stroke-width="3"/>'
            '<rect x="56" y="66" width="16" height="56" fill="url(#r)"/>'
            f'<g{rot}><rect x="12" y="{lid_y}" width="104" height="24" rx="7" fill="url(#b)" stroke="{shine}" stroke-width="3"/>'
            f'<rect x="54" y="{lid_y}" width="20" height="24" fill="url(#r)"/>'
            f'<path d="M64 {lid_y} C54 {lid_y-22} 34 {lid_y-20} 40 {lid_y-6} C44 {lid_y+1} 56 {lid_y} 64 {lid_y} Z" fill="url(#r)"/>'
            f'<path d="M64 {lid_y} C74 {lid_y-22} 94 {lid_y-20} 88 {lid_y-6} C84 {lid_y+1} 72 {lid_y} 64 {lid_y} Z" fill="url(#r)"/></g>')


def gifts():
    for metal, colours in METALS.items():
        gift_parts(metal, *colours)


def bar_and_arrows():
    svg("bar_frame", 240, 56, '<rect x="3" y="5" width="234" height="48" rx="24" fill="#0d1640" fill-opacity="0.35"/>'
                              '<rect x="3" y="3" width="234" height="46" rx="23" fill="#141a33" fill-opacity="0.85" stroke="#ffffff" stroke-opacity="0.75" stroke-width="5"/>')
    svg("bar_fill", 120, 40, grad("f", "#ffe47a", "#f0a20c") + '<rect x="0" y="0" width="120" height="40" rx="20" fill="url(#f)"/>'
                             '<rect x="10" y="5" width="100" height="10" rx="5" fill="#ffffff" fill-opacity="0.45"/>')
    arrow = 'M84 16 L36 64 L84 112'
    for name, colour in (("arrow_white", "#ffffff"), ("arrow_grey", "#8b93a8")):
        svg(name, 128, 128, f'<path d="{arrow}" fill="none" stroke="#0d1640" stroke-opacity="0.35" stroke-width="22" stroke-linecap="round" stroke-linejoin="round" transform="translate(0 5)"/>'
                            f'<path d="{arrow}" fill="none" stroke="{colour}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>')
    svg("trophy_halo", 160, 160, '<radialGradient id="h" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff6c0" stop-opacity="0.95"/>'
                                 '<stop offset="0.6" stop-color="#ffd65c" stop-opacity="0.45"/><stop offset="1" stop-color="#ffd65c" stop-opacity="0"/></radialGradient>'
                                 '<circle cx="80" cy="80" r="80" fill="url(#h)"/>')
    svg("tab_bed", 240, 60, '<rect x="2" y="2" width="236" height="56" rx="28" fill="#141a33" fill-opacity="0.7" stroke="#3b4677" stroke-width="3"/>')
    svg("reward_plate", 200, 200, grad("p", "#3b4a8a", "#1d2552") +
        '<rect x="6" y="12" width="188" height="182" rx="34" fill="#0d1640" fill-opacity="0.4"/>'
        '<rect x="6" y="6" width="188" height="182" rx="34" fill="url(#p)" stroke="#ffd65c" stroke-width="6"/>'
        '<rect x="22" y="16" width="156" height="24" rx="12" fill="#ffffff" fill-opacity="0.18"/>')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    cells()
    trophies()
    gifts()
    bar_and_arrows()
