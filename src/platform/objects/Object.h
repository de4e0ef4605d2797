// Object: the base of everything that can be destroyed while others still
// refer to it (scene objects and components), and Ref<T>, the checked
// handle by which they are referred to. A Ref to a destroyed object reads
// as null, like a handle with a stale generation in a slot table.
//   Ref<GameObject> panel = someObject;   if (panel) panel->SetActive(true);
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

struct Handle {
    std::uint32_t index = 0;  // 0 is the null handle
    std::uint32_t generation = 0;
    friend bool operator==(Handle a, Handle b) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return handle_; }
    // This object as a scene object, or nullptr (a component).
    virtual GameObject* asGameObject() { return nullptr; }
    // Part of a scene kept aside while a mini-game runs: alive, but it takes
    // no step, is drawn, heard and found by nobody, and its clocks stand still.
    bool setAside() const { return setAside_; }

    // The live object behind a handle, or nullptr once it is destroyed.
    static Object* Resolve(Handle handle);

    // One entry of the handle table.
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };

private:
    friend class Engine;
    bool setAside_ = false;
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();

    Handle handle_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object != nullptr ? object->handle() : Handle{}) {}

    T* get() const { return handle_.index == 0 ? nullptr : static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Handle handle() const { return handle_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    Handle handle_;
};

}  // namespace engine
