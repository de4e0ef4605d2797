/*
 * Keeps a table of live objects so that a handle can outlast its object without dangling. The
 * constructor takes a free slot or adds one, the destructor releases it, and Resolve accepts a
 * handle only while its generation matches the slot's.
 */
#include "platform/core/Object.h"

namespace engine {

std::vector<Object::Slot>& Object::Slots() {
    // Slot 0 stays empty so that index 0 is the null handle.
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<std::uint32_t>& Object::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    // The reference is taken after push_back, which may move the slots.
    Slot& slot = slots[index];
    slot.object = this;
    handle_ = {index, slot.generation};
}

Object::~Object() {
    Slot& slot = Slots()[handle_.index];
    slot.object = nullptr;
    // Makes old handles stale: after {5, 2} dies, the next object in slot 5 gets {5, 3}, and {5,
    // 2} resolves to null.
    ++slot.generation;
    FreeSlots().push_back(handle_.index);
}

Object* Object::Resolve(Handle handle) {
    const auto& slots = Slots();
    if (handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace engine
