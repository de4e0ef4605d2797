/*
 * Estimates how many pixels a frame's draw commands cost and marks those lying wholly under an
 * opaque one drawn later. Begin measures each command into a Step, Resolve walks the steps from
 * last to first to gather covers and set hidden, and Tally sums the rest into cost_. They must run
 * in that order, and AddText after them, since Tally starts cost_ afresh. FrontCover stands apart:
 * it reads the draw list directly and uses none of the plan's state.
 */
#include "platform/sdl/FramePlan.h"

#include "platform/sdl/PictureShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kPi = 3.14159265358979f;

// A cover is trusted this many pixels inside its edges: the software
// renderer rounds a rectangle's corners to whole pixels.
constexpr float kCoverMargin = 2.0f;

// Judged as the 8-bit value the alpha rounds to: 0.999 becomes 255 and is opaque, 0.998 becomes
// 254 and is not.
bool OpaqueAlpha(float a) { return std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f) == 255; }
bool ClearAlpha(float a) { return std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f) == 0; }

PixelBox Around(Vec2 center, float halfWidth, float halfHeight) {
    return {center.x - halfWidth, center.y - halfHeight, center.x + halfWidth, center.y + halfHeight};
}

// The bounds of a picture and the pixels of it a fill shows.
void Measure(const DrawPicture& p, FramePlan::Step& step) {
    const float w = std::abs(p.size.x);
    const float h = std::abs(p.size.y);
    float shown = 1.0f;
    if (p.fill == FillMethod::Radial360) {
        // A radial fill of 0.25 counts a quarter of the pixels; the bounds stay those of the full
        // picture.
        shown = std::clamp(p.fillAmount, 0.0f, 1.0f);
    } else if (p.fill != FillMethod::None) {
        const PictureRegion r = PictureShape::VisibleRegion(p.fill, p.fillAmount, p.fillOrigin);
        shown = r.empty() ? 0.0f : (r.right - r.left) * (r.top - r.bottom);
    }
    const float turn = std::fmod(p.rotation, 360.0f) * kPi / 180.0f;
    const float c = std::abs(std::cos(turn));
    const float s = std::abs(std::sin(turn));
    // The upright box around the turned picture: 100 by 20 turned 90 degrees gives 20 by 100.
    step.bounds = turn == 0.0f ? Around(p.center, w * 0.5f, h * 0.5f)
                               : Around(p.center, (w * c + h * s) * 0.5f, (w * s + h * c) * 0.5f);
    step.pixels = w * h * shown;
}

void Measure(const DrawStrip& strip, FramePlan::Step& step) {
    const std::size_t n = strip.points.size();
    if (n < 2) return;
    float widest = 0.0f;
    for (const float w : strip.widths) widest = std::max(widest, w);
    if (strip.widths.empty()) widest = 1.0f;
    PixelBox box{kFar, kFar, -kFar, -kFar};
    float pixels = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = strip.points[i];
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
        if (i > 0) {
            // A segment counts its length times the mean of its end widths: length 10 with widths
            // 4 and 2 gives 30. Points beyond the end of widths take the widest.
            const float w0 = i - 1 < strip.widths.size() ? strip.widths[i - 1] : widest;
            const float w1 = i < strip.widths.size() ? strip.widths[i] : widest;
            pixels += Length(p - strip.points[i - 1]) * (w0 + w1) * 0.5f;
        }
    }
    const float half = widest * 0.5f;
    step.bounds = {box.left - half, box.top - half, box.right + half, box.bottom + half};
    // Segments that overlap are counted twice above, so the sum is capped at the box's area.
    step.pixels = std::min(pixels, step.bounds.area());
}

}  // namespace

// Boxes that lie apart give a result whose right is below its left, or bottom below its top.
PixelBox PixelBox::Intersect(const PixelBox& b) const {
    return {std::max(left, b.left), std::max(top, b.top), std::min(right, b.right), std::min(bottom, b.bottom)};
}

// Full turns such as 360 or -720 count as upright. The alpha looked at is the command's colour,
// not the sprite's own pixels.
bool FramePlan::UprightAndWhole(const DrawPicture& p) {
    return std::fmod(p.rotation, 360.0f) == 0.0f && (p.fill == FillMethod::None || p.fillAmount >= 1.0f) &&
           OpaqueAlpha(p.color.a) && p.size.x != 0.0f && p.size.y != 0.0f;
}

std::ptrdiff_t FramePlan::FrontCover(const DrawList& frame, float width, float height) {
    const PixelBox area{0.0f, 0.0f, width, height};
    // Later commands are drawn on top, so the search runs from the end and finds the frontmost
    // covering picture.
    for (std::size_t i = frame.size(); i-- > 0;) {
        const DrawCommand& command = frame[i];
        if (command.kind != DrawCommand::Kind::Picture || !command.picture.sprite || !UprightAndWhole(command.picture)) continue;
        Step step;
        Measure(command.picture, step);
        if (step.bounds.Contains(area)) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

void FramePlan::Begin(const DrawList& frame, float width, float height, std::size_t count) {
    steps_.resize(std::min(count, frame.size()));
    area_ = {0.0f, 0.0f, width, height};
    // At least 1, because the costs are divided by it even when the area is empty.
    areaPixels_ = std::max(1.0, static_cast<double>(width) * static_cast<double>(height));
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const DrawCommand& command = frame[i];
        Step& step = steps_[i];
        // resize keeps old steps, and several cases below leave without writing, so last frame's
        // values must go first.
        step = Step{};
        switch (command.kind) {
            case DrawCommand::Kind::Picture:
                if (command.picture.sprite && !ClearAlpha(command.picture.color.a)) Measure(command.picture, step);
                break;
            case DrawCommand::Kind::Rect: {
                const DrawRect& r = command.rect;
                if (ClearAlpha(r.color.a)) break;
                step.bounds = Around(r.center, std::abs(r.size.x) * 0.5f, std::abs(r.size.y) * 0.5f);
                step.pixels = step.bounds.area();
                step.opaque = enabled_ && OpaqueAlpha(r.color.a);
                break;
            }
            case DrawCommand::Kind::Strip: Measure(command.strip, step); break;
            case DrawCommand::Kind::Text:
                // A text may run past its box; only a cover of the whole
                // area hides it for sure. Its pixels are added once drawn.
                if (!command.text.text.empty() && !ClearAlpha(command.text.color.a)) step.bounds = area_;
                break;
        }
    }
}

// Example: in an area 1000 wide, a box from x 100 to 1000 covers from 102 without end. A box 4
// pixels wide or less, clear of the edges, has nothing left after the margins and is dropped.
void FramePlan::AddCover(const PixelBox& box) {
    // Edges on or past the area's edges reach out for ever: what lies
    // beyond the area is not drawn anyway.
    const PixelBox cover{box.left <= area_.left ? -kFar : box.left + kCoverMargin,
                         box.top <= area_.top ? -kFar : box.top + kCoverMargin,
                         box.right >= area_.right ? kFar : box.right - kCoverMargin,
                         box.bottom >= area_.bottom ? kFar : box.bottom - kCoverMargin};
    if (cover.right <= cover.left || cover.bottom <= cover.top) return;
    if (coverCount_ < kMaxCovers) {
        covers_[coverCount_++] = cover;
        return;
    }
    // Full: the largest covers hide the most.
    const float size = box.Intersect(area_).area();
    // Clipping to the area brings the far edges back to finite sizes that can be compared.
    auto smallest = std::min_element(covers_.begin(), covers_.end(), [this](const PixelBox& a, const PixelBox& b) {
        return a.Intersect(area_).area() < b.Intersect(area_).area();
    });
    if (smallest->Intersect(area_).area() < size) *smallest = cover;
}

void FramePlan::Resolve() {
    coverCount_ = 0;
    // Going backwards, covers_ holds just commands drawn after the one being tested, the ones able
    // to hide it.
    for (std::size_t i = steps_.size(); i-- > 0;) {
        Step& step = steps_[i];
        const PixelBox shown = step.bounds.Intersect(area_);
        if (shown.area() <= 0.0f || !enabled_) continue;
        // One cover must contain the whole visible part; two covers side by side do not add up.
        step.hidden = std::any_of(covers_.begin(), covers_.begin() + static_cast<std::ptrdiff_t>(coverCount_),
                                  [&](const PixelBox& cover) { return cover.Contains(shown); });
        if (!step.hidden && step.opaque) AddCover(step.bounds);
    }
    clearHidden_ = std::any_of(covers_.begin(), covers_.begin() + static_cast<std::ptrdiff_t>(coverCount_),
                               [&](const PixelBox& cover) { return cover.Contains(area_); });

    Tally(0, steps_.size());
}

void FramePlan::Tally(std::size_t first, std::size_t end) {
    cost_ = FrameCost{};
    end = std::min(end, steps_.size());
    double blended = 0.0;
    // Commands from end on are charged as a single blended draw of the whole area.
    if (end < steps_.size()) {
        blended += areaPixels_;
        ++cost_.drawn;
    }
    // The clear colour's fill, or the copy standing for the first commands.
    double opaque = clearHidden_ ? 0.0 : areaPixels_;
    if (first > 0 && !clearHidden_) ++cost_.drawn;
    for (std::size_t i = std::min(first, end); i < end; ++i) {
        const Step& step = steps_[i];
        if (step.hidden) {
            ++cost_.hidden;
            continue;
        }
        const float whole = step.bounds.area();
        // Steps without bounds are not counted as drawn, and must not reach the division below.
        if (whole <= 0.0f) continue;
        ++cost_.drawn;
        // Pixels are taken as spread evenly over the bounds: 400 pixels with half the box inside
        // the area count as 200.
        const double pixels = static_cast<double>(step.pixels) * step.bounds.Intersect(area_).area() / whole;
        (step.opaque ? opaque : blended) += pixels;
    }
    // Costs are in whole areas: 1.5 means every pixel of the area written one and a half times on
    // average.
    cost_.blended = blended / areaPixels_;
    cost_.opaque = opaque / areaPixels_;
}

// Adds pixels alone; the text's draw was already counted by Tally through its bounds.
void FramePlan::AddText(float pixels) { cost_.blended += static_cast<double>(pixels) / areaPixels_; }

}  // namespace engine
