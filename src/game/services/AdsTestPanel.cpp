/*
 * Passes button presses on to the shared AdsManager and keeps a tally of how rewarded ads end.
 * Each button handler looks the manager up afresh through one helper, so a press without a manager
 * logs an error and makes no ad call. A rewarded showing hands over two callbacks, which come back
 * to the panel, raise one of its two counters and write the new count to its text.
 */
#include "game/services/AdsTestPanel.h"

#include "game/services/AdsManager.h"
#include "platform/base/Log.h"

#include <string>

namespace {

// The panel does nothing without a manager in the run; it says so once per press.
AdsManager* Manager(const char* operation) {
    // The null is passed on after logging, so callers must test the result before using it.
    if (AdsManager::instance == nullptr) {
        engine::Log::Error(std::string("AdsTestPanel.") + operation + ": there is no AdsManager");
    }
    return AdsManager::instance;
}

// A text that is not set, or no longer there, is skipped, so the counters work without their
// labels.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}

}  // namespace

void AdsTestPanel::InitializeAds() {
    if (AdsManager* ads = Manager("InitializeAds")) ads->InitializeAds();
    SetText(successCount, "0");
    SetText(failCount, "0");
}

void AdsTestPanel::ShowInterstitial() {
    if (AdsManager* ads = Manager("ShowInterstitial")) ads->ShowInterstitial();
}

void AdsTestPanel::ShowBanner() {
    if (AdsManager* ads = Manager("ShowBanner")) ads->showBanner();
}

void AdsTestPanel::HideBanner() {
    if (AdsManager* ads = Manager("HideBanner")) ads->HideBanner();
}

void AdsTestPanel::ShowRewardedAd() {
    AdsManager* ads = Manager("ShowRewardedAd");
    if (ads == nullptr) return;
    // The panel may be gone (a scene change) by the time the ad answers.
    const engine::Ref<AdsTestPanel> self(this);
    // Both callbacks hold the Ref by value and not `this`. They look the panel up again when they
    // run, and an answer that comes after the panel has gone is dropped.
    ads->ShowRewardedAd(
        [self] {
            if (AdsTestPanel* panel = self.get()) panel->RewardSucceeded();
        },
        [self] {
            if (AdsTestPanel* panel = self.get()) panel->RewardFailed();
        });
}

void AdsTestPanel::RewardSucceeded() {
    ++success;
    SetText(successCount, std::to_string(success));
}

void AdsTestPanel::RewardFailed() {
    ++fails;
    SetText(failCount, std::to_string(fails));
}

// The strings are the names handed to the class builder, separate from the C++ names, so a member
// renamed in code keeps its registered name until the string changes too.
void AdsTestPanel::Describe(engine::ClassBuilder<AdsTestPanel>& c) {
    c.Field("success", &AdsTestPanel::success);
    c.Field("fails", &AdsTestPanel::fails);
    c.Field("successCount", &AdsTestPanel::successCount);
    c.Field("failCount", &AdsTestPanel::failCount);
    c.Method("InitializeAds", &AdsTestPanel::InitializeAds);
    c.Method("ShowInterstitial", &AdsTestPanel::ShowInterstitial);
    c.Method("ShowBanner", &AdsTestPanel::ShowBanner);
    c.Method("HideBanner", &AdsTestPanel::HideBanner);
    c.Method("ShowRewardedAd", &AdsTestPanel::ShowRewardedAd);
    c.Method("RewardSucceeded", &AdsTestPanel::RewardSucceeded);
    c.Method("RewardFailed", &AdsTestPanel::RewardFailed);
}
