// RateUsPopUp: the "please rate us" pop-up. Counting scene starts, it
// asks every few starts (online only) until the player has chosen to rate
// once ("IsWeRated" in the store); while it shows, the game is paused,
// silent and blocked. It asks only at a natural pause: the content puts it
// on the main menu alone (never in the middle of a stage), and a counted
// start asks `showDelay` seconds of game time after the scene opens, once
// the opening picture and the menu's intro are over (a card shown earlier
// would pause them half-way, under a cover stuck half dark).
#pragma once

#include "platform/drawing/Image.h"
#include "platform/input/BackKey.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <string>

class RateUsPopUp : public engine::Component {
public:
    static inline RateUsPopUp* instance = nullptr;
    engine::Ref<engine::Image> blackTexture;
    engine::Ref<engine::GameObject> rateUsPopUp;
    bool isCounterBased = false;
    std::string rateUsLink;
    int startsBetweenAsks = 2;
    float showDelay = 0.0f;  // seconds of game time from the counted start to the question
    float dimAlpha = 0.0f;    // the dimming layer's opacity behind the card
    float dimSeconds = 0.0f;  // its fade in before the card, and out after it
    // Counted scene starts left before the pop-up shows; for the run only.
    static inline int startsUntilAsk = 2;
    // The game's page in the app store (the same page the main menu's rate button opens).
    std::string storePageUrl = "https://play.google.com/store/apps/details?id=com.sunnyblocks.carmakeover";

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void ShowRateUsPopUp();
    // Rates (stores the answer, opens the store page, closes) once a grown-up
    // has passed the gate; a cancelled gate leaves the pop-up up.
    void RateButtonPressed();
    void LaterButtonPressed();

    static void Describe(engine::ClassBuilder<RateUsPopUp>& c);

private:
    engine::BackKey::Closer backKey_;  // while the card is up, the back key answers "later"
    void HideRateUs();
    void RateNow();
};
