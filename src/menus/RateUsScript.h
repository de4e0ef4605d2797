// RateUsScript: the "please rate us" pop-up. Counting scene starts, it
// asks every few starts (online only) until the player has chosen to rate
// once ("IsWeRated" in the store); while it shows, the game is paused,
// silent and blocked.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"

#include <string>

class RateUsScript : public engine::Component {
public:
    static inline RateUsScript* instance = nullptr;
    engine::Ref<engine::Image> blackTexture;
    engine::Ref<engine::GameObject> rateUsPopUp;
    bool isCounterBased = false;
    std::string rateUsLink;
    int afterHowMuchIteration = 2;
    // Counted scene starts left before the pop-up shows; for the run only.
    static inline int iterationCounter = 2;
    // The game's page in the app store (the same page the main menu's rate button opens).
    std::string storePageUrl = "https://play.google.com/store/apps/details?id=com.sunnyblocks.carmakeover";

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void ShowRateUsPopUp();
    // Rates (stores the answer, opens the store page, closes) once a grown-up
    // has passed the gate; a cancelled gate leaves the pop-up up.
    void rateUsButton();
    void WillRateUsLaterButton();

    static void Describe(engine::ClassBuilder<RateUsScript>& c);

private:
    void HideRateUs();
    void RateNow();
};
