/*
 * Finds the canvas an object belongs to by walking up its parents, and lists the active objects of
 * the outermost canvases in drawing order. CollectDrawOrder first sorts those canvases, then walks
 * each one's tree; a nested canvas is met during the walk of its outer one, so its objects are
 * listed once.
 */
#include "platform/drawing/Canvas.h"

#include "platform/drawing/Screen.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/objects/GameObject.h"

namespace engine {

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

Vec3 Canvas::WorldPointOf(const GameObject& object) {
    const Vec3 p = object.transform().position();
    // Off a canvas the position is already in world units and keeps its z; on one it is in canvas
    // units and must be converted.
    if (Of(object) == nullptr) return p;
    const Vec2 world = Camera::CanvasToWorld(p.xy());
    return {world.x, world.y, 0.0f};
}

namespace {
void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
    // Returning before the children leaves out the whole subtree of an inactive object.
    if (!object.activeSelf()) return;
    out.push_back(&object);
    for (const Transform* child : object.transform().children()) CollectActive(child->gameObject(), out);
}
}  // namespace

void Canvas::CollectDrawOrder(std::vector<GameObject*>& out) {
    out.clear();
    // Few canvases: an insertion into a small fixed list keeps this allocation-free.
    constexpr std::size_t kMaxCanvases = 32;
    Canvas* roots[kMaxCanvases];
    std::size_t count = 0;
    for (Component* c : Engine::Current().componentsWithRole(kRoleCanvas)) {
        if (!c->isActiveAndEnabled()) continue;
        auto* canvas = static_cast<Canvas*>(c);
        const Transform* parent = canvas->transform().parent();
        if (parent != nullptr && Of(parent->gameObject()) != nullptr) continue;  // nested
        if (count == kMaxCanvases) break;
        std::size_t at = count;
        // The strict comparison keeps equal orders in the sequence they were visited: orders 1, 0,
        // 1 become 0, first 1, second 1.
        while (at > 0 && roots[at - 1]->sortingOrder > canvas->sortingOrder) {
            roots[at] = roots[at - 1];
            --at;
        }
        roots[at] = canvas;
        ++count;
    }
    for (std::size_t i = 0; i < count; ++i) CollectActive(*roots[i]->gameObject(), out);
}

void Canvas::Describe(ClassBuilder<Canvas>& c) { c.Field("sortingOrder", &Canvas::sortingOrder); }

}  // namespace engine
