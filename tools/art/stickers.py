"""The decoration stage's pictures: the stickers, the outlines of their places
on the car, the three sticker trays, the stage's background and the confetti
of its finale.

Stickers are drawn in a 200x200 design box (centre 100,100) and written at
100 SVG units per world unit of their size on the car, with a white die-cut
edge and an ink outline, like real stickers. Each sticker has a place picture
of the same size: its silhouette, pale, with a dashed edge."""
import math, random
from svglib import *
from palette import P

WHITE = "#FFFFFF"
EDGE = 9        # white die-cut edge, design units
INK_W = 6       # ink outline outside the edge

# name -> (size in world units, set, what it is)
STICKERS = {
    "star": (1.0, 1, "a smiling yellow star"),
    "flame": (1.0, 1, "a smiling orange flame with a yellow heart"),
    "bolt": (1.0, 1, "a smiling lightning bolt"),
    "cat": (1.0, 2, "an orange cat's face with pointed ears"),
    "puppy": (1.0, 2, "a brown puppy's face with floppy ears and a pink tongue"),
    "ladybird": (1.0, 2, "a red ladybird with black spots"),
    "number": (1.3, 3, "a golden racing roundel with a big red number one on blue stripes, little stars around it"),
}


def face(cx, cy, s=1.0):
    """Two shiny eyes and a smile."""
    out = []
    for dx in (-16, 16):
        out.append(circle(cx + dx * s, cy, 8 * s, fill=INK))
        out.append(circle(cx + dx * s + 2.5 * s, cy - 3 * s, 3 * s, fill=WHITE))
    out.append(path(f"M{f(cx - 14 * s)} {f(cy + 14 * s)} Q{f(cx)} {f(cy + 28 * s)} {f(cx + 14 * s)} {f(cy + 14 * s)}",
                    fill="none", stroke=INK, stroke_width=5 * s, stroke_linecap="round"))
    out.append(circle(cx - 28 * s, cy + 12 * s, 6 * s, fill="#FF8FA3", opacity=0.7))
    out.append(circle(cx + 28 * s, cy + 12 * s, 6 * s, fill="#FF8FA3", opacity=0.7))
    return "".join(out)


# --- silhouettes: functions of a style dict, returning elements ----------

def star_shape(st):
    return [polygon(star_pts(100, 104, 92, 44), **st)]


FLAME_D = ("M100 192 C48 192 22 156 30 116 C36 86 58 72 58 40 C78 58 84 78 82 96 C92 70 100 40 94 8 "
           "C136 34 162 74 162 108 C168 94 168 80 160 66 C184 90 182 132 172 152 C158 180 130 192 100 192 Z")


def flame_shape(st):
    return [path(FLAME_D, **st)]


BOLT = [(118, 6), (38, 114), (90, 114), (70, 194), (164, 80), (110, 80), (140, 6)]


def bolt_shape(st):
    return [polygon(BOLT, **st)]


def cat_shape(st):
    return [polygon([(36, 84), (46, 14), (96, 52)], **st), polygon([(164, 84), (154, 14), (104, 52)], **st),
            ellipse(100, 114, 78, 70, **st)]


def puppy_shape(st):
    return [ellipse(40, 96, 26, 52, transform="rotate(20 40 96)", **st),
            ellipse(160, 96, 26, 52, transform="rotate(-20 160 96)", **st),
            circle(100, 108, 66, **st), ellipse(100, 170, 16, 18, **st)]


def ladybird_shape(st):
    return [circle(100, 50, 40, **st), circle(100, 118, 74, **st)]


def number_shape(st):
    return [circle(100, 100, 94, **st)]


SHAPES = {"star": star_shape, "flame": flame_shape, "bolt": bolt_shape, "cat": cat_shape,
          "puppy": puppy_shape, "ladybird": ladybird_shape, "number": number_shape}


# --- the art inside each silhouette --------------------------------------

def star_art():
    return (polygon(star_pts(100, 104, 92, 44), fill=P["sun"]) +
            polygon(star_pts(100, 104, 60, 28), fill=P["sun_light"], opacity=0.6) +
            face(100, 104, 0.9))


def flame_art():
    inner = ("M100 180 C70 180 56 158 62 132 C66 114 80 104 82 86 C96 100 98 114 96 126 "
             "C108 112 116 96 114 76 C134 96 142 118 140 138 C138 162 124 180 100 180 Z")
    return (path(FLAME_D, fill=P["button_orange"]) + path(inner, fill=P["sun"]) + face(100, 140, 0.8))


def bolt_art():
    return (polygon(BOLT, fill=P["sun"]) +
            polygon([(118, 14), (56, 104), (78, 104), (120, 30)], fill=P["sun_light"], opacity=0.7) +
            face(106, 96, 0.6))


def cat_art():
    orange, dark = P["button_orange"], P["button_orange_dark"]
    out = [polygon([(36, 84), (46, 14), (96, 52)], fill=orange), polygon([(164, 84), (154, 14), (104, 52)], fill=orange),
           polygon([(48, 70), (52, 32), (80, 54)], fill="#FFB3C1"), polygon([(152, 70), (148, 32), (120, 54)], fill="#FFB3C1"),
           ellipse(100, 114, 78, 70, fill=orange),
           path("M86 52 L92 78 M100 48 L100 78 M114 52 L108 78", stroke=dark, stroke_width=7, stroke_linecap="round"),
           ellipse(100, 146, 34, 24, fill=P["cream"])]
    for dx in (-28, 28):
        out.append(ellipse(100 + dx, 110, 11, 14, fill=INK))
        out.append(circle(100 + dx + 3, 105, 4, fill=WHITE))
    out.append(polygon([(90, 134), (110, 134), (100, 146)], fill="#FF5D8F", stroke=INK, stroke_width=3,
                       stroke_linejoin="round"))
    out.append(path("M100 146 Q92 158 84 152 M100 146 Q108 158 116 152", fill="none", stroke=INK, stroke_width=4,
                    stroke_linecap="round"))
    whiskers = "".join(f"M{a} {b} L{c} {d} " for a, b, c, d in
                       [(60, 140, 22, 132), (60, 150, 22, 156), (140, 140, 178, 132), (140, 150, 178, 156)])
    out.append(path(whiskers, stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    return "".join(out)


def puppy_art():
    brown, dark = "#C98B52", "#8A5A2E"
    out = [ellipse(40, 96, 26, 52, transform="rotate(20 40 96)", fill=dark),
           ellipse(160, 96, 26, 52, transform="rotate(-20 160 96)", fill=dark),
           circle(100, 108, 66, fill=brown),
           ellipse(130, 82, 20, 18, fill=P["cream"], opacity=0.9),
           ellipse(100, 170, 16, 18, fill="#FF5D8F"),
           line(100, 156, 100, 180, stroke="#C93D6A", stroke_width=3),
           ellipse(100, 140, 36, 26, fill=P["cream"])]
    for dx in (-24, 24):
        out.append(circle(100 + dx, 98, 11, fill=INK))
        out.append(circle(100 + dx + 3, 94, 4, fill=WHITE))
    out.append(ellipse(100, 128, 14, 10, fill=INK))
    out.append(path("M100 138 Q92 152 82 146 M100 138 Q108 152 118 146", fill="none", stroke=INK, stroke_width=4,
                    stroke_linecap="round"))
    return "".join(out)


def ladybird_art():
    red = P["stop_red"]
    out = [circle(100, 50, 40, fill=INK), circle(100, 118, 74, fill=red),
           line(100, 46, 100, 190, stroke=INK, stroke_width=6)]
    for x, y, r in [(66, 92, 13), (134, 92, 13), (58, 138, 12), (142, 138, 12), (80, 170, 10), (120, 170, 10)]:
        out.append(circle(x, y, r, fill=INK))
    out.append(ellipse(70, 80, 16, 9, fill=WHITE, opacity=0.35, transform="rotate(-35 70 80)"))
    for dx in (-14, 14):
        out.append(circle(100 + dx, 34, 8, fill=WHITE))
        out.append(circle(100 + dx, 35, 4, fill=INK))
    return "".join(out)


def number_art():
    gold, gold_dark = P["sun"], P["button_orange"]
    out = [circle(100, 100, 94, fill=gold_dark), circle(100, 100, 84, fill=gold),
           circle(100, 100, 66, fill=WHITE, stroke=INK, stroke_width=4)]
    # two racing stripes across the white disc (kept inside it)
    for y in (74, 126):
        half = math.sqrt(max(0, 62 ** 2 - (y - 100) ** 2))
        out.append(rect(100 - half, y - 9, 2 * half, 18, 9, fill=P["button_blue"]))
    one = [(86, 50), (116, 40), (116, 146), (136, 146), (136, 164), (66, 164), (66, 146), (90, 146), (90, 74),
           (70, 82), (66, 62)]
    out.append(polygon(one, fill=P["stop_red"], stroke=INK, stroke_width=5, stroke_linejoin="round"))
    for i in range(8):
        a = math.radians(i * 45 - 90)
        out.append(polygon(star_pts(100 + 89 * math.cos(a), 100 + 89 * math.sin(a), 9, 4), fill=WHITE))
    return "".join(out)


ART = {"star": star_art, "flame": flame_art, "bolt": bolt_art, "cat": cat_art, "puppy": puppy_art,
       "ladybird": ladybird_art, "number": number_art}


def boxed(size, body):
    """The 200-unit design box, written at 100 units per world unit of `size`."""
    n = round(100 * size)
    k = n / 200
    return svg(n, n, g(body, transform=f"scale({k:g})"))


def sticker(name, size):
    shape = SHAPES[name]
    edge_ink = dict(fill=INK, stroke=INK, stroke_width=2 * (EDGE + INK_W), stroke_linejoin="round")
    edge_white = dict(fill=WHITE, stroke=WHITE, stroke_width=2 * EDGE, stroke_linejoin="round")
    art_ink = dict(fill="none", stroke=INK, stroke_width=INK_W, stroke_linejoin="round")
    body = shape(edge_ink) + shape(edge_white) + [ART[name]()] + shape(art_ink)
    # the design box leaves room for the edge: shrink the drawing a little
    inner = g(body, transform="translate(100 100) scale(0.86) translate(-100 -100)")
    return boxed(size, inner)


def place_outline(name, size):
    shape = SHAPES[name]
    pale = dict(fill=WHITE, fill_opacity=0.45, stroke=INK, stroke_width=2 * INK_W + 8, stroke_opacity=0.55,
                stroke_linejoin="round")
    dash = dict(fill="none", stroke=WHITE, stroke_width=10, stroke_dasharray="18 12", stroke_linecap="round",
                stroke_linejoin="round")
    inner = g(shape(pale) + shape(dash), transform="translate(100 100) scale(0.86) translate(-100 -100)")
    return boxed(size, inner)


def place_glow():
    """A soft bright halo with a few twinkles, drawn behind a sticker's place
    while its sticker is held (scaled to each place): white at the heart, a
    sky-blue rim, so it shows on a car of any colour."""
    n = 200
    defs = rad_grad("halo", [(0, WHITE, 0.95), (0.45, WHITE, 0.8), (0.75, "#9FE3FF", 0.55), (1, "#9FE3FF", 0)])
    out = [circle(100, 100, 100, fill="url(#halo)")]
    for x, y, r in ((38, 44, 13), (164, 52, 10), (152, 160, 14), (44, 150, 9)):
        out.append(polygon(star_pts(x, y, r, r * 0.42), fill=WHITE, stroke="#5BC0F8", stroke_width=3,
                           stroke_linejoin="round"))
    return svg(n, n, out, defs)


# --- trays, background, confetti -----------------------------------------

TRAY_W, TRAY_H = 760, 210
TRAY_COLOURS = [(P["button_blue"], P["button_blue_dark"]), (P["button_pink"], P["button_pink_dark"]),
                (P["button_purple"], P["button_purple_dark"])]


def tray(colour, dark, slots):
    sw = 7
    out = [rect(10, 22, TRAY_W - 20, TRAY_H - 30, 46, **ST(dark, sw)),
           rect(10, 10, TRAY_W - 20, TRAY_H - 30, 46, **ST(colour, sw))]
    for x in slots:
        out.append(circle(x, 100, 70, fill=WHITE, opacity=0.35))
        out.append(circle(x, 100, 70, fill="none", stroke=WHITE, stroke_width=6, stroke_dasharray="14 10",
                          opacity=0.8))
    return svg(TRAY_W, TRAY_H, out)


def bg_decoration():
    """A sticker studio: warm wall with bunting and stars, a round stage for the car."""
    W, H = 2340, 1340
    defs = (lin_grad("wall", [(0, "#FFD6E8"), (0.55, "#E9E2FF"), (1, "#CFE8FF")]) +
            rad_grad("spot", [(0, "#FFF3B0", 0.85), (1, "#FFF3B0", 0)]) +
            lin_grad("floor", [(0, "#F6C98B"), (1, "#E8A96A")]))
    out = [rect(0, 0, W, H, fill="url(#wall)")]
    rng = random.Random(6)
    # soft polka dots and little stars on the wall
    dots = []
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(120, 820)
        dots.append(circle(x, y, rng.uniform(10, 22)))
    out.append(g(dots, fill=WHITE, opacity=0.45))
    for _ in range(16):
        x, y = rng.uniform(60, W - 60), rng.uniform(260, 760)
        out.append(polygon(star_pts(x, y, 26, 12), **ST(P["sun_light"], 5, stroke="#F2B53B")))
    # the spotlight behind the car (the car stands at about y 590)
    out.append(ellipse(1170, 560, 760, 420, fill="url(#spot)"))
    # bunting across the top, three swags
    for x0, x1 in ((0, 800), (780, 1560), (1540, 2340)):
        sag = 120
        pts = [(x0 + (x1 - x0) * t / 20, 150 + sag * math.sin(math.pi * t / 20)) for t in range(21)]
        out.append(polyline(pts, fill="none", stroke=INK, stroke_width=6))
        cols = [P["stop_red"], P["sun"], P["go_green"], P["button_blue"], P["button_pink"], P["button_purple"]]
        for i in range(1, 20, 2):
            (ax, ay), (bx, by) = pts[i - 1], pts[i + 1]
            mx, my = (ax + bx) / 2, (ay + by) / 2
            out.append(polygon([(ax, ay), (bx, by), (mx, my + 70)], **ST(cols[(i // 2 + x0) % len(cols)], 5)))
    # floor and the round stage
    out.append(rect(0, 860, W, H - 860, fill="url(#floor)"))
    out.append(line(0, 860, W, 860, stroke="#C98B52", stroke_width=8))
    out.append(g([line(x, 860, x + (x - 1170) * 0.5, H) for x in range(-400, W + 400, 180)],
                 stroke="#DE9F63", stroke_width=5, opacity=0.6))
    out.append(ellipse(1170, 872, 640, 80, **ST("#B9A7F2", 8, stroke="#7E6BC4")))
    out.append(ellipse(1170, 862, 600, 62, fill="#D9CEFF"))
    out.append(ellipse(1020, 850, 260, 18, fill=WHITE, opacity=0.45))
    return svg(W, H, out, defs)


def confetti():
    """Bright paper bits for the finale, spread over a 400x400 square."""
    rng = random.Random(12)
    cols = [P["stop_red"], P["sun"], P["go_green"], P["button_blue"], P["button_pink"], P["button_purple"],
            P["button_orange"], P["button_teal"]]
    out = []
    for i in range(22):
        x, y = rng.uniform(30, 370), rng.uniform(30, 370)
        c = cols[i % len(cols)]
        kind = i % 3
        a = rng.uniform(0, 180)
        if kind == 0:
            out.append(rect(x - 14, y - 7, 28, 14, 4, transform=f"rotate({f(a)} {f(x)} {f(y)})", **ST(c, 3)))
        elif kind == 1:
            out.append(circle(x, y, 9, **ST(c, 3)))
        else:
            out.append(polygon(star_pts(x, y, 15, 7, rot=a), **ST(c, 3)))
    return svg(400, 400, out)


def all_files():
    files = {}
    for name, (size, _, _) in STICKERS.items():
        files[f"sticker_{name}.svg"] = sticker(name, size)
        files[f"place_{name}.svg"] = place_outline(name, size)
    files["place_glow.svg"] = place_glow()
    slots = [[127, 380, 633], [127, 380, 633], [380]]
    for i, ((c, d), s) in enumerate(zip(TRAY_COLOURS, slots), start=1):
        files[f"sticker_tray_{i}.svg"] = tray(c, d, s)
    files["bg_decoration.svg"] = bg_decoration()
    files["confetti.svg"] = confetti()
    return files


ABOUT = {}
for _name, (_size, _set, _what) in STICKERS.items():
    ABOUT[f"sticker_{_name}.svg"] = f"sticker of set {_set}: {_what}; white die-cut edge, {_size:g} world units"
    ABOUT[f"place_{_name}.svg"] = f"where the {_name} sticker goes on the car: its pale silhouette with a dashed white edge"
ABOUT["place_glow.svg"] = ("soft white halo with a sky-blue rim and four twinkles: the glow of a sticker's place "
                           "while its sticker is held")
for _i, _slots in ((1, "three"), (2, "three"), (3, "one")):
    ABOUT[f"sticker_tray_{_i}.svg"] = (f"rounded tray for sticker set {_i} ({TRAY_W / 100:g} x {TRAY_H / 100:g} world units), "
                                       f"{_slots} dashed round slot(s) at x 127, 380, 633")
ABOUT["bg_decoration.svg"] = ("sticker studio: pink-lavender-blue wall with dots, stars and bunting, a spotlight, "
                              "wooden floor from y 860 and a round lavender stage at (1170, 870)")
ABOUT["confetti.svg"] = "bright paper bits (strips, dots, stars) scattered over a 400x400 square, for the finale"
