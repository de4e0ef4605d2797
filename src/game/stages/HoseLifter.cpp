/*
 * Puts the line of each object found under the tag "Thread" on "Drag_Layer" at touch down; the
 * layer's index is looked up on the first touch and kept.
 */
#include "game/stages/HoseLifter.h"

#include "platform/drawing/LineRenderer.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/GameObject.h"

void HoseLifter::OnTouchDown() {
    static const int dragLayer = engine::SortingLayer::IndexOf("Drag_Layer");
    for (engine::GameObject* hose : engine::GameObject::FindGameObjectsWithTag("Thread")) {
        if (auto* line = hose->GetComponent<engine::LineRenderer>()) line->sortingLayer.index = dragLayer;
    }
}

void HoseLifter::Describe(engine::ClassBuilder<HoseLifter>&) {}
