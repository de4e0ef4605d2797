// The languages of the grown-ups' texts: catalogs read from their files,
// the shown language chosen in order (forced, stored, the device's, the
// first), English for a key a language lacks, one error line for a fault,
// and keyed texts that change with the language.
#include "platform/device/Language.h"
#include "platform/device/LanguageSystem.h"
#include "platform/drawing/Text.h"
#include "platform/drawing/TextCatalog.h"
#include "platform/objects/Engine.h"
#include "platform/store/Prefs.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(TextCatalogTest, ReadsKeysAndTextsAndNamesEachBadLine) {
    // Lines count from 1 with the comment and the blank line included, so the bad ones are 7 (no
    // equals sign), 8 (a space inside the key) and 9 (a key already given). The last line has
    // neither a text nor a line end and still makes an entry.
    const engine::TextCatalog catalog = engine::TextCatalog::Parse(
        "# a comment\n"
        "\n"
        "title = Grown-ups' corner\n"
        "  spaced   =   Ecke für Erwachsene  \r\n"
        "page = first\\nsecond \\\\ back\n"
        "equals = a = b\n"
        "no text here\n"
        "two words = x\n"
        "title = again\n"
        "empty =");
    const std::pair<const char*, const char*> texts[] = {
        {"title", "Grown-ups' corner"}, {"spaced", "Ecke für Erwachsene"}, {"page", "first\nsecond \\ back"},
        {"equals", "a = b"},            {"empty", ""},
    };
    for (const auto& [key, text] : texts) {
        ASSERT_NE(catalog.Find(key), nullptr) << key;
        EXPECT_EQ(*catalog.Find(key), text) << key;
    }
    // A refused line leaves no entry behind, and the repeated title adds none.
    EXPECT_EQ(catalog.entries().size(), std::size(texts));
    ASSERT_EQ(catalog.faults().size(), 3u);
    // rfind with position 0 can match at the very start alone, so this asks whether the message
    // begins with its line number.
    EXPECT_EQ(catalog.faults()[0].rfind("line 7:", 0), 0u) << catalog.faults()[0];
    EXPECT_EQ(catalog.faults()[1].rfind("line 8:", 0), 0u) << catalog.faults()[1];
    EXPECT_NE(catalog.faults()[2].find("line 9: the key \"title\" is given twice"), std::string::npos) << catalog.faults()[2];
}

class LanguageTest : public ::testing::Test {
protected:
    // The order in languages.txt gives each language its place: en 0, de 1, fr 2. Those places are
    // what the preferences store. de.txt lacks only.english on purpose, which costs one error line
    // whenever the catalogs are read.
    LanguageTest() {
        content.Write("text/languages.txt", "# order\nen\nde\nfr\n");
        content.Write("text/en.txt", "language.name = English\ntitle = Corner\nonly.english = Only English\n");
        content.Write("text/de.txt", "language.name = Deutsch\ntitle = Ecke\n");
        content.Write("text/fr.txt", "language.name = Français\ntitle = Coin\nonly.english = Seulement\n");
    }

    engine::EngineConfig Config(std::string forced = {}, std::vector<std::string> device = {}) const {
        engine::EngineConfig config = test::TestConfig();
        config.contentDir = content.path().string();
        // A folder inside the temporary one, so a test can remove the stored data and leave the
        // TempFolder itself standing.
        config.dataDir = (data.path() / "data").string();
        config.language = std::move(forced);
        config.deviceLanguages = std::move(device);
        return config;
    }

    test::TempFolder content;
    test::TempFolder data;
    // Built with the fixture, before a test body makes its engine, so it also hears what the
    // engine says while starting.
    test::LogCapture log;
};

TEST_F(LanguageTest, TheShownLanguageIsTheForcedThenTheStoredThenTheDevicesThenTheFirst) {
    struct Case {
        const char* forced;
        int stored;  // -1: none
        std::vector<std::string> device;
        const char* shown;
    };
    const Case cases[] = {
        {"", -1, {}, "en"},
        {"", -1, {"it-IT", "de_DE.UTF-8", "fr"}, "de"},   // the first of the device's that the game has
        {"", -1, {"FR-ca"}, "fr"},
        {"", 1, {"fr"}, "de"},                             // the corner's choice wins over the device
        {"", 7, {"fr"}, "fr"},                             // a stored place beyond the list is ignored
        {"fr", 1, {"de"}, "fr"},                           // --language wins over everything
        {"xx", 1, {}, "de"},                               // an unknown forced code is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.forced) + " stored " + std::to_string(c.stored));
        // Without this, a place stored by an earlier case could decide the language of a later
        // one.
        std::filesystem::remove_all(data.path() / "data");
        engine::Engine engine(Config(c.forced, c.device));
        // Stored after the engine is built and before the language is first asked, and the choice
        // still has to follow it.
        if (c.stored >= 0) engine::Prefs::SetInt(engine::Language::kStoreKey, c.stored);
        EXPECT_EQ(engine::Language::Code(), c.shown);
    }
    // The only fault is the key de.txt lacks, said once a run.
    EXPECT_EQ(log.errors.size(), std::size(cases));
    for (const std::string& e : log.errors) EXPECT_NE(e.find("de.txt lacks the key"), std::string::npos) << e;
}

TEST_F(LanguageTest, AKeyALanguageLacksIsEnglishsAndOneNeitherHasIsOneErrorLine) {
    engine::Engine engine(Config("de"));
    EXPECT_EQ(engine::Language::Text("title"), "Ecke");
    EXPECT_EQ(engine::Language::Text("only.english"), "Only English");
    ASSERT_EQ(log.errors.size(), 1u);  // said once, when the catalogs are read
    EXPECT_NE(log.errors[0].find("de.txt lacks the key \"only.english\""), std::string::npos) << log.errors[0];

    // With no text anywhere the key itself is shown. Asked twice, it adds one line, which makes
    // two with the one about de.txt.
    EXPECT_EQ(engine::Language::Text("no.such.key"), "no.such.key");
    EXPECT_EQ(engine::Language::Text("no.such.key"), "no.such.key");
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[1].find("no language has the text \"no.such.key\""), std::string::npos) << log.errors[1];
}

TEST_F(LanguageTest, KeyedTextsShowTheLanguageFromTheStartAndChangeWithIt) {
    engine::Engine engine(Config({}, {"fr"}));
    engine::GameObject* holder = engine.CreateObject("Title");
    engine::Text* keyed = holder->AddComponent<engine::Text>();
    keyed->key = "title";
    // The key was set after the component was added, so the text is filled in by this call.
    keyed->ShowKeyedText();
    engine::Text* plain = engine.CreateObject("Plain")->AddComponent<engine::Text>();
    plain->text = "12 / 5";
    EXPECT_EQ(keyed->text, "Coin");

    // The device's fr starts at place 2, so the first step wraps round to 0; then come 1, 2 and 0
    // again.
    const std::pair<int, const char*> steps[] = {{0, "Corner"}, {1, "Ecke"}, {2, "Coin"}, {0, "Corner"}};
    for (const auto& [next, title] : steps) {
        engine::Language::ShowNext();
        EXPECT_EQ(engine::Language::Shown(), next);
        EXPECT_EQ(keyed->text, title);
        EXPECT_EQ(plain->text, "12 / 5");  // a text without a key is left as it is
        // The fallback -1 is no place in the list, so a step that stored nothing would fail here.
        EXPECT_EQ(engine::Prefs::GetInt(engine::Language::kStoreKey, -1), next);
    }
    // A language's name comes from its own catalog, whichever is shown; at this point it is
    // English.
    EXPECT_EQ(engine::Language::Name(1), "Deutsch");
    EXPECT_EQ(engine::Language::Name(2), "Français");
}

TEST_F(LanguageTest, ContentWithoutATextFolderHasNoLanguagesAndSaysNothingUntilAKeyIsAsked) {
    std::filesystem::remove_all(content.path() / "text");
    // The forced "de" is in no list now, so it is ignored and the code falls back to "en". The
    // missing folder is no fault by itself; the first line comes when a text is asked for.
    engine::Engine engine(Config("de"));
    EXPECT_EQ(engine::Language::Count(), 0);
    EXPECT_EQ(engine::Language::Code(), "en");
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(engine::Language::Text("title"), "title");
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
