/*
 * Runs a settings corner for adults: Open asks the gate, and only its callback reaches Show, which
 * saves the shared input, back-key and time settings and then pauses the game. The switches write
 * straight to the store and redraw from it. Closing, starting again and being destroyed while open
 * all go through PutBack, which restores what Show saved. Show and PutBack must therefore stay
 * paired, with open_ marking the time between them.
 */
#include "menus/GrownUpsCorner.h"

#include "audio/SoundRegistry.h"
#include "audio/SettingsPanel.h"
#include "flow/GameManager.h"
#include "flow/SceneTable.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "services/ConsentChoice.h"
#include "services/GrownUpsGate.h"

using engine::SetActive;

namespace {

// The stored switch of assisted play: 1 on; off when missing.
constexpr const char* kAssistedPlayKey = "AssistedPlay";

void SetImageShown(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

void Click() {
    // Without a registry the corner still works, only silently.
    if (SoundRegistry::instance != nullptr) SoundRegistry::instance->Play("Click");
}

}  // namespace

void GrownUpsCorner::Open() {
    if (SettingsPanel::inputBlocked || open_) return;
    GrownUpsGate::Ask(*this, [this] { Show(); });
}

void GrownUpsCorner::Show() {
    // Must come before the three assignments below; otherwise PutBack would restore the corner's
    // own blocked and paused state.
    saved_ = {SettingsPanel::inputBlocked, GameManager::backKeyOpensExit, engine::Time::timeScale()};
    open_ = true;
    SettingsPanel::inputBlocked = true;
    GameManager::backKeyOpensExit = false;
    engine::Time::SetTimeScale(0.0f);
    ShowConsent();
    ShowAssist();
    if (switches) switches->ShowSwitchStates();
    SetActive(confirmPanel, false);
    SetActive(panel, true);
    Click();
    ListenForTheBackKey();
}

void GrownUpsCorner::ListenForTheBackKey() {
    backKey_ = engine::BackKey::Push([this] { return open_; }, [this] { CloseFrontCard(); });
}

void GrownUpsCorner::Close() {
    // Without this test, a stray call would write old saved values over the current settings.
    if (!open_) return;
    Click();
    PutBack();
}

// Makes no click, so that OnDestroy can use it too.
void GrownUpsCorner::PutBack() {
    backKey_ = {};
    // Cleared here so that OnDestroy, coming later, doesn't restore the saved values a second
    // time.
    open_ = false;
    SetActive(confirmPanel, false);
    SetActive(privacyPanel, false);
    SetActive(panel, false);
    SettingsPanel::inputBlocked = saved_.inputBlocked;
    GameManager::backKeyOpensExit = saved_.backKeyOpensExit;
    engine::Time::SetTimeScale(saved_.timeScale);
}

void GrownUpsCorner::ShowConsent() {
    const bool given = ConsentChoice::Given();
    SetImageShown(consentOn, given);
    SetImageShown(consentOff, !given);
    if (consentText) {
        consentText->SetText(given ? "Ads may be picked for this player" : "Plain ads only, not picked for this player");
    }
}

void GrownUpsCorner::ConsentSwitch() {
    if (!open_) return;
    Click();
    // Asks the store for the current answer and passes on its opposite; ShowConsent then reads it
    // back, so the pictures show what was kept.
    ConsentChoice::Change(!ConsentChoice::Given());
    ShowConsent();
}

// Reads the stored value on each call. A missing key gives 0, which is off, and any other number
// counts as on.
bool GrownUpsCorner::AssistedPlayOn() { return engine::Prefs::GetInt(kAssistedPlayKey, 0) != 0; }

void GrownUpsCorner::ShowAssist() {
    const bool on = AssistedPlayOn();
    SetImageShown(assistOn, on);
    SetImageShown(assistOff, !on);
}

void GrownUpsCorner::AssistSwitch() {
    if (!open_) return;
    Click();
    // A missing or zero value becomes 1, and anything else becomes 0.
    engine::Prefs::SetInt(kAssistedPlayKey, AssistedPlayOn() ? 0 : 1);
    ShowAssist();
}

void GrownUpsCorner::ShowPrivacy() {
    if (!open_) return;
    Click();
    SetActive(privacyPanel, true);
}

void GrownUpsCorner::StartAgain() {
    if (!open_) return;
    Click();
    // Only puts the question; nothing is deleted until ConfirmStartAgain.
    SetActive(confirmPanel, true);
}

void GrownUpsCorner::KeepEverything() {
    if (!open_) return;
    Click();
    SetActive(confirmPanel, false);
}

void GrownUpsCorner::ConfirmStartAgain() {
    if (!open_) return;
    Click();
    // Read before the stored values are wiped, so that TellTheAds gets the answer from before the
    // reset.
    const bool wasGiven = ConsentChoice::Given();
    engine::Prefs::DeleteAll();
    ConsentChoice::TellTheAds(wasGiven);
    // Restores the saved settings first, and the lines below then override two of them: a saved
    // time scale of 0.5 comes back here and ends up as 1. In the opposite order the saved values
    // would win and go with the player into the menu.
    PutBack();
    // As on a first run: the privacy panel, the consent question and the
    // first-run event come back with the menu.
    SettingsPanel::inputBlocked = false;
    engine::Time::SetTimeScale(1.0f);
    scenes::LoadDirectly(scenes::Stage::MainMenu);
}

void GrownUpsCorner::CloseFrontCard() {
    // Cards close from the front: the confirmation, then the privacy text, then the corner. A back
    // press on the confirmation counts as keeping everything.
    if (confirmPanel && confirmPanel->activeSelf()) KeepEverything();
    else if (privacyPanel && privacyPanel->activeSelf()) SetActive(privacyPanel, false);
    else Close();
    if (open_) ListenForTheBackKey();  // the corner itself is still open behind the card
}

void GrownUpsCorner::OnDestroy() {
    // The input block, the exit permission and the time scale outlive this object, so a scene
    // unloaded with the corner open would leave the next one paused and blocked.
    if (open_) PutBack();
}

void GrownUpsCorner::Describe(engine::ClassBuilder<GrownUpsCorner>& c) {
    c.Field("panel", &GrownUpsCorner::panel)
        .Field("consentOn", &GrownUpsCorner::consentOn)
        .Field("consentOff", &GrownUpsCorner::consentOff)
        .Field("consentText", &GrownUpsCorner::consentText)
        .Field("assistOn", &GrownUpsCorner::assistOn)
        .Field("assistOff", &GrownUpsCorner::assistOff)
        .Field("switches", &GrownUpsCorner::switches)
        .Field("privacyPanel", &GrownUpsCorner::privacyPanel)
        .Field("confirmPanel", &GrownUpsCorner::confirmPanel)
        .Method("Open", &GrownUpsCorner::Open)
        .Method("Close", &GrownUpsCorner::Close)
        .Method("ConsentSwitch", &GrownUpsCorner::ConsentSwitch)
        .Method("AssistSwitch", &GrownUpsCorner::AssistSwitch)
        .Method("ShowPrivacy", &GrownUpsCorner::ShowPrivacy)
        .Method("StartAgain", &GrownUpsCorner::StartAgain)
        .Method("ConfirmStartAgain", &GrownUpsCorner::ConfirmStartAgain)
        .Method("KeepEverything", &GrownUpsCorner::KeepEverything);
}
