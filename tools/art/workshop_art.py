"""The workshop's own pictures: the garage, the jack, the grinder, the welder
and its machine, the weld marks, the hint arrow and a glowing spark dot.
World pictures are drawn at 100 SVG units per world unit."""
import math
from svglib import *
from palette import P
from scenes import cloud

JACK_RED = "#E63946"
JACK_RED_DARK = "#A8242F"
TOOL_ORANGE = "#FF9F1C"
TOOL_ORANGE_DARK = "#C97500"
WALL = "#FCE7C8"
WALL_LOW = "#F6D7AE"
FLOOR = "#A9B4C2"
FLOOR_DARK = "#8C98A8"
BOARD_BLUE = "#7FB7E8"
BOARD_WOOD = "#E3B37A"


def pegboard(x, y, w, h, col, hole):
    out = [rect(x + 10, y + 14, w, h, 26, fill=INK, opacity=0.18), rect(x, y, w, h, 26, **ST(col, 12))]
    holes = []
    for hy in range(int(y + 50), int(y + h - 30), 60):
        for hx in range(int(x + 50), int(x + w - 30), 60):
            holes.append(circle(hx, hy, 7))
    out.append(g(holes, fill=hole, opacity=0.55))
    return "".join(out)


def hook(x, y):
    return path(f"M{x} {y} L{x} {y + 34} Q{x} {y + 56} {x + 22} {y + 56}", **ST("none", 9, stroke=P["metal_dark"]))


def wrench(x, y, s, angle, col):
    body = [rect(-12, -70, 24, 140, 12, **ST(col, 7)),
            circle(0, -80, 28, **ST(col, 7)), rect(-10, -112, 20, 34, 4, fill=WALL, stroke=INK, stroke_width=6),
            circle(0, 82, 20, **ST(col, 7)), circle(0, 82, 8, fill=INK)]
    return g(body, transform=f"translate({f(x)} {f(y)}) rotate({f(angle)}) scale({f(s)})")


def file_bg_workshop():
    W, H = 2340, 1340
    floor_y = 880
    defs = (lin_grad("wall", [(0, WALL), (1, WALL_LOW)]) + lin_grad("floor", [(0, "#B9C3CF"), (1, FLOOR_DARK)]) +
            lin_grad("sky", [(0, P["sky_top"]), (1, P["sky_low"])]) +
            rad_grad("lampglow", [(0, "#FFF3B0", 0.8), (1, "#FFF3B0", 0)]))
    out = [rect(0, 0, W, H, fill="url(#wall)")]
    # a wooden band along the wall and the skirting
    out.append(rect(0, 700, W, 26, fill="#EBC79A"))
    out.append(rect(0, floor_y - 34, W, 34, **ST("#D9A066", 8)))
    # the window in the middle, with sky and clouds
    wx, wy, ww, wh = 990, 230, 360, 270
    out.append(rect(wx - 18, wy - 18, ww + 36, wh + 36, 28, **ST(P["cream"], 10)))
    out.append(rect(wx, wy, ww, wh, 16, **ST("url(#sky)", 8)))
    out.append(cloud(wx + 120, wy + 110, 0.55, False))
    out.append(cloud(wx + 270, wy + 190, 0.4, False))
    out.append(line(wx + ww / 2, wy, wx + ww / 2, wy + wh, stroke=INK, stroke_width=10))
    out.append(line(wx, wy + wh / 2, wx + ww, wy + wh / 2, stroke=INK, stroke_width=10))
    out.append(rect(wx - 30, wy + wh + 10, ww + 60, 26, 13, **ST(P["cream_dark"], 8)))
    # hanging lamps
    for lx in (620, 1720):
        out.append(circle(lx, 330, 190, fill="url(#lampglow)"))
        out.append(line(lx, 0, lx, 230, stroke=INK, stroke_width=8))
        out.append(path(f"M{lx - 90} 320 Q{lx - 80} 230 {lx} 228 Q{lx + 80} 230 {lx + 90} 320 Z", **ST(P["button_teal"], 10)))
        out.append(ellipse(lx, 322, 40, 18, **ST(P["sun_light"], 8)))
    # the parts board (top left) and the tool board (top right)
    out.append(pegboard(420, 250, 500, 390, BOARD_BLUE, "#2B5C8A"))
    for hx in (520, 660, 800):
        out.append(hook(hx, 300))
    out.append(pegboard(1390, 250, 440, 370, BOARD_WOOD, "#8A5A2B"))
    for hx in (1480, 1600, 1720):
        out.append(hook(hx, 300))
    out.append(wrench(1480, 480, 0.75, -20, P["metal_dark"]))
    out.append(wrench(1760, 470, 0.7, 25, P["button_blue"]))
    # a tyre stack and an oil can at the far left, a cabinet at the far right (outside the core)
    for i, ty in enumerate((800, 730, 660)):
        out.append(ellipse(150, ty, 110, 40, **ST(P["tyre"], 10)))
        out.append(ellipse(150, ty, 52, 16, fill=P["ink_soft"]))
    out.append(rect(2070, 520, 220, 330, 20, **ST(P["stop_red"], 10)))
    for dy in (600, 700, 800):
        out.append(line(2090, dy, 2270, dy, stroke=INK, stroke_width=8))
        out.append(rect(2150, dy - 45, 60, 16, 8, **ST(P["metal"], 5)))
    # the floor, with a painted working line
    out.append(rect(0, floor_y, W, H - floor_y, fill="url(#floor)"))
    out.append(line(0, floor_y, W, floor_y, stroke=INK, stroke_width=10))
    band = []
    for x in range(0, W, 120):
        band.append(polygon([(x, 1205), (x + 60, 1205), (x + 100, 1245), (x + 40, 1245)]))
    out.append(rect(0, 1205, W, 40, fill=P["sun"]))
    out.append(g(band, fill=INK, opacity=0.85))
    out.append(line(0, 1205, W, 1205, stroke=INK, stroke_width=6))
    out.append(line(0, 1245, W, 1245, stroke=INK, stroke_width=6))
    for x in range(80, W, 360):
        out.append(line(x, floor_y + 40, x - 140, H, stroke="#FFFFFF", stroke_width=6, opacity=0.25))
    return svg(W, H, out, defs)


def file_jack_arm():
    # 240 x 190: the hinge (the jack's turning point) at (200, 155), the saddle on top at (40, 30)
    out = [path("M200 155 L40 48", **ST("none", 46, stroke=INK)),
           path("M200 155 L40 48", **ST("none", 30, stroke=JACK_RED)),
           path("M190 140 L60 54", **ST("none", 6, stroke="#FFFFFF"), opacity=0.45),
           rect(8, 30, 64, 26, 10, **ST(P["metal_dark"], 8)),
           rect(2, 14, 76, 20, 8, **ST(P["metal"], 8)),
           circle(200, 155, 24, **ST(P["metal"], 8)), circle(200, 155, 8, fill=INK)]
    return svg(240, 190, out)


def file_jack_base():
    # 360 x 120: the trolley, hinge bracket at (70, 55)
    out = [rect(24, 40, 320, 46, 20, **ST(JACK_RED, 10)),
           rect(44, 48, 180, 10, 5, fill="#FFFFFF", opacity=0.4),
           rect(36, 22, 70, 44, 12, **ST(JACK_RED_DARK, 9)),
           rect(260, 26, 60, 26, 10, **ST(P["metal_dark"], 8))]
    for wx in (70, 300):
        out.append(circle(wx, 92, 22, **ST(P["tyre"], 8)))
        out.append(circle(wx, 92, 8, fill=P["metal"]))
    return svg(360, 120, out)


def file_jack_handle():
    # 200 x 220: the socket at the bottom left, the grip at the top right (about (145, 55))
    out = [path("M50 205 L150 60", **ST("none", 30, stroke=INK)),
           path("M50 205 L150 60", **ST("none", 16, stroke=P["metal"])),
           path("M128 92 L170 30", **ST("none", 52, stroke=INK)),
           path("M128 92 L170 30", **ST("none", 36, stroke=TOOL_ORANGE)),
           path("M135 70 L160 34", **ST("none", 8, stroke="#FFFFFF"), opacity=0.5),
           circle(50, 200, 16, **ST(P["metal_dark"], 7))]
    return svg(200, 220, out)


def file_jack_knob():
    # 130 x 130: a round release valve with ridges and a down arrow
    out = [circle(65, 70, 56, fill=INK, opacity=0.25),
           circle(65, 62, 54, **ST(P["button_blue"], 8))]
    for i in range(12):
        a = math.radians(i * 30)
        out.append(line(65 + 42 * math.cos(a), 62 + 42 * math.sin(a), 65 + 52 * math.cos(a), 62 + 52 * math.sin(a),
                        stroke=P["button_blue_dark"], stroke_width=6, stroke_linecap="round"))
    out.append(circle(65, 62, 32, **ST(P["cloud"], 6)))
    out.append(polygon([(65, 84), (46, 60), (57, 60), (57, 42), (73, 42), (73, 60), (84, 60)], **ST(P["go_green"], 5)))
    return svg(130, 130, out)


def file_grinder_body():
    # 400 x 170 around the grinder: the motor to the right, the gear head and guard at the left over the
    # disc, whose centre is at (50, 85)
    out = [rect(120, 52, 230, 66, 33, **ST(TOOL_ORANGE, 10)),
           rect(140, 62, 150, 12, 6, fill="#FFFFFF", opacity=0.45),
           g([line(x, 68, x, 102) for x in (300, 316, 332)], stroke=TOOL_ORANGE_DARK, stroke_width=7,
             stroke_linecap="round"),
           rect(330, 62, 60, 46, 18, **ST(P["tyre"], 9)),
           rect(64, 46, 80, 78, 20, **ST(P["metal_dark"], 10)),
           # guard over the top of the disc
           path("M-6 85 A56 56 0 0 1 106 85 L90 85 A40 40 0 0 0 10 85 Z", **ST(P["metal"], 8)),
           # side handle
           rect(140, 8, 26, 50, 12, **ST(P["tyre"], 8))]
    return svg(400, 170, out)


def file_grinder_disc():
    # 130 x 130: a toothed cutting disc
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32)
        r = 60 if i % 2 == 0 else 50
        pts.append((65 + r * math.cos(a), 65 + r * math.sin(a)))
    out = [polygon(pts, **ST(P["metal"], 6)),
           circle(65, 65, 36, fill="#E8ECF2", stroke=P["metal_dark"], stroke_width=5),
           path("M40 50 A30 30 0 0 1 70 36", fill="none", stroke="#FFFFFF", stroke_width=7, stroke_linecap="round"),
           circle(65, 65, 13, **ST(P["metal_dark"], 5))]
    return svg(130, 130, out)


def file_welder_torch():
    # 240 x 160: barrel, a nozzle bending down to the tip at (15, 135), the grip at the back, where the
    # hose joins at (215, 105)
    out = [path("M70 62 Q30 66 22 126", **ST("none", 38, stroke=INK)),
           path("M70 62 Q30 66 22 126", **ST("none", 24, stroke=P["metal"])),
           rect(6, 120, 26, 30, 8, **ST("#D98B3A", 7)),
           rect(58, 36, 140, 52, 24, **ST(P["button_blue"], 10)),
           rect(74, 46, 90, 11, 5, fill="#FFFFFF", opacity=0.45),
           path("M160 80 L190 150 L226 140 L204 78 Z", **ST(P["tyre"], 9)),
           path("M140 84 Q144 112 166 114", **ST("none", 9, stroke=INK)),
           circle(215, 105, 12, **ST(P["metal_dark"], 6))]
    return svg(240, 160, out)


def file_welding_machine():
    # 240 x 220: the welding set on wheels; its hose outlet at (65, 75)
    out = [rect(20, 30, 200, 150, 26, **ST(P["button_purple"], 11)),
           rect(34, 40, 120, 14, 7, fill="#FFFFFF", opacity=0.35),
           rect(100, 70, 96, 64, 14, **ST(P["glass"], 8)),
           path("M112 122 Q148 78 184 122", **ST("none", 6)),
           line(148, 122, 168, 90, stroke=P["stop_red"], stroke_width=7, stroke_linecap="round"),
           circle(65, 75, 22, **ST(P["metal"], 8)), circle(65, 75, 8, fill=INK),
           circle(65, 140, 18, **ST(P["sun"], 7)),
           rect(60, 6, 120, 30, 14, **ST("none", 10))]
    for wx in (60, 180):
        out.append(circle(wx, 192, 22, **ST(P["tyre"], 8)))
        out.append(circle(wx, 192, 8, fill=P["metal"]))
    return svg(240, 220, out)


def file_weld_mark():
    # 160 x 100: a split in the seam, hot around its edges
    crack = [(14, 52), (40, 34), (62, 62), (88, 30), (112, 64), (146, 44)]
    out = [ellipse(80, 50, 74, 40, fill="#FF9F1C", opacity=0.45),
           ellipse(80, 50, 52, 26, fill="#FFD23F", opacity=0.6),
           polyline(crack, **ST("none", 22, stroke=INK)),
           polyline(crack, **ST("none", 9, stroke="#5A1E0E"))]
    return svg(160, 100, out)


def file_hint_ring():
    # 120 x 120: a bright ring around what to touch next
    out = [circle(60, 60, 50, fill="none", stroke=INK, stroke_width=20),
           circle(60, 60, 50, fill="none", stroke=P["sun"], stroke_width=10),
           circle(60, 60, 50, fill="#FFFFFF", opacity=0.18)]
    return svg(120, 120, out)


def file_hint_label():
    # 640 x 92: a cream pill with a gold edge, behind the stage's short hint text
    out = [rect(8, 12, 624, 74, 37, fill=INK, opacity=0.22),
           rect(6, 4, 624, 74, 37, **ST(P["cream"], 6)),
           rect(18, 14, 600, 54, 27, fill="none", stroke=P["header_gold"], stroke_width=5)]
    return svg(640, 92, out)


def file_spark_dot():
    defs = rad_grad("dot", [(0, "#FFFFFF", 1), (0.45, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)])
    return svg(64, 64, circle(32, 32, 31, fill="url(#dot)"), defs)


def all_files():
    return {
        "bg_workshop.svg": file_bg_workshop(),
        "jack_arm.svg": file_jack_arm(),
        "jack_base.svg": file_jack_base(),
        "jack_handle.svg": file_jack_handle(),
        "jack_knob.svg": file_jack_knob(),
        "grinder_body.svg": file_grinder_body(),
        "grinder_disc.svg": file_grinder_disc(),
        "welder_torch.svg": file_welder_torch(),
        "welding_machine.svg": file_welding_machine(),
        "weld_mark.svg": file_weld_mark(),
        "hint_ring.svg": file_hint_ring(),
        "hint_label.svg": "cream pill with a gold inner edge, 640 x 92, behind a short text",
    "spark_dot.svg": file_spark_dot(),
        "hint_label.svg": file_hint_label(),
    }


ABOUT = {
    "bg_workshop.svg": "garage, 2340 x 1340: warm wall, middle window, two lamps, blue parts board (top left), wooden tool board (top right), tyre stack and red cabinet beyond the 16:9 core, grey floor with a yellow-black working line",
    "jack_arm.svg": "the jack's red lifting arm, hinge at (200, 155), saddle on top at the left",
    "jack_base.svg": "the jack's red trolley on two wheels",
    "jack_handle.svg": "the jack's long handle with an orange grip at the top right",
    "jack_knob.svg": "blue round release valve with ridges and a green down arrow (lowers the car)",
    "grinder_body.svg": "orange angle grinder, motor to the right, gear head and guard over the disc at the left",
    "grinder_disc.svg": "toothed metal cutting disc",
    "welder_torch.svg": "blue welding torch with a nozzle bending down to its copper tip, grip at the back",
    "welding_machine.svg": "purple welding set on wheels with a dial and the hose outlet",
    "weld_mark.svg": "a split in the door seam, glowing orange around it (fades as it is welded)",
    "hint_ring.svg": "yellow ring with a dark edge around the next thing to touch",
    "hint_label.svg": "cream pill with a gold inner edge, 640 x 92, behind a short text",
    "spark_dot.svg": "soft white glowing dot, tinted by the particle effects (sparks, flame)",
}
