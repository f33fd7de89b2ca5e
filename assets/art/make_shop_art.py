#!/usr/bin/env python3
"""Draws the shop's own pictures (ShopUI_SA): the pager's dots (current and other), the tab back
of a tab not chosen, the free-coin button's cool-down mask, a white swatch that palette cells
tint, the switch's knob and the guide's swipe arrow. Same look as the game screen's art: soft vertical gradients, a
darker lip underneath and a white gloss on top. Run it after changing a recipe; the SVGs it
writes are committed."""
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the committed art
from make_gameui_art import grad, svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "ShopUI_SA")


def dots():
    svg("toggle_on", 48, 48, grad("on", "#fff6c8", "#ffc23a") +
        '<circle cx="24" cy="26" r="19" fill="#0d1640" fill-opacity="0.35"/>'
        '<circle cx="24" cy="23" r="19" fill="url(#on)" stroke="#a3520f" stroke-width="3"/>'
        '<ellipse cx="24" cy="14" rx="10" ry="4" fill="#ffffff" fill-opacity="0.55"/>', folder=OUT)
    svg("toggle_off", 48, 48,
        '<circle cx="24" cy="24" r="14" fill="#0d1640" fill-opacity="0.55" stroke="#8fa0e0" stroke-width="3"/>',
        folder=OUT)


def tab_back():
    svg("tab_back", 150, 75, grad("tab", "#4a5ca8", "#2b3775") +
        '<rect x="3" y="7" width="144" height="66" rx="20" fill="#0d1640" fill-opacity="0.45"/>'
        '<rect x="3" y="3" width="144" height="66" rx="20" fill="url(#tab)" stroke="#6d80cc" stroke-width="3"/>'
        '<rect x="14" y="8" width="122" height="10" rx="5" fill="#ffffff" fill-opacity="0.18"/>', folder=OUT)


def mask():
    svg("cd_mask", 200, 90, '<rect x="2" y="2" width="196" height="86" rx="26" fill="#0d1030" fill-opacity="0.62"/>',
        folder=OUT)


def swatch():
    svg("swatch", 60, 60,
        '<rect x="3" y="6" width="54" height="52" rx="16" fill="#0d1640" fill-opacity="0.35"/>'
        '<rect x="3" y="3" width="54" height="52" rx="16" fill="#ffffff"/>'
        '<rect x="10" y="8" width="40" height="8" rx="4" fill="#ffffff" fill-opacity="0.6"/>', folder=OUT)


def knob():
    svg("knob", 56, 56, grad("knob", "#ffffff", "#d8def5") +
        '<circle cx="28" cy="30" r="24" fill="#0d1640" fill-opacity="0.35"/>'
        '<circle cx="28" cy="27" r="24" fill="url(#knob)" stroke="#8fa0e0" stroke-width="2"/>', folder=OUT)


def arrow():
    # The guide's swipe arrow, pointing left; drawn wide so it stretches along its length.
    svg("guide_arrow", 325, 91, grad("arrow", "#fff6c8", "#ffc23a") +
        '<path d="M4 45 L60 6 L60 28 L321 28 L321 62 L60 62 L60 84 Z" fill="#0d1640" fill-opacity="0.35" transform="translate(0 4)"/>'
        '<path d="M4 45 L60 6 L60 28 L321 28 L321 62 L60 62 L60 84 Z" fill="url(#arrow)" stroke="#a3520f" stroke-width="3"/>',
        folder=OUT)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    dots()
    tab_back()
    mask()
    swatch()
    knob()
    arrow()
