#include "platform/sdl/StaticLayer.h"

namespace engine {

namespace {

bool SamePicture(const DrawPicture& a, const DrawPicture& b) {
    return a.sprite == b.sprite && a.center.x == b.center.x && a.center.y == b.center.y && a.size.x == b.size.x &&
           a.size.y == b.size.y && a.rotation == b.rotation && a.color == b.color && a.flipX == b.flipX &&
           a.flipY == b.flipY && a.fill == b.fill && a.fillAmount == b.fillAmount && a.fillOrigin == b.fillOrigin &&
           a.fillClockwise == b.fillClockwise;
}

bool SameRect(const DrawRect& a, const DrawRect& b) {
    return a.center.x == b.center.x && a.center.y == b.center.y && a.size.x == b.size.x && a.size.y == b.size.y &&
           a.color == b.color;
}

bool Keepable(const DrawCommand& command) {
    return command.kind == DrawCommand::Kind::Picture || command.kind == DrawCommand::Kind::Rect;
}

}  // namespace

bool StaticLayer::Same(const DrawCommand& command, const Seen& seen) {
    if (command.kind != seen.kind) return false;
    return command.kind == DrawCommand::Kind::Picture ? SamePicture(command.picture, seen.picture)
                                                      : SameRect(command.rect, seen.rect);
}

double StaticLayer::Blending(const FramePlan& plan, std::size_t first, std::size_t end) {
    double blended = 0.0;
    for (std::size_t i = first; i < end; ++i) {
        const FramePlan::Step& step = plan.step(i);
        if (!step.hidden && !step.opaque) blended += step.pixels;
    }
    return blended;
}

StaticLayer::Use StaticLayer::Next(const DrawList& frame, const FramePlan& plan, std::size_t textureReplacements) {
    // The leading pictures and rectangles, and how many of them are as
    // they were in the last frame.
    std::size_t leading = 0;
    while (leading < frame.size() && Keepable(frame[leading])) ++leading;
    std::size_t same = 0;
    while (same < leading && same < seen_.size() && Same(frame[same], seen_[same])) ++same;
    seen_.resize(leading);
    for (std::size_t i = same; i < leading; ++i) {
        Seen& s = seen_[i];
        s.kind = frame[i].kind;
        if (s.kind == DrawCommand::Kind::Picture) {
            s.picture = frame[i].picture;
        } else {
            s.rect = frame[i].rect;
        }
    }
    const bool settled = same > 0 && same == lastSame_;
    lastSame_ = same;

    if (kept_ > 0 && (same < kept_ || textureReplacements != replacementsAtKeep_)) kept_ = 0;  // something in it changed
    Use use;
    if (kept_ > 0 && !(settled && same > kept_)) {
        use.count = kept_;
        return use;
    }
    // None kept, or more has settled than is kept: keep what has settled,
    // when it is worth a picture of the area (or drawing it anew).
    const double area = plan.areaPixels();
    const bool worth = kept_ == 0 ? Blending(plan, 0, same) >= kWorthBlending * area
                                  : Blending(plan, kept_, same) >= kWorthGrowing * area;
    if (settled && worth) {
        kept_ = same;
        replacementsAtKeep_ = textureReplacements;
        use.count = kept_;
        use.redraw = true;
    } else if (kept_ > 0) {
        use.count = kept_;
    }
    return use;
}

}  // namespace engine
