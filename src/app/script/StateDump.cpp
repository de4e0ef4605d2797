/*
 * Reads an object's transform and the drawing and input components it carries into one flat JSON
 * object. The keys up to scale are written for every object, while the later ones depend on its
 * components, so a reader must expect them to be missing.
 */
#include "app/script/StateDump.h"

#include "platform/base/Trace.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/drawing/Text.h"
#include "platform/input/Button.h"
#include "platform/input/Collider2D.h"

namespace app {

nlohmann::json DumpObject(const engine::GameObject& object) {
    const engine::Transform& t = object.transform();
    const engine::Vec3 p = t.position();
    const engine::Vec3 lp = t.localPosition();
    const engine::Vec3 s = t.localScale();
    const auto n = [](float v) { return engine::Trace::Number(v); };
    nlohmann::json j = {
        {"name", object.name()},
        {"active", object.activeInHierarchy()},
        {"position", {n(p.x), n(p.y)}},
        {"localPosition", {n(lp.x), n(lp.y)}},
        {"rotation", n(t.localRotation())},
        {"scale", {n(s.x), n(s.y)}},
    };
    const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    const auto* image = object.GetComponent<engine::Image>();
    const auto* text = object.GetComponent<engine::Text>();
    // There is one alpha key, so the sprite goes before the image and the image before the text.
    // An object with both image and text reports the image's alpha, yet still gets its fill and
    // text below.
    if (sprite != nullptr) {
        j["alpha"] = n(sprite->color.a);
        j["sortingOrder"] = sprite->sortingOrder;
    } else if (image != nullptr) {
        j["alpha"] = n(image->color.a);
    } else if (text != nullptr) {
        j["alpha"] = n(text->color.a);
    }
    if (image != nullptr) j["fill"] = n(image->fillAmount);
    if (const auto* collider = object.GetComponent<engine::Collider2D>()) j["colliderEnabled"] = collider->enabled();
    if (const auto* button = object.GetComponent<engine::Button>()) j["interactable"] = button->interactable;
    if (text != nullptr) j["text"] = text->text;
    return j;
}

}  // namespace app
