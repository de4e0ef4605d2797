/*
 * Opens and closes the settings panel, works its two switches and leads home. OpenSettings and
 * CloseSettings are a pair over global state: the input block, the time scale, the listener volume
 * and backKeyOpensExit change in the first and change back in the second. HomeButton leaves
 * without CloseSettings, so it lifts the block, the pause and the silence itself. The music switch
 * follows whether the scene's music is really playing, the sound switch follows the registry's
 * isSoundMute.
 */
#include "game/audio/SettingsPanel.h"

#include "game/audio/SoundRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneTable.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/sound/AudioListener.h"
#include "platform/time/Time.h"

namespace {
void SetObjectActive(const engine::Ref<engine::Image>& image, bool on) {
    // An image left unset in the scene is passed over.
    if (image) image->gameObject()->SetActive(on);
}
}  // namespace

void SettingsPanel::ShowSwitch(const engine::Ref<engine::Image>& shown, const engine::Ref<engine::Image>& hidden) {
    SetObjectActive(shown, true);
    SetObjectActive(hidden, false);
}

bool SettingsPanel::SceneMusicPlaying() {
    SoundRegistry* registry = SoundRegistry::instance;
    const std::size_t entry = engine::SceneManager::GetActiveSceneIndex() == 0 ? 0 : 1;
    // Without a registry, or with too few entries, the music counts as off; scene 3, for instance,
    // uses entry 1 and needs at least two entries.
    if (registry == nullptr || registry->sounds.size() <= entry) return false;
    const auto& source = registry->sounds[entry].source;
    return source && source->isPlaying();
}

void SettingsPanel::Start() { ShowSwitchStates(); }

void SettingsPanel::ShowSwitchStates() {
    if (SceneMusicPlaying()) ShowSwitch(musicOn, musicOff);
    else ShowSwitch(musicOff, musicOn);
    if (SoundRegistry::instance != nullptr && SoundRegistry::instance->isSoundMute) ShowSwitch(soundOff, soundOn);
    else ShowSwitch(soundOn, soundOff);
}

void SettingsPanel::OpenSettings() {
    SoundRegistry::instance->Play("Click");
    GameManager::backKeyOpensExit = false;
    inputBlocked = true;
    engine::Time::SetTimeScale(0.0f);
    if (panel) panel->SetActive(true);
    // The registration stays in backKey_ for as long as the panel is open, and its first function
    // ties it to the panel really being shown.
    backKey_ = engine::BackKey::Push([this] { return panel && panel->activeInHierarchy(); },
                                     [this] { CloseSettings(); });
    // The musics and the third entry stay audible over the silenced listener.
    auto& sounds = SoundRegistry::instance->sounds;
    for (std::size_t entry : {std::size_t{1}, std::size_t{0}, std::size_t{2}}) {
        if (entry < sounds.size() && sounds[entry].source) sounds[entry].source->ignoreListenerVolume = true;
    }
    engine::AudioListener::SetVolume(0.0f);
}

void SettingsPanel::CloseSettings() {
    // An empty closer gives up the back key taken in OpenSettings.
    backKey_ = {};
    GameManager::backKeyOpensExit = true;
    SoundRegistry::instance->Play("Click");
    inputBlocked = false;
    engine::Time::SetTimeScale(1.0f);
    if (panel) panel->SetActive(false);
    engine::AudioListener::SetVolume(1.0f);
}

void SettingsPanel::SoundMusicBtnClicked(int ind) {
    // Goes by the state before the switch: while sounds are muted, the press that turns them on
    // again asks for a click that Play drops.
    SoundRegistry::instance->Play("Click");
    if (ind == 2) {
        // The registry keeps "muted" but the store keeps "on", hence the opposite signs below:
        // from isSoundMute false, a press sets it to true and stores 0.
        const bool muted = SoundRegistry::instance->isSoundMute;
        soundMuted = !muted;
        if (muted) ShowSwitch(soundOn, soundOff);
        else ShowSwitch(soundOff, soundOn);
        SoundRegistry::instance->isSoundMute = soundMuted;
        SoundRegistry::StoreSwitch(SoundRegistry::kSoundOnKey, !soundMuted);
    } else if (ind == 1) {
        // Read before SwitchMusic changes it. Switching off stops both musics, while switching on
        // starts only the one that belongs to the running scene.
        const bool playing = SceneMusicPlaying();
        musicActive = !playing;
        if (playing) {
            ShowSwitch(musicOff, musicOn);
            SoundRegistry::instance->SwitchMusic(false);
        } else {
            ShowSwitch(musicOn, musicOff);
            SoundRegistry::instance->SwitchMusic(true);
        }
        SoundRegistry::StoreSwitch(SoundRegistry::kMusicOnKey, musicActive);
    }
}

void SettingsPanel::HomeButton() {
    GameManager::homeTrip = true;
    // The block, the time scale and the listener volume are not tied to this panel's scene; left
    // as they are, the next scene would begin blocked, paused and silent.
    inputBlocked = false;
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    scenes::HandOffTo(scenes::Stage::MainMenu);
    SoundRegistry::instance->Play("Click");
}

void SettingsPanel::Describe(engine::ClassBuilder<SettingsPanel>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click");
    c.Field("musicOn", &SettingsPanel::musicOn)
        .Field("musicOff", &SettingsPanel::musicOff)
        .Field("soundOn", &SettingsPanel::soundOn)
        .Field("soundOff", &SettingsPanel::soundOff)
        .Field("panel", &SettingsPanel::panel)
        .Field("Home", &SettingsPanel::Home)
        .Field("musicActive", &SettingsPanel::musicActive)
        .Field("soundMuted", &SettingsPanel::soundMuted)
        .Field("machineSound", &SettingsPanel::machineSound)
        .Field("frySound", &SettingsPanel::frySound)
        .Method("OpenSettings", &SettingsPanel::OpenSettings)
        .Method("CloseSettings", &SettingsPanel::CloseSettings)
        .Method("SoundMusicBtnClicked", &SettingsPanel::SoundMusicBtnClicked)
        .Method("HomeButton", &SettingsPanel::HomeButton);
}
