// The program at its edges, each as its own process: script points beyond
// the screen, scripts past their caps, a file-size limit, a previous log
// that cannot be kept.
#include "GameRun.h"
#include "app/LogFile.h"
#include "app/script/Script.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The positions of the dumps of REF, in order.
std::vector<json> DumpedPositions(const test::AutoplayRun& run) {
    std::vector<json> out;
    for (const json& e : run.Of("dump")) out.push_back(e["position"]);
    return out;
}

}  // namespace

TEST(ScriptPointTest, APointBeyondTheScreenCannotReachAToolParkedOffScreen) {
    // The paint booth's spray gun and the wash bay's roller wait off screen (x = 13) until their step.
    const struct {
        const char* scene;
        const char* ready;  // on screen before the tool's step
        const char* tool;
    } stages[] = {{"5", "Pot_blue", "Gun"}, {"4", "Gun", "Roller"}};
    for (const auto& s : stages) {
        SCOPED_TRACE(s.tool);
        test::TempFolder dir;
        const std::string script = std::string("until ") + s.ready + "\ndump " + s.tool + "\ndown @" + s.tool +
                                   "\nmove 0 -2\nhold 1\ndump " + s.tool + "\nup\n";
        const test::AutoplayRun run = test::LaunchGame(dir.path(), std::string("--scene ") + s.scene, script);
        ASSERT_EQ(run.code, 0);
        const std::vector<json> at = DumpedPositions(run);
        ASSERT_EQ(at.size(), 2u);
        EXPECT_GT(at[0][0].get<double>(), 10.0);  // parked off screen
        EXPECT_EQ(at[1], at[0]);                  // the finger, held to the screen's edge, never took it
    }
}

TEST(ScriptCapTest, AScriptPastItsLinesOrBytesIsRefusedBeforeItRuns) {
    const std::string line = "wait 0   # a comment\n";
    const std::string longLine = "# " + std::string(4000, 'x') + "\n";
    const struct {
        const char* what;
        std::string text;
        bool refused;
    } cases[] = {
        {"10,000 lines", [&] { std::string t; for (int i = 0; i < app::kMaxScriptLines; ++i) t += line; return t; }(), false},
        {"10,001 lines", [&] { std::string t; for (int i = 0; i <= app::kMaxScriptLines; ++i) t += line; return t; }(), true},
        {"10,001 lines, the last without its end",
         [&] { std::string t; for (int i = 0; i < app::kMaxScriptLines; ++i) t += "\n"; return t + "quit"; }(), true},
        {"1 MiB", [&] {
             std::string t;
             while (t.size() + longLine.size() <= app::kMaxScriptBytes) t += longLine;
             return t + "#" + std::string(app::kMaxScriptBytes - t.size() - 2, 'x') + "\n";
         }(), false},
        {"1 MiB and a byte", [&] { std::string t; while (t.size() <= app::kMaxScriptBytes) t += longLine; return t; }(),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.text);
        const app::ParsedScript parsed = app::ParseScript(in);
        if (!c.refused) {
            EXPECT_TRUE(parsed.error.empty()) << parsed.error;
            continue;
        }
        EXPECT_TRUE(parsed.commands.empty());
        EXPECT_EQ(parsed.error, "the script is longer than 10000 lines or 1 MiB (1048576 bytes); it is not run");
    }
    // The program: exit 2 and one line.
    test::TempFolder dir;
    std::string tooLong;
    for (int i = 0; i <= app::kMaxScriptLines; ++i) tooLong += "frames 1\n";
    const test::AutoplayRun run = test::LaunchGame(dir.path(), "", tooLong);
    EXPECT_EQ(run.code, 2);
    ASSERT_EQ(run.stderrLines.size(), 1u);
    EXPECT_EQ(run.stderrLines[0].rfind("carmakeover: the script is longer than 10000 lines", 0), 0u);
    EXPECT_TRUE(run.Of("scene").empty());  // nothing ran
}

TEST(FileSizeLimitTest, AWritePastTheLimitFailsAsAFullDiskDoesAndTheStoreIsWhole) {
    // A limit of 2 KiB: the log file passes it within the round (some 4 KiB);
    // the store, a few dozen bytes, never does.
    test::TempFolder dir;
    const fs::path data = dir / "data";
    const std::string command = "ulimit -f 2 && exec " + std::string(CARMAKEOVER_BIN) +
                                " --headless --autoplay 1 --content " + GAME_CONTENT_DIR + " --data-dir " +
                                data.string() + " >/dev/null 2>" + (dir / "stderr.txt").string();
    const int status = std::system(("bash -c '" + command + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream store(data / "prefs.json");
    const json prefs = json::parse(store, nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs.value("AdsPopUp", -1), 1);  // the privacy note, seen on the first run
    EXPECT_LE(fs::file_size(data / "carmakeover.log"), 2u * 1024u);
    // Each file that failed: a line at most once a minute, naming it (the round is some 2 minutes of play).
    std::ifstream err(dir / "stderr.txt");
    int lines = 0;
    for (std::string line; std::getline(err, line);) {
        ++lines;
        const bool named = line.find("carmakeover.log (") != std::string::npos ||
                           line.find("analytics.jsonl (") != std::string::npos;
        EXPECT_TRUE(named) << line;
    }
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, 8);
}

TEST(LogFileTest, APreviousLogThatCannotBeKeptIsOneLineNamingIt) {
    test::TempFolder data;
    data.Write("carmakeover.log", "the run before\n");
    fs::create_directory(data / "carmakeover.log.1");  // a folder where it would go
    test::LogCapture log;
    {
        const app::LogFile file(data.path());
        engine::Log::Info("this run");
    }
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find((data / "carmakeover.log.1").string() + " ("), std::string::npos) << log.errors[0];
    // The line is in the new log too, for whoever reads it later.
    EXPECT_NE(data.Read("carmakeover.log").find("error: Log: the previous log cannot be kept"), std::string::npos);
}
