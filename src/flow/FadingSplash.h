// FadingSplash: a picture that covers the opening of a scene and fades away: its
// sprite turns clear over 2 s of game time, then the picture's object is
// removed.
#pragma once

#include "platform/core/Component.h"

class FadingSplash : public engine::Component {
public:
    void Start() override;

    static void Describe(engine::ClassBuilder<FadingSplash>& c);
};
