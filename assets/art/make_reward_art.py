#!/usr/bin/env python3
"""Draws the pictures of the reward screens (RewardUI_SA): the shop item cell's chosen frame,
the padlock with room for a number, and the small tube of the palette-colour reward (glass,
liquid, cap, a bright and a grey frame). Same look as the game screen's art: soft vertical
gradients, a darker lip underneath and a white gloss on top. Run it after changing a recipe;
the SVGs it writes are committed."""
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed art
from make_gameui_art import grad, svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "RewardUI_SA")


def tube_path(w, h, inset, top):
    """A test tube: straight walls from `top` down to a round bottom."""
    r = (w - 2 * inset) / 2
    return (f"M{inset} {top} L{inset} {h - inset - r:.1f} A{r:.1f} {r:.1f} 0 0 0 {w - inset} {h - inset - r:.1f} "
            f"L{w - inset} {top}")


def item_card():
    # A shop cell: a deep blue card with a lighter inner panel, so pale glass and pictures read
    # on it (half the size it is shown).
    svg("item_card", 150, 180, grad("card", "#3a4a8c", "#232d5e") +
        '<rect x="3" y="7" width="144" height="170" rx="20" fill="#0d1640" fill-opacity="0.45"/>'
        '<rect x="3" y="3" width="144" height="170" rx="20" fill="url(#card)" stroke="#5d6fb8" stroke-width="3"/>'
        '<rect x="12" y="12" width="126" height="152" rx="14" fill="#ffffff" fill-opacity="0.06"/>'
        '<rect x="14" y="9" width="122" height="12" rx="6" fill="#ffffff" fill-opacity="0.18"/>',
        folder=OUT)


def item_frame():
    # The chosen cell's frame: a thick gold rim with a check badge in its corner (drawn at half
    # the size it is shown, like the cards).
    svg("item_chosen", 160, 190, grad("gold", "#ffe27a", "#f2a626") +
        '<rect x="5" y="5" width="150" height="180" rx="22" fill="none" stroke="#a3520f" stroke-width="9" transform="translate(0 2)"/>'
        '<rect x="5" y="5" width="150" height="180" rx="22" fill="none" stroke="url(#gold)" stroke-width="9"/>'
        '<circle cx="134" cy="26" r="20" fill="#1f6e35"/><circle cx="134" cy="24" r="20" fill="#2fb14a" stroke="#ffffff" stroke-width="4"/>'
        '<path d="M124 24 L131 31 L144 17" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>',
        folder=OUT)


def padlock():
    # A blue padlock with a silver shackle; its body leaves room for a white number.
    svg("lock", 128, 150, grad("body", "#7c98ff", "#3f5bd0") + grad("steel", "#f1f4fa", "#a9b2c6") +
        '<path d="M34 70 L34 44 C34 22 48 10 64 10 C80 10 94 22 94 44 L94 70" fill="none" stroke="#5d657b" stroke-width="16" transform="translate(0 3)"/>'
        '<path d="M34 70 L34 44 C34 22 48 10 64 10 C80 10 94 22 94 44 L94 70" fill="none" stroke="url(#steel)" stroke-width="14"/>'
        '<rect x="12" y="64" width="104" height="82" rx="20" fill="#26346e"/>'
        '<rect x="12" y="58" width="104" height="82" rx="20" fill="url(#body)"/>'
        '<rect x="22" y="64" width="84" height="20" rx="10" fill="#ffffff" fill-opacity="0.35"/>'
        '<rect x="14" y="60" width="100" height="78" rx="18" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="3"/>',
        folder=OUT)


def palette_tube():
    w, h = 120, 300
    inset, top = 16, 30
    path = tube_path(w, h, inset, top)
    # The glass over the liquid: a faint body, a white rim and a highlight.
    svg("pt_glass", w, h,
        f'<path d="{path}" fill="#ffffff" fill-opacity="0.14" stroke="#ffffff" stroke-opacity="0.95" stroke-width="7" stroke-linejoin="round"/>'
        f'<rect x="{inset - 9}" y="{top - 13}" width="{w - 2 * inset + 18}" height="15" rx="7" fill="#ffffff" fill-opacity="0.95"/>'
        f'<path d="M{inset + 14} {top + 20} L{inset + 14} {h - 80}" stroke="#ffffff" stroke-opacity="0.5" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="M{w - inset - 15} {top + 40} L{w - inset - 15} {top + 95}" stroke="#ffffff" stroke-opacity="0.3" stroke-width="5" stroke-linecap="round"/>',
        folder=OUT)
    # The liquid, white so the colour tints it: the inside of the tube below a wavy surface.
    fill_top = 96
    r = (w - 2 * inset) / 2 - 5
    left, right = inset + 5, w - inset - 5
    svg("pt_liquid", w, h,
        f'<path d="M{left} {fill_top} Q{left + 20} {fill_top - 9} {w / 2} {fill_top} Q{right - 20} {fill_top + 9} {right} {fill_top} '
        f'L{right} {h - inset - 5 - r:.1f} A{r:.1f} {r:.1f} 0 0 1 {left} {h - inset - 5 - r:.1f} Z" fill="#ffffff"/>'
        f'<path d="M{left + 8} {fill_top + 14} L{left + 8} {h - 70}" stroke="#000000" stroke-opacity="0.10" stroke-width="10" stroke-linecap="round"/>',
        folder=OUT)
    # The cork that seals a locked colour.
    svg("pt_cap", 120, 60, grad("cork", "#e6b07a", "#b0733b") +
        '<rect x="18" y="10" width="84" height="46" rx="12" fill="#7a4a22"/>'
        '<rect x="18" y="4" width="84" height="46" rx="12" fill="url(#cork)" stroke="#8a5a2b" stroke-width="4"/>'
        '<rect x="28" y="12" width="64" height="8" rx="4" fill="#ffffff" fill-opacity="0.35"/>',
        folder=OUT)
    # The frames behind the tube: bright gold with a glow once the colour is the player's, grey
    # while it is locked.
    fw, fh = 150, 200
    svg("pt_frame_light", fw, fh, grad("lf", "#fff1b0", "#ffd04a") +
        '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.6"><stop offset="0" stop-color="#fff6c0" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#ffd65c" stop-opacity="0.15"/></radialGradient>' +
        f'<rect x="6" y="10" width="{fw - 12}" height="{fh - 14}" rx="26" fill="#a3520f"/>'
        f'<rect x="6" y="6" width="{fw - 12}" height="{fh - 14}" rx="26" fill="url(#glow)" stroke="url(#lf)" stroke-width="8"/>'
        f'<rect x="18" y="14" width="{fw - 36}" height="16" rx="8" fill="#ffffff" fill-opacity="0.5"/>',
        folder=OUT)
    svg("pt_frame_grey", fw, fh,
        f'<rect x="6" y="10" width="{fw - 12}" height="{fh - 14}" rx="26" fill="#0d1640" fill-opacity="0.35"/>'
        f'<rect x="6" y="6" width="{fw - 12}" height="{fh - 14}" rx="26" fill="#3b4677" fill-opacity="0.85" stroke="#8b93a8" stroke-width="8"/>'
        f'<rect x="18" y="14" width="{fw - 36}" height="16" rx="8" fill="#ffffff" fill-opacity="0.15"/>',
        folder=OUT)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    item_card()
    item_frame()
    padlock()
    palette_tube()
