"""The mini-game scenes and their templates: fruit cutting ("9. Fruit
Cutting Scene") and the jigsaw puzzle. Both are loaded by name from the
stages' drop-down menu and go back to the stage they were opened from.

Fruit cutting, in world units: fruit and bombs are thrown from behind a
table along the bottom edge (its front is drawn in front of them, top edge
at y = -3.9), so they appear from behind it and fall back behind it before
they are removed ITEM_SECONDS (3 s) after their throw. The launch impulse is
LAUNCH_FORCE (8 to 13); with a mass of 0.9 and gravity a little stronger than the world's (scale 1.08)
they peak between y = -2.1 and y = 4.0 and are back below y = -5.8 within
2.75 s.
"""
from pieces import *  # noqa: F401,F403

BACK_BUTTON = "Canvas/TopRightCorner/BackButton"

FRUITS = {
    # name: juice colour (drops), its fade
    "apple": ("#FF4D5A", "#FF4D5A00"),
    "orange": ("#FF9F1C", "#FF9F1C00"),
    "watermelon": ("#FF4D6D", "#FF4D6D00"),
    "lemon": ("#FFD23F", "#FFD23F00"),
}
SPAWN_Y = -5.8
THROWN_MASS = 0.9
THROWN_GRAVITY = 1.08
SPAWN_POINTS = [(-6.0, -13), (-3.2, -7), (-0.6, -2), (1.8, 4), (4.4, 9), (6.6, 14)]  # x, turn (degrees)
CHEERS = ["Super!", "Yummy!", "Great job!", "Well done!", "Wow!"]
# The game's timing and sizes, read by its manager.
BAR_PER_FRUIT = 0.1        # ten cut fruit fill the bar
BAR_FILL_SECONDS = 1.0
CHEER_FADE_EXTRA = 0.5     # the cheer fades over the game's speed and this
CHEER_SHOWN_SECONDS = 2.0
GAMEOVER_DELAY = 0.5       # from the bang to the pop-up
POP_UP_SCALE = 0.75
COIN_PATH = dict(coinDelay=1.0, coinShownY=315, coinShownSeconds=5.0, coinHiddenY=459)
# The ways out, in game time before the screen fades: when the child leaves (the
# back button, the pop-up's back, Next) and when the game is done (a full bar,
# the coin, the whole picture); and before the replay reloads the game.
WAYS_OUT = dict(backDelay=0.8, doneBackDelay=1.8)
REPLAY_DELAY = 0.8
ITEM_SECONDS = 3.0         # a thrown item, and a cut fruit's halves, go this long after they appear
LAUNCH_FORCE = (8, 13)
THROW_DELAY = (0.35, 1.1)  # seconds between throws, drawn afresh each time
# The blade cuts while the finger moves faster than this times 3600 world units
# a second (3.6): the distance of one 1/60 s frame times that frame's length.
MIN_CUTTING_VELOCITY = 0.001
HINT_ABOVE = -3.6  # the hint points at no fruit lower than this, just risen over the table
FINGERTIP = (-0.55, 0.72)  # from the hint's hand's centre; its streak is drawn there
TRAIL_SECONDS = 2.0        # a swipe's trail stays this long after the finger lifts
# A random cheer for the content to play: one of thirteen voices with the task
# sound, and one of eight bursts of colour across the screen.
CHEER_VOICES = ["tasl_complete", "scene_completion", "playbtn", "placement"]
CHEER_BURSTS = [(-6.5, 2.5, "#FFE14D"), (-3.5, 3.5, "#FF5D8F"), (0, 3.8, "#7FE3FF"), (3.5, 3.5, "#9BE15D"),
                (6.5, 2.5, "#FF9F1C"), (-5, 0, "#C38BFF"), (5, 0, "#FFFFFF"), (0, 1.2, "#FF4D5A")]


# --- templates -------------------------------------------------------------

def fruit_template(kind):
    return obj(kind.capitalize(), [
        sprite("fruit_" + kind, (1.5, 1.5), order=5),
        comp("CircleCollider2D", radius=0.62, isTrigger=True),
        comp("Rigidbody2D", bodyType="Dynamic", mass=THROWN_MASS, gravityScale=THROWN_GRAVITY,
             angularVelocity=70 if kind != "lemon" else -90),
        comp("Fruit", splash="prefabs/splash_%s.json" % kind, cutHalves="prefabs/halves_%s.json" % kind,
             minForce=LAUNCH_FORCE[0], maxForce=LAUNCH_FORCE[1], halvesSeconds=ITEM_SECONDS),
    ])


def halves_template(kind):
    def half(name, x, vx, spin, flip):
        s = sprite("fruit_%s_half" % kind, (0.9, 1.5), order=6)
        if flip:
            s["flipX"] = True
        return obj(name, [s, comp("Rigidbody2D", bodyType="Dynamic", gravityScale=1, velocity=[vx, 2.2],
                                  angularVelocity=spin)], position=(x, 0))
    return obj("Halves", children=[half("LeftHalf", -0.35, -2.2, 150, False), half("RightHalf", 0.35, 2.2, -150, True)])


def splash_template(kind):
    juice, fade = FRUITS[kind]
    return obj("Splash", [sprite("splat_" + kind, (2.2, 2.2), layer="Background", order=5),
                          comp("Animator", clip="splat_fade")], children=[
        # two rings of drops, fast small ones and slow big ones, read as one spray
        *[obj(name, [comp("ParticleSystem", playOnAwake=True, loop=False, duration=0.1, burstCount=count,
                          rateOverTime=0, startLifetime=0.7, startSpeed=speed, spreadAngle=360, direction=90,
                          gravity=9, startSize=size, endSize=0.08, startColor=juice, endColor=fade,
                          sprite="juice_drop", sortingLayer="Effects")])
          for name, count, speed, size in (("Drops", 14, 4.5, 0.24), ("BigDrops", 8, 2.2, 0.38))],
    ])


def bomb_template():
    bomb = obj("Bomb", [
        sprite("bomb", (1.6, 1.6), order=5),
        comp("CircleCollider2D", radius=0.6, isTrigger=True),
        comp("Rigidbody2D", bodyType="Dynamic", mass=THROWN_MASS, gravityScale=THROWN_GRAVITY, angularVelocity=40),
        comp("Fruit", minForce=LAUNCH_FORCE[0], maxForce=LAUNCH_FORCE[1], halvesSeconds=ITEM_SECONDS),
    ], children=[
        # the lit fuse: a spark that flickers and spits little sparks
        obj("Spark", [sprite("spark", (0.5, 0.5), order=7, color="#FFD23F"),
                      comp("LoopingAnimation", kind="pulse", amplitude=0.35, period=0.25),
                      comp("ParticleSystem", playOnAwake=True, loop=True, duration=1, rateOverTime=30,
                           startLifetime=0.35, startSpeed=1.6, spreadAngle=360, direction=90, gravity=2,
                           startSize=0.22, endSize=0.05, startColor="#FFE14D", endColor="#FF5A1F00",
                           sprite="spark", sortingLayer="Effects")],
            position=(0.62, 0.58)),
    ])
    bomb["tag"] = "bomb"
    return bomb


def trail_template():
    """The swipe: a wide pale-blue glow with a white core, both fading behind the finger."""
    return obj("Trail", [
        comp("TrailRenderer", time=0.24, startWidth=0.5, endWidth=0.05, startColor="#7FE3FFB0",
             endColor="#7FE3FF00", sortingLayer="Effects", sortingOrder=10),
        comp("TrailRenderer", time=0.2, startWidth=0.22, endWidth=0.02, startColor="#FFFFFF",
             endColor="#FFFFFF00", sortingLayer="Effects", sortingOrder=11),
    ])


def fruit_prefabs():
    out = [("prefabs/fruit_%s.json" % k, lambda k=k: fruit_template(k)) for k in FRUITS]
    out += [("prefabs/halves_%s.json" % k, lambda k=k: halves_template(k)) for k in FRUITS]
    out += [("prefabs/splash_%s.json" % k, lambda k=k: splash_template(k)) for k in FRUITS]
    out += [("prefabs/bomb.json", bomb_template), ("prefabs/blade_trail.json", trail_template)]
    return out


# --- the fruit-cutting scene ---------------------------------------------------

def game_over_pop_up():
    """Kept active: child 0 (the dimming layer) starts hidden, child 1 (the card) at scale 0."""
    return obj("GameOverPopUp", children=[
        obj("Backdrop", screen_layer(INK + "99"), active=False),
        obj("Card", scale=(0, 0), children=[
            obj("Board", [image("panel", (900, 650))]),
            obj("ReplayButton", [image("btn_replay", (240, 240)),
                                 comp("Button", interactable=False,
                                      onClick=[bind("Cutting", "FruitCuttingGame", "GameoverPopUpButtonPressed", True)]),
                                 comp("Animator", enabled=False, clip="pulse")],
                position=(-170, -150)),
            obj("LeaveButton", [image("btn_back", (220, 220)),
                                comp("Button", interactable=False,
                                     onClick=[bind("Cutting", "FruitCuttingGame", "GameoverPopUpButtonPressed", False)])],
                position=(170, -150)),
            obj("Boom", [image("icon_boom", (260, 260), raycast=False)], position=(0, 90)),
        ]),
    ])


def cheers():
    """The voices "A1" to "A13", the sound "task" and the bursts "Particle1" to "Particle8"."""
    voices = [obj("A%d" % (i + 1), [comp("AudioSource", clip=CHEER_VOICES[i % len(CHEER_VOICES)], playOnAwake=False)])
              for i in range(13)]
    task = obj("task", [comp("AudioSource", clip="tasl_complete", playOnAwake=False)])
    bursts = [obj("Particle%d" % (i + 1), [comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.2,
                                                burstCount=30, rateOverTime=0, startLifetime=1.0, startSpeed=5,
                                                spreadAngle=360, direction=90, gravity=3, startSize=0.5, endSize=0.1,
                                                startColor=colour, endColor=colour + "00", sprite="spark",
                                                sortingLayer="Effects", sortingOrder=20)], position=(x, y))
              for i, (x, y, colour) in enumerate(CHEER_BURSTS)]
    return obj("Cheers", children=[*voices, task, *bursts])


def fruit_scene():
    points = [obj("Point%d" % (i + 1), position=(x, SPAWN_Y), rotation=turn) for i, (x, turn) in enumerate(SPAWN_POINTS)]
    # Fruit twice over and one bomb: about one throw in nine is a bomb.
    throws = ["prefabs/fruit_%s.json" % k for k in FRUITS] * 2 + ["prefabs/bomb.json"]
    canvas = obj("Canvas", [comp("Canvas")], children=[
        obj("BarFrame", [image("bar_frame", (1000, 90), raycast=False)], position=(40, CORNER_Y + 20)),
        obj("BarFill", [image("bar_fill", (980, 70), raycast=False, fillMethod="Horizontal", fillAmount=0)],
            position=(40, CORNER_Y + 20)),
        obj("BarFruit", [image("fruit_watermelon", (130, 130), raycast=False),
                         comp("LoopingAnimation", kind="pulse", amplitude=0.06, period=1.4)], position=(-500, CORNER_Y + 20)),
        obj("Cheer", [text("", size=200, box=(1500, 260), color="#FF3D7F00")], position=(0, 150)),
        # The coin drops in from above the top edge and goes back up: held to the top edge.
        corner("Top", [obj("Coin", [image("coin", (120, 120), raycast=False)], position=(0, 700))]),
        settings_button(),
        corner("TopRight", [button("BackButton", "btn_back", (820, CORNER_Y), (170, 170),
                                   [bind("Cutting", "FruitCuttingGame", "BackButtonPressed")])]),
        game_over_pop_up(),
        back_key(["Canvas/GameOverPopUp/Card/LeaveButton", BACK_BUTTON]),
        settings_panel(),
        screen_fader(),
    ])
    return scene(FRUIT_SCENE, [
        obj("Background", [sprite("bg_fruit", (23.4, 13.4), layer="Background")]),
        obj("TableFront", [sprite("fruit_table", (23.4, 3.6), layer="Foreground")], position=(0, -3.9 - 1.8)),
        obj("SpawnPoints", children=points),
        obj("Spawner", [comp("FruitThrower", itemTemplates=throws,
                             spawningPoints=["SpawnPoints/" + p["name"] for p in points], minDelay=THROW_DELAY[0], maxDelay=THROW_DELAY[1],
                             itemSeconds=ITEM_SECONDS)]),
        dict(obj("Blade", [comp("Rigidbody2D", bodyType="Kinematic"),
                           comp("CircleCollider2D", radius=0.32, isTrigger=True, enabled=False),
                           comp("Blade", trail="prefabs/blade_trail.json", trailSeconds=TRAIL_SECONDS,
                                minCuttingVelocity=MIN_CUTTING_VELOCITY)]), tag="Blade"),
        # the bomb's bang: a burst of hot puffs that swell and cool to smoke
        obj("Explosion", [comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.25, burstCount=24,
                               rateOverTime=60, startLifetime=0.8, startSpeed=2.6, spreadAngle=360, direction=90,
                               gravity=-1.5, startSize=1.2, endSize=2.8, startColor="#FFFFFF", endColor="#6C7A8900",
                               sprite="boom_puff", sortingLayer="Effects", sortingOrder=20)]),
        # a fountain of stars from the table when the bar is full
        obj("Celebration", [comp("ParticleSystem", playOnAwake=False, loop=False, duration=1.0, burstCount=40,
                                 rateOverTime=50, startLifetime=2.2, startSpeed=10, spreadAngle=60, direction=90,
                                 gravity=7, startSize=0.7, endSize=0.4, startColor="#FFE14D", endColor="#FF5D8F40",
                                 sprite="spark", sortingLayer="Effects", sortingOrder=20)], position=(0, -4.2)),
        # the hint: a hand swiping across the first fruit until the first cut (fingertip at its top left)
        obj("SwipeHint", [comp("SwipeHint", hand="SwipeHint/SwipeHand", streak="SwipeHint/SwipeHand/Streak",
                               game="Cutting", stroke=1.3, period=1.1, tipOffset=list(FINGERTIP),
                               showAbove=HINT_ABOVE)], children=[
            obj("SwipeHand", [dict(sprite("swipe_hand", (1.4, 1.68), layer="Top", order=5), enabled=False)], children=[
                obj("Streak", [dict(comp("TrailRenderer", time=0.35, startWidth=0.28, endWidth=0.04,
                                         startColor="#FFFFFFE0", endColor="#7FE3FF00", sortingLayer="Top",
                                         sortingOrder=4), enabled=False)], position=FINGERTIP)])]),
        canvas,
        obj("Cutting", [
            comp("FruitCuttingGame", bar="Canvas/BarFill", Blade="Blade", thrower="Spawner", bombPS="Explosion",
                 endPS="Celebration", coinObject="Canvas/TopCorner/Coin", cheerText="Canvas/Cheer", cheerTextToShow=CHEERS,
                 backButton=BACK_BUTTON, setBtn=SETTINGS_BUTTON, gameoverPopUp="Canvas/GameOverPopUp",
                 barPerFruit=BAR_PER_FRUIT, barFillSeconds=BAR_FILL_SECONDS, cheerFadeExtra=CHEER_FADE_EXTRA,
                 cheerShownSeconds=CHEER_SHOWN_SECONDS, gameoverDelay=GAMEOVER_DELAY, popUpScale=POP_UP_SCALE,
                 replayDelay=REPLAY_DELAY, **COIN_PATH, **WAYS_OUT),
        ]),
        cheers(),
        obj("Manager", [settings_component()]),
    ])


SCENES = [
    (FRUIT_SCENE, "scenes/fruit_cutting.json", fruit_scene),
]

PREFABS = fruit_prefabs()


# --- the jigsaw puzzle ------------------------------------------------------------
#
# The picture (9.6 x 7.2 world units, 4 x 3 pieces of 2.4) is put together in
# a frame on the right; its pieces come in three sets of four on a tray that
# rises from below the screen to (-5.44, -0.7) on the left, and leaves to the
# far left (-16.8, 0) when its set is done.

TILE = 2.4
BOARD = (3.2, -0.8)
PUZZLE_NEXT_BUTTON = "Canvas/BottomLeftCorner/NextButton"
TRAY_START = (-5.44, -12.0)
TRAY_IN = (-5.44, -0.7, 0)     # local, each tray's place on the left
TRAY_AWAY = (-16.8, 0, 0)      # where a finished tray leaves to
TRAY_SECONDS = 1.0
PIECE_SNAP = dict(snapSeconds=1.0, layerDelay=1.0)  # into its place, then its drawing order
PIECE_DRAG = dict(heldRaise=50, returnSeconds=0.5)  # lifted while held; the flight home
PIECE_SCALE = 0.85
# The pieces of each set, as (row, column) of the picture, in their places on the tray.
PUZZLE_SETS = [
    [(0, 0), (1, 2), (2, 1), (0, 3)],
    [(1, 0), (2, 3), (0, 1), (1, 3)],
    [(2, 0), (0, 2), (1, 1), (2, 2)],
]
SET_KINDS = [("place", "PlaceItems"), ("grid2", "grid2Coll"), ("grid3", "grid3Coll")]
TRAY_SLOTS = [(-1.12, 1.12), (1.12, 1.12), (-1.12, -1.12), (1.12, -1.12)]


def piece_name(row, col):
    return "PieceR%dC%d" % (row + 1, col + 1)


def place_name(row, col):
    return "PlaceR%dC%d" % (row + 1, col + 1)


def kind_of(row, col):
    return next(SET_KINDS[i] for i, s in enumerate(PUZZLE_SETS) if (row, col) in s)


def puzzle_places():
    """Hidden until their piece is held: sprite, collider and animator start off."""
    children = []
    for row in range(3):
        for col in range(4):
            children.append(obj(place_name(row, col), [
                dict(sprite("puzzle_place", (TILE, TILE), order=5), enabled=False),
                comp("BoxCollider2D", size=[1.2, 1.2], isTrigger=True, enabled=False),
                comp("Animator", clip="pulse", enabled=False),
                comp("PuzzlePiecePlace", itemType=kind_of(row, col)[0], **PIECE_SNAP),
            ], position=((col - 1.5) * TILE, (1 - row) * TILE)))
    return obj("Places", position=BOARD, children=children)


def puzzle_tray(number):
    kind, working = SET_KINDS[number - 1]
    pieces = []
    for i, ((row, col), (x, y)) in enumerate(zip(PUZZLE_SETS[number - 1], TRAY_SLOTS)):
        pieces.append(obj(piece_name(row, col), [
            sprite("puzzle_piece_r%dc%d" % (row, col), (TILE, TILE), order=10),
            comp("BoxCollider2D", size=[TILE, TILE], enabled=False),
            comp("Animator", clip="pulse", enabled=False),
            comp("LoopingAnimation", kind="sway", amplitude=4, period=1.6 + 0.2 * i),
            comp("DraggablePuzzlePiece", targetPlace="Places/" + place_name(row, col), itemType=kind, itemSet=working,
                 **PIECE_DRAG),
        ], position=(x, y), scale=(PIECE_SCALE, PIECE_SCALE)))
    return obj("Tray%d" % number, [sprite("puzzle_panel", (5.2, 5.2), order=2)], position=TRAY_START, children=pieces)


def puzzle_scene():
    canvas = obj("Canvas", [comp("Canvas")], children=[
        settings_button(),
        corner("TopRight", [button("BackButton", "btn_back", (820, CORNER_Y), (170, 170),
                                   [bind("Manager", "PuzzleGame", "BackButtonPressed")])]),
        # Bottom left, where the emptied tray was: the picture fills the right of the screen.
        next_button("PuzzleGame", anchor="BottomLeft", position=(-760, -380)),
        back_key([BACK_BUTTON]),
        settings_panel(),
        screen_fader(),
    ])
    tray_paths = lambda n: ["Tray%d/%s" % (n, piece_name(r, c)) for r, c in PUZZLE_SETS[n - 1]]
    return scene(PUZZLE_SCENE, [
        obj("Background", [sprite("bg_puzzle", (23.4, 13.4), layer="Background")]),
        obj("Board", [sprite("puzzle_board", (10.0, 7.6), order=0)], position=BOARD),
        obj("Ghost", [sprite("puzzle_picture", (TILE * 4, TILE * 3), order=1, color="#FFFFFF59")], position=BOARD),
        puzzle_places(),
        puzzle_tray(1), puzzle_tray(2), puzzle_tray(3),
        obj("SetDone", [comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.2, burstCount=40, rateOverTime=0,
                             startLifetime=1.2, startSpeed=6, spreadAngle=360, direction=90, gravity=4, startSize=0.5,
                             endSize=0.15, startColor="#FFE14D", endColor="#FF5D8F00", sprite="spark",
                             sortingLayer="Effects")], position=BOARD),
        canvas,
        obj("Manager", [
            comp("PuzzleGame", grid="Tray1", grid2="Tray2", grid3="Tray3", backButton=BACK_BUTTON,
                 setBtn=SETTINGS_BUTTON, nextBtn=PUZZLE_NEXT_BUTTON, setBurst="SetDone",
                 coll1=tray_paths(1), coll2=tray_paths(2), coll3=tray_paths(3),
                 panelIn=list(TRAY_IN), panelAway=list(TRAY_AWAY), lastPanelAway=list(TRAY_AWAY),
                 panelSeconds=TRAY_SECONDS, setSize=len(PUZZLE_SETS[0]), **WAYS_OUT),
            settings_component(),
        ]),
    ])


SCENES.append((PUZZLE_SCENE, "scenes/puzzle.json", puzzle_scene))
