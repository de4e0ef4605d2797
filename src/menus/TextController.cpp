/*
 * Moves a text into view and out again as a chain of two tweens: Start finds the Text on its own
 * object and hands over the scene's string, and the end of the first move starts the second.
 */
#include "menus/TextController.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Tween.h"

namespace {
constexpr float kShownY = -4.0f;  // local y where the text stays
constexpr float kGoneY = 587.0f;  // local y it leaves to
}  // namespace

void TextController::Start() {
    myText = GetComponent<engine::Text>();
    DisplayText(myString);
}

void TextController::DisplayText(std::string showText) {
    if (engine::Text* text = myText.get()) text->SetText(std::move(showText));
    engine::Vec3 shown = transform().localPosition();
    shown.y = kShownY;
    engine::Tween::MoveLocal(gameObject(), shown, 1.0f).SetOwner(this).OnComplete([this] { SlideAway(); });
}

void TextController::SlideAway() {
    // Starting from the current position keeps x and z, so the text leaves straight along y.
    engine::Vec3 gone = transform().localPosition();
    gone.y = kGoneY;
    engine::Tween::MoveLocal(gameObject(), gone, 1.0f).SetDelay(3.0f).SetOwner(this);
}

void TextController::Describe(engine::ClassBuilder<TextController>& c) {
    c.Field("myString", &TextController::myString).Method("DisplayText", &TextController::DisplayText);
}
