#!/usr/bin/env python3
"""Writes the web page's icon (src/platform/web/icon.svg) from the game's own
car pictures: the new car, body, front, door and two new wheels, on the
menu's sky in a rounded square. The web app manifest's PNG icons beside it
(icon-192.png, icon-512.png) are rasterised from it once and committed,
with Chromium (an <img> of the icon at that size in a page of that size):

    python3 tools/art/web_icon.py
    chromium --headless --default-background-color=00000000 --window-size=512,512 \
      --screenshot=src/platform/web/icon-512.png src/platform/web/icon.svg
"""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "content", "sprites")
OUT = os.path.join(ROOT, "src", "platform", "web", "icon.svg")


def nested(name, x, y, width, height, prefix):
    """The sprite as a nested picture at (x, y), its gradient ids made unique."""
    with open(os.path.join(SPRITES, name + ".svg")) as f:
        text = f.read()
    view = re.search(r'viewBox="([^"]+)"', text).group(1)
    inner = re.sub(r"^<svg[^>]*>|</svg>\s*$", "", text.strip())
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
    return f'<svg x="{x}" y="{y}" width="{width}" height="{height}" viewBox="{view}">{inner}</svg>'


def main():
    # The car's frame is 900 x 450; its wheels (160 x 160) sit on its arches at x 230 and 690, y 370.
    scale = 460 / 900
    left, top = 26, 150
    parts = [nested("car_body", left, top, 460, 230, "b"),
             nested("car_front_new", left, top, 460, 230, "f"),
             nested("car_door_new", left, top, 460, 230, "d")]
    for i, cx in enumerate((230, 690)):
        size = 160 * scale
        parts.append(nested("wheel_new", left + (cx - 80) * scale, top + (370 - 80) * scale, size, size, f"w{i}"))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
           '<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">'
           '<stop offset="0" stop-color="#6EC3F4"/><stop offset="1" stop-color="#D4F1FF"/></linearGradient></defs>'
           '<rect width="512" height="512" rx="96" fill="url(#sky)"/>'
           '<path d="M0 372 H512 V416 A96 96 0 0 1 416 512 H96 A96 96 0 0 1 0 416 Z" fill="#7BD389"/>'
           + "".join(parts) + "</svg>\n")
    with open(OUT, "w") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
