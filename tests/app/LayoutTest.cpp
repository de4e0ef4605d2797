// The source tree keeps its layers apart: which folder may include what,
// read from the include lines themselves, and no engine folder grown past
// a few dozen files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The whole path has to match folders, but forbidden is only searched for within the include name,
// so its patterns anchor themselves with ^ and begin with the < or quote that the name keeps.
struct Rule {
    const char* folders;    // a regular expression over the file's path under src/
    const char* forbidden;  // a regular expression over what an include line names
    const char* why;
};

// Rules add up: platform/base/x.h answers to the first three, game/x.cpp to the last alone. The
// lookahead exempts platform/sdl/ and platform/web/ from the first.
const Rule kRules[] = {
    {R"(platform/(?!sdl/|web/).*)", R"(^<SDL)", "only the SDL backend includes SDL"},
    {R"(platform/.*)", R"(^"(game|app)/)", "the engine layer knows neither the game nor the program"},
    {R"(platform/(base|objects|time|drawing|sound|input|store|device)/.*)", R"(^"platform/(ads|analytics|sdl)/)",
     "the engine's subsystems know no outside service and no backend; the program wires them in"},
    {R"(game/.*)", R"(^(<SDL|"app/|"platform/sdl/))", "the game is built over the engine layer alone"},
};

std::vector<std::string> IncludesOf(const fs::path& file) {
    // The capture keeps the delimiters, so <SDL.h> and "app/App.h" stay distinguishable to the
    // rules. Only blanks may precede the #, which leaves out includes commented out with //.
    static const std::regex include(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
    std::ifstream in(file);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, include)) names.push_back(m[1]);
    }
    return names;
}

TEST(Layout, EachFolderIncludesOnlyWhatItsLayerMay) {
    const fs::path src(GAME_SOURCE_DIR);
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        // Forward slashes on every platform, as the folder patterns expect.
        const std::string where = fs::relative(entry.path(), src).generic_string();
        for (const Rule& rule : kRules) {
            if (!std::regex_match(where, std::regex(rule.folders))) continue;
            // Counts pairs of file and rule, so one file can add several.
            ++checked;
            for (const std::string& name : IncludesOf(entry.path())) {
                EXPECT_FALSE(std::regex_search(name, std::regex(rule.forbidden)))
                    << where << " includes " << name << ": " << rule.why;
            }
        }
    }
    // Without this floor, folder patterns that no longer match anything would let the test pass
    // unnoticed.
    EXPECT_GT(checked, 300);
}

TEST(Layout, NoEngineFolderHoldsMoreThanAFewDozenFiles) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / "platform")) {
        if (!entry.is_directory()) continue;
        // Only files directly inside count, since subfolders get their own turn: 40 files beside a
        // subfolder of 20 pass as 40 and 20.
        const auto files = std::count_if(fs::directory_iterator(entry.path()), fs::directory_iterator(),
                                         [](const fs::directory_entry& e) { return e.is_regular_file(); });
        EXPECT_LE(files, 48) << entry.path().generic_string() << " holds " << files << " files: split it by subsystem";
    }
}

}  // namespace
