#include "platform/objects/Object.h"

namespace engine {

namespace {
// The handle table. It may be gone before objects held in other statics are
// freed at program exit; those objects then have nothing to release.
struct HandleTable {
    std::vector<Object::Slot> slots = std::vector<Object::Slot>(1);  // slot 0: the null handle
    std::vector<std::uint32_t> free;
    ~HandleTable() { alive = false; }
    static inline bool alive = true;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}
}  // namespace

std::vector<Object::Slot>& Object::Slots() { return Table().slots; }

std::vector<std::uint32_t>& Object::FreeSlots() { return Table().free; }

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
    Slot& slot = slots[index];
    slot.object = this;
    handle_ = {index, slot.generation};
}

Object::~Object() {
    if (!HandleTable::alive) return;
    Slot& slot = Slots()[handle_.index];
    slot.object = nullptr;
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
