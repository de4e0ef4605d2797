#include "GameRun.h"

#include "app/App.h"

#include <gtest/gtest.h>

#include <fstream>

namespace test {

std::vector<nlohmann::json> RunGame(const std::filesystem::path& dir, const std::string& script,
                                    const std::string& scene) {
    std::ofstream(dir / "script.txt") << script;
    app::Options o;
    o.display = app::Display::Headless;
    o.script = (dir / "script.txt").string();
    o.trace = (dir / "trace.jsonl").string();
    o.dataDir = (dir / "data").string();
    o.contentDir = GAME_CONTENT_DIR;
    o.scene = scene;
    EXPECT_EQ(app::RunApp(o), 0);
    std::vector<nlohmann::json> trace;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) trace.push_back(nlohmann::json::parse(line));
    return trace;
}

}  // namespace test
