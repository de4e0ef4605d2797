/*
 * Runs the physics step: active bodies move first, then active colliders are compared in pairs,
 * and pairs that have just begun to overlap get their trigger calls. The contacts list carries
 * overlaps from one step to the next, which is what keeps a lasting overlap from being reported
 * again. Trigger calls wait until the pair search is over, so handlers cannot disturb it.
 */
#include "platform/input/PhysicsSystem.h"

#include "platform/input/Collider2D.h"
#include "platform/input/Rigidbody2D.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
bool TakesPart(const Collider2D& c) { return c.isActiveAndEnabled(); }
}

void PhysicsSystem::StepPhysics() {
    Engine& engine = Engine::Current();
    const float dt = Time::deltaTime();
    colliders_.clear();
    for (Component* c : engine.componentsWithRole(Component::kRoleBody)) {
        if (c->isActiveAndEnabled()) static_cast<Rigidbody2D*>(c)->Step(dt);
    }
    for (Component* c : engine.componentsWithRole(Component::kRoleCollider)) {
        if ((c->roles() & Component::kRoleBody) == 0 && c->isActiveAndEnabled()) colliders_.push_back(static_cast<Collider2D*>(c));
    }
    // How far each collider's body was carried this step (see Rigidbody2D).
    sweeps_.clear();
    for (const Collider2D* c : colliders_) {
        const auto* body = c->gameObject()->GetComponent<Rigidbody2D>();
        // Entries line up with colliders_ by index. A disabled body is not stepped and would still
        // report its last sweep, hence the check.
        sweeps_.push_back(body != nullptr && body->isActiveAndEnabled() ? body->sweep() : Vec2{0.0f, 0.0f});
    }

    for (Contact& contact : contacts_) contact.seen = false;
    began_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D* a = colliders_[i];
            Collider2D* b = colliders_[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (a->gameObject() == b->gameObject()) continue;
            // If a was carried (3, 0) and b (1, 0), a moved (2, 0) relative to b.
            const Vec2 sweep = sweeps_[i] - sweeps_[j];  // a's way, seen from b
            // Only a circle sweeps, so the test is made from both sides; with a box as a and a
            // circle as b, the second call covers the way.
            if (!a->OverlapsSwept(*b, sweep) && !b->OverlapsSwept(*a, Vec2{0.0f, 0.0f} - sweep)) continue;
            auto known = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& k) {
                return k.a == a->handle() && k.b == b->handle();
            });
            if (known != contacts_.end()) {
                known->seen = true;
            } else {
                contacts_.push_back({a->handle(), b->handle(), true});
                began_.emplace_back(a, b);
            }
        }
    }
    // A contact of a scene kept aside is kept too: when it comes back, what
    // still touches has not begun to touch again.
    std::erase_if(contacts_, [](const Contact& k) {
        auto sleeps = [](Handle h) {
            const Object* o = Object::Resolve(h);
            return o != nullptr && o->setAside();
        };
        // Forgetting a separated pair is what lets its next overlap count as new.
        return !k.seen && !sleeps(k.a) && !sleeps(k.b);
    });

    // Both sides hear of every overlap that began; a step may switch
    // colliders or objects off, so each side is checked again before it runs.
    for (auto [a, b] : began_) {
        if (!TakesPart(*a) || !TakesPart(*b)) continue;
        GameObject* objectA = a->gameObject();
        GameObject* objectB = b->gameObject();
        Ref<Collider2D> refA = a, refB = b;
        // The size is read again on each pass, because a handler may change the component list.
        for (std::size_t k = 0; k < objectA->components().size(); ++k) {
            if (!refB) break;
            Component* c = objectA->components()[k].get();
            if (c->isActiveAndEnabled()) c->OnTriggerEnter2D(refB.get());
        }
        for (std::size_t k = 0; refB && k < objectB->components().size(); ++k) {
            if (!refA) break;
            Component* c = objectB->components()[k].get();
            if (c->isActiveAndEnabled()) c->OnTriggerEnter2D(refA.get());
        }
    }
}

void PhysicsSystem::ComponentDestroyed(Component& component) {
    // Runs for any destroyed component; one that is in no contact matches nothing.
    const Handle h = component.handle();
    std::erase_if(contacts_, [h](const Contact& k) { return k.a == h || k.b == h; });
}

void PhysicsSystem::CollidersAt(Vec2 world, std::vector<Collider2D*>& out) {
    out.clear();
    // Hits keep the order of this list, and TouchSystem uses their index to break ties in draw
    // rank.
    for (Component* c : Engine::Current().componentsWithRole(Component::kRoleCollider)) {
        auto* collider = static_cast<Collider2D*>(c);
        if (TakesPart(*collider) && collider->OverlapPoint(world)) out.push_back(collider);
    }
}

}  // namespace engine
