/*
 * Runs the settings panel and its music and sound switches on top of the AudioManager's state.
 * SettingPanel and CrossBtn are a pair: the first stops game time, silences the listener and hands
 * the back key to the second, which puts these back. HomeButton leaves by another way and so
 * restores time and volume itself. The switch pictures follow what the AudioManager is really
 * doing, not flags remembered here.
 */
#include "audio/SettingHandler.h"

#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "flow/LoadingScene.h"
#include "platform/core/AudioListener.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
void SetObjectActive(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}
}  // namespace

void SettingHandler::ShowSwitch(const engine::Ref<engine::Image>& shown, const engine::Ref<engine::Image>& hidden) {
    SetObjectActive(shown, true);
    SetObjectActive(hidden, false);
}

// Scene 0 uses entry 0 and all other scenes entry 1. A missing manager, entry or source counts as
// not playing: with a single sound in scene 3, entry 1 is out of range and the answer is false.
bool SettingHandler::SceneMusicPlaying() {
    AudioManager* registry = AudioManager::instance;
    const std::size_t entry = engine::SceneManager::GetActiveSceneIndex() == 0 ? 0 : 1;
    if (registry == nullptr || registry->sounds.size() <= entry) return false;
    const auto& source = registry->sounds[entry].source;
    return source && source->isPlaying();
}

void SettingHandler::Start() { ShowSwitchStates(); }

// Works without an AudioManager too: the music then shows as off and the sound as on.
void SettingHandler::ShowSwitchStates() {
    if (SceneMusicPlaying()) ShowSwitch(musicOn, musicOff);
    else ShowSwitch(musicOff, musicOn);
    if (AudioManager::instance != nullptr && AudioManager::instance->isSoundMute) ShowSwitch(soundOff, soundOn);
    else ShowSwitch(soundOn, soundOff);
}

void SettingHandler::SettingPanel() {
    AudioManager::instance->Play("Click");
    GameManager::stopEscacpe = false;
    isDrag = true;
    engine::Time::SetTimeScale(0.0f);
    if (Setpanel) Setpanel->SetActive(true);
    // The first function tells whether the entry applies, here while the panel is really visible;
    // the second is what the key does. The handle is kept in backKey_ so that CrossBtn can drop
    // it.
    backKey_ = engine::BackKey::Push([this] { return Setpanel && Setpanel->activeInHierarchy(); },
                                     [this] { CrossBtn(); });
    // The musics and the third entry stay audible over the silenced listener.
    auto& sounds = AudioManager::instance->sounds;
    // Entries that do not exist or have no source are passed over, so a shorter list is fine.
    // CrossBtn leaves the flag set on these sources.
    for (std::size_t entry : {std::size_t{1}, std::size_t{0}, std::size_t{2}}) {
        if (entry < sounds.size() && sounds[entry].source) sounds[entry].source->ignoreListenerVolume = true;
    }
    engine::AudioListener::SetVolume(0.0f);
}

void SettingHandler::CrossBtn() {
    backKey_ = {};
    GameManager::stopEscacpe = true;
    AudioManager::instance->Play("Click");
    isDrag = false;
    engine::Time::SetTimeScale(1.0f);
    if (Setpanel) Setpanel->SetActive(false);
    engine::AudioListener::SetVolume(1.0f);
}

// The click is asked for before the switch changes, so it is played under the old mute state. An
// ind other than 1 or 2 changes nothing.
void SettingHandler::SoundMusicBtnClicked(int ind) {
    AudioManager::instance->Play("Click");
    if (ind == 2) {
        const bool muted = AudioManager::instance->isSoundMute;
        // activeSound takes the new mute state, so true means the sounds are now off. If
        // isSoundMute was false, both end up true and the off picture shows.
        activeSound = !muted;
        if (muted) ShowSwitch(soundOn, soundOff);
        else ShowSwitch(soundOff, soundOn);
        AudioManager::instance->isSoundMute = activeSound;
    } else if (ind == 1) {
        // Read before BgController is called, since that call changes the answer; the picture and
        // the new state are both the opposite of this value.
        const bool playing = SceneMusicPlaying();
        musicActive = !playing;
        if (playing) {
            ShowSwitch(musicOff, musicOn);
            AudioManager::instance->BgController(false);
        } else {
            ShowSwitch(musicOn, musicOff);
            AudioManager::instance->BgController(true);
        }
    }
}

// Time scale and listener volume belong to the engine, not to this panel, so they are restored
// here before leaving; otherwise the next scene would start with time stopped and no sound.
// sceneInd is set before the load is requested.
void SettingHandler::HomeButton() {
    GameManager::homeBtn = true;
    isDrag = false;
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    LoadingScene::sceneInd = 0;
    engine::SceneManager::LoadScene(1);
    AudioManager::instance->Play("Click");
}

void SettingHandler::Describe(engine::ClassBuilder<SettingHandler>& c) {
    c.Field("musicOn", &SettingHandler::musicOn)
        .Field("musicOff", &SettingHandler::musicOff)
        .Field("soundOn", &SettingHandler::soundOn)
        .Field("soundOff", &SettingHandler::soundOff)
        .Field("Setpanel", &SettingHandler::Setpanel)
        .Field("Home", &SettingHandler::Home)
        .Field("musicActive", &SettingHandler::musicActive)
        .Field("activeSound", &SettingHandler::activeSound)
        .Field("machineSound", &SettingHandler::machineSound)
        .Field("frySound", &SettingHandler::frySound)
        .Method("SettingPanel", &SettingHandler::SettingPanel)
        .Method("CrossBtn", &SettingHandler::CrossBtn)
        .Method("SoundMusicBtnClicked", &SettingHandler::SoundMusicBtnClicked)
        .Method("HomeButton", &SettingHandler::HomeButton);
}
