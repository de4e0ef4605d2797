// The grown-ups' corner on the real main menu: only behind the gate; the
// consent answer changed there is stored at once, reported once and carried
// by the next ad requests, across a relaunch; the switches are the settings
// panel's; assisted play is switched there, stored at once beside what the
// store already holds, and kept across a relaunch; an unanswered consent is
// asked there; "start again" forgets the whole data folder after a second
// yes and brings the first run back; the back key closes its frontmost card.
#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/GameFixture.h"
#include "game/flow/GameManager.h"
#include "game/menus/GrownUpsCorner.h"
#include "game/services/AdsManager.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/MobileAds.h"
#include "platform/drawing/Text.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using test::GameTest;

namespace {

class GrownUpsCornerTest : public GameTest {
protected:
    // A later run's main menu with its intro over; consent answered ACCEPT or not.
    void Menu(bool accept = true) {
        Launch();
        engine::Prefs::DeleteAll();  // a first run each time (the cases of a table share one data folder)
        Launch();
        Seconds(3.0);
        AnswerTheFirstRunQuestions(accept);
        Launch();
        Seconds(3.0);
    }
    void OpenCorner() {
        Click("GrownUpsButton");
        PassGrownUpsGate();
        ASSERT_TRUE(Active("CornerPanel"));
    }
    // The "npa" extra of every ad load in the trace so far, in order.
    std::vector<nlohmann::json> LoadsNpa() const {
        std::vector<nlohmann::json> out;
        for (const auto& e : Of("ad")) {
            if (e["op"] == "load") out.push_back(e["npa"]);
        }
        return out;
    }
    std::vector<std::string> ConsentEvents() const {
        std::vector<std::string> out;
        for (const auto& e : Analytics()) {
            if (e.find("/ConsentChanged/") != std::string::npos) out.push_back(e);
        }
        return out;
    }
    // What the store file holds now, read from the disk as a new launch would.
    nlohmann::json StoreOnDisk() const {
        std::ifstream in(std::filesystem::path(engine->config().dataDir) / "prefs.json");
        return nlohmann::json::parse(in);
    }
};

TEST_F(GrownUpsCornerTest, OnlyAGrownUpWhoPassedTheGateGetsIn) {
    Menu();
    Click("GrownUpsButton");
    EXPECT_TRUE(Active("GatePanel"));
    EXPECT_FALSE(Active("CornerPanel"));
    Click("GateCloseButton");
    EXPECT_FALSE(Active("CornerPanel"));
    EXPECT_FALSE(SettingsPanel::inputBlocked);

    OpenCorner();
    // Open: the menu's own controls are blocked and the game stands still.
    EXPECT_TRUE(SettingsPanel::inputBlocked);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    ClearTrace();
    Click("PlayButton");
    EXPECT_TRUE(Of("scene").empty());
    Click("CornerCloseButton");
    EXPECT_FALSE(Active("CornerPanel"));
    EXPECT_FALSE(SettingsPanel::inputBlocked);
    EXPECT_TRUE(GameManager::backKeyOpensExit);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GrownUpsCornerTest, TheConsentChangedThereIsWhatTheNextAdRequestsCarryAcrossARelaunch) {
    struct Case {
        const char* what;
        bool acceptedFirst;
        std::string event;
        nlohmann::json npa;  // on every ad request after the change
        bool partnerConsent;
        const char* shownPicture;
    };
    const Case cases[] = {
        {"withdrawn", true, "MainMenu/ConsentChanged/0", "1", false, "ConsentOff"},
        {"given", false, "MainMenu/ConsentChanged/1", nullptr, true, "ConsentOn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu(c.acceptedFirst);
        OpenCorner();
        EXPECT_TRUE(Active(c.acceptedFirst ? "ConsentOn" : "ConsentOff"));
        ClearTrace();
        Click("Consent");
        EXPECT_TRUE(Active(c.shownPicture));
        EXPECT_EQ(ConsentEvents(), std::vector<std::string>{c.event});
        EXPECT_EQ(StoreOnDisk()["ConsentSet"], c.partnerConsent ? 1 : 0) << "not stored at once";
        EXPECT_EQ(engine::MobileAds::PartnerGdprConsent(), std::optional<bool>(c.partnerConsent));
        if (!c.partnerConsent) {
            // Withdrawn: the ads loaded under consent are replaced at once, without it.
            EXPECT_EQ(LoadsNpa(), std::vector<nlohmann::json>(3, c.npa));
        } else {
            EXPECT_TRUE(LoadsNpa().empty()) << "the plain ads loaded before may stay";
        }
        // The next request of the run carries the new answer.
        ClearTrace();
        AdsManager::instance->LoadInterstitial();
        EXPECT_EQ(LoadsNpa(), std::vector<nlohmann::json>{c.npa});
        Click("CornerCloseButton");

        // A relaunch: the SDK is told the stored answer and every request carries it.
        ClearTrace();
        Launch();
        Seconds(1.0);
        ASSERT_FALSE(LoadsNpa().empty());
        for (const auto& npa : LoadsNpa()) EXPECT_EQ(npa, c.npa);
        EXPECT_EQ(engine::MobileAds::PartnerGdprConsent(), std::optional<bool>(c.partnerConsent));
        EXPECT_FALSE(Active("ConsentPanel"));
        EXPECT_TRUE(ConsentEvents().empty());
    }
}

TEST_F(GrownUpsCornerTest, TheSwitchesAreTheSettingsPanelsOwn) {
    Menu();
    // Sound muted and music stopped from the settings panel...
    Click("SettingsButton");
    Click("Sound");
    Click("Music");
    Click("CloseButton");
    ASSERT_TRUE(SoundRegistry::instance->isSoundMute);
    ASSERT_FALSE(Playing("Menu Music"));
    // ...show so in the corner, and the corner switches them back.
    OpenCorner();
    EXPECT_TRUE(Active("CornerSoundOff"));
    EXPECT_FALSE(Active("CornerSoundOn"));
    EXPECT_TRUE(Active("CornerMusicOff"));
    Click("CornerSound");
    Click("CornerMusic");
    EXPECT_FALSE(SoundRegistry::instance->isSoundMute);
    EXPECT_TRUE(Playing("Menu Music"));
    EXPECT_TRUE(Active("CornerSoundOn"));
    EXPECT_TRUE(Active("CornerMusicOn"));
    Click("CornerCloseButton");
    // The menu's settings handler is still the scene's first one.
    Click("SettingsButton");
    EXPECT_TRUE(Active("SettingsPanel"));
}

TEST_F(GrownUpsCornerTest, AssistedPlayIsSwitchedThereAndStoredBesideEverythingElse) {
    Menu();
    EXPECT_FALSE(GrownUpsCorner::AssistedPlayOn());
    const nlohmann::json before = StoreOnDisk();
    ASSERT_TRUE(before.contains("ConsentSet"));
    OpenCorner();
    EXPECT_TRUE(Active("AssistOff"));
    EXPECT_FALSE(Active("AssistOn"));
    Click("Assist");
    EXPECT_TRUE(Active("AssistOn"));
    EXPECT_FALSE(Active("AssistOff"));
    EXPECT_TRUE(GrownUpsCorner::AssistedPlayOn());
    // Stored at once, and nothing the store held before is lost.
    nlohmann::json expected = before;
    expected["AssistedPlay"] = 1;
    EXPECT_EQ(StoreOnDisk(), expected);
    Click("CornerCloseButton");

    Launch();
    Seconds(3.0);
    EXPECT_TRUE(GrownUpsCorner::AssistedPlayOn());
    OpenCorner();
    EXPECT_TRUE(Active("AssistOn"));
    Click("Assist");
    EXPECT_FALSE(GrownUpsCorner::AssistedPlayOn());
    EXPECT_EQ(StoreOnDisk()["AssistedPlay"], 0);
    EXPECT_TRUE(Active("AssistOff"));
}

TEST_F(GrownUpsCornerTest, ThePrivacyPageOpensInFrontAndTheBackKeyClosesTheFrontmostCard) {
    Menu();
    OpenCorner();
    Click("CornerPrivacyButton");
    EXPECT_TRUE(Active("PrivacyCard"));
    EXPECT_FALSE(Active("PrivacyBackButton"));  // the first page
    Click("PrivacyNextButton");
    EXPECT_TRUE(Active("PrivacyBackButton"));
    Click("PrivacyCloseButton");
    EXPECT_FALSE(Active("PrivacyCard"));
    EXPECT_TRUE(Active("CornerPanel"));

    Click("CornerPrivacyButton");
    Click("StartAgainButton");  // the privacy page lies over it: nothing
    EXPECT_FALSE(Active("StartAgainCard"));
    Back();
    EXPECT_FALSE(Active("PrivacyCard"));
    EXPECT_TRUE(Active("CornerPanel"));
    Click("StartAgainButton");
    EXPECT_TRUE(Active("StartAgainCard"));
    Back();
    EXPECT_FALSE(Active("StartAgainCard"));
    EXPECT_TRUE(Active("CornerPanel"));
    Back();
    EXPECT_FALSE(Active("CornerPanel"));
    EXPECT_FALSE(Active("ExitPopBg")) << "the key that closed the corner opened the exit pop-up";
    EXPECT_TRUE(engine::Prefs::HasKey("ConsentSet"));
    // With everything closed the back key asks to quit again.
    Back();
    EXPECT_TRUE(Active("ExitPopBg"));
}

TEST_F(GrownUpsCornerTest, StartingAgainAfterASecondYesForgetsTheDataFolderAndBringsTheFirstRunBack) {
    Menu();
    const std::filesystem::path data = engine->config().dataDir;
    engine::Prefs::SetInt("IsWeRated", 1);
    engine::Prefs::SetInt("SomethingOlder", 7);
    // What earlier launches left: set-aside store copies, an older analytics part, log files.
    for (const char* name : {"prefs.json.broken-1", "prefs.json.broken-2", "analytics.jsonl.1", "carmakeover.log",
                             "carmakeover.log.1"}) {
        std::ofstream(data / name) << "older\n";
    }
    OpenCorner();
    Click("StartAgainButton");
    EXPECT_TRUE(Active("StartAgainCard"));
    Click("StartAgainNo");
    EXPECT_FALSE(Active("StartAgainCard"));
    EXPECT_EQ(StoreOnDisk().size(), 4u) << StoreOnDisk().dump();
    EXPECT_TRUE(std::filesystem::exists(data / "analytics.jsonl"));

    ClearTrace();
    Click("StartAgainButton");
    Click("StartAgainYes");
    Frames(2);
    // The first run again: the privacy panel and its event; the question waits for its OK.
    EXPECT_TRUE(Active("PolicyPanel"));
    EXPECT_FALSE(Active("ConsentPanel"));
    EXPECT_FALSE(Active("CornerPanel"));
    const std::vector<std::string> events = Analytics();
    EXPECT_EQ(std::count(events.begin(), events.end(), "MainMenu/EnterInGame/First Time Enter in Game"), 1);
    EXPECT_FALSE(SettingsPanel::inputBlocked);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::MobileAds::PartnerGdprConsent(), std::optional<bool>(false));
    // Nothing of the old data folder survives: no store until the new first run writes one,
    // and the analytics log holds only the new run's line.
    for (const char* name : {"prefs.json", "prefs.json.broken-1", "prefs.json.broken-2", "analytics.jsonl.1"}) {
        EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
    }
    std::ifstream analytics(data / "analytics.jsonl");
    std::string line;
    int lines = 0;
    while (std::getline(analytics, line)) {
        ++lines;
        EXPECT_NE(line.find("First Time Enter in Game"), std::string::npos) << line;
    }
    EXPECT_EQ(lines, 1);
    // No banner until the questions are settled again.
    EXPECT_EQ(AdsManager::bannerView == nullptr || !AdsManager::bannerView->visible(), true);

    // A relaunch before OK shows the privacy panel again.
    Launch();
    Frames(1);
    EXPECT_TRUE(Active("PolicyPanel"));
}

TEST_F(GrownUpsCornerTest, AnUnansweredConsentIsAskedThereAndItsSwitchAsksAgain) {
    Launch();
    Seconds(3.0);
    Click("OkButton");
    Click("GateCloseButton");  // set aside: plain ads, nothing stored
    EXPECT_FALSE(engine::Prefs::HasKey("ConsentSet"));
    Seconds(1.0);
    OpenCorner();
    EXPECT_TRUE(Active("ConsentPanel"));
    Back();  // set aside again
    EXPECT_FALSE(Active("ConsentPanel"));
    EXPECT_TRUE(Active("CornerPanel"));
    EXPECT_TRUE(Active("ConsentOff"));
    Click("Consent");
    EXPECT_TRUE(Active("ConsentPanel"));
    Click("PersonalisedAdsButton");
    EXPECT_FALSE(Active("ConsentPanel"));
    EXPECT_EQ(engine::Prefs::GetInt("ConsentSet", -1), 1);
    EXPECT_TRUE(Active("ConsentOn"));
    EXPECT_TRUE(Active("CornerPanel"));
}

}  // namespace

namespace {

std::string TextOf(const engine::GameObject* o) {
    const engine::Text* text = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text : "(no text)";
}

TEST_F(GrownUpsCornerTest, TheLanguageButtonShowsTheGrownUpsWordsInEachLanguageInTurnAndKeepsIt) {
    Menu();
    OpenCorner();
    EXPECT_EQ(TextOf(Object("CornerTitle")), "Grown-ups' corner");
    EXPECT_EQ(TextOf(Object("LanguageWords")), "Language: English");
    const std::vector<std::string> analyticsBefore = Analytics();

    struct Step {
        int stored;
        const char* title;
        const char* language;
        const char* consent;
    };
    const Step steps[] = {
        {1, "Ecke für Erwachsene", "Sprache: Deutsch", "Personalisierte Werbung: an"},
        {2, "Le coin des adultes", "Langue\u00a0: Français", "Publicités personnalisées\u00a0: oui"},
        {3, "El rincón de los adultos", "Idioma: Español", "Anuncios personalizados: sí"},
        {4, "O canto dos adultos", "Idioma: Português", "Anúncios personalizados: sim"},
        {5, "L'angolo degli adulti", "Lingua: Italiano", "Annunci personalizzati: sì"},
        {0, "Grown-ups' corner", "Language: English", "Personalised ads: on"},
    };
    for (const Step& step : steps) {
        ClearTrace();
        Click("LanguageButton");
        SCOPED_TRACE(step.language);
        EXPECT_EQ(TextOf(Object("CornerTitle")), step.title);
        EXPECT_EQ(TextOf(Object("LanguageWords")), step.language);
        EXPECT_EQ(TextOf(Object("ConsentWords")), step.consent);
        EXPECT_EQ(engine::Prefs::GetInt("Language", -1), step.stored);
        // Stored under its own key, and nothing else changes: no event, no other key.
        const auto prefs = Of("prefs");
        ASSERT_EQ(prefs.size(), 1u);
        EXPECT_EQ(prefs[0]["key"], "Language");
        EXPECT_EQ(Analytics(), std::vector<std::string>{});
    }

    // German chosen: the next launch shows it everywhere, the gate included, and it is still passed.
    Click("LanguageButton");
    Click("CornerCloseButton");
    Launch();
    Seconds(3.0);
    EXPECT_EQ(TextOf(Object("Promise")), "Dieses Spiel speichert seine Einstellungen und zwei kleine Listen auf diesem "
                                         "Gerät und fragt nach Werbung, die als kindgerecht gekennzeichnet ist. Mehr für "
                                         "Erwachsene hinter der Datenschutz-Taste.");
    EXPECT_EQ(TextOf(Object("ForGrownUps")), "Für Erwachsene: dieses Spiel im Store bewerten?");
    ClearTrace();
    Click("GrownUpsButton");
    EXPECT_EQ(GateTaskInTrace().rfind("Tippen Sie ", 0), 0u) << GateTaskInTrace();
    PassGrownUpsGate();
    EXPECT_TRUE(Active("CornerPanel"));
    EXPECT_EQ(TextOf(Object("LanguageWords")), "Sprache: Deutsch");
    Click("CornerPrivacyButton");
    EXPECT_EQ(TextOf(Object("PageText")).rfind("Was dieses Spiel auf diesem Gerät speichert", 0), 0u);
}

}  // namespace
