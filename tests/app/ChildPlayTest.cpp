// Whatever a child's touches do to a stage or a mini-game, the game can
// still be finished: a seeded child plays for a while (taps, double taps,
// drags let go anywhere, tools grabbed while they come in, holds lifted at
// random moments, the back key, the mini-game menu and trips, a second
// finger), then the autoplay takes over from where the child left it and
// must play to the end of the makeover (exit 3, stuck, fails).
//
// The test command plays a few seeds; a long run takes more:
//   CHILD_PLAY_SEEDS=1-300 ./build/default/tests/app_tests --gtest_filter='*ChildPlayTest.*'
#include "GameRun.h"
#include "app/Options.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Case {
    const char* name;
    const char* scene;
    const char* opens;  // a mini-game the child opens first from the stage's menu, or empty
};

const Case kCases[] = {
    {"accident", "2", ""},       {"workshop", "3", ""},   {"wash bay", "4", ""},
    {"paint booth", "5", ""},    {"stickers", "6", ""},   {"fruit cutting", "4", "FruitOption"},
    {"jigsaw", "5", "PuzzleOption"},
};

// CHILD_PLAY_SEEDS: "FIRST-LAST" (default 1-3).
std::pair<int, int> Seeds() {
    const char* text = std::getenv("CHILD_PLAY_SEEDS");
    int first = 1, last = 3;
    if (text != nullptr && std::sscanf(text, "%d-%d", &first, &last) != 2) last = first;
    return {first, last};
}

// The child's last steps and the autoplay's, to show where the game was left.
std::string Story(const test::AutoplayRun& run) {
    std::vector<std::string> child, autoplay;
    for (const json& e : run.trace) {
        if (e["kind"] == "child") child.push_back(e["step"].get<std::string>() + " " + e["target"].get<std::string>());
        if (e["kind"] == "autoplay") autoplay.push_back(e["step"].get<std::string>() + " " + e["target"].get<std::string>());
    }
    std::ostringstream out;
    out << "  the child's last steps:";
    for (std::size_t i = child.size() > 8 ? child.size() - 8 : 0; i < child.size(); ++i) out << " [" << child[i] << "]";
    out << "\n  the autoplay's last steps:";
    for (std::size_t i = autoplay.size() > 4 ? autoplay.size() - 4 : 0; i < autoplay.size(); ++i) out << " [" << autoplay[i] << "]";
    return out.str();
}

// One case a stage or mini-game, so the test command plays them side by side.
class ChildPlayTest : public ::testing::TestWithParam<Case> {};

TEST_P(ChildPlayTest, CanStillBeFinishedAfterAChildsPlay) {
    const Case& c = GetParam();
    const auto [first, last] = Seeds();
    const fs::path dir = test::TestDataRoot() / "child-play";
    int runs = 0;
    for (int seed = first; seed <= last; ++seed) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string extra = "--seed " + std::to_string(seed) + " --child-play 20";
        if (*c.opens != '\0') extra += std::string(" --child-opens ") + c.opens;
        const test::AutoplayRun run = test::RunAutoplay(dir, 1, "", c.scene, extra);
        ++runs;
        EXPECT_EQ(run.code, 0) << c.name << ", seed " << seed << ": "
                               << (run.stderrLines.empty() ? std::string("no line on standard error") : run.stderrLines[0])
                               << "\n" << Story(run);
        EXPECT_FALSE(run.Of("child").empty()) << c.name << ", seed " << seed << ": the child did not play";
    }
    fs::remove_all(dir);
    EXPECT_GT(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStageAndMiniGame, ChildPlayTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 if (*p != ' ') name += *p;
                             }
                             return name;
                         });

// A long play from the main menu on a later run (the first run's questions
// answered), the trips to the mini-games included: seeds whose child held a
// drag as a stage faded into a mini-game (the stage used to wake holding it,
// out of reach), and seeds whose child used to leave the grown-ups' gate open.
class ChildPlayFromTheMainMenuTest : public ::testing::TestWithParam<int> {};

TEST_P(ChildPlayFromTheMainMenuTest, CanStillBeFinishedAfterFourMinutesOfAChildsPlay) {
    const int seed = GetParam();
    const fs::path dir = test::TestDataRoot() / ("child-play-menu-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json") << R"({"AdsPopUp":1,"ConsentSet":1})";
    const test::AutoplayRun run = test::RunAutoplay(dir, 1, "", "", "--seed " + std::to_string(seed) + " --child-play 240");
    EXPECT_EQ(run.code, 0) << "seed " << seed << ": "
                           << (run.stderrLines.empty() ? std::string("no line on standard error") : run.stderrLines[0])
                           << "\n" << Story(run);
    EXPECT_FALSE(run.Of("child").empty()) << "seed " << seed << ": the child did not play";
    EXPECT_TRUE(run.Of("gate").empty()) << "seed " << seed << ": the child opened the grown-ups' gate";
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChildPlayFromTheMainMenuTest, ::testing::Values(14, 77, 90, 156, 184, 192, 264, 327, 363));

}  // namespace

namespace {

TEST(ChildPlayOptionsTest, SecondsAboveZeroAndAMiniGameOptionOnly) {
    const struct {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--child-play", "20"}, true},
        {{"--child-play", "0.5", "--child-opens", "PuzzleOption"}, true},
        {{"--child-play", "0"}, false},
        {{"--child-play", "soon"}, false},
        {{"--child-play"}, false},
        {{"--child-play", "20", "--child-opens", "SettingsButton"}, false},
    };
    for (const auto& c : cases) {
        const app::ParsedOptions parsed = app::ParseOptions(c.args);
        EXPECT_EQ(parsed.options.has_value(), c.ok) << c.args.back();
        if (!c.ok) {
            EXPECT_NE(parsed.error.find("--child-"), std::string::npos) << parsed.error;
        }
    }
    EXPECT_DOUBLE_EQ(app::ParseOptions({"--child-play", "2.5"}).options->childSeconds, 2.5);
}

}  // namespace
