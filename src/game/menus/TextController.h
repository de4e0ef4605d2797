// TextController: a text that slides into place when its scene starts (to
// local y shownY within slideSeconds), stays staysSeconds and slides away
// again (to local y goneY, as fast), from a starting position set in the
// scene file.
#pragma once

#include "platform/drawing/Text.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <string>

class TextController : public engine::Component {
public:
    std::string myString;  // the text shown when the scene starts
    float shownY = 0.0f;        // local y where the text stays
    float goneY = 0.0f;         // local y it leaves to
    float slideSeconds = 0.0f;  // each slide, in and away
    float staysSeconds = 0.0f;  // between the slides

    void Start() override;
    // Shows the text and slides it in, then out.
    void DisplayText(std::string showText);

    static void Describe(engine::ClassBuilder<TextController>& c);

private:
    void SlideAway();

    engine::Ref<engine::Text> myText;
};
