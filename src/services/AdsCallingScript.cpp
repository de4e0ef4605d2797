/*
 * Passes a panel's ad buttons on to the MobAdsNetwork instance and shows how many rewarded ads
 * succeeded or failed. Each button looks the manager up anew through Manager, so a press without
 * one logs an error and starts no ad. Results of rewarded ads come back through two callbacks that
 * raise a counter and rewrite its text.
 */
#include "services/AdsCallingScript.h"

#include "platform/core/Log.h"
#include "services/MobAdsNetwork.h"

#include <string>

namespace {

// The panel does nothing without a manager in the run; it says so once per press.
MobAdsNetwork* Manager(const char* operation) {
    if (MobAdsNetwork::instance == nullptr) {
        engine::Log::Error(std::string("AdsCallingScript.") + operation + ": there is no MobAdsNetwork");
    }
    return MobAdsNetwork::instance;
}

// A text that is not set, or no longer exists, is skipped, so the counting works without its
// labels.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}

}  // namespace

void AdsCallingScript::InitializeAds() {
    // The labels below are set to 0 even when there is no manager.
    if (MobAdsNetwork* ads = Manager("InitializeAds")) ads->InitializeAds();
    SetText(successCount, "0");
    SetText(failCOunt, "0");
}

void AdsCallingScript::ShowIntersitial() {
    if (MobAdsNetwork* ads = Manager("ShowIntersitial")) ads->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
    if (MobAdsNetwork* ads = Manager("ShowBanner")) ads->showBanner();
}

void AdsCallingScript::HideBanner() {
    if (MobAdsNetwork* ads = Manager("HideBanner")) ads->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {
    MobAdsNetwork* ads = Manager("ShowRewardedAd");
    if (ads == nullptr) return;
    // The panel may be gone (a scene change) by the time the ad answers.
    const engine::Ref<AdsCallingScript> self(this);
    // Exactly one of the two handlers belongs to each outcome: the first counts a reward, the
    // second a failure. Both hold the checked handle by value, because they may run long after
    // this method has returned.
    ads->ShowRewardedAd(
        [self] {
            if (AdsCallingScript* panel = self.get()) panel->RewardSuccessfull();
        },
        [self] {
            if (AdsCallingScript* panel = self.get()) panel->RewardFailed();
        });
}

void AdsCallingScript::RewardSuccessfull() {
    ++success;
    SetText(successCount, std::to_string(success));
}

void AdsCallingScript::RewardFailed() {
    ++fails;
    SetText(failCOunt, std::to_string(fails));
}

// The strings are the names these members are known by outside the class, spelled as the members
// are; changing one breaks whatever refers to it by name.
void AdsCallingScript::Describe(engine::ClassBuilder<AdsCallingScript>& c) {
    c.Field("success", &AdsCallingScript::success);
    c.Field("fails", &AdsCallingScript::fails);
    c.Field("successCount", &AdsCallingScript::successCount);
    c.Field("failCOunt", &AdsCallingScript::failCOunt);
    c.Method("InitializeAds", &AdsCallingScript::InitializeAds);
    c.Method("ShowIntersitial", &AdsCallingScript::ShowIntersitial);
    c.Method("ShowBanner", &AdsCallingScript::ShowBanner);
    c.Method("HideBanner", &AdsCallingScript::HideBanner);
    c.Method("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd);
    c.Method("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull);
    c.Method("RewardFailed", &AdsCallingScript::RewardFailed);
}
