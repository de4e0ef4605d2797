// TrailRenderer: a fading streak behind a moving object (a swipe, a comet).
// It remembers where its object has been over the last `time` seconds of
// game time and draws a smooth strip through those points: at the object
// it has startWidth and startColor, and each point thins and fades towards
// endWidth and endColor as it ages, so the streak shrinks away behind the
// object and vanishes once the object rests. The points are recorded every
// frame and joined by a curve, so a fast swipe looks the same at 30 and at
// 60 frames a second. A fixed ring holds the points: a running trail
// allocates nothing.
//   {"type": "TrailRenderer", "time": 0.25, "startWidth": 0.3, "endWidth": 0,
//    "startColor": "#ffffff", "endColor": "#8fe3ff00", "sortingLayer": "Effects"}
#pragma once

#include "platform/drawing/SpriteRenderer.h"
#include "platform/objects/Component.h"

#include <array>

namespace engine {

class TrailRenderer : public Component, public WorldDrawer {
public:
    TrailRenderer() { AddRoles(kRoleWorldDrawer); }

    float time = 0.25f;               // seconds of game time a point lasts
    float minVertexDistance = 0.02f;  // world units the object must move before a new point
    float startWidth = 0.3f;          // world units, at the object
    float endWidth = 0.0f;            // world units, at a point `time` old
    Color startColor{};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool emitting = true;  // false: no new points; the old ones age away
    int smoothing = 4;     // curve pieces between two recorded points (1 = straight)
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    // Forgets every point.
    void Clear() { count_ = 0; }
    // Recorded points alive now (the object's own place not counted).
    int pointCount() const { return count_; }

    void Start() override;
    // Records the object's place and drops the points that have aged out.
    void Update() override;

    int drawLayer() const override { return sortingLayer.index; }
    int drawOrder() const override { return sortingOrder; }
    void AppendDraws(DrawList& list) const override;

    static void Describe(ClassBuilder<TrailRenderer>& c);

private:
    struct Point {
        Vec2 position;
        double born = 0.0;  // game time
    };
    static constexpr int kCapacity = 128;

    void Record(Vec2 position);
    void DropAged();
    // The i-th point from the newest (0 = the object itself while emitting).
    Point PointAt(int i, Vec2 head) const;

    std::array<Point, kCapacity> ring_{};
    int newest_ = -1;  // ring index of the newest point
    int count_ = 0;
};

}  // namespace engine
