#include "game/services/ConsentAndPrivacy.h"

#include "game/audio/SoundRegistry.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsReporter.h"
#include "game/services/ConsentChoice.h"
#include "game/services/GrownUpsGate.h"
#include "platform/base/Log.h"
#include "platform/objects/ClassInfo.h"
#include "platform/store/Prefs.h"

#include <utility>

using engine::SetActive;

void ConsentAndPrivacy::Start() {
    SetActive(consentPanel, false);
    if (settled_) {
        Settle();
        return;
    }
    // A first run: the privacy note is up, and its OK goes on from there.
    if (!engine::Prefs::HasKey(kPrivacySeenKey)) return;
    if (engine::Prefs::HasKey(ConsentChoice::kKey)) {
        Settle();
        return;
    }
    // Seen before but never answered (set aside, or the game was left):
    // the gate asks again once the opening picture has gone.
    if (askDelay > 0.0f) Invoke("AskAGrownUp", askDelay);
    else AskAGrownUp();
}

void ConsentAndPrivacy::PrivacyOkay() {
    SetActive(privacyPanel, false);
    if (settled_) return;
    if (engine::Prefs::HasKey(ConsentChoice::kKey)) Settle();
    else AskAGrownUp();
}

void ConsentAndPrivacy::ShowPrivacy() { SetActive(privacyPanel, true); }

void ConsentAndPrivacy::AskAGrownUp() {
    if (settled_ || questionShown()) return;
    const bool asked = GrownUpsGate::Ask(*this, [this] { AskQuestion({}); }, [this] {
        engine::Log::Info("The consent question is set aside: non-personalised ads, nothing stored");
        Settle();
    });
    // No gate to ask behind: nobody is asked, as when it is cancelled.
    if (!asked) Settle();
}

void ConsentAndPrivacy::AskQuestion(std::function<void()> answered) {
    answered_ = std::move(answered);
    SetActive(consentPanel, true);
}

bool ConsentAndPrivacy::questionShown() const { return consentPanel && consentPanel->activeSelf(); }

void ConsentAndPrivacy::SetQuestionAside() {
    if (!questionShown()) return;
    SetActive(consentPanel, false);
    answered_ = nullptr;
    if (!settled_) Settle();
}

void ConsentAndPrivacy::Accept() { Answer(true); }

void ConsentAndPrivacy::Decline() { Answer(false); }

void ConsentAndPrivacy::Answer(bool given) {
    if (!questionShown()) return;
    ConsentChoice::Answer(given);
    SetActive(consentPanel, false);
    if (SoundRegistry::instance != nullptr) SoundRegistry::instance->Play("Click");
    if (!settled_) Settle();
    if (auto answered = std::exchange(answered_, nullptr)) answered();
}

void ConsentAndPrivacy::Settle() {
    AdsManager* ads = AdsManager::instance;
    if (ads == nullptr) return;
    if (!settled_) ads->InitializeAds();
    settled_ = true;
    ads->showBanner();
    AnalyticsReporter::EventReportAds(analyticsScenes::MainMenu, analyticsAdsEvents::Banner, "");
}

void ConsentAndPrivacy::Describe(engine::ClassBuilder<ConsentAndPrivacy>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click");
    c.Field("consentPanel", &ConsentAndPrivacy::consentPanel)
        .Field("privacyPanel", &ConsentAndPrivacy::privacyPanel)
        .Field("askDelay", &ConsentAndPrivacy::askDelay, 0.0f, 60.0f)
        .CallsOwn("AskAGrownUp")
        .Method("AskAGrownUp", &ConsentAndPrivacy::AskAGrownUp)
        .Method("Accept", &ConsentAndPrivacy::Accept)
        .Method("Decline", &ConsentAndPrivacy::Decline)
        .Method("ShowPrivacy", &ConsentAndPrivacy::ShowPrivacy)
        .Method("PrivacyOkay", &ConsentAndPrivacy::PrivacyOkay);
}
