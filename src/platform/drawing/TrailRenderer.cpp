/*
 * Update records where the object has been in a ring, and AppendDraws turns the ring into one
 * strip of positions, widths and colours. The points run backwards from newest_, count_ of them,
 * so lowering count_ is enough to forget the oldest. While emitting, the object's current place
 * goes in front as a point that is not stored, which keeps the strip attached to the object
 * between recordings.
 */
#include "platform/drawing/TrailRenderer.h"

#include "platform/drawing/Screen.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

namespace {

// Catmull-Rom through p1..p2, with p0 and p3 as the neighbours.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        // Gives exactly b at t = 0 and c at t = 1, so neighbouring pieces meet at the recorded
        // points.
        return 0.5f * (2.0f * b + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (-a + 3.0f * b - 3.0f * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace

void TrailRenderer::Start() {
    Clear();
    if (emitting) Record(transform().position().xy());
}

void TrailRenderer::Update() {
    // Comes before the emitting test so that old points still age away after emitting is switched
    // off.
    DropAged();
    if (!emitting) return;
    const Vec2 here = transform().position().xy();
    // The empty test must come first, since newest_ starts at -1. The distance is taken from the
    // last recorded point, not the last frame, so slow movement adds up until it reaches the
    // minimum.
    if (count_ == 0 || Length(here - ring_[static_cast<std::size_t>(newest_)].position) >= minVertexDistance) Record(here);
}

void TrailRenderer::Record(Vec2 position) {
    // Goes from -1 to 0 on the first point and from 127 back to 0 later; in a full ring this
    // overwrites the oldest point.
    newest_ = (newest_ + 1) % kCapacity;
    ring_[static_cast<std::size_t>(newest_)] = {position, Time::time()};
    count_ = std::min(count_ + 1, kCapacity);
}

void TrailRenderer::DropAged() {
    const double now = Time::time();
    while (count_ > 0) {
        // With newest_ 2 and count_ 5 this is 126: the points lie at 126, 127, 0, 1 and 2. Adding
        // kCapacity keeps the remainder from going negative.
        const int oldest = (newest_ - count_ + 1 + kCapacity) % kCapacity;
        // Points are stored in order of time, so the first one still young enough ends the search.
        if (now - ring_[static_cast<std::size_t>(oldest)].born <= static_cast<double>(time)) break;
        --count_;
    }
}

// The caller keeps i below the number of points, counting the object's own place while emitting;
// nothing is checked here.
TrailRenderer::Point TrailRenderer::PointAt(int i, Vec2 head) const {
    if (emitting) {
        if (i == 0) return {head, Time::time()};
        --i;
    }
    return ring_[static_cast<std::size_t>((newest_ - i + kCapacity) % kCapacity)];
}

void TrailRenderer::AppendDraws(DrawList& list) const {
    const int points = count_ + (emitting ? 1 : 0);
    // A strip needs two points, and a positive time is needed for the division in put.
    if (points < 2 || time <= 0.0f) return;
    const Vec2 head = transform().position().xy();
    // An object at rest on its one remaining point: there is no streak to draw.
    if (points == 2 && emitting && Length(head - PointAt(1, head).position) < minVertexDistance) return;
    const int pieces = std::max(1, smoothing);
    // Three points with 4 pieces between them give 2 * 4 + 1 = 9 vertices. The put calls below
    // must come to exactly this number, because put writes by index into the resized arrays.
    const auto total = static_cast<std::size_t>((points - 1) * pieces + 1);
    const float ppu = Camera::PixelsPerUnit();
    const double now = Time::time();

    DrawStrip& strip = list.Add(DrawCommand::Kind::Strip).strip;
    strip.points.resize(total);
    strip.widths.resize(total);
    strip.colors.resize(total);
    strip.material.clear();
    std::size_t out = 0;
    // One vertex of the strip: thinner and fainter the older the moment it marks.
    auto put = [&](Vec2 position, double born) {
        // With time 0.25, a moment 0.1 seconds old has age 0.4, which makes the default width 0.3
        // + (0 - 0.3) * 0.4 = 0.18 world units.
        const float age = std::clamp(static_cast<float>((now - born) / static_cast<double>(time)), 0.0f, 1.0f);
        strip.points[out] = Camera::WorldToScreen(position);
        strip.widths[out] = Lerp(startWidth, endWidth, age) * ppu;
        strip.colors[out] = Lerp(startColor, endColor, age);
        ++out;
    };
    for (int i = 0; i + 1 < points; ++i) {
        const Point a = PointAt(i, head);
        const Point b = PointAt(i + 1, head);
        // The ends of the trail have no outer neighbour, so the end point itself stands in for it.
        const Vec2 before = i > 0 ? PointAt(i - 1, head).position : a.position;
        const Vec2 after = i + 2 < points ? PointAt(i + 2, head).position : b.position;
        for (int k = 0; k < pieces; ++k) {
            // Stays below 1, because the next pair starts with that point; the very last point is
            // put after the loop. The birth time is blended by the same t, so width and colour
            // change evenly along the curve.
            const float t = static_cast<float>(k) / static_cast<float>(pieces);
            put(CatmullRom(before, a.position, b.position, after, t), a.born + (b.born - a.born) * static_cast<double>(t));
        }
    }
    const Point last = PointAt(points - 1, head);
    put(last.position, last.born);
}

void TrailRenderer::Describe(ClassBuilder<TrailRenderer>& c) {
    c.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("smoothing", &TrailRenderer::smoothing)
        .Field("sortingLayer", &TrailRenderer::sortingLayer)
        .Field("sortingOrder", &TrailRenderer::sortingOrder);
}

}  // namespace engine
