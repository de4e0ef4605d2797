// Names checked when a scene loads: what a class's code finds by name (an
// object told apart by its name, an object found in the scene or copied
// from a template, its own operation called by name) and the operations
// content calls (a button's binding, an animation's event). Each mismatch
// refuses the scene with one line naming both sides.
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Component.h"
#include "platform/objects/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Prefab.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Tells the door apart by its name, finds "Cutting" and "Hose(Clone)" by
// name, and calls its own Offer later.
class Finder : public engine::Component {
public:
    engine::Ref<engine::GameObject> door;
    // Filled from prefabs/hose.json, whose object is named "Hose". A copy bears the name with
    // "(Clone)" added, and that is how the scene meets the "Hose(Clone)" declared below.
    engine::Prefab hose;
    // Brings Seeker in through a template, so that the names a template's class needs are checked
    // as well.
    engine::Prefab spawn;
    void Offer() {}
    // These declarations are what a scene is held to when it loads. Named belongs to the field
    // before it, and the second name given to FindsObject is a class the found object must carry.
    // CallsOwn stands before the Method it needs, and the scene still loads, so the order within
    // the chain does not matter there.
    static void Describe(engine::ClassBuilder<Finder>& c) {
        c.Field("door", &Finder::door)
            .Named("New Door")
            .Field("hose", &Finder::hose)
            .Field("spawn", &Finder::spawn)
            .FindsObject("Cutting", "Echo")
            .FindsObject("Hose(Clone)")
            .CallsOwn("Offer")
            .Method("Offer", &Finder::Offer);
    }
};

// Lives in a template; its copies find "Blade" in the scene.
class Seeker : public engine::Component {
public:
    // No scene here holds a Seeker of its own; "Blade" is required because Manager's spawn field
    // names the template.
    static void Describe(engine::ClassBuilder<Seeker>& c) { c.FindsObject("Blade"); }
};

// Calls an operation by name that it never declared.
class Forgetful : public engine::Component {
public:
    // There is no Method("Offer") beside it, and that alone refuses a scene holding this class.
    static void Describe(engine::ClassBuilder<Forgetful>& c) { c.CallsOwn("Offer"); }
};

// A registry of named sounds, as the first scene holds one.
struct NamedSound {
    std::string name;
    // DeclaresSound marks the field before it: its value becomes an entry of the sound registry,
    // to which sounds named elsewhere are held.
    static void Describe(engine::ClassBuilder<NamedSound>& c) { c.Field("name", &NamedSound::name).DeclaresSound(); }
};
class Sounds : public engine::Component {
public:
    std::vector<NamedSound> sounds;
    static void Describe(engine::ClassBuilder<Sounds>& c) { c.Field("sounds", &Sounds::sounds); }
};

// Plays "Click" by name in its code, and the sound its field names.
class Clicker : public engine::Component {
public:
    std::string cue;
    static void Describe(engine::ClassBuilder<Clicker>& c) {
        // Two ways of naming a sound: PlaysSound gives a fixed name and is checked for the class,
        // while NamesSound marks cue, so the value the scene gives it is checked. The error's path
        // ends at Clicker for the first and at Clicker.cue for the second.
        c.PlaysSound("Click").Field("cue", &Clicker::cue).NamesSound();
    }
};

void RegisterOnce() {
    // The fixture's constructor runs anew for every test, but a static local is initialised once
    // in a run, so the classes are registered a single time.
    static const bool registered = [] {
        engine::ClassRegistry::Register<Sounds>("Sounds");
        engine::ClassRegistry::Register<Clicker>("Clicker");
        engine::ClassRegistry::Register<Finder>("Finder");
        engine::ClassRegistry::Register<Seeker>("Seeker");
        engine::ClassRegistry::Register<Forgetful>("Forgetful");
        return true;
    }();
    (void)registered;
}

const std::string kDoor = R"({"name": "New Door"})";
const std::string kCutting = R"({"name": "Cutting", "components": [{"type": "Echo"}]})";
const std::string kBlade = R"({"name": "Blade"})";
// Needs the other three constants beside it in a scene: the door's name, "Cutting" with its Echo,
// and "Blade" for the Seeker in the spawn template. The hose template supplies "Hose(Clone)"
// itself. The failing cases are made by leaving out or changing one of these.
const std::string kManager = R"({"name": "Manager", "components": [{"type": "Finder", "door": "New Door",
    "hose": "prefabs/hose.json", "spawn": "prefabs/seeker.json"}]})";

std::string SceneOf(const std::vector<std::string>& objects) {
    std::string text = R"({"name": "Names", "objects": [)";
    // The comma goes before every object but the first, so a list of one makes valid JSON too.
    for (std::size_t i = 0; i < objects.size(); ++i) text += (i == 0 ? "" : ", ") + objects[i];
    return text + "]}";
}

class NameCheckTest : public ::testing::Test {
protected:
    NameCheckTest() {
        RegisterOnce();
        // The scene that has to stay active when a later one is refused.
        content.Write("good.json", R"({"name": "Good", "objects": [{"name": "Root"}]})");
        content.Write("prefabs/hose.json", R"({"name": "Hose"})");
        content.Write("prefabs/seeker.json", R"({"name": "Seeker", "components": [{"type": "Seeker"}]})");
        // The event calls "Ping" halfway through, so an object whose Animator plays this clip
        // needs a component with that operation. Echo has it.
        content.Write("animations/wave.json", R"({"duration": 1, "events": [{"time": 0.5, "method": "Ping"}]})");
        config.contentDir = content.path().string();
    }

    test::TempFolder content;
    // Initialised before the constructor's body runs, which then points contentDir at the folder
    // it has filled.
    engine::EngineConfig config = test::TestConfig();
};

}  // namespace

TEST_F(NameCheckTest, ASceneWhoseNamesAllMatchLoads) {
    engine::Engine engine(config);
    // Made after the engine, so it holds just what the load says.
    test::LogCapture log;
    // Echo answers "Ping" three times over: beside the Animator for the clip's event, for the
    // binding that names its class, and for the one that leaves the class out and accepts
    // whichever component of the target has the operation.
    EXPECT_TRUE(engine.LoadSceneText(SceneOf({kDoor, kCutting, kBlade, kManager,
                                              R"({"name": "Waver", "components": [{"type": "Animator",
                                                  "clip": "wave", "playOnStart": false}, {"type": "Echo"}]})",
                                              R"({"name": "Ok", "components": [{"type": "Button", "onClick": [
                                                  {"target": "Cutting", "component": "Echo", "method": "Ping"},
                                                  {"target": "Cutting", "method": "Ping"}]}]})"}),
                                     "names.json"));
    // The message after << is evaluated when the check fails, and then the list has an entry, so
    // front() is not called on an empty one.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_NE(engine.FindPath("Manager"), nullptr);
}

TEST_F(NameCheckTest, EachMismatchRefusesTheSceneWithOneLineNamingBothSides) {
    engine::Engine engine(config);
    // Gives the refused scenes something to leave in place; the loop checks after each one that
    // "Good" is still active.
    ASSERT_TRUE(engine.LoadSceneFile("good.json"));
    struct Case {
        const char* what;
        std::vector<std::string> objects;
        std::string item;  // part of the error line
    };
    // Each case breaks one thing and keeps the rest right, because exactly one error line is
    // expected. The case without a hose also leaves out spawn; no Seeker comes in then, and
    // "Hose(Clone)" is the sole name missing. A class inside a template is told by the template's
    // path and the name its copy would have, as in "prefabs/seeker.json:Seeker(Clone).Seeker". The
    // number in "onClick[0]" is the binding's place, counted from zero.
    const Case cases[] = {
        {"an object told apart by a name it does not bear",
         {R"({"name": "Old Door"})", kCutting, kBlade,
          R"({"name": "Manager", "components": [{"type": "Finder", "door": "Old Door",
              "hose": "prefabs/hose.json", "spawn": "prefabs/seeker.json"}]})"},
         "Manager.Finder.door: the scene names the object \"Old Door\", Finder tells it apart as \"New Door\""},
        {"an object found by name that the scene lacks",
         {kDoor, kBlade, kManager},
         "Manager.Finder: Finder finds the object \"Cutting\" (carrying Echo) by name"},
        {"the object found by name without the class the code expects on it",
         {kDoor, R"({"name": "Cutting"})", kBlade, kManager},
         "finds the object \"Cutting\" (carrying Echo)"},
        {"a copy of a template the scene does not name",
         {kDoor, kCutting, kBlade,
          R"({"name": "Manager", "components": [{"type": "Finder", "door": "New Door"}]})"},
         "Finder finds the object \"Hose(Clone)\" by name"},
        {"a template's class finding an object the scene lacks",
         {kDoor, kCutting, kManager},
         "prefabs/seeker.json:Seeker(Clone).Seeker: Seeker finds the object \"Blade\""},
        {"an own operation called by name and never declared",
         {R"({"name": "Shop", "components": [{"type": "Forgetful"}]})"},
         "Shop.Forgetful: Forgetful calls its operation \"Offer\" by name"},
        {"a binding to a class its target does not carry",
         {R"({"name": "Target"})", R"({"name": "Ok", "components": [{"type": "Button", "onClick": [
              {"target": "Target", "component": "Echo", "method": "Ping"}]}]})"},
         "Ok.Button.onClick[0]: the binding calls Echo.Ping; \"Target\" carries no Echo"},
        {"a binding to an operation no component of its target has",
         {R"({"name": "Target", "components": [{"type": "Toucher"}]})",
          R"({"name": "Ok", "components": [{"type": "Button", "onClick": [{"target": "Target", "method": "Ping"}]}]})"},
         "Ok.Button.onClick[0]: the binding calls \"Ping\"; no component of \"Target\" has that operation"},
        {"an animation event no component of the object answers",
         {R"({"name": "Waver", "components": [{"type": "Animator", "clip": "wave"}]})"},
         "Waver.Animator.clip: the animation \"wave\" calls \"Ping\"; no component of \"Waver\" has that operation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New for every case, so the count below is this load's alone.
        test::LogCapture log;
        EXPECT_FALSE(engine.LoadSceneText(SceneOf(c.objects), "names.json"));
        // An ASSERT, since the next lines read the first entry and must not run on an empty list.
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("names.json: "), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(c.item), std::string::npos) << log.errors[0];
        // A refused scene changes nothing: the one before it stays active, and the next case
        // starts from it.
        EXPECT_EQ(engine.activeSceneName(), "Good");
    }
}

TEST_F(NameCheckTest, SoundNamesAreHeldToTheRegistryLoadedBeforeAtLoadAndNotOnlyWhenPlayed) {
    const std::string registry = R"({"name": "Registry", "components": [{"type": "Sounds", "sounds": [
        {"name": "Click"}, {"name": "Bell"}]}]})";
    // The steps below share this engine and depend on their order: first no registry, then a scene
    // that brings one, then scenes that are held to it without having their own.
    engine::Engine engine(config);
    {
        // A lone scene with no registry before it has nothing to hold its names to.
        test::LogCapture log;
        // Neither "Gong" nor the "Click" in Clicker's code is known anywhere yet, and the scene
        // loads all the same.
        EXPECT_TRUE(engine.LoadSceneText(SceneOf({R"({"name": "C", "components": [{"type": "Clicker", "cue": "Gong"}]})"}),
                                         "alone.json"));
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
    {
        // The registry's own scene: its names count at once.
        test::LogCapture log;
        EXPECT_TRUE(engine.LoadSceneText(SceneOf({registry, R"({"name": "C", "components": [{"type": "Clicker",
            "cue": "Bell"}]})"}), "menu.json"));
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        // The names are kept in the order the registry lists them.
        EXPECT_EQ(engine.soundNames(), (std::vector<std::string>{"Click", "Bell"}));
    }
    struct Case {
        const char* what;
        std::string clicker;
        std::string line;      // empty: the scene loads
    };
    // Neither scene has a registry of its own. Were the names dropped along with menu.json, "Bel"
    // would have nothing to be held to and its scene would load.
    const Case cases[] = {
        {"a name a field gives, declared by an earlier scene", R"({"type": "Clicker", "cue": "Bell"})", ""},
        {"a misspelled name a field gives", R"({"type": "Clicker", "cue": "Bel"})",
         "stage.json: C.Clicker.cue: no sound \"Bel\" in the sound registry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        const bool loaded = engine.LoadSceneText(SceneOf({R"({"name": "C", "components": [)" + c.clicker + "]}"}),
                                                 "stage.json");
        // An empty line stands for a scene that must load, so the two have to agree in both cases.
        EXPECT_EQ(loaded, c.line.empty());
        if (c.line.empty()) {
            EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        } else {
            ASSERT_EQ(log.errors.size(), 1u);
            // The whole line is compared here, not a part of it, so its opening words and the path
            // to the field count too.
            EXPECT_EQ(log.errors[0], "scene rejected: " + c.line);
        }
    }
}

TEST_F(NameCheckTest, ASoundTheCodePlaysThatTheRegistryLacksRefusesTheScene) {
    engine::Engine engine(config);
    test::LogCapture log;
    // Registry and player come in the same scene, and the entry is spelled "Clik". Clicker is
    // given no cue, so the fault lies in the name its code plays, and the line blames the class
    // and no field.
    EXPECT_FALSE(engine.LoadSceneText(SceneOf({R"({"name": "Registry", "components": [{"type": "Sounds",
        "sounds": [{"name": "Clik"}]}]})", R"({"name": "C", "components": [{"type": "Clicker"}]})"}), "menu.json"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "scene rejected: menu.json: C.Clicker: Clicker plays the sound \"Click\"; the sound "
                             "registry has no entry of that name");
}
