// The whole program on the game's own content: a scripted player goes from
// the main menu through three hand-offs, and the trace shows the analytics
// events and advertisement calls in the order the game makes them.
#include "app/App.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::vector<json> RunGame(const fs::path& dir, const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    app::Options o;
    o.display = app::Display::Headless;
    o.script = (dir / "script.txt").string();
    o.trace = (dir / "trace.jsonl").string();
    o.dataDir = (dir / "data").string();
    o.contentDir = GAME_CONTENT_DIR;
    EXPECT_EQ(app::RunApp(o), 0);
    std::vector<json> trace;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) trace.push_back(json::parse(line));
    return trace;
}

TEST(GameRunTest, ThreeHandOffsFromTheMainMenu) {
    const fs::path dir = test::TestDataRoot() / "game-run";
    fs::create_directories(dir);
    const auto trace = RunGame(dir,
                               "set online\n"
                               "wait 3\n"
                               "click OkButton\n"
                               "click AcceptButton\n"
                               "click PlayButton\n"  // hand-off 1: to the accident
                               "wait 4.2\n"
                               "wait 5\n"            // the crash, then hand-off 2: to the workshop
                               "wait 4.2\n"
                               "wait 0.6\n"           // the third counted scene start asks for a rating
                               "click LaterButton\n"
                               "click NextButton\n"  // hand-off 3: the third loading screen
                               "wait 4.2\n");
    std::vector<std::string> analytics, ads, scenes;
    for (const json& e : trace) {
        if (e["kind"] == "analytics") {
            analytics.push_back(e["name"].get<std::string>() + "/" + e["key"].get<std::string>() + "/" +
                                e["value"].get<std::string>());
        } else if (e["kind"] == "ad" && e["op"] != "loaded") {
            ads.push_back(e["op"].get<std::string>() + " " + e["format"].get<std::string>());
        } else if (e["kind"] == "scene") {
            scenes.push_back(e["name"].get<std::string>());
        }
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main Menu", "Loading Scene", "Accident Scene", "Loading Scene",
                                                "Workshop Scene", "Loading Scene", "Wash Scene"}));
    EXPECT_EQ(analytics, (std::vector<std::string>{
                             "MainMenu/EnterInGame/First Time Enter in Game",
                             "MainMenu/Banner/None",
                             "MainMenu/PlayButtonClicked/MainMenuPlayButton",
                             "Loading/Banner/None",
                             "GamePlay/GamePlayStartWithLevel/Accident Scene Started",
                             "GamePlay/LevelCompleted/Accident Scene Completed",
                             "Loading/Banner/None",
                             "GamePlay/GamePlayStartWithLevel/WorkShop Scene Started",
                             "GamePlay/LevelCompleted/WorkShop Scene Completed",
                             "Loading/Banner/None",
                             "Loading/Interstitial/None",
                             "GamePlay/GamePlayStartWithLevel/Wash Scene Started",
                         }));
    // The SDK is started once from the main menu (the consent answer comes
    // after it is ready), then keeps one ad of each kind loaded. The menu's
    // own banner request comes before there is a banner, so it shows nothing.
    const std::vector<std::string> expectedStart = {"init ", "load interstitial", "load banner", "load rewarded"};
    ASSERT_GE(ads.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(ads.begin(), ads.begin() + 4), expectedStart);
    auto count = [&](const std::string& call) { return std::count(ads.begin(), ads.end(), call); };
    EXPECT_EQ(count("init "), 1);
    EXPECT_EQ(count("show banner"), 3);  // each loading screen
    EXPECT_EQ(count("hide banner"), 3);  // each loading screen that leads to a stage
    EXPECT_EQ(count("show interstitial"), 1);
    fs::remove_all(dir);
}

}  // namespace

namespace {

// The game's content with one scene file replaced by TEXT (the rest linked).
fs::path ContentWithBrokenScene(const fs::path& dir, const std::string& scene, const std::string& text) {
    const fs::path content = dir / "content";
    fs::create_directories(content / "scenes");
    for (const auto& entry : fs::directory_iterator(GAME_CONTENT_DIR)) {
        if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), content / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / "scenes")) {
        if (entry.path().filename() != scene) fs::create_symlink(entry.path(), content / "scenes" / entry.path().filename());
    }
    std::ofstream(content / "scenes" / scene) << text;
    return content;
}

}  // namespace

// A scene that cannot be loaded at start ends the run with 1; at a hand-off
// mid-game it costs one error line and the player stays in a running game.
TEST(GameRunTest, ASceneThatCannotBeLoadedAtAHandOffKeepsTheGameRunning) {
    const fs::path dir = test::TestDataRoot() / "broken-hand-off";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path content = ContentWithBrokenScene(dir, "workshop.json", R"({"name": 5, "objects": []})");
    std::ofstream(dir / "script.txt") << "wait 5\nwait 4.5\nwait 2\nback\nwait 1\n";
    app::Options o;
    o.display = app::Display::Headless;
    o.script = (dir / "script.txt").string();
    o.trace = (dir / "trace.jsonl").string();
    o.dataDir = (dir / "data").string();
    o.contentDir = content.string();

    o.scene = "3";
    EXPECT_EQ(app::RunApp(o), 1);

    o.scene = "2";  // the accident hands off to the workshop through the loading screen
    EXPECT_EQ(app::RunApp(o), 0);
    std::vector<std::string> scenes, errors;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        const json e = json::parse(line);
        if (e["kind"] == "scene") scenes.push_back(e["name"].get<std::string>());
        if (e["kind"] == "log" && e["level"] == "error") errors.push_back(e["text"].get<std::string>());
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main Menu", "Accident Scene", "Loading Scene"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scenes/workshop.json: name: expected a string"), std::string::npos) << errors[0];
    fs::remove_all(dir);
}
