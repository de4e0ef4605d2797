/*
 * Runs the corner around one flag, open_, which the button handlers test before they act. Open
 * goes through the gate to Show, which holds the pause, fills the pictures and texts from the
 * stored values, shows the panel and takes the back key. The consent and assisted-play switches
 * redraw from the store after a change. Close, ConfirmStartAgain and OnDestroy all leave through
 * PutBack, which gives up the key and the pause.
 */
#include "game/menus/GrownUpsCorner.h"

#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/SceneTable.h"
#include "game/services/AdsManager.h"
#include "game/services/ConsentChoice.h"
#include "game/services/GrownUpsGate.h"
#include "platform/device/Language.h"
#include "platform/input/Input.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/store/Prefs.h"
#include "platform/store/StoredData.h"
#include "platform/time/Time.h"

using engine::SetActive;

namespace {

// The stored switch of assisted play: 1 on; off when missing.
constexpr const char* kAssistedPlayKey = "AssistedPlay";

void SetImageShown(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

void Click() {
    if (SoundRegistry::instance != nullptr) SoundRegistry::instance->Play("Click");
}

}  // namespace

void GrownUpsCorner::Open() {
    if (SettingsPanel::inputBlocked || open_) return;
    // Show runs only when the gate calls back, so open_ stays false while the gate is asking.
    GrownUpsGate::Ask(*this, [this] { Show(); });
}

void GrownUpsCorner::Show() {
    open_ = true;
    pause_.Hold();
    ShowConsent();
    ShowAssist();
    ShowLanguage();
    if (switches) switches->ShowSwitchStates();
    SetActive(confirmPanel, false);
    SetActive(panel, true);
    Click();
    ListenForTheBackKey();
    // A missing key means the question was never answered, which is different from a stored
    // refusal.
    if (!engine::Prefs::HasKey(ConsentChoice::kKey)) AskConsent();
}

void GrownUpsCorner::AskConsent() {
    // The callback redraws the switch and its text, which were filled before the answer existed.
    if (question) question->AskQuestion([this] { ShowConsent(); });
}

void GrownUpsCorner::ListenForTheBackKey() {
    backKey_ = engine::BackKey::Push([this] { return open_; }, [this] { CloseFrontCard(); });
}

void GrownUpsCorner::Close() {
    if (!open_) return;
    Click();
    PutBack();
}

// Closes without a click sound and without testing open_; the callers do that where they need it.
void GrownUpsCorner::PutBack() {
    backKey_ = {};
    open_ = false;
    SetActive(confirmPanel, false);
    if (question) question->SetQuestionAside();
    SetActive(panel, false);
    pause_.Release();
}

void GrownUpsCorner::ShowConsent() {
    const bool given = ConsentChoice::Given();
    SetImageShown(consentOn, given);
    SetImageShown(consentOff, !given);
    if (!consentText) return;
    // The pictures know two states but the text three: a missing key is tested first, so an
    // unanswered question is not worded as a refusal.
    const char* key = !engine::Prefs::HasKey(ConsentChoice::kKey) ? "corner.consentUnanswered"
                      : given                                       ? "corner.consentOn"
                                                                    : "corner.consentOff";
    consentText->SetText(engine::Language::Text(key));
}

void GrownUpsCorner::ShowLanguage() {
    if (languageText) {
        languageText->SetText(engine::Language::Text("corner.language") + " " + engine::Language::Name(engine::Language::Shown()));
    }
}

void GrownUpsCorner::LanguageSwitch() {
    if (!open_) return;
    Click();
    engine::Language::ShowNext();
    // The text on screen was looked up in the former language, so both lines are looked up again.
    ShowConsent();
    ShowLanguage();
}

void GrownUpsCorner::ConsentSwitch() {
    if (!open_) return;
    Click();
    // There is no answer to reverse yet, so the question is asked and nothing is changed here.
    if (!engine::Prefs::HasKey(ConsentChoice::kKey)) {
        AskConsent();
        return;
    }
    ConsentChoice::Change(!ConsentChoice::Given());
    ShowConsent();
}

// A missing key reads as 0, which is off; any other number counts as on.
bool GrownUpsCorner::AssistedPlayOn() { return engine::Prefs::GetInt(kAssistedPlayKey, 0) != 0; }

void GrownUpsCorner::ShowAssist() {
    const bool on = AssistedPlayOn();
    SetImageShown(assistOn, on);
    SetImageShown(assistOff, !on);
}

void GrownUpsCorner::AssistSwitch() {
    if (!open_) return;
    Click();
    engine::Prefs::SetInt(kAssistedPlayKey, AssistedPlayOn() ? 0 : 1);
    ShowAssist();
}

void GrownUpsCorner::ShowPrivacy() {
    if (!open_) return;
    Click();
    if (privacyPage) privacyPage->Open();
}

void GrownUpsCorner::StartAgain() {
    if (!open_) return;
    Click();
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
    // Read before ForgetAll, which erases the stored answer; TellTheAds needs the former one.
    const bool wasGiven = ConsentChoice::Given();
    engine::StoredData::ForgetAll();
    ConsentChoice::TellTheAds(wasGiven);
    // Comes before the scene change and clears open_, so OnDestroy does not put things back a
    // second time.
    PutBack();
    // As on a first launch: no banner until the questions are settled again.
    ConsentAndPrivacy::Unsettle();
    if (AdsManager::instance != nullptr) AdsManager::instance->HideBanner();
    // The privacy note, the consent question and the first-run event come
    // back with the menu.
    SettingsPanel::inputBlocked = false;
    // Set after PutBack, so that the menu starts at normal speed whatever time scale the released
    // pause left behind.
    engine::Time::SetTimeScale(1.0f);
    scenes::LoadDirectly(scenes::Stage::MainMenu);
}

void GrownUpsCorner::CloseFrontCard() {
    // Goes from front to back and closes one card for each press: the consent question, then the
    // second confirmation, then the corner.
    if (question && question->questionShown()) question->SetQuestionAside();
    else if (confirmPanel && confirmPanel->activeSelf()) KeepEverything();
    else Close();
    // With the confirmation up, the first press hides it and registers again here; the second
    // closes the corner, open_ is false and the key is left free.
    if (open_) ListenForTheBackKey();  // the corner itself is still open behind the card
}

void GrownUpsCorner::OnDestroy() {
    // The scene can go while the corner is open; the pause and the back key must not stay held
    // after it.
    if (open_) PutBack();
}

void GrownUpsCorner::Describe(engine::ClassBuilder<GrownUpsCorner>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click");
    c.Field("panel", &GrownUpsCorner::panel)
        .Field("consentOn", &GrownUpsCorner::consentOn)
        .Field("consentOff", &GrownUpsCorner::consentOff)
        .Field("consentText", &GrownUpsCorner::consentText)
        .Field("assistOn", &GrownUpsCorner::assistOn)
        .Field("assistOff", &GrownUpsCorner::assistOff)
        .Field("switches", &GrownUpsCorner::switches)
        .Field("privacyPage", &GrownUpsCorner::privacyPage)
        .Field("question", &GrownUpsCorner::question)
        .Field("confirmPanel", &GrownUpsCorner::confirmPanel)
        .Field("languageText", &GrownUpsCorner::languageText)
        .Method("Open", &GrownUpsCorner::Open)
        .Method("Close", &GrownUpsCorner::Close)
        .Method("ConsentSwitch", &GrownUpsCorner::ConsentSwitch)
        .Method("AssistSwitch", &GrownUpsCorner::AssistSwitch)
        .Method("ShowPrivacy", &GrownUpsCorner::ShowPrivacy)
        .Method("LanguageSwitch", &GrownUpsCorner::LanguageSwitch)
        .Method("StartAgain", &GrownUpsCorner::StartAgain)
        .Method("ConfirmStartAgain", &GrownUpsCorner::ConfirmStartAgain)
        .Method("KeepEverything", &GrownUpsCorner::KeepEverything);
}
