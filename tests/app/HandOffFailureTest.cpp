// A scene file that cannot be loaded: at start the run ends with 1; at a
// hand-off mid-game it costs one error line and the player stays in a
// running game (the loading screen it was in), and the run ends with 0.
#include "app/App.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using nlohmann::json;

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

TEST(HandOffFailureTest, ASceneThatCannotBeLoadedAtAHandOffKeepsTheGameRunning) {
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
