#!/usr/bin/env python3
"""Writes the game's scene files and build order (content/scenes/*.json,
content/build.json), and the templates (content/prefabs/*.json). The
mini-games' scenes, loaded by name, and their templates are in minigames.py.

The scenes share pieces (the settings panel, the rate-us pop-up, the sound
registry): they live in pieces.py, and each stage that has grown past a few
lines has a module of its own here. Edit these files and run this one again
rather than editing the JSON by hand:

    python3 tools/scenes/make_scenes.py

After writing, it loads every scene it wrote with the game's content check
(`carmakeover --check-content`), when a built game is there (the newest of
build/default/carmakeover and build/release/carmakeover, or the one
CARMAKEOVER_BIN names): a misspelled object, field, method, kind of tool or
sound, or two lists that must match and do not, is one line naming the file
and the field, and the generator exits 1. With no game built it says so
and the test command's content_check does the check.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pieces import *  # noqa: F401,F403  (the shared builders and pieces)
import prefabs  # noqa: E402
import painting  # noqa: E402
import washing  # noqa: E402
from workshop import workshop_scene  # noqa: E402
from decoration import decoration_scene  # noqa: E402
import minigames  # noqa: E402


# --- the scenes -----------------------------------------------------------

CORNER = "Canvas/GrownUpsCorner"
CORNER_SWITCHES = "GrownUpsCornerSwitches"


def grown_ups_corner():
    """The grown-ups' corner behind the gate: the advertising consent, music,
    sound, the privacy page, "start again" (with its confirmation) and
    assisted play, and the grown-ups' texts' language. One row a setting, 90 apart; each setting's state shows
    at a glance on a sliding switch beside its picture."""
    def row(name, y, control, key, words_name="Words"):
        return obj(name, [], position=(0, y), children=[
            control,
            # Left-aligned, starting right of the switches.
            obj(words_name, [words(key, size=38, box=(640, 96), align="Left")], position=(150, 0)),
        ])

    def switch(name, on, off, binding):
        """A picture and a sliding switch, one button; the On or Off child shows."""
        def state(suffix, picture, slider):
            return obj(name + suffix, [image(picture, (88, 88), raycast=False)], position=(-80, 0),
                       active=suffix == "On", children=[
                           obj("Slider", [image(slider, (142, 80), raycast=False)], position=(135, 0)),
                       ])
        return obj(name, [comp("Button", size=[290, 96], onClick=[binding])], position=(-345, 0), children=[
            state("On", on, "switch_on"), state("Off", off, "switch_off"),
        ])

    def push(name, picture, binding):
        return button(name, picture, (-425, 0), (88, 88), [binding])

    rows = obj("Rows", [], children=[
        row("ConsentRow", 145, switch("Consent", "btn_ads_on", "btn_ads_off", bind(CORNER, "GrownUpsCorner", "ConsentSwitch")), "corner.consentUnanswered",
            words_name="ConsentWords"),
        row("MusicRow", 55, switch("CornerMusic", "btn_music_on", "btn_music_off",
                                   bind(CORNER_SWITCHES, "SettingsPanel", "SoundMusicBtnClicked", 1)), "corner.music"),
        row("SoundRow", -35, switch("CornerSound", "btn_sound_on", "btn_sound_off",
                                    bind(CORNER_SWITCHES, "SettingsPanel", "SoundMusicBtnClicked", 2)), "corner.sound"),
        row("AssistRow", -125, switch("Assist", "btn_assist_on", "btn_assist_off", bind(CORNER, "GrownUpsCorner", "AssistSwitch")),
            "corner.assist"),
        row("PrivacyRow", -215, push("CornerPrivacyButton", "btn_privacy", bind(CORNER, "GrownUpsCorner", "ShowPrivacy")),
            "corner.privacy"),
        row("StartAgainRow", -305, push("StartAgainButton", "btn_home", bind(CORNER, "GrownUpsCorner", "StartAgain")),
            "corner.startAgain"),
        row("LanguageRow", -395, push("LanguageButton", "btn_language", bind(CORNER, "GrownUpsCorner", "LanguageSwitch")),
            "corner.language", words_name="LanguageWords"),
    ])
    rows_path = CORNER + "/CornerPanel/Rows/"
    return obj("GrownUpsCorner", [comp(
        "GrownUpsCorner", panel=CORNER + "/CornerPanel",
        consentOn=rows_path + "ConsentRow/Consent/ConsentOn",
        consentOff=rows_path + "ConsentRow/Consent/ConsentOff",
        consentText=rows_path + "ConsentRow/ConsentWords",
        assistOn=rows_path + "AssistRow/Assist/AssistOn",
        assistOff=rows_path + "AssistRow/Assist/AssistOff",
        switches=CORNER_SWITCHES, privacyPage=PRIVACY_PAGE, question="Manager",
        confirmPanel=CORNER + "/CornerPanel/StartAgainCard", languageText=rows_path + "LanguageRow/LanguageWords")], children=[
        obj("CornerPanel", [keeps_banner_away()], active=False, children=[
            obj("CornerBackdrop", screen_layer(INK + "b3")),
            # Tall enough for seven rows below its header strip, a little low so the header keeps the title.
            obj("CornerBoard", [image("panel", (1100, 960))], position=(0, -35)),
            obj("CornerGrownUp", [image("icon_parent", (150, 150), raycast=False)], position=(-440, 325)),
            obj("CornerTitle", [words("corner.title", size=56, box=(700, 100))], position=(30, 320)),
            rows,
            button("CornerCloseButton", "btn_close", (490, 365), (130, 130), [bind(CORNER, "GrownUpsCorner", "Close")]),
            obj("StartAgainCard", [], active=False, children=[
                obj("StartAgainBlack", screen_layer(INK + "99")),
                obj("Board", [image("panel_small", (760, 480))]),
                obj("Question", [words("corner.startAgainQuestion", size=38, box=(660, 190))], position=(0, 40)),
                button("StartAgainYes", "btn_yes", (-150, -140), (150, 150),
                       [bind(CORNER, "GrownUpsCorner", "ConfirmStartAgain")]),
                button("StartAgainNo", "btn_no", (150, -140), (150, 150),
                       [bind(CORNER, "GrownUpsCorner", "KeepEverything")]),
            ]),
        ]),
    ])


PRIVACY_PAGE = "Canvas/PrivacyPage"

# The privacy page, one catalog key a page (content/text/): what is kept, what leaves, how to erase it.
PRIVACY_PAGES = ["privacy.page%d" % page for page in range(1, 6)]


def privacy_page():
    """The privacy page for grown-ups, a few pages with arrows, in front of
    the grown-ups' corner (which opens it) and behind the gate."""
    card = PRIVACY_PAGE + "/PrivacyCard"
    return obj("PrivacyPage", [comp(
        "PrivacyPage", panel=card, pageText=card + "/PageText", pageNumber=card + "/PageNumber",
        previousButton=card + "/PrivacyBackButton", nextButton=card + "/PrivacyNextButton",
        pageKeys=PRIVACY_PAGES)], children=[
        obj("PrivacyCard", [keeps_banner_away()], active=False, children=[
            obj("PrivacyBackdrop", screen_layer(INK + "b3")),
            obj("Board", [image("panel", (1100, 820))]),
            obj("Page", [image("btn_privacy", (140, 140), raycast=False)], position=(-440, 320)),
            obj("PrivacyTitle", [words("privacy.title", size=54, box=(700, 100))], position=(30, 315)),
            obj("PageText", [text("", size=36, box=(940, 470), align="Left")], position=(0, 10)),
            obj("PageNumber", [text("", size=36, box=(200, 70))], position=(0, -295)),
            button("PrivacyBackButton", "btn_next", (-300, -295), (120, 120),
                   [bind(PRIVACY_PAGE, "PrivacyPage", "PreviousPage")], extra=()) | {"rotation": 180},
            button("PrivacyNextButton", "btn_next", (300, -295), (120, 120), [bind(PRIVACY_PAGE, "PrivacyPage", "NextPage")]),
            button("PrivacyCloseButton", "btn_close", (490, 355), (130, 130), [bind(PRIVACY_PAGE, "PrivacyPage", "Close")]),
        ]),
    ])


def corner_switches():
    """The settings panel's logic for the corner's music and sound switches,
    with the corner's pictures. A root object after the Manager, so that the
    menu's own settings handler stays the first one of the scene."""
    base = CORNER + "/CornerPanel/Rows/"
    return obj(CORNER_SWITCHES, [comp("SettingsPanel",
                                      musicOn=base + "MusicRow/CornerMusic/CornerMusicOn",
                                      musicOff=base + "MusicRow/CornerMusic/CornerMusicOff",
                                      soundOn=base + "SoundRow/CornerSound/CornerSoundOn",
                                      soundOff=base + "SoundRow/CornerSound/CornerSoundOff")])


def consent_answer(name, x, key, operation):
    """One answer of the consent question: a plain word button, both alike."""
    return obj(name, [image("btn_word", (440, 144)), comp("Button", onClick=[bind("Manager", "ConsentAndPrivacy", operation)])],
               position=(x, -205), children=[obj("Words", [words(key, size=38, box=(400, 110))], position=(0, 4))])


def main_menu():
    menu_buttons = ["Canvas/TopLeftCorner/SettingsButton", "Canvas/TopRightCorner/ExitButton",
                    "Canvas/BottomLeftCorner/PrivacyButton", "Canvas/BottomRightCorner/RateButton",
                    "Canvas/PlayHolder/PlayButton", "Canvas/BottomRightCorner/GrownUpsButton"]
    canvas = obj("Canvas", [comp("Canvas")], children=[
        settings_button(enabled=False),
        corner("TopRight", [button("ExitButton", "btn_exit", (820, CORNER_Y), (170, 170),
                                   [bind("Manager", "MainMenuManager", "ExitPopUp")], enabled=False)]),
        corner("BottomLeft", [button("PrivacyButton", "btn_privacy", (-820, -400), (150, 150),
                                     [bind("Manager", "MainMenuManager", "PrivacyPanel")], enabled=False)]),
        corner("BottomRight", [button("RateButton", "btn_rate", (820, -400), (150, 150),
                                      [bind("Manager", "MainMenuManager", "RateUs")], enabled=False),
                               # The grown-ups' button, small, beside the rate button: the gate, then the corner.
                               button("GrownUpsButton", "btn_grownups", (655, -410), (115, 115),
                                      [bind(CORNER, "GrownUpsCorner", "Open")])]),
        obj("PlayHolder", position=(-520, 0), children=[
            obj("PlayButton", [image("btn_play", (340, 340)),
                               comp("Button", enabled=False, onClick=[bind("Manager", "MainMenuManager", "Playbtn")]),
                               comp("Animator", enabled=False, clip="pulse")],
                position=(0, -1000)),  # below the bottom edge of every screen until the intro raises it
        ]),
        settings_panel(),
        # Behind the privacy panel, which it opens.
        grown_ups_corner(),
        # The consent question, asked behind the gate (and by the grown-ups'
        # corner, in front of which it lies): two answers alike, in words.
        obj("ConsentPanel", [*screen_layer(INK + "a6"), keeps_banner_away()], active=False, children=[
            obj("Board", [image("panel", (1000, 700))]),
            obj("Parent", [image("icon_parent", (150, 150), raycast=False)], position=(0, 215)),
            obj("Question", [words("consent.question", size=36, box=(860, 200))], position=(0, 30)),
            consent_answer("PersonalisedAdsButton", -235, "consent.personalised", "Accept"),
            consent_answer("NonPersonalisedAdsButton", 235, "consent.nonPersonalised", "Decline"),
        ]),
        obj("PolicyPanel", [*screen_layer(INK + "8c"), keeps_banner_away()], active=False, children=[
            obj("Board", [image("panel", (900, 650))]),
            obj("Shield", [image("btn_privacy", (170, 170), raycast=False)], position=(0, 170)),
            obj("Promise", [words("policy.promise", size=36, box=(780, 200))], position=(0, -10)),
            button("OkButton", "btn_ok", (0, -215), (260, 120), [bind("Manager", "MainMenuManager", "PolicyOk"),
                                                                 bind("Manager", "ConsentAndPrivacy", "PrivacyOkay")]),
        ]),
        privacy_page(),
        *rate_us_pieces(),
        # The exit question (the back key: the latest wish) lies in front of the rate-us card.
        obj("ExitBlack", screen_layer(INK + "99"), active=False),
        obj("ExitPopBg", [keeps_banner_away()], position=(0, 110), active=False, children=[
            obj("Board", [image("panel_small", (700, 450))]),
            obj("Door", [image("btn_exit", (170, 170), raycast=False)], position=(0, 90)),
            button("YesButton", "btn_yes", (-150, -110), (170, 170), [bind("Manager", "ExitPopUp", "YesButton")]),
            button("NoButton", "btn_no", (150, -110), (170, 170), [bind("Manager", "ExitPopUp", "NoButton")]),
        ]),
        # The opening picture, in front of everything; it fades away.
        obj("Splash", [image("splash_screen", (2600, 1489), raycast=False), comp("FadingSplash", fadeSeconds=SPLASH_SECONDS)]),
    ])
    manager = obj("Manager", [
        comp("MainMenuManager",
             play="Canvas/PlayHolder/PlayButton", title="TitleHolder/Title", car="Car",
             settingsBtn="Canvas/TopLeftCorner/SettingsButton", rateBtn="Canvas/BottomRightCorner/RateButton",
             policyPanel="Canvas/BottomLeftCorner/PrivacyButton", exitBtn="Canvas/TopRightCorner/ExitButton", playPolicyPanel="Canvas/PolicyPanel",
             privacyPage=PRIVACY_PAGE, exitPanel="Canvas/ExitPopBg",
             ExitPopBg="Canvas/ExitPopBg", blackTexture="Canvas/ExitBlack", arrayToHideForExit=menu_buttons,
             storePageUrl=STORE_PAGE, **MENU_INTRO),
        settings_component(),
        comp("ExitPopUp", ExitPopBg="Canvas/ExitPopBg", blackTexture="Canvas/ExitBlack", arrayOfButtonsToHide=menu_buttons),
        rate_us_component(),
        comp("ConsentAndPrivacy", consentPanel="Canvas/ConsentPanel", privacyPanel="Canvas/PolicyPanel", askDelay=SPLASH_SECONDS),
    ])
    return scene("Main Menu", [
        sound_registry(),
        ads_manager(),
        background("bg_menu"),
        # Low enough that the title, bobbing, stays below the banner's strip.
        obj("TitleHolder", position=(0, 1.15), children=[
            obj("Title", [sprite("title_banner", (11, 3), layer="Foreground"), comp("Animator", enabled=False, clip="bob")],
                position=(-0.4, 7.5), scale=(0.75, 0.75), children=[
                    obj("TitleCar", position=(0, 0.05), scale=(0.3, 0.3), children=car_parts("paint_red", layer="Foreground", order=1)),
                    obj("StarLeft", [sprite("star_burst", (0.9, 0.9), layer="Foreground", order=5),
                                     comp("LoopingAnimation", kind="spin", period=6)], position=(-2.3, 0.15)),
                    obj("StarRight", [sprite("star_burst", (0.9, 0.9), layer="Foreground", order=5),
                                      comp("LoopingAnimation", kind="spin", period=-6)], position=(2.3, 0.15)),
                ]),
        ]),
        obj("Car", position=(-15, -1.57), scale=(0.6, 0.6), children=car_parts("new")),  # off the widest screen
        canvas,
        manager,
        corner_switches(),
    ])


def loading_screen():
    return scene("Loading Scene", [
        background("bg_loading"),
        obj("Canvas", [comp("Canvas")], children=[
            obj("LoadingPanel", [], active=False, children=[
                obj("Hourglass", [image("icon_hourglass", (240, 240), raycast=False),
                                  comp("LoopingAnimation", kind="sway", amplitude=12, period=1.6)], position=(0, 80)),
            ]),
            obj("LoadingAdPanel", [], active=False, children=[
                obj("AdSign", [image("icon_ad", (240, 240), raycast=False),
                               comp("LoopingAnimation", kind="pulse", amplitude=0.08, period=1.0)], position=(0, 80)),
            ]),
            obj("BarFrame", [image("bar_frame", (1000, 90), raycast=False)], position=(0, -300)),
            obj("BarFill", [image("bar_fill", (980, 70), raycast=False, fillMethod="Horizontal", fillAmount=0)],
                position=(0, -300)),
        ]),
        obj("Manager", [comp("LoadingScene", fillBar="Canvas/BarFill", loading="Canvas/LoadingPanel",
                             loadingAd="Canvas/LoadingAdPanel", halfSeconds=LOADING_HALF_SECONDS)]),
    ])


# The main menu's intro, one move after the other: the title drops in (local),
# the car drives in (world), the play button rises (local).
MENU_INTRO = dict(titleDropsTo=[-0.4, 1.64, 0], titleSeconds=0.2, carDrivesTo=[1.89, -1.57, 0], carSeconds=2.0,
                  playRisesTo=[0, -290, 0], playSeconds=0.5)
SPLASH_SECONDS = 2.0  # the main menu's opening picture fading away
LOADING_HALF_SECONDS = 2.0  # each half of the loading screen's bar
ACCIDENT_HAND_OFF = 1.5  # from the crash's end to the workshop


def accident_scene():
    car = obj("Car", [comp("Animator", clip="accident_drive"),
                      comp("AccidentManager", handOffDelay=ACCIDENT_HAND_OFF)],
              position=(-12, -1.8), scale=(0.6, 0.6), children=[
                  obj("CleanCar", [comp("Animator", clip="accident_clean")], children=car_parts("new", order=10, spin=True)),
                  obj("DamagedCar", [comp("Animator", clip="accident_damaged")], children=car_parts("damaged", order=0)),
              ])
    smoke = obj("Smoke", [comp("ParticleSystem", playOnAwake=True, startDelay=1.5, loop=False, duration=1.4,
                               burstCount=10, rateOverTime=9, startLifetime=1.6, startSpeed=1.1, spreadAngle=70,
                               direction=100, gravity=-0.4, startSize=0.7, endSize=1.9, startColor="#ffffffe6",
                               endColor="#c9e6f700", sprite="smoke_puff", sortingLayer="Effects")],
                position=(5.0, -0.9))
    bang = obj("Bang", [sprite("star_burst", (2, 2), layer="Effects"), comp("Animator", clip="accident_bang")],
               position=(5.3, -0.6))
    return scene("Accident Scene", [
        background("bg_road"),
        obj("Pole", [sprite("obstacle_pole", (1.5, 5), layer="Default")], position=(5.9, -0.9), scale=(0.7, 0.7)),
        car,
        smoke,
        bang,
        stage_canvas(),
        obj("Manager", [settings_component()]),
    ], requires=["Car"])


SCENES = [
    ("Main Menu", "scenes/main_menu.json", main_menu),
    ("Loading Scene", "scenes/loading.json", loading_screen),
    ("Accident Scene", "scenes/accident.json", accident_scene),
    ("Workshop Scene", "scenes/workshop.json", workshop_scene),
    ("Wash Scene", "scenes/washing.json", washing.washing_scene),
    ("Paint Scene", "scenes/painting.json", painting.painting_scene),
    ("Decoration Scene", "scenes/decoration.json", decoration_scene),
]


# Scenes loaded by name only (the mini-games), and the templates.
NAMED_SCENES = minigames.SCENES
PREFABS = prefabs.PREFABS + minigames.PREFABS


# The first field of every file written: the loaders ignore it.
GENERATED_BY = {"_generatedBy": "tools/scenes/make_scenes.py (edit the generator and run it again, not this file)"}
SHORT_LINE = 100  # a list of plain values up to this many characters stays on one line


def to_text(value, indent=0):
    """JSON with one field a line, but short lists of plain values (a
    position, a colour, a size) on one line."""
    pad = " " * indent
    inner = " " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        fields = [inner + json.dumps(k) + ": " + to_text(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(fields) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if all(not isinstance(v, (dict, list)) for v in value):
            line = "[" + ", ".join(json.dumps(v) for v in value) + "]"
            if len(line) + indent <= SHORT_LINE:
                return line
        return "[\n" + ",\n".join(inner + to_text(v, indent + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value)


def write_json(file, data):
    path = os.path.join(CONTENT, file)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(to_text({**GENERATED_BY, **data}))
        f.write("\n")


def built_game():
    """The game binary to check the content with, or None."""
    named = os.environ.get("CARMAKEOVER_BIN")
    if named:
        return named
    root = os.path.dirname(CONTENT)
    built = [os.path.join(root, "build", preset, "carmakeover") for preset in ("default", "release")]
    built = [b for b in built if os.access(b, os.X_OK)]
    return max(built, key=os.path.getmtime) if built else None


def check_content():
    """Loads every scene written with the game's content check; its exit code."""
    game = built_game()
    if game is None:
        print("make_scenes: no game built to check the scenes with (the test command's content_check does it)")
        return 0
    run = subprocess.run([game, "--check-content", "--content", CONTENT])
    if run.returncode != 0:
        print("make_scenes: the content check (" + game + ") found the faults above", file=sys.stderr)
    return run.returncode


def main():
    for file, build in PREFABS:
        write_json(file, build())
    for _, file, build in SCENES + NAMED_SCENES:
        write_json(file, build())
    write_json("build.json", {"scenes": [{"name": n, "file": file} for n, file, _ in SCENES],
                              "named": [{"name": n, "file": file} for n, file, _ in NAMED_SCENES]})
    return check_content()


if __name__ == "__main__":
    sys.exit(main())
