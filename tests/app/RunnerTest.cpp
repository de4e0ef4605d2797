// The headless runner: scripts in, traces out, on the test playground scene.
#include "app/App.h"
#include "app/script/Script.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;
using test::Journal;

namespace {

// What one run left behind. The code starts at -1, so a result that was not filled in cannot pass
// for exit 0 or 2.
struct RunResult {
    int code = -1;
    std::vector<json> trace;
    std::string stderrText;

    // Picks the trace lines of one kind, in the order they were written, so tests can index them
    // by the order of their commands.
    std::vector<json> Of(const std::string& kind) const {
        std::vector<json> out;
        for (const json& line : trace) {
            if (line["kind"] == kind) out.push_back(line);
        }
        return out;
    }
};

// Runs scripts through app::RunApp inside the test process, which lets a test read both the trace
// file and the Journal the scene's objects write to.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Journal outlives a test, so it is emptied here. RunScript does not empty it: notes
        // of several runs in one test add up.
        Journal().clear();
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("runner-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes the script, runs it headless on the Playground scene and reads the trace back.
    // Repeated calls in one test use the same files and the same data folder, as only SetUp and
    // TearDown clear them.
    RunResult RunScript(const std::string& text, int fps = 60) {
        // The unnamed stream is destroyed at the end of this statement, so the script is flushed
        // and closed before RunApp opens it.
        std::ofstream(dir / "script.txt") << text;
        app::Options o;
        o.display = app::Display::Headless;
        o.script = (dir / "script.txt").string();
        o.trace = (dir / "trace.jsonl").string();
        o.dataDir = (dir / "data").string();
        o.contentDir = TEST_CONTENT_DIR;
        o.scene = "Playground";
        o.fps = fps;
        RunResult run;
        ::testing::internal::CaptureStderr();
        run.code = app::RunApp(o);
        run.stderrText = ::testing::internal::GetCapturedStderr();
        // Read after RunApp has returned. One JSON value a line is expected; a line that does not
        // parse throws and fails the test.
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) run.trace.push_back(json::parse(line));
        return run;
    }

    // Journal entries that start with the prefix, in order. "Target.T" gathers the notes of all
    // the Take operations but leaves out "Target.Ping".
    std::vector<std::string> Notes(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& n : Journal()) {
            if (n.rfind(prefix, 0) == 0) out.push_back(n);
        }
        return out;
    }

    fs::path dir;
};

TEST(ScriptParseTest, BadLinesAreNamedByNumber) {
    const std::pair<std::string, const char*> cases[] = {
        {"wait 1\njump 1 2\n", "script line 2: unknown command \"jump\""},
        {"# comment\n\nwait\n", "script line 3: usage: wait SECONDS"},
        {"tap 1\n", "script line 1: usage: tap X Y | tap @REF"},
        {"drag 0 0 @Ball\n", "script line 1: usage: drag P1 P2 SECONDS"},
        {"press Probe\n", "script line 1: usage: press Class.operation [ARG]"},
        {"press Probe.TakeString \"open\n", "script line 1: a quoted string is not closed"},
        {"press Probe.TakeInt seven\n", "script line 1: press: the argument \"seven\""},
        {"set ads maybe\n", "script line 1: usage: set online"},
        {"frames -1\n", "script line 1: usage: frames N"},
        {"up now\n", "script line 1: too many words for up"},
        // Numbers beyond the caps: a day of game time, 10^8 frames, a million world units.
        {"wait 1e9\n", "script line 1: usage: wait SECONDS (0 to 86400)"},
        {"wait 86400.01\n", "script line 1: usage: wait SECONDS (0 to 86400)"},
        {"hold 1e6\n", "script line 1: usage: hold SECONDS (0 to 86400)"},
        {"frames 2147483647\n", "script line 1: usage: frames N (0 to 100000000)"},
        {"frames 99999999999\n", "script line 1: usage: frames N (0 to 100000000)"},
        {"wait 1\ndrag 0 0 1 1 1e12\n", "script line 2: usage: drag P1 P2 SECONDS (0 to 86400)"},
        {"tap 1e39 0\n", "script line 1: usage: tap X Y | tap @REF (X and Y from -1000000 to 1000000)"},
        {"move 0 -2e6\n", "script line 1: usage: move X Y"},
        {"press Probe.TakeFloat 1e39\n", "script line 1: press: the argument \"1e39\""},
        {"until\n", "script line 1: usage: until REF [SECONDS (0 to 86400)]"},
        {"until Ball soon\n", "script line 1: usage: until REF"},
        {"until Ball 1e6\n", "script line 1: usage: until REF"},
        {"until Ball 1 2\n", "script line 1: too many words for until"},
        {"wait 1\n# " + std::string(5000, 'x') + "\n", "script line 2: longer than 4096 characters"},
        {"wait 1\ntap " + std::string(50000000, '1') + " 0\n", "script line 2: longer than 4096 characters"},
    };
    for (const auto& [text, message] : cases) {
        std::istringstream in(text);
        const app::ParsedScript parsed = app::ParseScript(in);
        // rfind with position 0 is a test for a prefix. The script is cut to 60 characters in the
        // failure text because one case is 50 million characters long.
        EXPECT_EQ(parsed.error.rfind(message, 0), 0u) << text.substr(0, 60) << " gave: " << parsed.error;
    }
    // The caps themselves are accepted.
    std::istringstream caps("wait 86400\nhold 86400\nframes 100000000\ndrag -1000000 0 1000000 0 86400\n" +
                            std::string("# ") + std::string(4094, 'x') + "\n");
    // The comment line in this script is 2 + 4094 = 4096 characters without its newline, exactly
    // the longest that is accepted.
    EXPECT_EQ(app::ParseScript(caps).error, "");
    std::istringstream good("wait 0.5 # half a second\ntap @Ball\ndrag 1 2 @Ball 0.25\npress Probe.TakeString \"a b\"\nset ads nofill\nset offline\n");
    const app::ParsedScript parsed = app::ParseScript(good);
    EXPECT_EQ(parsed.error, "");
    // Six lines give six commands, the remark after "wait 0.5" being dropped. References are kept
    // without their @ and strings without their quotes, and line numbers start at 1.
    ASSERT_EQ(parsed.commands.size(), 6u);
    EXPECT_EQ(parsed.commands[2].to.ref, "Ball");
    EXPECT_EQ(parsed.commands[3].arg.text, "a b");
    EXPECT_EQ(parsed.commands[5].line, 6);
}

TEST(ScriptParseTest, ErrorLinesQuoteWhatTheyShowEscapedAndShort) {
    // The literal is split after \x7f because E is a hex digit too and would otherwise be read as
    // part of the escape.
    std::string binary = "\x7f" "ELF\x02\x01\x01";
    // Byte 10 is a newline and is replaced by 0, so the whole blob stays one line. With 7 + 4000 =
    // 4007 characters it is also under the 4096 limit, so the unknown command is reported and not
    // the length.
    for (int i = 0; i < 4000; ++i) binary += static_cast<char>(i % 251 == 10 ? 0 : i % 251);
    // The length 11 is given for the second case because a string built from the bare literal
    // would end at its zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {binary, "script line 1: unknown command \"\\x7fELF\\x02\\x01\\x01\\x00\\x01"},
        {std::string("jump\0now 1\n", 11), "script line 1: unknown command \"jump\\x00now\""},
        {std::string(4000, 'w') + "\n", "script line 1: unknown command \"wwww"},
        {"press Probe.TakeInt " + std::string(3000, '7') + "x\n", "script line 1: press: the argument \"777"},
    };
    for (const auto& [text, message] : cases) {
        std::istringstream in(text);
        const std::string error = app::ParseScript(in).error;
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
        // Some inputs run to thousands of characters, so this bound holds only if the quoted text
        // is cut. The next check allows printable ASCII alone, 0x20 to 0x7e.
        EXPECT_LT(error.size(), 200u) << error;
        EXPECT_TRUE(std::all_of(error.begin(), error.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) << error;
    }
}

// The first line is a valid press that would leave a Ping in the Journal. Its absence shows that
// the whole script is parsed before the first command runs.
TEST_F(RunnerTest, ABadLineExitsWithTwoBeforeAnythingRuns) {
    const RunResult run = RunScript("press Probe.Ping\nfly away\n");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.stderrText.find("script line 2: unknown command \"fly\""), std::string::npos) << run.stderrText;
    EXPECT_TRUE(Notes("Target.Ping").empty());
}

// These lines are well formed, and ParseScript, which is given just the text, cannot know the
// scene's objects. The errors therefore come from RunApp, with the same exit code 2 and the same
// "script line N" form as a parse error.
TEST_F(RunnerTest, ReferencesThatNameNothingExitWithTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {"frames 1\ntap @Nobody\n", "script line 2: no object named \"Nobody\""},
        {"dump Probe.nothing\n", "script line 1: Probe has no object field \"nothing\""},
        {"dump Probe.list[7]\n", "script line 1: \"Probe.list[7]\" names no object"},
        {"dump Probe.other[0]\n", "script line 1: \"Probe.other[0]\" names no object"},
        {"click Target\n", "script line 1: \"Target\" has no button"},
        {"press Nope.Ping\n", "script line 1: no component of class \"Nope\""},
        {"press Probe.Fly\n", "script line 1: Probe has no operation \"Fly\""},
        {"press Probe.TakeInt true\n", "script line 1: Probe.TakeInt takes"},
        {"press Probe.Ping 3\n", "script line 1: Probe.Ping takes"},
    };
    for (const auto& [text, message] : cases) {
        const RunResult run = RunScript(text);
        EXPECT_EQ(run.code, 2) << text;
        EXPECT_NE(run.stderrText.find(message), std::string::npos) << text << " gave: " << run.stderrText;
    }
}

// `until` runs frames until a finger would take the object, and says
// which object never would.
TEST_F(RunnerTest, UntilWaitsForWhatWouldTakeATouchAndNamesWhatNeverDoes) {
    // The second until has a limit of 0.5 s, the first takes the default. The frame number of the
    // dump after them shows how long both took together.
    const RunResult ready = RunScript("until PlayButton\nuntil Ball 0.5\ndump Label\n");
    ASSERT_EQ(ready.code, 0) << ready.stderrText;
    ASSERT_EQ(ready.Of("dump").size(), 1u);
    EXPECT_LE(ready.Of("dump")[0]["frame"].get<int>(), 4) << "both are ready at once; each looks over one frame";

    // An object may be there and still take no touch, as the first three are. A name that matches
    // nothing is not refused at once as it is for tap: until waits out its limit, then adds the
    // reason in brackets.
    const std::pair<const char*, const char*> cases[] = {
        {"until LockedButton 0.5\n", "script line 1: \"LockedButton\" would take no touch within 0.5 s"},
        {"until HiddenButton 0.5\n", "script line 1: \"HiddenButton\" would take no touch within 0.5 s"},
        {"until Label 0.5\n", "script line 1: \"Label\" would take no touch within 0.5 s"},
        {"frames 2\nuntil Nobody 0.2\n", "script line 2: \"Nobody\" would take no touch within 0.2 s (no object named"},
    };
    for (const auto& [text, message] : cases) {
        const RunResult run = RunScript(text);
        EXPECT_EQ(run.code, 2) << text;
        EXPECT_NE(run.stderrText.find(message), std::string::npos) << text << " gave: " << run.stderrText;
    }
}

TEST_F(RunnerTest, PressPassesEachKindOfArgument) {
    // "TakeFloat 2" shows that a whole number is accepted where a float is wanted. The last two
    // lines pass an object, once by name and once through a list field, whose entry 1 is
    // PlayButton.
    const RunResult run = RunScript(
        "press Probe.Ping\n"
        "press Probe.TakeInt 3\n"
        "press Probe.TakeFloat 2.5\n"
        "press Probe.TakeFloat 2\n"
        "press Probe.TakeBool false\n"
        "press Probe.TakeString \"two words\"\n"
        "press Probe.TakeObject @Ball\n"
        "press Probe.TakeObject @Probe.list[1]\n");
    EXPECT_EQ(run.code, 0) << run.stderrText;
    // The whole list is compared, so order, values and the absence of extra calls are all checked.
    // Ping does not match the prefix and is counted on its own below.
    EXPECT_EQ(Notes("Target.T"), (std::vector<std::string>{
                                      "Target.TakeInt:3", "Target.TakeFloat:2.500000", "Target.TakeFloat:2.000000",
                                      "Target.TakeBool:false", "Target.TakeString:two words",
                                      "Target.TakeObject:Ball", "Target.TakeObject:PlayButton"}));
    EXPECT_EQ(Notes("Target.Ping").size(), 1u);
}

TEST_F(RunnerTest, ClickTapsLikeAFingerAndIsRefusedByALockedButton) {
    // A click on a locked button is no script error: the run goes on and ends with 0. The tap and
    // the drag give Ball one Down and Up each, and the closing up, with no finger left down, adds
    // no further note.
    const RunResult run = RunScript("click LockedButton\nclick PlayButton\ntap @Ball\ndrag @Ball 6 0 0.5\nup\n");
    EXPECT_EQ(run.code, 0) << run.stderrText;
    EXPECT_TRUE(Notes("Target.Ping").empty());
    EXPECT_EQ(Notes("Target.TakeInt"), (std::vector<std::string>{"Target.TakeInt:5"}));
    EXPECT_EQ(Notes("Ball."), (std::vector<std::string>{"Ball.Down", "Ball.Up", "Ball.Down", "Ball.Up"}));
}

// A hidden button must swallow nothing and pass nothing on: the click presses neither it nor
// PlayButton, which lies at the same place, and the script still ends with 0.
TEST_F(RunnerTest, ClickOnAHiddenButtonPressesNothingBehindIt) {
    // HiddenButton is inactive, right over PlayButton; Icon is an image on IconButton.
    const RunResult run = RunScript("click HiddenButton\ntap @Icon\n");
    EXPECT_EQ(run.code, 0) << run.stderrText;
    EXPECT_TRUE(Notes("Target.TakeInt").empty()) << "the tap went through to the button behind";
    EXPECT_TRUE(Notes("Target.Ping").empty());
    // The tap aimed at the image arrives at the button that carries it, exactly once.
    EXPECT_EQ(Notes("Target.TakeString"), (std::vector<std::string>{"Target.TakeString:icon"}));
}

TEST_F(RunnerTest, TraceHasScenesDumpsAndFrameClock) {
    // At 30 frames a second "wait 1" is 30 frames, so the dumps fall on frames 10 and 10 + 30 =
    // 40. The dump after quit must leave no line, though the run still ends with 0.
    const RunResult run = RunScript("frames 10\ndump Label\nwait 1\ndump Probe.list[1]\nquit\ndump Ball\n", 30);
    ASSERT_EQ(run.code, 0) << run.stderrText;
    const auto scenes = run.Of("scene");
    // Playground is the second scene loaded; a scene with index 0 comes before it even when the
    // options name another.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["index"], 0);
    EXPECT_EQ(scenes[1]["name"], "Playground");

    const auto dumps = run.Of("dump");
    ASSERT_EQ(dumps.size(), 2u) << "nothing runs after quit";
    const json& label = dumps[0];
    EXPECT_EQ(label["ref"], "Label");
    EXPECT_EQ(label["text"], "Hello");
    EXPECT_EQ(label["active"], true);
    EXPECT_EQ(label["position"], json::array({0, 400}));
    EXPECT_EQ(label["frame"], 10);
    EXPECT_EQ(dumps[1]["name"], "PlayButton");
    EXPECT_EQ(dumps[1]["interactable"], true);
    EXPECT_EQ(dumps[1]["fill"], 1);
    EXPECT_EQ(dumps[1]["frame"], 40);  // one second at 30 frames a second
    // Holds for the trace lines of whatever kind, scenes as well as dumps.
    for (const json& line : run.trace) {
        EXPECT_TRUE(line.contains("t") && line.contains("rt") && line.contains("frame")) << line.dump();
    }
}

// Starts the built program through the shell, so the exit status and the text on stderr are those
// a user would get. A folder is told apart from a file that is missing.
TEST_F(RunnerTest, AScriptThatIsNoFileExitsWithTwo) {
    fs::create_directories(dir / "folder");
    const std::pair<std::string, const char*> cases[] = {
        {(dir / "folder").string(), "is a folder, not a file"},
        {(dir / "missing.txt").string(), "cannot read the script"},
    };
    for (const auto& [script, message] : cases) {
        // The shell's 2> empties err.txt at the start of each run, so the text read below belongs
        // to this case alone.
        const std::string command = std::string(CARMAKEOVER_BIN) + " --headless --content " + TEST_CONTENT_DIR +
                                    " --data-dir " + (dir / "data").string() + " --script " + script + " 2>" +
                                    (dir / "err.txt").string();
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code; WEXITSTATUS means something only
        // once WIFEXITED holds.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << script;
        std::ifstream err(dir / "err.txt");
        std::stringstream text;
        text << err.rdbuf();
        EXPECT_NE(text.str().find(message), std::string::npos) << text.str();
    }
}

// The same rule as for RunApp's return value above, here checked on the real process: the code has
// to make it out of the program as its exit status.
TEST_F(RunnerTest, TheProgramExitsWithTwoOnABadLine) {
    std::ofstream(dir / "bad.txt") << "wait 1\nwobble\n";
    const std::string command = std::string(CARMAKEOVER_BIN) + " --headless --content " + TEST_CONTENT_DIR +
                                " --data-dir " + (dir / "data").string() + " --script " + (dir / "bad.txt").string() +
                                " 2>" + (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream err(dir / "err.txt");
    std::stringstream text;
    text << err.rdbuf();
    EXPECT_NE(text.str().find("script line 2"), std::string::npos) << text.str();
}

}  // namespace
