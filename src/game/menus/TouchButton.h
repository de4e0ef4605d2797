// TouchButton: makes any scene object with a collider a button. A touch going
// down on the collider calls the method `methodName` on every component of
// `targetObject`, with `parameterInt` as its argument, or with none when
// `parameterInt` is -1. Bound entirely in the scene file, e.g. the jack's
// handle: {"type": "TouchButton", "targetObject": "Manager", "methodName": "HandlePressed"}.
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <string>

class TouchButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetObject;  // whose components receive the call
    std::string methodName;                        // the method to call; a missing one is reported
    int parameterInt = -1;                         // the argument; -1 calls without one

    void OnTouchDown() override;
    // A short press animation: 1.1 times bigger for 0.2 s of game time.
    void ScaleAnim();

    static void Describe(engine::ClassBuilder<TouchButton>& c);
};
