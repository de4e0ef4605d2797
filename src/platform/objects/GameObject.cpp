/*
 * Scene objects store their components and pass messages to them, and leave activation,
 * destruction and searches to the Engine. A change of flag or parent ends in RefreshActive; the
 * static finders ask the current engine, while Destroy and DontDestroyOnLoad ask the one the
 * object belongs to. The reference codecs at the end take a path at read time and resolve it in a
 * deferred step, once the file's objects exist.
 */
#include "platform/objects/GameObject.h"

#include "platform/base/Log.h"
#include "platform/objects/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

// The Engine detaches objects from the hierarchy before freeing them.
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_.RefreshActive(*this);
}

void GameObject::OnParentChanged() { engine_.RefreshActive(*this); }

// An object still being loaded just stores the component, so its fields can be filled in first. On
// a registered object AwakeAndEnable has run by the time the caller gets the pointer.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    if (registered_) {
        engine_.components_.Add(raw);
        engine_.AwakeAndEnable(*raw);
    }
    return raw;
}

void GameObject::SendMessage(std::string_view method, const Arg& arg) {
    bool found = false;
    // Index loop: a receiver may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The reference outlives a reallocation of components_, since growth moves the owning
        // pointers and not the components. One added meanwhile is reached too.
        Component& c = *components_[i];
        const MethodInfo* m = c.classInfo().FindMethod(method);
        if (m == nullptr) continue;
        // Set before the call, so a wrong argument kind gives one error line and not a second
        // about a missing receiver.
        found = true;
        if (!m->invoke(c, arg)) {
            Log::Error("SendMessage " + std::string(method) + " on " + name_ + ": " + c.className() + "." +
                       std::string(method) + " takes " + ArgKindName(m->argKind));
        }
    }
    if (!found) Log::Error("SendMessage " + std::string(method) + " has no receiver on " + name_);
}

bool GameObject::Answers(std::string_view method) const {
    for (const auto& c : components_) {
        if (c->classInfo().FindMethod(method) != nullptr) return true;
    }
    return false;
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().Find(name); }
GameObject* GameObject::FindWithTag(std::string_view tag) { return Engine::Current().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Engine::Current().FindAllWithTag(tag);
}
void GameObject::Destroy(GameObject* object) {
    if (object != nullptr) object->engine_.Destroy(object);
}
void GameObject::Destroy(GameObject* object, float delaySeconds) {
    if (object != nullptr) object->engine_.Destroy(object, delaySeconds);
}
void GameObject::Destroy(Component* component) {
    if (component != nullptr && component->gameObject() != nullptr) component->gameObject()->engine_.Destroy(component);
}
void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) object->engine_.DontDestroyOnLoad(object);
}

void FieldCodec<Ref<GameObject>>::Read(const nlohmann::json& j, Ref<GameObject>& v, LoadContext& ctx,
                                      const std::string& where) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) return ctx.Error(where + ": expected an object path");
    // The address is kept until the deferred step runs, so the field must not move before then.
    Ref<GameObject>* target = &v;
    std::string path = j.get<std::string>();
    ctx.Defer([target, path, where, &ctx] {
        GameObject* o = ctx.FindPath(path);
        if (o == nullptr) return ctx.Error(where + ": unknown object \"" + path + "\"");
        *target = o;
    });
}

nlohmann::json FieldCodec<Ref<GameObject>>::Write(const Ref<GameObject>& v) {
    return v ? nlohmann::json(v->name()) : nlohmann::json(nullptr);
}

void detail::ReadComponentRef(const nlohmann::json& j, LoadContext& ctx, const std::string& where,
                              std::function<bool(GameObject&)> assign, std::type_index type) {
    // Null returns without calling assign, so the field keeps the value it had.
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.Error(where + ": expected an object path");
    std::string path = j.get<std::string>();
    ctx.Defer([assign = std::move(assign), path, where, type, &ctx] {
        GameObject* o = ctx.FindPath(path);
        if (o == nullptr) return ctx.Error(where + ": unknown object \"" + path + "\"");
        // assign stores the component and tells whether there was one; the type serves just to
        // name the class in the error.
        if (!assign(*o)) {
            const ClassInfo* info = ClassRegistry::Find(type);
            ctx.Error(where + ": object \"" + path + "\" has no " + (info != nullptr ? info->name : "such") +
                      " component");
        }
    });
}

}  // namespace engine
