// Bad content never stops the game: every loader (scenes, templates,
// animations, the build list) answers any input with one error line naming
// the file and the item, within its documented limits, and leaves what runs
// untouched. One table of bad inputs per loader.
#include "platform/drawing/ParticleSystem.h"
#include "platform/objects/ContentFile.h"
#include "platform/time/AnimationClip.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using engine::AnimationClip;
using engine::Engine;

namespace {

// N objects, each the only child of the one before.
std::string NestedObjects(int depth) {
    // The leaf is a level of its own, so depth 63 makes 64 levels of objects. A level opens two
    // brackets, one for the object and one for its children, which gives 2 * depth + 1 in all.
    // Depth 65 thus passes the object limit of 64 with 131 brackets, well under the separate
    // bracket limit of 256.
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"name\": \"N\", \"children\": [";
    text += "{\"name\": \"Leaf\"}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// The text is pasted in as it is, so a caller may pass several objects joined by commas, as the
// case that names a template twice does.
std::string SceneWith(const std::string& object) { return "{\"name\": \"Bad\", \"objects\": [" + object + "]}"; }

// The objects are siblings, so their number grows while the nesting stays at three brackets and
// the depth limits play no part.
std::string ManyObjects(int count) {
    std::string text = "{\"name\": \"Many\", \"objects\": [";
    for (int i = 0; i < count; ++i) text += std::string(i == 0 ? "" : ",") + "{}";
    return text + "]}";
}

// A content folder of the test's own, with a good scene running in it.
class BadContentTest : public ::testing::Test {
protected:
    // Lays out the files and points config at them. A test builds its Engine from config in its
    // own body, once this has run, and may add files to content later.
    BadContentTest() {
        content.Write("good.json", "{\"name\": \"Good\", \"objects\": [{\"name\": \"Root\"}]}");
        std::filesystem::create_directory(content / "prefabs");
        // Each copy holds two more of itself: 2^8 copies before the old depth limit.
        content.Write("prefabs/self.json",
                      "{\"name\": \"Self\", \"children\": [{\"prefab\": \"prefabs/self.json\"}, "
                      "{\"prefab\": \"prefabs/self.json\"}]}");
        // Valid JSON with a wrong type inside: the file can be read as a template, and the fault
        // shows when objects are made from it.
        content.Write("prefabs/named.json", "{\"name\": 7}");
        content.Write("prefabs/cut.json", "{\"name\": \"Cut\", \"chil");  // a file cut short
        // 101 levels of objects in 201 brackets, so the object limit is the one that refuses it
        // and not the bracket limit.
        content.Write("prefabs/deep.json", NestedObjects(100));
        // Folders with file names, for the cases where the path exists but cannot be read as a
        // file.
        std::filesystem::create_directory(content / "prefabs/folder.json");
        std::filesystem::create_directory(content / "folder.json");
        // The tag alone is as long as the size cap, so the JSON around it takes the file over.
        content.Write("huge.json", SceneWith("{\"name\": \"Big\", \"tag\": \"" +
                                             std::string(engine::ContentFile::kMaxBytes, 'x') + "\"}"));
        config.contentDir = content.path().string();
    }

    test::TempFolder content;
    engine::EngineConfig config = test::TestConfig();
};

}  // namespace

TEST_F(BadContentTest, ScenesAreRefusedWithOneLineNamingFileAndItem) {
    Engine engine(config);
    // This scene stays loaded through the whole table and is checked after each refusal. A loader
    // that cleared the old scene before judging the new one would fail here.
    ASSERT_TRUE(engine.LoadSceneFile("good.json"));
    struct Case {
        const char* what;
        std::string text;  // empty: load the file `file`
        std::string file;
        std::string item;  // part of the error line
    };
    // 1e39 does not fit a float; 3e38 does and is still refused, so the cap on numbers lies below
    // float's own limit. 99999999999 does not fit a 32-bit int. An item is the path from object to
    // component to field, with ? for an object whose name could not be read and an index for list
    // entries, as in onClick[0]. Objects 65 deep meet the object limit, while 20000 deep meet the
    // bracket limit of 256.
    const Case cases[] = {
        {"name not a string", "{\"name\": 5, \"objects\": []}", "", "name: expected a string"},
        {"objects not a list", "{\"name\": \"X\", \"objects\": 3}", "", "expected {\"name\": ..., \"objects\": [...]}"},
        {"not an object", "[1, 2]", "", "expected {\"name\""},
        {"not JSON", "{\"name\": ", "", "not valid JSON"},
        {"a folder", "", "folder.json", "is a folder, not a file"},
        {"missing file", "", "nowhere.json", "cannot open"},
        {"a file over the size cap", "", "huge.json", "larger than 4 MiB"},
        {"object name not a string", SceneWith("{\"name\": [1]}"), "", "?.name: expected a string"},
        {"position beyond the number cap", SceneWith("{\"name\": \"A\", \"position\": [1e39, 0]}"), "",
         "A.position: expected [x, y]"},
        {"scale 1e39", SceneWith("{\"name\": \"A\", \"scale\": 1e39}"), "", "A.scale: expected a number"},
        {"scale list beyond the cap", SceneWith("{\"name\": \"A\", \"scale\": [1, 3e38]}"), "", "A.scale: expected"},
        {"rotation 1e300", SceneWith("{\"name\": \"A\", \"rotation\": 1e300}"), "", "A.rotation: expected a number"},
        {"integer beyond the cap",
         SceneWith("{\"name\": \"A\", \"components\": [{\"type\": \"Probe\", \"count\": 99999999999}]}"), "",
         "A.Probe.count: expected an integer"},
        {"float field 3e38",
         SceneWith("{\"name\": \"A\", \"components\": [{\"type\": \"Probe\", \"speed\": 3e38}]}"), "",
         "A.Probe.speed: expected a number"},
        {"rateOverTime 3e38",
         SceneWith("{\"name\": \"A\", \"components\": [{\"type\": \"ParticleSystem\", \"rateOverTime\": 3e38}]}"), "",
         "A.ParticleSystem.rateOverTime: expected a number from 0 to 100000"},
        {"maxParticles 2147483647",
         SceneWith("{\"name\": \"A\", \"components\": [{\"type\": \"ParticleSystem\", \"maxParticles\": 2147483647}]}"),
         "", "A.ParticleSystem.maxParticles: expected a number from 0 to 10000"},
        {"burstCount past the cap",
         SceneWith("{\"name\": \"A\", \"components\": [{\"type\": \"ParticleSystem\", \"burstCount\": 10001}]}"), "",
         "A.ParticleSystem.burstCount: expected a number from 0 to 10000"},
        {"negative particle count",
         SceneWith("{\"name\": \"A\", \"components\": [{\"type\": \"ParticleSystem\", \"maxParticles\": -1}]}"), "",
         "maxParticles: expected a number from 0 to 10000"},
        {"button argument 1e39",
         SceneWith("{\"name\": \"A\", \"components\": [{\"type\": \"Button\", \"onClick\": "
                   "[{\"target\": \"A\", \"method\": \"Ping\", \"arg\": 1e39}]}]}"),
         "", "A.Button.onClick[0].arg: expected a number"},
        {"objects 65 deep", SceneWith(NestedObjects(65)), "", "objects nested more than 64 levels deep"},
        {"objects 20000 deep", SceneWith(NestedObjects(20000)), "", "nested more than 256 levels deep"},
        {"brackets 100000 deep", std::string(100000, '['), "", "nested more than 256 levels deep"},
        {"more objects than the cap", ManyObjects(10001), "", "more than 10000 objects in one file"},
        {"a template that includes itself", SceneWith("{\"prefab\": \"prefabs/self.json\"}"), "",
         "template \"prefabs/self.json\" includes itself"},
        {"a template in a folder", SceneWith("{\"prefab\": \"prefabs/folder.json\"}"), "",
         "cannot read template \"prefabs/folder.json\""},
        {"a template cut short, named twice", SceneWith("{\"prefab\": \"prefabs/cut.json\"}, {\"prefab\": \"prefabs/cut.json\"}"),
         "", "cannot read template \"prefabs/cut.json\" (not valid JSON"},
        {"a template nested too deep", SceneWith("{\"prefab\": \"prefabs/deep.json\"}"), "",
         "objects nested more than 64 levels deep"},
        {"an object it requires missing",
         "{\"name\": \"Accident\", \"requires\": [\"Car\"], \"objects\": [{\"name\": \"Pole\"}]}", "",
         "requires: no object \"Car\" (the scene cannot go on without it)"},
        {"a required child missing",
         "{\"name\": \"X\", \"requires\": [\"Car/Wheel\"], \"objects\": [{\"name\": \"Car\"}]}", "",
         "requires: no object \"Car/Wheel\""},
        {"requires not a list", "{\"name\": \"X\", \"requires\": \"Car\", \"objects\": [{\"name\": \"Car\"}]}", "",
         "requires: expected a list of object paths"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture per case, made before the load, so the count belongs to this case alone.
        test::LogCapture log;
        // Text has no file of its own, so it is loaded under the name bad.json, and that name must
        // then appear in the error line.
        const bool loaded = c.text.empty() ? engine.LoadSceneFile(c.file) : engine.LoadSceneText(c.text, "bad.json");
        EXPECT_FALSE(loaded);
        // One line, a template's own fault included.
        ASSERT_EQ(log.errors.size(), 1u);
        const std::string& line = log.errors.back();
        EXPECT_NE(line.find(c.item), std::string::npos) << line;
        EXPECT_NE(line.find(c.text.empty() ? c.file : "bad.json"), std::string::npos) << line;
        EXPECT_EQ(engine.activeSceneName(), "Good");  // the good scene still runs
        // The object is looked up as well as the scene name, since the name could survive while
        // the objects were lost.
        EXPECT_NE(engine.FindPath("Root"), nullptr);
    }
    // Within the limits, the same shapes load.
    EXPECT_TRUE(engine.LoadSceneText(SceneWith(NestedObjects(63)), "deep.json"));
    // Both values sit exactly on their caps, so the limits are inclusive. In the same way the 63
    // above makes 64 levels, the deepest nesting allowed.
    EXPECT_TRUE(engine.LoadSceneText(SceneWith("{\"name\": \"A\", \"components\": [{\"type\": \"ParticleSystem\", "
                                               "\"maxParticles\": 10000, \"rateOverTime\": 100000}]}"),
                                     "caps.json"));
    // One fewer than the refused 10001.
    EXPECT_TRUE(engine.LoadSceneText(ManyObjects(10000), "many.json"));
    // The slash leads from an object to its child: Wheel is found under Car, where the refused
    // case had a Car without one.
    EXPECT_TRUE(engine.LoadSceneText("{\"name\": \"X\", \"requires\": [\"Car/Wheel\"], \"objects\": "
                                     "[{\"name\": \"Car\", \"children\": [{\"name\": \"Wheel\"}]}]}",
                                     "requires.json"));
}

TEST_F(BadContentTest, EffectsShareOneCapOnParticlesWhateverEachAsks) {
    // 40 effects at their own caps: 400,000 particles asked, and storage for them.
    std::string objects;
    // Each effect bursts to its own cap at once and its particles last 100 s, so none dies in the
    // few frames run here and the number alive is the number that found room.
    for (int i = 0; i < 40; ++i) {
        // The separator is a comma with no space after it. Inside an object commas are followed by
        // a space, so the first ",{" marks the end of Fx0, and the Calm scene below cuts the text
        // there.
        objects += std::string(i == 0 ? "" : ",") + "{\"name\": \"Fx" + std::to_string(i) +
                   "\", \"components\": [{\"type\": \"ParticleSystem\", \"maxParticles\": 10000, "
                   "\"burstCount\": 10000, \"loop\": true, \"startLifetime\": 100}]}";
    }
    Engine engine(config);
    // Spans both the load and the frames, so the single line expected below covers the effects'
    // start and their later attempts to emit.
    test::LogCapture log;
    ASSERT_TRUE(engine.LoadSceneText("{\"name\": \"Fireworks\", \"objects\": [" + objects + "]}", "fx.json"));
    engine.RunFrames(3);
    std::size_t alive = 0;
    for (const auto* ps : engine.FindComponents<engine::ParticleSystem>()) alive += ps->particles().size();
    // Fx0 and Fx1 take 10000 each, which uses up the 20000 shared by all effects. Fx2 is the first
    // to find nothing left, so the error line names it.
    EXPECT_EQ(alive, engine::ParticleSystem::kMaxParticlesInAll);
    // Reserved room is checked besides live particles, because an effect could hold storage
    // without emitting anything.
    EXPECT_EQ(engine::ParticleSystem::particlesReserved(), engine::ParticleSystem::kMaxParticlesInAll);
    ASSERT_EQ(log.errors.size(), 1u);  // one line, not one per effect
    EXPECT_NE(log.errors[0].find("Fx2: room for 10000 particles asked, 0 left of the 20000"), std::string::npos)
        << log.errors[0];

    // The next scene's effects get the room back.
    ASSERT_TRUE(engine.LoadSceneText("{\"name\": \"Calm\", \"objects\": [" + objects.substr(0, objects.find(",{")) + "]}",
                                     "calm.json"));
    // Fx0 is now the sole effect. It can fill its 10000 because the replaced scene's effects gave
    // back their share; otherwise the shared room would still be used up and it would emit
    // nothing.
    engine.RunFrames(1);
    EXPECT_EQ(engine::ParticleSystem::particlesReserved(), 10000u);
    EXPECT_EQ(engine.FindComponents<engine::ParticleSystem>().front()->particles().size(), 10000u);
}

TEST_F(BadContentTest, CopiesOfTemplatesStopAtTheCapOnObjectsAlive) {
    // Each copy of the template makes 1,000 objects.
    content.Write("prefabs/crowd.json", "{\"name\": \"Crowd\", \"children\": [" + [] {
        std::string children;
        for (int i = 0; i < 999; ++i) children += std::string(i == 0 ? "" : ",") + "{}";
        return children;
    }() + "]}");
    Engine engine(config);
    ASSERT_TRUE(engine.LoadSceneFile("good.json"));
    // Loading the template adds no objects to the scene; the copies come from Instantiate in the
    // loop below.
    const engine::Prefab crowd = engine.LoadPrefab("prefabs/crowd.json");
    test::LogCapture log;
    // The loop ends at the first refusal. The bound of 30 ends it too if the cap should ever fail,
    // so the test cannot run on without limit.
    int copies = 0;
    while (copies < 30 && engine.Instantiate(crowd) != nullptr) ++copies;
    // 19 copies of 1000 and the Root object make 19001. A twentieth would bring the total to
    // 20001, over the cap of 20000.
    EXPECT_EQ(copies, 19);  // 19,001 objects with the scene's own
    EXPECT_LE(engine.objects().size(), Engine::kMaxObjectsAlive);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("prefabs/crowd.json: a copy would make more than 20000 objects"), std::string::npos)
        << log.errors[0];
}

TEST_F(BadContentTest, TemplatesAreRefusedWithOneLineNamingFileAndItem) {
    Engine engine(config);
    struct Case {
        const char* file;
        const char* item;
    };
    const Case cases[] = {
        {"prefabs/named.json", "name: expected a string"},  // an error line, not an exception
        {"prefabs/self.json", "template \"prefabs/self.json\" includes itself"},
        {"prefabs/deep.json", "objects nested more than 64 levels deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::LogCapture log;
        // These files are readable JSON, so loading gives a usable handle, and the refusal comes
        // as a null from Instantiate. A caller has to check both results. The capture spans both
        // steps, which together may write one line.
        const engine::Prefab prefab = engine.LoadPrefab(c.file);
        ASSERT_TRUE(prefab);
        EXPECT_EQ(engine.Instantiate(prefab), nullptr);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(c.file), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(c.item), std::string::npos) << log.errors[0];
    }
    // A file that is no template: the reason goes to the scene's one line, which names it.
    test::LogCapture log;
    // Given a string, LoadPrefab hands the reason to the caller and logs nothing. If it logged as
    // well, a scene with a bad template would produce two lines for one fault.
    std::string why;
    EXPECT_FALSE(engine.LoadPrefab("prefabs/folder.json", &why));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_NE(why.find("prefabs/folder.json is a folder"), std::string::npos) << why;
}

TEST_F(BadContentTest, AnimationsAreRefusedWithOneLineNamingFileAndItem) {
    // Creates the animations folder as well, as the parent of a folder that bears a clip's file
    // name.
    std::filesystem::create_directories(content / "animations/folder.json");
    // The method name alone fills the size cap, so the text around it takes the file over.
    content.Write("animations/huge.json",
                  "{\"duration\": 1, \"events\": [{\"time\": 0, \"method\": \"" +
                      std::string(engine::ContentFile::kMaxBytes, 'x') + "\"}]}");
    // The item gives track, keyframe index and field, as in tracks.scale[0].value. The last row
    // opens 300 lists inside the outer object, 301 levels against a limit of 256. Its brackets are
    // balanced, so the depth is refused and not the syntax.
    const struct {
        const char* what;
        std::string text;  // empty: the file of that name is already there
        const char* name;
        const char* item;
    } cases[] = {
        {"a folder", "", "folder", "is a folder, not a file"},
        {"over the size cap", "", "huge", "larger than 4 MiB"},
        {"duration 1e39", "{\"duration\": 1e39}", "d1", "duration: expected a number of seconds above 0"},
        {"keyframe time 3e38", "{\"duration\": 1, \"tracks\": {\"alpha\": [{\"time\": 3e38, \"value\": 1}]}}", "d2",
         "tracks.alpha[0]: expected {\"time\""},
        {"keyframe value 1e39",
         "{\"duration\": 1, \"tracks\": {\"scale\": [{\"time\": 0, \"value\": [1e39, 1]}]}}", "d3",
         "tracks.scale[0].value: expected [x, y]"},
        {"event time not a number", "{\"duration\": 1, \"events\": [{\"time\": \"0\", \"method\": \"M\"}]}", "d4",
         "events[0].time: expected seconds"},
        {"event argument 1e39", "{\"duration\": 1, \"events\": [{\"time\": 0, \"method\": \"M\", \"arg\": 1e39}]}",
         "d5", "events[0].arg: expected a number"},
        {"nested too deep", "{\"duration\": 1, \"tracks\": " + std::string(300, '[') + std::string(300, ']') + "}",
         "d6", "nested more than 256 levels deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The names differ from row to row, so a clip already reported or loaded under one name
        // cannot affect the next row.
        if (!c.text.empty()) content.Write(std::string("animations/") + c.name + ".json", c.text);
        test::LogCapture log;
        EXPECT_EQ(AnimationClip::Load(content.path().string(), c.name), nullptr);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(c.item), std::string::npos) << log.errors[0];
        // Load is given a bare name, but the error line must show the file name with its
        // extension.
        EXPECT_NE(log.errors[0].find(std::string(c.name) + ".json"), std::string::npos) << log.errors[0];
    }
}

TEST_F(BadContentTest, BuildListsAreRefusedWithOneLineNamingFileAndItem) {
    // A list is taken whole or not at all: in the scenes[1] row the first entry is good, yet
    // orderedScenes must stay empty. Indexes count from 0, so scenes[1] is the second entry.
    const struct {
        const char* what;
        std::string text;  // empty: build.json is a folder
        const char* item;
    } cases[] = {
        {"a folder", "", "is a folder, not a file"},
        {"not JSON", "{\"scenes\": [", "not valid JSON"},
        {"not an object", "[]", "expected an object"},
        {"scenes not a list", "{\"scenes\": 3}", "scenes: expected a list"},
        {"entry without a file", "{\"scenes\": [{\"name\": \"A\"}]}", "scenes[0]: expected {\"name\": text"},
        {"file not a string", "{\"scenes\": [{\"name\": \"A\", \"file\": \"a\"}, {\"name\": \"B\", \"file\": 2}]}",
         "scenes[1]: expected"},
        {"named entry not an object", "{\"scenes\": [], \"named\": [7]}", "named[0]: expected"},
        {"nested too deep", "{\"scenes\": " + std::string(300, '[') + std::string(300, ']') + "}",
         "nested more than 256 levels deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs its own folder, because build.json is a directory in one row and a file
        // in the others.
        test::TempFolder folder;
        if (c.text.empty()) std::filesystem::create_directory(folder / "build.json");
        else folder.Write("build.json", c.text);
        // A copy, so the fixture's config keeps its own folder. The path is changed before the
        // Engine is built from it.
        engine::EngineConfig cfg = config;
        cfg.contentDir = folder.path().string();
        Engine engine(cfg);
        test::LogCapture log;
        EXPECT_FALSE(engine.LoadBuild());
        EXPECT_TRUE(engine.orderedScenes().empty());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("build.json"), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(c.item), std::string::npos) << log.errors[0];
    }
}

TEST(ContentFileTest, NestingDepthSkipsStringsAndStopsAtTheLimit) {
    // Braces and brackets count alike: object, list, object and list again make 4.
    EXPECT_EQ(engine::ContentFile::NestingDepth("{\"a\": [1, {\"b\": []}]}", 10), 4);
    // The string contains an escaped quote. Taking it for the end of the string would count the
    // three brackets after it and give 4 instead of 1.
    EXPECT_EQ(engine::ContentFile::NestingDepth("[\"[[[[\\\"[[[\"]", 10), 1);
    // Counting stops one past the limit, so 6 with a limit of 5 means too deep and is not the true
    // depth. The brackets are never closed, so the text need not be balanced.
    EXPECT_EQ(engine::ContentFile::NestingDepth(std::string(1000, '['), 5), 6);
}

TEST(ParticleGuardTest, HugeRatesSetByCodeEmitAtMostTheCap) {
    Engine engine(test::TestConfig());
    engine::GameObject* object = engine.CreateObject("Sparks");
    auto* ps = object->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = true;
    // Fields set in code do not pass the range checks that scene files go through, so
    // ParticleSystem has to limit them itself. At 60 frames a second this rate asks for about 5e36
    // particles a frame, far more than an int can hold.
    ps->rateOverTime = 3e38f;
    ps->maxParticles = 2147483647;
    ps->duration = 1e30f;
    ps->Play();
    // Ten frames at the limited rate allow about 16,660 particles, more than one effect may hold.
    // The run is thus long enough to reach the cap, and the count can be compared for equality.
    engine.RunFrames(10);  // 100,000 a second at most: 1,666 a frame
    EXPECT_EQ(ps->particles().size(), static_cast<std::size_t>(engine::ParticleSystem::kMaxParticles));
}
