"""The grown-ups' gate and corner: the keys of the gate's keypad (the digit
is drawn by the game, in its font), the grown-ups' button of the main menu
(a padlock with a grown-up's head) and the corner's advertising switch.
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


def btn_grownups():
    """Ink-blue round button with a golden padlock: for grown-ups only."""
    base, c, R = round_base(180, P["ink_soft"], P["ink"])
    return svg(180, 180, base + place(ic_padlock(P["ink_soft"]).replace(WHITE, P["sun"]), c, 0.6))


ABOUT = {
    "gate_key.svg": "plain cream key with ink outline and a soft shade below; the game writes the digit on it (the grown-ups' gate's keypad)",
    "btn_grownups.svg": "dark ink-blue round button with a golden padlock: the main menu's grown-ups' button",
    "btn_ads_on.svg": "purple round button, TV: advertising picked for the player allowed (the grown-ups' corner)",
    "btn_ads_off.svg": "grey round button, TV struck through: plain advertising only",
}


def all_files():
    return {
        "gate_key.svg": gate_key(),
        "btn_grownups.svg": btn_grownups(),
        "btn_ads_on.svg": btn_round(200, P["button_purple"], P["button_purple_dark"], ic_tv(), 0.68),
        "btn_ads_off.svg": btn_round(200, P["button_off"], P["button_off_dark"], ic_tv() + ic_slash(), 0.68),
    }
