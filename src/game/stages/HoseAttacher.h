// HoseAttacher: sits on a hand tool that trails a hose. Whenever the
// tool becomes active it creates a new hose from its template, styles the
// line (colour, width, material) and pins the hose's first point to a fixed
// anchor; every frame it puts the hose's last point on a point that moves
// with the tool. The stages end a hose by deactivating the tool and
// destroying the hose instance by name ("Thread 1(Clone)", ...).
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Prefab.h"

#include <string>

class HoseRenderer;

class HoseAttacher : public engine::Component {
public:
    engine::Ref<engine::GameObject> startingStaticPoint;  // where the hose begins; read once per hose
    engine::Ref<engine::GameObject> endingMovingPoint;    // moves with the tool; the hose ends here
    engine::Prefab hosePrefab;                          // the hose template
    std::string hoseMaterial;                           // the line's look; empty keeps the template's
    engine::Color hoseColor;                            // the line's colour (always drawn opaque)
    float hoseWidth = 0.1f;                             // world units, at both ends

    void OnEnable() override;
    void Update() override;

    // The hose created last, and its moving end (empty before the first activation).
    HoseRenderer* hose() const { return hose_.get(); }
    engine::GameObject* hoseEnd() const { return endPoint.get(); }

    static void Describe(engine::ClassBuilder<HoseAttacher>& c);

private:
    engine::Ref<HoseRenderer> hose_;
    engine::Ref<engine::GameObject> endPoint;
};
