#include "platform/input/TouchSystem.h"

#include "platform/base/Bounds.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/drawing/Text.h"
#include "platform/input/Button.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/input/PhysicsSystem.h"

namespace engine {

namespace {

std::vector<GameObject*>& Scratch() {
    static std::vector<GameObject*> objects;
    return objects;
}

// What cannot be seen takes no touch: a rectangle shrunk to nothing (its
// own size, or any ancestor's scale, zero) would otherwise still hold the
// single point at its middle, and a card scaled away would keep its buttons
// live there, in front of everything behind.
bool HasArea(const CanvasRect& rect) { return rect.size.x > 0.0f && rect.size.y > 0.0f; }
bool HasArea(const Collider2D& collider) {
    const Vec3 s = collider.transform().lossyScale();
    const Bounds b = collider.bounds();
    return s.x != 0.0f && s.y != 0.0f && b.extents.x > 0.0f && b.extents.y > 0.0f;
}

bool Hit(const CanvasRect& rect, Vec2 canvasPoint) { return HasArea(rect) && rect.Contains(canvasPoint); }

bool TakesTouch(const GameObject& object, Vec2 canvasPoint) {
    if (const Image* image = object.GetComponent<Image>(); image && image->enabled() && image->raycastTarget) {
        if (Hit(image->canvasRect(), canvasPoint)) return true;
    }
    if (const Button* button = object.GetComponent<Button>(); button && button->enabled()) {
        if (Hit(button->touchRect(), canvasPoint)) return true;
    }
    if (const Text* text = object.GetComponent<Text>(); text && text->enabled() && text->raycastTarget) {
        const Vec3 p = object.transform().position();
        const Vec3 s = object.transform().lossyScale();
        const CanvasRect rect{{p.x, p.y}, {text->size.x * std::fabs(s.x), text->size.y * std::fabs(s.y)}};
        if (Hit(rect, canvasPoint)) return true;
    }
    return false;
}

// Front-most first: sorting layer, then order, then the later created.
long long DrawRank(const GameObject& object, std::size_t creation) {
    long long layer = 0, order = 0;
    if (const auto* sprite = object.GetComponent<SpriteRenderer>()) {
        layer = sprite->sortingLayer.index;
        order = sprite->sortingOrder;
    }
    return (layer << 40) + ((order + (1LL << 19)) << 20) + static_cast<long long>(creation & 0xFFFFF);
}

// The button a touch on this object presses: its own, or the nearest one
// above it (an icon or a label on a button).
Button* ButtonOf(GameObject& object) {
    for (Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (auto* button = t->gameObject().GetComponent<Button>()) return button;
    }
    return nullptr;
}

}  // namespace

GameObject* TouchSystem::InterfaceObjectAt(Vec2 screen) {
    const Vec2 canvasPoint = Camera::ScreenToCanvas(screen);
    std::vector<GameObject*>& order = Scratch();
    Canvas::CollectDrawOrder(order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (TakesTouch(**it, canvasPoint)) return *it;
    }
    return nullptr;
}

GameObject* TouchSystem::ColliderObjectAt(Vec2 world) {
    static std::vector<Collider2D*> hits;
    PhysicsSystem::CollidersAt(world, hits);
    GameObject* best = nullptr;
    long long bestRank = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (!HasArea(*hits[i])) continue;  // shrunk to nothing: not there for a finger
        GameObject* object = hits[i]->gameObject();
        const long long rank = DrawRank(*object, i);
        if (best == nullptr || rank > bestRank) {
            best = object;
            bestRank = rank;
        }
    }
    return best;
}

void TouchSystem::SendTouch(GameObject& object, void (Component::*step)()) {
    Ref<GameObject> alive = &object;
    for (std::size_t i = 0; alive && i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->isActiveAndEnabled()) (c->*step)();
    }
}

void TouchSystem::DispatchTouches() {
    const Vec2 screen = Input::mousePosition();
    if (Input::GetMouseButtonDown()) {
        if (Button* old = pressed_.get()) old->pressed_ = false;
        pressed_ = nullptr;
        touched_ = nullptr;
        if (GameObject* ui = InterfaceObjectAt(screen)) {
            Button* button = ButtonOf(*ui);
            if (button != nullptr && button->isActiveAndEnabled() && button->interactable) {
                button->pressed_ = true;
                pressed_ = button;
            }
            return;  // the interface took the touch
        }
        if (GameObject* object = ColliderObjectAt(Camera::ScreenToWorld(screen))) {
            touched_ = object;
            SendTouch(*object, &Component::OnTouchDown);
        }
        return;
    }
    if (Input::GetMouseButton()) {
        if (GameObject* object = touched_.get()) SendTouch(*object, &Component::OnTouchDrag);
        return;
    }
    if (Input::GetMouseButtonUp()) {
        if (Button* button = pressed_.get()) {
            button->pressed_ = false;
            pressed_ = nullptr;
            GameObject* under = InterfaceObjectAt(screen);
            if (!Input::touchCancelled() && button->isActiveAndEnabled() && button->interactable && under != nullptr && ButtonOf(*under) == button) {
                button->Click();
            }
        }
        if (GameObject* object = touched_.get()) {
            touched_ = nullptr;
            SendTouch(*object, &Component::OnTouchUp);
        }
    }
}

void TouchSystem::SceneChanged() {
    // What was touched belongs to the scene that went (or sleeps): it hears
    // nothing more of this touch.
    if (Button* button = pressed_.get()) button->pressed_ = false;
    pressed_ = nullptr;
    touched_ = nullptr;
}

}  // namespace engine
