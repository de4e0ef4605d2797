/*
 * Runs the main menu as a chain of timed moves followed by a set of button handlers. Start picks
 * the back key's behaviour from the stored privacy key, then StartIntro plays three tweens, the
 * completion of one beginning the next, and EndIntro switches the button components on. The
 * handlers bound to buttons return at once while SettingsPanel::inputBlocked is set, a flag the
 * rate-us pop-up raises too. GameManager::backKeyOpensExit is also shared: Start sets it either
 * way, PolicyOk and ExitPopUp turn it on. The store page and the privacy page are opened from
 * callbacks handed to GrownUpsGate.
 */
#include "game/menus/MainMenuManager.h"

#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneTable.h"
#include "game/services/AnalyticsReporter.h"
#include "game/services/ConsentAndPrivacy.h"
#include "game/services/GrownUpsGate.h"
#include "game/services/LinkNotice.h"
#include "game/services/PrivacyPage.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Button.h"
#include "platform/input/Input.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/store/Prefs.h"
#include "platform/time/Animator.h"
#include "platform/time/Tween.h"

using engine::SetActive;

namespace {

// Switches on the object's component of type T. An unset reference or an object without that
// component is passed over, so EndIntro can list its buttons without checking them.
template <class T>
void EnableOn(const engine::Ref<engine::GameObject>& object) {
    if (!object) return;
    if (T* c = object->GetComponent<T>()) c->SetEnabled(true);
}

}  // namespace

void MainMenuManager::Start() {
    engine::Device::SetNeverSleep(true);
    engine::Input::SetMultiTouchEnabled(false);
    // The note is marked seen when its OK is pressed, not before: a game
    // left before then shows it again.
    if (engine::Prefs::HasKey(ConsentAndPrivacy::kPrivacySeenKey)) {
        GameManager::backKeyOpensExit = true;
    } else {
        SetActive(playPolicyPanel, true);
        // While the note is up the back key must not bring up the exit question; PolicyOk turns
        // this on again.
        GameManager::backKeyOpensExit = false;
        AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::EnterInGame, "First Time Enter in Game");
    }
    StartIntro();
    // The ads and the banner wait for the first run's questions (ConsentAndPrivacy starts them).
}

// The moves nest in completion callbacks, so their times add up: with titleSeconds 1, carSeconds 2
// and playSeconds 0.5, EndIntro runs about 3.5 seconds after the start. If one of the three
// objects is unset, no move begins and EndIntro is not reached.
void MainMenuManager::StartIntro() {
    if (!title || !car || !play) {
        engine::Log::Error("MainMenuManager: the title, the car or the play button is not set");
        return;
    }
    engine::Tween::MoveLocal(title.get(), titleDropsTo, titleSeconds).SetOwner(this).OnComplete([this] {
        SoundRegistry::instance->Play("Main Menu");
        // The car moves in world space, the title and the play button in local space, so
        // carDrivesTo must be given in world coordinates.
        engine::Tween::Move(car.get(), carDrivesTo, carSeconds).SetOwner(this).OnComplete([this] {
            engine::Tween::MoveLocal(play.get(), playRisesTo, playSeconds).SetOwner(this).OnComplete([this] { EndIntro(); });
        });
    });
}

void MainMenuManager::EndIntro() {
    EnableOn<engine::Animator>(play);
    EnableOn<engine::Animator>(title);
    EnableOn<engine::Button>(play);
    EnableOn<engine::Button>(settingsBtn);
    EnableOn<engine::Button>(rateBtn);
    EnableOn<engine::Button>(policyPanel);
    EnableOn<engine::Button>(exitBtn);
}

void MainMenuManager::Playbtn() {
    if (SettingsPanel::inputBlocked) return;
    // Settings and exit are hidden as the hand-off to the next stage begins, so neither can be
    // pressed on the way out.
    SetActive(settingsBtn, false);
    SetActive(exitBtn, false);
    scenes::HandOffTo(scenes::Stage::Accident);
    engine::Log::Info("play pressed");
    SoundRegistry::instance->Play("Playbtn");
    AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked, "MainMenuPlayButton");
}

void MainMenuManager::RateUs() {
    if (SettingsPanel::inputBlocked) return;
    // The store page opens in the callback, not here: code placed after this call must not assume
    // the gate was passed.
    GrownUpsGate::Ask(*this, [this] { OpenStorePage(); });
}

void MainMenuManager::OpenStorePage() {
    LinkNotice::Open(storePageUrl);
    SoundRegistry::instance->Play("Click");
}

void MainMenuManager::PrivacyPanel() {
    if (SettingsPanel::inputBlocked) return;
    SetActive(exitPanel, false);
    GrownUpsGate::Ask(*this, [this] {
        if (privacyPage) privacyPage->Open();
    });
}

void MainMenuManager::PolicyOk() {
    if (SettingsPanel::inputBlocked) return;
    // The key's presence is what Start tests, not its value; a value already stored is left as it
    // is.
    if (!engine::Prefs::HasKey(ConsentAndPrivacy::kPrivacySeenKey)) engine::Prefs::SetInt(ConsentAndPrivacy::kPrivacySeenKey, 1);
    GameManager::backKeyOpensExit = true;
    SetActive(playPolicyPanel, false);
    SoundRegistry::instance->Play("Click");
    SetActive(exitPanel, false);
}

void MainMenuManager::ExitPopUp() {
    if (SettingsPanel::inputBlocked) return;
    GameManager::backKeyOpensExit = true;
    engine::Log::Info("Exit Button Pressed");
    SetActive(ExitPopBg, true);
    SetActive(blackTexture, true);
    SoundRegistry::instance->Play("Click");
    // The content lists what must vanish behind the exit question; an empty list hides nothing.
    for (const auto& object : arrayToHideForExit) SetActive(object, false);
}

void MainMenuManager::Describe(engine::ClassBuilder<MainMenuManager>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click").PlaysSound("Main Menu").PlaysSound("Playbtn");
    // The strings are the names content uses for these members, so renaming one means changing the
    // content as well. The three durations are given the range 0 to 60 seconds.
    c.Field("play", &MainMenuManager::play)
        .Field("title", &MainMenuManager::title)
        .Field("car", &MainMenuManager::car)
        .Field("settingsBtn", &MainMenuManager::settingsBtn)
        .Field("rateBtn", &MainMenuManager::rateBtn)
        .Field("policyPanel", &MainMenuManager::policyPanel)
        .Field("exitBtn", &MainMenuManager::exitBtn)
        .Field("playPolicyPanel", &MainMenuManager::playPolicyPanel)
        .Field("privacyPage", &MainMenuManager::privacyPage)
        .Field("exitPanel", &MainMenuManager::exitPanel)
        .Field("ExitPopBg", &MainMenuManager::ExitPopBg)
        .Field("blackTexture", &MainMenuManager::blackTexture)
        .Field("arrayToHideForExit", &MainMenuManager::arrayToHideForExit)
        .Field("storePageUrl", &MainMenuManager::storePageUrl)
        .Field("titleDropsTo", &MainMenuManager::titleDropsTo)
        .Field("titleSeconds", &MainMenuManager::titleSeconds, 0.0f, 60.0f)
        .Field("carDrivesTo", &MainMenuManager::carDrivesTo)
        .Field("carSeconds", &MainMenuManager::carSeconds, 0.0f, 60.0f)
        .Field("playRisesTo", &MainMenuManager::playRisesTo)
        .Field("playSeconds", &MainMenuManager::playSeconds, 0.0f, 60.0f)
        .Method("Playbtn", &MainMenuManager::Playbtn)
        .Method("RateUs", &MainMenuManager::RateUs)
        .Method("PrivacyPanel", &MainMenuManager::PrivacyPanel)
        .Method("PolicyOk", &MainMenuManager::PolicyOk)
        .Method("ExitPopUp", &MainMenuManager::ExitPopUp);
}
