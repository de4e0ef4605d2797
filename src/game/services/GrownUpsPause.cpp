/*
 * Saves the global input, back key, time and volume settings, overwrites them to stop the game,
 * and later writes them back; held_ pairs the two calls, so a second Hold cannot save the paused
 * values as the game's own.
 */
#include "game/services/GrownUpsPause.h"

#include "game/audio/SettingsPanel.h"
#include "game/flow/GameManager.h"
#include "platform/sound/AudioListener.h"
#include "platform/time/Time.h"

void GrownUpsPause::Hold(Sound sound) {
    if (held_) return;
    held_ = true;
    hushed_ = sound == Sound::Hushed;
    inputBlocked_ = SettingsPanel::inputBlocked;
    backKeyOpensExit_ = GameManager::backKeyOpensExit;
    timeScale_ = engine::Time::timeScale();
    volume_ = engine::AudioListener::volume();
    SettingsPanel::inputBlocked = true;
    GameManager::backKeyOpensExit = false;  // the back key closes the grown-ups' screen, not the game
    engine::Time::SetTimeScale(0.0f);
    if (hushed_) engine::AudioListener::SetVolume(0.0f);
}

void GrownUpsPause::Release() {
    if (!held_) return;
    held_ = false;
    SettingsPanel::inputBlocked = inputBlocked_;
    GameManager::backKeyOpensExit = backKeyOpensExit_;
    engine::Time::SetTimeScale(timeScale_);
    // Written back only if Hold silenced it, so a volume changed during a Kept hold survives.
    if (hushed_) engine::AudioListener::SetVolume(volume_);
}
