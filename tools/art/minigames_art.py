"""Pictures of the mini-games and the way into them: the drop-down menu's
buttons, the fruit-cutting game (background, fruit, their halves, juice,
the bomb, buttons, pop-up icon, coin), the jigsaw and the main menu's splash.
World pictures use 100 units per world unit; interface pictures 1 unit per
reference pixel."""
import math, random
from svglib import *
from palette import P, PAINTS
import car, scenes, ui

WHITE = "#FFFFFF"

# name: (skin, skin_dark, flesh, flesh_dark, juice)
FRUITS = {
    "apple": ("#F0424F", "#B02433", "#FFF3C4", "#F2DFA0", "#FF6B6B"),
    "orange": ("#FF9F1C", "#D97A00", "#FFC15E", "#FF9F1C", "#FFA630"),
    "watermelon": ("#4CAF6A", "#2F7A47", "#FF5D73", "#E63950", "#FF4D6D"),
    "lemon": ("#FFE14D", "#D4B000", "#FFF3A6", "#FFE14D", "#FFE066"),
}
SW = 6  # outline of the 150-unit fruit pictures (about 4 % of their height)


# ---------- fruit, whole ----------

def leaf(x, y, rot, s=1.0):
    return path(f"M{f(x)} {f(y)} Q{f(x + 14 * s)} {f(y - 26 * s)} {f(x + 40 * s)} {f(y - 24 * s)} "
                f"Q{f(x + 30 * s)} {f(y + 2 * s)} {f(x)} {f(y)} Z",
                transform=f"rotate({f(rot)} {f(x)} {f(y)})", **ST(P["go_green"], SW * 0.8))


def shine(cx, cy, rx, ry, rot=-35):
    return ellipse(cx, cy, rx, ry, fill=WHITE, opacity=0.45, transform=f"rotate({rot} {f(cx)} {f(cy)})")


def whole_apple():
    skin, dark, *_ = FRUITS["apple"]
    body = ("M75 38 C95 22 134 30 136 70 C138 108 110 140 90 138 C82 137 80 133 75 133 "
            "C70 133 68 137 60 138 C40 140 12 108 14 70 C16 30 55 22 75 38 Z")
    return svg(150, 150, [
        path("M75 40 Q72 22 80 10", **ST("none", 9, stroke=P["trunk"])),
        leaf(80, 22, -10),
        path(body, **ST(skin, SW)),
        path("M118 60 C124 84 116 110 100 126", fill="none", stroke=dark, stroke_width=8, stroke_linecap="round", opacity=0.5),
        shine(46, 62, 14, 22, 20),
    ])


def whole_orange():
    skin, dark, *_ = FRUITS["orange"]
    rng = random.Random(4)
    dots = [circle(75 + r * math.cos(a), 80 + r * math.sin(a), 2.6, fill=dark, opacity=0.55)
            for a, r in ((rng.uniform(0, 6.28), rng.uniform(14, 52)) for _ in range(26))]
    return svg(150, 150, [
        circle(75, 80, 62, **ST(skin, SW)),
        g(dots),
        leaf(76, 22, -20, 0.9),
        circle(76, 22, 5, **ST(P["leaf"], 3)),
        shine(50, 56, 14, 22),
    ])


def whole_watermelon():
    skin, dark, *_ = FRUITS["watermelon"]
    out = [ellipse(75, 78, 66, 56, **ST(dark, SW))]
    # lighter bands: ellipses of the same height, narrower and narrower, make curved stripes
    for k, rx in enumerate((50, 30, 10)):
        out.append(ellipse(75, 78, rx, 56 - SW / 2, fill=skin if k % 2 == 0 else dark))
    out.append(ellipse(75, 78, 66, 56, **ST("none", SW)))
    out.append(shine(42, 58, 12, 20))
    return svg(150, 150, out)


def lemon_d():
    return "M10 78 C20 54 44 32 75 32 C106 32 130 54 140 78 C130 102 106 124 75 124 C44 124 20 102 10 78 Z"


def whole_lemon():
    skin, dark, *_ = FRUITS["lemon"]
    return svg(150, 150, [
        path(lemon_d(), **ST(skin, SW)),
        path("M112 52 C126 66 128 92 112 108", fill="none", stroke=dark, stroke_width=7, stroke_linecap="round", opacity=0.45),
        leaf(74, 34, -30, 0.8),
        shine(52, 60, 12, 18, -60),
    ])


# ---------- fruit, cut: the left half; the right half is the same picture mirrored ----------

def half(kind):
    skin, dark, flesh, flesh_dark, _ = FRUITS[kind]
    cx, cy = 80, 75
    R = 60 if kind != "watermelon" else 62
    outer = f"M{cx} {cy - R} A{R} {R} 0 0 0 {cx} {cy + R} Z"
    r_in = R - (16 if kind == "watermelon" else 9)
    inner = f"M{cx} {cy - r_in} A{r_in} {r_in} 0 0 0 {cx} {cy + r_in} Z"
    out = [path(outer, fill=skin)]
    if kind == "watermelon":
        r_w = R - 10
        out.append(path(f"M{cx} {cy - r_w} A{r_w} {r_w} 0 0 0 {cx} {cy + r_w} Z", fill="#E8F7D0"))
    out.append(path(inner, fill=flesh))
    if kind in ("orange", "lemon"):
        for a in (-60, -20, 20, 60):
            t = math.radians(180 + a)
            out.append(line(cx, cy, cx + (r_in - 6) * math.cos(t), cy + (r_in - 6) * math.sin(t),
                            stroke=flesh_dark, stroke_width=4, stroke_linecap="round"))
        out.append(circle(cx - 3, cy, 6, fill=WHITE, opacity=0.8))
    elif kind == "apple":
        for dy in (-14, 14):
            out.append(ellipse(cx - 12, cy + dy, 5, 9, fill="#6E4426", transform=f"rotate({-dy * 2} {cx - 12} {cy + dy})"))
        out.append(path(f"M{cx} {cy - 30} Q{cx - 26} {cy} {cx} {cy + 30}", fill="none", stroke=flesh_dark, stroke_width=4))
    else:
        rng = random.Random(9)
        for _ in range(7):
            a = math.radians(rng.uniform(110, 250))
            r = rng.uniform(14, r_in - 12)
            out.append(ellipse(cx + r * math.cos(a), cy + r * math.sin(a), 3.5, 6, fill=INK))
    out.append(path(outer, **ST("none", SW)))
    out.append(line(cx, cy - R, cx, cy + R, stroke=flesh_dark, stroke_width=4, stroke_linecap="round"))
    return svg(90, 150, out)


def splat(kind):
    juice = FRUITS[kind][4]
    rng = random.Random(len(kind))
    out = [circle(110, 110, 50, fill=juice, opacity=0.85)]
    # round lobes all about the middle make the splash's ragged edge
    for i in range(10):
        a = i * 0.628 + rng.uniform(-0.2, 0.2)
        r = rng.uniform(40, 56)
        out.append(circle(110 + r * math.cos(a), 110 + r * math.sin(a), rng.uniform(16, 26), fill=juice, opacity=0.85))
    for _ in range(9):
        a = rng.uniform(0, 6.28)
        r = rng.uniform(80, 100)
        out.append(circle(110 + r * math.cos(a), 110 + r * math.sin(a), rng.uniform(5, 11), fill=juice, opacity=0.85))
    out.append(ellipse(92, 90, 16, 10, fill=WHITE, opacity=0.35, transform="rotate(-30 92 90)"))
    return svg(220, 220, out)


# ---------- the bomb ----------

def bomb():
    body, shade = "#3A3D4F", "#23252F"
    out = [
        path("M104 44 Q120 18 142 22", **ST("none", 13, stroke=INK)),
        path("M104 44 Q120 18 142 22", **ST("none", 7, stroke="#E8C98E")),
        circle(72, 92, 58, **ST(body, 7)),
        path("M30 112 A46 46 0 0 0 116 112", fill="none", stroke=shade, stroke_width=12, stroke_linecap="round"),
        rect(84, 34, 32, 24, 6, transform="rotate(40 100 46)", **ST(P["metal_dark"], 6)),
        ellipse(52, 70, 14, 22, fill=WHITE, opacity=0.5, transform="rotate(35 52 70)"),
        circle(66, 52, 6, fill=WHITE, opacity=0.5),
        polygon(star_pts(142, 22, 20, 8, n=8, rot=0), **ST(P["sun"], 4, stroke=P["stop_red"])),
        circle(142, 22, 6, fill=WHITE),
    ]
    return svg(160, 160, out)


def spark():
    return svg(60, 60, [polygon(star_pts(30, 30, 28, 11, n=4, rot=-90), fill=WHITE),
                        circle(30, 30, 9, fill=WHITE)])


def boom_puff():
    """One puff of the bomb's explosion: a hot white-yellow core in an orange ball."""
    defs = rad_grad("boom", [(0, WHITE), (0.35, "#FFE14D"), (0.75, "#FF8C1A"), (1, "#F0424F", 0.0)])
    return svg(120, 120, [circle(60, 60, 58, fill="url(#boom)")], defs)


def drop():
    return svg(40, 40, [circle(20, 20, 18, fill=WHITE)])


def swipe_hand():
    """A child's pointing hand, the fingertip at the top left (about 22, 18 of
    200 x 240): the fruit game's hint of a swipe. Drawn once fat in ink,
    then in skin, so the fingers read as one hand."""
    skin, o = P["skin"], 7
    tilt = "rotate(-18 100 130)"
    def shape(fn):
        return ("fill", fn)
    finger = lambda st: rect(38, 10, 46, 130, rx=23, transform=tilt, **st)
    palm = lambda st: rect(46, 92, 124, 118, rx=44, transform=tilt, **st)
    knuckles = [lambda st, x=x: circle(x, 104, 24, transform=tilt, **st) for x in (102, 136, 162)]
    thumb = lambda st: ellipse(44, 150, 24, 40, transform="rotate(-52 44 150)", **st)
    cuff = lambda st: rect(78, 196, 96, 40, rx=14, transform=tilt, **st)
    body = outlined([shape(finger), shape(palm)] + [shape(k) for k in knuckles] + [shape(thumb)], skin, o)
    body += outlined([("fill", cuff, P["button_blue"])], skin, o)
    nail = rect(47, 18, 28, 30, rx=12, transform=tilt, fill="#FFE3D0")
    return svg(200, 240, [body, nail])


# ---------- interface ----------

def ic_arrow_left():
    return g(ui.ic_arrow_right(), transform="translate(200 0) scale(-1 1)")


def ic_replay():
    return ui.outlined([("line", lambda s: path("M146 100 A46 46 0 1 1 128 63", **s), 24),
                        ("fill", lambda s: polygon([(106, 40), (150, 40), (146, 86)], **s))], WHITE, 7)


def ic_fruit_slice():
    """A watermelon slice with a blade's swoosh arcing over it: the fruit game.
    (A straight line across the slice read as "not allowed".)"""
    return (path("M30 80 A70 70 0 0 0 170 80 Z", **ST("#4CAF6A", 8)) +
            path("M42 84 A58 58 0 0 0 158 84 Z", fill="#E8F7D0") +
            path("M50 86 A50 50 0 0 0 150 86 Z", fill="#FF5D73") +
            g([ellipse(x, y, 4, 7, fill=INK) for x, y in ((80, 104), (100, 116), (120, 104), (100, 96))]) +
            ui.outlined([("swoosh", lambda s: path("M26 62 Q96 8 176 40", **s), 11)],
                        WHITE, 5))


def piece_d(x, y, s):
    """A jigsaw piece outline in a box of size s at (x, y): knobs on the top and right."""
    k = s * 0.18
    return (f"M{f(x)} {f(y)} L{f(x + s * 0.35)} {f(y)} "
            f"C{f(x + s * 0.3)} {f(y - k * 1.6)} {f(x + s * 0.7)} {f(y - k * 1.6)} {f(x + s * 0.65)} {f(y)} "
            f"L{f(x + s)} {f(y)} L{f(x + s)} {f(y + s * 0.35)} "
            f"C{f(x + s + k * 1.6)} {f(y + s * 0.3)} {f(x + s + k * 1.6)} {f(y + s * 0.7)} {f(x + s)} {f(y + s * 0.65)} "
            f"L{f(x + s)} {f(y + s)} L{f(x)} {f(y + s)} Z")


def ic_puzzle():
    return path(piece_d(46, 62, 96), **ST(P["sun"], 8)) + circle(84, 104, 10, fill=WHITE, opacity=0.6)


def ic_boom():
    rng = random.Random(3)
    outer = [(100 + (86 if i % 2 == 0 else 56 + rng.uniform(-6, 6)) * math.cos(math.radians(i * 22.5)),
              100 + (86 if i % 2 == 0 else 56 + rng.uniform(-6, 6)) * math.sin(math.radians(i * 22.5))) for i in range(16)]
    inner = [(100 + (56 if i % 2 == 0 else 34) * math.cos(math.radians(i * 30 + 10)),
              100 + (56 if i % 2 == 0 else 34) * math.sin(math.radians(i * 30 + 10))) for i in range(12)]
    return (polygon(outer, **ST(P["stop_red"], 7)) + polygon(inner, **ST(P["sun"], 6)) +
            circle(100, 100, 18, fill=WHITE, opacity=0.8))


def icon_board(icon, bg):
    return svg(240, 240, circle(120, 120, 112, **ST(bg, 7)) + ui.place(icon, (120, 120), 1.0))


def coin():
    return svg(120, 120, [circle(60, 62, 52, **ST("#E0A800", 5)), circle(60, 58, 52, **ST(P["sun"], 5)),
                          circle(60, 58, 38, fill="none", stroke="#E0A800", stroke_width=5),
                          polygon(star_pts(60, 60, 24, 10), fill="#FFF3B0", stroke="#E0A800", stroke_width=3,
                                  stroke_linejoin="round")])


def btn_games(open_):
    base, c, R = ui.round_base(180, P["button_orange"], P["button_orange_dark"])
    if not open_:
        return svg(180, 180, base + ui.place(ui.ic_gamepad(), c, 0.72))
    chevron = ui.outlined([("line", lambda s: polyline([(70, 118), (100, 92), (130, 118)], **s), 16)], WHITE, 6)
    return svg(180, 180, base + ui.place(ui.ic_gamepad(), (c[0], c[1] - 16), 0.58) + ui.place(chevron, (c[0], c[1] + 30), 0.8))


# ---------- backgrounds: 2340 x 1340, the 16:9 core at x 170..2110, y 170..1170 ----------

def bg_fruit():
    W, H = 2340, 1340
    defs = (lin_grad("wall", [(0, "#7FD1E8"), (1, "#D4F1FF")]) +
            lin_grad("wood", [(0, "#C98B55"), (1, "#A0673D")]))
    out = [rect(0, 0, W, H, fill="url(#wall)")]
    for i in range(-4, 16):
        x = i * 200
        out.append(polygon([(x, 0), (x + 90, 0), (x + 90 + 500, H), (x + 500, H)], fill=WHITE, opacity=0.08))
    # bunting along the top of the core
    flags = ["#F0424F", "#FFD23F", "#43C15B", "#3A86FF", "#FF9F1C", "#9B5DE5"]
    out.append(path(f"M0 176 Q{W / 2} 236 {W} 176", fill="none", stroke=INK, stroke_width=6))
    for i in range(24):
        t = (i + 0.5) / 24
        x = t * W
        y = (1 - t) ** 2 * 176 + 2 * (1 - t) * t * 236 + t * t * 176
        out.append(polygon([(x - 32, y - 2), (x + 32, y - 2), (x, y + 58)], **ST(flags[i % len(flags)], 5)))
    # soft clouds through a window-less wall: round light spots
    for x, y, r in ((420, 520, 120), (1900, 460, 150), (1200, 420, 90)):
        out.append(circle(x, y, r, fill=WHITE, opacity=0.18))
    return svg(W, H, out, defs)


def table_front():
    """The front of the table the fruit is thrown from behind: drawn in front of the fruit."""
    W, H = 2340, 360
    defs = lin_grad("wood", [(0, "#C98B55"), (1, "#8A5530")])
    out = [rect(0, 20, W, H - 20, fill="url(#wood)")]
    for x in range(90, W, 300):
        out.append(line(x, 170, x, H, stroke="#6E4426", stroke_width=5, opacity=0.45))
    # a red and white checked cloth hanging over the edge, with a wavy hem
    cell = 45
    hem = 150
    out.append(rect(0, 20, W, hem - 20, fill=WHITE))
    for i in range(W // cell + 1):
        for j in range(3):
            if (i + j) % 2 == 0:
                out.append(rect(i * cell, 20 + j * cell, cell, cell, fill="#F0424F", opacity=0.85))
    waves = f"M0 {hem}"
    for i in range(W // 90 + 1):
        x = i * 90
        waves += f" Q{x + 45} {hem + 34} {x + 90} {hem}"
    out.append(path(waves + f" L{W} {H} L0 {H} Z", fill="url(#wood)"))
    out.append(path(waves, fill="none", stroke=INK, stroke_width=8))
    for x in range(90, W, 300):
        out.append(line(x, hem + 40, x, H, stroke="#6E4426", stroke_width=5, opacity=0.45))
    out.append(rect(-10, 6, W + 20, 30, 12, **ST("#FFF6E0", 7)))
    return svg(W, H, out, defs)


def splash_screen():
    W, H = 2340, 1340
    cx, cy = W / 2, H / 2
    defs = rad_grad("glow", [(0, "#FFF3B0"), (1, "#FFB84D")], r=0.75)
    out = [rect(0, 0, W, H, fill="url(#glow)")]
    rays = []
    for i in range(18):
        a0 = math.radians(i * 20)
        a1 = math.radians(i * 20 + 10)
        R = 1600
        rays.append(polygon([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)), (cx + R * math.cos(a1), cy + R * math.sin(a1))]))
    out.append(g(rays, fill=WHITE, opacity=0.22))
    out.append(circle(cx, cy, 300, **ST(P["cream"], 14)))
    out.append(circle(cx, cy, 250, fill="none", stroke=P["header_gold"], stroke_width=16))
    # a big smiling star: the game's badge
    out.append(polygon(star_pts(cx, cy + 12, 200, 92), **ST(P["sun"], 14)))
    out.append(polygon(star_pts(cx, cy + 12, 120, 56), fill=P["sun_light"], opacity=0.6))
    for dx in (-46, 46):
        out.append(ellipse(cx + dx, cy - 4, 16, 24, fill=INK))
        out.append(circle(cx + dx + 5, cy - 12, 6, fill=WHITE))
    out.append(path(f"M{f(cx - 52)} {f(cy + 46)} Q{f(cx)} {f(cy + 96)} {f(cx + 52)} {f(cy + 46)}",
                    fill="none", stroke=INK, stroke_width=14, stroke_linecap="round"))
    for dx in (-88, 88):
        out.append(ellipse(cx + dx, cy + 40, 20, 12, fill=P["button_pink"], opacity=0.6))
    return svg(W, H, out, defs)


# ---------- the jigsaw: a picture of the car, cut into 4 x 3 square pieces ----------

TILE = 240
COLS, ROWS = 4, 3


def split_svg(text):
    """The defs and the drawing of a whole svg file, to draw it inside another."""
    inner = text[text.index(">") + 1:text.rindex("</svg>")]
    if inner.startswith("<defs>"):
        end = inner.index("</defs>")
        return inner[len("<defs>"):end], inner[end + len("</defs>"):]
    return "", inner


def puzzle_picture():
    """The whole picture, 960 x 720: the repaired red car on a sunny road. Returns (defs, body)."""
    W, H = TILE * COLS, TILE * ROWS
    cars = car.all_files()
    paint = next(p for p in PAINTS if p[0] == "red")[0]
    body_defs, body = split_svg(cars["car_paint_%s.svg" % paint])
    wheel_defs, wheel = split_svg(cars["wheel_new.svg"])
    defs = (lin_grad("psky", [(0, P["sky_top"]), (1, P["sky_low"])]) +
            rad_grad("psun", [(0, "#FFF3B0", 0.9), (1, "#FFF3B0", 0)]) + body_defs + wheel_defs)
    out = [rect(0, 0, W, H, fill="url(#psky)")]
    out.append(circle(150, 130, 150, fill="url(#psun)"))
    out.append(circle(150, 130, 70, **ST(P["sun"], 7, stroke="#F2B53B")))
    out.append(g(scenes.cloud(560, 110, 0.9)))
    out.append(g(scenes.cloud(830, 200, 0.6)))
    out.append(path("M0 430 Q220 330 480 400 Q720 470 960 370 L960 720 L0 720 Z", **ST(P["hill_far"], 6, stroke="#86C97F")))
    out.append(scenes.tree(90, 470, 0.9))
    out.append(scenes.tree(880, 440, 0.75))
    out.append(rect(0, 560, W, 160, fill=P["road"]))
    out.append(rect(0, 548, W, 18, fill="#E9ECEF"))
    for x in range(30, W, 200):
        out.append(rect(x, 650, 110, 16, 8, fill=WHITE))
    # the car: its 900 x 450 canvas at 0.9, wheels on the road
    sc, cx, cy = 0.9, 75, 210
    out.append(g(body, transform=f"translate({cx} {cy}) scale({sc})"))
    for wx, wy in (car.RW, car.FW):
        out.append(g(wheel, transform=f"translate({f(cx + (wx - 80) * sc)} {f(cy + (wy - 80) * sc)}) scale({sc})"))
    return defs, "".join(out)


def puzzle_piece(col, row):
    defs, body = puzzle_picture()
    sw = 6
    frame = (rect(sw / 2, sw / 2, TILE - sw, TILE - sw, 18, fill="none", stroke=WHITE, stroke_width=sw * 2, opacity=0.7) +
             rect(sw / 2, sw / 2, TILE - sw, TILE - sw, 18, **ST("none", sw)))
    return svg(TILE, TILE, g(body, transform=f"translate({-col * TILE} {-row * TILE})") + frame, defs)


def puzzle_place():
    """Where a piece goes: a dashed white square that glows while its piece is held."""
    return svg(TILE, TILE, [rect(10, 10, TILE - 20, TILE - 20, 20, fill=WHITE, opacity=0.35),
                            rect(10, 10, TILE - 20, TILE - 20, 20, fill="none", stroke=WHITE, stroke_width=10,
                                 stroke_dasharray="28 18", stroke_linecap="round")])


def puzzle_board():
    """The frame the picture is put together in: 1000 x 760 around the 960 x 720 picture."""
    return svg(1000, 760, [rect(4, 10, 992, 746, 34, fill=INK, opacity=0.25),
                           rect(4, 4, 992, 742, 34, **ST(P["trunk"], 8)),
                           rect(20, 20, 960, 710, 16, fill=P["cream_dark"])])


def puzzle_panel():
    """The tray a set of four pieces waits on."""
    return svg(520, 520, [rect(6, 14, 508, 500, 50, fill=INK, opacity=0.25),
                          rect(6, 6, 508, 500, 50, **ST(P["cream"], 10)),
                          rect(36, 36, 448, 440, 32, fill="none", stroke=P["cream_dark"], stroke_width=8)])


def bg_puzzle():
    W, H = 2340, 1340
    defs = lin_grad("pwall", [(0, "#E6D4FF"), (1, "#FFE3F0")])
    out = [rect(0, 0, W, H, fill="url(#pwall)")]
    rng = random.Random(12)
    colours = [P["sun"], P["button_pink"], P["button_teal"], P["button_blue"], P["go_green"]]
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        out.append(circle(x, y, rng.uniform(10, 26), fill=rng.choice(colours), opacity=0.25))
    for _ in range(14):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        out.append(g(path(piece_d(0, 0, 70), fill=rng.choice(colours), opacity=0.18),
                     transform=f"translate({f(x)} {f(y)}) rotate({f(rng.uniform(0, 360))})"))
    return svg(W, H, out, defs)


def all_files():
    files = {
        "btn_games_closed.svg": btn_games(False),
        "btn_games_open.svg": btn_games(True),
        "btn_game_fruit.svg": ui.btn_round(170, P["button_pink"], P["button_pink_dark"], ic_fruit_slice(), 0.7),
        "btn_game_puzzle.svg": ui.btn_round(170, P["button_purple"], P["button_purple_dark"], ic_puzzle(), 0.7),
        "btn_back.svg": ui.btn_round(200, P["button_blue"], P["button_blue_dark"], ic_arrow_left(), 0.8),
        "btn_replay.svg": ui.btn_round(240, P["go_green"], P["go_green_dark"], ic_replay(), 0.85),
        "icon_boom.svg": icon_board(ic_boom(), P["sky_low"]),
        "coin.svg": coin(),
        "bg_fruit.svg": bg_fruit(),
        "fruit_table.svg": table_front(),
        "fruit_apple.svg": whole_apple(),
        "fruit_orange.svg": whole_orange(),
        "fruit_watermelon.svg": whole_watermelon(),
        "fruit_lemon.svg": whole_lemon(),
        "bomb.svg": bomb(),
        "spark.svg": spark(),
        "swipe_hand.svg": swipe_hand(),
        "juice_drop.svg": drop(),
        "boom_puff.svg": boom_puff(),
        "splash_screen.svg": splash_screen(),
    }
    defs, body = puzzle_picture()
    files["puzzle_picture.svg"] = svg(TILE * COLS, TILE * ROWS, body, defs)
    for row in range(ROWS):
        for col in range(COLS):
            files[f"puzzle_piece_r{row}c{col}.svg"] = puzzle_piece(col, row)
    files["puzzle_place.svg"] = puzzle_place()
    files["puzzle_board.svg"] = puzzle_board()
    files["puzzle_panel.svg"] = puzzle_panel()
    files["bg_puzzle.svg"] = bg_puzzle()
    for kind in FRUITS:
        files[f"fruit_{kind}_half.svg"] = half(kind)
        files[f"splat_{kind}.svg"] = splat(kind)
    return files


ABOUT = {
    "btn_games_closed.svg": "orange round button, game pad (the stage's mini-game menu, closed); 180 native",
    "btn_games_open.svg": "the same button with a smaller pad and a white up chevron (the menu is open); 180 native",
    "btn_game_fruit.svg": "pink round button, watermelon slice with a white cut line (the fruit-cutting game)",
    "btn_game_puzzle.svg": "purple round button, yellow jigsaw piece (the puzzle)",
    "btn_back.svg": "blue round button, arrow to the left (back to the stage)",
    "btn_replay.svg": "green round button, white circular arrow (play again)",
    "icon_boom.svg": "red and yellow cartoon explosion on a light-blue disc (the game-over card)",
    "coin.svg": "gold coin with a star",
    "bg_fruit.svg": "fruit game: light-blue wall with soft light stripes and bunting at the top",
    "fruit_table.svg": "the front of the fruit game's table (drawn in front of the fruit): cream rim, red and white checked cloth, wood",
    "fruit_apple.svg": "red apple with stem and leaf, 1.5 world units",
    "fruit_orange.svg": "orange with dimples and a leaf",
    "fruit_watermelon.svg": "round striped watermelon",
    "fruit_lemon.svg": "yellow lemon with a leaf",
    "bomb.svg": "black round bomb with a metal cap, a lit fuse and a spark",
    "spark.svg": "white four-point sparkle (tinted by the particle colour)",
    "swipe_hand.svg": "a pointing hand with a blue cuff, fingertip at the top left (about 22, 18 of 200 x 240): the fruit game's swipe hint",
    "juice_drop.svg": "white round drop (tinted by the particle colour)",
    "boom_puff.svg": "one puff of the bomb's explosion: white-yellow core, orange ball, soft red edge",
    "splash_screen.svg": "main menu splash: warm sunburst with a cream badge holding a big smiling star",
}
ABOUT.update({
    "puzzle_picture.svg": "the jigsaw's whole picture (960 x 720): the red car on a sunny road with hills, trees and clouds",
    "puzzle_place.svg": "a piece's place: light square with a dashed white outline (240, one piece)",
    "puzzle_board.svg": "wooden frame round the jigsaw's picture (1000 x 760)",
    "puzzle_panel.svg": "cream tray a set of four pieces waits on (520)",
    "bg_puzzle.svg": "jigsaw background: lavender to pink wall with faint confetti dots and puzzle pieces",
})
for _r in range(ROWS):
    for _c in range(COLS):
        ABOUT[f"puzzle_piece_r{_r}c{_c}.svg"] = f"jigsaw piece: row {_r + 1}, column {_c + 1} of the picture (240 square, white inner edge, ink outline)"
for _k in FRUITS:
    ABOUT[f"fruit_{_k}_half.svg"] = f"the left half of a cut {_k}: skin round the left, flesh on the cut face (mirror it for the right half)"
    ABOUT[f"splat_{_k}.svg"] = f"{_k} juice splat with drops"
