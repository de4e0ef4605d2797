/*
 * Carries an item through pick-up, drag, release and the flight home. Start records the sorting
 * orders; a touch-down raises them and fixes the offset that the drags then use; a release raises
 * its event first and starts FlyHome only if the collider is still on. BackHome ends the flight by
 * restoring the recorded orders and switching the collider on again, which readies the item for
 * the next touch.
 */
#include "game/stages/DraggableItem.h"

#include "game/audio/SettingsPanel.h"
#include "platform/base/Log.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/time/Animator.h"
#include "platform/time/LoopingAnimation.h"
#include "platform/time/Tween.h"

#include <algorithm>
#include <cstdio>

namespace {

engine::Vec3 TouchPoint() {
    const engine::Vec2 p = engine::Camera::ScreenToWorld(engine::Input::mousePosition());
    return {p.x, p.y, 0.0f};
}

engine::SpriteRenderer* ChildSprite(const engine::Transform* child) {
    return child->gameObject().GetComponent<engine::SpriteRenderer>();
}

}  // namespace

void DraggableItem::Start() {
    LookUpManager();
    childStartOrders.clear();
    homePosition = transform().localPosition();
    if (const auto* sprite = GetComponent<engine::SpriteRenderer>()) startSortingOrder = sprite->sortingOrder;
    for (const engine::Transform* child : transform().children()) {
        // Children without a sprite leave no entry, so the list is indexed by sprite, not by
        // child; BackHome must count the same way.
        if (const auto* sprite = ChildSprite(child)) childStartOrders.push_back(sprite->sortingOrder);
    }
}

void DraggableItem::Update() {
    if (!printPos) return;
    const engine::Vec3 p = transform().localPosition();
    char line[96];
    std::snprintf(line, sizeof line, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    engine::Log::Info(line);
}

bool DraggableItem::ShowsTarget() const {
    const auto& kinds = rules_.kindsShowingTarget;
    return targetPlace && std::find(kinds.begin(), kinds.end(), itemType) != kinds.end();
}

void DraggableItem::ShowTarget(bool on) const {
    engine::GameObject* target = targetPlace.get();
    if (target == nullptr) return;
    if (auto* collider = target->GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
    if (auto* sprite = target->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(on);
    if (auto* animator = target->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

void DraggableItem::RaiseSortingOrders() const {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;  // children of an item without a sprite stay as they are
    sprite->sortingOrder += heldRaise;
    for (const engine::Transform* child : transform().children()) {
        if (auto* childSprite = ChildSprite(child)) childSprite->sortingOrder += heldRaise;
    }
}

void DraggableItem::OnTouchDown() {
    notHeld = false;
    if (SettingsPanel::inputBlocked) return;
    // Keeps the item from jumping to the finger: an item at (2, 1) touched at (2.5, 1) gets offset
    // (-0.5, 0), and a drag to (4, 3) puts it at (3.5, 3).
    offset = transform().position() - TouchPoint();
    RaiseSortingOrders();
    if (ShowsTarget()) ShowTarget(true);
    if (auto* rest = GetComponent<engine::LoopingAnimation>()) rest->SetEnabled(false);
    ActionDownEvent.Raise();
    if (!positionSet) {
        positionSet = true;
        homePosition = transform().position();
    }
}

void DraggableItem::OnTouchDrag() {
    if (notHeld || SettingsPanel::inputBlocked) return;
    transform().SetPosition(TouchPoint() + offset);
    ActionMoveEvent.Raise();
}

void DraggableItem::OnTouchUp() {
    notHeld = true;
    if (SettingsPanel::inputBlocked) return;
    // Raised before the collider is looked at, so a handler that switches the collider off keeps
    // the item where it is, with no flight home.
    ActionUpEvent.Raise();
    auto* collider = GetComponent<engine::Collider2D>();
    if (collider == nullptr || !collider->enabled()) return;
    // Off for the whole flight, so the item cannot be picked up halfway; BackHome switches it on
    // again.
    collider->SetEnabled(false);
    StartRoutine(FlyHome());
}

engine::Routine DraggableItem::FlyHome() {
    co_await engine::Tween::Move(gameObject(), homePosition, returnSeconds).SetOwner(this);
    BackHome();
}

void DraggableItem::BackHome() {
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        // Set from the recorded value instead of subtracting heldRaise, so a heldRaise changed
        // meanwhile leaves no remainder.
        sprite->sortingOrder = startSortingOrder;
        std::size_t i = 0;
        for (const engine::Transform* child : transform().children()) {
            auto* childSprite = ChildSprite(child);
            if (childSprite == nullptr) continue;
            if (i < childStartOrders.size()) childSprite->sortingOrder = childStartOrders[i];
            // Advances only past children with a sprite. With orders 3, none and 5 the list is {3,
            // 5}: the second child is skipped and the third still gets 5. Sprites beyond the
            // list's end keep their present order.
            ++i;
        }
    }
    if (ShowsTarget()) ShowTarget(false);
    if (itemType != rules_.kindStayingStill) {
        if (auto* rest = GetComponent<engine::LoopingAnimation>()) rest->SetEnabled(true);
    }
}
