/*
 * Turns a touch on an object into a method call by name on another object, and offers a brief
 * swelling animation that can be called by name.
 */
#include "game/menus/TouchButton.h"

#include "platform/objects/ClassInfo.h"
#include "platform/time/Routine.h"

namespace {

// The scales are absolute, so the button ends at scale 1 whatever it had before.
engine::Routine Bounce(engine::Transform& button) {
    button.SetLocalScale({1.1f, 1.1f, 1.0f});
    co_await engine::WaitSeconds{0.2f};
    button.SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace

void TouchButton::OnTouchDown() {
    engine::GameObject* target = targetObject.get();
    if (target == nullptr) return;  // a button bound to nothing (a content fault)
    // -1 is the mark for no argument, so it cannot itself be sent; 0 goes through as a real
    // argument.
    if (parameterInt == -1) {
        target->SendMessage(methodName);
    } else {
        target->SendMessage(methodName, parameterInt);
    }
}

void TouchButton::ScaleAnim() { StartRoutine(Bounce(transform())); }

void TouchButton::Describe(engine::ClassBuilder<TouchButton>& c) {
    c.Field("targetObject", &TouchButton::targetObject)
        .Field("methodName", &TouchButton::methodName)
        .Field("parameterInt", &TouchButton::parameterInt)
        .Method("ScaleAnim", &TouchButton::ScaleAnim)
        .Check([](const TouchButton& button, engine::LoadContext& ctx, const std::string& where) {
            const engine::GameObject* target = button.targetObject.get();
            // An unset target passes this check; only a set target that lacks the method is
            // reported.
            if (target == nullptr || target->Answers(button.methodName)) return;
            ctx.Error(where + ".methodName: the button calls \"" + button.methodName + "\"; no component of \"" +
                      target->name() + "\" has that operation");
        });
}
