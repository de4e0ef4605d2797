// FadingSplash: a picture that covers the opening of a scene and fades away: its
// sprite turns clear over fadeSeconds of game time, then the picture's object
// is removed.
#pragma once

#include "platform/objects/Component.h"

class FadingSplash : public engine::Component {
public:
    float fadeSeconds = 0.0f;

    void Start() override;

    static void Describe(engine::ClassBuilder<FadingSplash>& c);
};
