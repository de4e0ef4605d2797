"""The wash bay and the paint booth: their rooms, the lift, the foam gun, the
wash brush, the hand shower, the spray gun, the seven foam patches that
cover the car, the dust film, the particles (foam, bubbles, drops,
sparkles), the bar icons and the hints.

World pictures: 100 SVG units per world unit. Backgrounds are 2340 x 1340
(23.4 x 13.4 world units) with the 16:9 core at x 170..1948, y 170..1170.
"""
import math, random
from svglib import *
from palette import P, PAINTS
import car

WHITE = "#FFFFFF"
FOAM_EDGE = "#C7A6EA"  # soap lilac: foam must not read as the wall's blue tiles
FOAM_EDGE_WIDTH = 9
WATER = "#5BC0F8"
WATER_DARK = "#2C8FD0"

# The seven foam patches: seven layers of foam over the whole car, each a
# seventh of the bubbles, so that wherever the child sprays on the car the
# foam grows (the tools work the patches one after the other). The bubbles
# are opaque: the stage shows a foamed patch whole, never as a veil.
PATCHES = 7

BG_W, BG_H = 2340, 1340
CORE_X, CORE_Y = 170, 170   # the 16:9 core's top-left corner in the background


def wy(world_y):
    """A world y as a background SVG y."""
    return BG_H / 2 - world_y * 100


# --- rooms ------------------------------------------------------------------

def tiles(x0, y0, x1, y1, size, fill, grout, rng=None, accents=()):
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill=grout)]
    cells = []
    y, row = y0, 0
    while y < y1:
        x = x0 - (size / 2 if row % 2 else 0)
        while x < x1:
            col = fill
            if rng is not None and accents and rng.random() < 0.12:
                col = rng.choice(accents)
            cells.append(rect(max(x, x0) + 4, y + 4, min(size - 8, x1 - max(x, x0) - 8), size - 8, 8, fill=col))
            x += size
        y += size
        row += 1
    return "".join(out) + "".join(cells)


def file_bg_washbay():
    floor = wy(-3.0)
    rng = random.Random(4)
    defs = lin_grad("washfloor", [(0, "#9FB7C9"), (1, "#7E97AB")]) + \
        lin_grad("washlight", [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)])
    out = [tiles(0, 0, BG_W, floor, 120, "#CFEFFF", "#A9D8F0", rng, ("#B8E6FF", "#E4F7FF", "#A6E3E9"))]
    # a friendly blue band with drops along the wall
    out.append(rect(0, wy(0.9) - 40, BG_W, 80, fill="#6EC3F4"))
    out.append(line(0, wy(0.9) - 40, BG_W, wy(0.9) - 40, stroke=INK, stroke_width=8))
    out.append(line(0, wy(0.9) + 40, BG_W, wy(0.9) + 40, stroke=INK, stroke_width=8))
    for x in range(60, BG_W, 180):
        out.append(path(f"M{x} {wy(0.9) - 24} Q{x + 22} {wy(0.9) + 4} {x} {wy(0.9) + 26} Q{x - 22} {wy(0.9) + 4} {x} {wy(0.9) - 24}Z",
                        **ST(WHITE, 5)))
    # round windows high on the wall, with sky and a cloud
    for cx in (650, 1230, 1810):
        cy = wy(2.4)
        out.append(circle(cx, cy, 118, **ST(P["metal"], 14)))
        out.append(circle(cx, cy, 92, **ST("#9ED8FF", 8)))
        out.append(g([circle(cx - 30, cy + 20, 28), circle(cx + 4, cy + 4, 36), circle(cx + 40, cy + 22, 26),
                      rect(cx - 58, cy + 20, 124, 30, 15)], fill=WHITE))
        out.append(path(f"M{cx - 60} {cy - 40} Q{cx - 30} {cy - 76} {cx + 10} {cy - 78}", **ST("none", 10, stroke=WHITE), opacity=0.7))
    # light falling from above
    out.append(polygon([(900, 0), (1440, 0), (1600, floor), (740, floor)], fill="url(#washlight)", opacity=0.5))
    # floor: wet tiles, a drain and puddles
    out.append(rect(0, floor, BG_W, BG_H - floor, fill="url(#washfloor)"))
    out.append(line(0, floor, BG_W, floor, stroke=INK, stroke_width=10))
    for x in range(-200, BG_W + 200, 190):
        out.append(line(x, floor + 5, x - 160, BG_H, stroke="#6F879B", stroke_width=5, opacity=0.6))
    for y in (floor + 90, floor + 210):
        out.append(line(0, y, BG_W, y, stroke="#6F879B", stroke_width=5, opacity=0.6))
    for cx, cy, rx in ((380, floor + 130, 150), (1880, floor + 160, 190), (1170, floor + 250, 120)):
        out.append(ellipse(cx, cy, rx, rx * 0.22, fill="#CFEFFF", opacity=0.55))
        out.append(ellipse(cx - rx * 0.3, cy - rx * 0.05, rx * 0.25, rx * 0.05, fill=WHITE, opacity=0.7))
    return svg(BG_W, BG_H, out, defs)


def file_washbay_floor_front():
    """The floor in front of the lift's column (drawn over it, behind the car)."""
    out = [rect(0, 0, 2340, 400, fill="#8AA3B6"), line(0, 4, 2340, 4, stroke=INK, stroke_width=8)]
    # the pit's rim, where the column goes down
    out.append(rect(770, 0, 800, 26, 12, **ST(P["metal_dark"], 6)))
    for x in range(-200, 2540, 190):
        out.append(line(x, 30, x - 60, 400, stroke="#6F879B", stroke_width=5, opacity=0.6))
    out.append(line(0, 120, 2340, 120, stroke="#6F879B", stroke_width=5, opacity=0.6))
    return svg(2340, 400, out)


def file_bg_paintbooth():
    floor = wy(-3.32)
    rng = random.Random(8)
    defs = lin_grad("boothwall", [(0, "#FFF1D6"), (1, "#FFE2B8")]) + \
        lin_grad("boothfloor", [(0, "#B7B9C9"), (1, "#8E91A6")]) + \
        lin_grad("lamp", [(0, "#FFF9D9", 0.8), (1, "#FFF9D9", 0)])
    out = [rect(0, 0, BG_W, floor, fill="url(#boothwall)")]
    # wall panels
    for x in range(40, BG_W, 330):
        out.append(rect(x, wy(4.6), 290, wy(-2.9) - wy(4.6), 24, fill="#FFE9C4", stroke="#EBC98F", stroke_width=6))
    # happy paint splats on the wall, one of each paint
    spots = [(560, wy(1.9)), (900, wy(2.2)), (1500, wy(2.3)), (1830, wy(1.6)), (420, wy(-1.2)), (700, wy(0.3))]
    for (x, y), (name, base, dark, *_r) in zip(spots, PAINTS):
        out.append(path(blob_d(x, y, 62, rng, n=10, jit=0.35), **ST(base, 7)))
        for k in range(3):
            a = rng.uniform(0, 2 * math.pi)
            out.append(circle(x + math.cos(a) * 95, y + math.sin(a) * 80, rng.uniform(10, 18), **ST(base, 5)))
        out.append(ellipse(x - 18, y - 20, 16, 10, fill=WHITE, opacity=0.5))
    # two lamps with soft cones of light
    for cx in (800, 1540):
        out.append(polygon([(cx - 60, 80), (cx + 60, 80), (cx + 330, floor), (cx - 330, floor)], fill="url(#lamp)", opacity=0.6))
        out.append(line(cx, 0, cx, 50, stroke=INK, stroke_width=10))
        out.append(path(f"M{cx - 90} 110 Q{cx} 20 {cx + 90} 110 Z", **ST(P["button_orange"], 9)))
        out.append(ellipse(cx, 112, 50, 14, **ST(P["sun_light"], 6)))
    # the floor grating
    out.append(rect(0, floor, BG_W, BG_H - floor, fill="url(#boothfloor)"))
    out.append(line(0, floor, BG_W, floor, stroke=INK, stroke_width=10))
    out.append(g([line(x, floor + 20, x, BG_H) for x in range(30, BG_W, 60)], stroke="#7D8097", stroke_width=8))
    out.append(g([line(0, y, BG_W, y) for y in range(int(floor) + 60, BG_H, 70)], stroke="#7D8097", stroke_width=6))
    return svg(BG_W, BG_H, out, defs)


# --- the wash bay's machines and tools --------------------------------------

def file_wash_lift():
    """The lift under the car: a platform (top edge at the picture's top) on a
    column long enough to stay in the floor when raised. 800 x 360."""
    out = []
    out.append(rect(330, 40, 140, 330, 16, **ST(P["metal_dark"], 10)))
    for y in range(80, 360, 50):
        out.append(line(350, y, 450, y, stroke=P["metal"], stroke_width=8, stroke_linecap="round"))
    out.append(rect(40, 6, 720, 52, 20, **ST(P["sun"], 10)))
    out.append(g([polygon([(x, 10), (x + 40, 10), (x + 10, 54), (x - 30, 54)]) for x in range(90, 740, 80)],
                 fill=INK, opacity=0.85))
    out.append(rect(40, 6, 720, 52, 20, **ST("none", 10)))
    out.append(rect(70, 14, 300, 10, 5, fill=WHITE, opacity=0.5))
    return svg(800, 360, out)


def file_foam_machine():
    """A friendly foam tank on wheels, where the foam gun's hose starts. 260 x 300."""
    out = [rect(30, 60, 200, 200, 40, **ST(P["button_pink"], 10)),
           path("M50 100 Q130 60 210 100", **ST("none", 10, stroke=WHITE), opacity=0.6)]
    # foam bubbling out of the top
    out.append(g([circle(80, 62, 30), circle(125, 44, 38), circle(175, 60, 30), circle(150, 80, 22)], **ST(WHITE, 8, stroke=FOAM_EDGE)))
    out.append(g([circle(80, 62, 30), circle(125, 44, 38), circle(175, 60, 30), circle(150, 80, 22)], fill=WHITE))
    # a gauge with a smile
    out.append(circle(130, 170, 44, **ST(P["cream"], 8)))
    out.append(path("M108 178 Q130 196 152 178", **ST("none", 7)))
    out.append(circle(115, 158, 6, fill=INK))
    out.append(circle(145, 158, 6, fill=INK))
    for x in (70, 190):
        out.append(circle(x, 266, 26, **ST(P["tyre"], 8)))
        out.append(circle(x, 266, 9, fill=P["metal"]))
    return svg(260, 300, out)


def file_foam_gun_body():
    """The foam gun without its lance, facing left: grip on the right. 240 x 180."""
    out = []
    # the grip (the finger's place), then the body
    out.append(path("M150 92 L190 170 Q196 180 184 180 L158 180 Q148 180 144 170 L118 98 Z", **ST(P["button_blue"], 9)))
    out.append(rect(40, 58, 170, 58, 26, **ST(P["button_blue"], 9)))
    out.append(rect(60, 68, 110, 12, 6, fill=WHITE, opacity=0.5))
    # a soap bottle on top
    out.append(rect(96, 8, 70, 56, 18, **ST("#FF9CC0", 8)))
    out.append(g([circle(116, 30, 10), circle(140, 40, 8), circle(128, 20, 6)], fill=WHITE, opacity=0.9))
    # the back end
    out.append(circle(206, 87, 16, **ST(P["metal"], 7)))
    return svg(240, 180, out)


def file_foam_gun_trigger():
    out = [path("M8 6 Q30 6 30 30 L30 52 Q30 62 20 60 Q8 56 10 40 Z", **ST(P["sun"], 7))]
    return svg(40, 70, out)


def file_foam_gun_lance():
    """The lance, pointing left; its pivot is the right end (see the scene). 200 x 60."""
    out = [rect(40, 20, 156, 20, 10, **ST(P["metal"], 7)),
           path("M6 10 L50 16 L50 44 L6 50 Q0 30 6 10 Z", **ST(P["button_orange"], 7)),
           rect(70, 24, 100, 6, 3, fill=WHITE, opacity=0.7)]
    return svg(200, 60, out)


def file_wash_brush():
    """The wash brush ("Roller"): a tall round brush on a handle. 180 x 460."""
    out = []
    # handle on top
    out.append(rect(74, 6, 32, 70, 14, **ST(P["button_orange"], 8)))
    out.append(path("M30 78 L150 78 L150 96 L30 96 Z", **ST(P["metal"], 8)))
    # the bristle roll
    out.append(rect(20, 92, 140, 350, 56, **ST("#3A86FF", 10)))
    rng = random.Random(2)
    strands = []
    for y in range(112, 430, 22):
        for x in range(34, 150, 18):
            xx = x + rng.uniform(-3, 3)
            strands.append(line(xx, y, xx + 6, y + 14))
    out.append(g(strands, stroke="#9ED0FF", stroke_width=5, stroke_linecap="round", opacity=0.9))
    out.append(rect(20, 92, 140, 350, 56, **ST("none", 10)))
    out.append(rect(40, 120, 18, 280, 9, fill=WHITE, opacity=0.35))
    # foam on the bristles
    out.append(g([circle(30, 200, 18), circle(152, 300, 16), circle(40, 380, 14)], **ST(WHITE, 5, stroke=FOAM_EDGE)))
    return svg(180, 460, out)


def file_shower_head():
    """The hand shower, head on the left, handle to the right. 280 x 140."""
    out = []
    out.append(path("M120 64 L260 44 Q276 44 274 60 L272 74 Q270 88 256 86 L122 90 Z", **ST(P["metal"], 9)))
    out.append(rect(150, 56, 90, 8, 4, fill=WHITE, opacity=0.7))
    out.append(g([ellipse(70, 78, 62, 52)], **ST(P["button_teal"], 9)))
    out.append(ellipse(70, 78, 40, 32, **ST(P["cream"], 6)))
    out.append(g([circle(58 + dx, 76 + dy, 5) for dx, dy in ((0, 0), (16, -8), (16, 10), (-4, -16), (-6, 16), (28, 2))],
                 fill=WATER_DARK))
    out.append(ellipse(44, 52, 14, 8, fill=WHITE, opacity=0.6))
    return svg(280, 140, out)


# --- the car's coats ----------------------------------------------------------

def foam_bubbles():
    """The foam on the car, as (x, y, r) bubbles on the car canvas. Every
    bubble, its edge included, lies inside the body clear of the car's
    outline, so the outline and the wheels stay in sight, nothing of the
    foam hangs over the wall, and the car's paint shows between the heaps."""
    sil = car.silhouette()
    poly = sil.poly
    rng = random.Random(21)
    clear = FOAM_EDGE_WIDTH / 2 + car.SW / 2 + 3  # from a bubble's circle to the outline's middle
    bubbles, tries = [], 0
    while len(bubbles) < 120 and tries < 60000:
        tries += 1
        x, y, r = rng.uniform(55, 855), rng.uniform(45, 375), rng.uniform(18, 40)
        if not inside(poly, x, y) or edge_dist(poly, x, y) < r + clear:
            continue
        if any(math.hypot(x - a, y - b) < (r + c) * 0.6 for a, b, c in bubbles):
            continue
        bubbles.append((x, y, r))
    return bubbles


def file_foam_patch(index, bubbles):
    mine = sorted(bubbles[index::PATCHES], key=lambda b: b[1])
    out = [g([circle(x, y, r) for x, y, r in mine], fill=FOAM_EDGE, stroke=FOAM_EDGE, stroke_width=FOAM_EDGE_WIDTH),
           g([circle(x, y, r) for x, y, r in mine], fill=WHITE),
           g([circle(x + r * 0.15, y + r * 0.2, r * 0.7) for x, y, r in mine], fill="#EBDDFB", opacity=0.7),
           g([circle(x - r * 0.05, y - r * 0.05, r * 0.7) for x, y, r in mine], fill=WHITE),
           g([ellipse(x - r * 0.4, y - r * 0.4, r * 0.2, r * 0.13) for x, y, r in mine], fill="#E6F6FF")]
    return svg(car.W, car.H, out)


def file_car_dust():
    """A dull brown film of road dust over the body, with smears (fades as the car is washed)."""
    sil = car.silhouette()
    rng = random.Random(13)
    out = [path(sil.d(), fill="#A8895E", opacity=0.45)]
    smears = []
    for _ in range(14):
        x, y = rng.uniform(90, 820), rng.uniform(110, 350)
        if ok(sil.poly, x, y, 30):
            smears.append(path(blob_d(x, y, rng.uniform(30, 60), rng, n=9, jit=0.4, squash=0.5), fill="#8B6A3E", opacity=0.35))
    out.extend(smears)
    # a few finger-drawn streaks
    for x in (180, 420, 640):
        out.append(path(f"M{x} 250 Q{x + 40} 230 {x + 90} 256", **ST("none", 10, stroke="#C9AE84"), opacity=0.5))
    return svg(car.W, car.H, out)


def file_car_glow():
    """A bright outline around the car: "work here" while a tool is held."""
    sil = car.silhouette()
    out = [path(sil.d(), fill="none", stroke=P["sun"], stroke_width=34, stroke_linejoin="round", opacity=0.8),
           path(sil.d(), fill="none", stroke=WHITE, stroke_width=12, stroke_linejoin="round", opacity=0.9)]
    for x, y in ((120, 190), (440, 40), (840, 210), (60, 360), (780, 380)):
        out.append(polygon(star_pts(x, y, 24, 10, n=4, rot=0), **ST(P["sun_light"], 4, stroke=P["sun"])))
    return svg(car.W, car.H, out)


# --- particles ------------------------------------------------------------------

def file_foam_puff():
    out = [circle(50, 50, 40, **ST(WHITE, 8, stroke=FOAM_EDGE)), circle(38, 38, 12, fill="#E6F6FF")]
    return svg(100, 100, out)


def file_bubble():
    out = [circle(50, 50, 42, fill="#CDEFFF", fill_opacity=0.35, stroke="#6EC3F4", stroke_width=6),
           path("M26 40 Q32 24 48 20", **ST("none", 8, stroke=WHITE)),
           circle(68, 66, 6, fill=WHITE, opacity=0.8)]
    return svg(100, 100, out)


def file_drop():
    """A round white drop, tinted by the effect (water, paint)."""
    out = [path("M50 8 Q84 52 80 66 Q76 92 50 92 Q24 92 20 66 Q16 52 50 8 Z", fill=WHITE),
           ellipse(38, 62, 8, 12, fill="#FFFFFF", opacity=0.6)]
    return svg(100, 100, out)


def file_sparkle():
    out = [polygon(star_pts(50, 50, 46, 16, n=4, rot=-90), **ST(P["sun"], 6, stroke="#F2B53B")),
           circle(50, 50, 10, fill=P["sun_light"])]
    return svg(100, 100, out)


# --- hints and bar icons ----------------------------------------------------------

def file_hint_arrow():
    """A fat arrow pointing down. 140 x 180."""
    p = "M40 10 L100 10 L100 92 L132 92 L70 170 L8 92 L40 92 Z"
    out = [path(p, **ST(P["sun"], 12, stroke=INK)), path("M54 24 L54 90", **ST("none", 10, stroke=WHITE), opacity=0.6)]
    return svg(140, 180, out)


def icon_disc(inner, col=P["cream"]):
    return svg(200, 200, circle(100, 100, 92, **ST(col, 8)) + inner)


def file_icon_foam():
    bub = [(70, 110, 34), (118, 92, 40), (140, 132, 28), (92, 140, 26)]
    return icon_disc(g([circle(x, y, r) for x, y, r in bub], **ST(WHITE, 8, stroke=FOAM_EDGE)) +
                     g([circle(x - r * 0.35, y - r * 0.35, r * 0.22) for x, y, r in bub], fill="#E6F6FF"), "#CFEFFF")


def file_icon_brush():
    out = [rect(86, 26, 28, 40, 10, **ST(P["button_orange"], 7)), rect(58, 62, 84, 112, 34, **ST("#3A86FF", 8))]
    out.append(g([line(x, 80, x + 4, 92) for x in range(72, 130, 14)] + [line(x, 120, x + 4, 132) for x in range(72, 130, 14)],
                 stroke="#9ED0FF", stroke_width=5, stroke_linecap="round"))
    return icon_disc("".join(out), "#FFE3C8")


def file_icon_shower():
    out = [ellipse(100, 80, 52, 36, **ST(P["button_teal"], 8))]
    for x in (70, 100, 130):
        out.append(path(f"M{x} 126 Q{x + 12} 146 {x} 160 Q{x - 12} 146 {x} 126 Z", **ST(WATER, 5)))
    return icon_disc("".join(out), "#D4F1FF")


def file_icon_spray():
    out = [rect(92, 40, 64, 50, 16, **ST(P["button_purple"], 7)),
           rect(60, 90, 100, 40, 18, **ST(P["metal"], 8)),
           path("M130 126 L150 172 L124 172 L112 130 Z", **ST(P["metal_dark"], 7))]
    for i, (name, base, *_r) in enumerate(PAINTS[:4]):
        out.append(circle(30 + (i % 2) * 18, 90 + i * 18, 9, **ST(base, 4)))
    return icon_disc("".join(out), "#FFF1D6")


# --- the paint booth's machine, gun and pots ----------------------------------------

def file_paint_compressor():
    """The paint machine the spray gun's hose starts from. 280 x 300."""
    out = [rect(20, 70, 240, 190, 36, **ST(P["button_purple"], 10)),
           path("M40 110 Q140 70 240 110", **ST("none", 10, stroke=WHITE), opacity=0.5)]
    for i, (name, base, *_r) in enumerate(PAINTS):
        out.append(circle(60 + (i % 3) * 80, 150 + (i // 3) * 62, 24, **ST(base, 7)))
    out.append(rect(100, 22, 80, 54, 16, **ST(P["metal"], 8)))
    for x in (70, 210):
        out.append(circle(x, 266, 26, **ST(P["tyre"], 8)))
        out.append(circle(x, 266, 9, fill=P["metal"]))
    return svg(280, 300, out)


def file_paint_gun_body():
    """The spray gun without its nozzle and cup paint, facing left. 240 x 220."""
    out = []
    out.append(path("M150 112 L186 200 Q190 212 178 212 L152 212 Q142 212 140 202 L118 118 Z", **ST(P["button_orange"], 9)))
    out.append(rect(40, 84, 170, 54, 24, **ST(P["metal"], 9)))
    out.append(rect(60, 94, 110, 10, 5, fill=WHITE, opacity=0.7))
    # the paint cup on top (its paint is a separate picture per colour)
    out.append(path("M80 14 L180 14 L168 84 L92 84 Z", **ST("#E8F4FF", 8)))
    out.append(rect(72, 6, 116, 20, 10, **ST(P["metal_dark"], 7)))
    out.append(circle(206, 111, 15, **ST(P["metal_dark"], 7)))
    return svg(240, 220, out)


def file_paint_gun_nozzle():
    """The spray nozzle, pointing left; its pivot is the right end. 140 x 70."""
    out = [rect(40, 22, 96, 26, 12, **ST(P["metal_dark"], 7)),
           path("M8 12 L52 20 L52 50 L8 58 Q0 35 8 12 Z", **ST(P["sun"], 7)),
           rect(60, 27, 60, 6, 3, fill=WHITE, opacity=0.6)]
    return svg(140, 70, out)


def file_paint_gun_trigger():
    return svg(40, 80, [path("M8 6 Q32 8 32 34 L32 62 Q30 72 20 70 Q8 64 10 44 Z", **ST(P["metal_dark"], 7))])


def file_cup_paint(name, base, dark, patcol, patop, kind):
    """The chosen paint seen in the spray gun's cup (72 x 60, to sit inside the cup)."""
    out = [path("M6 10 Q36 0 66 10 L58 56 L14 56 Z", **ST(base, 5)), ellipse(24, 22, 8, 5, fill=WHITE, opacity=0.6)]
    return svg(72, 60, out)


def file_paint_shelf():
    """The shelf the paint pots stand on. 980 x 120."""
    out = [rect(10, 30, 960, 46, 20, **ST(P["trunk"], 9)),
           rect(30, 38, 600, 10, 5, fill=WHITE, opacity=0.3),
           rect(70, 74, 40, 40, 10, **ST("#7E4E2C", 7)), rect(870, 74, 40, 40, 10, **ST("#7E4E2C", 7))]
    return svg(980, 120, out)


def all_files():
    bubbles = foam_bubbles()
    files = {
        "bg_washbay.svg": file_bg_washbay(),
        "washbay_floor_front.svg": file_washbay_floor_front(),
        "bg_paintbooth.svg": file_bg_paintbooth(),
        "wash_lift.svg": file_wash_lift(),
        "foam_machine.svg": file_foam_machine(),
        "foam_gun_body.svg": file_foam_gun_body(),
        "foam_gun_trigger.svg": file_foam_gun_trigger(),
        "foam_gun_lance.svg": file_foam_gun_lance(),
        "wash_brush.svg": file_wash_brush(),
        "shower_head.svg": file_shower_head(),
        "car_dust.svg": file_car_dust(),
        "car_glow.svg": file_car_glow(),
        "foam_puff.svg": file_foam_puff(),
        "bubble.svg": file_bubble(),
        "drop.svg": file_drop(),
        "sparkle.svg": file_sparkle(),
        "hint_arrow.svg": file_hint_arrow(),
        "icon_foam.svg": file_icon_foam(),
        "icon_brush.svg": file_icon_brush(),
        "icon_shower.svg": file_icon_shower(),
        "icon_spray.svg": file_icon_spray(),
        "paint_compressor.svg": file_paint_compressor(),
        "paint_gun_body.svg": file_paint_gun_body(),
        "paint_gun_nozzle.svg": file_paint_gun_nozzle(),
        "paint_gun_trigger.svg": file_paint_gun_trigger(),
        "paint_shelf.svg": file_paint_shelf(),
    }
    for i in range(PATCHES):
        files[f"foam_patch_{i}.svg"] = file_foam_patch(i, bubbles)
    for paint in PAINTS:
        files[f"cup_paint_{paint[0]}.svg"] = file_cup_paint(*paint)
    return files


ABOUT = {
    "bg_washbay.svg": "wash bay: light-blue tiled wall with a blue band of drops, round windows with sky, wet floor from world y -3",
    "washbay_floor_front.svg": "the wash bay floor in front of the lift's column, with the pit rim (2340 x 400; top edge at world y -3)",
    "bg_paintbooth.svg": "paint booth: warm cream wall panels with one splat of each paint, two lamps, floor grating from world y -3.32",
    "wash_lift.svg": "the wash bay lift: yellow-black platform (top edge at the picture's top) on a long column",
    "foam_machine.svg": "pink foam tank on wheels with a smiling gauge and foam on top (the foam gun's hose starts here)",
    "foam_gun_body.svg": "blue foam gun without its lance, facing left, grip on the right, soap bottle on top",
    "foam_gun_trigger.svg": "the foam gun's yellow trigger",
    "foam_gun_lance.svg": "the foam gun's lance with an orange nozzle, pointing left (pivot at the right end)",
    "wash_brush.svg": "tall round blue wash brush on an orange handle (the roller)",
    "shower_head.svg": "teal hand shower, head on the left, metal handle to the right",
    "car_dust.svg": "a dull brown film of road dust with smears over the car body (car canvas)",
    "car_glow.svg": "a bright yellow-white outline with sparkles around the car (car canvas): work here",
    "foam_puff.svg": "a round white foam puff with a soap-lilac edge (particle)",
    "bubble.svg": "a see-through soap bubble with a shine (particle)",
    "drop.svg": "a white drop, tinted by its effect: water or paint (particle)",
    "sparkle.svg": "a yellow four-point sparkle (particle)",
    "hint_arrow.svg": "a fat yellow arrow pointing down (hint)",
    "icon_foam.svg": "foam bubbles on a light-blue disc (the foam bar)",
    "icon_brush.svg": "the wash brush on a peach disc (the brush bar)",
    "icon_shower.svg": "a shower head with three drops on a light-blue disc (the shower bar)",
    "icon_spray.svg": "a spray gun and paint dots on a cream disc (the paint bar)",
    "paint_compressor.svg": "purple paint machine on wheels with one dot of each paint (the spray gun's hose starts here)",
    "paint_gun_body.svg": "orange-grip spray gun without its nozzle, facing left, with an empty see-through cup on top",
    "paint_gun_nozzle.svg": "the spray gun's nozzle with a yellow tip, pointing left (pivot at the right end)",
    "paint_gun_trigger.svg": "the spray gun's trigger",
    "paint_shelf.svg": "the wooden shelf the paint pots stand on",
}
for i in range(PATCHES):
    ABOUT[f"foam_patch_{i}.svg"] = f"foam patch {i}: one of seven layers of solid foam bubbles on the car body, inside its outline (car canvas)"
for paint in PAINTS:
    ABOUT[f"cup_paint_{paint[0]}.svg"] = f"{paint[0]} paint in the spray gun's cup"
