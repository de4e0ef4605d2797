/*
 * Shows and hides the question and keeps the back key's registration in step with it. Update polls
 * each frame, because the panel can also be opened from outside this class; while it is open, a
 * registered closer turns the back key into NoButton.
 */
#include "game/menus/ExitPopUp.h"

#include "game/audio/SoundRegistry.h"
#include "game/flow/GameManager.h"
#include "game/services/AnalyticsReporter.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/objects/ClassInfo.h"

using engine::SetActive;

void ExitPopUp::Start() {
    SetActive(ExitPopBg, false);
    SetActive(blackTexture, false);
}

void ExitPopUp::Update() {
    // The main menu's exit button opens the same question.
    if (open() && !backKey_.held()) backKey_ = engine::BackKey::Push([this] { return open(); }, [this] { NoButton(); });
    // Covers a panel that was hidden without NoButton, so that the registration does not outlast
    // the question.
    if (!open() && backKey_.held()) backKey_ = {};
    if (!GameManager::backKeyOpensExit || !engine::Input::GetBackKey()) return;
    // Leaves a question that is already up alone, so the click and the hiding of the buttons
    // happen once for each opening.
    if (!ExitPopBg || ExitPopBg->activeSelf()) return;
    GameManager::backKeyOpensExit = true;
    engine::Log::Info("Exit Button Pressed");
    SetActive(ExitPopBg, true);
    SetActive(blackTexture, true);
    SoundRegistry::instance->Play("Click");
    for (const auto& object : arrayOfButtonsToHide) SetActive(object, false);
    // Registered at once rather than in the next Update, so the next press already answers "stay".
    backKey_ = engine::BackKey::Push([this] { return open(); }, [this] { NoButton(); });
}

void ExitPopUp::YesButton() {
    SoundRegistry::instance->Play("Click");
    // Reported before Quit, while the game is still running.
    AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::QuitedGame, "Quit Game From Main Menu");
    engine::Device::Quit();
}

void ExitPopUp::NoButton() {
    backKey_ = {};
    SoundRegistry::instance->Play("Click");
    SetActive(ExitPopBg, false);
    SetActive(blackTexture, false);
    // Switches on every listed object, whatever its state was before the question, so the list
    // should hold only buttons the menu normally shows.
    for (const auto& object : arrayOfButtonsToHide) SetActive(object, true);
}

void ExitPopUp::Describe(engine::ClassBuilder<ExitPopUp>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click");
    c.Field("ExitPopBg", &ExitPopUp::ExitPopBg)
        .Field("blackTexture", &ExitPopUp::blackTexture)
        .Field("arrayOfButtonsToHide", &ExitPopUp::arrayOfButtonsToHide)
        .Field("privacyPage", &ExitPopUp::privacyPage)
        .Field("buttonAudioSource", &ExitPopUp::buttonAudioSource)
        .Field("buttonClickSound", &ExitPopUp::buttonClickSound)
        .Method("YesButton", &ExitPopUp::YesButton)
        .Method("NoButton", &ExitPopUp::NoButton);
}
