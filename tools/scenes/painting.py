"""The paint booth (scene index 5): the car slides in, a shelf of paint pots
rises, the child taps one, the pots leave and the spray gun flies in; the
chosen colour's car overlay grows opaque as the child sprays it on.
PaintManager runs it.

The colours are palette.PAINTS, in that order: the decoration stage shows
the car for the chosen index in the same order.
"""
import os
import sys

from pieces import *  # noqa: F401,F403

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art"))
from palette import PAINTS  # noqa: E402

COLOURS = [name for name, *_ in PAINTS]
CAR_SCALE = 0.8
CAR_STOP = (0.0, -1.6)    # where the car drives in to
POTS_AT = (0.0, -4.35)    # where the row of pots rises to
POT_SPACING = 1.55

# The gun is held by its grip (its pivot); positions are gun-local.
NOZZLE_PIVOT = (-1.2, 0.99)
NOZZLE_TIP = (-2.6, 0.99)
CUP = (-0.35, 1.55)


def paint_colour(name):
    """The paint in the gun's cup, inactive until chosen, with the colour's spray."""
    base = next(b for n, b, *_ in PAINTS if n == name)
    spray = comp("ParticleSystem", playOnAwake=False, loop=True, duration=1, burstCount=0, rateOverTime=70,
                 startLifetime=0.4, startSpeed=6.0, direction=205, spreadAngle=26, gravity=2, startSize=0.26,
                 endSize=0.7, startColor=base, endColor=base + "40", sprite="drop", sortingLayer="Effects",
                 maxParticles=60)
    return obj("Paint_" + name, [sprite("cup_paint_" + name, (0.72, 0.6), layer="Tools", order=4)], position=CUP,
               active=False, children=[
                   obj("Spray", [spray], position=(NOZZLE_TIP[0] - CUP[0], NOZZLE_TIP[1] - CUP[1])),
               ])


def spray_gun():
    """The nozzle dips while spraying."""
    return obj("Gun", [box((2.6, 2.4), (-0.4, 0.8)), comp("Animator", clip="pulse"), comp("HoseLifter"),
                       hose_on("Compressor/HoseStart", "Gun/HoseEnd", "prefabs/thread.json", "#3D405B", 0.2)],
               position=(13, 1.5), children=[
        obj("Body", [sprite("paint_gun_body", (2.4, 2.2), layer="Tools", order=3)], position=(-0.45, 1.0)),
        obj("Trigger", [sprite("paint_gun_trigger", (0.4, 0.8), layer="Tools", order=2)], position=(-0.4, 0.45)),
        obj("Nozzle", position=NOZZLE_PIVOT, children=[
            obj("NozzleSprite", [sprite("paint_gun_nozzle", (1.4, 0.7), layer="Tools", order=2)], position=(-0.7, 0)),
        ]),
        obj("HoseEnd", position=(0.75, 1.0)),
        obj("NozzleTip", [box((0.9, 0.9))], position=(NOZZLE_TIP[0] - 0.15, NOZZLE_TIP[1] - 0.1)),
        *[paint_colour(n) for n in COLOURS],
    ])


def booth_car():
    overlays = [obj("Paint_" + n, [sprite("car_paint_" + n, (9, 4.5), layer="Car", order=3, color="#ffffff00"),
                                   box((7.4, 2.4), (0.1, -0.15))], active=False) for n in COLOURS]
    return obj("Car", position=(-16, -1.6), scale=(CAR_SCALE, CAR_SCALE), children=[
        obj("Glow", [sprite("car_glow", (9, 4.5), layer="Car", order=-1),
                     comp("LoopingAnimation", kind="pulse", amplitude=0.03, period=0.8)], active=False),
        *car_parts("new"),
        obj("Overlays", children=overlays),
        obj("CarBody", [box((8.0, 3.4), (0.05, 0.15))]),
    ])


def colour_grid():
    """The shelf of paint pots; pot i chooses colour i."""
    first = -POT_SPACING * (len(COLOURS) - 1) / 2
    pots = [obj("Pot_" + n, [sprite("paint_swatch_" + n, (1.3, 1.3), layer="Foreground", order=2), box((1.45, 1.45)),
                             comp("TouchButton", targetObject="Manager", methodName="GridPressed", parameterInt=i)],
                position=(first + i * POT_SPACING, 0.3)) for i, n in enumerate(COLOURS)]
    return obj("Grid", position=(0, -8.2), children=[
        obj("Shelf", [sprite("paint_shelf", (9.8, 1.2), layer="Foreground", order=1)], position=(0, -0.65)),
        *pots,
    ])


def colour_row(name):
    """A row of the booth's table of colours: the paint in the gun's cup, its spray and the car's overlay."""
    return {"paint": "Gun/Paint_" + name, "spray": "Gun/Paint_%s/Spray" % name, "overlay": "Car/Overlays/Paint_" + name}


# The booth's table of tools, in the order they come within reach.
TOOLS = [
    {"object": "Gun", "probe": "Gun/NozzleTip", "play": "spray", "what": "spray the colour over the car",
     "comesIn": move((3.92, 1.5), 1.0), "bar": "Canvas/PaintBar", "fill": "Canvas/PaintBar/Fill",
     "tilts": "Gun/Nozzle", "tiltDegrees": 18.0, "tiltSeconds": 0.8, "tiltBackSeconds": 1.0,
     "step": 0.001, "done": 0.9},   # step: opacity per sixtieth of a second
]


def painting_scene():
    canvas = stage_canvas([
        progress_bar("PaintBar", "icon_spray"),
        next_button("PaintManager"),
    ])
    manager = comp(
        "PaintManager",
        car="Car", indicator="Car/Glow", toolHint="ToolHint", carPoly="Car/CarBody", grid="Grid",
        setBtn=SETTINGS_BUTTON, nextBtn=NEXT_BUTTON,
        gameBtn=MINIGAME_MENU, carDrivesIn=move(CAR_STOP, 2.0), potsRise=move(POTS_AT, 1.0),
        potsLeaveY=-6.07, potsLeaveSeconds=1.0, potRowTop=1.2,
        musicAfterSeconds=0.8,
        colourTable=[colour_row(n) for n in COLOURS],
        toolTable=TOOLS,
        burst="Burst",
    )
    return scene("Paint Scene", [
        obj("Background", [sprite("bg_paintbooth", (23.4, 13.4), layer="Background")]),
        obj("Compressor", [sprite("paint_compressor", (2.2, 2.4), layer="Default")], position=(7.6, -2.1),
            children=[obj("HoseStart", position=(-0.1, 1.0))]),
        booth_car(),
        colour_grid(),
        spray_gun(),
        tool_hint(),
        burst("Burst", (0, -0.8), count=60, speed=6.0, size=0.55, lifetime=1.3),
        canvas,
        obj("Manager", [settings_component(), manager]),
    ])
