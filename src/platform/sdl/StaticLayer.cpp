/*
 * Decides for each frame how many commands at its start and at its end can be shown from kept
 * pictures instead of being drawn again. Both ends are compared with what was remembered from the
 * frame before, and a run is kept once its unchanged length has held for two comparisons and its
 * blending is costly enough. The back is settled first, because the front may only use commands
 * the back leaves over. Next has to run once per frame, in order, since each call replaces what
 * the following one compares with.
 */
#include "platform/sdl/StaticLayer.h"

#include <algorithm>

namespace engine {

namespace {

// Positions and sizes are compared exactly, so even the smallest movement counts as a change.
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

bool KeepableInFront(const DrawCommand& command) {
    return Keepable(command) || command.kind == DrawCommand::Kind::Text;
}

}  // namespace

bool StaticLayer::Same(const DrawCommand& command, const void* textId, const Seen& seen) {
    if (command.kind != seen.kind) return false;
    switch (command.kind) {
        case DrawCommand::Kind::Picture: return SamePicture(command.picture, seen.picture);
        case DrawCommand::Kind::Rect: return SameRect(command.rect, seen.rect);
        case DrawCommand::Kind::Text:
            // The rendered picture's id stands for the wording, which is not compared itself. A
            // null id matches nothing, not even another null, so such a text ends the unchanged
            // run.
            return textId != nullptr && textId == seen.textId && command.text.center.x == seen.textCenter.x &&
                   command.text.center.y == seen.textCenter.y && command.text.boxSize.x == seen.textBox.x &&
                   command.text.boxSize.y == seen.textBox.y && command.text.color == seen.textColor;
        case DrawCommand::Kind::Strip: break;
    }
    return false;
}

// Fields of the other kinds keep their old values; Same tests the kind first and so never reads
// them.
void StaticLayer::Remember(const DrawCommand& command, const void* textId, Seen& seen) {
    seen.kind = command.kind;
    if (command.kind == DrawCommand::Kind::Picture) seen.picture = command.picture;
    if (command.kind == DrawCommand::Kind::Rect) seen.rect = command.rect;
    seen.textId = textId;
    if (command.kind == DrawCommand::Kind::Text) {
        seen.textCenter = command.text.center;
        seen.textBox = command.text.boxSize;
        seen.textColor = command.text.color;
    }
}

double StaticLayer::Blending(const FramePlan& plan, std::size_t first, std::size_t end) {
    double blended = 0.0;
    for (std::size_t i = first; i < end; ++i) {
        const FramePlan::Step& step = plan.step(i);
        // Only blended pixels count as a saving: blended steps of 100 and 30 pixels with an opaque
        // one of 50 between them give 130.
        if (!step.hidden && !step.opaque) blended += step.pixels;
    }
    return blended;
}

StaticLayer::Use StaticLayer::Next(const DrawList& frame, const FramePlan& plan, std::size_t textureReplacements,
                                   const std::vector<const void*>& textIds) {
    Use use = NextBack(frame, plan, textureReplacements);
    NextFront(frame, plan, textureReplacements, textIds, use.count, use);
    return use;
}

StaticLayer::Use StaticLayer::NextBack(const DrawList& frame, const FramePlan& plan, std::size_t textureReplacements) {
    // The leading pictures and rectangles, and how many of them are as
    // they were in the last frame.
    std::size_t leading = 0;
    while (leading < frame.size() && Keepable(frame[leading])) ++leading;
    std::size_t same = 0;
    while (same < leading && same < seen_.size() && Same(frame[same], nullptr, seen_[same])) ++same;
    // Entries below `same` already equal this frame's commands, so only those after them are
    // written again.
    seen_.resize(leading);
    for (std::size_t i = same; i < leading; ++i) Remember(frame[i], nullptr, seen_[i]);
    // Five unchanged commands give `same` as 0, 5, 5 over three frames, so they settle on the
    // third. A run whose length still varies is not kept.
    const bool settled = same > 0 && same == lastSame_;
    lastSame_ = same;

    if (kept_ > 0 && (same < kept_ || textureReplacements != replacementsAtKeep_)) kept_ = 0;  // something in it changed
    Use use;
    // The frame's size means no front layer; NextFront lowers it when one is kept.
    use.frontFrom = frame.size();
    if (kept_ > 0 && !(settled && same > kept_)) {
        use.count = kept_;
        return use;
    }
    // None kept, or more has settled than is kept: keep what has settled,
    // when it is worth a picture of the area (or drawing it anew).
    const double area = plan.areaPixels();
    // A first picture is judged by all it would hold, a larger one only by the blending of the
    // commands it adds.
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

void StaticLayer::NextFront(const DrawList& frame, const FramePlan& plan, std::size_t textureReplacements,
                            const std::vector<const void*>& textIds, std::size_t backCount, Use& use) {
    const std::size_t n = frame.size();
    std::size_t trailing = 0;
    while (trailing < n && KeepableInFront(frame[n - 1 - trailing])) ++trailing;
    std::size_t same = 0;
    // Entry j is counted from the frame's end, so commands added or removed further forward do not
    // shift the comparison: with n = 10, entry 0 is command 9 and entry 3 is command 6.
    while (same < trailing && same < seenFront_.size() &&
           Same(frame[n - 1 - same], textIds[n - 1 - same], seenFront_[same])) {
        ++same;
    }
    seenFront_.resize(trailing);
    for (std::size_t j = same; j < trailing; ++j) Remember(frame[n - 1 - j], textIds[n - 1 - j], seenFront_[j]);
    // Never over the back picture's commands.
    same = std::min(same, n - std::min(n, backCount));
    // Settling is judged after the cut to what the back leaves. With n = 10 and 7 in the back, a
    // run of 5 becomes 3; a kept front of 5 is then dropped below and has to settle again.
    const bool settled = same > 0 && same == lastSameFront_;
    lastSameFront_ = same;

    if (keptFront_ > 0 && (same < keptFront_ || textureReplacements != replacementsAtFront_)) keptFront_ = 0;
    // Unlike the back, a kept front does not grow: a longer run is taken up only after the present
    // one has been dropped.
    if (keptFront_ == 0 && settled && Blending(plan, n - same, n) >= kWorthFront * plan.areaPixels()) {
        keptFront_ = same;
        replacementsAtFront_ = textureReplacements;
        use.frontRedraw = true;
    }
    use.frontFrom = n - keptFront_;
}

}  // namespace engine
