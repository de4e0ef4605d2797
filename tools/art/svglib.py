"""Tiny helpers to write nanosvg-friendly SVG by hand from Python."""
import math, os, random
from dashes import undash

INK = "#2B2D42"


def f(v):
    if isinstance(v, str):
        return v
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def A(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        out.append(f'{k}="{f(v)}"')
    return (" " + " ".join(out)) if out else ""


def ST(fill="none", sw=None, stroke=INK, **kw):
    """Common style: fill, dark outline, round joins."""
    d = dict(fill=fill)
    if sw:
        d.update(stroke=stroke, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")
    d.update(kw)
    return d


def rect(x, y, w, h, rx=None, **kw):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"' + (f' rx="{f(rx)}"' if rx else "") + A(**kw) + "/>"


def circle(cx, cy, r, **kw):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"' + A(**kw) + "/>"


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"' + A(**kw) + "/>"


def path(d, **kw):
    return f'<path d="{d}"' + A(**kw) + "/>"


def pts_str(pts):
    return " ".join(f"{f(x)},{f(y)}" for x, y in pts)


def polygon(pts, **kw):
    return f'<polygon points="{pts_str(pts)}"' + A(**kw) + "/>"


def polyline(pts, **kw):
    return f'<polyline points="{pts_str(pts)}"' + A(**kw) + "/>"


def line(x1, y1, x2, y2, **kw):
    return f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"' + A(**kw) + "/>"


def g(items, transform=None, **kw):
    if isinstance(items, (list, tuple)):
        items = "".join(items)
    return "<g" + (f' transform="{transform}"' if transform else "") + A(**kw) + ">" + items + "</g>"


def lin_grad(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(op)}"' if op is not None else "") + "/>"
                for o, c, *rest in stops for op in [rest[0] if rest else None])
    pc = lambda v: f(v * 100) + "%"   # nanosvg scales only percentages to the bounding box
    return f'<linearGradient id="{id_}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">{s}</linearGradient>'


def rad_grad(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(op)}"' if op is not None else "") + "/>"
                for o, c, *rest in stops for op in [rest[0] if rest else None])
    pc = lambda v: f(v * 100) + "%"
    return f'<radialGradient id="{id_}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}">{s}</radialGradient>'


def svg(w, h, body, defs=""):
    if isinstance(body, (list, tuple)):
        body = "".join(body)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + (f"<defs>{defs}</defs>" if defs else "") + body + "</svg>\n")


class Path:
    """Path builder that also knows its outline as a polygon (for keeping patterns inside)."""

    def __init__(self):
        self.parts = []
        self.poly = []
        self.cur = None
        self.start = None

    def M(self, x, y):
        self.parts.append(f"M{f(x)} {f(y)}")
        self.cur = self.start = (x, y)
        self.poly.append((x, y))
        return self

    def L(self, x, y):
        self.parts.append(f"L{f(x)} {f(y)}")
        self.cur = (x, y)
        self.poly.append((x, y))
        return self

    def Q(self, cx, cy, x, y, n=12):
        x0, y0 = self.cur
        for i in range(1, n + 1):
            t = i / n
            a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
            self.poly.append((a * x0 + b * cx + c * x, a * y0 + b * cy + c * y))
        self.parts.append(f"Q{f(cx)} {f(cy)} {f(x)} {f(y)}")
        self.cur = (x, y)
        return self

    def C(self, c1x, c1y, c2x, c2y, x, y, n=20):
        x0, y0 = self.cur
        for i in range(1, n + 1):
            t = i / n
            a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
            self.poly.append((a * x0 + b * c1x + c * c2x + d * x, a * y0 + b * c1y + c * c2y + d * y))
        self.parts.append(f"C{f(c1x)} {f(c1y)} {f(c2x)} {f(c2y)} {f(x)} {f(y)}")
        self.cur = (x, y)
        return self

    def arc(self, cx, cy, r, a0, a1, n=24):
        """Circular arc around (cx,cy) from angle a0 to a1 (degrees, y down)."""
        ex, ey = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
        large = 1 if abs(a1 - a0) > 180 else 0
        sweep = 1 if a1 > a0 else 0
        for i in range(1, n + 1):
            a = math.radians(a0 + (a1 - a0) * i / n)
            self.poly.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.parts.append(f"A{f(r)} {f(r)} 0 {large} {sweep} {f(ex)} {f(ey)}")
        self.cur = (ex, ey)
        return self

    def Z(self):
        self.parts.append("Z")
        self.cur = self.start
        return self

    def d(self):
        return " ".join(self.parts)


def inside(poly, x, y):
    c = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi + 1e-12) + xi:
            c = not c
        j = i
    return c


def edge_dist(poly, x, y):
    best = 1e9
    n = len(poly)
    for i in range(n):
        ax, ay = poly[i - 1]
        bx, by = poly[i]
        dx, dy = bx - ax, by - ay
        L2 = dx * dx + dy * dy
        t = 0 if L2 == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / L2))
        px, py = ax + t * dx, ay + t * dy
        dd = (x - px) ** 2 + (y - py) ** 2
        if dd < best:
            best = dd
    return math.sqrt(best)


def ok(poly, x, y, margin):
    return inside(poly, x, y) and edge_dist(poly, x, y) >= margin


def bbox(poly):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def star_pts(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def heart_d(cx, cy, s):
    return (f"M{f(cx)} {f(cy + s * 0.42)} C{f(cx - s * 0.95)} {f(cy - s * 0.15)} {f(cx - s * 0.45)} {f(cy - s * 0.85)} "
            f"{f(cx)} {f(cy - s * 0.3)} C{f(cx + s * 0.45)} {f(cy - s * 0.85)} {f(cx + s * 0.95)} {f(cy - s * 0.15)} "
            f"{f(cx)} {f(cy + s * 0.42)}Z")


def blob_d(cx, cy, r, rng, n=8, jit=0.25, squash=1.0):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.25, 0.25)
        rr = r * (1 + rng.uniform(-jit, jit))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    d = f"M{f(pts[0][0])} {f(pts[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + "Z"


def runs_inside(poly, vertices, margin, step=4.0):
    """Split a polyline into the pieces that stay inside poly (at least margin from its edge)."""
    dense = []
    for i in range(len(vertices) - 1):
        (ax, ay), (bx, by) = vertices[i], vertices[i + 1]
        L = math.hypot(bx - ax, by - ay)
        k = max(1, int(L / step))
        for j in range(k):
            t = j / k
            dense.append((ax + (bx - ax) * t, ay + (by - ay) * t, j == 0))
    dense.append((vertices[-1][0], vertices[-1][1], True))
    runs, cur = [], []
    for x, y, isv in dense:
        if ok(poly, x, y, margin):
            cur.append((x, y, isv))
        else:
            if len(cur) > 1:
                runs.append(cur)
            cur = []
    if len(cur) > 1:
        runs.append(cur)
    out = []
    for r in runs:
        pts = [(x, y) for i, (x, y, isv) in enumerate(r) if isv or i == 0 or i == len(r) - 1]
        if math.hypot(pts[-1][0] - pts[0][0], pts[-1][1] - pts[0][1]) > margin * 0.5 or len(pts) > 2:
            out.append(pts)
    return out


def pattern(kind, poly, s, color, opacity, margin, box=None):
    """Pattern elements confined inside poly. s = spacing of the pattern."""
    x0, y0, x1, y1 = box or bbox(poly)
    els = []
    if kind == "dots":
        r = 0.22 * s
        row = 0
        y = y0 + s / 2
        while y < y1:
            x = x0 + (s / 2 if row % 2 else 0)
            while x < x1:
                if ok(poly, x, y, r + margin):
                    els.append(circle(x, y, r))
                x += s
            y += s * 0.87
            row += 1
        return g(els, fill=color, opacity=opacity)
    if kind == "stars":
        R = 0.34 * s
        row = 0
        y = y0 + s / 2
        while y < y1:
            x = x0 + (s / 2 if row % 2 else 0)
            while x < x1:
                if ok(poly, x, y, R + margin):
                    els.append(polygon(star_pts(x, y, R, R * 0.45)))
                x += s
            y += s * 0.87
            row += 1
        return g(els, fill=color, opacity=opacity)
    if kind == "hearts":
        S = 0.5 * s
        row = 0
        y = y0 + s / 2
        while y < y1:
            x = x0 + (s / 2 if row % 2 else 0)
            while x < x1:
                if ok(poly, x, y, S * 0.55 + margin):
                    els.append(path(heart_d(x, y, S)))
                x += s
            y += s * 0.87
            row += 1
        return g(els, fill=color, opacity=opacity)
    if kind == "checks":
        q = s / 2
        iy = 0
        y = y0
        while y < y1:
            ix = 0
            x = x0
            while x < x1:
                if (ix + iy) % 2 == 0:
                    cs = [(x, y), (x + q, y), (x, y + q), (x + q, y + q), (x + q / 2, y + q / 2)]
                    if all(ok(poly, a, b, margin) for a, b in cs):
                        els.append(rect(x, y, q, q, rx=q * 0.12))
                x += q
                ix += 1
            y += q
            iy += 1
        return g(els, fill=color, opacity=opacity)
    if kind == "stripes":
        w = 0.3 * s
        L = (x1 - x0) + (y1 - y0)
        k = 0
        c = x0 - (y1 - y0)
        while c < x1 + s:
            # line from (c, y1) going up-right at 45 degrees
            verts = [(c, y1), (c + (y1 - y0), y0)]
            for run in runs_inside(poly, verts, margin + w / 2):
                els.append(line(run[0][0], run[0][1], run[-1][0], run[-1][1]))
            c += s
        return g(els, stroke=color, stroke_width=w, stroke_linecap="round", opacity=opacity, fill="none")
    if kind == "zigzag":
        w = 0.2 * s
        amp = 0.22 * s
        per = 0.8 * s
        y = y0 + s / 2
        while y < y1:
            verts = []
            x = x0 - per
            i = 0
            while x < x1 + per:
                verts.append((x, y + (amp if i % 2 else -amp)))
                x += per / 2
                i += 1
            for run in runs_inside(poly, verts, margin + w / 2):
                els.append(polyline(run))
            y += s * 0.85
        return g(els, stroke=color, stroke_width=w, stroke_linecap="round", stroke_linejoin="round",
                 opacity=opacity, fill="none")
    raise ValueError(kind)


def lightness(hexc):
    """CIE L* of an sRGB colour."""
    def lin(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g_, b = (int(hexc[i:i + 2], 16) for i in (1, 3, 5))
    Y = 0.2126 * lin(r) + 0.7152 * lin(g_) + 0.0722 * lin(b)
    return 116 * Y ** (1 / 3) - 16 if Y > 0.008856 else 903.3 * Y


# --- outlined icon helpers: draw shapes once fat in ink, then again in the fill colour ---

def outlined(shapes, fill, o, ink=INK):
    """shapes: list of ('fill', elemfn) or ('line', elemfn, width).
    elemfn(style_dict) returns an element string."""
    a, b = [], []
    for s in shapes:
        if s[0] == "fill":
            fn = s[1]
            a.append(fn(dict(fill=ink, stroke=ink, stroke_width=2 * o, stroke_linejoin="round")))
            b.append(fn(dict(fill=s[2] if len(s) > 2 else fill)))
        else:
            fn, w = s[1], s[2]
            col = s[3] if len(s) > 3 else fill
            a.append(fn(dict(fill="none", stroke=ink, stroke_width=w + 2 * o, stroke_linecap="round", stroke_linejoin="round")))
            b.append(fn(dict(fill="none", stroke=col, stroke_width=w, stroke_linecap="round", stroke_linejoin="round")))
    return "".join(a) + "".join(b)


def write(outdir, name, content):
    p = os.path.join(outdir, name)
    if name.endswith(".svg"):
        content = undash(content)  # see dashes.py: nanosvg's dashes are not drawn the same twice
    with open(p, "w") as fh:
        fh.write(content)
    return p
