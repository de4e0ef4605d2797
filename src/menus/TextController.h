// TextController: a text that slides into place when its scene starts
// (local y -4 within 1 s), stays 3 s and slides away again (local y 587
// within 1 s), from a starting position set in the scene file.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"

#include <string>

class TextController : public engine::Component {
public:
    std::string myString;  // the text shown when the scene starts

    void Start() override;
    // Shows the text and slides it in, then out.
    void DisplayText(std::string showText);

    static void Describe(engine::ClassBuilder<TextController>& c);

private:
    void SlideAway();

    engine::Ref<engine::Text> myText;
};
