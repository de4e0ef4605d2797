"""Dashed outlines drawn as their dashes.

SDL2_image's rasteriser (nanosvg, as the Debian packages ship it) draws the
last dash of a stroke-dasharray outline from memory it never wrote: the same
picture then comes out with a stray line one time and without it the next.
So no picture is written with stroke-dasharray: undash() replaces each dashed
shape (circle, ellipse, rect, polygon, polyline, or a path of M, L, C and Z)
with one path whose subpaths are the dashes, plain strokes that nanosvg draws
the same way every time. The dashes start where SVG starts the shape and
follow it in the same direction, as stroke-dasharray would place them.
"""
import math
import re

ELEMENT = re.compile(r"<(circle|ellipse|rect|polygon|polyline|path)\b([^>]*?)/>")
ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')
STEP = 1.0  # the longest chord, in the picture's units, where a curve is flattened


def _num(text):
    return [float(v) for v in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", text)]


def _arc(cx, cy, rx, ry, a0, a1):
    """Points along an elliptical arc from angle a0 to a1 (radians), both ends included."""
    n = max(2, math.ceil(abs(a1 - a0) * max(rx, ry) / STEP))
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def _cubic(p0, p1, p2, p3):
    rough = math.dist(p0, p1) + math.dist(p1, p2) + math.dist(p2, p3)
    n = max(2, math.ceil(rough / STEP))
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                         for a, b, c, d in zip(p0, p1, p2, p3)))
    return out


def _path(d):
    """Subpaths of an absolute M/L/C/Z path, each (points, closed)."""
    tokens = re.findall(r"[MLCZmlcz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", d)
    if set(re.findall(r"[A-DF-Za-df-z]", d)) - set("MLCZ"):
        raise ValueError(f"dashed path with commands other than absolute M, L, C, Z: {d}")
    subpaths, pts, i, cmd = [], [], 0, None
    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd == "Z":
                subpaths.append((pts, True))
                pts = []
                continue
        vals = [float(v) for v in tokens[i:i + (6 if cmd == "C" else 2)]]
        i += len(vals)
        if cmd == "M":
            if pts:
                subpaths.append((pts, False))
            pts = [tuple(vals)]
            cmd = "L"
        elif cmd == "L":
            pts.append(tuple(vals))
        else:
            pts += _cubic(pts[-1], tuple(vals[0:2]), tuple(vals[2:4]), tuple(vals[4:6]))
    if pts:
        subpaths.append((pts, False))
    return subpaths


def _outline(kind, a):
    """The shape's outline as subpaths of points, each (points, closed)."""
    if kind in ("circle", "ellipse"):
        cx, cy = float(a.get("cx", 0)), float(a.get("cy", 0))
        rx = float(a["r"]) if kind == "circle" else float(a["rx"])
        ry = float(a["r"]) if kind == "circle" else float(a["ry"])
        return [(_arc(cx, cy, rx, ry, 0.0, 2 * math.pi), False)]
    if kind == "rect":
        x, y, w, h = (float(a.get(k, 0)) for k in ("x", "y", "width", "height"))
        rx = float(a.get("rx", a.get("ry", 0)))
        ry = float(a.get("ry", rx))
        rx, ry = min(rx, w / 2), min(ry, h / 2)
        pts = [(x + rx, y), (x + w - rx, y)]
        pts += _arc(x + w - rx, y + ry, rx, ry, -math.pi / 2, 0)[1:] + [(x + w, y + h - ry)]
        pts += _arc(x + w - rx, y + h - ry, rx, ry, 0, math.pi / 2)[1:] + [(x + rx, y + h)]
        pts += _arc(x + rx, y + h - ry, rx, ry, math.pi / 2, math.pi)[1:] + [(x, y + ry)]
        pts += _arc(x + rx, y + ry, rx, ry, math.pi, 1.5 * math.pi)[1:]
        return [(pts, False)]
    if kind in ("polygon", "polyline"):
        v = _num(a["points"])
        return [(list(zip(v[0::2], v[1::2])), kind == "polygon")]
    return _path(a["d"])


def _dashes(points, closed, pattern):
    """Cut one subpath into its dashes (lists of points), the pattern restarting at its start."""
    if closed:
        points = points + [points[0]]
    dashes, current = [], [points[0]]
    k, left, on = 0, pattern[0], True
    for p, q in zip(points, points[1:]):
        seg = math.dist(p, q)
        at = 0.0
        while seg - at > left:
            at += left
            t = at / seg
            cut = (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
            if on:
                current.append(cut)
                dashes.append(current)
            current = [cut]
            on = not on
            k = (k + 1) % len(pattern)
            left = pattern[k]
        left -= seg - at
        if on:
            current.append(q)
    if on and len(current) > 1:
        dashes.append(current)
    return dashes


def _fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _undash_element(match):
    kind, body = match.group(1), match.group(2)
    a = dict(ATTRIBUTE.findall(body))
    pattern = _num(a["stroke-dasharray"])
    if len(pattern) % 2:
        pattern *= 2
    if (a.get("fill", "black") != "none" or "stroke-dashoffset" in a or not pattern or min(pattern) < 0
            or sum(pattern) <= 0):
        raise ValueError("a dashed outline must be unfilled, without an offset, with a positive pattern: "
                         + match.group(0))
    d = []
    for points, closed in _outline(kind, a):
        for dash in _dashes(points, closed, pattern):
            d.append("M" + " L".join(f"{_fmt(x)} {_fmt(y)}" for x, y in dash))
    geometry = {"circle": "cx cy r", "ellipse": "cx cy rx ry", "rect": "x y width height rx ry",
                "polygon": "points", "polyline": "points", "path": "d"}[kind].split()
    kept = "".join(f' {k}="{v}"' for k, v in ATTRIBUTE.findall(body)
                   if k not in geometry and k != "stroke-dasharray")
    return f'<path d="{" ".join(d)}"{kept}/>'


def undash(svg_text):
    """The picture with every stroke-dasharray shape replaced by a path of its dashes."""
    return ELEMENT.sub(lambda m: _undash_element(m) if "stroke-dasharray" in m.group(2) else m.group(0), svg_text)
