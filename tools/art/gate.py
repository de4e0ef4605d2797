"""The grown-ups' gate and corner: the keys of the gate's keypad (the digit
is drawn by the game, in its font), the grown-ups' button of the main menu
(a grown-up holding a child's hand), the corner's advertising switch and
its assisted-play switch (a finger tapping, with sparks), the on and off
switch beside each corner row, and the plain word button of the consent
question (its two answers look the same; the game writes the words).
1 unit = 1 px of a 1920x1080 screen."""
from svglib import *
from palette import P
from ui import btn_round, ic_check, ic_parent, ic_tv, ic_slash, pill_base, place, round_base

WHITE = "#FFFFFF"


def gate_key():
    """A plain cream key, ink outline and a soft shade below; no digit."""
    sw = 6
    out = [rect(sw / 2 + 2, sw / 2 + 10, 134, 126, 26, **ST(P["cream_dark"], sw)),
           rect(sw / 2 + 2, sw / 2 + 2, 134, 126, 26, **ST(P["cream"], sw)),
           rect(24, 16, 56, 10, 5, fill=WHITE, opacity=0.6)]
    return svg(146, 146, out)


def ic_tapping_finger():
    """A hand with its forefinger pointing up, tapping: sparks round the fingertip."""
    hand = (rect(62, 104, 80, 74, 26, **ST(P["skin"], 7)) +
            rect(78, 34, 30, 96, 15, **ST(P["skin"], 7)) +
            path("M112 112 Q124 100 134 110", **ST("none", 5)) +
            path("M118 136 Q130 124 140 134", **ST("none", 5)) +
            rect(86, 40, 14, 20, 7, fill=WHITE, opacity=0.55))
    sparks = "".join(line(93 + 30 * dx, 30 + 30 * dy, 93 + 46 * dx, 30 + 46 * dy, **ST("none", 9, stroke=P["sun"]))
                     for dx, dy in ((-0.9, -0.45), (0.0, -1.0), (0.9, -0.45)))
    return sparks + hand


def btn_grownups():
    """Ink-blue round button with a grown-up holding a child's hand: for grown-ups."""
    base, c, R = round_base(180, P["ink_soft"], P["ink"])
    return svg(180, 180, base + circle(c[0], c[1], R * 0.78, fill=P["sky_low"]) + place(ic_parent(), c, 0.6))


def switch(on):
    """A sliding switch, 160 x 90: on is green with the knob at the right and
    a tick; off is grey with the knob at the left."""
    sw = 6
    col, dark = (P["go_green"], P["go_green_dark"]) if on else (P["button_off"], P["button_off_dark"])
    out = [rect(sw / 2 + 2, sw / 2 + 8, 150, 74, 37, **ST(dark, sw)),
           rect(sw / 2 + 2, sw / 2 + 2, 150, 74, 37, **ST(col, sw))]
    knob_x = 120 if on else 42
    out.append(circle(knob_x, 42, 29, **ST(WHITE, sw)))
    if on:
        out.append(place(ic_check(), (50, 42), 0.32))
    return svg(160, 90, out)


def btn_word(w=460, h=150):
    """A plain light-blue pill with no picture: the game writes its words on it."""
    base, _ = pill_base(w, h, P["sky_low"], P["cloud_shade"])
    return svg(w, h, base)


ABOUT = {
    "gate_key.svg": "plain cream key with ink outline and a soft shade below; the game writes the digit on it (the grown-ups' gate's keypad)",
    "btn_grownups.svg": "dark ink-blue round button, a grown-up holding a child's hand on a light disc: the main menu's grown-ups' button",
    "switch_on.svg": "sliding switch, green with a tick, knob at the right: a grown-ups' corner row that is on",
    "switch_off.svg": "sliding switch, grey, knob at the left: a grown-ups' corner row that is off",
    "btn_word.svg": "plain light-blue pill without a picture; the game writes the words (the consent question's two answers, alike)",
    "btn_ads_on.svg": "purple round button, TV: advertising picked for the player allowed (the grown-ups' corner)",
    "btn_ads_off.svg": "grey round button, TV struck through: plain advertising only",
    "btn_assist_on.svg": "green round button, a hand tapping with golden sparks: assisted play on (the grown-ups' corner)",
    "btn_assist_off.svg": "grey round button, the tapping hand struck through: assisted play off",
}


def all_files():
    return {
        "gate_key.svg": gate_key(),
        "btn_grownups.svg": btn_grownups(),
        "switch_on.svg": switch(True),
        "switch_off.svg": switch(False),
        "btn_word.svg": btn_word(),
        "btn_ads_on.svg": btn_round(200, P["button_purple"], P["button_purple_dark"], ic_tv(), 0.68),
        "btn_ads_off.svg": btn_round(200, P["button_off"], P["button_off_dark"], ic_tv() + ic_slash(), 0.68),
        "btn_assist_on.svg": btn_round(200, P["go_green"], P["go_green_dark"], ic_tapping_finger(), 0.68),
        "btn_assist_off.svg": btn_round(200, P["button_off"], P["button_off_dark"], ic_tapping_finger() + ic_slash(), 0.68),
    }
