"""Backgrounds and scene props."""
import math, random
from svglib import *
from palette import P


def cloud(x, y, s, shade=True):
    parts = [(0, 0, 60), (-62, 18, 42), (62, 16, 46), (-28, -30, 44), (30, -26, 40)]
    base = rect(x - 100 * s, y + 4 * s, 200 * s, 56 * s, 28 * s)
    circles = [circle(x + dx * s, y + dy * s, r * s) for dx, dy, r in parts]
    out = []
    if shade:
        out.append(g([circle(x + dx * s + 8, y + dy * s + 10, r * s) for dx, dy, r in parts] +
                     [rect(x - 100 * s + 8, y + 14 * s, 200 * s, 56 * s, 28 * s)], fill=P["cloud_shade"], opacity=0.7))
    out.append(g(circles + [base], fill="#FFFFFF"))
    return "".join(out)


def tree(x, y, s, col=P["leaf"], light="#6CCB7E"):
    return (rect(x - 9 * s, y - 60 * s, 18 * s, 62 * s, 6 * s, **ST(P["trunk"], 4 * s, stroke="#6E4426")) +
            circle(x, y - 90 * s, 48 * s, **ST(col, 4 * s, stroke="#2F7A47")) +
            circle(x - 16 * s, y - 106 * s, 16 * s, fill=light, opacity=0.8))


# Backgrounds cover every screen shape the game fills, from 21:9 to 4:3: the
# 1920 x 1080 core (the 16:9 area, 108 units per world unit) with room around
# it, 2528 x 1448 in all (23.41 x 13.41 world units). Each background is
# drawn in core coordinates; what lies outside the core runs from X0 to X1
# and from Y0 to Y1.
WIDE_W, WIDE_H = 2528, 1448
PAD_X, PAD_Y = (WIDE_W - 1920) // 2, (WIDE_H - 1080) // 2
X0, X1 = -PAD_X, 1920 + PAD_X
Y0, Y1 = -PAD_Y, 1080 + PAD_Y
W_ALL = X1 - X0


def wide_svg(out, defs):
    return svg(WIDE_W, WIDE_H, g(out, transform=f"translate({PAD_X} {PAD_Y})"), defs)


def sky(grad_id, top, bottom):
    """The sky's gradient over the core's height, as in 16:9, and plain colour above and below it."""
    return [rect(X0, Y0, W_ALL, PAD_Y + 1, fill=top), rect(X0, 1079, W_ALL, PAD_Y + 1, fill=bottom),
            rect(X0, 0, W_ALL, 1080, fill=f"url(#{grad_id})")]


def file_bg_menu():
    defs = lin_grad("sky", [(0, P["sky_top"]), (1, P["sky_low"])]) + \
        rad_grad("sunglow", [(0, "#FFF3B0", 0.9), (1, "#FFF3B0", 0)])
    out = sky("sky", P["sky_top"], P["sky_low"])
    # sun with soft rays
    cx, cy = 250, 210
    out.append(circle(cx, cy, 230, fill="url(#sunglow)"))
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        b1, b2 = a - 0.12, a + 0.12
        rays.append(polygon([(cx + 128 * math.cos(b1), cy + 128 * math.sin(b1)),
                             (cx + 180 * math.cos(a), cy + 180 * math.sin(a)),
                             (cx + 128 * math.cos(b2), cy + 128 * math.sin(b2))]))
    out.append(g(rays, fill="#FFE58A", stroke="#FFE58A", stroke_width=14, stroke_linejoin="round"))
    out.append(circle(cx, cy, 110, **ST(P["sun"], 8, stroke="#F2B53B")))
    out.append(circle(cx - 36, cy - 36, 26, fill="#FFFFFF", opacity=0.45))
    # clouds
    out.append(cloud(760, 170, 1.0))
    out.append(cloud(1420, 120, 1.25))
    out.append(cloud(1720, 330, 0.8))
    out.append(cloud(520, 400, 0.6))
    out.append(cloud(1150, 380, 0.55))
    out.append(cloud(-130, 260, 0.75))
    out.append(cloud(2070, 170, 0.85))
    out.append(cloud(1020, -70, 0.7))
    # hills
    out.append(path(f"M{X0} 700 Q-150 725 0 640 Q300 470 640 590 Q960 700 1300 560 Q1650 430 1920 590 "
                    f"Q2055 670 {X1} 650 L{X1} {Y1} L{X0} {Y1} Z",
                    **ST(P["hill_far"], 6, stroke="#86C97F")))
    out.append(tree(-140, 680, 0.8))
    out.append(tree(2080, 650, 0.85))
    out.append(tree(150, 640, 0.9))
    out.append(tree(240, 615, 0.7, light="#6CCB7E"))
    out.append(tree(1700, 590, 0.8))
    out.append(tree(1800, 610, 0.65))
    out.append(path(f"M{X0} 830 Q-210 845 0 780 Q420 650 920 750 Q1420 850 1920 720 Q2170 655 {X1} 650 "
                    f"L{X1} {Y1} L{X0} {Y1} Z",
                    **ST(P["grass"], 6, stroke="#5DB870")))
    # road
    out.append(rect(X0, 880, W_ALL, Y1 - 880, fill=P["road"]))
    out.append(rect(X0, 866, W_ALL, 24, fill="#E9ECEF"))
    out.append(line(X0, 890, X1, 890, stroke=P["road_dark"], stroke_width=6))
    out.append(g([rect(x, 972, 150, 22, 11) for x in range(40 - 280 * 2, X1, 280)], fill="#FFFFFF", opacity=0.9))
    # flowers in the grass at the sides
    rng = random.Random(9)
    fl = []
    for x, y in [(80, 830), (170, 850), (300, 820), (1640, 812), (1760, 840), (1860, 800), (1520, 835),
                 (-220, 850), (-90, 835), (2010, 790), (2140, 760)]:
        c = rng.choice(["#FF5D8F", "#FFFFFF", "#FFD23F"])
        fl.append(g([circle(x + 9 * math.cos(a), y + 9 * math.sin(a), 7) for a in (0, 1.26, 2.51, 3.77, 5.03)],
                    fill=c))
        fl.append(circle(x, y, 5, fill="#FFB84D"))
    out.append("".join(fl))
    return wide_svg(out, defs)


def file_bg_loading():
    defs = lin_grad("soft", [(0, "#BFD7FF"), (0.6, "#E9E2FF"), (1, "#FFE3C8")])
    out = sky("soft", "#BFD7FF", "#FFE3C8")
    soft = dict(stroke="#A3A6C4", stroke_width=10, stroke_linejoin="round")
    # far clouds
    out.append(g([cloud(330, 220, 0.9, False), cloud(1600, 180, 1.1, False), cloud(1000, 120, 0.6, False),
                  cloud(-150, 160, 0.8, False), cloud(2090, 260, 0.8, False)],
                 opacity=0.6))
    # road
    out.append(rect(X0, 900, W_ALL, Y1 - 900, fill="#9AA6B6", opacity=0.5))
    out.append(g([rect(x, 980, 140, 18, 9) for x in range(60 - 260 * 2, X1, 260)], fill="#FFFFFF", opacity=0.6))
    # garage
    out.append(polygon([(520, 520), (960, 330), (1400, 520)], fill="#FFB84D", fill_opacity=0.55, **soft))
    out.append(rect(580, 510, 760, 390, 20, fill="#FFFFFF", fill_opacity=0.55, **soft))
    out.append(rect(700, 610, 520, 290, 24, fill="#9FB3D6", fill_opacity=0.5, **soft))
    out.append(g([line(720, y, 1200, y) for y in range(660, 900, 50)], stroke="#FFFFFF", opacity=0.55,
                 stroke_width=10, stroke_linecap="round"))
    # round sign with a wrench-like shape
    out.append(circle(960, 455, 48, fill="#FFFFFF", fill_opacity=0.7, **soft))
    out.append(g([line(935, 480, 985, 430), circle(988, 427, 14)], fill="none", stroke="#9AA3B8",
                 stroke_width=12, stroke_linecap="round"))
    return wide_svg(out, defs)


def house(x, base, w, h, wall, roof):
    out = [rect(x, base - h, w, h, 8, **ST(wall, 6))]
    out.append(polygon([(x - 20, base - h + 4), (x + w / 2, base - h - w * 0.45), (x + w + 20, base - h + 4)],
                       **ST(roof, 6)))
    # windows
    ww = w * 0.22
    for i, fx in enumerate((0.2, 0.58)):
        out.append(rect(x + w * fx, base - h + h * 0.2, ww, ww, 6, **ST(P["glass"], 5)))
        out.append(line(x + w * fx + ww / 2, base - h + h * 0.2, x + w * fx + ww / 2, base - h + h * 0.2 + ww,
                        stroke=INK, stroke_width=4))
    out.append(rect(x + w * 0.4, base - h * 0.42, w * 0.2, h * 0.42, 6, **ST("#C47A3A", 5)))
    return "".join(out)


def file_bg_road():
    defs = lin_grad("sky", [(0, P["sky_top"]), (1, P["sky_low"])])
    out = sky("sky", P["sky_top"], P["sky_low"])
    out.append(cloud(-120, 200, 0.8))
    out.append(cloud(2060, 120, 0.9))
    out.append(cloud(700, -60, 0.7))
    out.append(cloud(300, 160, 0.9))
    out.append(cloud(1100, 110, 1.1))
    out.append(cloud(1700, 220, 0.8))
    out.append(path(f"M{X0} 596 Q-240 580 0 520 Q480 400 960 500 Q1440 600 1920 470 Q2160 405 {X1} 400 "
                    f"L{X1} 620 L{X0} 620 Z", fill=P["hill_far"]))
    out.append(rect(X0, 540, W_ALL, 90, fill=P["grass"]))
    # houses and trees far behind
    houses = [(60, 170, 150, "#FFE5B4", "#E76F51"), (330, 150, 190, "#CDEBFF", "#3A86FF"),
              (620, 190, 140, "#FFD6E0", "#9B5DE5"), (1040, 160, 170, "#E3F7D6", "#E63946"),
              (1330, 180, 150, "#FFF3B0", "#2EC4B6"), (1640, 160, 180, "#FFE5B4", "#FF9F1C"),
              (-250, 160, 160, "#CDEBFF", "#FF5D8F"), (1990, 170, 150, "#FFD6E0", "#3A86FF")]
    for x, w, h, wall, roof in houses:
        out.append(house(x, 600, w, h, wall, roof))
    for x, s in [(270, 0.8), (560, 0.7), (880, 1.0), (960, 0.75), (1270, 0.7), (1560, 0.8), (1880, 0.9),
                 (-40, 0.85), (2180, 0.8)]:
        out.append(tree(x, 600, s))
    # pavement
    out.append(rect(X0, 600, W_ALL, 100, fill=P["pavement"]))
    out.append(g([line(x, 600, x - 30, 700) for x in range(60 - 120 * 3, X1 + 40, 120)], stroke="#B9BFCA", stroke_width=4))
    out.append(line(X0, 600, X1, 600, stroke="#9AA3B0", stroke_width=6))
    # kerb
    out.append(rect(X0, 700, W_ALL, 26, fill="#9AA3B0"))
    out.append(line(X0, 726, X1, 726, stroke=P["road_dark"], stroke_width=6))
    # road
    out.append(rect(X0, 729, W_ALL, 351, fill=P["road"]))
    out.append(g([rect(x, 900, 170, 22, 11) for x in range(20 - 300, X1, 300)], fill="#FFFFFF", opacity=0.9))
    out.append(rect(X0, 1050, W_ALL, 30, fill=P["road_dark"]))
    # the near pavement, seen on tall screens
    out.append(rect(X0, 1080, W_ALL, 26, fill="#9AA3B0"))
    out.append(rect(X0, 1106, W_ALL, Y1 - 1106, fill=P["pavement"]))
    out.append(g([line(x, 1106, x - 30, Y1) for x in range(60 - 120 * 3, X1 + 40, 120)], stroke="#B9BFCA", stroke_width=4))
    return wide_svg(out, defs)


def file_pole():
    out = []
    out.append(circle(75, 92, 68, fill=P["sun_light"], opacity=0.45))
    # post
    out.append(rect(60, 130, 30, 325, 10, **ST("#7986CB", 9)))
    out.append(rect(66, 140, 7, 290, 3.5, fill="#FFFFFF", opacity=0.4))
    for y in (360, 392, 424):
        out.append(rect(60, y, 30, 16, fill=P["sun"], stroke=INK, stroke_width=4))
    # base
    out.append(path("M30 488 Q30 470 44 466 L60 446 L90 446 L106 466 Q120 470 120 488 Z", **ST("#5C6BC0", 9)))
    # lamp head with a friendly face
    out.append(path("M18 108 Q18 26 75 26 Q132 26 132 108 Z", **ST("#5C6BC0", 9)))
    out.append(ellipse(75, 114, 50, 18, **ST(P["sun_light"], 8)))
    out.append(rect(67, 14, 16, 16, 6, **ST("#5C6BC0", 6)))
    out.append(circle(57, 70, 7, fill=INK))
    out.append(circle(93, 70, 7, fill=INK))
    out.append(circle(59, 68, 2.5, fill="#FFFFFF"))
    out.append(circle(95, 68, 2.5, fill="#FFFFFF"))
    out.append(path("M60 88 Q75 100 90 88", **ST("none", 6)))
    out.append(path("M36 60 Q42 40 60 36", fill="none", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round",
                    opacity=0.5))
    return svg(150, 500, out)


def file_smoke():
    cs = [(100, 118, 52), (56, 124, 38), (146, 124, 38), (76, 80, 40), (128, 82, 36), (100, 60, 28)]
    out = [g([circle(x, y, r) for x, y, r in cs], fill="#A9B3C1", stroke="#A9B3C1", stroke_width=12),
           g([circle(x, y, r) for x, y, r in cs], fill="#E8ECF1"),
           g([circle(x + 6, y + 8, r * 0.7) for x, y, r in cs], fill="#D3D9E2", opacity=0.7),
           g([circle(x - r * 0.3, y - r * 0.3, r * 0.3) for x, y, r in cs], fill="#FFFFFF", opacity=0.85)]
    return svg(200, 200, out)


def file_star_burst():
    out = [polygon(star_pts(100, 100, 94, 56, n=10, rot=-90), **ST(P["sun"], 6)),
           polygon(star_pts(100, 100, 62, 38, n=10, rot=-72), **ST(P["button_orange"], 5)),
           circle(100, 100, 26, **ST(P["sun_light"], 5)),
           circle(92, 92, 8, fill="#FFFFFF")]
    return svg(200, 200, out)


def file_title_banner():
    out = []
    # tails
    for sgn in (1, -1):
        x = lambda v: 550 + sgn * (v - 550)
        out.append(polygon([(x(150), 90), (x(20), 90), (x(80), 175), (x(20), 262), (x(200), 262)],
                           **ST(P["button_orange"], 9)))
        out.append(polygon([(x(150), 230), (x(200), 262), (x(200), 230)], **ST(P["button_orange_dark"], 9)))
    # main band
    out.append(rect(150, 30, 800, 200, 40, **ST(P["cream"], 9)))
    out.append(rect(172, 52, 756, 156, 28, fill="none", stroke=P["button_orange"], stroke_width=6))
    for x, y in [(196, 80), (904, 80), (196, 180), (904, 180)]:
        out.append(polygon(star_pts(x, y, 14, 6), **ST(P["sun"], 3)))
    return svg(1100, 300, out)


def all_files():
    return {
        "bg_menu.svg": file_bg_menu(),
        "bg_loading.svg": file_bg_loading(),
        "bg_road.svg": file_bg_road(),
        "obstacle_pole.svg": file_pole(),
        "smoke_puff.svg": file_smoke(),
        "star_burst.svg": file_star_burst(),
        "title_banner.svg": file_title_banner(),
    }
