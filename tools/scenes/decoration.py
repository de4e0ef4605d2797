"""The decoration stage (scene 6): the car in the colour painted in the paint
booth drives onto a little stage, and the child drags stickers from three
trays onto their places on the car. The last sticker brings the finale:
confetti, spinning stars and the Next button, back to the main menu.

Layout, in world units: the car stands at (0, CAR_Y) at scale CAR_SCALE; the
sticker places share its position and scale (so a place's local position is
a point on the car's 9 x 4.5 canvas). The trays hang from their top edge
under a holder at TRAY_HOLDER_Y: a tray slid to local y -4.35 has its top at
about -2.8 and reaches down to -4.9; a tray at local y -9 (the start) or
moved to world y -6.6 (leaving) is off the screen.
"""
import os
import sys

from pieces import MINIGAME_MENU, SETTINGS_BUTTON, bind, button, car_parts, comp, corner, image, obj, scene, settings_component, sprite, stage_canvas, tool_hint

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art"))
from palette import PAINTS  # noqa: E402  (the paint booth's colours, in its order)
from stickers import STICKERS, TRAY_H, TRAY_W  # noqa: E402

CAR_Y = 0.9
CAR_SCALE = 1.2
CAR_START_X = -17.0        # the car drives in from the left
TRAY_HOLDER_Y = 1.55
TRAY_START_Y = -9.0        # local, below the screen
SLOTS = [-2.53, 0.0, 2.53]  # the trays' slots, local x
CAR_PARKED = (0, -1.6, 0)  # local, under the stand
CAR_SECONDS = 2.0
FIRST_TRAY_IN = (0, -4.35, 0)  # local
TRAY_IN = (0, -4.32, 0)        # local, the second and third trays
TRAY_AWAY = (0, -6.6, 0)       # world, a finished tray
LAST_TRAY_AWAY = (0, -6.5, 0)  # local, the last tray at the finale
TRAY_SECONDS = 1.0
UNDER_THE_SCREEN = 0.3  # the last tray's top edge ends this far under a taller screen's bottom
TRAY_HINT_DROP = 0.1    # the arrow stands just over the tray's top edge
# A sticker and its place, as in the puzzle: the snap into the place, the
# change to the place's drawing order after it, the lift while held, the flight home.
SNAP = dict(snapSeconds=1.0, layerDelay=1.0)
DRAG = dict(heldRaise=50, returnSeconds=0.5)

# Where each sticker goes, as a point on the car's 900 x 450 picture (y down).
PLACES = {
    "star": (356, 130),      # rear window
    "bolt": (118, 258),      # behind the rear window, above the rear wheel
    "flame": (760, 272),     # front panel
    "cat": (552, 130),       # front window
    "ladybird": (230, 360),  # rear wheel hub
    "puppy": (690, 360),     # front wheel hub
    "number": (474, 280),    # the door: the last, biggest sticker
}
SETS = [["star", "flame", "bolt"], ["cat", "ladybird", "puppy"], ["number"]]
SET_NAMES = [("sticker1", "sticker1Coll"), ("sticker2", "sticker2Coll"), ("sticker3", "sticker3Coll")]


def place_position(name):
    x, y = PLACES[name]
    return ((x - 450) / 100, (225 - y) / 100)


def title(name):
    return name[0].upper() + name[1:]


def cars():
    return [obj("Car" + title(paint[0]), [], active=False, position=(CAR_START_X, CAR_PARKED[1]), scale=(CAR_SCALE, CAR_SCALE),
                children=car_parts("paint_" + paint[0]))
            for paint in PAINTS]


def places():
    """The outlines on the car, hidden until their sticker is held."""
    children = []
    for name, (size, _, _) in STICKERS.items():
        kind = SET_NAMES[next(i for i, s in enumerate(SETS) if name in s)][0]
        children.append(obj(title(name) + "Place", [
            dict(sprite("place_" + name, (size, size), layer="Car", order=5), enabled=False),
            comp("BoxCollider2D", size=[0.8 * size, 0.8 * size], isTrigger=True, enabled=False),
            comp("Animator", clip="pulse", enabled=False),
            comp("StickerPlace", itemType=kind, **SNAP),
        ], position=place_position(name), children=[
            # Shown by the stage while this place's sticker is held.
            obj("Glow", [sprite("place_glow", (1.6 * size, 1.6 * size), layer="Car", order=4),
                         comp("LoopingAnimation", kind="pulse", amplitude=0.08, period=0.7)], active=False),
        ]))
    return obj("StickerPlaces", position=(0, CAR_Y), scale=(CAR_SCALE, CAR_SCALE), children=children)


def tray(number, names):
    kind, working = SET_NAMES[number - 1]
    slots = SLOTS if len(names) == 3 else [0.0]
    stickers = []
    for i, (name, x) in enumerate(zip(names, slots)):
        size = STICKERS[name][0]
        parts = [sprite("sticker_" + name, (size, size), layer="Car", order=10),
                 comp("BoxCollider2D", size=[size + 0.25, size + 0.25], enabled=False),
                 comp("LoopingAnimation", kind="sway", amplitude=7, period=1.5 + 0.25 * i),
                 comp("DraggableSticker", targetPlace="StickerPlaces/" + title(name) + "Place", itemType=kind,
                      itemSet=working, **DRAG)]
        children = []
        if name == "number":  # the finale sticker twinkles
            children = [obj("Twinkle", [sprite("star_burst", (0.45, 0.45), layer="Car", order=11),
                                        comp("LoopingAnimation", kind="spin", period=3)], position=(0.5, 0.5))]
        stickers.append(obj(title(name) + "Sticker", parts, children=children, position=(x, -TRAY_H / 200)))
    panel = obj("Panel", [sprite("sticker_tray_%d" % number, (TRAY_W / 100, TRAY_H / 100), layer="Default", order=0)],
                position=(0, -TRAY_H / 200))
    return obj("Tray%d" % number, position=(0, TRAY_START_Y), children=[panel, *stickers])


def tray_paths(number, names):
    return ["TrayHolder/Tray%d/%sSticker" % (number, title(n)) for n in names]


def finale():
    """Shown when the last sticker is in place: falling confetti, two spinning
    stars beside the car and the pulsing Next button."""
    confetti = []
    for i, (x, y, speed) in enumerate([(-820, 640, 1.0), (-560, 900, 0.8), (-280, 700, 1.15), (0, 980, 0.9),
                                       (280, 620, 1.05), (560, 860, 0.85), (820, 720, 1.1), (-700, 1150, 0.95),
                                       (700, 1200, 1.0)]):
        confetti.append(obj("Confetti%d" % (i + 1), [image("confetti", (360, 360), raycast=False),
                                                    comp("Animator", clip="confetti_fall", speed=speed)],
                            position=(x, y)))
    stars = [obj(name, [image("star_burst", (230, 230), raycast=False),
                        comp("LoopingAnimation", kind="spin", period=period)], position=(x, 120))
             for name, x, period in (("CheerLeft", -700, 4), ("CheerRight", 700, -4))]
    next_button = button("NextButton", "btn_next", (760, -380), (240, 240),
                         [bind("Manager", "DecorationManager", "NextBtnPressed")],
                         extra=[comp("LoopingAnimation", kind="pulse", amplitude=0.08, period=1.0)])
    return obj("Finale", [], active=False, children=[*stars, *confetti, corner("BottomRight", [next_button])])


def decoration_scene():
    canvas = stage_canvas([finale()])
    manager_fields = dict(
        cars=["CarStand/Car" + title(p[0]) for p in PAINTS],
        grid="TrayHolder/Tray1", grid2="TrayHolder/Tray2", grid3="TrayHolder/Tray3",
        setBtn=SETTINGS_BUTTON, nextBtn="Canvas/Finale",
        coll1=tray_paths(1, SETS[0]), coll2=tray_paths(2, SETS[1]), coll3=tray_paths(3, SETS[2]),
        snapBurst="Sparkles", toolHint="ToolHint",
        carParked=list(CAR_PARKED), carSeconds=CAR_SECONDS,
        firstTrayIn=list(FIRST_TRAY_IN), trayIn=list(TRAY_IN), trayAway=list(TRAY_AWAY),
        lastTrayAway=list(LAST_TRAY_AWAY), traySeconds=TRAY_SECONDS, underTheScreen=UNDER_THE_SCREEN,
        trayHintDrop=TRAY_HINT_DROP, setSize=3,
    )
    manager_fields["gameBtn"] = MINIGAME_MENU  # the mini-game menu, hidden at the end
    # White and sky-blue twinkles: they read on a car of any paint (dark-edged
    # stars looked like burrs on the yellow one).
    sparkles = obj("Sparkles", [comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.2, burstCount=28,
                                     rateOverTime=0, startLifetime=0.9, startSpeed=5.5, spreadAngle=360, direction=90,
                                     gravity=4, startSize=0.45, endSize=0.15, startColor="#FFFFFF",
                                     endColor="#7FD8FF00", sprite="spark_dot", sortingLayer="Effects")],
                   position=(0, CAR_Y + 0.3))
    return scene("Decoration Scene", [
        obj("Background", [sprite("bg_decoration", (23.4, 13.4), layer="Background")]),
        obj("CarStand", position=(0, CAR_Y + 1.6), children=cars()),
        places(),
        obj("TrayHolder", position=(0, TRAY_HOLDER_Y), children=[tray(i + 1, names) for i, names in enumerate(SETS)]),
        sparkles,
        tool_hint(),
        canvas,
        obj("Manager", [settings_component(), comp("DecorationManager", **manager_fields)]),
    ])
