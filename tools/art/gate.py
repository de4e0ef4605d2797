"""The grown-ups' gate and corner: the keys of the gate's keypad (the digit
is drawn by the game, in its font), the grown-ups' button of the main menu
(a padlock with a grown-up's head), the corner's advertising switch and
its assisted-play switch (a finger tapping, with sparks).
1 unit = 1 px of a 1920x1080 screen."""
from svglib import *
from palette import P
from ui import btn_round, ic_padlock, ic_tv, ic_slash, place, round_base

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
    """Ink-blue round button with a golden padlock: for grown-ups only."""
    base, c, R = round_base(180, P["ink_soft"], P["ink"])
    return svg(180, 180, base + place(ic_padlock(P["ink_soft"]).replace(WHITE, P["sun"]), c, 0.6))


ABOUT = {
    "gate_key.svg": "plain cream key with ink outline and a soft shade below; the game writes the digit on it (the grown-ups' gate's keypad)",
    "btn_grownups.svg": "dark ink-blue round button with a golden padlock: the main menu's grown-ups' button",
    "btn_ads_on.svg": "purple round button, TV: advertising picked for the player allowed (the grown-ups' corner)",
    "btn_ads_off.svg": "grey round button, TV struck through: plain advertising only",
    "btn_assist_on.svg": "green round button, a hand tapping with golden sparks: assisted play on (the grown-ups' corner)",
    "btn_assist_off.svg": "grey round button, the tapping hand struck through: assisted play off",
}


def all_files():
    return {
        "gate_key.svg": gate_key(),
        "btn_grownups.svg": btn_grownups(),
        "btn_ads_on.svg": btn_round(200, P["button_purple"], P["button_purple_dark"], ic_tv(), 0.68),
        "btn_ads_off.svg": btn_round(200, P["button_off"], P["button_off_dark"], ic_tv() + ic_slash(), 0.68),
        "btn_assist_on.svg": btn_round(200, P["go_green"], P["go_green_dark"], ic_tapping_finger(), 0.68),
        "btn_assist_off.svg": btn_round(200, P["button_off"], P["button_off_dark"], ic_tapping_finger() + ic_slash(), 0.68),
    }
