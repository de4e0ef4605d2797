"""Interface pictures: buttons, panels, bars, icons. 1 unit = 1 px of a 1920x1080 screen."""
import math
from svglib import *
from palette import P

WHITE = "#FFFFFF"


def round_base(size, col, dark):
    sw = max(6, round(size * 0.03))
    off = size * 0.045
    c = size / 2
    R = c - sw / 2 - off / 2 - 4
    cy = c - off / 2
    out = [circle(c, c + off / 2, R, **ST(dark, sw)),
           circle(c, cy, R, **ST(col, sw)),
           ellipse(c - R * 0.38, cy - R * 0.5, R * 0.3, R * 0.16, fill=WHITE, opacity=0.35,
                   transform=f"rotate(-35 {f(c - R * 0.38)} {f(cy - R * 0.5)})")]
    return "".join(out), (c, cy), R


def pill_base(w, h, col, dark):
    sw = 6
    off = h * 0.06
    x, y = sw / 2 + 3, sw / 2 + 3
    ww, hh = w - sw - 6, h - sw - 6 - off
    out = [rect(x, y + off, ww, hh, hh / 2, **ST(dark, sw)),
           rect(x, y, ww, hh, hh / 2, **ST(col, sw)),
           rect(x + hh * 0.4, y + hh * 0.14, ww * 0.45, hh * 0.18, hh * 0.09, fill=WHITE, opacity=0.35)]
    return "".join(out), (w / 2, y + hh / 2)


def place(icon, center, scale):
    """icon drawn around (100,100) in a 200 box."""
    cx, cy = center
    return g(icon, transform=f"translate({f(cx - 100 * scale)} {f(cy - 100 * scale)}) scale({f(scale)})")


# ---------- icons, each in a 200x200 design box centred on (100,100) ----------

def ic_play(fill=WHITE):
    pts = [(76, 50), (150, 100), (76, 150)]
    return (polygon(pts, fill=INK, stroke=INK, stroke_width=30, stroke_linejoin="round") +
            polygon(pts, fill=fill, stroke=fill, stroke_width=14, stroke_linejoin="round"))


def gear_pts(cx, cy, ro, ri, n=8):
    pts = []
    step = 360 / n
    for k in range(n):
        a = k * step
        for da, r in ((-step * 0.34, ri), (-step * 0.2, ro), (step * 0.2, ro), (step * 0.34, ri)):
            t = math.radians(a + da)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
        t = math.radians(a + step / 2)
        pts.append((cx + ri * math.cos(t), cy + ri * math.sin(t)))
    return pts


def ic_gear(hole):
    pts = gear_pts(100, 100, 68, 50)
    return (polygon(pts, fill=WHITE, stroke=INK, stroke_width=8, stroke_linejoin="round") +
            circle(100, 100, 22, **ST(hole, 8)))


def ic_star():
    pts = star_pts(100, 106, 66, 30)
    return (polygon(pts, fill=INK, stroke=INK, stroke_width=24, stroke_linejoin="round") +
            polygon(pts, fill=P["sun"], stroke=P["sun"], stroke_width=10, stroke_linejoin="round") +
            polygon(star_pts(100, 106, 30, 14), fill=P["sun_light"], opacity=0.8))


def ic_padlock(bg):
    return (path("M70 100 L70 76 A30 30 0 0 1 130 76 L130 100", fill="none", stroke=INK, stroke_width=30,
                 stroke_linecap="round") +
            path("M70 100 L70 76 A30 30 0 0 1 130 76 L130 100", fill="none", stroke=WHITE, stroke_width=16,
                 stroke_linecap="round") +
            rect(48, 92, 104, 76, 18, **ST(WHITE, 8)) +
            circle(100, 122, 11, fill=bg) + rect(95, 124, 10, 26, 5, fill=bg))


def ic_exit():
    return (rect(40, 40, 78, 124, 10, **ST(P["ink_soft"], 8)) +
            polygon([(44, 44), (92, 58), (92, 172), (44, 160)], **ST(P["cream"], 8)) +
            circle(82, 112, 6, fill=INK) +
            outlined([("line", lambda s: line(106, 104, 150, 104, **s), 20),
                      ("fill", lambda s: polygon([(140, 76), (172, 104), (140, 132)], **s))], WHITE, 6))


def ic_x(fill=WHITE, w=26):
    return outlined([("line", lambda s: line(62, 62, 138, 138, **s), w),
                     ("line", lambda s: line(138, 62, 62, 138, **s), w)], fill, 7)


def ic_check(fill=WHITE, w=26):
    return outlined([("line", lambda s: polyline([(56, 104), (88, 136), (146, 70)], **s), w)], fill, 7)


def ic_house(bg):
    return (polygon([(100, 38), (166, 96), (148, 96), (148, 160), (52, 160), (52, 96), (34, 96)], **ST(WHITE, 8)) +
            rect(126, 46, 18, 30, 4, **ST(WHITE, 8)) +
            polygon([(100, 38), (166, 96), (148, 96), (148, 160), (52, 160), (52, 96), (34, 96)], fill=WHITE) +
            rect(86, 118, 28, 42, 8, **ST(bg, 7)))


def ic_clock():
    return (circle(100, 100, 62, **ST(WHITE, 8)) +
            g([circle(100 + 48 * math.cos(math.radians(a)), 100 + 48 * math.sin(math.radians(a)), 5)
               for a in range(0, 360, 90)], fill=INK) +
            line(100, 100, 100, 62, **ST("none", 9)) + line(100, 100, 128, 112, **ST("none", 9)) +
            circle(100, 100, 8, fill=P["stop_red"]))


def ic_note():
    return outlined([("line", lambda s: line(84, 136, 84, 52, **s), 12),
                     ("line", lambda s: line(144, 124, 144, 40, **s), 12),
                     ("fill", lambda s: polygon([(78, 48), (150, 34), (150, 58), (78, 72)], **s)),
                     ("fill", lambda s: ellipse(68, 138, 24, 18, transform="rotate(-20 68 138)", **s)),
                     ("fill", lambda s: ellipse(128, 126, 24, 18, transform="rotate(-20 128 126)", **s))],
                    WHITE, 6)


def ic_speaker(waves=True):
    shapes = [("fill", lambda s: polygon([(40, 78), (70, 78), (106, 46), (106, 154), (70, 122), (40, 122)], **s))]
    if waves:
        shapes.append(("line", lambda s: path("M126 78 A30 30 0 0 1 126 122", **s), 11))
        shapes.append(("line", lambda s: path("M144 58 A56 56 0 0 1 144 142", **s), 11))
    return outlined(shapes, WHITE, 6)


def ic_slash():
    return outlined([("line", lambda s: line(44, 44, 156, 156, **s), 16)], P["stop_red"], 6)


def ic_arrow_right():
    return outlined([("line", lambda s: line(50, 100, 120, 100, **s), 30),
                     ("fill", lambda s: polygon([(108, 56), (156, 100), (108, 144)], **s))],
                    WHITE, 7)


def ic_gamepad():
    body = [rect(36, 70, 128, 66, 33), circle(64, 124, 26), circle(136, 124, 26)]
    return (g(body, fill=INK, stroke=INK, stroke_width=16, stroke_linejoin="round") +
            g(body, fill=WHITE) +
            rect(56, 92, 36, 12, 4, fill=INK) + rect(68, 80, 12, 36, 4, fill=INK) +
            circle(126, 90, 9, **ST(P["stop_red"], 4)) + circle(146, 104, 9, **ST(P["go_green"], 4)) +
            circle(108, 106, 9, **ST(P["sun"], 4)))


def ic_hourglass():
    return (path("M58 44 L142 44 Q142 86 108 100 Q142 114 142 156 L58 156 Q58 114 92 100 Q58 86 58 44 Z",
                 **ST("#E6F7FF", 8)) +
            path("M74 70 L126 70 Q120 86 100 94 Q80 86 74 70 Z", fill=P["sun"]) +
            line(100, 96, 100, 136, stroke=P["sun"], stroke_width=5, stroke_linecap="round") +
            path("M66 148 Q70 124 100 120 Q130 124 134 148 Z", fill=P["sun"]) +
            path("M58 44 L142 44 Q142 86 108 100 Q142 114 142 156 L58 156 Q58 114 92 100 Q58 86 58 44 Z",
                 **ST("none", 8)) +
            rect(42, 28, 116, 22, 11, **ST(P["trunk"], 8)) +
            rect(42, 150, 116, 22, 11, **ST(P["trunk"], 8)) +
            path("M70 58 Q72 80 86 90", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round"))


def ic_tv():
    return (line(80, 50, 56, 22, **ST("none", 8)) + line(120, 50, 144, 22, **ST("none", 8)) +
            circle(56, 22, 9, **ST(P["stop_red"], 6)) + circle(144, 22, 9, **ST(P["sun"], 6)) +
            rect(68, 150, 14, 24, 4, **ST(P["ink_soft"], 6)) + rect(118, 150, 14, 24, 4, **ST(P["ink_soft"], 6)) +
            rect(26, 48, 148, 112, 22, **ST(P["button_purple"], 8)) +
            rect(44, 64, 112, 80, 12, **ST(P["glass"], 6)) +
            path("M50 72 L80 72", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round") +
            polygon([(88, 82), (120, 104), (88, 126)], fill=P["stop_red"], stroke=INK, stroke_width=6,
                    stroke_linejoin="round"))


def ic_parent():
    return (
        # grown-up
        path("M40 178 L40 116 Q40 86 70 86 L86 86 Q116 86 116 116 L116 178 Z", **ST(P["button_blue"], 7)) +
        circle(78, 56, 26, **ST(P["skin"], 7)) +
        path("M52 50 Q56 26 80 28 Q104 30 104 52 Q90 40 70 44 Q60 46 52 50 Z", **ST("#7A4A2A", 5)) +
        # child
        path("M120 178 L120 140 Q120 120 140 120 L148 120 Q168 120 168 140 L168 178 Z", **ST(P["button_orange"], 7)) +
        circle(144, 100, 19, **ST(P["skin"], 7)) +
        path("M126 96 Q128 78 144 78 Q162 78 162 96 Q150 88 138 90 Q130 92 126 96 Z", **ST(P["sun"], 5)) +
        # holding hands
        path("M112 136 Q118 148 126 146", **ST("none", 8)) +
        circle(72, 58, 3.5, fill=INK) + circle(86, 58, 3.5, fill=INK) +
        path("M70 68 Q79 74 88 68", **ST("none", 4)) +
        circle(140, 102, 3, fill=INK) + circle(150, 102, 3, fill=INK) +
        path("M139 110 Q145 114 151 110", **ST("none", 3.5)) +
        path(heart_d(112, 40, 26), **ST(P["button_pink"], 5)))


def ic_page():
    """A sheet of writing with a folded corner and a small shield: the privacy text."""
    out = path("M50 24 L128 24 L156 52 L156 178 L50 178 Z", **ST(WHITE, 7))
    out += path("M128 24 L128 52 L156 52", **ST(P["cream_dark"], 6))
    out += "".join(line(68, y, 138, y, **ST("none", 8)) for y in (78, 102, 126))
    out += g(path(shield_d(), **ST(P["button_blue"], 10)), transform="translate(96 118) scale(0.36)")
    return out


def ic_speech():
    """Two speech bubbles, one behind the other: words in other languages."""
    back = path("M92 40 L164 40 Q176 40 176 52 L176 100 Q176 112 164 112 L156 112 L160 134 L136 112 L92 112 "
                "Q80 112 80 100 L80 52 Q80 40 92 40 Z", **ST(P["sun"], 7))
    front = path("M36 76 L116 76 Q128 76 128 88 L128 140 Q128 152 116 152 L72 152 L46 174 L50 152 L36 152 "
                 "Q24 152 24 140 L24 88 Q24 76 36 76 Z", **ST(WHITE, 7))
    dots = "".join(circle(x, 114, 7, fill=INK) for x in (52, 76, 100))
    return back + front + dots


def shield_d():
    return "M100 26 L160 46 L160 98 C160 140 134 164 100 178 C66 164 40 140 40 98 L40 46 Z"


def ic_shield(check=True):
    out = path(shield_d(), **ST(P["button_blue"], 8))
    out += path("M100 44 L144 58 L144 98 C144 130 126 148 100 160", fill="none", stroke=WHITE, stroke_width=6,
                stroke_linecap="round", opacity=0.35)
    if check:
        out += outlined([("line", lambda s: polyline([(70, 102), (92, 124), (132, 80)], **s), 18)], WHITE, 6)
    return out


# ---------- files ----------

def btn_round(size, col, dark, icon, scale=None):
    base, c, R = round_base(size, col, dark)
    sc = scale if scale else (R * 1.25) / 200 * 1.0
    return svg(size, size, base + place(icon, c, sc))


def btn_pill(w, h, col, dark, icon, scale):
    base, c = pill_base(w, h, col, dark)
    return svg(w, h, base + place(icon, c, scale))


def panel(W, H, header):
    sw = round(H * 0.03)
    m = sw / 2 + 2
    sh = 14
    R = 48
    x, y, w, h = m, m, W - 2 * m, H - 2 * m - sh
    out = [rect(x, y + sh, w, h, R, fill=INK, opacity=0.25)]
    out.append(rect(x, y, w, h, R, fill=P["cream"]))
    hp = (f"M{f(x)} {f(y + R)} A{R} {R} 0 0 1 {f(x + R)} {f(y)} L{f(x + w - R)} {f(y)} "
          f"A{R} {R} 0 0 1 {f(x + w)} {f(y + R)} L{f(x + w)} {f(y + header)} L{f(x)} {f(y + header)} Z")
    out.append(path(hp, fill=P["header_gold"]))
    out.append(rect(x + 40, y + 18, w * 0.35, 14, 7, fill=WHITE, opacity=0.4))
    out.append(line(x, y + header, x + w, y + header, stroke=INK, stroke_width=sw * 0.6))
    out.append(rect(x + 24, y + header + 24, w - 48, h - header - 48, R * 0.6, fill="none", stroke=P["cream_dark"],
                    stroke_width=6))
    out.append(rect(x, y, w, h, R, **ST("none", sw)))
    return svg(W, H, out)


def bar_frame():
    out = [rect(5, 5, 990, 80, 40, **ST(P["cream_dark"], 10)),
           rect(24, 16, 952, 16, 8, fill=INK, opacity=0.12)]
    return svg(1000, 90, out)


def bar_fill():
    defs = lin_grad("fill", [(0, P["go_green"]), (0.55, "#B5E045"), (1, P["sun"])], x1=0, y1=0, x2=1, y2=0)
    out = [rect(0, 0, 980, 70, 35, fill="url(#fill)"),
           rect(24, 10, 932, 16, 8, fill=WHITE, opacity=0.45),
           rect(0, 52, 980, 18, 9, fill=INK, opacity=0.08)]
    return svg(980, 70, out, defs)


def icon_on_disc(icon, bg=P["cream"]):
    return svg(200, 200, circle(100, 100, 93, **ST(bg, 6)) + place(icon, (100, 100), 0.82))


def all_files():
    G, Gd = P["go_green"], P["go_green_dark"]
    Rr, Rd = P["stop_red"], P["stop_red_dark"]
    B, Bd = P["button_blue"], P["button_blue_dark"]
    files = {
        "btn_play.svg": btn_round(400, G, Gd, ic_play(), 1.35),
        "btn_settings.svg": btn_round(200, B, Bd, ic_gear(B), 0.7),
        "btn_rate.svg": btn_round(200, P["button_pink"], P["button_pink_dark"], ic_star(), 0.78),
        "btn_privacy.svg": btn_round(200, P["button_teal"], P["button_teal_dark"], ic_page(), 0.66),
        "btn_language.svg": btn_round(200, B, Bd, ic_speech(), 0.7),
        "btn_exit.svg": btn_round(200, P["button_orange"], P["button_orange_dark"], ic_exit(), 0.66),
        "btn_close.svg": btn_round(160, Rr, Rd, ic_x(), 0.62),
        "btn_home.svg": btn_round(200, B, Bd, ic_house(B), 0.7),
        "btn_yes.svg": btn_round(240, G, Gd, ic_check(), 0.85),
        "btn_no.svg": btn_round(240, Rr, Rd, ic_x(), 0.8),
        "btn_ok.svg": btn_pill(300, 140, G, Gd, ic_check(), 0.95),
        "btn_later.svg": btn_pill(300, 140, B, Bd, ic_clock(), 0.86),
        "btn_music_on.svg": btn_round(200, P["button_purple"], P["button_purple_dark"], ic_note(), 0.68),
        "btn_music_off.svg": btn_round(200, P["button_off"], P["button_off_dark"], ic_note() + ic_slash(), 0.68),
        "btn_sound_on.svg": btn_round(200, P["button_teal"], P["button_teal_dark"], ic_speaker(), 0.68),
        "btn_sound_off.svg": btn_round(200, P["button_off"], P["button_off_dark"], ic_speaker(False) + ic_slash(), 0.68),
        "btn_next.svg": btn_round(240, G, Gd, ic_arrow_right(), 0.8),
        "btn_minigames.svg": btn_round(200, P["button_orange"], P["button_orange_dark"], ic_gamepad(), 0.72),
        "panel.svg": panel(900, 650, 130),
        "panel_small.svg": panel(700, 450, 100),
        "dark_backdrop.svg": svg(100, 100, rect(0, 0, 100, 100, fill="#000000", fill_opacity=1)),
        "bar_frame.svg": bar_frame(),
        "bar_fill.svg": bar_fill(),
        "icon_hourglass.svg": icon_on_disc(ic_hourglass()),
        "icon_ad.svg": icon_on_disc(ic_tv(), P["sky_low"]),
        "icon_parent.svg": icon_on_disc(ic_parent(), P["sky_low"]),
        "icon_shield.svg": icon_on_disc(ic_shield()),
    }
    return files
