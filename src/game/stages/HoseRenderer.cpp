#include "game/stages/HoseRenderer.h"

#include "platform/objects/ClassInfo.h"

#include <algorithm>

void HoseRenderer::Start() {
    line_ = GetComponent<engine::LineRenderer>();
    length = static_cast<int>(hosePoints.size());
    if (engine::LineRenderer* line = line_.get()) line->SetPositionCount(length);
}

void HoseRenderer::Update() {
    engine::LineRenderer* line = line_.get();
    if (line == nullptr) return;
    // The count was read once; a list that has since shrunk is not read past its end.
    const int count = std::min(length, static_cast<int>(hosePoints.size()));
    for (int i = 0; i < count; ++i) {
        const engine::GameObject* point = hosePoints[static_cast<std::size_t>(i)].get();
        if (point != nullptr) line->SetPosition(i, point->transform().position());
    }
}

void HoseRenderer::Describe(engine::ClassBuilder<HoseRenderer>& c) {
    c.Field("hosePoints", &HoseRenderer::hosePoints);
}
