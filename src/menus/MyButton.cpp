/*
 * Turns a touch into a message sent by method name to a target object, and offers a short bounce
 * as a separate action.
 */
#include "menus/MyButton.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Routine.h"

namespace {

engine::Routine Bounce(engine::Transform& button) {
    button.SetLocalScale({1.1f, 1.1f, 1.0f});
    co_await engine::WaitSeconds{0.2f};
    // Returns to scale 1, not to the earlier scale.
    button.SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace

void MyButton::OnTouchDown() {
    engine::GameObject* target = targetObject.get();
    if (target == nullptr) return;  // a button bound to nothing (a content fault)
    // Here -1 means "no argument", so it cannot itself be sent; 0 can.
    if (parameterInt == -1) {
        target->SendMessage(methodName);
    } else {
        target->SendMessage(methodName, parameterInt);
    }
}

void MyButton::ScaleAnim() { StartRoutine(Bounce(transform())); }

void MyButton::Describe(engine::ClassBuilder<MyButton>& c) {
    c.Field("targetObject", &MyButton::targetObject)
        .Field("methodName", &MyButton::methodName)
        .Field("parameterInt", &MyButton::parameterInt)
        .Method("ScaleAnim", &MyButton::ScaleAnim);
}
