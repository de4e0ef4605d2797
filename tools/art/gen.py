"""Writes every picture of content/sprites/ and its README.md.

Run from anywhere:  python3 tools/art/gen.py
The pictures use only what nanosvg (SDL2_image) draws: no text, filters, masks,
clip paths, <use> or CSS; gradients use percentages, which nanosvg scales to the
shape's box (plain numbers would be read as pixels)."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svglib import write, lightness
from palette import PALETTE, PAINTS
import car, gate, minigames_art, scenes, stickers, ui, washpaint, workshop_art

# Every module that draws pictures: each has all_files() and may carry an
# ABOUT dict describing its files (a stage's own pictures live in its own module).
MODULES = [car, scenes, ui, gate, washpaint, workshop_art, stickers, minigames_art]

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "content", "sprites")

ABOUT = {
    "car_body.svg": "car body, side view facing right, with windows, tail light, rear bumper; empty dark gaps where the front panel and the door go; dark wheel-well rings",
    "car_body_damaged.svg": "same body dented, scratched, rusty, a bit muddy, cracked rear window, loose rear bumper; same gaps",
    "car_front_new.svg": "new front panel (bonnet, nose, headlight eye, smile, front bumper), overlays the front gap",
    "car_front_damaged.svg": "crumpled front panel with broken headlight and hanging bumper, same region",
    "car_door_new.svg": "new door with handle, overlays the door gap",
    "car_door_damaged.svg": "dented, scratched, rusty door with a hanging handle, same region",
    "wheel_new.svg": "new wheel (tyre, rim, five bolts)",
    "wheel_damaged.svg": "flat tyre with cracked rim and a missing bolt (rim sits 8 units low)",
    "car_dirt.svg": "brown mud spots and drips inside the car outline",
    "car_foam.svg": "white-blue foam bubbles over the car outline",
    "bg_menu.svg": "main menu: sky, sun, clouds, hills, road; calm middle; the 1920x1080 core at (304, 184), room around it for 21:9 to 4:3 screens",
    "bg_loading.svg": "soft lavender-to-peach gradient with a pale garage and road; core at (304, 184) as bg_menu",
    "bg_road.svg": "street: houses and trees far behind, pavement, kerb, road (core y 729-1080) with lane marks, the near pavement below; core at (304, 184) as bg_menu",
    "obstacle_pole.svg": "friendly lamp post with a face and yellow bands",
    "smoke_puff.svg": "grey-white round puff",
    "star_burst.svg": "cartoon bump star (yellow, orange, light centre)",
    "title_banner.svg": "ribbon sign for the title; plain light middle (x 172-928, y 52-208) for the words",
    "btn_play.svg": "big round green button, white play triangle",
    "btn_settings.svg": "blue round button, gear",
    "btn_rate.svg": "pink round button, yellow star",
    "btn_privacy.svg": "teal round button, a page of writing with a small shield: the privacy text",
    "btn_language.svg": "blue round button, two speech bubbles: the grown-ups' texts' language",
    "btn_exit.svg": "orange round button, open door with arrow out",
    "btn_close.svg": "red round button, white X",
    "btn_home.svg": "blue round button, house",
    "btn_yes.svg": "green round button, white check mark",
    "btn_no.svg": "red round button, white X",
    "btn_ok.svg": "green pill, white check mark",
    "btn_later.svg": "blue pill, clock",
    "btn_music_on.svg": "purple round button, two musical notes",
    "btn_music_off.svg": "grey round button, notes with a red slash",
    "btn_sound_on.svg": "teal round button, speaker with two waves",
    "btn_sound_off.svg": "grey round button, speaker (no waves) with a red slash",
    "btn_next.svg": "green round button, arrow to the right",
    "btn_minigames.svg": "orange round button, game pad",
    "panel.svg": "pop-up card: cream, thick outline, gold header strip 130 high, soft shadow below",
    "panel_small.svg": "smaller pop-up card, header strip 100 high",
    "dark_backdrop.svg": "solid black square (opacity 1; the game fades it)",
    "bar_frame.svg": "empty progress bar frame; its inner hole is exactly 980x70",
    "bar_fill.svg": "progress fill, green to yellow from left to right; fits the frame's hole",
    "icon_hourglass.svg": "hourglass on a cream disc (loading)",
    "icon_ad.svg": "TV with a play sign on a light-blue disc (a short video is coming)",
    "icon_parent.svg": "grown-up and child holding hands, a heart, on a light-blue disc",
    "icon_shield.svg": "blue shield with a check mark on a cream disc",
}
for name, base, *_ in PAINTS:
    ABOUT[f"car_paint_{name}.svg"] = (f"the repaired car body painted {name} with its pattern: windows, lights, bumpers, door and front seams drawn in; "
                                      "covers body, door and front panel (not the wheels)")
    ABOUT[f"paint_swatch_{name}.svg"] = f"round paint-pot button, {name} paint with its pattern on the pot"


def readme(files):
    L = []
    L.append("# Sprites\n")
    L.append("Every picture of the game, drawn for it as hand-written SVG by `tools/art/gen.py` "
             "(run `python3 tools/art/gen.py` to write them again). The game loads them with SDL2_image (nanosvg), "
             "so they use only shapes, groups with transforms, plain fill/stroke/opacity attributes and "
             "gradients with percentage coordinates: no text, filters, masks, clip paths, `<use>` or CSS.\n")
    L.append("Sizes: pictures placed in the world use 100 SVG units per world unit; interface pictures use "
             "1 unit per pixel of a 1920x1080 screen. Every viewBox starts at 0 0 and the drawing is centred, "
             "because the game places a picture by its centre. Outlines are ink, about 3 % of the picture's height, "
             "with round joins.\n")
    L.append("## Palette\n")
    L.append("| name | hex | used for |\n| --- | --- | --- |")
    for k, v, use in PALETTE:
        L.append(f"| {k} | `{v}` | {use} |")
    L.append("\n## Paint colours\n")
    L.append("Each paint colour has its own lightness step (CIE L\\*, at least 9 apart) and its own pattern, "
             "so a colour-blind child can tell them apart by brightness and by shape.\n")
    L.append("| colour | hex | lightness L* | rim | pattern |\n| --- | --- | --- | --- | --- |")
    for name, base, dark, patcol, patop, kind in PAINTS:
        L.append(f"| {name} | `{base}` | {lightness(base):.0f} | `{dark}` | {kind} (`{patcol}`) |")
    L.append("\n## The car canvas\n")
    L.append("All car files except the wheels share one 900x450 canvas (9 x 4.5 world units), so drawn at the "
             "same centre they line up exactly. Coordinates below are SVG units on that canvas (origin top left, "
             "y down; the canvas centre is (450, 225)).\n")
    L.append("| what | where |\n| --- | --- |")
    L.append("| whole car with wheels | x 41-866, y 44-440 |")
    L.append(f"| rear wheel centre | ({car.RW[0]}, {car.RW[1]}): 2.2 world units left of and 1.35 below the canvas centre |")
    L.append(f"| front wheel centre | ({car.FW[0]}, {car.FW[1]}): 2.4 world units right of and 1.35 below the canvas centre |")
    L.append(f"| wheel arches | radius {car.AR} around the wheel centres; wheels are 160x160 (radius 76 with outline) |")
    x, y, w, h, rx = car.DOOR
    L.append(f"| door region | rounded rectangle x {x}-{x + w}, y {y}-{y + h} (corner radius {rx}); centre ({x + w / 2:g}, {y + h / 2:g}) |")
    fb = car.front_region().poly
    xs = [p[0] for p in fb]; ys = [p[1] for p in fb]
    L.append(f"| front panel region | from the seam x = {car.FRONT_X} to the nose x = 850, y {min(ys):.0f}-{max(ys):.0f}, "
             f"bounded below by the front wheel arch; box centre about ({(min(xs) + max(xs)) / 2:.0f}, {(min(ys) + max(ys)) / 2:.0f}) |")
    L.append("\nDraw order that works: `car_body` (or `car_body_damaged`), then `car_front_*` and `car_door_*`, "
             "then the wheels, then `car_dirt`, `car_foam` or a `car_paint_*` overlay. The wheel-well rings in the "
             "body lie between radius 81 and 96, outside the wheels, so the wheels may also be drawn under the body. "
             "A `car_paint_*` overlay is a complete painted body (door and front included), meant to be faded in "
             "over the repaired car.\n")
    L.append("## Files\n")
    L.append("| file | viewBox | what it is |\n| --- | --- | --- |")
    import re
    for n in sorted(files):
        m = re.search(r'viewBox="0 0 (\d+) (\d+)"', files[n])
        L.append(f"| {n} | 0 0 {m.group(1)} {m.group(2)} | {ABOUT[n]} |")
    return "\n".join(L) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {}
    for module in MODULES:
        files.update(module.all_files())
        ABOUT.update(getattr(module, "ABOUT", {}))
    missing = [n for n in files if n not in ABOUT]
    if missing:
        raise SystemExit(f"no description for {missing}: add it to ABOUT")
    for n, c in files.items():
        write(OUT, n, c)
    with open(os.path.join(OUT, "README.md"), "w") as fh:
        fh.write(readme(files))
    print(len(files), "pictures written to", OUT)


if __name__ == "__main__":
    main()
