/*
 * On touch down, moves the line of every object tagged "Thread" to one sorting layer.
 */
#include "stages/HoseLifter.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/LineRenderer.h"

void HoseLifter::OnTouchDown() {
    // Looked up at the first touch and then shared by all instances.
    static const int dragLayer = engine::SortingLayer::IndexOf("Drag_Layer");
    for (engine::GameObject* hose : engine::GameObject::FindGameObjectsWithTag("Thread")) {
        if (auto* line = hose->GetComponent<engine::LineRenderer>()) line->sortingLayer.index = dragLayer;
    }
}

void HoseLifter::Describe(engine::ClassBuilder<HoseLifter>&) {}
