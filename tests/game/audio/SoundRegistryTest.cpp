// The sound registry: lookup by exact name, mute, restart, the musics and
// the one registry that survives.
#include "app/GameComponents.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/GameFixture.h"
#include "game/stages/paint/PaintToolKinds.h"
#include "game/stages/wash/WashToolKinds.h"
#include "game/stages/workshop/ToolKinds.h"
#include "platform/objects/ClassInfo.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

using test::GameTest;

namespace {

// Exercises the sound registry of a launched game, reading results from each entry's audio source
// and from the trace, then checks the game's source text against the sounds its classes declare.
// SetUp launches into the main menu and keeps a pointer to the live registry, which the tests use
// even after loading another scene, because that one object survives scene changes. Entries 0 and
// 1 are the looping menu and stage musics, and the tests address them by index. The last test
// needs no launch, only the registered component classes.
class SoundRegistryTest : public GameTest {
protected:
    // The base set-up has to run before Launch, and the instance exists only after it. A failed
    // assertion here makes GoogleTest skip the test body, so the tests can use registry unchecked.
    void SetUp() override {
        GameTest::SetUp();
        Launch();
        registry = SoundRegistry::instance;
        ASSERT_NE(registry, nullptr);
    }
    // Returns the source of the first entry with exactly this name, or null when there is none.
    // The entry keeps its hold on the source; the caller only borrows it.
    engine::AudioSource* Source(const std::string& name) {
        for (Sound& s : registry->sounds) {
            if (s.name == name) return s.source.get();
        }
        return nullptr;
    }
    SoundRegistry* registry = nullptr;
};

// A name passes only if its entry has a source and a clip longer than zero. No test code starts a
// sound, so entry 0 playing shows that the launch itself starts the menu music.
TEST_F(SoundRegistryTest, EveryNameTheGamePlaysHasAnEntryAndTheMenuMusicStartsByItself) {
    for (const char* name : {"Click", "Playbtn", "Main Menu", "Car Accident", "carJack", "Wheel", "Iron Cutter",
                             "Welding", "Tasl Complete", "Scene Completion", "Shower", "Dryer", "Spray", "Placement",
                             "blade", "cutSound", "Bomb Sound", "Game Over"}) {
        ASSERT_NE(Source(name), nullptr) << name;
        EXPECT_GT(Source(name)->clip.length(), 0.0) << name;
    }
    EXPECT_TRUE(registry->sounds[0].source->isPlaying());
    EXPECT_TRUE(registry->sounds[0].loop && registry->sounds[1].loop);
    EXPECT_FALSE(registry->sounds[1].source->isPlaying());
}

TEST_F(SoundRegistryTest, LookupIsExactAndTheFirstOfTwoEntriesWins) {
    // Differs from the real entry "blade" only in its capital letter, so a lookup that ignored
    // case would find it.
    registry->Play("Blade");
    EXPECT_TRUE(Logged("Sound Blade not found"));
    EXPECT_TRUE(SoundsPlayed().empty() || SoundsPlayed().back() != "blade");

    // A second entry of the same name is never reached.
    Sound twin = registry->sounds[2];
    // With no source of its own the twin cannot play anything; the sound has to come from entry 2,
    // the original "Click".
    twin.source = nullptr;
    registry->sounds.push_back(twin);
    registry->Play("Click");
    EXPECT_TRUE(registry->sounds[2].source->isPlaying());
}

// Spray is started before the mute so that Stop has something to end. Switching the music off and
// on again while muted shows that SwitchMusic does not look at the mute flag.
TEST_F(SoundRegistryTest, MuteSilencesPlayButNotStopOrTheMusic) {
    registry->Play("Spray");
    ASSERT_TRUE(Source("Spray")->isPlaying());
    registry->isSoundMute = true;
    ClearTrace();
    registry->Play("Click");
    registry->PlayClick("Click");
    registry->Play("Horn");  // not even an unknown name is reported while muted
    EXPECT_FALSE(Source("Click")->isPlaying());
    EXPECT_TRUE(Logs().empty()) << "a muted play writes nothing";
    registry->Stop("Spray");
    EXPECT_FALSE(Source("Spray")->isPlaying());
    registry->SwitchMusic(false);
    registry->SwitchMusic(true);
    EXPECT_TRUE(registry->sounds[0].source->isPlaying());
}

TEST_F(SoundRegistryTest, PlayRestartsAndKillAllSoundsSparesTheMusics) {
    registry->Play("Welding");
    // Lets the first play move on from time 0, so that the return to 0 after the second Play can
    // be seen. The changed play id shows that a new play began.
    Frames(10);
    const auto firstId = Source("Welding")->playId();
    EXPECT_GT(Source("Welding")->time(), 0.0);
    registry->Play("Welding");
    EXPECT_NE(Source("Welding")->playId(), firstId);
    EXPECT_EQ(Source("Welding")->time(), 0.0);

    registry->Play("Shower");
    registry->KillAllSounds();
    EXPECT_FALSE(Source("Welding")->isPlaying());
    EXPECT_FALSE(Source("Shower")->isPlaying());
    EXPECT_TRUE(registry->sounds[0].source->isPlaying());
}

// With true, the active scene decides which music starts: entry 0 in the menu, entry 1 in scene 2.
// With false, both are silent.
TEST_F(SoundRegistryTest, SwitchMusicPicksTheScenesMusic) {
    registry->SwitchMusic(true);  // menu: entry 0, even with entry 1 playing
    registry->sounds[1].source->Play();
    registry->SwitchMusic(true);
    EXPECT_TRUE(registry->sounds[0].source->isPlaying());
    registry->SwitchMusic(false);
    EXPECT_FALSE(registry->sounds[0].source->isPlaying());
    EXPECT_FALSE(registry->sounds[1].source->isPlaying());

    ASSERT_TRUE(engine->LoadSceneNow(2));
    registry->SwitchMusic(true);
    EXPECT_TRUE(registry->sounds[1].source->isPlaying());
    EXPECT_FALSE(registry->sounds[0].source->isPlaying());
}

// The reloaded menu brings a registry object of its own, and one frame is run for it to give way.
// The unchanged play id tells a music that kept playing from one that was stopped and started
// again.
TEST_F(SoundRegistryTest, ASecondRegistryRemovesItselfAndLeavesTheFirstPlaying) {
    const auto menuId = registry->sounds[0].source->playId();
    ASSERT_TRUE(engine->LoadSceneNow(0));  // the main menu again, with its own registry object
    Frames(1);
    EXPECT_EQ(SoundRegistry::instance, registry);
    int registries = 0;
    // An object already marked for destruction may still be in the list, so it is left out of the
    // count.
    for (const auto& o : engine->objects()) registries += !o->destroyRequested() && o->GetComponent<SoundRegistry>() != nullptr;
    EXPECT_EQ(registries, 1);
    EXPECT_EQ(registry->sounds[0].source->playId(), menuId) << "the music was not restarted";
}

}  // namespace

// The sound names the game's code plays are string literals: each class
// declares the ones its file plays (PlaysSound), so that the load checks
// them against the registry. A literal added without its declaration, or a
// declaration left behind, fails here.
TEST(SoundNames, EachClassDeclaresExactlyTheSoundsItsCodePlaysByName) {
    namespace fs = std::filesystem;
    // This test launches no game, so the classes must be registered here before Find can return
    // them.
    game::RegisterGameComponents();
    // Takes the literal only when it is the sole argument: Play("Spray") yields Spray, while
    // PlayClick("Click") or a call with a variable does not match. It searches plain text, so a
    // call written inside a comment counts too.
    const std::regex call(R"re(\b(?:Play|Stop|PlaySound|StopSound)\("([^"]+)"\))re");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / "game")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::set<std::string> played;
        // A default-constructed iterator marks the end of the matches. The set folds repeated
        // calls into one name, and group 1 is the text between the quotes.
        for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m) played.insert((*m)[1]);
        // The file's name without its extension serves as the class name, so a file that plays
        // sounds must be named after its class or tool kind.
        const engine::ClassInfo* info = engine::ClassRegistry::Find(entry.path().stem().string());
        // A kind of workshop, wash-bay or paint-booth tool declares the sounds it plays with its fields.
        if (info == nullptr) info = toolkinds::FieldsOfClass(entry.path().stem().string());
        if (info == nullptr) info = washtoolkinds::FieldsOfClass(entry.path().stem().string());
        if (info == nullptr) info = painttoolkinds::FieldsOfClass(entry.path().stem().string());
        std::set<std::string> declared;
        if (info != nullptr) {
            for (const engine::NameLookup& l : info->lookups) {
                // The lookups can hold names of other kinds, which are not compared here.
                if (l.kind == engine::NameLookup::Kind::Sound) declared.insert(l.name);
            }
        }
        SCOPED_TRACE(entry.path().string());
        // A file with neither a class nor literal sounds passes, since both sets are empty. One
        // that plays sounds without a class ends the whole test here.
        if (!played.empty()) {
            ASSERT_NE(info, nullptr) << "sounds played outside a registered class";
        }
        EXPECT_EQ(played, declared);
        ++files;
    }
    // Keeps the test from passing on a folder where it found few or no source files to compare.
    EXPECT_GT(files, 20);
}
