/*
 * Shifts an object by the room the visible canvas has beyond the reference area, and remembers
 * that shift in applied_. Refresh undoes the earlier shift and stretch, takes the settings anew
 * and calls Apply; Update calls Apply alone when the screen size changes. Since only the
 * remembered shift is ever taken out, moves made by other code in between are kept.
 */
#include "platform/drawing/ScreenAnchor.h"

#include "platform/base/Log.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Button.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/GameObject.h"

#include <array>
#include <string_view>

namespace engine {

namespace {
struct Named {
    std::string_view name;
    Vec2 direction;
};
constexpr std::array<Named, 9> kAnchors{{
    {"TopLeft", {-1, 1}},    {"Top", {0, 1}},       {"TopRight", {1, 1}},
    {"Left", {-1, 0}},       {"Center", {0, 0}},    {"Right", {1, 0}},
    {"BottomLeft", {-1, -1}}, {"Bottom", {0, -1}},  {"BottomRight", {1, -1}},
}};
}  // namespace

void ScreenAnchor::Awake() { Refresh(); }

void ScreenAnchor::Refresh() {
    // Back to the laid-out place and sizes first.
    Transform& t = transform();
    const Vec3 p = t.localPosition();
    t.SetLocalPosition({p.x - applied_.x, p.y - applied_.y, p.z});
    applied_ = {};
    if (stretched_) {
        // Sizes must be restored before they are recorded again below; otherwise a second Refresh
        // at 1.25 growth would take 2400 for the laid-out 1920 and stretch it to 3000.
        if (auto* image = gameObject()->GetComponent<Image>()) image->size = imageSize_;
        if (auto* button = gameObject()->GetComponent<Button>()) button->size = buttonSize_;
        stretched_ = false;
    }
    direction_ = {};
    bool known = false;
    for (const Named& a : kAnchors) {
        if (a.name == anchor) {
            direction_ = a.direction;
            known = true;
        }
    }
    if (!known) Log::Error("ScreenAnchor on " + gameObject()->name() + ": unknown anchor \"" + anchor + "\"; it stays in the middle");
    if (stretch) {
        if (const auto* image = gameObject()->GetComponent<Image>()) imageSize_ = image->size;
        if (const auto* button = gameObject()->GetComponent<Button>()) buttonSize_ = button->size;
        stretched_ = true;
    }
    Apply();
}

void ScreenAnchor::Update() {
    if (Screen::width() != screenWidth_ || Screen::height() != screenHeight_) Apply();
}

void ScreenAnchor::Apply() {
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    const Vec2 half = Camera::CanvasHalfSize();
    // On a 2400 x 1080 screen half.x is 1200, so extra.x is 240 and "TopLeft" moves by -240.
    const Vec2 extra{half.x - Camera::kCanvasWidth * 0.5f, half.y - Camera::kCanvasHeight * 0.5f};
    const Vec2 offset{direction_.x * extra.x, direction_.y * extra.y};
    Transform& t = transform();
    const Vec3 p = t.localPosition();
    // Swaps the old shift for the new one: back at 1920 x 1080, 0 - (-240) returns the object by
    // 240.
    t.SetLocalPosition({p.x + offset.x - applied_.x, p.y + offset.y - applied_.y, p.z});
    applied_ = offset;
    if (!stretched_) return;
    // Growth is applied to the recorded sizes, not the current ones, so repeated resizes don't
    // compound.
    const Vec2 grow{half.x * 2.0f / Camera::kCanvasWidth, half.y * 2.0f / Camera::kCanvasHeight};
    if (auto* image = gameObject()->GetComponent<Image>()) image->size = {imageSize_.x * grow.x, imageSize_.y * grow.y};
    if (auto* button = gameObject()->GetComponent<Button>()) button->size = {buttonSize_.x * grow.x, buttonSize_.y * grow.y};
}

void ScreenAnchor::Describe(ClassBuilder<ScreenAnchor>& c) {
    c.Field("anchor", &ScreenAnchor::anchor).Field("stretch", &ScreenAnchor::stretch);
}

}  // namespace engine
