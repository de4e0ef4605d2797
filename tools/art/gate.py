"""The grown-ups' gate: three dice (one, two and three pips) to join with one
finger, the glow of a die the finger has reached, the string the finger
draws, and the little picture in the card's header that shows the order.
1 unit = 1 px of a 1920x1080 screen."""
from svglib import *
from palette import P

WHITE = "#FFFFFF"

# Pip places on a 100 x 100 die face (centre 50, 50).
PIPS = {
    1: [(50, 50)],
    2: [(74, 26), (26, 74)],
    3: [(74, 26), (50, 50), (26, 74)],
}


def die(count, size):
    """A friendly white die seen from the front, `count` dark pips."""
    sw = max(4, round(size * 0.04))
    m = sw / 2 + 2
    shade = size * 0.06
    w = size - 2 * m
    h = size - 2 * m - shade
    r = size * 0.2
    k = w / 100
    out = [rect(m, m + shade, w, h, r, **ST(P["cream_dark"], sw)),
           rect(m, m, w, h, r, **ST(WHITE, sw)),
           rect(m + w * 0.14, m + h * 0.08, w * 0.42, h * 0.09, h * 0.045, fill=P["sky_low"], opacity=0.9)]
    for x, y in PIPS[count]:
        out.append(circle(m + x * k, m + y * (h / 100), 10.5 * k, fill=INK))
    return out


def gate_die(count):
    return svg(160, 160, die(count, 160))


def gate_glow():
    defs = rad_grad("glow", [(0, P["sun_light"], 1), (0.55, P["sun"], 0.85), (1, P["sun"], 0)])
    return svg(240, 240, [circle(120, 120, 118, fill="url(#glow)"),
                          circle(120, 120, 96, fill="none", stroke=P["button_orange"], stroke_width=8,
                                 stroke_dasharray="18 14", opacity=0.9)], defs)


def gate_link():
    """A band stretched along x from die to die: ink edges, a golden middle."""
    return svg(200, 40, [rect(0, 0, 200, 40, fill=INK),
                         rect(0, 7, 200, 26, fill=P["sun"]),
                         rect(0, 11, 200, 7, fill=P["sun_light"], opacity=0.8)])


def arrow(x0, x1, y):
    head = [(x1 - 18, y - 16), (x1 + 4, y), (x1 - 18, y + 16)]
    return [line(x0, y, x1 - 10, y, stroke=INK, stroke_width=16, stroke_linecap="round"),
            polygon(head, fill=INK, stroke=INK, stroke_width=10, stroke_linejoin="round"),
            line(x0, y, x1 - 10, y, stroke=P["sun"], stroke_width=7, stroke_linecap="round"),
            polygon(head, fill=P["sun"], stroke=P["sun"], stroke_width=1, stroke_linejoin="round")]


def gate_hint():
    """Die one, an arrow, die two, an arrow, die three: the order to join them."""
    out = []
    xs = (20, 230, 440)
    for i, x in enumerate(xs):
        out.append(g(die(i + 1, 100), transform=f"translate({x} 20)"))
        if i < 2:
            out.extend(arrow(x + 120, xs[i + 1] - 16, 70))
    return svg(560, 140, out)


ABOUT = {
    "gate_die_1.svg": "white die, one dark pip, soft cream shade below (the grown-ups' gate)",
    "gate_die_2.svg": "the same die with two pips on a diagonal",
    "gate_die_3.svg": "the same die with three pips on a diagonal",
    "gate_glow.svg": "round golden glow with a dashed orange ring, shown behind a die the finger has reached",
    "gate_link.svg": "straight band, ink edges and golden middle; stretched along x to join two dice",
    "gate_hint.svg": "small dice one, two, three joined by golden arrows: the order of the gate's task",
}


def all_files():
    return {
        "gate_die_1.svg": gate_die(1),
        "gate_die_2.svg": gate_die(2),
        "gate_die_3.svg": gate_die(3),
        "gate_glow.svg": gate_glow(),
        "gate_link.svg": gate_link(),
        "gate_hint.svg": gate_hint(),
    }
