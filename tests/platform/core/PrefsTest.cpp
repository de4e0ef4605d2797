// The key-value store: values survive a relaunch, a crash while saving
// cannot damage the store, an unreadable store is set aside, not lost.
#include "platform/core/AtomicFile.h"
#include "platform/core/Prefs.h"
#include "platform/core/PrefsStore.h"
#include "platform/core/Trace.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::PrefsStore;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::LogCapture log;
};

// A writer that dies halfway through the temporary file, like a crash
// before the rename.
bool CrashingWriter(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::ofstream(engine::AtomicFile::TempPathFor(file)) << text.substr(0, text.size() / 2);
    error = "simulated crash";
    return false;
}

}  // namespace

TEST_F(PrefsTest, ValuesSurviveARelaunchAndDeletesToo) {
    {
        PrefsStore store(folder.path());
        EXPECT_FALSE(store.Has("car"));
        EXPECT_EQ(store.Get("car", 7), 7);
        store.Set("car", 2);
        store.Set("stars", -40);
        store.Set("stars", 12);
        store.Set("gone", 1);
        store.Delete("gone");
    }
    const PrefsStore again(folder.path());
    EXPECT_EQ(again.values(), (std::map<std::string, int, std::less<>>{{"car", 2}, {"stars", 12}}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PrefsTest, TwoStoresOnOneFolderSeeEachOthersSavedValues) {
    PrefsStore first(folder.path());
    first.Set("sound", 1);
    PrefsStore second(folder.path());
    EXPECT_EQ(second.Get("sound"), 1);
    second.Set("music", 0);
    second.Set("sound", 0);
    EXPECT_EQ(PrefsStore(folder.path()).values(), (std::map<std::string, int, std::less<>>{{"music", 0}, {"sound", 0}}));
}

TEST_F(PrefsTest, SavingReplacesTheFileInsteadOfRewritingIt) {
    PrefsStore store(folder.path());
    store.Set("car", 1);
    // A second name for the saved file: rewriting in place would change it too.
    std::filesystem::create_hard_link(store.file(), folder / "before.json");
    store.Set("car", 2);
    EXPECT_EQ(nlohmann::json::parse(folder.Read("before.json"))["car"], 1);
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json"))["car"], 2);
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TempPathFor(store.file())));
}

TEST_F(PrefsTest, ACrashWhileSavingLeavesTheLastSavedStore) {
    PrefsStore(folder.path()).Set("stars", 5);
    {
        PrefsStore crashing(folder.path(), &CrashingWriter);
        crashing.Set("stars", 6);
        EXPECT_EQ(crashing.Get("stars"), 6);  // kept in memory for the rest of the run
        EXPECT_TRUE(log.HasError("simulated crash"));
    }
    ASSERT_TRUE(std::filesystem::exists(engine::AtomicFile::TempPathFor(folder / "prefs.json")));
    log.errors.clear();

    // The next launch ignores the half-written leftover and can save over it.
    PrefsStore next(folder.path());
    EXPECT_EQ(next.Get("stars"), 5);
    next.Set("stars", 7);
    EXPECT_EQ(PrefsStore(folder.path()).Get("stars"), 7);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PrefsTest, AnUnreadableStoreIsSetAsideAndTheGameStartsEmpty) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"not JSON", "{\"car\": 2,"},
        {"empty file", ""},
        {"not an object", "[1, 2]"},
        {"not a whole number", "{\"car\": 2.5}"},
        {"out of range", "{\"car\": 99999999999}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder data;
        data.Write("prefs.json", c.text);
        data.Write("prefs.json.broken-1", "older");
        log.errors.clear();

        PrefsStore store(data.path());
        EXPECT_TRUE(store.values().empty());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("prefs.json.broken-2"), std::string::npos) << log.errors[0];
        EXPECT_EQ(data.Read("prefs.json.broken-2"), c.text);
        EXPECT_EQ(data.Read("prefs.json.broken-1"), "older");

        store.Set("car", 3);
        EXPECT_EQ(PrefsStore(data.path()).Get("car"), 3);
    }
}

TEST_F(PrefsTest, FacadeUsesTheEnginesStoreAndTracesWrites) {
    std::vector<nlohmann::json> trace;
    engine::Trace::SetListener([&](const nlohmann::json& line) {
        if (line["kind"] == "prefs") trace.push_back(line);
    });
    {
        auto config = test::TestConfig();
        config.dataDir = (folder / "new" / "data").string();  // made when missing
        engine::Engine engine(config);
        engine::Prefs::SetInt("car", 4);
        engine::Prefs::DeleteKey("car");
        engine::Prefs::SetInt("stars", 9);
        EXPECT_FALSE(engine::Prefs::HasKey("car"));
    }
    engine::Trace::SetListener({});
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0]["key"], "car");
    EXPECT_EQ(trace[0]["value"], 4);
    EXPECT_TRUE(trace[1]["value"].is_null());
    EXPECT_EQ(PrefsStore(folder / "new" / "data").Get("stars"), 9);

    // An engine without its own systems has no store: defaults, one error line each.
    engine::EngineConfig bare = test::TestConfig();
    bare.installSystems = false;
    engine::Engine engine(bare);
    EXPECT_EQ(engine::Prefs::GetInt("stars", -1), -1);
    EXPECT_EQ(log.errors.size(), 1u);
}
