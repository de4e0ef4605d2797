// ThreadRenderer: sits on a hose template's root and draws the hose's line
// through its points every frame. The first point is pinned where the hose
// begins, the last follows the tool (AttacherObjects moves both); whatever
// moves the points in between belongs to the template.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/LineRenderer.h"

#include <vector>

class ThreadRenderer : public engine::Component {
public:
    // The hose's points in drawing order; at least one.
    std::vector<engine::Ref<engine::GameObject>> arrayOfThreadPoints;

    void Start() override;
    void Update() override;

    // The line renderer on the hose's own object (taken on the first frame).
    engine::LineRenderer* lineRenderer() const { return myThreadRenderer.get(); }

    static void Describe(engine::ClassBuilder<ThreadRenderer>& c);

private:
    engine::Ref<engine::LineRenderer> myThreadRenderer;
    int length = 0;  // the number of points, read once on the first frame
};
