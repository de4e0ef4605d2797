"""The wash bay (scene index 4): the lift raises the car, then the foam gun,
the wash brush ("Roller") and the shower come within reach one after the
other; each fills its own bar. WashingManager runs it.

World units; the lift's column sinks into the floor (the floor in front is
drawn over it). Tools wait out of sight until their turn: x = 13 is beyond
the widest screen (21:9 shows x up to about 11.7), y = 12 above the
tallest (4:3 shows y up to about 6.7).
"""
from pieces import *  # noqa: F401,F403

CAR_SCALE = 0.9
# The car on the lift: wheels (car canvas y 440) standing on the platform
# (1.2 above the lift's pivot).
CAR_ON_LIFT = (0, 1.2 + (440 - 225) / 100 * CAR_SCALE)

# The seven foam patches: layers of foam over the whole car, each with a
# box over the body, so that the tools work them one after the other
# wherever on the car the child works (the art splits the bubbles in seven).
# A patch's own colour, drawing nothing, holds how much foam is on it (its
# alpha: 0.6 foamed); its Foam child shows that foam as solid bubbles.
PATCHES = 7
# The dirt fades away as the shower rinses the first patches, up to this one.
DIRT_GONE_BY_PATCH = 4
LIFT_BOTTOM = (0.05, -4.18)  # where the lift stands, and lowers the car back to at the end
LIFT_TOP = (0.05, -3.08)     # where it raises the car to for the washing
BODY_X, BODY_W = 0.05, 8.0  # car-local centre and size of the body box (car canvas x 55 to 855)
BODY_Y, BODY_H = 0.15, 3.2


def car_on_lift():
    body = box((BODY_W, BODY_H), (BODY_X, BODY_Y))
    patches = [obj(f"Patch{i}", [comp("SpriteRenderer", color="#ffffff00", sortingLayer="Car", sortingOrder=6), body],
                   children=[obj("Foam", [sprite(f"foam_patch_{i}", (9, 4.5), layer="Car", order=6, color="#ffffff00")])])
               for i in range(PATCHES)]
    return obj("Car", position=CAR_ON_LIFT, scale=(CAR_SCALE, CAR_SCALE), children=[
        obj("Glow", [sprite("car_glow", (9, 4.5), layer="Car", order=-1),
                     comp("LoopingAnimation", kind="pulse", amplitude=0.03, period=0.8)], active=False),
        *car_parts("new"),
        obj("Dust", [sprite("car_dust", (9, 4.5), layer="Car", order=4)]),
        obj("Mud", [sprite("car_dirt", (9, 4.5), layer="Car", order=5)]),
        obj("Patches", children=patches),
        obj("CarBody", [body]),
    ])


def foam_gun():
    """Held by its grip (the pivot). The lance dips while foaming."""
    foam = comp("ParticleSystem", playOnAwake=False, loop=True, duration=1, burstCount=0, rateOverTime=45,
                startLifetime=0.45, startSpeed=5.5, direction=205, spreadAngle=28, gravity=4, startSize=0.3,
                endSize=0.75, startColor="#ffffff", endColor="#ffffff80", sprite="foam_puff",
                sortingLayer="Effects", maxParticles=60)
    bubbles = comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.05, burstCount=1, rateOverTime=0,
                   startLifetime=1.0, startSpeed=1.3, direction=90, spreadAngle=140, gravity=-0.6, startSize=0.22,
                   endSize=0.45, startColor="#ffffff", endColor="#ffffff00", sprite="bubble",
                   sortingLayer="Effects", maxParticles=50)
    return obj("Gun", [box((2.6, 2.0), (-0.5, 0.5), trigger=True), comp("Animator", clip="pulse"), comp("HoseLifter"),
                       hose_on("FoamMachine/HoseStart", "Gun/HoseEnd", "prefabs/thread.json", "#3D405B", 0.2)],
               position=(13, 2.31), children=[
                   obj("HoseEnd", position=(0.75, 0.7)),
                   obj("Body", [sprite("foam_gun_body", (2.4, 1.8), layer="Tools", order=3)], position=(-0.4, 0.6)),
                   obj("Trigger", [sprite("foam_gun_trigger", (0.4, 0.7), layer="Tools", order=2)], position=(-0.45, 0.05)),
                   obj("SoapBubbles", [sprite("bubble", (0.35, 0.35), layer="Tools", order=4),
                                       comp("LoopingAnimation", kind="bob", amplitude=0.12, period=1.4)],
                       position=(-0.05, 1.75)),
                   obj("Lance", position=(-1.15, 0.63), children=[
                       obj("LanceSprite", [sprite("foam_gun_lance", (2.0, 0.6), layer="Tools", order=2)], position=(-1.0, 0)),
                       obj("Nozzle", [box((0.8, 0.8))], position=(-2.05, 0), children=[
                           obj("Foam", [foam]),
                           obj("Bubbles", [bubbles]),
                       ]),
                   ]),
               ])


def wash_brush():
    return obj("Roller", [box((1.8, 4.6)), sprite("wash_brush", (1.8, 4.6), layer="Tools", order=2)],
               position=(13, 0), children=[obj("Face", [box((1.4, 3.4), (0, -0.35))])])


def hand_shower():
    water = comp("ParticleSystem", playOnAwake=True, loop=True, duration=1, burstCount=0, rateOverTime=70,
                 startLifetime=0.55, startSpeed=5.5, direction=262, spreadAngle=34, gravity=9, startSize=0.18,
                 endSize=0.1, startColor="#9fdcff", endColor="#5bc0f800", sprite="drop",
                 sortingLayer="Effects", maxParticles=80)
    return obj("Shower", [box((3.0, 1.6), (-0.8, 0)), comp("Animator", clip="pulse"), comp("HoseLifter"),
                          hose_on("ShowerPipe", "Shower/HoseEnd", "prefabs/shower_thread.json", "#3E8EDE", 0.2)],
               position=(9.5, 12), children=[
        obj("HoseEnd", position=(0.6, 0.05)),
        obj("Head", [sprite("shower_head", (2.8, 1.4), layer="Tools", order=2)], position=(-0.8, 0)),
        obj("Spray", [box((1.4, 2.4), (0, -0.7))], position=(-1.6, -0.5)),
        obj("Water", [water], position=(-1.6, -0.5), active=False),
    ])


def tool(name, probe, play, comes_in, bar, what, hint=None, bar_when_in_reach=False, **more):
    """A row of the wash bay's table of tools, in the order they come within reach."""
    row = {"object": name, "probe": probe, "play": play, "what": what, "comesIn": comes_in,
           "bar": "Canvas/" + bar, "fill": "Canvas/" + bar + "/Fill", "barWhenInReach": bar_when_in_reach,
           "hint": hint, "doneBurst": more.pop("burst"), **more}
    return {k: v for k, v in row.items() if v is not None}   # "hint": an arrow of its own, if any


# Rates are per sixtieth of a second held over the tool's current patch.
TOOLS = [
    tool("Gun", "Gun/Lance/Nozzle", "foam", move((4.93, 2.31), 1.0), "FoamBar", "foam over the whole car",
         bar_when_in_reach=True, burst="FoamBurst",
         spray="Gun/Lance/Nozzle/Foam", bubbles="Gun/Lance/Nozzle/Bubbles", tilts="Gun/Lance",
         step=0.01, tiltDegrees=18.0, tiltSeconds=0.8, tiltBackSeconds=1.0),
    tool("Roller", "Roller/Face", "wipe", move((5.71, 0.0), 1.0), "DryBar", "the brush along the car",
         hint="BrushHint", burst="BrushBurst",
         step=0.005, done=0.2, railY=0.0, railMinX=-7.81, railMaxX=7.54,
         dirtAlpha=0.5, dirtSeconds=2.0, leaves=move((-7.62, 0.0), 1.0)),
    tool("Shower", "Shower/Spray", "rinse", move((4.9, 2.41), 1.0), "ShowerBar", "rinse the car",
         burst="CleanBurst",
         water="Shower/Water", step=0.005, done=0.0, dirtGoneByPatch=DIRT_GONE_BY_PATCH, dirtSeconds=4.0),
]


def washing_scene():
    canvas = stage_canvas([
        progress_bar("FoamBar", "icon_foam"),
        progress_bar("DryBar", "icon_brush"),
        progress_bar("ShowerBar", "icon_shower"),
        next_button("WashingManager"),
    ])
    manager = comp(
        "WashingManager",
        jack="Jack", carPoly="Jack/Car/CarBody", next=NEXT_BUTTON,
        setBtn=SETTINGS_BUTTON, indicator="Jack/Car/Glow", toolHint="ToolHint",
        gameBtn=MINIGAME_MENU,
        dirtSpots=["Jack/Car/Dust", "Jack/Car/Mud"],
        foamPatches=[f"Jack/Car/Patches/Patch{i}" for i in range(PATCHES)],
        foamShown=[f"Jack/Car/Patches/Patch{i}/Foam" for i in range(PATCHES)],
        toolTable=TOOLS,
        liftRaises=move(LIFT_TOP, 1.0), liftSoundAfterSeconds=0.3, liftLowers=move(LIFT_BOTTOM, 5.0),
        nextAfterSeconds=1.0,
        foamDone=0.6,   # a patch with this much foam is foamed
    )
    return scene("Wash Scene", [
        obj("Background", [sprite("bg_washbay", (23.4, 13.4), layer="Background")]),
        obj("FoamMachine", [sprite("foam_machine", (2.1, 2.4), layer="Default")], position=(7.7, -1.85),
            children=[obj("HoseStart", position=(-0.45, 0.3))]),
        # The shower's hose comes from the ceiling, out of sight on a 16:9 screen.
        obj("ShowerPipe", position=(9.5, 8.5)),
        obj("Jack", position=LIFT_BOTTOM, children=[
            obj("Lift", [sprite("wash_lift", (8, 3.6), layer="Background", order=1)], position=(0, -0.6)),
            car_on_lift(),
        ]),
        obj("FloorFront", [sprite("washbay_floor_front", (23.4, 4.0), layer="Background", order=2)], position=(0, -5.0)),
        foam_gun(),
        wash_brush(),
        hand_shower(),
        obj("BrushHint", [sprite("hint_arrow", (1.0, 1.3), layer="Effects"),
                          comp("LoopingAnimation", kind="bob", amplitude=0.25, period=0.9)],
            position=(5.71, 3.1), active=False),
        # Over the gun, then the shower, while each waits to be taken (the stage places it).
        tool_hint(),
        burst("FoamBurst", (0, 0.4)),
        burst("BrushBurst", (0, 0.4)),
        burst("CleanBurst", (0, 0.4), count=70, speed=6.5, size=0.6, lifetime=1.4),
        canvas,
        obj("Manager", [settings_component(), manager]),
    ])
