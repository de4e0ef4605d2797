/*
 * Counts scene starts and, when the count runs out, dims the screen and shows a card asking for a
 * rating. The card can be left by RateNow, reached through the grown-ups' gate, or by
 * LaterButtonPressed, which the back key also calls. Both restore time and sound before HideRateUs
 * takes the card down. The count is static, so it carries over from scene to scene.
 */
#include "game/menus/RateUsPopUp.h"

#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/services/GrownUpsGate.h"
#include "game/services/LinkNotice.h"
#include "platform/device/Device.h"
#include "platform/objects/ClassInfo.h"
#include "platform/sound/AudioListener.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"

void RateUsPopUp::Awake() { instance = this; }

void RateUsPopUp::OnDestroy() {
    // Clears the pointer only if it still points here, so a newer pop-up that has already
    // registered itself is kept.
    if (instance == this) instance = nullptr;
}

void RateUsPopUp::Start() {
    if (!isCounterBased) return;
    // From 2, the first start leaves 1, the second leaves 0 and the third asks. At 0 the count
    // stays put, so if the question was skipped for lack of a connection, the next start tries
    // again.
    if (startsUntilAsk != 0) --startsUntilAsk;
    else if (showDelay > 0.0f) Invoke("ShowRateUsPopUp", showDelay);
    else ShowRateUsPopUp();
}

void RateUsPopUp::ShowRateUsPopUp() {
    if (engine::Prefs::GetInt("IsWeRated", 0) != 0 || !engine::Device::IsOnline()) return;
    SettingsPanel::inputBlocked = true;
    if (!blackTexture) return;
    blackTexture->raycastTarget = true;
    engine::Tween::Color(blackTexture->gameObject(), {1.0f, 1.0f, 1.0f, dimAlpha}, dimSeconds).SetOwner(this).OnComplete([this] {
        if (rateUsPopUp) rateUsPopUp->SetActive(true);
        backKey_ = engine::BackKey::Push([this] { return rateUsPopUp && rateUsPopUp->activeInHierarchy(); },
                                         [this] { LaterButtonPressed(); });
        // Time stops only once the dimming has finished; stopped earlier, the tween would hang
        // partway.
        engine::Time::SetTimeScale(0.0f);
        engine::AudioListener::SetVolume(0.0f);
    });
}

// Does not restore time or volume itself: callers must do so first, or the fade out would not
// advance.
void RateUsPopUp::HideRateUs() {
    backKey_ = {};
    SettingsPanel::inputBlocked = false;
    if (blackTexture) {
        blackTexture->raycastTarget = false;
        engine::Tween::Color(blackTexture->gameObject(), {1.0f, 1.0f, 1.0f, 0.0f}, dimSeconds);
    }
    if (rateUsPopUp) rateUsPopUp->SetActive(false);
}

void RateUsPopUp::RateButtonPressed() {
    GrownUpsGate::Ask(*this, [this] { RateNow(); });
}

void RateUsPopUp::RateNow() {
    SoundRegistry::instance->Play("Click");
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    // Records the choice to rate, not an actual rating, and ends the asking for good.
    engine::Prefs::SetInt("IsWeRated", 1);
    LinkNotice::Open(storePageUrl);
    HideRateUs();
}

void RateUsPopUp::LaterButtonPressed() {
    SoundRegistry::instance->Play("Click");
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    // Sets the wait before the next question; RateNow needs none, as the stored answer already
    // prevents it.
    startsUntilAsk = startsBetweenAsks;
    HideRateUs();
}

void RateUsPopUp::Describe(engine::ClassBuilder<RateUsPopUp>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click");
    // Start invokes ShowRateUsPopUp by its text name, so that string and the ones here must change
    // together.
    c.Field("blackTexture", &RateUsPopUp::blackTexture)
        .Field("rateUsPopUp", &RateUsPopUp::rateUsPopUp)
        .Field("isCounterBased", &RateUsPopUp::isCounterBased)
        .Field("rateUsLink", &RateUsPopUp::rateUsLink)
        .Field("startsBetweenAsks", &RateUsPopUp::startsBetweenAsks)
        .Field("showDelay", &RateUsPopUp::showDelay, 0.0f, 600.0f)
        .Field("dimAlpha", &RateUsPopUp::dimAlpha, 0.0f, 1.0f)
        .Field("dimSeconds", &RateUsPopUp::dimSeconds, 0.0f, 60.0f)
        .Field("storePageUrl", &RateUsPopUp::storePageUrl)
        .CallsOwn("ShowRateUsPopUp")
        .Method("ShowRateUsPopUp", &RateUsPopUp::ShowRateUsPopUp)
        .Method("RateButtonPressed", &RateUsPopUp::RateButtonPressed)
        .Method("LaterButtonPressed", &RateUsPopUp::LaterButtonPressed);
}
