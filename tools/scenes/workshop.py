"""The workshop (scene index 3): the damaged car on a jack, the wheel, the
hand tools and the new parts, laid out for WorkshopManager.

The manager reads from here where things end up (world units): the jack
rolls to PIVOT and turns the car TILT degrees about that point to lift it;
the new tyre goes onto the HUB, the new front to FRONT_AT, the new door to
DOOR_AT, all while the car is lifted.
So the car is laid out here in its lifted pose and turned back to find where
it rests; every part's picture is offset from its object so that it lines
up with the body at the spot the stage moves it to.

The car's pictures are the shared 900 x 450 part overlays, drawn mirrored
(the car faces left here) at 11.88 x 5.94 world units.
"""
import math

from pieces import (INK, tool_hint, MINIGAME_MENU, NEXT_BUTTON, SETTINGS_BUTTON, corner, next_button, bind, move, button, comp, image, obj, scene, settings_component, sprite,
                    stage_canvas, text)

K = 0.0132                          # world units per car-picture unit
CAR_SIZE = (900 * K, 450 * K)
PIVOT = (0.19, -4.19)               # where the jack stands; it turns about this point
TILT = -2.0                         # the lift, degrees
HUB = (-5.23, -2.61)                # the front wheel's hub, lifted
FRONT_AT = (-5.31, -1.9)            # where the new front is moved (lifted)
DOOR_AT = (-2.379, -1.6)            # where the new door is moved (lifted)
UI = 108.0                          # canvas units per world unit (1080 for 10 high)
# The greeting at the top: slides down into place, stays, slides back up out of sight.
GREETING_SLIDE = dict(shownY=-4, goneY=587, slideSeconds=1.0, staysSeconds=3.0)


def rot(p, degrees):
    a = math.radians(degrees)
    return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def about_pivot(p, degrees):
    return add(PIVOT, rot(sub(p, PIVOT), degrees))


def art(px, py):
    """A point of the (mirrored) car picture, relative to the car's centre, in world units."""
    return (-(px - 450) * K, -(py - 225) * K)


def r3(p):
    return [round(p[0], 4), round(p[1], 4)]


FRONT_WHEEL = art(690, 360)
REAR_WHEEL = art(230, 360)
CAR_LIFTED = sub(HUB, rot(FRONT_WHEEL, TILT))      # the car's centre while lifted
CAR_REST = about_pivot(CAR_LIFTED, -TILT)           # and where it rests before the lift


def lifted(local):
    """A point of the car (relative to its centre) in the world while the car is lifted."""
    return add(CAR_LIFTED, rot(local, TILT))


def overlay_offset(at, turned):
    """Where a part's picture lies in the part's own frame, so that the part at
    `at` (turned by `turned` degrees) shows it on the lifted car."""
    return rot(sub(CAR_LIFTED, at), -turned)


def car_overlay(name, picture, order, extra=(), position=(0, 0), active=True):
    return obj(name, [sprite(picture, CAR_SIZE, layer="Car", order=order) | {"flipX": True}, *extra],
               position=r3(position), active=active)


# --- the car -------------------------------------------------------------------

FRONT_PULL = 0.35                    # how far the damaged front is pulled while it is cut
FRONT_HOLDER = (6.73 - FRONT_PULL, 0.2)   # the frame of the damaged front's local moves


def car():
    wheel = (1.6 * 1.32, 1.6 * 1.32)
    return obj("Car", position=r3(CAR_REST), children=[
        car_overlay("Body", "car_body_damaged", 0),
        car_overlay("DamagedDoor", "car_door_damaged", 2, [comp("Animator", clip="workshop_door_off", enabled=False)]),
        obj("FrontHolder", position=r3(FRONT_HOLDER), children=[
            car_overlay("DamagedFront", "car_front_damaged", 2,
                        [comp("Animator", clip="workshop_vanish", enabled=False)],
                        position=(-FRONT_HOLDER[0], -FRONT_HOLDER[1])),
        ]),
        obj("DamagedTyre", [sprite("wheel_damaged", wheel, layer="Car", order=4),
                            comp("BoxCollider2D", size=[2.2, 2.2], enabled=False),
                            comp("TouchButton", targetObject="Manager", methodName="TyrePressed"),
                            comp("Animator", clip="workshop_roll_away", enabled=False)],
            position=r3(FRONT_WHEEL)),
        obj("RearWheel", [sprite("wheel_new", wheel, layer="Car", order=4)], position=r3(REAR_WHEEL)),
    ])


# --- the jack --------------------------------------------------------------------

JACK_START = (15.5, PIVOT[1])
HANDLE_GRIP = (2.9, 1.5)             # jack-local
KNOB = (1.13, 0.6)                   # jack-local: the release knob, where the welding moves the hint


def jack():
    return obj("Jack", position=r3(JACK_START), children=[
        obj("Arm", [sprite("jack_arm", (2.4, 1.9), layer="Tools", order=2)], position=(-0.8, 0.6)),
        obj("JackBase", [sprite("jack_base", (3.6, 1.2), layer="Tools", order=3)], position=(1.1, -0.05)),
        obj("Handle", [sprite("jack_handle", (2.0, 2.2), layer="Tools", order=1),
                       comp("BoxCollider2D", size=[1.6, 1.6], offset=[0.45, 0.55], enabled=False),
                       comp("TouchButton", targetObject="Manager", methodName="HandlePressed"),
                       comp("LoopingAnimation", kind="pulse", amplitude=0.08, period=0.9, enabled=False)],
            position=(2.45, 0.95)),
        # Out of sight until it can be used (the stage shows it then).
        obj("SecondHandle", [dict(sprite("jack_knob", (1.25, 1.25), layer="Tools", order=4), enabled=False),
                             comp("CircleCollider2D", radius=0.62, enabled=False),
                             comp("TouchButton", targetObject="Manager", methodName="SecondHandlePressed")],
            position=KNOB),
    ])


# --- tools and parts -------------------------------------------------------------

GRINDER_DISC = (-1.8, 0.0)           # grinder-local: the cutting edge
SEAM_X = lifted(art(662, 300))[0]    # the line between the body and the front panel
WELDER_TIP = (-1.05, -0.55)          # welder-local
WELD_SEAM = [lifted(art(362, y)) for y in (225, 265, 305, 340)]   # the door's rear edge
WELD_MARK_ALPHA = 0.7                # each mark's opacity before welding
WELD_MARK_FADE = 0.005               # taken off a mark per sixtieth of a second: 4 x 0.7 / 0.005 = 560 (about 9 s)


def grinder():
    return obj("Grinder", [comp("BoxCollider2D", size=[3.2, 1.5], offset=[-0.5, 0.0])],
               position=(15.5, 2.42), scale=(0.85, 0.85), children=[
                   obj("Body", [sprite("grinder_body", (4.0, 1.7), layer="Tools", order=5)],
                       position=(GRINDER_DISC[0] + 1.5, 0.0)),
                   obj("Disc", [sprite("grinder_disc", (1.3, 1.3), layer="Tools", order=4),
                                comp("LoopingAnimation", kind="spin", period=-0.25, enabled=False)],
                       position=GRINDER_DISC),
                   obj("CuttingEdge", [comp("CircleCollider2D", radius=0.5)], position=GRINDER_DISC),
                   obj("Sparks", [comp("ParticleSystem", playOnAwake=False, loop=True, duration=1, rateOverTime=140,
                                       startLifetime=0.5, startSpeed=6, direction=-40, spreadAngle=60, gravity=9,
                                       startSize=0.3, endSize=0.08, startColor="#FFF3B0", endColor="#FF7A1A00",
                                       sprite="spark_dot", sortingLayer="Effects")],
                       position=add(GRINDER_DISC, (0.1, -0.45))),
               ])


def part(name, picture, at, turned, collider_size, waiting_scale, start, animation):
    """A new part: its picture offset so that it lines up with the car at `at`."""
    offset = overlay_offset(at, turned)
    return obj(name, [comp("BoxCollider2D", size=list(collider_size), offset=r3(picture[1])), animation],
               position=r3(start), rotation=turned, scale=(waiting_scale, waiting_scale), children=[
                   obj("Picture", [sprite(picture[0], CAR_SIZE, layer="Tools", order=3) | {"flipX": True}],
                       position=r3(offset)),
               ])


def front_centre(at, turned):
    """The front panel's middle in the new front's own frame."""
    return rot(sub(lifted(art(756, 277)), at), -turned)


def door_centre(at, turned):
    return rot(sub(lifted(art(474, 280)), at), -turned)


def new_front():
    return part("front new", ("car_front_new", front_centre(FRONT_AT, TILT)), FRONT_AT, TILT, (2.4, 2.3), 0.75,
                (-4.85, 8.5), comp("LoopingAnimation", kind="pulse", amplitude=0.06, period=1.0))


def new_door():
    return part("New Door", ("car_door_new", door_centre(DOOR_AT, 0.0)), DOOR_AT, 0.0, (2.8, 2.0), 0.7,
                (-4.95, 8.8), comp("LoopingAnimation", kind="pulse", amplitude=0.06, period=1.0))


def new_tyre():
    size = 1.6 * 1.32
    return obj("new tyre", [sprite("wheel_new", (size, size), layer="Tools", order=4),
                            comp("BoxCollider2D", size=[2.0, 2.0]),
                            comp("LoopingAnimation", kind="sway", amplitude=8, period=1.2)],
               position=(-5.31, 8.5), scale=(0.8, 0.8))


def welder():
    return obj("Welder", [sprite("welder_torch", (2.4, 1.6), layer="Tools", order=5),
                          comp("BoxCollider2D", size=[2.2, 1.5]),
                          comp("HoseAttacher", startingStaticPoint="WeldingMachine/Outlet",
                               endingMovingPoint="Welder/HoseEnd", hosePrefab="prefabs/thread_1.json",
                               hoseColor="#E07A2F", hoseWidth=0.16),
                          comp("HoseLifter")],
               position=(15.5, 2.64), active=False, children=[
                   obj("Tip", [comp("CircleCollider2D", radius=0.3)], position=WELDER_TIP),
                   obj("HoseEnd", position=(0.95, -0.25)),
                   obj("Flame", [comp("ParticleSystem", playOnAwake=False, loop=True, duration=1, rateOverTime=120,
                                      startLifetime=0.4, startSpeed=2.5, direction=-120, spreadAngle=120, gravity=3,
                                      startSize=0.45, endSize=0.08, startColor="#FFFFFF", endColor="#FFB84D00",
                                      sprite="spark_dot", sortingLayer="Effects")],
                       position=add(WELDER_TIP, (-0.1, -0.1))),
               ])


def welding_spots():
    spots = []
    for i, p in enumerate(WELD_SEAM):
        spots.append(obj("WeldSpot%d" % (i + 1), [comp("BoxCollider2D", size=[0.7, 0.55])], position=r3(p)))
    return spots


def weld_marks():
    """The marks on a canvas of their own, drawn over the car and under the buttons."""
    return obj("WeldCanvas", [comp("Canvas", sortingOrder=-1)], children=[
        obj("WeldMark%d" % (i + 1), [image("weld_mark", (128, 80), color="#FFFFFF%02x" % round(WELD_MARK_ALPHA * 255),
                                           raycast=False)],
            position=[round(p[0] * UI, 1), round(p[1] * UI, 1)], active=False)
        for i, p in enumerate(WELD_SEAM)
    ])


def hint(name, at):
    """A pulsing ring around its object's position, and an arrow bobbing above it."""
    return obj(name, position=r3(at), active=False, children=[
        obj("Ring", [sprite("hint_ring", (1.3, 1.3), layer="Effects", order=4),
                     comp("LoopingAnimation", kind="pulse", amplitude=0.12, period=0.8)]),
        obj("Arrow", [sprite("hint_arrow", (0.8, 1.03), layer="Effects", order=5),
                      comp("LoopingAnimation", kind="bob", amplitude=0.15, period=0.8)], position=(0, 1.2)),
    ])


def stage_objects():
    seam_top = lifted(art(662, 250))
    front_target = add(FRONT_AT, rot(front_centre(FRONT_AT, TILT), TILT))
    door_target = add(DOOR_AT, door_centre(DOOR_AT, 0.0))
    grip = add(PIVOT, HANDLE_GRIP)
    return [
        obj("Background", [sprite("bg_workshop", (23.4, 13.4), layer="Background")]),
        # Left of the corner where the Next button shows at the end.
        obj("WeldingMachine", [sprite("welding_machine", (2.4, 2.2), layer="Default", order=2)], position=(4.7, -3.2),
            children=[obj("Outlet", position=(-0.55, 0.35))]),
        car(),
        jack(),
        obj("JackHolder", position=(0.22, 0.0)),
        grinder(),
        obj("CutArea", [comp("BoxCollider2D", size=[1.2, 2.0])], position=r3((SEAM_X, seam_top[1] - 0.6))),
        new_front(),
        obj("NewFrontPlace", [comp("BoxCollider2D", size=[1.6, 1.6])], position=r3(front_target)),
        new_tyre(),
        obj("NewTyrePlace", [comp("BoxCollider2D", size=[1.4, 1.4])], position=r3(HUB)),
        welder(),
        obj("WeldingArea", [comp("BoxCollider2D", size=[1.2, 2.6])],
            position=r3(((WELD_SEAM[0][0] + WELD_SEAM[-1][0]) / 2, (WELD_SEAM[0][1] + WELD_SEAM[-1][1]) / 2))),
        *welding_spots(),
        new_door(),
        obj("NewDoorPlace", [comp("BoxCollider2D", size=[1.6, 1.2])], position=r3(door_target)),
        hint("Indicator", grip),
        hint("TyreHint", HUB),
        tool_hint(),
        obj("Burst", [comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.2, burstCount=30,
                           rateOverTime=0, startLifetime=1.1, startSpeed=6, direction=90, spreadAngle=360, gravity=4,
                           startSize=0.85, endSize=0.3, startColor="#FFFFFF", endColor="#FFFFFF00",
                           sprite="star_burst", sortingLayer="Effects")], position=(-2.6, 0.4)),
    ]


def tool(name, probe, target, hint, play, comes_in, what, pauses=False, **more):
    """A row of the workshop's table of tools, in the order they come within reach."""
    row = {"object": name, "probe": probe, "target": target, "hint": hint, "play": play,
           "pausesAnimation": pauses, "what": what, "comesIn": comes_in, **more}
    return {k: v for k, v in row.items() if v is not None}   # "hint": shown while it is held, if any


TOOLS = [
    tool("Grinder", "Grinder/CuttingEdge", "CutArea", "Indicator", "cut", move((4.29, 2.42), 1.0),
         "the grinder onto the damaged front",
         damagedFront="Car/FrontHolder/DamagedFront", spark="Grinder/Sparks",
         grinderSettles=move((-3.02, -0.98), 1.0), grinderCuts=move((-3.08, -3.95), 7.0),
         frontPulled=move((-6.73, -0.2), 11.0), grinderLeaves=move((15.33, 2.6), 3.0),
         frontDrops=move((-6.73, -2.11), 1.0)),
    tool("front new", "front new", "NewFrontPlace", "Indicator", "fit", move((-4.85, 2.35), 1.0),
         "the new front onto its place", pauses=True, fitAt=list(FRONT_AT), turnsWithCar=False),
    tool("new tyre", "new tyre", "NewTyrePlace", "TyreHint", "fit", move((-5.31, 1.06), 1.0),
         "the new tyre onto its place", pauses=True, fitAt=list(HUB), turnsWithCar=False),
    tool("Welder", "Welder/Tip", "WeldingArea", None, "weld", move((3.9, 2.64), 3.0),
         "the welder along the seam until every mark has gone",
         weldingPoints=["WeldSpot%d" % (i + 1) for i in range(len(WELD_SEAM))],
         weldingImages=["WeldCanvas/WeldMark%d" % (i + 1) for i in range(len(WELD_SEAM))],
         progressBar="Canvas/WeldProgress", filling="Canvas/WeldProgress/Fill", fire="Welder/Flame",
         weldedPart="Car/DamagedDoor",
         hintToSeam=move((-1.16, -2.91), 1.0), hintWhileWelding=move((1.32, -3.59), 1.0),
         markFadePerSixtieth=WELD_MARK_FADE),
    tool("New Door", "New Door", "NewDoorPlace", "TyreHint", "fit", move((-4.95, 2.53), 1.0),
         "the new door onto its place", pauses=True, fitAt=list(DOOR_AT), turnsWithCar=True),
]


def manager():
    return obj("Manager", [
        settings_component(),
        comp("WorkshopManager",
             jack="Jack", car="Car", handle="Jack/Handle", indicator="Indicator", secondHint="TyreHint", toolHint="ToolHint",
             damageTyre="Car/DamagedTyre", grinder="Grinder", newFront="front new", newTyre="new tyre", welder="Welder",
             newDoor="New Door", secondHandle="Jack/SecondHandle", jackCarrier="JackHolder",
             nextBtn=NEXT_BUTTON, setBtn=SETTINGS_BUTTON,
             gameBtn=MINIGAME_MENU,
             jackParts=["Jack/JackBase"],
             stepBurst="Burst",
             toolTable=TOOLS,
             jackRollsIn=move(PIVOT, 0.3), liftDegrees=TILT, liftSeconds=1.0,
             hintToWheel=move((-4.5, -3.1), 1.0), wheelLevelsSeconds=1.0,
             wheelSpinDegrees=-180.0, wheelSpinSeconds=0.5, hintToFront=move((-2.86, -1.62), 1.0),
             wheelRollsTo=move((-5.08, -4.12), 1.0), toolsAfterSeconds=3.0, growSeconds=1.0,
             fitSeconds=3.0, lowerAfterSeconds=1.0, jackLeavesAfterSeconds=1.0,
             jackLeaves=move((0.22, -8.15), 1.0)),
    ])


def workshop_scene():
    canvas = stage_canvas([
        obj("WeldProgress", active=False, position=(0, 420), children=[
            obj("Frame", [image("bar_frame", (720, 76), raycast=False)]),
            obj("Fill", [image("bar_fill", (700, 58), raycast=False, fillMethod="Horizontal", fillAmount=0)]),
            obj("Torch", [image("welder_torch", (150, 100), raycast=False)], position=(-420, 0)),
        ]),
        # Small enough (92 high) to be gone once it has slid up to goneY; held
        # to the top edge, so that it is gone on taller screens too.
        corner("Top", [obj("HintText", [image("hint_label", (640, 92), raycast=False),
                                        text("", size=56, box=(600, 80)),
                                        comp("TextController", myString="Let's fix the car!", **GREETING_SLIDE)], position=(0, 700))]),
        next_button("WorkshopManager", "NextButtonPressed"),
    ])
    return scene("Workshop Scene", [*stage_objects(), weld_marks(), canvas, manager()])
