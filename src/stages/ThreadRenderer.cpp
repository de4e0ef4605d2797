#include "stages/ThreadRenderer.h"

#include "platform/core/ClassInfo.h"

void ThreadRenderer::Start() {
    myThreadRenderer = GetComponent<engine::LineRenderer>();
    length = static_cast<int>(arrayOfThreadPoints.size());
    if (engine::LineRenderer* line = myThreadRenderer.get()) line->SetPositionCount(length);
}

void ThreadRenderer::Update() {
    engine::LineRenderer* line = myThreadRenderer.get();
    if (line == nullptr) return;
    for (int i = 0; i < length; ++i) {
        const engine::GameObject* point = arrayOfThreadPoints[static_cast<std::size_t>(i)].get();
        if (point != nullptr) line->SetPosition(i, point->transform().position());
    }
}

void ThreadRenderer::Describe(engine::ClassBuilder<ThreadRenderer>& c) {
    c.Field("arrayOfThreadPoints", &ThreadRenderer::arrayOfThreadPoints);
}
