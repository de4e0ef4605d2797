// The decoration stage played by touch from the script kept in docs/scripts:
// every sticker is dragged onto its place, the sets follow each other, the
// finale shows, and Next hands off to the main menu.
#include "app/App.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

TEST(DecorationScriptTest, TheCarIsDecoratedByTouchAndTheRunEndsInTheMainMenu) {
    const fs::path dir = test::TestDataRoot() / "decorate-car";
    fs::create_directories(dir);
    app::Options o;
    o.display = app::Display::Headless;
    o.script = std::string(GAME_SCRIPTS_DIR) + "/decorate_car.txt";
    o.trace = (dir / "trace.jsonl").string();
    o.dataDir = (dir / "data").string();
    o.contentDir = GAME_CONTENT_DIR;
    o.scene = "6";
    ASSERT_EQ(app::RunApp(o), 0);

    std::vector<std::string> scenes, logs, errors, sounds, analytics;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        const json e = json::parse(line);
        if (e["kind"] == "scene") scenes.push_back(e["name"]);
        if (e["kind"] == "log") (e["level"] == "error" ? errors : logs).push_back(e["text"]);
        if (e["kind"] == "audio" && e["op"] == "play") sounds.push_back(e["name"]);
        if (e["kind"] == "analytics" && e["name"] == "GamePlay") analytics.push_back(e["value"]);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main Menu", "Decoration Scene", "Loading Scene", "Main Menu"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Each sticker is taken at its own place, in the order the script drags them.
    std::vector<std::string> contacts;
    for (const auto& l : logs) {
        if (l.rfind("drag script ", 0) == 0) contacts.push_back(l.substr(12));
    }
    EXPECT_EQ(contacts, (std::vector<std::string>{"StarSticker", "FlameSticker", "BoltSticker", "CatSticker",
                                                  "LadybirdSticker", "PuppySticker", "NumberSticker"}));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Placement"), 7);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Scene Completion"), 1);
    EXPECT_EQ(analytics, (std::vector<std::string>{"Decoaration Scene Started", "Decoration Manager Completed"}));
}

}  // namespace
