#!/usr/bin/env python3
"""Writes the game's scene files and build order (content/scenes/*.json,
content/build.json).

The scenes share pieces (the settings panel, the rate-us pop-up, the sound
registry), so they are composed here once and written out; edit this file
and run it again rather than editing the JSON by hand:

    python3 tools/scenes/make_scenes.py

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


def backdrop(name="Backdrop", alpha=0.55):
    """A dark layer over the whole screen that takes every touch behind a panel."""
    return obj(name, [image(None, (1920, 1080), color=INK + "%02x" % int(alpha * 255))])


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
]


def sound_registry():
    entries = [{"name": n, "clip": f, "volum": v, "loop": l, "playOnAwake": a} for n, f, v, l, a in SOUNDS]
    return obj("AudioManager", [comp("AudioManager", sounds=entries)])


def ads_manager():
    return obj("AdsManager", [comp(
        "MobAdsNetwork",
        PackageName=PACKAGE,
        InterstitialIds=[
            "ca-app-pub-3940256099942544/1033173712",
            "ca-app-pub-3940256099942544/8691691433",
            "ca-app-pub-3940256099942544/4411468910",
        ],
    )])


def settings_button(position=(-820, 400), enabled=True):
    return button("SettingsButton", "btn_settings", position, (170, 170),
                  [bind("Manager", "SettingHandler", "SettingPanel")], enabled=enabled)


def settings_panel():
    """The same settings panel in every scene that has one."""
    def toggle(name, x, arg, on, off):
        return obj(name, [comp("Button", size=[220, 220],
                               onClick=[bind("Manager", "SettingHandler", "SoundMusicBtnClicked", arg)])],
                   position=(x, 30), children=[
                       obj(name + "On", [image(on, (200, 200), raycast=False)]),
                       obj(name + "Off", [image(off, (200, 200), raycast=False)], active=False),
                   ])

    return obj("SettingsPanel", [image(None, (1920, 1080), color=INK + "8c")], active=False, children=[
        obj("Board", [image("panel", (900, 650))]),
        toggle("Music", -180, 1, "btn_music_on", "btn_music_off"),
        toggle("Sound", 180, 2, "btn_sound_on", "btn_sound_off"),
        button("HomeButton", "btn_home", (0, -200), (170, 170), [bind("Manager", "SettingHandler", "HomeButton")]),
        button("CloseButton", "btn_close", (395, 270), (130, 130), [bind("Manager", "SettingHandler", "CrossBtn")]),
    ])


def setting_handler():
    return comp("SettingHandler",
                musicOn="Canvas/SettingsPanel/Music/MusicOn",
                musicOff="Canvas/SettingsPanel/Music/MusicOff",
                soundOn="Canvas/SettingsPanel/Sound/SoundOn",
                soundOff="Canvas/SettingsPanel/Sound/SoundOff",
                Setpanel="Canvas/SettingsPanel",
                Home="Canvas/SettingsPanel/HomeButton")


def rate_us_pieces():
    """The dimming layer (tweened in) and the pop-up with its rate and later buttons."""
    return [
        obj("RateBlack", [image(None, (1920, 1080), color="#ffffff00", raycast=False)]),
        obj("RateUsPopUp", [], active=False, children=[
            obj("Board", [image("panel_small", (700, 450))]),
            obj("Stars", [image("star_burst", (220, 220), raycast=False), comp("LoopingAnimation", kind="pulse", amplitude=0.08, period=1.2)],
                position=(0, 80)),
            button("RateNowButton", "btn_rate", (-150, -120), (170, 170), [bind("Manager", "RateUsScript", "rateUsButton")]),
            button("LaterButton", "btn_later", (150, -120), (240, 112), [bind("Manager", "RateUsScript", "WillRateUsLaterButton")]),
        ]),
    ]


def rate_us_script():
    return comp("RateUsScript", blackTexture="Canvas/RateBlack", rateUsPopUp="Canvas/RateUsPopUp",
                isCounterBased=True, afterHowMuchIteration=2, storePageUrl=STORE_PAGE)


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


def scene(name, objects):
    return {"name": name, "objects": objects}


# --- the scenes -----------------------------------------------------------

def main_menu():
    menu_buttons = ["Canvas/SettingsButton", "Canvas/ExitButton", "Canvas/PrivacyButton", "Canvas/RateButton",
                    "Canvas/PlayHolder/PlayButton"]
    canvas = obj("Canvas", [comp("Canvas")], children=[
        settings_button(enabled=False),
        button("ExitButton", "btn_exit", (820, 400), (170, 170), [bind("Manager", "MainMenuManager", "ExitPopUp")], enabled=False),
        button("PrivacyButton", "btn_privacy", (-820, -400), (150, 150), [bind("Manager", "MainMenuManager", "PrivacyPanel")], enabled=False),
        button("RateButton", "btn_rate", (820, -400), (150, 150), [bind("Manager", "MainMenuManager", "RateUs")], enabled=False),
        obj("PlayHolder", position=(-520, 0), children=[
            obj("PlayButton", [image("btn_play", (340, 340)),
                               comp("Button", enabled=False, onClick=[bind("Manager", "MainMenuManager", "Playbtn")]),
                               comp("Animator", enabled=False, clip="pulse")],
                position=(0, -800)),
        ]),
        settings_panel(),
        # The consent question lies behind the privacy panel and the exit pop-up,
        # so both can be read and answered while it waits for a grown-up.
        obj("ConsentPanel", [image(None, (1920, 1080), color=INK + "a6")], active=False, children=[
            obj("Board", [image("panel", (900, 650))]),
            obj("Parent", [image("icon_parent", (170, 170), raycast=False)], position=(0, 175)),
            obj("Question", [text("Grown-ups: may the ads be picked for you? Choose no for plain ads.", size=40, box=(780, 170))],
                position=(0, -5)),
            button("AcceptButton", "btn_yes", (-170, -200), (160, 160), [bind("Manager", "ConcentAndPolicy", "Accept")]),
            button("DeclineButton", "btn_no", (170, -200), (160, 160), [bind("Manager", "ConcentAndPolicy", "Decline")]),
            button("PrivacyLink", "icon_shield", (375, 255), (110, 110), [bind("Manager", "ConcentAndPolicy", "ShowPrivacy")]),
        ]),
        obj("PolicyPanel", [image(None, (1920, 1080), color=INK + "8c")], active=False, children=[
            obj("Board", [image("panel", (900, 650))]),
            obj("Shield", [image("icon_shield", (170, 170), raycast=False)], position=(0, 170)),
            obj("Promise", [text("A game for little drivers. We collect no personal data, and ads are only for grown-ups.",
                                 size=40, box=(760, 170))], position=(0, -10)),
            button("OkButton", "btn_ok", (0, -215), (260, 120), [bind("Manager", "MainMenuManager", "PolicyOk"),
                                                                 bind("Manager", "ConcentAndPolicy", "PrivacyOkay")]),
        ]),
        obj("ExitBlack", [image(None, (1920, 1080), color=INK + "99")], active=False),
        obj("ExitPopBg", [], active=False, children=[
            obj("Board", [image("panel_small", (700, 450))]),
            obj("Door", [image("btn_exit", (170, 170), raycast=False)], position=(0, 90)),
            button("YesButton", "btn_yes", (-150, -110), (170, 170), [bind("Manager", "ExitPopUp", "YesButton")]),
            button("NoButton", "btn_no", (150, -110), (170, 170), [bind("Manager", "ExitPopUp", "NoButton")]),
        ]),
        *rate_us_pieces(),
    ])
    manager = obj("Manager", [
        comp("MainMenuManager",
             play="Canvas/PlayHolder/PlayButton", title="TitleHolder/Title", car="Car",
             SettinBtn="Canvas/SettingsButton", RateBTN="Canvas/RateButton", policyPanel="Canvas/PrivacyButton",
             exitBtn="Canvas/ExitButton", playPolicyPanel="Canvas/PolicyPanel", exitPanel="Canvas/ExitPopBg",
             ExitPopBg="Canvas/ExitPopBg", blackTexture="Canvas/ExitBlack", arrayToHideForExit=menu_buttons,
             storePageUrl=STORE_PAGE),
        setting_handler(),
        comp("ExitPopUp", ExitPopBg="Canvas/ExitPopBg", blackTexture="Canvas/ExitBlack", arrayOfButtonsToHide=menu_buttons),
        rate_us_script(),
        comp("ConcentAndPolicy", consentPanel="Canvas/ConsentPanel", privacyPanel="Canvas/PolicyPanel"),
    ])
    return scene("Main Menu", [
        sound_registry(),
        ads_manager(),
        obj("Background", [sprite("bg_menu", (17.78, 10), layer="Background")]),
        obj("TitleHolder", position=(0, 1.6), children=[
            obj("Title", [sprite("title_banner", (11, 3), layer="Foreground"), comp("Animator", enabled=False, clip="bob")],
                position=(-0.4, 7.5), scale=(0.75, 0.75), children=[
                    obj("TitleCar", position=(0, 0.05), scale=(0.3, 0.3), children=car_parts("paint_red", layer="Foreground", order=1)),
                    obj("StarLeft", [sprite("star_burst", (0.9, 0.9), layer="Foreground", order=5),
                                     comp("LoopingAnimation", kind="spin", period=6)], position=(-2.3, 0.15)),
                    obj("StarRight", [sprite("star_burst", (0.9, 0.9), layer="Foreground", order=5),
                                      comp("LoopingAnimation", kind="spin", period=-6)], position=(2.3, 0.15)),
                ]),
        ]),
        obj("Car", position=(-14, -1.57), scale=(0.6, 0.6), children=car_parts("new")),
        canvas,
        manager,
    ])


def loading_screen():
    return scene("Loading Scene", [
        obj("Background", [sprite("bg_loading", (17.78, 10), layer="Background")]),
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
                             loadingAd="Canvas/LoadingAdPanel")]),
    ])


def stage_canvas(extra=()):
    return obj("Canvas", [comp("Canvas")], children=[
        *extra,
        settings_button(),
        settings_panel(),
        *rate_us_pieces(),
    ])


def accident_scene():
    car = obj("Car", [comp("Animator", clip="accident_drive"), comp("AccidentManager")],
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
        obj("Background", [sprite("bg_road", (17.78, 10), layer="Background")]),
        obj("Pole", [sprite("obstacle_pole", (1.5, 5), layer="Default")], position=(5.9, -0.9), scale=(0.7, 0.7)),
        car,
        smoke,
        bang,
        stage_canvas(),
        obj("Manager", [setting_handler(), rate_us_script()]),
    ])


def placeholder_stage(name, background, car_kind, next_scene, started, completed, ignores_block=False):
    """A stage whose tools are not built yet: the car, and a Next button."""
    return scene(name, [
        obj("Background", [sprite(background, (17.78, 10), layer="Background")]),
        obj("Car", [comp("LoopingAnimation", kind="bob", amplitude=0.05, period=2.0)],
            position=(0, -1.6), scale=(0.7, 0.7), children=car_parts(car_kind)),
        stage_canvas([
            button("NextButton", "btn_next", (760, -380), (220, 220), [bind("Manager", "StageHandOff", "NextBtnPressed")],
                   extra=[comp("LoopingAnimation", kind="pulse", amplitude=0.06, period=1.2)]),
        ]),
        obj("Manager", [setting_handler(), rate_us_script(),
                        comp("StageHandOff", nextScene=next_scene, startedReport=started, completedReport=completed,
                             ignoresInputBlock=ignores_block)]),
    ])


SCENES = [
    ("Main Menu", "scenes/main_menu.json", main_menu),
    ("Loading Scene", "scenes/loading.json", loading_screen),
    ("Accident Scene", "scenes/accident.json", accident_scene),
    ("Workshop Scene", "scenes/workshop.json", lambda: placeholder_stage("Workshop Scene", "bg_loading", "damaged", 4,
                                                                         "WorkShop Scene Started", "WorkShop Scene Completed", True)),
    ("Wash Scene", "scenes/washing.json", lambda: placeholder_stage("Wash Scene", "bg_road", "new", 5,
                                                                    "Wash Scene Started", "Wash Scene Completed")),
    ("Paint Scene", "scenes/painting.json", lambda: placeholder_stage("Paint Scene", "bg_loading", "paint_blue", 6,
                                                                       "Paint Scene Started", "Paint Scene Completed")),
    ("Decoration Scene", "scenes/decoration.json", lambda: placeholder_stage("Decoration Scene", "bg_menu", "paint_red", 0,
                                                                                 "Decoaration Scene Started",
                                                                                 "Decoration Manager Completed")),
]


def main():
    os.makedirs(os.path.join(CONTENT, "scenes"), exist_ok=True)
    for _, file, build in SCENES:
        with open(os.path.join(CONTENT, file), "w") as f:
            json.dump(build(), f, indent=1)
            f.write("\n")
    with open(os.path.join(CONTENT, "build.json"), "w") as f:
        json.dump({"scenes": [{"name": n, "file": file} for n, file, _ in SCENES], "named": []}, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
