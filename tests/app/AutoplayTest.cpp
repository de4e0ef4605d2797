// The built-in player on the game's own content, end to end: it plays the
// whole makeover from a first run by touch alone, with both mini-games
// opened from their stages, and the trace shows the scenes, every analytics
// event with its value, the advertisement calls and their cadence and the
// store's writes as a child's round makes them; a second launch on the same
// data folder; rounds in one process; every screen shape; and where a
// child would be stuck, it stops with exit 3 and says where.
#include "GameRun.h"
#include "app/Options.h"
#include "support/Probe.h"
#include "support/WashBayWithAPolisher.h"
#include "support/WorkshopWithAHammer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Strings = std::vector<std::string>;

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test::TestDataRoot() / ("autoplay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

Strings Scenes(const test::AutoplayRun& run) {
    Strings out;
    for (const json& e : run.Of("scene")) out.push_back(e["name"]);
    return out;
}

Strings Analytics(const test::AutoplayRun& run) {
    Strings out;
    for (const json& e : run.Of("analytics")) {
        out.push_back(e["name"].get<std::string>() + "/" + e["key"].get<std::string>() + "/" + e["value"].get<std::string>());
    }
    return out;
}

// What the finger did, "tap Handle", "drag Grinder", ... (no waits), in
// every scene but the fruit-cutting game, whose throws follow the seed.
Strings Steps(const test::AutoplayRun& run) {
    Strings out;
    bool fruit = false;
    for (const json& e : run.trace) {
        if (e["kind"] == "scene") fruit = e["name"] == "9. Fruit Cutting Scene";
        if (e["kind"] != "autoplay" || fruit) continue;
        const std::string step = e["step"];
        if (step != "wait" && step != "round") out.push_back(step + " " + e["target"].get<std::string>());
    }
    return out;
}

// The fruit-cutting game's steps, one list per visit of its scene.
std::vector<Strings> FruitVisits(const test::AutoplayRun& run) {
    std::vector<Strings> visits;
    bool fruit = false;
    for (const json& e : run.trace) {
        if (e["kind"] == "scene") {
            fruit = e["name"] == "9. Fruit Cutting Scene";
            if (fruit) visits.emplace_back();
        }
        if (fruit && e["kind"] == "autoplay" && e["step"] != "wait") {
            visits.back().push_back(e["step"].get<std::string>() + " " + e["target"].get<std::string>());
        }
    }
    return visits;
}

// The list without the first ITEM in it.
Strings WithoutFirst(Strings list, const std::string& item) {
    if (const auto at = std::find(list.begin(), list.end(), item); at != list.end()) list.erase(at);
    return list;
}

Strings WithoutRateUs(Strings steps) {
    std::erase(steps, "tap LaterButton");
    return steps;
}

// From the accident to the main menu: the fruit game lost once and won from
// the wash bay (which comes back as it was left), the jigsaw from the paint booth.
const Strings kOneMakeover = {
    "GamePlay/GamePlayStartWithLevel/Accident Scene Started",
    "GamePlay/LevelCompleted/Accident Scene Completed",
    "Loading/Banner/None",
    "GamePlay/GamePlayStartWithLevel/WorkShop Scene Started",
    "GamePlay/LevelCompleted/WorkShop Scene Completed",
    "Loading/Banner/None",
    "Loading/Interstitial/None",
    "GamePlay/GamePlayStartWithLevel/Wash Scene Started",
    "MiniGame/LevelFailed/9. Fruit Cutting SceneFailed",
    "GamePlay/LevelCompleted/Wash Scene Completed",
    "Loading/Banner/None",
    "GamePlay/GamePlayStartWithLevel/Paint Scene Started",
    "GamePlay/GamePlayStartWithLevel/Puzzle Scene Started",
    "GamePlay/LevelCompleted/Paint Scene Completed",
    "Loading/Banner/None",
    "GamePlay/GamePlayStartWithLevel/Decoaration Scene Started",
    "GamePlay/LevelCompleted/Decoration Manager Completed",
    "Loading/Banner/None",
    "Loading/Interstitial/None",
    "MainMenu/Banner/None",
};

// The autoplay's scrubs of a stage's tools, "scrub Gun", ..., in the order
// of the table of tools of the stage's manager in its scene file.
Strings ScrubsOf(const std::string& sceneFile, const std::string& manager) {
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / "scenes" / sceneFile);
    const json scene = json::parse(in);
    Strings scrubs;
    for (const json& object : scene.at("objects")) {
        for (const json& component : object.value("components", json::array())) {
            if (component.value("type", "") != manager) continue;
            for (const json& row : component.at("toolTable")) {
                const std::string path = row.at("object");
                scrubs.push_back("scrub " + path.substr(path.rfind('/') + 1));
            }
        }
    }
    EXPECT_FALSE(scrubs.empty()) << sceneFile << " has no " << manager << " with tools";
    return scrubs;
}

// From the menu's Play button to the menu again (the fruit game's steps aside).
Strings Round(const std::string& pot) {
    const Strings wash = ScrubsOf("washing.json", "WashingManager");
    const Strings paint = ScrubsOf("painting.json", "PaintManager");
    Strings round = {"tap PlayButton", "tap Handle", "tap DamagedTyre", "drag Grinder", "drag front new", "drag new tyre",
            "scrub Welder", "drag New Door", "tap SecondHandle", "tap NextButton",
            // the third loading screen's interstitial, closed by its button
            "tap AdCloseButton",
            // the fruit game from the wash bay's menu; the wash bay again after it, as it was left
            "tap MiniGameButton", "tap FruitOption"};
    round.insert(round.end(), wash.begin(), wash.end());
    round.insert(round.end(), {"tap NextButton",
            // the jigsaw from the paint booth's menu, then the paint booth again
            "tap MiniGameButton", "tap PuzzleOption", "drag PieceR1C1", "drag PieceR2C3", "drag PieceR3C2",
            "drag PieceR1C4", "drag PieceR2C1", "drag PieceR3C4", "drag PieceR1C2", "drag PieceR2C4", "drag PieceR3C1",
            "drag PieceR1C3", "drag PieceR2C2", "drag PieceR3C3", "tap " + pot});
    round.insert(round.end(), paint.begin(), paint.end());
    round.insert(round.end(), {"tap NextButton",
            "drag StarSticker", "drag FlameSticker", "drag BoltSticker", "drag CatSticker", "drag LadybirdSticker",
            "drag PuppySticker", "drag NumberSticker", "tap NextButton", "tap AdCloseButton"});
    return round;
}

Strings Concat(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The fruit game: a few fruit, then a slip onto a bomb, nothing more until
// Replay; then, replayed, only fruit until the bar is full (ten cuts, a
// swipe may miss).
void ExpectLostThenWon(const std::vector<Strings>& visits) {
    ASSERT_EQ(visits.size(), 2u) << "the game and its replay";
    ASSERT_GE(visits[0].size(), 2u);
    EXPECT_EQ(visits[0].end()[-2], "drag Bomb(Clone)");
    EXPECT_EQ(visits[0].back(), "tap ReplayButton");
    EXPECT_EQ(std::count(visits[0].begin(), visits[0].end(), "drag Bomb(Clone)"), 1);
    EXPECT_EQ(std::count(visits[1].begin(), visits[1].end(), "drag Bomb(Clone)"), 0);
    EXPECT_GE(visits[1].size(), 10u);
    for (const std::string& step : visits[1]) {
        EXPECT_TRUE(step.rfind("drag ", 0) == 0 && step.find("(Clone)") != std::string::npos) << step;
    }
}

TEST_F(AutoplayTest, PlaysTheWholeMakeoverFromAFirstRunByTouch) {
    const test::AutoplayRun run = test::RunAutoplay(dir);
    ASSERT_EQ(run.code, 0);

    // Both mini-games go back to the stage they were opened from, with no
    // loading screen on the way there or back.
    EXPECT_EQ(Scenes(run), (Strings{"Main Menu", "Loading Scene", "Accident Scene", "Loading Scene", "Workshop Scene",
                                    "Loading Scene", "Wash Scene", "9. Fruit Cutting Scene", "9. Fruit Cutting Scene",
                                    "Wash Scene", "Loading Scene", "Paint Scene", "10. Puzzle Scene", "Paint Scene",
                                    "Loading Scene", "Decoration Scene", "Loading Scene", "Main Menu"}));
    ExpectLostThenWon(FruitVisits(run));
    EXPECT_EQ(Analytics(run), Concat({"MainMenu/EnterInGame/First Time Enter in Game", "MainMenu/Banner/None",
                                      "MainMenu/PlayButtonClicked/MainMenuPlayButton", "Loading/Banner/None"},
                                     kOneMakeover));
    EXPECT_EQ(Steps(run), Concat({"tap OkButton", "tap GateCloseButton"}, Round("Pot_yellow")));

    // The store: the first run's mark; the consent question set aside stores nothing.
    Strings prefs;
    for (const json& e : run.Of("prefs")) prefs.push_back(e["key"].get<std::string>() + "=" + e["value"].dump());
    EXPECT_EQ(prefs, (Strings{"AdsPopUp=1"}));

    // Advertisements: the SDK starts once; each loading screen shows the
    // banner and hides it again on the way into a stage (not into the menu);
    // the 3rd and 6th loading screens are due an interstitial, and each one
    // shown is closed by the finger on its close button. Requests before the
    // consent answer are non-personalised, the ones after it are not.
    int loadingScreens = 0, bannerShows = 0, bannerHides = 0, inits = 0;
    std::vector<int> interstitialAt;
    bool closeTapped = false;
    for (const json& e : run.trace) {
        if (e["kind"] == "scene" && e["name"] == "Loading Scene") ++loadingScreens;
        if (e["kind"] == "autoplay" && e["target"] == "AdCloseButton") closeTapped = true;
        if (e["kind"] != "ad") continue;
        const std::string call = e["op"].get<std::string>() + " " + e["format"].get<std::string>();
        if (e["op"] == "init") ++inits;
        if (call == "show banner") ++bannerShows;
        if (call == "hide banner") ++bannerHides;
        if (call == "show interstitial") interstitialAt.push_back(loadingScreens);
        if (call == "opened interstitial") closeTapped = false;
        if (call == "closed interstitial") {
            EXPECT_TRUE(closeTapped) << "an interstitial closed without a finger at rt " << e["rt"];
        }
        if (e["op"] == "load") {
            // The player leaves the consent question to a grown-up: plain ads only.
            EXPECT_EQ(e["keyword"], "game");
            EXPECT_EQ(e["npa"], json("1")) << e.dump();
        }
    }
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(loadingScreens, 6);
    // No banner before the first run's questions are settled.
    EXPECT_EQ(bannerShows, 7) << "six loading screens and the menu the round ends in";
    EXPECT_EQ(bannerHides, 5);
    EXPECT_EQ(interstitialAt, (std::vector<int>{3, 6})) << "the mini-games count nothing towards the cadence";

    // Never a link out of the game, never a key of the grown-ups' gate or the
    // settings: the only gate is the one before the consent question, closed.
    EXPECT_TRUE(run.Of("url").empty());
    const auto gates = run.Of("gate");
    ASSERT_EQ(gates.size(), 2u);
    EXPECT_EQ(gates[0]["op"], "open");
    EXPECT_EQ(gates[1]["op"], "cancel");
    for (const json& e : run.Of("autoplay")) {
        const std::string target = e["target"];
        EXPECT_TRUE(target.find("Rate") == std::string::npos && target.find("GateKey") == std::string::npos &&
                    target != "PrivacyLink" && target != "SettingsButton" && target != "GrownUpsButton" && target != "BackButton" &&
                    target != "LeaveButton")
            << e.dump();
        EXPECT_FALSE(e["why"].get<std::string>().empty()) << e.dump();
    }
    const auto rounds = run.Of("autoplay");
    ASSERT_FALSE(rounds.empty());
    EXPECT_EQ(rounds.back()["step"], "round") << "after its round it does nothing more";
    const auto done = std::find_if(rounds.begin(), rounds.end(), [](const json& e) { return e["step"] == "round"; });
    ASSERT_NE(done, rounds.end());
    EXPECT_EQ((*done)["target"], "Main Menu");
}

TEST_F(AutoplayTest, ASecondLaunchOnTheSameDataFolderSkipsTheFirstRunQuestions) {
    ASSERT_EQ(test::RunAutoplay(dir).code, 0);
    const test::AutoplayRun second = test::RunAutoplay(dir);
    ASSERT_EQ(second.code, 0);
    EXPECT_TRUE(second.stderrLines.empty());
    EXPECT_EQ(Analytics(second), Concat({"MainMenu/Banner/None", "MainMenu/PlayButtonClicked/MainMenuPlayButton",
                                         "Loading/Banner/None"},
                                        kOneMakeover));
    // No privacy panel; the consent question set aside comes back behind
    // the gate, closed again; the rate-us counter is not stored, so the
    // pop-up comes and is put off as on the first launch.
    EXPECT_EQ(Steps(second), Concat({"tap GateCloseButton"}, Round("Pot_yellow")));
    ExpectLostThenWon(FruitVisits(second));
    EXPECT_TRUE(second.Of("prefs").empty()) << second.Of("prefs").front().dump();
    for (const json& e : second.Of("ad")) {
        if (e["op"] == "load") {
            EXPECT_EQ(e["npa"], json("1")) << "no stored consent: plain ads";
        }
    }
}

TEST_F(AutoplayTest, PlaysRoundAfterRoundInOneProcess) {
    const test::AutoplayRun run = test::RunAutoplay(dir, 2);
    ASSERT_EQ(run.code, 0);
    int rounds = 0;
    for (const json& e : run.Of("autoplay")) rounds += e["step"] == "round" ? 1 : 0;
    EXPECT_EQ(rounds, 2);
    // The second round picks another colour and plays both mini-games
    // again; the rate-us pop-up comes at other scene starts (its counter
    // runs on), everything else repeats.
    // The second round's first interstitial is due about 70 s after the
    // first round's last one was shown: the frequency cap (one per 120 s)
    // holds it back, so there is no card to close and nothing is reported.
    EXPECT_EQ(WithoutRateUs(Steps(run)),
              WithoutRateUs(Concat(Concat({"tap OkButton", "tap GateCloseButton"}, Round("Pot_yellow")),
                                   WithoutFirst(Round("Pot_green"), "tap AdCloseButton"))));
    const auto fruit = FruitVisits(run);
    ASSERT_EQ(fruit.size(), 4u);
    ExpectLostThenWon({fruit[0], fruit[1]});
    ExpectLostThenWon({fruit[2], fruit[3]});
    EXPECT_EQ(Analytics(run), Concat(Concat({"MainMenu/EnterInGame/First Time Enter in Game", "MainMenu/Banner/None",
                                             "MainMenu/PlayButtonClicked/MainMenuPlayButton", "Loading/Banner/None"},
                                            kOneMakeover),
                                     Concat({"MainMenu/PlayButtonClicked/MainMenuPlayButton", "Loading/Banner/None"},
                                            WithoutFirst(kOneMakeover, "Loading/Interstitial/None"))));
}

// The same round on a tall phone, a tablet and a slower frame clock: what
// is within reach and how long a tool takes to work change, the play does not.
TEST_F(AutoplayTest, PlaysTheSameRoundOnEveryScreenShapeAndFrameRate) {
    for (const std::string extra : {"--size 2340x1080", "--size 2048x1536", "--fps 30", "--fps 24"}) {
        fs::remove_all(dir / "data");
        const test::AutoplayRun run = test::RunAutoplay(dir, 1, "", "", extra);
        ASSERT_EQ(run.code, 0) << extra << ": " << (run.stderrLines.empty() ? "" : run.stderrLines[0]);
        EXPECT_EQ(Steps(run), Concat({"tap OkButton", "tap GateCloseButton"}, Round("Pot_yellow"))) << extra;
        ExpectLostThenWon(FruitVisits(run));
        EXPECT_EQ(Analytics(run), Concat({"MainMenu/EnterInGame/First Time Enter in Game", "MainMenu/Banner/None",
                                          "MainMenu/PlayButtonClicked/MainMenuPlayButton", "Loading/Banner/None"},
                                         kOneMakeover))
            << extra;
    }
}

// A settings panel left open freezes the wash bay before its gun comes in
// (the autoplay never opens nor closes the settings): 30 s later it gives
// up, exit 3, with one line on standard error naming the scene.
TEST_F(AutoplayTest, StopsWithExitThreeWhereAChildWouldBeStuck) {
    const test::AutoplayRun run = test::RunAutoplay(dir, 1, "wait 0.5\nclick SettingsButton\nwait 60\n", "4");
    EXPECT_EQ(run.code, 3);
    ASSERT_EQ(run.stderrLines.size(), 1u);
    EXPECT_EQ(run.stderrLines[0].rfind("carmakeover: autoplay stuck in Wash Scene: nothing within reach for 30 s", 0), 0u)
        << run.stderrLines[0];
    const auto steps = run.Of("autoplay");
    ASSERT_FALSE(steps.empty());
    const json& stuck = steps.back();
    EXPECT_EQ(stuck["step"], "stuck");
    // 30 s of the clock after its last step, whatever the frozen game time says.
    double lastStep = 0.0;
    for (const json& e : steps) {
        if (e["step"] != "wait" && e["step"] != "stuck") lastStep = e["rt"].get<double>();
    }
    EXPECT_NEAR(stuck["rt"].get<double>() - lastStep, 30.0, 0.5);
    EXPECT_LT(stuck["t"].get<double>(), 1.0);
    EXPECT_TRUE(run.Of("quit").empty());
}

// The script that takes the autoplay's pictures only waits: the player
// finishes its round inside it.
TEST_F(AutoplayTest, TheTourScriptCoversAWholeRound) {
    std::ifstream tour(std::string(GAME_SCRIPTS_DIR) + "/autoplay_tour.txt");
    ASSERT_TRUE(tour) << "docs/scripts/autoplay_tour.txt";
    std::string script, line;
    while (std::getline(tour, line)) {
        if (line.rfind("screenshot", 0) != 0) script += line + "\n";  // no pictures headless
    }
    const test::AutoplayRun run = test::RunAutoplay(dir, 1, script);
    ASSERT_EQ(run.code, 0);
    int rounds = 0;
    for (const json& e : run.Of("autoplay")) rounds += e["step"] == "round" ? 1 : 0;
    EXPECT_EQ(rounds, 1);
}

// The steps of the stage the run starts in, up to its Next button.
Strings StageSteps(const test::AutoplayRun& run) {
    Strings stage;
    for (const std::string& step : Steps(run)) {
        if (step == "tap NextButton") break;
        stage.push_back(step);
    }
    return stage;
}

// Where STEP first stands in the list; its size when it is not there.
long IndexOf(const Strings& steps, const std::string& step) { return std::find(steps.begin(), steps.end(), step) - steps.begin(); }

// A tool added to the workshop by its scene alone is played from the
// stage's table: the player drags it onto its target in its turn, between
// the new tyre and the welder, and finishes the workshop.
TEST_F(AutoplayTest, PlaysAToolAddedToTheWorkshopsTableInItsTurn) {
    test::ContentWithAHammer(GAME_CONTENT_DIR, dir / "content");
    const test::AutoplayRun run =
        test::LaunchGame(dir, "--autoplay 1 --scene 3", "wait 120\nquit\n", "--headless", (dir / "content").string());
    ASSERT_EQ(run.code, 0) << (run.stderrLines.empty() ? "" : run.stderrLines[0]);
    const Strings workshop = StageSteps(run);
    const auto at = [&workshop](const std::string& step) { return IndexOf(workshop, step); };
    ASSERT_LT(at("drag Hammer"), static_cast<long>(workshop.size())) << "the hammer is played";
    EXPECT_LT(at("drag new tyre"), at("drag Hammer"));
    EXPECT_LT(at("drag Hammer"), at("scrub Welder"));
    EXPECT_EQ(std::count(workshop.begin(), workshop.end(), "drag Hammer"), 1) << "one drag puts it on its target";
    const Strings scenes = Scenes(run);
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Wash Scene"), scenes.end()) << "the workshop is finished";
}

// A tool added to the wash bay by its scene alone is played from the bay's
// table: the player scrubs it over the car in its turn, after the shower,
// and finishes the wash bay.
TEST_F(AutoplayTest, PlaysAToolAddedToTheWashBaysTableInItsTurn) {
    test::ContentWithAPolisher(GAME_CONTENT_DIR, dir / "content");
    const test::AutoplayRun run =
        test::LaunchGame(dir, "--autoplay 1 --scene 4", "wait 120\nquit\n", "--headless", (dir / "content").string());
    ASSERT_EQ(run.code, 0) << (run.stderrLines.empty() ? "" : run.stderrLines[0]);
    const Strings bay = StageSteps(run);
    const auto at = [&bay](const std::string& step) { return IndexOf(bay, step); };
    const std::string polisher = std::string("scrub ") + test::kPolisher;
    ASSERT_LT(at(polisher), static_cast<long>(bay.size())) << "the polisher is played";
    EXPECT_LT(at("scrub Shower"), at(polisher));
    EXPECT_EQ(std::count(bay.begin(), bay.end(), polisher), 1) << "one scrub does its work";
    const Strings scenes = Scenes(run);
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Paint Scene"), scenes.end()) << "the wash bay is finished";
}

TEST(AutoplayOptionsTest, RoundsLoopOrOneByDefault) {
    struct Case {
        Strings args;
        bool ok;
        int rounds;
    };
    const std::vector<Case> cases = {
        {{"--autoplay"}, true, 1},
        {{"--autoplay", "loop"}, true, 0},
        {{"--autoplay", "50", "--headless"}, true, 50},
        {{"--autoplay", "--headless"}, true, 1},
        {{"--autoplay", "0"}, false, 0},
        {{"--autoplay", "many"}, false, 0},
    };
    for (const Case& c : cases) {
        const app::ParsedOptions parsed = app::ParseOptions(c.args);
        ASSERT_EQ(parsed.options.has_value(), c.ok) << c.args[1 % c.args.size()];
        if (c.ok) {
            EXPECT_TRUE(parsed.options->autoplay);
            EXPECT_EQ(parsed.options->autoplayRounds, c.rounds);
        }
    }
}

}  // namespace
