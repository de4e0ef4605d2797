// Component: the base of every feature attached to a scene object.
// Its steps are virtual functions with empty defaults, run by the frame
// loop (Engine) in this order of a component's life:
//   Awake      creation step: once, when the component is created (for a
//              scene file, after every object of the file exists and its
//              fields are set), before any first-frame step
//   OnEnable   activation step: every time it becomes active and enabled
//   Start      first-frame step: once, before its first per-frame step
//   Update     per-frame step, while active and enabled
//   OnGUI      drawing step, each interface-drawing pass
//   OnTouchDown / OnTouchDrag / OnTouchUp   touch steps on its collider
//   OnTriggerEnter2D   a trigger overlap with another collider began
//   OnDisable  when it stops being active and enabled
//   OnDestroy  at the end of the frame in which it was destroyed
// Components can be enabled and disabled (a disabled one gets no per-frame,
// drawing or touch step).
//
// Type lookups (GetComponent<T>, Is<T>) compare integers: every class asked
// about gets a TypeId on first use, and each concrete component class keeps
// a table of answers "is it a T?" by TypeId, worked out the first time a
// pair is asked and read from the table ever after. Nothing has to be
// declared per class for this; registered and unregistered classes alike.
#pragma once

#include "platform/objects/Object.h"
#include "platform/time/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class ClassInfo;
class Collider2D;
class ColorTarget;
class Engine;
class FillTarget;
class GameObject;
class Transform;
class WorldDrawer;

// An integer per class, handed out the first time the class is asked about.
using TypeId = std::uint32_t;
namespace detail {
TypeId NextTypeId();
}
template <class T>
TypeId TypeIdOf() {
    static const TypeId id = detail::NextTypeId();
    return id;
}

// What the engine knows about one concrete component class: its declaration
// and the answers to "is it a T?" asked so far, by TypeId.
struct ComponentClass {
    const ClassInfo* info = nullptr;  // null for classes that are not registered
    enum Answer : std::int8_t { kNotAsked = 0, kYes = 1, kNo = -1 };
    std::vector<Answer> isA;
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not destroyed yet.
    bool isActiveAndEnabled() const;

    // The declaration of this component's class (an empty one for classes
    // that are not registered, such as test doubles).
    const ClassInfo& classInfo() const;
    const std::string& className() const;

    template <class T> T* GetComponent() const;

    // True when this component is a T (T's class or a class derived from it).
    template <class T> bool Is() const;

    // Calls this component's own method by name after seconds of game time.
    void Invoke(std::string_view method, float delaySeconds);
    void CancelInvoke();

    // Starts a timed routine owned by this component.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Steps, run by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnGUI() {}
    virtual void OnTouchDown() {}
    virtual void OnTouchDrag() {}
    virtual void OnTouchUp() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The scene this component belongs to comes back after a trip to a
    // mini-game, as it was left (nothing of it ran meanwhile).
    virtual void OnSceneResumed() {}

    // What engine systems look for, so their per-frame scans skip the rest cheaply.
    enum Role : unsigned {
        kRoleCollider = 1u << 0,
        kRoleBody = 1u << 1,
        kRoleWorldDrawer = 1u << 2,
        kRoleCanvas = 1u << 3,
        kRoleAudio = 1u << 4,
    };
    unsigned roles() const { return roles_; }

    // The steps this component's class has of its own, so that the frame
    // calls a step only on components that do something in it. Unknown
    // classes (made outside MakeComponent) count as having both.
    enum Step : unsigned {
        kStepUpdate = 1u << 0,
        kStepGui = 1u << 1,
    };
    bool declaresStep(Step step) const { return (steps_ & step) != 0; }

    // The engine interfaces this component implements, so tweens,
    // animations and the render step reach it without a cross-cast. For a
    // registered class these find them by themselves (ClassInfo); the
    // engine's own classes return themselves directly.
    virtual ColorTarget* colorTarget();
    virtual FillTarget* fillTarget();
    virtual const WorldDrawer* worldDrawer() const;

protected:
    void AddRoles(unsigned roles) { roles_ |= roles; }

private:
    friend class Engine;
    friend class GameObject;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    bool destroyStepsRan_ = false;  // OnDisable/OnDestroy done; being freed
    unsigned roles_ = 0;
    unsigned steps_ = kStepUpdate | kStepGui;

    ComponentClass& componentClass() const {
        return componentClass_ != nullptr ? *componentClass_ : LookUpClass();
    }
    ComponentClass& LookUpClass() const;
    bool Learn(TypeId id, bool answer) const;
    mutable ComponentClass* componentClass_ = nullptr;  // found on first use
};

namespace detail {
// Whether class T has a step of its own: &T::Update names Component's
// when no class from Component down to T declares one. A name that cannot
// be taken (overloaded, hidden) counts as declared.
template <class T>
constexpr bool DeclaresUpdate() {
    if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    else return true;
}
template <class T>
constexpr bool DeclaresGui() {
    if constexpr (requires { &T::OnGUI; }) return !std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;
    else return true;
}
}  // namespace detail

// A new component of class T, knowing which of the frame's steps T has.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "MakeComponent makes components");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Component& base = *component;
    base.steps_ = (detail::DeclaresUpdate<T>() ? Component::kStepUpdate : 0u) |
                  (detail::DeclaresGui<T>() ? Component::kStepGui : 0u);
    return component;
}

template <class T>
bool Component::Is() const {
    static_assert(std::is_base_of_v<Component, T>, "components are looked up by a component class");
    if constexpr (std::is_same_v<T, Component>) {
        return true;
    } else {
        const TypeId id = TypeIdOf<T>();
        const ComponentClass& c = componentClass();
        if (id < c.isA.size() && c.isA[id] != ComponentClass::kNotAsked) return c.isA[id] == ComponentClass::kYes;
        // First time this class is asked about T: the one cast per pair of classes.
        return Learn(id, dynamic_cast<const T*>(this) != nullptr);
    }
}

}  // namespace engine

#include "platform/objects/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
