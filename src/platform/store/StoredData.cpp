/*
 * Keeps a process-wide list of callbacks, each under an id that its Keeper owns; destroying or
 * overwriting the Keeper takes its callback off the list.
 */
#include "platform/store/StoredData.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    int id;
    StoredData::Forget forget;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
// Starts at 1 because 0 marks a Keeper that owns nothing.
int g_nextId = 1;

}  // namespace

StoredData::Keeper& StoredData::Keeper::operator=(Keeper&& other) noexcept {
    if (this != &other) {
        if (id_ != 0) StoredData::Unregister(id_);
        // Leaves 0 in the source, so that only one Keeper unregisters this id.
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

StoredData::Keeper::~Keeper() {
    if (id_ != 0) StoredData::Unregister(id_);
}

StoredData::Keeper StoredData::Register(Forget forget) {
    const int id = g_nextId++;
    Entries().push_back({id, std::move(forget)});
    return Keeper(id);
}

void StoredData::ForgetAll() {
    // A copy: a part may register or go away while it forgets.
    const auto entries = Entries();
    for (const auto& entry : entries) entry.forget();
}

void StoredData::Unregister(int id) { std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; }); }

}  // namespace engine
