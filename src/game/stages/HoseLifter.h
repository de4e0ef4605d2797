// HoseLifter: sits on touchable objects (a tool that trails a hose).
// A touch going down on it lifts every hose present onto "Drag_Layer", so
// the hose is drawn over the car while the tool is dragged. Nothing puts a
// hose back on its template's layer.
#pragma once

#include "platform/objects/Component.h"

class HoseLifter : public engine::Component {
public:
    void OnTouchDown() override;

    static void Describe(engine::ClassBuilder<HoseLifter>& c);
};
