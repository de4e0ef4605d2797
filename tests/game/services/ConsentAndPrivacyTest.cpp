// The first run's questions on the real main menu: no ad is asked for or
// shown before they are settled (the privacy panel's OK, then the consent
// question behind the gate, answered or set aside); the ads start once a
// launch, each format loaded once, carrying the answer; a question set
// aside is asked again on the next launch, after the gate.
#include "game/flow/GameFixture.h"
#include "platform/ads/AdNetwork.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Text.h"
#include "platform/store/Prefs.h"

#include <map>
#include <string>

using test::GameTest;

namespace {

class ConsentAndPrivacyTest : public GameTest {
protected:
    // Every "ad" event of the trace so far.
    int AdEvents() const { return static_cast<int>(Of("ad").size()); }
    // How many times each format was loaded, and the "npa" of each load.
    std::map<std::string, int> LoadsByFormat() const {
        std::map<std::string, int> loads;
        for (const auto& e : Of("ad")) {
            if (e["op"] == "load") ++loads[e["format"].get<std::string>()];
        }
        return loads;
    }
    std::vector<nlohmann::json> LoadsNpa() const {
        std::vector<nlohmann::json> npa;
        for (const auto& e : Of("ad")) {
            if (e["op"] == "load") npa.push_back(e.contains("npa") ? e["npa"] : nlohmann::json());
        }
        return npa;
    }
    int Inits() const {
        int n = 0;
        for (const auto& e : Of("ad")) n += e["op"] == "init";
        return n;
    }
    const std::map<std::string, int> kEachOnce{{"banner", 1}, {"interstitial", 1}, {"rewarded", 1}};
};

TEST_F(ConsentAndPrivacyTest, AFirstLaunchAsksForNoAdBeforeTheQuestionsAreSettled) {
    struct Case {
        const char* what;
        const char* answer;  // the button pressed behind the gate; null: the gate is closed
        int stored;          // "ConsentSet" afterwards, -1: none
        nlohmann::json npa;  // on every load
    };
    const Case cases[] = {
        {"personalised", "PersonalisedAdsButton", 1, nullptr},
        {"non-personalised", "NonPersonalisedAdsButton", 0, "1"},
        {"set aside", nullptr, -1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch();
        engine::Prefs::DeleteAll();
        Launch();
        ClearTrace();
        Seconds(3.0);
        EXPECT_TRUE(Active("PolicyPanel"));
        EXPECT_EQ(AdEvents(), 0) << "an ad before the privacy panel was read";
        Click("OkButton");
        EXPECT_TRUE(Active("GatePanel"));
        Frames(120);  // game time stands still under the gate; the frames run on
        EXPECT_EQ(AdEvents(), 0) << "an ad over the gate";
        if (c.answer != nullptr) {
            PassGrownUpsGate();
            ASSERT_TRUE(Active("ConsentPanel"));
            Frames(120);
            EXPECT_EQ(AdEvents(), 0) << "an ad over the consent question";
            Click(c.answer);
        } else {
            Click("GateCloseButton");
        }
        EXPECT_FALSE(Active("ConsentPanel"));
        EXPECT_EQ(engine::Prefs::GetInt("ConsentSet", -1), c.stored);
        ASSERT_TRUE(Until([this] { return LoadsByFormat().size() == 3; }, 5.0));
        Seconds(3.0);
        EXPECT_EQ(Inits(), 1);
        EXPECT_EQ(LoadsByFormat(), kEachOnce);
        EXPECT_EQ(LoadsNpa(), std::vector<nlohmann::json>(3, c.npa));
    }
}

TEST_F(ConsentAndPrivacyTest, ALaunchWithAStoredAnswerStartsTheAdsOnceAndLoadsEachFormatOnce) {
    AnswerTheFirstRun();
    Launch();
    ClearTrace();
    Seconds(6.0);
    EXPECT_FALSE(Active("GatePanel"));
    EXPECT_FALSE(Active("ConsentPanel"));
    EXPECT_EQ(Inits(), 1);
    EXPECT_EQ(LoadsByFormat(), kEachOnce);
    // A later visit of the menu in the same launch starts nothing again.
    ClearTrace();
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Seconds(3.0);
    EXPECT_EQ(Inits(), 0);
    EXPECT_TRUE(LoadsByFormat().empty());
}

TEST_F(ConsentAndPrivacyTest, AQuestionSetAsideIsAskedAgainOnTheNextLaunchBehindTheGate) {
    Launch();
    Seconds(3.0);
    Click("OkButton");
    Click("GateCloseButton");
    EXPECT_FALSE(engine::Prefs::HasKey("ConsentSet"));

    Launch();
    ClearTrace();
    Seconds(3.0);
    EXPECT_FALSE(Active("PolicyPanel")) << "the privacy panel was read";
    ASSERT_TRUE(Active("GatePanel"));
    EXPECT_FALSE(Active("ConsentPanel")) << "the question in front of the gate";
    EXPECT_EQ(AdEvents(), 0);
    PassGrownUpsGate();
    ASSERT_TRUE(Active("ConsentPanel"));
    Click("NonPersonalisedAdsButton");
    EXPECT_EQ(engine::Prefs::GetInt("ConsentSet", -1), 0);
    ASSERT_TRUE(Until([this] { return LoadsByFormat().size() == 3; }, 5.0));

    // Answered now: the next launch asks nothing.
    Launch();
    Seconds(3.0);
    EXPECT_FALSE(Active("GatePanel"));
    EXPECT_FALSE(Active("ConsentPanel"));
}

TEST_F(ConsentAndPrivacyTest, TheTwoAnswersLookAlikeAndSayWhatTheyDo) {
    Launch();
    Seconds(3.0);
    Click("OkButton");
    PassGrownUpsGate();
    const engine::GameObject* yes = Object("PersonalisedAdsButton");
    const engine::GameObject* no = Object("NonPersonalisedAdsButton");
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    const engine::Image* yesPicture = yes->GetComponent<engine::Image>();
    const engine::Image* noPicture = no->GetComponent<engine::Image>();
    ASSERT_NE(yesPicture, nullptr);
    ASSERT_NE(noPicture, nullptr);
    EXPECT_EQ(yesPicture->sprite.info(), noPicture->sprite.info());
    EXPECT_EQ(yesPicture->size.x, noPicture->size.x);
    EXPECT_EQ(yesPicture->size.y, noPicture->size.y);
    EXPECT_EQ(yesPicture->color, noPicture->color);
    EXPECT_EQ(yes->transform().localPosition().y, no->transform().localPosition().y);
    for (const engine::GameObject* answer : {yes, no}) {
        const engine::Text* words = answer->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
        ASSERT_NE(words, nullptr);
        EXPECT_NE(words->text.find("ersonalised ads"), std::string::npos) << words->text;
    }
}

}  // namespace
