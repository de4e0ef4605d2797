// The content check (`carmakeover --check-content`): the game's own content
// passes; a copy of it with one mistake made fails with exit 1 and exactly
// one error line naming the file and the field, without a display.
#include "GameRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Runs the program's content check on a content folder and compares its exit code and error lines
// with the expected ones. CopyWith makes the folder: it copies the game's content, parses one JSON
// file, lets an edit change it and writes it back, and Check then starts the program on the
// result. The edits find their place through ComponentAt, which has ObjectAt walk down the tree of
// children. The copy lands in the same place every time, so a path from CopyWith describes its
// edit only until the next call. The last test gives such a copy to the game itself instead of the
// check.
struct Exit {
    int code = -1;
    std::vector<std::string> lines;  // standard error
};

// The object at PATH ("Canvas/PlayHolder/PlayButton") among a scene's objects.
json& ObjectAt(json& objects, const std::string& path) {
    // Takes one name off the front and calls itself for the rest: "Canvas/PlayHolder/PlayButton"
    // looks for Canvas here, then for "PlayHolder/PlayButton" among its children. Without a slash,
    // find gives npos and head is the whole path.
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (json& o : objects) {
        // Reading the name with a default lets an object without one be passed over instead of
        // throwing.
        if (o.value("name", "") != head) continue;
        if (slash == std::string::npos) return o;
        // The first object with a matching name decides: if the rest of the path is not below it,
        // a later sibling of the same name is not tried. The reference leads into the caller's
        // JSON, which is how an edit changes the scene. An object without children yields a null
        // here, which loops zero times and ends in the throw.
        return ObjectAt(o["children"], path.substr(slash + 1));
    }
    // GoogleTest reports the exception as a failure of the test, so a path that no longer fits the
    // content shows up instead of leaving it unedited.
    throw std::runtime_error("no object " + path);
}

// The first component of TYPE on the object at PATH.
json& ComponentAt(json& scene, const std::string& path, const std::string& type) {
    // The result is a reference too, and with several components of one type the first is meant.
    for (json& c : ObjectAt(scene["objects"], path)["components"]) {
        if (c["type"] == type) return c;
    }
    throw std::runtime_error("no " + type + " on " + path);
}

class ContentCheckTest : public ::testing::Test {
protected:
    // The check on CONTENT, with no display at all.
    Exit Check(const fs::path& content) const {
        // env -u takes both display variables away from this one command, so the check has to
        // manage without a screen even when the tests run on a desktop.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(CARMAKEOVER_BIN) +
                                    " --check-content --content " + content.string() + " >/dev/null 2>" +
                                    (dir / "err.txt").string();
        const int status = std::system(command.c_str());
        Exit run;
        // The wait status holds an exit code only after a normal exit; anything else becomes -1,
        // which no test here accepts.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream err(dir.Read("err.txt"));
        for (std::string line; std::getline(err, line);) run.lines.push_back(line);
        return run;
    }

    // A fresh copy of the game's content with FILE changed by EDIT.
    fs::path CopyWith(const std::string& file, const std::function<void(json&)>& edit) const {
        const fs::path content = dir / "content";
        // Clears away the edit of the call before, so a copy carries one edit and no more.
        fs::remove_all(content);
        fs::copy(GAME_CONTENT_DIR, content, fs::copy_options::recursive);
        json data;
        // The temporary stream closes with this statement, before the same file is opened for
        // writing. A file that is not JSON throws here and fails the test.
        std::ifstream(content / file) >> data;
        edit(data);
        // The file is written anew from the parsed data, so its layout may differ from the source.
        // The expected lines name fields by path and not by position in the file, so this does not
        // touch them.
        std::ofstream(content / file) << data.dump(1);
        return content;
    }

    test::TempFolder dir;
};

}  // namespace

TEST_F(ContentCheckTest, TheGamesContentPasses) {
    // This checks the source folder itself and is the ground the other tests stand on: a single
    // line after one edit can be put down to that edit only because the unedited content gives
    // none.
    const Exit run = Check(GAME_CONTENT_DIR);
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.lines.empty()) << run.lines.front();
}

TEST_F(ContentCheckTest, AFolderWithoutABuildListIsOneLine) {
    fs::create_directories(dir / "empty");
    const Exit run = Check(dir / "empty");
    EXPECT_EQ(run.code, 1);
    ASSERT_EQ(run.lines.size(), 1u);
    // The path is expected twice, first as the file the line is about and then inside the reason
    // for it.
    EXPECT_EQ(run.lines[0], "error: " + (dir / "empty" / "build.json").string() + ": cannot open " +
                                (dir / "empty" / "build.json").string());
}

TEST_F(ContentCheckTest, EachMistakeIsOneLineNamingTheFileAndTheField) {
    const std::string workshop = "scenes/workshop.json";
    // The return type must be written out. Without it the lambda would return a copy of the
    // component, and the edits would change that copy and leave the scene as it was.
    auto manager = [](json& scene) -> json& { return ComponentAt(scene, "Manager", "WorkshopManager"); };
    const std::string washing = "scenes/washing.json";
    auto bay = [](json& scene) -> json& { return ComponentAt(scene, "Manager", "WashingManager"); };
    const std::string painting = "scenes/painting.json";
    auto booth = [](json& scene) -> json& { return ComponentAt(scene, "Manager", "PaintManager"); };
    struct Mistake {
        const char* what;
        std::string file;
        // The edits use manager, bay and booth by reference, so the table must not outlive these
        // locals.
        std::function<void(json&)> edit;
        std::string line;
    };
    // Indexes count from 0 in the edits and in the expected lines alike. Erasing weldingImages[3]
    // takes the last of four marks, hence "3 marks for 4 weldingPoints"; erasing foamShown[6]
    // leaves 6 sprites for 7 patches. The edited file is not always the one named: a sound
    // misspelled in the main menu's registry is reported at the workshop tool that plays it.
    // Fields of another kind of tool are correctly spelled, so they get a message of their own and
    // not "unknown field".
    const Mistake mistakes[] = {
        {"a misspelled object", workshop, [&](json& s) { manager(s)["toolTable"][0]["probe"] = "Grinder/CutingEdge"; },
         "error: scenes/workshop.json: Manager.WorkshopManager.toolTable[0].probe: unknown object "
         "\"Grinder/CutingEdge\""},
        {"a misspelled kind of tool", workshop, [&](json& s) { manager(s)["toolTable"][0]["play"] = "cutt"; },
         "error: scenes/workshop.json: Manager.WorkshopManager.toolTable[0].play: \"cutt\" is none of cut, fit, "
         "weld, use"},
        {"a misspelled field", workshop, [&](json& s) { manager(s)["toolTable"][0]["pausesAnimaton"] = true; },
         "error: scenes/workshop.json: Manager.WorkshopManager.toolTable[0]: unknown field \"pausesAnimaton\""},
        {"a misspelled method in a binding", "scenes/main_menu.json",
         [](json& s) { ComponentAt(s, "Canvas/PlayHolder/PlayButton", "Button")["onClick"][0]["method"] = "PlayBtn"; },
         "error: scenes/main_menu.json: Canvas/PlayHolder/PlayButton.Button.onClick[0].method: MainMenuManager has "
         "no operation \"PlayBtn\""},
        {"a sound the code plays, misspelled in the registry", "scenes/main_menu.json",
         [](json& s) {
             // If no sound had this name, the edit would change nothing, the check would pass, and
             // the case would fail on its exit code.
             for (json& sound : ComponentAt(s, "SoundRegistry", "SoundRegistry")["sounds"]) {
                 if (sound["name"] == "Welding") sound["name"] = "Weldng";
             }
         },
         "error: scenes/workshop.json: Manager.WorkshopManager.toolTable[3]: no sound \"Welding\" in the sound "
         "registry"},
        {"a field of another kind of tool", workshop,
         [&](json& s) { manager(s)["toolTable"][3]["fitAt"] = {0, 0, 0}; },
         "error: scenes/workshop.json: Manager.WorkshopManager.toolTable[3].fitAt: a field of a \"fit\" tool, not of a "
         "\"weld\" one"},
        {"a field its kind needs, missing", workshop, [&](json& s) { manager(s)["toolTable"][1].erase("fitAt"); },
         "error: scenes/workshop.json: Manager.WorkshopManager.toolTable[1]: a \"fit\" tool needs its field \"fitAt\""},
        {"a sound content names, misspelled", "scenes/accident.json",
         [](json& s) { ComponentAt(s, "Canvas/GrownUpsGate", "GrownUpsGate")["fetchSound"] = "Grownup"; },
         "error: scenes/accident.json: Canvas/GrownUpsGate.GrownUpsGate.fetchSound: no sound \"Grownup\" in the "
         "sound registry"},
        {"lists of different lengths", workshop, [&](json& s) { manager(s)["toolTable"][3]["weldingImages"].erase(3); },
         "error: scenes/workshop.json: Manager.WorkshopManager.toolTable[3].weldingImages: 3 marks for 4 weldingPoints; give one "
         "mark a weld spot"},
        {"a field pointing at an object without the component it needs", workshop,
         [&](json& s) { manager(s)["toolTable"][3]["fire"] = "Welder"; },
         "error: scenes/workshop.json: Manager.WorkshopManager.toolTable[3].fire: object \"Welder\" has no ParticleSystem "
         "component"},
        {"a tool's target without the collider a touch puts it down by", workshop,
         [&](json& s) { manager(s)["toolTable"][2]["target"] = "Indicator"; },
         "error: scenes/workshop.json: Manager.WorkshopManager.toolTable[2].target: \"Indicator\" has no Collider2D "
         "component"},
        {"a weld mark that cannot fade", workshop, [&](json& s) { manager(s)["toolTable"][3]["weldingImages"][1] = "Car"; },
         "error: scenes/workshop.json: Manager.WorkshopManager.toolTable[3].weldingImages[1]: \"Car\" has no Image component"},
        {"a wash tool's misspelled object", washing, [&](json& s) { bay(s)["toolTable"][2]["probe"] = "Shower/Spay"; },
         "error: scenes/washing.json: Manager.WashingManager.toolTable[2].probe: unknown object \"Shower/Spay\""},
        {"a wash tool's misspelled kind", washing, [&](json& s) { bay(s)["toolTable"][0]["play"] = "foamm"; },
         "error: scenes/washing.json: Manager.WashingManager.toolTable[0].play: \"foamm\" is none of foam, wipe, rinse"},
        {"a wash tool's misspelled field", washing, [&](json& s) { bay(s)["toolTable"][1]["railMinx"] = 0.0; },
         "error: scenes/washing.json: Manager.WashingManager.toolTable[1]: unknown field \"railMinx\""},
        {"a field of another kind of wash tool", washing, [&](json& s) { bay(s)["toolTable"][0]["railY"] = 0.0; },
         "error: scenes/washing.json: Manager.WashingManager.toolTable[0].railY: a field of a \"wipe\" tool, not of a "
         "\"foam\" one"},
        {"a wash tool's field its kind needs, missing", washing, [&](json& s) { bay(s)["toolTable"][2].erase("water"); },
         "error: scenes/washing.json: Manager.WashingManager.toolTable[2]: a \"rinse\" tool needs its field \"water\""},
        {"the wash bay's patches and their foam of different lengths", washing,
         [&](json& s) { bay(s)["foamShown"].erase(6); },
         "error: scenes/washing.json: Manager.WashingManager.foamShown: 6 sprites for 7 foamPatches; give one sprite a "
         "patch"},
        {"a wash tool's working face without a collider", washing,
         [&](json& s) { bay(s)["toolTable"][0]["probe"] = "Gun/Lance"; },
         "error: scenes/washing.json: Manager.WashingManager.toolTable[0].probe: \"Lance\" has no Collider2D component"},
        {"a paint tool's misspelled kind", painting, [&](json& s) { booth(s)["toolTable"][0]["play"] = "spary"; },
         "error: scenes/painting.json: Manager.PaintManager.toolTable[0].play: \"spary\" is none of spray"},
        {"a paint tool's misspelled field", painting, [&](json& s) { booth(s)["toolTable"][0]["tiltDegree"] = 1.0; },
         "error: scenes/painting.json: Manager.PaintManager.toolTable[0]: unknown field \"tiltDegree\""},
        {"a colour's misspelled object", painting,
         [&](json& s) { booth(s)["colourTable"][1]["overlay"] = "Car/Overlays/Paint_"; },
         "error: scenes/painting.json: Manager.PaintManager.colourTable[1].overlay: unknown object \"Car/Overlays/Paint_\""},
        {"a colour's overlay that cannot be painted", painting,
         [&](json& s) { booth(s)["colourTable"][0]["overlay"] = "Car/Glow"; },
         "error: scenes/painting.json: Manager.PaintManager.colourTable[0].overlay: \"Glow\" has no Collider2D component"},
        {"a misspelled text key", "scenes/main_menu.json",
         [](json& s) { ComponentAt(s, "Canvas/GrownUpsCorner/CornerPanel/CornerTitle", "Text")["key"] = "corner.titel"; },
         "error: scenes/main_menu.json: Canvas/GrownUpsCorner/CornerPanel/CornerTitle.Text.key: no text "
         "\"corner.titel\" in text/en.txt"},
        {"a template a field names, two templates deep", "prefabs/halves_apple.json",
         [](json& s) { s["components"].push_back({{"type", "SpriteRendrer"}}); },
         "error: prefabs/halves_apple.json: Halves: unknown component class \"SpriteRendrer\""},
    };
    for (const Mistake& m : mistakes) {
        SCOPED_TRACE(m.what);
        const Exit run = Check(CopyWith(m.file, m.edit));
        EXPECT_EQ(run.code, 1);
        // Exactly one line, so a mistake that sets off further complaints fails as well. The
        // message guards against an empty list before it shows the first and the last line.
        ASSERT_EQ(run.lines.size(), 1u) << (run.lines.empty() ? "no line" : run.lines[0] + " | " + run.lines.back());
        // The whole line is compared, so rewording a message in the program means changing it here
        // too.
        EXPECT_EQ(run.lines[0], m.line);
    }
}

// A language whose catalog lacks a key the first one has: its line names
// the catalog (the game shows the English text there).
TEST_F(ContentCheckTest, ALanguageLackingAKeyIsOneLineNamingItsCatalog) {
    // An edit that does nothing gives a plain copy. The catalog is not JSON, so it is changed by
    // hand afterwards.
    const fs::path content = CopyWith("scenes/main_menu.json", [](json&) {});
    const fs::path german = content / "text" / "de.txt";
    std::ifstream in(german);
    std::string kept, line;
    while (std::getline(in, line)) {
        // This compares only the start of the line, so a longer key beginning with corner.music
        // would be dropped too and bring a second error line. The test counts on there being one
        // such key.
        if (line.rfind("corner.music", 0) != 0) kept += line + "\n";
    }
    in.close();
    // Opening the file for writing empties it, so all its lines have to be in kept by now. The
    // temporary stream closes at the end of the statement, before the check reads the catalog.
    std::ofstream(german) << kept;
    const Exit run = Check(content);
    EXPECT_EQ(run.code, 1);
    ASSERT_EQ(run.lines.size(), 1u) << (run.lines.empty() ? "no line" : run.lines.back());
    EXPECT_NE(run.lines[0].find("de.txt lacks the key \"corner.music\""), std::string::npos) << run.lines[0];
}

TEST_F(ContentCheckTest, EveryFaultOfAFileIsALineOfItsOwn) {
    // Three mistakes of different sorts in three different tools: an unknown kind, an unknown
    // object and a list too short. The check must go on after the first to report the others.
    // Which mark is erased does not matter, since only the lengths are compared.
    const fs::path content = CopyWith("scenes/workshop.json", [](json& s) {
        json& m = ComponentAt(s, "Manager", "WorkshopManager");
        m["toolTable"][0]["play"] = "cutt";
        m["toolTable"][1]["target"] = "NoSuchPlace";
        m["toolTable"][3]["weldingImages"].erase(0);
    });
    const Exit run = Check(content);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.lines.size(), 3u);
    // Only the common start is checked, so the three lines may come in any order.
    for (const std::string& line : run.lines) EXPECT_EQ(line.rfind("error: scenes/workshop.json: Manager.", 0), 0u) << line;
}

TEST_F(ContentCheckTest, TheGameItselfRefusesMismatchedListsAtLoadWithOneLine) {
    // The welding walks the weld spots and their marks by one index: a
    // missing mark was a crash when the welder started.
    const fs::path content =
        CopyWith("scenes/workshop.json", [](json& s) { ComponentAt(s, "Manager", "WorkshopManager")["toolTable"][3]["weldingImages"].erase(3); });
    // Scene 3 is the workshop, whose file was changed. Were the scene accepted, the two-frame
    // script would end the run with exit code 0 and the next check would fail.
    const test::AutoplayRun run = test::LaunchGame(dir.path(), "--scene 3", "frames 2\n", "--headless", content.string());
    EXPECT_EQ(run.code, 1);
    const std::vector<std::string>& lines = run.stderrLines;
    ASSERT_EQ(lines.size(), 1u);
    // Apart from "scene rejected: ", this is the line the content check gives for the same mistake
    // in EachMistakeIsOneLineNamingTheFileAndTheField, so the two texts have to change together.
    EXPECT_EQ(lines[0],
              "error: scene rejected: scenes/workshop.json: Manager.WorkshopManager.toolTable[3].weldingImages: 3 marks for 4 "
              "weldingPoints; give one mark a weld spot");
}
