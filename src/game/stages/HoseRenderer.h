// HoseRenderer: sits on a hose template's root and draws the hose's line
// through its points every frame. The first point is pinned where the hose
// begins, the last follows the tool (HoseAttacher moves both); whatever
// moves the points in between belongs to the template.
#pragma once

#include "platform/drawing/LineRenderer.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <vector>

class HoseRenderer : public engine::Component {
public:
    // The hose's points in drawing order; at least one.
    std::vector<engine::Ref<engine::GameObject>> hosePoints;

    void Start() override;
    void Update() override;

    // The line renderer on the hose's own object (taken on the first frame).
    engine::LineRenderer* lineRenderer() const { return line_.get(); }

    static void Describe(engine::ClassBuilder<HoseRenderer>& c);

private:
    engine::Ref<engine::LineRenderer> line_;
    int length = 0;  // the number of points, read once on the first frame
};
