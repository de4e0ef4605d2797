// ScreenAnchor: keeps an interface object where a player expects it on
// every screen shape. Layouts are made on the 1920 x 1080 reference canvas;
// on a wider or taller screen the canvas grows around that area, and an
// anchored object moves with the edge or corner it is anchored to, keeping
// its distance from it (the settings gear stays in the top-left corner).
// Stretched, its image and button grow with the canvas instead, so a
// full-screen dimming layer covers the whole screen.
//   {"type": "ScreenAnchor", "anchor": "TopLeft"}
//   {"type": "ScreenAnchor", "stretch": true}
// Anchors: "TopLeft", "Top", "TopRight", "Left", "Center", "Right",
// "BottomLeft", "Bottom", "BottomRight". Put an anchor on a holder object
// (one without an animation or a tween of its own): it moves the object by
// the screen's extra room and leaves every other move to its children.
#pragma once

#include "platform/base/Math.h"
#include "platform/objects/Component.h"

#include <string>

namespace engine {

class ScreenAnchor : public Component {
public:
    std::string anchor = "Center";
    bool stretch = false;

    void Awake() override;
    // Follows a change of the screen's size (a window resized, full screen).
    void Update() override;
    // Takes `anchor` and `stretch` again after code has changed them (scene
    // files set them before the creation step, which takes them itself).
    void Refresh();

    // Where the anchor has moved its object from its laid-out place, canvas units.
    Vec2 appliedOffset() const { return applied_; }

    static void Describe(ClassBuilder<ScreenAnchor>& c);

private:
    void Apply();

    Vec2 direction_{};  // -1, 0 or 1 on each axis: which edge it follows
    Vec2 applied_{};
    Vec2 imageSize_{};   // laid-out sizes, for stretching
    Vec2 buttonSize_{};
    bool stretched_ = false;  // the sizes above are taken and the object's are stretched
    int screenWidth_ = 0;  // the screen size it was last applied for
    int screenHeight_ = 0;
};

}  // namespace engine
