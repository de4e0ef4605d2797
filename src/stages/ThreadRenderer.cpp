/*
 * Draws a line through a list of objects by copying their positions into a LineRenderer each
 * frame.
 */
#include "stages/ThreadRenderer.h"

#include "platform/core/ClassInfo.h"

#include <algorithm>

void ThreadRenderer::Start() {
    myThreadRenderer = GetComponent<engine::LineRenderer>();
    // Fixes the number of line points; objects added to the list later are not drawn.
    length = static_cast<int>(arrayOfThreadPoints.size());
    if (engine::LineRenderer* line = myThreadRenderer.get()) line->SetPositionCount(length);
}

void ThreadRenderer::Update() {
    engine::LineRenderer* line = myThreadRenderer.get();
    if (line == nullptr) return;
    // The count was read once; a list that has since shrunk is not read past its end.
    const int count = std::min(length, static_cast<int>(arrayOfThreadPoints.size()));
    for (int i = 0; i < count; ++i) {
        const engine::GameObject* point = arrayOfThreadPoints[static_cast<std::size_t>(i)].get();
        // An empty entry is skipped, so its line point keeps its last position.
        if (point != nullptr) line->SetPosition(i, point->transform().position());
    }
}

void ThreadRenderer::Describe(engine::ClassBuilder<ThreadRenderer>& c) {
    c.Field("arrayOfThreadPoints", &ThreadRenderer::arrayOfThreadPoints);
}
