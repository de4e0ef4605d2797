/*
 * Keeps one list of all components and several narrower ones in step, so that a component enters
 * and leaves them together. New ones go to the end and dead ones are filtered out in place, which
 * preserves creation order. The version counters move with the role lists, so a caller can compare
 * a stored number instead of a list.
 */
#include "platform/objects/ComponentIndex.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Whether any was removed.
bool RemoveListed(std::vector<Component*>& list, const std::vector<Component*>& sortedDead) {
    // Needs the dead list sorted by pointer value, since it is searched by halving; erase_if keeps
    // the survivors in order.
    return std::erase_if(list, [&](Component* c) { return std::binary_search(sortedDead.begin(), sortedDead.end(), c); }) != 0;
}

std::size_t RoleBit(Component::Role role) {
    // Needs exactly one bit set: role value 4 gives index 2.
    return static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(role)));
}

}  // namespace

void ComponentIndex::Add(Component* component) {
    all_.push_back(component);
    if (component->declaresStep(Component::kStepUpdate)) updating_.push_back(component);
    if (component->declaresStep(Component::kStepGui)) drawingGui_.push_back(component);
    for (std::size_t bit = 0; bit < kRoles; ++bit) {
        if ((component->roles() & (1u << bit)) == 0) continue;
        byRole_[bit].push_back(component);
        ++roleVersions_[bit];
    }
}

void ComponentIndex::RemoveSorted(const std::vector<Component*>& sortedDead) {
    if (sortedDead.empty()) return;
    RemoveListed(all_, sortedDead);
    RemoveListed(updating_, sortedDead);
    RemoveListed(drawingGui_, sortedDead);
    for (std::size_t bit = 0; bit < kRoles; ++bit) {
        if (RemoveListed(byRole_[bit], sortedDead)) ++roleVersions_[bit];
    }
}

void ComponentIndex::Clear() {
    all_.clear();
    updating_.clear();
    drawingGui_.clear();
    for (std::size_t bit = 0; bit < kRoles; ++bit) {
        // An empty list does not change here, so its version stays.
        if (!byRole_[bit].empty()) ++roleVersions_[bit];
        byRole_[bit].clear();
    }
}

const std::vector<Component*>& ComponentIndex::withRole(Component::Role role) const {
    return byRole_[RoleBit(role)];
}

std::uint64_t ComponentIndex::roleVersion(Component::Role role) const { return roleVersions_[RoleBit(role)]; }

}  // namespace engine
