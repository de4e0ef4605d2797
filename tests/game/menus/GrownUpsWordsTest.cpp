// The grown-ups' words in every language: every catalog has every key,
// every text the scenes (and the code, into the same boxes) show fits its
// box at every screen shape from 21:9 to 4:3 without being cut or shrunk
// past reading, and the font has a glyph for every letter of them.
#include "game/services/GateTask.h"
#include "game/services/GateWords.h"
#include "platform/base/Random.h"
#include "platform/drawing/TextCatalog.h"
#include "platform/objects/ContentFile.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Checks the shipped content straight from the content folder, without launching the game.
// Languages() loads the catalogs in list order and SceneBoxes() gathers the keyed text boxes of
// the scene files; CodeKeys() adds the keys that appear in no scene component. The tests then look
// the keys up, lay the texts out with the engine's own TextRenderer, and ask SDL_ttf about glyphs.
// The first language listed has to be English, because it serves as the fallback and as the
// measure for the other catalogs.
const std::string kContent = GAME_CONTENT_DIR;

struct Language {
    std::string code;
    engine::TextCatalog catalog;
};

// A file that can't be opened gives an empty string and no error here, so the tests' checks on
// counts and keys have to notice it.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Language> Languages() {
    std::vector<Language> out;
    std::istringstream list(ReadText(kContent + "/text/languages.txt"));
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        out.push_back({line, engine::TextCatalog::Parse(ReadText(kContent + "/text/" + line + ".txt"))});
    }
    return out;
}

// A text box of the scenes: where, its font and size, and the keys shown in it.
struct Box {
    std::string name;   // the object's
    std::string where;  // "main_menu.json: Question"
    std::string font = "ComicNeue-Bold.otf";
    float fontSize = 48.0f;
    float width = 400.0f;
    float height = 100.0f;
    std::vector<std::string> keys;
};

// Walks the object tree depth first and keeps only Text components that have a key. Values a
// component leaves out keep the defaults of Box, so one with neither font nor size is measured as
// 400 x 100 at size 48.
void CollectBoxes(const nlohmann::json& objects, const std::string& file, std::map<std::string, Box>& boxes) {
    for (const nlohmann::json& o : objects) {
        for (const nlohmann::json& c : o.value("components", nlohmann::json::array())) {
            if (c.value("type", "") != "Text" || !c.contains("key")) continue;
            Box box;
            box.name = o.value("name", "");
            box.where = file + ": " + box.name;
            box.font = c.value("font", box.font);
            box.fontSize = c.value("fontSize", box.fontSize);
            if (c.contains("size")) {
                box.width = c["size"][0].get<float>();
                box.height = c["size"][1].get<float>();
            }
            box.keys.push_back(c["key"].get<std::string>());
            // Once a box and key: the shared pieces stand in every scene.
            boxes.emplace(box.name + " " + box.keys[0], box);
        }
        CollectBoxes(o.value("children", nlohmann::json::array()), file, boxes);
    }
}

std::map<std::string, Box> SceneBoxes() {
    std::map<std::string, Box> boxes;
    for (const auto& entry : fs::directory_iterator(kContent + "/scenes")) {
        nlohmann::json scene;
        std::string error;
        // ADD_FAILURE rather than an ASSERT, since GoogleTest's fatal checks can't be used in a
        // function that returns a value.
        if (!engine::ContentFile::Read(entry.path().string(), scene, error)) ADD_FAILURE() << error;
        CollectBoxes(scene.value("objects", nlohmann::json::array()), entry.path().filename().string(), boxes);
    }
    return boxes;
}

// What the code writes into boxes of the scenes, by key: the corner's
// consent answer, the privacy page's pages, the gate's task.
std::map<std::string, std::vector<std::string>> CodeKeys() {
    // Looked up by the box's object name, so a renamed object in the scenes needs the same change
    // here. The gate's task is drawn at random and has a test of its own below.
    return {{"ConsentWords", {"corner.consentOn", "corner.consentOff"}},
            {"PageText", {"privacy.page1", "privacy.page2", "privacy.page3", "privacy.page4", "privacy.page5"}}};
}

// Screen shapes from 21:9 to 4:3, large and small.
constexpr std::pair<int, int> kScreens[] = {{2520, 1080}, {2340, 1080}, {1920, 1080}, {1280, 720},
                                            {2048, 1536}, {1024, 768},  {2560, 1600}};

// Compares the shapes by whole-number products, so exactly 16:9 takes the height branch without
// rounding trouble: 1280x720 gives 11520 on both sides and a scale of 720 / 1080 = 0.667.
// 2048x1536 is taller (18432 < 24576) and gives 2048 / 1920 = 1.067.
float CanvasScale(int width, int height) {
    // As the engine's camera: by height on screens as wide as 16:9 or wider, by width on taller ones.
    return width * 9 >= height * 16 ? height / 1080.0f : width / 1920.0f;
}

class GrownUpsWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        // Measuring needs a renderer but no window, so a small surface in memory stands in for the
        // screen. The renderer draws into it, so the surface has to outlive the renderer.
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        ASSERT_TRUE(renderer_);
        text_ = std::make_unique<engine::TextRenderer>(renderer_.get(), kContent);
    }
    void TearDown() override {
        // The order matters: the text renderer uses renderer_, and fonts have to be closed before
        // TTF_Quit.
        text_.reset();
        renderer_.reset();
        TTF_Quit();
    }

    // Every text a box shows in LANGUAGE: its keys' and the code's.
    std::vector<std::string> Shown(const Language& language, const Language& english, const Box& box,
                                   const std::vector<std::string>& codeKeys) const {
        std::vector<std::string> out;
        // Falls back from the language to English and then to the bare key. A missing translation
        // therefore doesn't fail the fitting test; the key test reports it.
        auto words = [&](const std::string& key) {
            const std::string* t = language.catalog.Find(key);
            if (t == nullptr) t = english.catalog.Find(key);
            return t != nullptr ? *t : key;
        };
        for (const std::string& key : box.keys) out.push_back(words(key));
        for (const std::string& key : codeKeys) out.push_back(words(key));
        // This box shows two entries joined by a space, as in "Sprache: Deutsch", so the joined
        // text has to fit as well.
        if (box.keys == std::vector<std::string>{"corner.language"}) {
            out.push_back(words("corner.language") + " " + words("language.name"));
        }
        return out;
    }

    engine::SurfacePtr target_;
    engine::RendererPtr renderer_;
    std::unique_ptr<engine::TextRenderer> text_;
};

TEST_F(GrownUpsWordsTest, EveryLanguageHasEveryKeyTheScenesAndTheCodeName) {
    const std::vector<Language> languages = Languages();
    ASSERT_GE(languages.size(), 6u);
    EXPECT_EQ(languages[0].code, "en");
    std::set<std::string> named;
    for (const auto& [name, box] : SceneBoxes()) named.insert(box.keys.begin(), box.keys.end());
    for (const auto& [name, keys] : CodeKeys()) named.insert(keys.begin(), keys.end());
    // Keys that neither a scene box nor CodeKeys() names, added by hand so that they are still
    // required.
    named.insert({"corner.consentUnanswered", "language.name"});
    // Guards against an empty collection, with which the loops below would pass without checking
    // anything.
    EXPECT_GT(named.size(), 20u);
    for (const Language& language : languages) {
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(language.catalog.faults().empty()) << language.code << ": " << language.catalog.faults().front();
        for (const std::string& key : named) EXPECT_NE(language.catalog.Find(key), nullptr) << language.code << " lacks " << key;
        // Catches an entry that was added to or dropped from one catalog but isn't among the named
        // keys.
        EXPECT_EQ(language.catalog.entries().size(), languages[0].catalog.entries().size()) << language.code;
    }
}

TEST_F(GrownUpsWordsTest, EveryTextFitsItsBoxInEveryLanguageAtEveryScreenShape) {
    const std::vector<Language> languages = Languages();
    std::map<std::string, Box> boxes = SceneBoxes();
    const auto codeKeys = CodeKeys();
    ASSERT_GE(boxes.size(), 17u);
    for (const Language& language : languages) {
        for (auto& [id, box] : boxes) {
            // The map's id is name plus key, so the lookup goes by box.name; boxes the code
            // doesn't write into get an empty list.
            const auto code = codeKeys.find(box.name);
            const std::vector<std::string> texts =
                Shown(language, languages[0], box, code == codeKeys.end() ? std::vector<std::string>{} : code->second);
            for (const std::string& shown : texts) {
                for (const auto& [w, h] : kScreens) {
                    const float k = CanvasScale(w, h);
                    engine::DrawText d;
                    d.text = shown;
                    d.font = box.font;
                    // Font and box are scaled by the same factor, as on a real screen of that
                    // shape.
                    d.pixelSize = box.fontSize * k;
                    d.boxSize = {box.width * k, box.height * k};
                    const engine::TextRenderer::Layout layout = text_->Measure(d);
                    SCOPED_TRACE(language.code + " " + box.where + " at " + std::to_string(w) + "x" + std::to_string(h) +
                                 ": " + shown.substr(0, 60));
                    EXPECT_TRUE(layout.fits);
                    EXPECT_LE(layout.width, d.boxSize.x + 1.0f);
                    EXPECT_LE(layout.height, d.boxSize.y + 1.0f);
                    // Shrunk a little where needed, never past easy reading.
                    EXPECT_GE(layout.pixelSize, 0.7f * d.pixelSize);
                }
            }
        }
    }
}

TEST_F(GrownUpsWordsTest, TheGatesTasksFitTheGateInEveryLanguage) {
    // The gate's task box (tools/scenes/pieces.py): 760 x 150 at size 50.
    for (const char* code : {"en", "de", "fr", "es", "pt", "it"}) {
        // Seeded anew for each language, so the 400 draws repeat from run to run and a failure can
        // be reproduced.
        engine::Random::Seed(7);
        std::string longest;
        for (int draw = 0; draw < 400; ++draw) {
            const GateTask task = GateTask::Draw({}, code);
            // The length is in UTF-8 bytes, where "ä" counts as two; only the longest draw is laid
            // out below.
            if (task.text.size() > longest.size()) longest = task.text;
        }
        engine::DrawText d;
        d.text = longest;
        d.font = "ComicNeue-Bold.otf";
        for (const auto& [w, h] : kScreens) {
            const float k = CanvasScale(w, h);
            d.pixelSize = 50.0f * k;
            d.boxSize = {760.0f * k, 150.0f * k};
            const engine::TextRenderer::Layout layout = text_->Measure(d);
            EXPECT_TRUE(layout.fits) << code << " " << w << "x" << h << ": " << longest;
            EXPECT_GE(layout.pixelSize, 0.7f * d.pixelSize) << code << ": " << longest;
        }
    }
}

// The code points of a UTF-8 text.
std::vector<Uint32> CodePoints(const std::string& text) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The first byte tells the length of the sequence, which assumes valid UTF-8.
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask drops the length bits of the first byte. For "é", bytes C3 A9, the length is 2
        // and the mask 0x1F, leaving 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
        Uint32 cp = length == 1 ? c : c & (0x3F >> (length - 1));
        // The bound on text.size() keeps a sequence cut off at the end from being read past the
        // string.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

TEST_F(GrownUpsWordsTest, TheFontHasAGlyphForEveryLetterOfEveryCatalogAndOfTheGatesWords) {
    std::set<Uint32> letters;
    for (const Language& language : Languages()) {
        for (const auto& [key, text] : language.catalog.entries()) {
            for (Uint32 cp : CodePoints(text)) letters.insert(cp);
        }
        // The gate's words come from GateWords and not from the catalogs, so their letters are
        // collected separately, with the numbers and factors spelled out.
        const GateWords& words = GateWords::For(language.code);
        std::string gate = std::string(words.tap) + std::string(words.times) + std::string(words.then);
        for (int n = 10; n <= 99; ++n) gate += words.Number(n);
        for (int f = 3; f <= 9; ++f) gate += words.Factor(f);
        for (Uint32 cp : CodePoints(gate)) letters.insert(cp);
    }
    // Also proves the decoding: taken byte by byte, "ß" would give C3 and 9F, never DF.
    EXPECT_TRUE(letters.count(0xDF) == 1 && letters.count(0xE9) == 1) << "ß and é are among the letters";
    std::set<std::string> fonts;
    for (const auto& [name, box] : SceneBoxes()) fonts.insert(box.font);
    for (const std::string& font : fonts) {
        // Opened inside the loop so that each font is closed before TearDown calls TTF_Quit. The
        // size has no bearing on which glyphs exist.
        const engine::FontPtr opened(TTF_OpenFont((kContent + "/fonts/" + font).c_str(), 40));
        ASSERT_TRUE(opened) << font;
        for (Uint32 cp : letters) {
            // A newline breaks the line and is never drawn, so the font needs no glyph for it.
            if (cp == '\n') continue;
            EXPECT_TRUE(TTF_GlyphIsProvided32(opened.get(), cp)) << font << " has no glyph for U+" << std::hex << cp;
        }
    }
}

}  // namespace
