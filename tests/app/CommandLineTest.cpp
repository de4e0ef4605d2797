// The program's command line as a shell gives it: every command line that
// cannot be used exits with 2, one line saying why and the usage line;
// content that cannot start says what is missing in one line and exits 1.
#include "GameRun.h"
#include "app/Options.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test starts the built program through the shell and judges it by its exit code, its lines
// on standard error and the files it leaves behind. SetUp makes a folder of the test's own with a
// two-frame script in it, Run composes a command and returns its result as an Exit, and TearDown
// removes the folder. Tests that need the trace start the program through test::LaunchGame or with
// a command of their own. Tests that need broken content edit a copy inside the test's folder. The
// cases of one test share that folder, so loops clear what an earlier case could leave to mislead
// the next.
struct Exit {
    // An exit code lies between 0 and 255, so -1 can stand for a run that gave none and equals no
    // code a test expects.
    int code = -1;
    std::vector<std::string> lines;  // standard error
};

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the test's name does
        // so within one process. The path goes unquoted into shell commands, so it must hold no
        // spaces.
        dir = fs::temp_directory_path() / ("command-line-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run may have left this folder behind under a process id now used again.
        // Removing a folder that is not there is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a program reads it.
        std::ofstream(dir / "quit.txt") << "frames 2\n";
    }
    // This runs after a failed ASSERT too, because an ASSERT only leaves the test's own body.
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program headless on CONTENT with ARGS after the usual ones.
    Exit Run(const std::string& args, const std::string& content = GAME_CONTENT_DIR) const {
        // ARGS goes in as raw shell text, so the shell splits it and takes its quotes off: --scene
        // 'No Such' arrives as two words, and '' as one empty word. Each call overwrites err.txt.
        const std::string command = std::string(CARMAKEOVER_BIN) + " --headless --content " + content +
                                    " --data-dir " + (dir / "data").string() + " " + args + " >/dev/null 2>" +
                                    (dir / "err.txt").string();
        const int status = std::system(command.c_str());
        Exit run;
        // std::system returns a wait status, not the exit code, and WEXITSTATUS means something
        // only after a normal exit. A program killed by a signal ends up as -1 or as the shell's
        // 128 plus the signal's number, so it is not mistaken for 0, 1 or 2.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream err(dir / "err.txt");
        for (std::string line; std::getline(err, line);) run.lines.push_back(line);
        return run;
    }

    fs::path dir;
};

}  // namespace

TEST_F(CommandLineTest, EveryUnusableCommandLineExitsWithTwoAndTheUsage) {
    // If a bad option were accepted, the script would still end the run after two frames with exit
    // code 0, and the case would fail instead of hanging. Cases about --script and --child-play go
    // without it.
    const std::string quit = " --script " + (dir / "quit.txt").string();
    // The second text is only the start of the expected message, so a case may stop at "--fps
    // needs". The seed 18446744073709551616 is 2 to the 64th, one more than an unsigned 64-bit
    // number holds; the next test accepts the number just below it. In "--trace --seed 3" the word
    // after --trace is an option, which must not be taken as its value.
    const std::pair<std::string, std::string> cases[] = {
        {"--scene 99" + quit, "--scene: no scene \"99\" in the build (an index from 0 to 6 or a scene's name)"},
        {"--scene -1" + quit, "--scene: no scene \"-1\""},
        {"--scene 'No Such'" + quit, "--scene: no scene \"No Such\""},
        {"--trace /no/such/dir/t" + quit, "--trace: cannot write the trace \"/no/such/dir/t\""},
        {"--script --data-dir " + (dir / "other").string(), "--script needs a value"},
        {"--trace --seed 3" + quit, "--trace needs a value"},
        {"--seed" + quit, "--seed needs a whole number"},
        {"--seed 1.5" + quit, "--seed needs a whole number"},
        {"--seed 18446744073709551616" + quit, "--seed needs a whole number"},
        {"--fps 0" + quit, "--fps needs"},
        {"--size 10x10" + quit, "--size needs"},
        {"--autoplay 0" + quit, "--autoplay takes"},
        {"--assisted --autoplay" + quit, "--assisted and --autoplay cannot be used together"},
        {"--language" + quit, "--language needs a language code such as en, de or fr"},
        {"--language DE" + quit, "--language needs a language code"},
        {"--language xx" + quit, "--language: the game has no language \"xx\" (it has en, de, fr, es, pt, it)"},
        {"--renderer vulkan" + quit, "--renderer takes opengl or software"},
        {"--renderer" + quit, "--renderer takes opengl or software"},
        {"--wobble" + quit, "unknown option --wobble"},
        // Numbers that are no number, for every numeric option.
        {"--child-play nan", "--child-play needs a number of seconds"},
        {"--child-play -nan", "--child-play needs a number of seconds"},
        {"--child-play inf", "--child-play needs a number of seconds"},
        {"--child-play infinity --autoplay", "--child-play needs a number of seconds"},
        {"--fps nan" + quit, "--fps needs"},
        {"--fps inf" + quit, "--fps needs"},
        {"--size nanx100" + quit, "--size needs"},
        {"--size 100xinf" + quit, "--size needs"},
        {"--seed nan" + quit, "--seed needs a whole number"},
        {"--autoplay nan" + quit, "--autoplay takes"},
        // An empty name, for every option that takes a name.
        {"--data-dir ''" + quit, "--data-dir needs a value, not an empty word"},
        {"--content ''" + quit, "--content needs a value, not an empty word"},
        {"--trace ''" + quit, "--trace needs a value, not an empty word"},
        {"--script ''", "--script needs a value, not an empty word"},
        {"--scene ''" + quit, "--scene needs a value, not an empty word"},
        // A mini-game the starting scene does not offer: known once it is loaded.
        {"--child-play 5 --child-opens FruitOption", "--child-opens: the scene \"Main Menu\" has no FruitOption"},
        {"--child-play 5 --child-opens PuzzleOption --scene 1", "--child-opens: the scene \"Loading Scene\" has no"},
        {"--child-play 5 --child-opens FruitOption --scene '9. Fruit Cutting Scene'", "--child-opens: the scene"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args);
        const Exit run = Run(args);
        EXPECT_EQ(run.code, 2);
        ASSERT_GE(run.lines.size(), 2u);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the line begins with the text.
        EXPECT_EQ(run.lines[0].rfind("carmakeover: " + message, 0), 0u) << run.lines[0];
        EXPECT_EQ(run.lines[1].rfind("usage: carmakeover", 0), 0u) << run.lines[1];
        // Only the case giving --script no value names this folder. If that case made it, the
        // later cases would fail here as well, since they share dir.
        EXPECT_FALSE(fs::exists(dir / "other"));  // nothing ran
    }
}

// The seeds cover both readings of 64 bits: -9223372036854775808 is the lowest signed number and
// 18446744073709551615 the highest unsigned one. Scene 6 is the last index in the build.
TEST_F(CommandLineTest, AnyWholeSeedRunsAndScenesAreChosenByIndexOrName) {
    const std::string quit = " --script " + (dir / "quit.txt").string();
    for (const std::string args : {"--seed -1", "--seed -9223372036854775808", "--seed 18446744073709551615",
                                   "--scene 6", "--scene 'Paint Scene'", "--scene '10. Puzzle Scene'"}) {
        SCOPED_TRACE(args);
        const Exit run = Run(args + quit);
        EXPECT_EQ(run.code, 0);
        // The message after << is evaluated only when the check fails, and then there is a first
        // line to show.
        EXPECT_TRUE(run.lines.empty()) << run.lines.front();
    }
}

// Every run writes the seed it used to the trace and the log; headless and
// offscreen runs without --seed keep the fixed one, so they repeat (a
// window's fresh seed is tested on a virtual display: tools/window_seed_check.sh).
TEST_F(CommandLineTest, EveryRunWritesItsSeedAndOnlyAWindowDrawsAFreshOne) {
    // Taken from a default Options, so the test follows if the fixed seed changes.
    const std::string fixed = std::to_string(app::Options{}.seed);
    const struct {
        const char* display;
        const char* options;
        // Kept as text in its unsigned form: --seed -1 wraps round to 2 to the 64th minus 1, which
        // is 18446744073709551615.
        std::string seed;
    } cases[] = {
        {"--headless", "", fixed},
        {"--offscreen", "", fixed},
        {"--headless", "--seed 7", "7"},
        {"--offscreen", "--seed -1", "18446744073709551615"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.display) + " " + c.options);
        fs::remove_all(dir / "data");
        const test::AutoplayRun run = test::LaunchGame(dir, c.options, "frames 2\n", c.display);
        ASSERT_EQ(run.code, 0);
        const auto seeds = run.Of("seed");
        // Exactly one, since with two entries nobody could tell which seed the run had used.
        ASSERT_EQ(seeds.size(), 1u);
        // Read as unsigned 64 bits, because a signed number or a double cannot hold
        // 18446744073709551615 exactly.
        EXPECT_EQ(std::to_string(seeds[0]["seed"].get<std::uint64_t>()), c.seed);
        bool logged = false;
        // The line may stand anywhere in the log, so all entries are searched. It has to print the
        // unsigned seed even where the option said -1.
        for (const auto& e : run.Of("log")) logged = logged || e["text"] == "Random seed " + c.seed + " (--seed " + c.seed + " replays it)";
        EXPECT_TRUE(logged);
    }
    // The seed's value cannot tell a default from a choice, as someone may ask for the fixed
    // number itself. This flag keeps the two apart, and the parser alone can show it without
    // opening a window.
    EXPECT_FALSE(app::ParseOptions({}).options->seedGiven);
    EXPECT_TRUE(app::ParseOptions({"--seed", "5"}).options->seedGiven);
}

// The rows fix an order of precedence: the choice in the store beats --language, which beats the
// environment. The last row has --language es and a stored 4, and the task still comes in
// Portuguese. Counted from 0 in en, de, fr, es, pt, it, number 4 is pt.
TEST_F(CommandLineTest, TheGrownUpsWordsFollowTheDeviceUnlessLanguageOrTheCornerSaysOtherwise) {
    // The first run's gate (behind the privacy panel's OK) says its task in the trace.
    std::ofstream(dir / "gate.txt") << "wait 3\nclick OkButton\nframes 2\n";
    struct Case {
        // Assignments written before the program's name hold for that one command. An empty
        // LANGUAGE= also covers up a value the test itself was started with.
        const char* environment;
        const char* args;
        int stored;  // the corner's choice in the store, or -1
        // The first word or two are enough to tell the languages apart; the rest of the task is
        // not compared.
        const char* taskStart;
    };
    const Case cases[] = {
        {"LANGUAGE=de_DE LANG=de_DE.UTF-8", "", -1, "Tippen Sie "},
        {"LANGUAGE=it:en LANG=C.UTF-8", "", -1, "Tocchi "},
        {"LANGUAGE= LANG=C.UTF-8", "", -1, "Tap "},
        {"LANGUAGE=de_DE LANG=de_DE.UTF-8", "--language fr", -1, "Touchez "},
        {"LANGUAGE=de_DE LANG=de_DE.UTF-8", "", 4, "Toque "},  // Português, chosen in the corner
        {"LANGUAGE= LANG=C.UTF-8", "--language es", 4, "Toque "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " " + c.args);
        // A language stored by the case before would outrank this case's environment and option,
        // and the gate looked for here belongs to a first run.
        fs::remove_all(dir / "data");
        // An output stream does not create folders, so the data folder has to be made first. With
        // -1 neither folder nor file is made, and the program starts with no store.
        if (c.stored >= 0) {
            fs::create_directories(dir / "data");
            std::ofstream(dir / "data" / "prefs.json") << "{\"Language\": " << c.stored << "}";
        }
        // Run has no place for assignments ahead of the program's name, so the command is put
        // together here.
        const std::string command = std::string(c.environment) + " " + CARMAKEOVER_BIN + " --headless --content " +
                                    GAME_CONTENT_DIR + " --data-dir " + (dir / "data").string() + " " + c.args +
                                    " --script " + (dir / "gate.txt").string() + " --trace " + (dir / "t.jsonl").string();
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream trace(dir / "t.jsonl");
        std::string task;
        for (std::string line; std::getline(trace, line);) {
            const nlohmann::json e = nlohmann::json::parse(line);
            // Should several gates open, the last one counts. If none does, task stays empty and
            // the check on its start fails.
            if (e["kind"] == "gate" && e["op"] == "open") task = e["task"].get<std::string>();
        }
        EXPECT_EQ(task.rfind(c.taskStart, 0), 0u) << task;
    }
}

TEST_F(CommandLineTest, ContentMissingWhatTheGameNeedsSaysWhatInOneLine) {
    // A copy of the game's content without the accident's car, and without its fonts.
    const fs::path content = dir / "content";
    fs::copy(GAME_CONTENT_DIR, content, fs::copy_options::recursive);
    fs::remove_all(content / "fonts");
    nlohmann::json scene;
    // The reading stream is closed at the end of this statement, before the same file is opened
    // again for writing below.
    std::ifstream(content / "scenes/accident.json") >> scene;
    auto& objects = scene["objects"];
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if ((*it)["name"] == "Car") {
            // Erasing makes the loop's iterator invalid, so the break must follow at once. Only
            // the scene's outermost objects are looked at.
            objects.erase(it);
            break;
        }
    }
    std::ofstream(content / "scenes/accident.json") << scene.dump();

    // Without --scene the run does not start in the accident, so the missing car does not matter:
    // a missing font costs one line, and the game still runs and exits with 0.
    const Exit start = Run("--script " + (dir / "quit.txt").string(), content.string());
    EXPECT_EQ(start.code, 0);
    ASSERT_EQ(start.lines.size(), 1u);
    EXPECT_NE(start.lines[0].find("font \"ComicNeue-Bold.otf\" is missing"), std::string::npos) << start.lines[0];

    const Exit accident = Run("--scene 'Accident Scene' --script " + (dir / "quit.txt").string(), content.string());
    EXPECT_EQ(accident.code, 1);
    ASSERT_FALSE(accident.lines.empty());
    // The last line holds the reason for stopping; the missing font may have put its own line
    // before it.
    EXPECT_NE(accident.lines.back().find("scenes/accident.json: requires: no object \"Car\" (the scene cannot go on "
                                         "without it)"),
              std::string::npos)
        << accident.lines.back();
}

TEST_F(CommandLineTest, NamesTheCodeAndTheContentDisagreeOnStopTheStartWithOneLineNamingBoth) {
    struct Case {
        const char* what;
        const char* file;     // in the content folder
        // Matched against the raw text of the file. Quotes inside the pattern limit it to a whole
        // JSON string, while New Door without them is also replaced inside longer strings.
        std::string from, to;  // every occurrence replaced
        // This goes into the shell command as it stands, so a name with spaces brings its own
        // single quotes.
        const char* scene;    // started with --scene
        std::string line;     // part of the last error line
    };
    const Case cases[] = {
        {"a stage renamed in the build", "build.json", "\"Wash Scene\"", "\"Washing\"", "0",
         "content/build.json: the game plays \"Wash Scene\" as scene 4; the build's scene 4 is \"Washing\""},
        {"a mini-game missing from the build", "build.json", "\"10. Puzzle Scene\"", "\"10. Jigsaw\"", "0",
         "the game opens the mini-game \"10. Puzzle Scene\" by name"},
        {"the new door renamed", "scenes/workshop.json", "New Door", "Door 2", "3",
         "WorkshopManager.newDoor: the scene names the object \"Door 2\", WorkshopManager tells it apart as \"New "
         "Door\""},
        {"the fruit game's manager renamed", "scenes/fruit_cutting.json", "\"Cutting\"", "\"Cutter\"",
         "'9. Fruit Cutting Scene'", "Fruit finds the object \"Cutting\" (carrying FruitCuttingGame) by name"},
        {"a sticker place without its glow", "scenes/decoration.json", "\"Glow\"", "\"Shine\"", "6",
         "the place \"StarPlace\" of the sticker \"StarSticker\" has no child \"Glow\""},
        {"a cheer's voice renamed", "scenes/fruit_cutting.json", "\"A7\"", "\"Voice7\"", "'9. Fruit Cutting Scene'",
         "FruitCuttingGame finds the object \"A7\" (carrying AudioSource) by name"},
        {"a menu option opening a scene the build lacks", "scenes/washing.json", "\"9. Fruit Cutting Scene\"",
         "\"9. Fruit Game\"", "4", "opens the scene \"9. Fruit Game\"; the build has no scene of that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path content = dir / "content";
        // Each case starts from an unchanged copy; otherwise the renames would add up and an
        // earlier one could stop the start first.
        fs::remove_all(content);
        fs::copy(GAME_CONTENT_DIR, content, fs::copy_options::recursive);
        std::stringstream text;
        text << std::ifstream(content / c.file).rdbuf();
        std::string changed = text.str();
        std::size_t replaced = 0;
        // The search goes on behind the text just put in, so a replacement is not searched again.
        // With New Door found at 10 and replaced by the six characters of Door 2, it continues at
        // 16.
        for (std::size_t at = changed.find(c.from); at != std::string::npos; at = changed.find(c.from, at + c.to.size())) {
            changed.replace(at, c.from.size(), c.to);
            ++replaced;
        }
        // A name no longer in the file would leave the content unbroken, and the case would then
        // fail further down with a misleading message.
        ASSERT_GT(replaced, 0u) << c.from << " is in " << c.file;
        std::ofstream(content / c.file) << changed;

        const Exit run = Run("--scene " + std::string(c.scene) + " --script " + (dir / "quit.txt").string(),
                             content.string());
        // The command line itself is usable here, so the code is 1 for content that cannot start,
        // not 2.
        EXPECT_EQ(run.code, 1);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_NE(run.lines.back().find(c.line), std::string::npos) << run.lines.back();
    }
}

// The renderer asked for draws, said in one information line; without
// the option the line says why the one chosen draws.
TEST_F(CommandLineTest, TheRendererAskedForDrawsAndOneLineSaysWhichAndWhy) {
    // SDL's render-driver hint would ask too: the program chooses here.
    const char* hint = std::getenv("SDL_RENDER_DRIVER");
    const bool hinted = hint != nullptr;
    // Copied before the variable is removed, because the pointer from getenv need not stay valid
    // once the environment changes.
    const std::string kept = hinted ? hint : "";
    // The program inherits this process's environment through std::system, so removing the
    // variable here removes it for the runs below.
    unsetenv("SDL_RENDER_DRIVER");
    std::ofstream(dir / "shot.txt") << "frames 2\nscreenshot " << (dir / "shot.png").string() << "\n";
    // Without --verbose a good run writes nothing to standard error, as the seed test above
    // expects, so the information line has to be asked for.
    const std::string shot = " --offscreen --verbose --size 320x180 --script " + (dir / "shot.txt").string();
    const std::pair<std::string, std::string> cases[] = {
        {" --renderer opengl", "drawing with the opengl renderer"},
        {" --renderer software", "drawing with the software renderer"},
        {"", "drawing with the "},
    };
    for (const auto& [asked, line] : cases) {
        SCOPED_TRACE(asked);
        // The picture of the case before would otherwise satisfy the check that this run drew one.
        fs::remove(dir / "shot.png");
        const Exit run = Run(shot + asked);
        EXPECT_EQ(run.code, 0);
        int said = 0;
        for (const std::string& l : run.lines) {
            if (l.find("drawing with the ") == std::string::npos) continue;
            ++said;
            EXPECT_NE(l.find(line), std::string::npos) << l;
            // The bracket after "renderer" opens the reason, so it must be there when the program
            // chose and be absent when the option did.
            if (asked.empty()) EXPECT_NE(l.find(" renderer ("), std::string::npos) << "chosen here: why, " << l;
            else EXPECT_EQ(l.find(" renderer ("), std::string::npos) << "asked for: no why, " << l;
        }
        // Counted because the loop checks only lines it finds: with no such line at all, nothing
        // inside it would fail.
        EXPECT_EQ(said, 1);
        EXPECT_TRUE(fs::exists(dir / "shot.png"));
    }
    // Later tests in this process get the variable back as it was. The checks in the loop are
    // EXPECTs, so a failed one does not skip this.
    if (hinted) setenv("SDL_RENDER_DRIVER", kept.c_str(), 1);
}
