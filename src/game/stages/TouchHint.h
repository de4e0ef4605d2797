// TouchHint: the arrow that shows a child what to touch next. The stages
// show it over a tool or a part once that thing has come to rest within
// reach, hide it the moment the thing is taken, and show it again when the
// thing is put down with its work not yet done. It stands just above the
// box of the thing's collider, kept inside the visible screen.
#pragma once

#include "platform/base/Math.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/GameObject.h"

#include <algorithm>

namespace game {

// How far above the top of the thing's box the hint's middle stands, and how
// far it keeps from the top of the screen (world units).
inline constexpr float kHintAbove = 0.8f;
inline constexpr float kHintMarginFromTop = 0.75f;

// Shows the hint over a world point (the top middle of what it points at).
inline void ShowHintAt(const engine::Ref<engine::GameObject>& hint, engine::Vec2 top) {
    engine::GameObject* h = hint.get();
    if (h == nullptr) return;
    const float screenTop = engine::Camera::position().y + engine::Camera::VisibleHalfSize().y;
    const float y = std::min(top.y + kHintAbove, screenTop - kHintMarginFromTop);
    h->transform().SetPosition({top.x, y, 0.0f});
    h->SetActive(true);
}

inline void ShowHintOver(const engine::Ref<engine::GameObject>& hint, const engine::Collider2D* thing) {
    if (thing == nullptr) return;
    const engine::Bounds box = thing->bounds();
    ShowHintAt(hint, {box.center.x, box.max().y});
}

inline void HideHint(const engine::Ref<engine::GameObject>& hint) { engine::SetActive(hint, false); }

}  // namespace game
