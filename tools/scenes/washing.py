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
    """Held by its grip (the pivot). Child 4, the lance, dips while foaming."""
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


def washing_scene():
    canvas = stage_canvas([
        progress_bar("FoamBar", "icon_foam"),
        progress_bar("DryBar", "icon_brush"),
        progress_bar("ShowerBar", "icon_shower"),
        next_button("WashingManager"),
    ])
    manager = comp(
        "WashingManager",
        jack="Jack", Gun="Gun", shower="Shower", GunColl="Gun/Lance/Nozzle", showerColl="Shower/Spray",
        carPoly="Jack/Car/CarBody", roller="Roller", rollerColl="Roller/Face", next=NEXT_BUTTON,
        setBtn=SETTINGS_BUTTON, indicator="Jack/Car/Glow", brushHint="BrushHint", toolHint="ToolHint",
        gameBtn=MINIGAME_MENU,
        dirtSpots=["Jack/Car/Dust", "Jack/Car/Mud"],
        foamPatches=[f"Jack/Car/Patches/Patch{i}" for i in range(PATCHES)],
        progressBar="Canvas/FoamBar", filling="Canvas/FoamBar/Fill",
        dryBar="Canvas/DryBar", dryFilling="Canvas/DryBar/Fill",
        showerBar="Canvas/ShowerBar", showerFilling="Canvas/ShowerBar/Fill",
        FoamParticles="Gun/Lance/Nozzle/Foam", ShowerWater="Shower/Water", bubble="Gun/Lance/Nozzle/Bubbles",
        foamCount=0, brushCount=0, showerCount=0,
        rinseDoneBurst="CleanBurst", foamDoneBurst="FoamBurst", brushDoneBurst="BrushBurst",
        liftRaises=move(LIFT_TOP, 1.0), liftSoundAfterSeconds=0.3, liftLowers=move(LIFT_BOTTOM, 5.0),
        nextAfterSeconds=1.0,
        gunComesIn=move((4.93, 2.31), 1.0), brushComesIn=move((5.71, 0.0), 1.0),
        showerComesIn=move((4.9, 2.41), 1.0), brushLeaves=move((-7.62, 0.0), 1.0),
        brushY=0.0, brushMinX=-7.81, brushMaxX=7.54,
        # Per sixtieth of a second held over the current patch.
        foamStep=0.01, foamDone=0.6, wipeStep=0.005, wipeDone=0.2, rinseStep=0.005, rinseDone=0.0,
        gunTiltDegrees=18.0, gunTiltSeconds=0.8, gunTiltBackSeconds=1.0,
        wipedDirtAlpha=0.5, wipedDirtSeconds=2.0, rinsedDirtSeconds=4.0,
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
