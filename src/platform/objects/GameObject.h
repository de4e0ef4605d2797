// GameObject: a scene object. Name, tag, active flag (its own and in the
// hierarchy), one Transform, and its components in order. Objects are owned
// by the Engine; code holds Ref<GameObject> when an object may go away.
//
//   GameObject* panel = GameObject::Find("SettingsPanel");
//   panel->SetActive(true);
//   auto* image = panel->GetComponent<Image>();
//   GameObject::Destroy(panel);   // at the end of the frame
#pragma once

#include "platform/objects/ClassInfo.h"
#include "platform/objects/Object.h"
#include "platform/objects/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class Engine;

class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    GameObject* asGameObject() override { return this; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active with all its parents (and not in a scene kept aside).
    bool activeInHierarchy() const { return activeInHierarchy_ && !setAside(); }
    // Activation and deactivation run the components' activation steps.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren() const;
    template <class T, class... Args> T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every method of that name on all components of this object,
    // with or without one argument; an error line when none has it.
    void SendMessage(std::string_view method, const Arg& arg = {});
    // Whether a component of this object has an operation of that name.
    bool Answers(std::string_view method) const;

    bool destroyRequested() const { return destroyRequested_; }
    bool survivesLoads() const { return survivesLoads_; }
    Engine& engine() const { return engine_; }

    // Finders over the running scenes, in creation order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Destroys the object (with its children) or one component at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys the object after this many seconds of game time.
    static void Destroy(GameObject* object, float delaySeconds);
    // Marks a root object (and its children) to survive scene loads.
    static void DontDestroyOnLoad(GameObject* object);

private:
    friend class Engine;
    friend class Transform;
    void OnParentChanged();

    // What every frame reads of an object (its state and where it is)
    // comes first, so that it shares the object's first two cache lines.
    Engine& engine_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool registered_ = false;  // belongs to the running scenes (not being loaded)
    bool destroyRequested_ = false;
    bool destroyStepsRan_ = false;  // its components' destruction steps ran
    bool survivesLoads_ = false;
    Transform transform_{*this};
    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
// Component is not complete yet where this header is read first; the
// deduced C puts the call off until the template is used.
template <class T, class C>
bool IsA(const C& component) {
    return component.template Is<T>();
}
}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (detail::IsA<T>(*c)) return static_cast<T*>(c.get());
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (detail::IsA<T>(*c)) out.push_back(static_cast<T*>(c.get()));
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (const Transform* child : transform_.children()) {
        if (auto* t = child->gameObject().GetComponentInChildren<T>()) return t;
    }
    return nullptr;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(MakeComponent<T>(std::forward<Args>(args)...)));
}

// A reference to another object of the file, written as its path.
// Shows or hides a referenced object; nothing when the reference is empty.
inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

template <>
struct FieldCodec<Ref<GameObject>> {
    static void Read(const nlohmann::json& j, Ref<GameObject>& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(const Ref<GameObject>& v);
    // One object: an index ("Class.field[0]") names nothing.
    static GameObject* ObjectAt(const Ref<GameObject>& v, std::optional<std::size_t> index) {
        return index ? nullptr : v.get();
    }
};

namespace detail {
// Looks up an object path for a component reference; reports what is missing.
void ReadComponentRef(const nlohmann::json& j, LoadContext& ctx, const std::string& where,
                      std::function<bool(GameObject&)> assign, std::type_index type);
}

// A reference to a component of another object, written as the object's path.
template <class C>
    requires std::is_base_of_v<Component, C>
struct FieldCodec<Ref<C>> {
    static void Read(const nlohmann::json& j, Ref<C>& v, LoadContext& ctx, const std::string& where) {
        Ref<C>* target = &v;
        detail::ReadComponentRef(
            j, ctx, where,
            [target](GameObject& o) {
                *target = o.GetComponent<C>();
                return static_cast<bool>(*target);
            },
            std::type_index(typeid(C)));
    }
    static nlohmann::json Write(const Ref<C>& v) {
        return v ? nlohmann::json(v->gameObject()->name()) : nlohmann::json(nullptr);
    }
    static GameObject* ObjectAt(const Ref<C>& v, std::optional<std::size_t> index) {
        return v && !index ? v->gameObject() : nullptr;
    }
};

}  // namespace engine

#include "platform/objects/Component.h"
