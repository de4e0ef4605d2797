/*
 * Hangs a new hose on its object each time that object is enabled, then keeps the hose's far end
 * on a moving point. OnEnable creates and styles the instance and places its first point, while
 * Update moves only the last one. The two share endPoint, which OnEnable sets as its final step,
 * so Update has nothing to move until a first hose has been set up.
 */
#include "stages/AttacherObjects.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/LineRenderer.h"
#include "platform/core/Log.h"
#include "stages/ThreadRenderer.h"

void AttacherObjects::OnEnable() {
    engine::GameObject* hose = gameObject()->engine().Instantiate(ThreadPrefab);
    if (hose == nullptr) return;  // the template is missing: already reported, the tool works without a hose
    hose->SetActive(true);
    threadUsing = hose->GetComponent<ThreadRenderer>();
    ThreadRenderer* thread = threadUsing.get();
    // front() and back() below need at least one point, so an empty list has to end the setup
    // here.
    if (thread == nullptr || thread->arrayOfThreadPoints.empty()) {
        engine::Log::Error("AttacherObjects on " + gameObject()->name() + ": the template " + ThreadPrefab.file() +
                           " has no ThreadRenderer with points");
        return;
    }
    if (auto* line = hose->GetComponent<engine::LineRenderer>()) {
        // An empty material name keeps the template's own material.
        if (!threadMaterial.empty()) line->material = threadMaterial;
        // One uniform, fully opaque colour: both ends the same, alpha 1.
        const engine::Color opaque{threadColor.r, threadColor.g, threadColor.b, 1.0f};
        line->startColor = opaque;
        line->endColor = opaque;
        line->startWidth = threadWidth;
        line->endWidth = threadWidth;
    }
    engine::GameObject* first = thread->arrayOfThreadPoints.front().get();
    // Done once per hose: a starting point that moves later does not pull the hose's beginning
    // along.
    if (first != nullptr && startingStaticPoint) first->transform().SetPosition(startingStaticPoint->transform().position());
    endPoint = thread->arrayOfThreadPoints.back();
}

void AttacherObjects::Update() {
    engine::GameObject* end = endPoint.get();
    if (end != nullptr && endingMovingPoint) end->transform().SetPosition(endingMovingPoint->transform().position());
}

void AttacherObjects::Describe(engine::ClassBuilder<AttacherObjects>& c) {
    c.Field("startingStaticPoint", &AttacherObjects::startingStaticPoint)
        .Field("endingMovingPoint", &AttacherObjects::endingMovingPoint)
        .Field("ThreadPrefab", &AttacherObjects::ThreadPrefab)
        .Field("threadMaterial", &AttacherObjects::threadMaterial)
        .Field("threadColor", &AttacherObjects::threadColor)
        .Field("threadWidth", &AttacherObjects::threadWidth);
}
