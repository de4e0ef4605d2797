// ComponentIndex: the engine's live components in creation order, with
// the lists the frame's scans walk kept beside it (also in creation order):
// those whose class has a per-frame step, those whose class has a drawing
// step, and those of each engine role (colliders, bodies, world drawers,
// canvases). A scan of a large scene then touches only the components it
// is about, instead of every component once per scan.
#pragma once

#include "platform/objects/Component.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class ComponentIndex {
public:
    // Appends a component (it is the newest of every list it belongs to).
    void Add(Component* component);
    // Removes every component of the sorted list.
    void RemoveSorted(const std::vector<Component*>& sortedDead);
    void Clear();
    void Reserve(std::size_t count) { all_.reserve(count); }

    const std::vector<Component*>& all() const { return all_; }
    // Components whose class has its own per-frame step (Update).
    const std::vector<Component*>& updating() const { return updating_; }
    // Components whose class has its own drawing step (OnGUI).
    const std::vector<Component*>& drawingGui() const { return drawingGui_; }
    // Components with one role (a single Component::Role bit).
    const std::vector<Component*>& withRole(Component::Role role) const;
    // Changes whenever that role's list does (a component added or removed).
    std::uint64_t roleVersion(Component::Role role) const;

private:
    static constexpr std::size_t kRoles = 5;  // Component::Role bits
    std::vector<Component*> all_;
    std::vector<Component*> updating_;
    std::vector<Component*> drawingGui_;
    std::array<std::vector<Component*>, kRoles> byRole_;
    std::array<std::uint64_t, kRoles> roleVersions_{};
};

}  // namespace engine
