// A script's references on the game's workshop: the name, Class.field and
// Class.field[i] forms as before, and the object paths and fields of table
// rows (Class.table[i].field) beside them, naming the same objects.
#include "GameRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using nlohmann::json;

namespace {

// GoogleTest builds a new fixture object for each test, so the two tests have a TempFolder each,
// while the runs inside one test share it.
class ReferencesTest : public ::testing::Test {
protected:
    test::TempFolder dir;
};

}  // namespace

// Dumps both forms of a reference in one run and compares what the trace says of them, so the two
// are looked up in the same state of the scene.
TEST_F(ReferencesTest, PathsAndRowFieldsNameTheSameObjectsAsTheOlderForms) {
    struct Pair {
        std::string ref;
        std::string sameAs;  // an older form naming the same object
        std::string name;
    };
    const Pair pairs[] = {
        {"Canvas/WeldProgress/Fill", "WorkshopManager.toolTable[3].filling", "Fill"},
        {"Jack/JackBase", "WorkshopManager.jackParts[0]", "JackBase"},
        {"WorkshopManager.toolTable[0].probe", "CuttingEdge", "CuttingEdge"},
        {"WorkshopManager.toolTable[3].object", "WorkshopManager.welder", "Welder"},
        {"WorkshopManager.toolTable[3].probe", "Welder/Tip", "Tip"},
    };
    std::string script = "frames 2\n";
    // Two dumps a pair, the new form first: pair i is found at dumps[2 * i] and dumps[2 * i + 1],
    // so pair 1 is dumps 2 and 3.
    for (const Pair& p : pairs) script += "dump " + p.ref + "\ndump " + p.sameAs + "\n";
    std::vector<json> dumps;
    for (const json& e : test::RunGame(dir.path(), script, "3")) {
        if (e["kind"] == "dump") dumps.push_back(e);
    }
    // Has to stop the test here, as the loop below indexes dumps without looking at its size.
    ASSERT_EQ(dumps.size(), 2 * std::size(pairs));
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        SCOPED_TRACE(pairs[i].ref);
        const json& ref = dumps[2 * i];
        const json& same = dumps[2 * i + 1];
        EXPECT_EQ(ref["ref"], pairs[i].ref);
        EXPECT_EQ(ref["name"], pairs[i].name);
        EXPECT_EQ(same["name"], pairs[i].name);
        // Names alone could agree between two different objects; the position makes the match
        // stricter.
        EXPECT_EQ(ref["position"], same["position"]);
    }
}

TEST_F(ReferencesTest, AReferenceThatNamesNothingEndsTheScriptWithOneLine) {
    // Each error is searched for inside the line printed, so a case may give just its start, as
    // "bad index in" does.
    const std::pair<std::string, std::string> cases[] = {
        {"dump Canvas/WeldProgress/Filling", "script line 2: no object at the path \"Canvas/WeldProgress/Filling\""},
        {"dump NoRoot/Fill", "script line 2: no object at the path \"NoRoot/Fill\""},
        {"dump WorkshopManager.toolTable[0].handle",
         "script line 2: WorkshopManager.toolTable[0] has no object field \"handle\""},
        {"dump WorkshopManager.toolTable[40].probe",
         "script line 2: WorkshopManager.toolTable[40] holds no record with fields"},
        {"dump WorkshopManager.grinder.probe", "script line 2: WorkshopManager.grinder holds no record with fields"},
        {"dump WorkshopManager.toolTable[x].probe", "script line 2: bad index in"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        const test::AutoplayRun run = test::LaunchGame(dir.path(), "--scene 3", "frames 2\n" + line + "\n");
        EXPECT_EQ(run.code, 2);
        ASSERT_EQ(run.stderrLines.size(), 1u);
        EXPECT_NE(run.stderrLines[0].find(error), std::string::npos) << run.stderrLines[0];
    }
}
