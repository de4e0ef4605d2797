"""The car, drawn in parts on one 900x450 canvas, plus 160x160 wheels and paint swatches."""
import math, random
from svglib import *
from palette import P, PAINTS

W, H = 900, 450
SW = 12                      # outline: about 3 % of 450
RW = (230, 360)              # rear wheel centre
FW = (690, 360)              # front wheel centre
AR = 96                      # wheel arch radius (wheel radius is 80 incl. outline)
YB = 370                     # bottom line of the body
DX = math.sqrt(AR ** 2 - (YB - 360) ** 2)
ANG = math.degrees(math.atan2(YB - 360, DX))
DOOR = (362, 198, 224, 164, 24)      # x, y, w, h, rx
FRONT_X = 662                        # seam between body and front panel


def silhouette(dented=False):
    p = Path()
    p.M(110, YB).Q(60, YB, 60, 320).L(60, 255).Q(60, 200, 115, 196)
    if dented:
        p.L(150, 194).L(172, 207).L(196, 201)
    p.L(235, 190)
    p.C(255, 95, 330, 52, 440, 50)
    if dented:
        p.L(458, 50).L(474, 63).L(492, 53)
    p.L(520, 50).C(590, 52, 630, 100, 662, 184)
    p.L(775, 192).Q(848, 198, 850, 262).L(850, 322).Q(848, YB, 800, YB)
    p.L(FW[0] + DX, YB).arc(FW[0], FW[1], AR, ANG, -180 - ANG)
    p.L(RW[0] + DX, YB).arc(RW[0], RW[1], AR, ANG, -180 - ANG)
    p.Z()
    return p


def front_region():
    ya = 360 - math.sqrt(AR ** 2 - (FRONT_X - FW[0]) ** 2)
    a_end = math.degrees(math.atan2(ya - 360, FRONT_X - FW[0]))
    p = Path()
    p.M(FRONT_X, 184).L(775, 192).Q(848, 198, 850, 262).L(850, 322).Q(848, YB, 800, YB)
    p.L(FW[0] + DX, YB).arc(FW[0], FW[1], AR, ANG, a_end).Z()
    return p


def door_rect(**kw):
    x, y, w, h, rx = DOOR
    return rect(x, y, w, h, rx, **kw)


def rear_window():
    p = Path()
    p.M(266, 182).C(282, 118, 332, 80, 420, 78).L(445, 78).L(445, 182).Z()
    return p


def front_window():
    p = Path()
    p.M(470, 78).L(515, 78).C(575, 80, 608, 120, 630, 182).L(470, 182).Z()
    return p


def windows(cracked=False):
    glass = "url(#glass)" if not cracked else "url(#glassdull)"
    out = [path(rear_window().d(), **ST(glass, 9)), path(front_window().d(), **ST(glass, 9))]
    # shine
    out.append(path("M300 160 L345 98 L368 92 L322 162 Z", fill="#FFFFFF", opacity=0.55))
    out.append(path("M492 160 L520 96 L536 96 L508 160 Z", fill="#FFFFFF", opacity=0.55))
    if cracked:
        cx, cy = 372, 128
        rays = [[(cx, cy), (350, 110), (330, 104), (312, 92)],
                [(cx, cy), (396, 112), (410, 96), (428, 86)],
                [(cx, cy), (390, 146), (410, 160), (436, 172)],
                [(cx, cy), (356, 150), (340, 172)],
                [(cx, cy), (340, 130), (300, 136), (286, 150)]]
        out.append(g([polyline(r) for r in rays], fill="none", stroke="#FFFFFF", stroke_width=7,
                     stroke_linejoin="round", stroke_linecap="round"))
        out.append(g([polyline(r) for r in rays], fill="none", stroke=INK, stroke_width=3.5,
                     stroke_linejoin="round", stroke_linecap="round"))
        out.append(polyline([(350, 110), (360, 96)], **ST("none", 3.5)))
        out.append(polyline([(390, 146), (402, 134)], **ST("none", 3.5)))
    return "".join(out)


def car_defs():
    return (lin_grad("glass", [(0, "#E6F7FF"), (1, P["glass"])]) +
            lin_grad("glassdull", [(0, "#D5DDE2"), (1, "#9FB4C0")]))


def rear_bits(damaged=False):
    out = []
    if damaged:
        out.append(rect(50, 222, 26, 44, 10, **ST("#B8555A", 8)))
        out.append(polyline([(53, 236), (66, 244), (58, 254), (72, 262)], **ST("none", 4)))
        out.append(g(rect(46, 318, 84, 34, 17, **ST("#AEB6C2", 10)), transform="rotate(9 128 335)"))
    else:
        out.append(rect(50, 222, 26, 44, 10, **ST(P["light_red"], 8)))
        out.append(rect(56, 230, 8, 16, 4, fill="#FFFFFF", opacity=0.6))
        out.append(rect(46, 318, 84, 34, 17, **ST(P["metal"], 10)))
        out.append(rect(58, 326, 40, 8, 4, fill="#FFFFFF", opacity=0.6))
    # fuel cap
    out.append(circle(150, 246, 13, **ST(P["metal"] if not damaged else "#AEB6C2", 6)))
    return "".join(out)


def body_shine():
    return (path("M100 214 Q100 208 110 208 L340 206 Q350 206 350 214 Q350 220 340 220 L110 222 Q100 222 100 214 Z",
                 fill="#FFFFFF", opacity=0.35) +
            path("M330 84 Q365 68 420 64", fill="none", stroke="#FFFFFF", stroke_width=8, stroke_linecap="round",
                 opacity=0.6))


def recesses():
    """The empty places where the door and the front panel go."""
    out = []
    out.append(door_rect(**ST(P["ink_soft"], SW)))
    # a seat seen through the door gap
    out.append(path("M420 350 L420 236 Q420 218 440 218 L470 218 Q488 218 486 236 L478 300 L540 300 Q560 300 560 318 "
                    "L560 350 Z", **ST(P["seat"], 7)))
    out.append(line(430, 280, 476, 280, stroke="#FFFFFF", stroke_width=5, opacity=0.35, stroke_linecap="round"))
    out.append(path(front_region().d(), **ST(P["ink_soft"], SW)))
    # engine
    # engine, kept above the wheel arch (arch top is y 264)
    out.append(rect(694, 206, 96, 48, 14, **ST(P["metal_dark"], 7)))
    out.append(rect(708, 214, 50, 9, 4.5, fill="#FFFFFF", opacity=0.4))
    out.append(circle(772, 230, 10, **ST(P["stop_red"], 6)))
    out.append(path("M790 236 Q826 240 826 280 L826 330", **ST("none", 14, stroke=INK)))
    out.append(path("M790 236 Q826 240 826 280 L826 330", **ST("none", 7, stroke=P["metal"])))
    return "".join(out)


def front_new_parts(color=P["car_teal"], outline_only=False):
    fr = front_region()
    out = []
    if not outline_only:
        out.append(path(fr.d(), **ST(color, SW)))
    else:
        out.append(path(fr.d(), **ST("none", SW)))
    out.append(path("M690 204 L770 208 Q800 210 812 226", fill="none", stroke="#FFFFFF", stroke_width=8,
                    stroke_linecap="round", opacity=0.45))
    # headlight (also the car's friendly eye)
    out.append(ellipse(824, 238, 16, 23, **ST(P["sun_light"], 8)))
    out.append(ellipse(819, 230, 5, 7, fill="#FFFFFF"))
    # smile
    out.append(path("M806 284 Q824 298 842 284", **ST("none", 6)))
    # bumper
    out.append(rect(792, 318, 66, 34, 17, **ST(P["metal"], 10)))
    out.append(rect(804, 326, 30, 8, 4, fill="#FFFFFF", opacity=0.6))
    return "".join(out)


def door_new_parts(color=P["car_teal"], outline_only=False):
    out = [door_rect(**ST("none" if outline_only else color, SW))]
    out.append(path("M386 214 L562 214", fill="none", stroke="#FFFFFF", stroke_width=8, stroke_linecap="round",
                    opacity=0.4))
    out.append(rect(382, 236, 48, 15, 7.5, **ST(P["metal"], 6)))
    return "".join(out)


def wheel_wells():
    """Dark rings inside the arches, outside the wheels (radius 80), so they never hide a wheel."""
    out = []
    ri = 81
    dxi = math.sqrt(ri ** 2 - (YB - 360) ** 2)
    angi = math.degrees(math.atan2(YB - 360, dxi))
    for cx, cy in (RW, FW):
        p = Path()
        p.M(cx + DX, YB).arc(cx, cy, AR, ANG, -180 - ANG).L(cx - dxi, YB).arc(cx, cy, ri, -180 - angi, angi).Z()
        out.append(path(p.d(), fill=P["ink_soft"]))
    return "".join(out)


def file_car_body(damaged=False):
    col = P["car_teal_dull"] if damaged else P["car_teal"]
    sil = silhouette(dented=damaged)
    out = [wheel_wells(), path(sil.d(), **ST(col, SW))]
    if not damaged:
        out.append(body_shine())
    out.append(windows(cracked=damaged))
    out.append(rear_bits(damaged))
    out.append(recesses())
    if damaged:
        rng = random.Random(7)
        # dents, scratches, rust and mud, all kept inside the body outline (away from the wheel arches)
        out.append(ellipse(150, 262, 34, 20, fill="#5F8E8F", opacity=0.7))
        out.append(path("M120 254 Q150 238 184 252", **ST("none", 5)))
        out.append(path("M128 274 Q150 284 176 274", **ST("none", 4, stroke="#FFFFFF"), opacity=0.6))
        out.append(path("M150 206 L172 218 L196 212", **ST("none", 4, stroke="#5F8E8F")))
        for x, y in [(236, 240), (280, 214), (84, 318)]:
            out.append(polyline([(x, y), (x + 28, y - 10), (x + 40, y - 4), (x + 62, y - 16)],
                                **ST("none", 4, stroke="#FFFFFF"), opacity=0.85))
        for x, y, r in [(340, 300, 10), (92, 292, 9), (270, 205, 8)]:
            out.append(path(blob_d(x, y, r, rng), fill=P["rust"], opacity=0.8))
        for x, y, r in [(96, 346, 14), (342, 346, 11), (455, 64, 9), (96, 238, 12), (318, 250, 10)]:
            out.append(path(blob_d(x, y, r, rng, jit=0.35), fill=P["mud"], opacity=0.75))
    return svg(W, H, out, car_defs())


def file_front(damaged):
    if not damaged:
        return svg(W, H, front_new_parts())
    fr = front_region()
    out = [path(fr.d(), **ST(P["car_teal_dull"], SW))]
    # crumple creases
    out.append(polyline([(690, 200), (712, 226), (700, 250), (724, 272)], **ST("none", 6)))
    out.append(polyline([(760, 204), (744, 232), (770, 252), (756, 284), (780, 300)], **ST("none", 6)))
    out.append(polyline([(694, 214), (714, 236), (704, 252)], **ST("none", 4, stroke="#FFFFFF"), opacity=0.6))
    out.append(ellipse(800, 296, 28, 18, fill="#5F8E8F", opacity=0.7))
    # broken headlight
    out.append(g([ellipse(824, 240, 16, 22, **ST("#C9C2A0", 8)),
                  polyline([(814, 226), (826, 238), (818, 248), (830, 258)], **ST("none", 3.5))],
                 transform="rotate(-14 824 240)"))
    # scratches and rust
    out.append(polyline([(700, 310), (730, 296), (740, 304), (768, 290)], **ST("none", 4, stroke="#FFFFFF"), opacity=0.85))
    rng = random.Random(3)
    for x, y, r in [(730, 330, 10), (836, 200 + 80, 7), (690, 288, 8)]:
        out.append(path(blob_d(x, y, r, rng), fill=P["rust"], opacity=0.85))
    # bumper hanging loose
    out.append(g([rect(792, 318, 66, 34, 17, **ST("#AEB6C2", 10)),
                  polyline([(810, 330), (822, 338), (834, 330)], **ST("none", 3.5))],
                 transform="rotate(16 796 330)"))
    return svg(W, H, out)


def file_door(damaged):
    if not damaged:
        return svg(W, H, door_new_parts())
    out = [door_rect(**ST(P["car_teal_dull"], SW))]
    out.append(ellipse(490, 300, 62, 38, fill="#5F8E8F", opacity=0.75))
    out.append(path("M432 290 Q470 252 540 274", **ST("none", 6)))
    out.append(path("M446 320 Q490 340 538 318", **ST("none", 4, stroke="#FFFFFF"), opacity=0.6))
    for x, y in [(400, 276), (470, 222), (516, 350)]:
        out.append(polyline([(x, y), (x + 30, y - 12), (x + 42, y - 6), (x + 62, y - 18)],
                            **ST("none", 4, stroke="#FFFFFF"), opacity=0.85))
    rng = random.Random(11)
    for x, y, r in [(566, 232, 9), (384, 336, 11), (540, 334, 7)]:
        out.append(path(blob_d(x, y, r, rng), fill=P["rust"], opacity=0.85))
    # handle hanging by one end
    out.append(g(rect(382, 236, 48, 15, 7.5, **ST("#AEB6C2", 6)), transform="rotate(28 386 243)"))
    out.append(circle(386, 243, 4, fill=INK))
    return svg(W, H, out)


def file_dirt():
    sil = silhouette()
    poly = sil.poly
    rng = random.Random(42)
    spots = []
    tries = 0
    while len(spots) < 17 and tries < 4000:
        tries += 1
        x = rng.uniform(70, 840)
        y = rng.uniform(120, 365) if rng.random() < 0.8 else rng.uniform(60, 200)
        r = rng.uniform(16, 34)
        if not ok(poly, x, y, r * 0.9):
            continue
        if any(math.hypot(x - a, y - b) < (r + c) * 0.9 for a, b, c in spots):
            continue
        spots.append((x, y, r))
    out = []
    for x, y, r in spots:
        out.append(path(blob_d(x, y, r, rng, n=9, jit=0.3, squash=0.8), **ST(P["mud"], 4, stroke="#5C3A1A")))
        out.append(path(blob_d(x - r * 0.25, y - r * 0.25, r * 0.35, rng, n=6, jit=0.2), fill=P["mud_light"], opacity=0.8))
        for k in range(2):
            a = rng.uniform(0, 2 * math.pi)
            out.append(circle(x + math.cos(a) * r * 1.5, y + math.sin(a) * r * 1.2, rng.uniform(4, 7), fill=P["mud"]))
    # drips along the bottom
    for x in [130, 300, 420, 520, 820]:
        out.append(path(f"M{x - 12} {YB - 14} L{x + 12} {YB - 14} L{x + 6} {YB + 6} Q{x} {YB + 16} {x - 6} {YB + 6} Z",
                        **ST(P["mud"], 4, stroke="#5C3A1A")))
    return svg(W, H, out)


def file_foam():
    sil = silhouette()
    poly = sil.poly
    rng = random.Random(5)
    bubbles = []
    tries = 0
    while len(bubbles) < 60 and tries < 20000:
        tries += 1
        x = rng.uniform(60, 850)
        y = rng.uniform(50, 370)
        r = rng.uniform(22, 46)
        if not inside(poly, x, y):
            continue
        if edge_dist(poly, x, y) < r * 0.3:
            continue
        if any(math.hypot(x - a, y - b) < (r + c) * 0.6 for a, b, c in bubbles):
            continue
        bubbles.append((x, y, r))
    # keep the foam inside the canvas
    bubbles = [(x, y, min(r, y - 8, 442 - y, x - 8, 892 - x)) for x, y, r in bubbles]
    bubbles.sort(key=lambda b: b[1])
    out = []
    # union outline trick: all outlines first, then all fills
    out.append(g([circle(x, y, r) for x, y, r in bubbles], fill="#8EC9EA", stroke="#8EC9EA", stroke_width=8))
    out.append(g([circle(x, y, r) for x, y, r in bubbles], fill="#FFFFFF"))
    out.append(g([circle(x + r * 0.15, y + r * 0.2, r * 0.7) for x, y, r in bubbles], fill=P["cloud_shade"], opacity=0.55))
    out.append(g([circle(x - r * 0.05, y - r * 0.05, r * 0.72) for x, y, r in bubbles], fill="#FFFFFF"))
    out.append(g([ellipse(x - r * 0.4, y - r * 0.4, r * 0.2, r * 0.13) for x, y, r in bubbles], fill="#E6F6FF"))
    # a few loose bubbles
    for x, y, r in [(300, 30, 12), (520, 26, 9), (700, 150, 14), (120, 150, 10), (860, 180, 10)]:
        out.append(circle(x, y, r, fill="#FFFFFF", fill_opacity=0.7, stroke="#8EC9EA", stroke_width=4))
        out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#FFFFFF"))
    return svg(W, H, out)


def file_paint(name, base, dark, patcol, patop, kind):
    sil = silhouette()
    out = [path(sil.d(), **ST(base, SW))]
    out.append(pattern(kind, sil.poly, 70, patcol, patop, SW / 2 + 4))
    out.append(body_shine())
    out.append(windows())
    out.append(rear_bits())
    out.append(door_new_parts(outline_only=True))
    out.append(front_new_parts(outline_only=True))
    return svg(W, H, out, car_defs())


def wheel_defs():
    return rad_grad("rim", [(0, "#FFFFFF"), (1, P["metal"])], cx=0.4, cy=0.4, r=0.6)


def file_wheel(damaged):
    c = 80
    out = []
    if not damaged:
        out.append(circle(c, c, 73, **ST(P["tyre"], 6)))
        # tread marks
        for i in range(12):
            a = math.radians(i * 30)
            out.append(line(c + 62 * math.cos(a), c + 62 * math.sin(a), c + 70 * math.cos(a), c + 70 * math.sin(a),
                            stroke="#55596E", stroke_width=6, stroke_linecap="round"))
        out.append(path("M30 50 A58 58 0 0 1 80 22", fill="none", stroke="#FFFFFF", stroke_width=6,
                        stroke_linecap="round", opacity=0.3))
        out.append(circle(c, c, 44, **ST("url(#rim)", 6)))
        for i in range(5):
            a = math.radians(-90 + i * 72)
            out.append(circle(c + 27 * math.cos(a), c + 27 * math.sin(a), 8, **ST(P["metal_dark"], 3)))
        out.append(circle(c, c, 12, **ST(P["metal_dark"], 4)))
        out.append(circle(c - 3, c - 3, 4, fill="#FFFFFF", opacity=0.8))
        return svg(160, 160, out, wheel_defs())
    # flat tyre with a cracked rim: sagging at the bottom
    out.append(path("M9 80 A71 71 0 0 1 151 80 C155 112 156 140 134 149 Q80 156 26 149 C4 140 5 112 9 80 Z",
                    **ST("#45485A", 6)))
    out.append(path("M34 140 Q80 146 126 140", **ST("none", 4, stroke="#6B6F84")))
    out.append(path("M30 54 A58 58 0 0 1 80 26", fill="none", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round",
                    opacity=0.2))
    cy = 88
    out.append(circle(c, cy, 44, **ST("#B9C0CA", 6)))
    for i in range(5):
        if i == 3:
            continue   # a bolt is missing
        a = math.radians(-90 + i * 72)
        out.append(circle(c + 27 * math.cos(a), cy + 27 * math.sin(a), 8, **ST("#7C8599", 3)))
    a = math.radians(-90 + 3 * 72)
    out.append(circle(c + 27 * math.cos(a), cy + 27 * math.sin(a), 5, fill=INK))
    out.append(circle(c, cy, 12, **ST("#7C8599", 4)))
    out.append(polyline([(c + 10, cy - 42), (c + 2, cy - 24), (c + 16, cy - 14), (c + 6, cy + 2)], **ST("none", 4)))
    out.append(polyline([(c - 42, cy + 8), (c - 26, cy + 12), (c - 20, cy + 26), (c - 8, cy + 30)], **ST("none", 4)))
    # a patch of rust and a small bent bit
    return svg(160, 160, out)


def file_swatch(name, base, dark, patcol, patop, kind):
    bg = circle(100, 100, 93, **ST(P["cream"], 6))
    out = []
    # handle of the pot
    out.append(path("M52 80 Q100 8 148 80", **ST("none", 7)))
    # paint bulging over the top
    out.append(ellipse(100, 70, 46, 16, **ST(base, 6)))
    body = Path()
    body.M(52, 80).L(148, 80).L(143, 150).Q(142, 166, 126, 166).L(74, 166).Q(58, 166, 57, 150).Z()
    out.append(path(body.d(), **ST(base, 6)))
    pc = patcol if kind not in ("dots", "checks") else patcol
    out.append(pattern(kind, body.poly, 30, pc, min(1.0, patop + 0.35), 4, box=(54, 82, 150, 166)))
    out.append(path(body.d(), **ST("none", 6)))
    # rim
    out.append(rect(44, 70, 112, 20, 10, **ST(P["metal"], 6)))
    out.append(rect(54, 75, 40, 5, 2.5, fill="#FFFFFF", opacity=0.7))
    # drip over the rim
    out.append(path("M64 74 L84 74 L84 104 Q84 116 74 116 Q64 116 64 104 Z", **ST(base, 5)))
    out.append(path("M118 74 L132 74 L132 92 Q132 100 125 100 Q118 100 118 92 Z", **ST(base, 5)))
    # shine on the pot
    out.append(path("M64 96 L66 148", fill="none", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round",
                    opacity=0.5))
    return svg(200, 200, [bg, g(out, transform="translate(100 106) scale(1.22) translate(-100 -106)")])


def all_files():
    files = {
        "car_body.svg": file_car_body(False),
        "car_body_damaged.svg": file_car_body(True),
        "car_front_new.svg": file_front(False),
        "car_front_damaged.svg": file_front(True),
        "car_door_new.svg": file_door(False),
        "car_door_damaged.svg": file_door(True),
        "wheel_new.svg": file_wheel(False),
        "wheel_damaged.svg": file_wheel(True),
        "car_dirt.svg": file_dirt(),
        "car_foam.svg": file_foam(),
    }
    for name, base, dark, patcol, patop, kind in PAINTS:
        files[f"car_paint_{name}.svg"] = file_paint(name, base, dark, patcol, patop, kind)
        files[f"paint_swatch_{name}.svg"] = file_swatch(name, base, dark, patcol, patop, kind)
    return files
