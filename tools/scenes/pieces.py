"""Shared builders and pieces of the game's scene files: objects, components,
buttons, the sound registry, the ads manager, the settings panel, the rate-us
pop-up and the car's parts. Every scene module imports these, so a piece that
appears in several scenes is written once.

World positions are in camera units (10 high, x from about -8.9 to 8.9);
objects under a Canvas are in reference-canvas pixels (1920 x 1080, origin at
the middle, y up).
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")

INK = "#2B2D42"
CREAM = "#FFF6E0"
STORE_PAGE = "https://play.google.com/store/apps/details?id=com.sunnyblocks.carmakeover"
PACKAGE = "com.sunnyblocks.carmakeover"


# --- small builders -------------------------------------------------------

def obj(name, components=(), children=(), position=None, active=True, scale=None, rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position)
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = list(scale)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_, **fields):
    c = {"type": type_}
    c.update(fields)
    return c


def move(to, seconds):
    """A move a stage's play makes: to a place over some seconds."""
    return {"to": [to[0], to[1]], "seconds": seconds}


def sprite(name, size=None, layer="Default", order=0, color=None):
    c = comp("SpriteRenderer", sprite=name, sortingLayer=layer, sortingOrder=order)
    if size is not None:
        c["size"] = list(size)
    if color is not None:
        c["color"] = color
    return c


def image(name=None, size=None, color=None, raycast=True, **extra):
    c = comp("Image")
    if name is not None:
        c["sprite"] = name
    if size is not None:
        c["size"] = list(size)
    if color is not None:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size=44, box=(700, 120), color=INK, align="Center"):
    return comp("Text", text=value, fontSize=size, size=list(box), color=color, alignment=align)


def words(key, size=44, box=(700, 120), color=INK, align="Center"):
    """A text that shows a key's words in the shown language (content/text/)."""
    return comp("Text", key=key, fontSize=size, size=list(box), color=color, alignment=align)


def bind(target, component, method, arg=None):
    b = {"target": target, "component": component, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def button(name, picture, position, size, bindings, enabled=True, active=True, extra=()):
    b = comp("Button", onClick=list(bindings))
    if not enabled:
        b["enabled"] = False
    return obj(name, [image(picture, size), b] + list(extra), position=position, active=active)


# Every background picture covers the widest (21:9) and the tallest (4:3)
# screen around the 16:9 area (tools/art/scenes.py draws them so): 2528 x 1448
# picture units at 108 a world unit, exactly, so that the 16:9 core of the
# picture lands on whole pixels as the 16:9 pictures did.
BG_SIZE = (2528 / 108, 1448 / 108)


def background(picture):
    return obj("Background", [sprite(picture, BG_SIZE, layer="Background")])


def screen_layer(color, raycast=True):
    """The components of a layer over the whole screen, whatever its shape
    (a dimming layer behind a panel): an image stretched to the screen."""
    return [image(None, (1920, 1080), color=color, raycast=raycast), comp("ScreenAnchor", stretch=True)]


def keeps_banner_away():
    """The marker for a screen meant for a grown-up (the privacy panel, the
    consent question, the gate, the corner, the settings, the exit question,
    the rate-us card): while its object is active no banner is shown. Put it
    on the object that is activated to open the panel."""
    return comp("KeepsBannerAway")


def corner(anchor, children):
    """A holder that keeps its controls in a corner or at an edge of the
    screen on every screen shape; the controls are laid out for 1920 x 1080."""
    return obj(anchor + "Corner", [comp("ScreenAnchor", anchor=anchor)], children=children)


def backdrop(name="Backdrop", alpha=0.55):
    """A dark layer over the whole screen that takes every touch behind a panel."""
    return obj(name, screen_layer(INK + "%02x" % int(alpha * 255)))


# --- shared pieces --------------------------------------------------------

SOUNDS = [
    # name, file, volume, loop, starts by itself
    ("Menu Music", "music_menu", 0.45, True, True),
    ("Stage Music", "music_stage", 0.45, True, False),
    ("Click", "click", 0.9, False, False),
    ("Playbtn", "playbtn", 1.0, False, False),
    ("Main Menu", "main_menu", 0.9, False, False),
    ("Car Accident", "car_accident", 1.0, False, False),
    ("carJack", "carjack", 0.8, True, False),
    ("Wheel", "wheel", 0.9, False, False),
    ("Iron Cutter", "iron_cutter", 0.7, False, False),
    ("Welding", "welding", 0.6, True, False),
    ("Tasl Complete", "tasl_complete", 1.0, False, False),
    ("Scene Completion", "scene_completion", 1.0, False, False),
    ("Shower", "shower", 0.6, True, False),
    ("Dryer", "dryer", 0.6, True, False),
    ("Spray", "spray", 0.6, True, False),
    ("Placement", "placement", 1.0, False, False),
    ("blade", "blade", 0.8, False, False),
    ("cutSound", "cutsound", 1.0, False, False),
    ("Bomb Sound", "bomb_sound", 1.0, False, False),
    ("Game Over", "game_over", 1.0, False, False),
    ("Grown Up", "grown_up", 0.9, False, False),
]


def sound_registry():
    entries = [{"name": n, "clip": f, "volume": v, "loop": l, "playOnAwake": a} for n, f, v, l, a in SOUNDS]
    return obj("SoundRegistry", [comp("SoundRegistry", sounds=entries)])


def ads_manager():
    return obj("AdsManager", [comp(
        "AdsManager",
        PackageName=PACKAGE,
        InterstitialIds=[
            "ca-app-pub-3940256099942544/1033173712",
            "ca-app-pub-3940256099942544/8691691433",
            "ca-app-pub-3940256099942544/4411468910",
        ],
    )])


# Corner controls sit below the banner's strip along the top edge (86 high,
# see the ads stand-in's layout) with a little air: y = 540 - 86 - 12 - 85.
CORNER_Y = 355


def settings_button(position=(-820, CORNER_Y), enabled=True):
    """The gear, in the screen's top-left corner (at "Canvas/TopLeftCorner/SettingsButton")."""
    return corner("TopLeft", [button("SettingsButton", "btn_settings", position, (170, 170),
                                     [bind("Manager", "SettingsPanel", "OpenSettings")], enabled=enabled)])

FRUIT_SCENE = "9. Fruit Cutting Scene"
PUZZLE_SCENE = "10. Puzzle Scene"


def settings_panel():
    """The same settings panel in every scene that has one."""
    def toggle(name, x, arg, on, off):
        return obj(name, [comp("Button", size=[220, 220],
                               onClick=[bind("Manager", "SettingsPanel", "SoundMusicBtnClicked", arg)])],
                   position=(x, 30), children=[
                       obj(name + "On", [image(on, (200, 200), raycast=False)]),
                       obj(name + "Off", [image(off, (200, 200), raycast=False)], active=False),
                   ])

    return obj("SettingsPanel", [*screen_layer(INK + "8c"), keeps_banner_away()], active=False, children=[
        obj("Board", [image("panel", (900, 650))]),
        toggle("Music", -180, 1, "btn_music_on", "btn_music_off"),
        toggle("Sound", 180, 2, "btn_sound_on", "btn_sound_off"),
        button("HomeButton", "btn_home", (0, -200), (170, 170), [bind("Manager", "SettingsPanel", "HomeButton")]),
        button("CloseButton", "btn_close", (395, 270), (130, 130), [bind("Manager", "SettingsPanel", "CloseSettings")]),
    ])


def settings_component():
    return comp("SettingsPanel",
                musicOn="Canvas/SettingsPanel/Music/MusicOn",
                musicOff="Canvas/SettingsPanel/Music/MusicOff",
                soundOn="Canvas/SettingsPanel/Sound/SoundOn",
                soundOff="Canvas/SettingsPanel/Sound/SoundOff",
                panel="Canvas/SettingsPanel",
                Home="Canvas/SettingsPanel/HomeButton")


def rate_us_pieces():
    """The dimming layer (tweened in) and the pop-up with its rate and later
    buttons (the main menu's only: a child is never asked mid-stage), then
    the grown-ups' gate in front of them."""
    return [
        obj("RateBlack", screen_layer("#ffffff00", raycast=False)),
        # The rate-us card sits low and the exit card high, so that when both
        # are up no button of one lies over a button of the other.
        obj("RateUsPopUp", [keeps_banner_away()], position=(0, -110), active=False, children=[
            obj("Board", [image("panel_small", (700, 450))]),
            # The line for the grown-up, on the card's header.
            obj("ForGrownUps", [words("rate.forGrownUps", size=34, box=(640, 70))], position=(0, 172)),
            obj("Stars", [image("star_burst", (170, 170), raycast=False), comp("LoopingAnimation", kind="pulse", amplitude=0.08, period=1.2)],
                position=(0, 40)),
            button("RateNowButton", "btn_rate", (-150, -120), (170, 170), [bind("Manager", "RateUsPopUp", "RateButtonPressed")]),
            button("LaterButton", "btn_later", (150, -120), (240, 112), [bind("Manager", "RateUsPopUp", "LaterButtonPressed")]),
        ]),
        grown_ups_gate(),
        link_notice(),
    ]


GATE = "Canvas/GrownUpsGate"


def grown_ups_gate():
    """The grown-ups' gate before every link out of the game and before the
    grown-ups' corner: a task to read (three numbers in words, or three
    products) and a keypad of digits to answer it on. Every scene whose
    controls open an address has it (it comes with the rate-us pop-up); keep
    it the last child of its canvas, so it lies over everything, the rate-us
    pop-up included."""
    panel = GATE + "/GatePanel"

    def key(digit, x, y):
        return obj("GateKey%d" % digit, [image("gate_key", (146, 146)),
                                         comp("Button", onClick=[bind(GATE, "GrownUpsGate", "Key", digit)])],
                   position=(x, y), children=[
                       obj("Digit", [text(str(digit), size=76, box=(130, 110))], position=(0, 4)),
                   ])

    keys = [key(d, -340 + 170 * (i % 5), -70 - 170 * (i // 5)) for i, d in enumerate((1, 2, 3, 4, 5, 6, 7, 8, 9, 0))]
    return obj("GrownUpsGate", [comp(
        "GrownUpsGate", panel=panel, taskText=panel + "/GateTask", entryText=panel + "/GateEntry",
        fetchSound="Grown Up")], children=[
        obj("GatePanel", [keeps_banner_away()], active=False, children=[
            # Over the whole screen at every shape from 21:9 to 4:3: nothing behind takes a touch.
            obj("GateBackdrop", screen_layer(INK + "b3")),
            obj("GateBoard", [image("panel", (1100, 800))]),
            # For a child who cannot read: this is for a grown-up (a sound says so too).
            obj("GateGrownUp", [image("icon_parent", (170, 170), raycast=False)], position=(-440, 300)),
            obj("GateTask", [text("", size=50, box=(760, 150))], position=(50, 290)),
            obj("GateEntry", [text("", size=72, box=(700, 100))], position=(0, 125)),
            *keys,
            button("GateCloseButton", "btn_close", (490, 345), (130, 130), [bind(GATE, "GrownUpsGate", "Cancel")]),
        ]),
    ])


def link_notice():
    """The card that shows, by picture, that a link out is opening (the
    store's star and an hourglass) or could not be opened (the star and a
    cross), with a line for the grown-up. It takes no touch; the LinkNotice
    component on it shows it."""
    def card(name, second, key):
        return obj(name, [], position=(0, 300), active=False, children=[
            obj("Board", [image("panel_small", (600, 280), raycast=False)]),
            obj("Star", [image("btn_rate", (120, 120), raycast=False)], position=(-75, 20)),
            obj("Sign", [image(second, (100, 100), raycast=False)], position=(80, 20)),
            obj("Words", [words(key, size=32, box=(540, 60))], position=(0, -85)),
        ])
    return obj("LinkNotice", [comp("LinkNotice", opening="Canvas/LinkNotice/LinkOpening",
                                   failed="Canvas/LinkNotice/LinkFailed", showSeconds=2.5)],
               children=[card("LinkOpening", "icon_hourglass", "link.opening"),
                         card("LinkFailed", "btn_no", "link.failed")])


def rate_us_component():
    return comp("RateUsPopUp", blackTexture="Canvas/RateBlack", rateUsPopUp="Canvas/RateUsPopUp",
                isCounterBased=True, startsBetweenAsks=2, storePageUrl=STORE_PAGE,
                # After the opening picture (2 s) and the intro that wakes the buttons (2.7 s).
                showDelay=3.0, dimAlpha=0.5, dimSeconds=0.5)


# --- pieces of the tool stages (bars, bursts, Next) -----------------------

def box(size, offset=(0, 0), trigger=True):
    """A box collider (touch area, tool face, car body)."""
    return comp("BoxCollider2D", size=list(size), offset=list(offset), isTrigger=trigger)


def burst(name, position, count=40, speed=5.0, size=0.45, lifetime=1.1, sprite_name="sparkle"):
    """A one-shot celebration of sparkles (played by the manager)."""
    return obj(name, [comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.2, burstCount=count, rateOverTime=0,
                           startLifetime=lifetime, startSpeed=speed, direction=90, spreadAngle=360, gravity=3,
                           startSize=size, endSize=0.1, startColor="#ffffff", endColor="#ffffff00",
                           sprite=sprite_name, sortingLayer="Effects", maxParticles=count)],
               position=position)


def hose_on(anchor, tool_end, template, colour, width=0.2):
    """The hose a hand tool trails: from ANCHOR (an object path) to TOOL_END, a point that moves with the tool."""
    return comp("HoseAttacher", startingStaticPoint=anchor, endingMovingPoint=tool_end, hosePrefab=template,
                hoseColor=colour, hoseWidth=width)


def tool_hint(name="ToolHint", size=(1.0, 1.3)):
    """The arrow over the next thing to touch; the stage moves the object, its arrow bobs."""
    return obj(name, active=False, children=[
        obj("Arrow", [sprite("hint_arrow", size, layer="Effects", order=20),
                      comp("LoopingAnimation", kind="bob", amplitude=0.25, period=0.9)]),
    ])


def progress_bar(name, icon):
    """A bar at the top of the screen with the tool's picture at its left; hidden until its tool is in reach."""
    return obj(name, [], position=(60, 430), active=False, children=[
        obj("Frame", [image("bar_frame", (700, 63), raycast=False)]),
        obj("Fill", [image("bar_fill", (686, 49), raycast=False, fillMethod="Horizontal", fillAmount=0)]),
        obj("Icon", [image(icon, (130, 130), raycast=False)], position=(-400, 0)),
    ])


# Where the corner controls are, for the components that show and hide them.
SETTINGS_BUTTON = "Canvas/TopLeftCorner/SettingsButton"
MINIGAME_MENU = "Canvas/TopRightCorner/MiniGameMenu"
NEXT_BUTTON = "Canvas/BottomRightCorner/NextButton"


def next_button(manager_class, method="NextBtnPressed", anchor="BottomRight", position=(760, -380)):
    """The Next arrow, in the screen's bottom-right corner (at NEXT_BUTTON) unless
    the scene has something of its own there."""
    return corner(anchor, [
        button("NextButton", "btn_next", position, (220, 220), [bind("Manager", manager_class, method)],
               active=False, extra=[comp("LoopingAnimation", kind="pulse", amplitude=0.08, period=1.0)])])


# The cover's change of opacity per second (it clears in 1.25 s); a direct scene
# change also waits this many seconds of real time once the cover darkens.
FADING_SPEED = 0.8


def screen_fader():
    """The cover every stage and mini-game opens under and darkens before a direct scene change."""
    return obj("ScreenFader", [comp("ScreenFader", FadingTexture="dark_backdrop", FadingSpeed=FADING_SPEED)])


MENU_DROP_SECONDS = 0.2  # each option's growing or shrinking
MENU_OPEN_DELAY = 0.8    # from an option's press to the fade into its game


def minigame_menu():
    """The mini-game button in the top-right corner and the two options it drops down below it."""
    def option(name, picture, y, scene_name):
        return obj(name, [image(picture, (170, 170)),
                          comp("Button", interactable=False,
                               onClick=[bind(MINIGAME_MENU, "MiniGameMenu", "OptionButtonPressed", scene_name)])],
                   position=(0, y), scale=(0, 0))

    return corner("TopRight", [obj("MiniGameMenu", [comp("MiniGameMenu", content=MINIGAME_MENU + "/Options",
                                     minigameButton=MINIGAME_MENU + "/MiniGameButton",
                                     minigameSprite=["btn_games_open", "btn_games_closed"],
                                     dropDownTime=MENU_DROP_SECONDS, openDelay=MENU_OPEN_DELAY,
                                     setBtn=SETTINGS_BUTTON, mainBtn=MINIGAME_MENU + "/MiniGameButton")],
               position=(820, CORNER_Y), children=[
                   obj("Options", position=(0, -200), children=[
                       option("FruitOption", "btn_game_fruit", 0, FRUIT_SCENE),
                       option("PuzzleOption", "btn_game_puzzle", -185, PUZZLE_SCENE),
                   ]),
                   button("MiniGameButton", "btn_games_closed", (0, 0), (180, 180),
                          [bind(MINIGAME_MENU, "MiniGameMenu", "MinigameButtonPressed")]),
               ])])


def back_key(buttons):
    """With nothing open in front, the back key presses the first of BUTTONS a finger could."""
    return obj("BackKey", [comp("BackKeyButton", buttons=list(buttons))])


def stage_canvas(extra=()):
    """The interface of every makeover stage: the stage's own controls, the
    settings button (which the back key presses) and the mini-game menu, then
    in front of them the settings panel, the grown-ups' gate and the screen
    fader."""
    return obj("Canvas", [comp("Canvas")], children=[
        *extra,
        settings_button(),
        back_key([SETTINGS_BUTTON]),
        minigame_menu(),
        settings_panel(),
        grown_ups_gate(),
        link_notice(),
        screen_fader(),
    ])


CAR_PARTS = {
    # body, front panel, door, wheel
    "new": ("car_body", "car_front_new", "car_door_new", "wheel_new"),
    "damaged": ("car_body_damaged", "car_front_damaged", "car_door_damaged", "wheel_damaged"),
}


def car_parts(kind, layer="Car", order=0, spin=False):
    """The pieces of the car, lined up on its shared 9 x 4.5 canvas: body,
    front panel and door, then the two wheels (or a finished paint job)."""
    if kind.startswith("paint_"):
        pieces = [obj("Body", [sprite("car_" + kind, (9, 4.5), layer=layer, order=order)])]
        wheel = "wheel_new"
    else:
        body, front, door, wheel = CAR_PARTS[kind]
        pieces = [obj("Body", [sprite(body, (9, 4.5), layer=layer, order=order)]),
                  obj("Front", [sprite(front, (9, 4.5), layer=layer, order=order + 1)]),
                  obj("Door", [sprite(door, (9, 4.5), layer=layer, order=order + 1)])]
    for name, x in (("RearWheel", -2.2), ("FrontWheel", 2.4)):
        parts = [sprite(wheel, (1.6, 1.6), layer=layer, order=order + 2)]
        if spin:
            parts.append(comp("LoopingAnimation", kind="spin", period=-0.45))
        pieces.append(obj(name, parts, position=(x, -1.35)))
    return pieces


def scene(name, objects, requires=None):
    """A scene file. REQUIRES: paths of the objects the scene cannot go on
    without; the game refuses the scene, naming the one that is missing."""
    data = {"name": name, "objects": objects}
    if requires:
        data["requires"] = requires
    return data
