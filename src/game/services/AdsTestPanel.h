// AdsTestPanel: the ads test panel. Its buttons start the ads, show and
// hide the banner, show an interstitial and a rewarded ad, and it counts the
// rewarded showings that paid out and those that failed on two texts.
#pragma once

#include "platform/drawing/Text.h"
#include "platform/objects/Component.h"

class AdsTestPanel : public engine::Component {
public:
    int success = 0;
    int fails = 0;
    engine::Ref<engine::Text> successCount;
    engine::Ref<engine::Text> failCount;

    void InitializeAds();
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();
    void ShowRewardedAd();
    void RewardSucceeded();
    void RewardFailed();

    static void Describe(engine::ClassBuilder<AdsTestPanel>& c);
};
