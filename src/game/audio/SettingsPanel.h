// SettingsPanel: the settings panel of a scene (music and sound switches,
// home, close) and the game's input block `inputBlocked`. Opening the panel pauses
// game time, blocks input and silences every sound but the musics and the
// registry's third entry; closing it undoes that. The switches are stored
// (see SoundRegistry), so the next launch starts as they were left.
#pragma once

#include "platform/drawing/Image.h"
#include "platform/input/BackKey.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

class SettingsPanel : public engine::Component {
public:
    engine::Ref<engine::Image> musicOn;
    engine::Ref<engine::Image> musicOff;
    engine::Ref<engine::Image> soundOn;
    engine::Ref<engine::Image> soundOff;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> Home;

    // The input block: true while the settings panel or the rate-us pop-up is open.
    static inline bool inputBlocked = false;

    bool musicActive = false;
    bool soundMuted = false;
    bool machineSound = false;
    bool frySound = false;

    void Start() override;
    // Shows the switch pictures that match the music and sound now (the
    // first frame does it; a panel that opens later again).
    void ShowSwitchStates();
    void OpenSettings();
    void CloseSettings();
    // 1: the music switch; 2: the sound switch; anything else only clicks.
    void SoundMusicBtnClicked(int ind);
    void HomeButton();

    static void Describe(engine::ClassBuilder<SettingsPanel>& c);

private:
    // Shows one picture of a switch and hides the other.
    static void ShowSwitch(const engine::Ref<engine::Image>& shown, const engine::Ref<engine::Image>& hidden);
    // The music entry's source of the running scene: the menu's in scene 0, the stages' elsewhere.
    static bool SceneMusicPlaying();

    engine::BackKey::Closer backKey_;  // while the panel is open, the back key closes it
};
