// FramePlan: what of one frame needs drawing, and how, worked out before it
// is drawn. Going from the front of the draw list to the back, a command
// that lies wholly behind an opaque rectangle drawn after it (a panel, a
// card, a full-screen cover, an opaque background picture) would only be
// painted over: it is hidden and not drawn, and when the whole area is
// covered the clear colour is not filled either. An opaque command is
// drawn without blending. The plan also counts the pixels the frame blends
// and writes opaquely, per pixel of the drawing area (its overdraw).
//   plan.Build(frame, 1920, 1080, [&](const DrawPicture& p) { return PaintsOpaquely(p); });
#pragma once

#include "platform/drawing/DrawList.h"

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// An axis-aligned box in screen pixels.
struct PixelBox {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float area() const { return right > left && bottom > top ? (right - left) * (bottom - top) : 0.0f; }
    bool Contains(const PixelBox& b) const { return b.left >= left && b.right <= right && b.top >= top && b.bottom <= bottom; }
    PixelBox Intersect(const PixelBox& b) const;
};

// What a frame cost in pixels, per pixel of the drawing area.
struct FrameCost {
    double blended = 0.0;  // pixels blended over what was there
    double opaque = 0.0;   // pixels written without blending (the clear included)
    std::size_t drawn = 0;   // commands drawn
    std::size_t hidden = 0;  // commands not drawn: wholly behind an opaque one
};

class FramePlan {
public:
    struct Step {
        PixelBox bounds;      // every pixel the command can touch
        float pixels = 0.0f;  // the pixels it paints, on the area
        bool opaque = false;  // paints every pixel of its bounds opaquely
        bool hidden = false;  // wholly behind an opaque command drawn later
    };

    // paintsOpaquely(picture): whether the picture, drawn upright as it is,
    // covers its whole rectangle with opaque pixels. Plans the first
    // `count` commands (all of them by default).
    template <typename PaintsOpaquely>
    void Build(const DrawList& frame, float width, float height, const PaintsOpaquely& paintsOpaquely,
               std::size_t count = static_cast<std::size_t>(-1)) {
        Begin(frame, width, height, count);
        for (std::size_t i = 0; i < steps_.size() && enabled_; ++i) {
            if (frame[i].kind == DrawCommand::Kind::Picture && UprightAndWhole(frame[i].picture)) {
                steps_[i].opaque = paintsOpaquely(frame[i].picture);
            }
        }
        Resolve();
    }

    // Switched off, every command is drawn, blended: the frame as drawn
    // without a plan, for comparing what the plan saves.
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    const Step& step(std::size_t i) const { return steps_[i]; }
    std::size_t size() const { return steps_.size(); }
    double areaPixels() const { return areaPixels_; }
    // The whole area lies behind opaque commands: no clear is needed.
    bool clearHidden() const { return clearHidden_; }
    // What the frame costs as planned. A text's size is known only once it
    // is drawn: AddText adds its pixels then.
    const FrameCost& cost() const { return cost_; }
    void AddText(float pixels);
    // The commands before `first` are shown by one opaque copy of a picture
    // they were drawn into before (unless the whole area is covered), and
    // those from `end` on by one blended copy of the area.
    void ShownByCopy(std::size_t first, std::size_t end) { Tally(first, end); }

    // The frontmost picture that would hide everything behind it if its
    // texture is opaque (upright, whole, covering the area); -1 if none.
    static std::ptrdiff_t FrontCover(const DrawList& frame, float width, float height);

    // Whether a picture command is drawn upright, unfilled and fully opaque
    // in its colour: only then can its texture make it opaque.
    static bool UprightAndWhole(const DrawPicture& picture);

private:
    void Begin(const DrawList& frame, float width, float height, std::size_t count);
    void Resolve();
    // The cost of drawing the commands from `first` on, the ones before
    // as one copy (or, from 0, the clear colour's fill).
    void Tally(std::size_t first, std::size_t end);
    void AddCover(const PixelBox& box);

    static constexpr std::size_t kMaxCovers = 8;
    std::vector<Step> steps_;  // one per command, reused from frame to frame
    std::array<PixelBox, kMaxCovers> covers_{};
    std::size_t coverCount_ = 0;
    PixelBox area_;
    double areaPixels_ = 1.0;
    bool clearHidden_ = false;
    bool enabled_ = true;
    FrameCost cost_;
};

}  // namespace engine
