// Engine: the frame loop and the owner of every scene object, the scenes,
// the routines, delayed calls and tweens. One Engine is current at a time
// (tests make one per test); game code reaches it through the static
// facades (GameObject::Find, SceneManager, Time, Tween, ...).
//
// The frame, in this order (keep it):
//   1. read input (systems' ReadInput)
//   2. first-frame steps of every component that has not had one yet
//      (creation and activation steps ran when they happened)
//   3. touch steps on colliders; interface buttons first (systems' DispatchTouches)
//   4. per-frame steps of every active, enabled component, in creation order
//   5. delayed calls, timed destructions and timed routines that are due
//   6. tweens advance, then their start and completion steps run
//   7. physics: bodies move, trigger overlaps notify (systems' StepPhysics)
//   8. drawing steps (the interface pass), then rendering (systems' Render)
//   9. end of frame: requested destructions, then a requested scene load
//
// A scene kept aside (LoadSceneKeepingCurrent) takes no part in any step:
// its components run nothing, its routines, delayed calls, timed
// destructions and tweens wait with their clocks stopped, its sounds are
// silent and its objects are neither drawn nor found.
#pragma once

#include "platform/objects/ClassInfo.h"
#include "platform/objects/ComponentIndex.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Prefab.h"
#include "platform/time/Routine.h"
#include "platform/time/Tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneBuilder;

// A part of the engine that takes its turn at fixed points of the frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void ReadInput() {}
    virtual void DispatchTouches() {}
    virtual void StepPhysics() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // A scene load has just run at the end of a frame or at start-up: a
    // scene was loaded or woken, or the load was refused and the scene
    // stays. Systems drop what they held for the scene that was showing.
    virtual void SceneChanged() {}
    // A component is about to be destroyed (drop any pointer to it).
    virtual void ComponentDestroyed(Component&) {}
};

struct EngineConfig {
    std::string contentDir = "content";
    std::string dataDir = "data";  // the key-value store, analytics log and other files
    double frameSeconds = 1.0 / 60.0;  // double: the clocks add up without drifting
    bool installSystems = true;    // add the engine's own systems (input, physics, audio, ...)
    std::string language;          // the grown-ups' texts' language for the run ("de"); empty: stored or the device's
    std::vector<std::string> deviceLanguages;  // the device's preferred locales, best first ("de-DE", "en")
    // The outside services' systems the program wires in (the ads and
    // analytics stand-ins), added in the frame's order after the store's
    // and the language's and before input's; none when empty.
    std::function<void(Engine&)> addServices;
};

struct SceneEntry {
    std::string name;
    std::string file;  // relative to the content folder
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    const EngineConfig& config() const { return config_; }
    void SetFrameSeconds(double seconds) { config_.frameSeconds = seconds; }

    // --- the frame ---
    void RunFrame();
    void RunFrames(int count);
    // Runs whole frames for at least this many seconds of real time.
    void RunSeconds(double seconds);

    // --- objects ---
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Objects that may exist at once: a scene file holds at most
    // SceneBuilder::kMaxObjects, and copies of templates made while it runs
    // are refused (one error line, nullptr) past this.
    static constexpr std::size_t kMaxObjectsAlive = 20000;
    // A copy of a template, named after it with "(Clone)" appended.
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Vec3 position, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys the object (with its children) once this many seconds of game
    // time have passed; nothing when it is gone by then.
    void Destroy(GameObject* object, float delaySeconds);
    void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // An object by path from a root ("Canvas/Panel/Ok"), or by name anywhere.
    GameObject* FindPath(std::string_view path) const;
    template <class T> T* FindComponent() const;
    template <class T> std::vector<T*> FindComponents() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Component*>& components() const { return components_.all(); }
    // The live components with one role, in creation order.
    const std::vector<Component*>& componentsWithRole(Component::Role role) const {
        return components_.withRole(role);
    }
    // Changes whenever the components with that role are added to or removed.
    std::uint64_t componentsWithRoleVersion(Component::Role role) const { return components_.roleVersion(role); }

    // --- scenes ---
    // Reads content/build.json; false (and an error line) when it cannot.
    bool LoadBuild();
    void SetBuild(std::vector<SceneEntry> ordered, std::vector<SceneEntry> named);
    // Replaces the current scene at the end of the frame. A scene that cannot
    // be loaded then costs one error line and the current scene stays, so
    // the game keeps running (a hand-off never ends the game).
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    // Like LoadScene(name), but the current scene is kept aside rather than
    // unloaded (a trip to a mini-game): its objects stay as they are, asleep,
    // until a load asks for that scene again, which wakes it where it was
    // instead of loading it afresh. Loading any other scene of the build
    // order drops it; scenes loaded by name (the mini-games, a replay) keep it.
    void LoadSceneKeepingCurrent(std::string_view name);
    // The name of the scene kept aside, or empty.
    const std::string& keptSceneName() const;
    // Replaces the current scene now (start-up and tests). False, with one
    // error line naming the file and the item, when the scene is rejected.
    bool LoadSceneNow(int index);
    bool LoadSceneNow(std::string_view name);
    // Loads a scene file that is not in the build (tests).
    bool LoadSceneFile(const std::string& file, int index = -1);
    // Loads a scene from its text (tests, fuzzing); FILE names it in error lines.
    bool LoadSceneText(std::string_view text, const std::string& file, int index = -1);
    int activeSceneIndex() const { return activeIndex_; }
    // How many scenes have been loaded so far (changes with every load).
    std::uint64_t sceneLoads() const { return sceneLoads_; }
    const std::string& activeSceneName() const { return activeName_; }
    const std::vector<SceneEntry>& orderedScenes() const { return ordered_; }
    const std::vector<SceneEntry>& namedScenes() const { return named_; }
    std::optional<int> IndexOfScene(std::string_view name) const;
    // The content check: builds the scene ENTRY names as a load does, without
    // running it or touching the running scenes, and every template that it
    // and its templates name; every fault, one line each ("FILE: item:
    // problem"), empty when there is none. The sound names the file declares
    // then count for the scenes checked after it, as after a load.
    std::vector<std::string> CheckSceneFile(const SceneEntry& entry);
    // The sound names the scenes loaded (or checked) so far declare: the
    // entries of the sound registry.
    const std::vector<std::string>& soundNames() const { return soundNames_; }

    // --- calls by name, routines, tweens ---
    void Invoke(Component& component, std::string_view method, float delaySeconds);
    void CancelInvoke(Component& component);
    // Calls the method on the component through its declaration; false and an
    // error line when it has none or the argument does not fit.
    static bool CallMethod(Component& component, std::string_view method, const Arg& arg = {});
    RoutineScheduler& routines() { return routines_; }
    TweenSystem& tweens() { return tweens_; }

    // --- systems ---
    // Systems take their turns in the order they were added.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    // An owned system (the engine's own: input, physics, audio, ads, ...).
    template <class T> T* AdoptSystem(std::unique_ptr<T> system);
    // The owned system adopted as that type, or nullptr (an integer compare).
    template <class T> T* FindSystem() const;

    // Template loading with a cache, relative to the content folder; an
    // empty Prefab, with the reason in ERROR, when the file cannot be read.
    Prefab LoadPrefab(const std::string& file, std::string* error = nullptr);

private:
    friend class GameObject;
    friend class Component;
    friend class SceneBuilder;

    void Register(GameObject& object);                      // joins the running scenes
    void Commit(const std::vector<GameObject*>& created);   // creation/activation steps
    void AwakeAndEnable(Component& c);
    void RefreshActive(GameObject& object);
    void SetComponentEnabled(Component& c, bool on);
    void QueueStart(Component& c);
    void RunStarts();
    void RunInvokes();
    void RunTimedDestroys();
    void EndOfFrame();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void UnloadScene();
    // Loads (or wakes) the scene, then tells the systems the scene changed.
    bool ReplaceScene(const SceneEntry& entry, int index);
    bool SwapScene(const SceneEntry& entry, int index);
    void NotifySceneChanged();
    void SetAsideCurrentScene();
    void DropKeptScene();
    void ResumeKeptScene();
    bool ReplaceSceneWith(const nlohmann::json& json, const SceneEntry& entry, int index);
    // Builds and checks the scene's objects into BUILDER (which records what is wrong).
    static void BuildScene(const nlohmann::json& objects, const nlohmann::json& scene, SceneBuilder& builder);
    void AddSoundNames(const std::vector<std::string>& names);
    // The scene's "requires": paths of objects without which it cannot go
    // on (the accident's car); a missing one is an error of the builder.
    static void RequireObjects(const nlohmann::json& scene, SceneBuilder& builder);

    struct PendingInvoke {
        Handle component;
        std::string method;
        double due;
        std::uint64_t order;
    };

    EngineConfig config_;
    std::vector<std::string> soundNames_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    ComponentIndex components_;                         // creation order
    std::vector<Handle> startQueue_;
    std::vector<Handle> startBatch_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<PendingInvoke> invokes_;
    struct PendingDestroy {
        Handle object;
        double due;
    };
    std::vector<PendingDestroy> timedDestroys_;
    std::uint64_t invokeOrder_ = 0;
    std::vector<EngineSystem*> systems_;
    struct OwnedSystem {
        TypeId type;  // the class it was adopted as
        std::unique_ptr<EngineSystem> system;
    };
    std::vector<OwnedSystem> ownedSystems_;
    RoutineScheduler routines_;
    TweenSystem tweens_;

    std::vector<SceneEntry> ordered_;
    std::vector<SceneEntry> named_;
    int activeIndex_ = -1;
    std::uint64_t sceneLoads_ = 0;
    std::string activeName_;
    std::optional<int> pendingIndex_;
    bool pendingKeep_ = false;  // the pending load keeps the current scene aside
    struct KeptScene {
        int index = -1;
        std::string name;
        double gameTime = 0.0;  // the clocks when it was set aside
        double realTime = 0.0;
    };
    std::optional<KeptScene> kept_;
    bool destroying_ = false;

    std::vector<std::pair<std::string, Prefab>> prefabCache_;
};

template <class T>
T* Engine::FindComponent() const {
    for (Component* c : components_.all()) {
        if (c->destroyRequested_ || c->setAside()) continue;
        if (c->template Is<T>()) return static_cast<T*>(c);
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindComponents() const {
    std::vector<T*> out;
    for (Component* c : components_.all()) {
        if (c->destroyRequested_ || c->setAside()) continue;
        if (c->template Is<T>()) out.push_back(static_cast<T*>(c));
    }
    return out;
}

template <class T>
T* Engine::AdoptSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    ownedSystems_.push_back({TypeIdOf<T>(), std::move(system)});
    AddSystem(raw);
    return raw;
}

template <class T>
T* Engine::FindSystem() const {
    const TypeId id = TypeIdOf<T>();
    for (const auto& s : ownedSystems_) {
        if (s.type == id) return static_cast<T*>(s.system.get());
    }
    return nullptr;
}

// The scenes, as game code sees them.
class SceneManager {
public:
    static void LoadScene(int index) { Engine::Current().LoadScene(index); }
    static void LoadScene(std::string_view name) { Engine::Current().LoadScene(name); }
    static void LoadSceneKeepingCurrent(std::string_view name) { Engine::Current().LoadSceneKeepingCurrent(name); }
    static int GetActiveSceneIndex() { return Engine::Current().activeSceneIndex(); }
    static const std::string& GetActiveSceneName() { return Engine::Current().activeSceneName(); }
};

}  // namespace engine
