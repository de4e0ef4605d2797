/*
 * Asks for a rating after a number of counted starts, using SettingHandler::isDrag as its input
 * block and AudioManager for its click. The request dims the screen first, then shows the card,
 * stops game time and mutes the sound. Rating passes through the grown-ups' gate, while "later"
 * sets the counter again; both put time and volume back before hiding the card.
 */
#include "menus/RateUsScript.h"

#include "audio/AudioManager.h"
#include "audio/SettingHandler.h"
#include "platform/core/AudioListener.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Device.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "services/GrownUpsGate.h"
#include "services/LinkNotice.h"

void RateUsScript::Awake() { instance = this; }

void RateUsScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RateUsScript::Start() {
    if (!isCounterBased) return;
    // A counter above 0 costs this start one step and asks nothing; at 0 the question comes, after
    // showDelay if that is positive.
    if (iterationCounter != 0) --iterationCounter;
    else if (showDelay > 0.0f) Invoke("ShowRateUsPopUp", showDelay);
    else ShowRateUsPopUp();
}

void RateUsScript::ShowRateUsPopUp() {
    // Tested when the card is due, not when the scene starts, so the connection counts as it is
    // after the delay. Nothing has been blocked yet if this returns.
    if (engine::Prefs::GetInt("IsWeRated", 0) != 0 || !engine::Device::IsOnline()) return;
    SettingHandler::isDrag = true;
    if (!blackTexture) return;
    blackTexture->raycastTarget = true;
    engine::Tween::Color(blackTexture->gameObject(), {1.0f, 1.0f, 1.0f, 0.5f}, 0.5f).SetOwner(this).OnComplete([this] {
        if (rateUsPopUp) rateUsPopUp->SetActive(true);
        // The back key answers "later", but only while the card is really visible: a hidden parent
        // is enough to make the condition false.
        backKey_ = engine::BackKey::Push([this] { return rateUsPopUp && rateUsPopUp->activeInHierarchy(); },
                                         [this] { WillRateUsLaterButton(); });
        engine::Time::SetTimeScale(0.0f);
        engine::AudioListener::SetVolume(0.0f);
    });
}

// Undoes the block, the dimming and the card, but not the pause or the mute, which callers must
// lift first.
void RateUsScript::HideRateUs() {
    backKey_ = {};
    SettingHandler::isDrag = false;
    if (blackTexture) {
        blackTexture->raycastTarget = false;
        engine::Tween::Color(blackTexture->gameObject(), {1.0f, 1.0f, 1.0f, 0.0f}, 0.5f);
    }
    if (rateUsPopUp) rateUsPopUp->SetActive(false);
}

void RateUsScript::rateUsButton() {
    GrownUpsGate::Ask(*this, [this] { RateNow(); });
}

void RateUsScript::RateNow() {
    AudioManager::instance->Play("Click");
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    // A stored value other than 0 makes ShowRateUsPopUp return early from now on.
    engine::Prefs::SetInt("IsWeRated", 1);
    LinkNotice::Open(storePageUrl);
    HideRateUs();
}

void RateUsScript::WillRateUsLaterButton() {
    AudioManager::instance->Play("Click");
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    // With afterHowMuchIteration at 3, the counter restarts at 3.
    iterationCounter = afterHowMuchIteration;
    HideRateUs();
}

void RateUsScript::Describe(engine::ClassBuilder<RateUsScript>& c) {
    c.Field("blackTexture", &RateUsScript::blackTexture)
        .Field("rateUsPopUp", &RateUsScript::rateUsPopUp)
        .Field("isCounterBased", &RateUsScript::isCounterBased)
        .Field("rateUsLink", &RateUsScript::rateUsLink)
        .Field("afterHowMuchIteration", &RateUsScript::afterHowMuchIteration)
        .Field("showDelay", &RateUsScript::showDelay)
        .Field("storePageUrl", &RateUsScript::storePageUrl)
        .Method("ShowRateUsPopUp", &RateUsScript::ShowRateUsPopUp)
        .Method("rateUsButton", &RateUsScript::rateUsButton)
        .Method("WillRateUsLaterButton", &RateUsScript::WillRateUsLaterButton);
}
