// FruitThrower: throws the fruit-cutting game's items. While running it
// waits a random pause, then creates a random item template at a random
// spawn point, turned as the point is turned (the item flies off along its
// up direction), and removes the item itemSeconds later.
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Prefab.h"

#include <vector>

class FruitThrower : public engine::Component {
public:
    // Fruit and bomb templates together (each with a Fruit, a dynamic body, a trigger collider).
    std::vector<engine::Prefab> itemTemplates;
    // Where items appear; a point's rotation gives the launch direction.
    std::vector<engine::Ref<engine::GameObject>> spawningPoints;
    float minDelay = 0.0f;  // seconds of game time
    float maxDelay = 0.0f;
    float itemSeconds = 0.0f;  // how long a thrown item stays before it is removed
    // True while the thrower runs (the throwing goes on only while it is set).
    bool isThrowing = false;

    // Starts throwing.
    void StartThrowing();
    // Stops every routine of the thrower at once (a throw being waited for too).
    void StopThrowing();

    static void Describe(engine::ClassBuilder<FruitThrower>& c);

private:
    engine::Routine ThrowLoop();
    void Throw();
};
