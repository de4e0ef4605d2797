// MainMenuManager: the main menu. Plays the intro (title drops in, the car
// drives in, the play button rises) and only then lets the buttons respond;
// shows the first run's privacy note (marked seen by its OK); handles the
// play, rate-us, privacy (the gate, then the privacy page) and exit buttons.
// The ads and the banner are ConsentAndPrivacy's to start.
#pragma once

#include "game/services/PrivacyPage.h"
#include "platform/base/Math.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <string>
#include <vector>

class MainMenuManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> play;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> car;
    engine::Ref<engine::GameObject> settingsBtn;
    engine::Ref<engine::GameObject> rateBtn;
    engine::Ref<engine::GameObject> policyPanel;
    engine::Ref<engine::GameObject> exitBtn;
    engine::Ref<engine::GameObject> playPolicyPanel;   // the first run's privacy note
    engine::Ref<PrivacyPage> privacyPage;              // the whole privacy page, behind the gate
    engine::Ref<engine::GameObject> exitPanel;
    engine::Ref<engine::GameObject> ExitPopBg;
    engine::Ref<engine::GameObject> blackTexture;
    std::vector<engine::Ref<engine::GameObject>> arrayToHideForExit;
    // The game's page in the app store, opened by the rate-us button.
    std::string storePageUrl = "https://play.google.com/store/apps/details?id=com.sunnyblocks.carmakeover";
    // The intro's moves, one after the other: where each part goes and how long it takes.
    engine::Vec3 titleDropsTo;   // local
    float titleSeconds = 0.0f;
    engine::Vec3 carDrivesTo;    // world
    float carSeconds = 0.0f;
    engine::Vec3 playRisesTo;    // local
    float playSeconds = 0.0f;

    void Start() override;
    void Playbtn();
    // Opens the store page once a grown-up has passed the gate.
    void RateUs();
    // The privacy button: the gate, then the privacy page.
    void PrivacyPanel();
    // The first run's note: OK.
    void PolicyOk();
    void ExitPopUp();

    static void Describe(engine::ClassBuilder<MainMenuManager>& c);

private:
    void StartIntro();
    void EndIntro();
    void OpenStorePage();
};
