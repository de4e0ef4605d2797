/*
 * Shows a text by sliding its object to one height and, after a pause, on to another. DisplayText
 * starts the first move, whose completion calls SlideAway.
 */
#include "game/menus/TextController.h"

#include "platform/objects/ClassInfo.h"
#include "platform/time/Tween.h"

void TextController::Start() {
    // Must come before DisplayText, which writes through this reference; without a text component
    // the object still slides.
    myText = GetComponent<engine::Text>();
    DisplayText(myString);
}

void TextController::DisplayText(std::string showText) {
    if (engine::Text* text = myText.get()) text->SetText(std::move(showText));
    engine::Vec3 shown = transform().localPosition();
    shown.y = shownY;
    engine::Tween::MoveLocal(gameObject(), shown, slideSeconds).SetOwner(this).OnComplete([this] { SlideAway(); });
}

void TextController::SlideAway() {
    engine::Vec3 gone = transform().localPosition();
    gone.y = goneY;
    // The pause is the tween's delay: with slideSeconds 0.5 and staysSeconds 2, leaving begins at
    // 2.5 seconds and ends at 3.
    engine::Tween::MoveLocal(gameObject(), gone, slideSeconds).SetDelay(staysSeconds).SetOwner(this);
}

void TextController::Describe(engine::ClassBuilder<TextController>& c) {
    c.Field("myString", &TextController::myString)
        .Field("shownY", &TextController::shownY)
        .Field("goneY", &TextController::goneY)
        .Field("slideSeconds", &TextController::slideSeconds, 0.0f, 60.0f)
        .Field("staysSeconds", &TextController::staysSeconds, 0.0f, 60.0f)
        .Method("DisplayText", &TextController::DisplayText);
}
