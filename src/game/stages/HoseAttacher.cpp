/*
 * Creates a hose from a template when the component is enabled, gives it its look, and pins its
 * two ends. The first point is placed once, while Update moves the last one every frame, so only
 * that end follows its object.
 */
#include "game/stages/HoseAttacher.h"

#include "game/stages/HoseRenderer.h"
#include "platform/base/Log.h"
#include "platform/drawing/LineRenderer.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"

void HoseAttacher::OnEnable() {
    engine::GameObject* hose = gameObject()->engine().Instantiate(hosePrefab);
    if (hose == nullptr) return;  // the template is missing: already reported, the tool works without a hose
    hose->SetActive(true);
    hose_ = hose->GetComponent<HoseRenderer>();
    HoseRenderer* renderer = hose_.get();
    // Checked before front() and back() below, which are undefined on an empty vector.
    if (renderer == nullptr || renderer->hosePoints.empty()) {
        engine::Log::Error("HoseAttacher on " + gameObject()->name() + ": the template " + hosePrefab.file() +
                           " has no HoseRenderer with points");
        return;
    }
    if (auto* line = hose->GetComponent<engine::LineRenderer>()) {
        // An empty hoseMaterial leaves the template's own material in place; the colour and width
        // are replaced in either case.
        if (!hoseMaterial.empty()) line->material = hoseMaterial;
        // One uniform, fully opaque colour: both ends the same, alpha 1.
        const engine::Color opaque{hoseColor.r, hoseColor.g, hoseColor.b, 1.0f};
        line->startColor = opaque;
        line->endColor = opaque;
        line->startWidth = hoseWidth;
        line->endWidth = hoseWidth;
    }
    engine::GameObject* first = renderer->hosePoints.front().get();
    // Copied a single time: if startingStaticPoint moves later, the hose's start stays behind.
    if (first != nullptr && startingStaticPoint) first->transform().SetPosition(startingStaticPoint->transform().position());
    // Stored last, since Update does nothing until it is set. In a hose with one point this is
    // also the first point, and Update's position then replaces the one set above.
    endPoint = renderer->hosePoints.back();
}

void HoseAttacher::Update() {
    engine::GameObject* end = endPoint.get();
    if (end != nullptr && endingMovingPoint) end->transform().SetPosition(endingMovingPoint->transform().position());
}

void HoseAttacher::Describe(engine::ClassBuilder<HoseAttacher>& c) {
    c.Field("startingStaticPoint", &HoseAttacher::startingStaticPoint)
        .Field("endingMovingPoint", &HoseAttacher::endingMovingPoint)
        .Field("hosePrefab", &HoseAttacher::hosePrefab)
        .Field("hoseMaterial", &HoseAttacher::hoseMaterial)
        .Field("hoseColor", &HoseAttacher::hoseColor)
        .Field("hoseWidth", &HoseAttacher::hoseWidth);
}
