/*
 * Takes an item into its place on contact. OnTriggerEnter2D() filters what enters by component,
 * kind, set and target; Place() then counts the item, strips its touch parts, makes it a child,
 * starts the slide and reports it through the derived class.
 */
#include "game/stages/PlacementTarget.h"

#include "game/stages/DraggableItem.h"
#include "platform/base/Log.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/time/Animator.h"
#include "platform/time/Tween.h"

#include <string>

namespace {

constexpr int kSets = 3;

// Does nothing when the object has no such component, so callers needn't check first.
template <class C>
void Switch(engine::GameObject& object, bool on) {
    if (auto* c = object.GetComponent<C>()) c->SetEnabled(on);
}

}  // namespace

void PlacementTarget::Start() {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->isTrigger = true;
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->isTrigger = true;
    LookUpManager();
}

void PlacementTarget::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject& entering = *other->gameObject();
    if (!rules_.contactLog.empty()) engine::Log::Info(std::string(rules_.contactLog) + entering.name());
    DraggableItem* item = ItemOn(entering);
    // An item already taken elsewhere this frame (its drag component on its way out) is ignored too.
    if (item == nullptr || !item->isActiveAndEnabled()) return;
    if (item->itemType != itemType) return;
    for (int set = 0; set < kSets; ++set) {
        if (item->itemSet != rules_.sets[static_cast<std::size_t>(set)]) continue;
        // Several places can accept the same kind and set; the item's own target reference decides
        // between them.
        if (item->targetPlace.get() != gameObject()) return;  // another item's place
        Place(*item, set);
        return;
    }
}

void PlacementTarget::Place(DraggableItem& item, int set) {
    engine::GameObject* taken = item.gameObject();
    engine::GameObject* place = gameObject();

    // Counted before Placed() reports, because UntilSetPlaced() compares the count with the set's
    // size when the report wakes it.
    ++completed();
    engine::Tween::Scale(taken, {1.0f, 1.0f, 1.0f}, snapSeconds);
    engine::Tween::Scale(place, {1.0f, 1.0f, 1.0f}, snapSeconds);
    engine::Log::Info(set == 0 ? std::to_string(completed()) : std::string("Inside Collision"));

    // The item is done with touches and contacts for good.
    if (auto* collider = taken->GetComponent<engine::Collider2D>()) engine::GameObject::Destroy(collider);
    engine::GameObject::Destroy(&item);

    Switch<engine::Animator>(*place, false);
    Switch<engine::Animator>(*taken, false);
    Switch<engine::Collider2D>(*place, false);

    // Keeps the item's world position, so it doesn't jump and the local slide to the origin starts
    // where it was let in.
    taken->transform().SetParent(&place->transform(), true);
    StartRoutine(ChangeLayer(taken->GetComponent<engine::SpriteRenderer>(), layerDelay));
    const engine::TweenRef snap = engine::Tween::MoveLocal(taken, {0.0f, 0.0f, 0.0f}, snapSeconds)
                                      .SetOwner(this)
                                      .OnStart([this, set] { SnapStarted(set); });

    Switch<engine::SpriteRenderer>(*place, false);
    Switch<engine::Collider2D>(*place, false);

    Placed(set, snap);
}

engine::Routine PlacementTarget::ChangeLayer(engine::Ref<engine::SpriteRenderer> other, float tempTime) {
    co_await engine::WaitSeconds(tempTime);
    const auto* own = GetComponent<engine::SpriteRenderer>();
    // Tested after the wait, as the item's sprite may be gone by then. The place's own renderer is
    // switched off by now, but its sortingOrder can still be read.
    if (engine::SpriteRenderer* sprite = other.get(); sprite != nullptr && own != nullptr) {
        sprite->sortingOrder = own->sortingOrder;
    }
}

void PlacementTarget::SwitchCollidersOn(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& object : objects) {
        if (engine::GameObject* o = object.get()) Switch<engine::Collider2D>(*o, true);
    }
}
