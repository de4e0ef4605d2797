// Button: a control on a canvas that runs its bound operations when a
// finger taps it (goes down on it and comes up on it). The touch area is the
// image on the same object (or `size`). A button that is not interactable
// still takes the touch (nothing behind it gets it) but runs nothing, and
// its image is drawn greyed.
//   {"type": "Button", "onClick": [
//      {"target": "Manager", "component": "MainMenuManager", "method": "Playbtn"},
//      {"target": "Manager", "component": "Sound", "method": "PlaySound", "arg": "Button"}]}
// "arg" may be an integer, a float, true/false, a string or {"object": "Path"};
// without "component" the operation runs on every component of the target that has it.
#pragma once

#include "platform/drawing/Image.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <string>
#include <vector>

namespace engine {

struct ButtonBinding {
    Ref<GameObject> target;
    std::string component;  // class name; empty = every component that has the method
    std::string method;
    Arg arg;
    Ref<GameObject> argObject;  // when the argument is an object
    bool hasObjectArg = false;
};

template <>
struct FieldCodec<ButtonBinding> {
    static void Read(const nlohmann::json& j, ButtonBinding& v, LoadContext& ctx, const std::string& where);
};

class Button : public Component {
public:
    bool interactable = true;
    std::vector<ButtonBinding> onClick;
    Vec2 size{0.0f, 0.0f};  // touch area when there is no image, canvas units
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};
    Color pressedTint{0.85f, 0.85f, 0.85f, 1.0f};

    void SetInteractable(bool on) { interactable = on; }
    // Runs the bound operations in order (what a tap does).
    void Click();
    // Adds an operation from code (tests, pop-ups built at run time).
    void AddListener(GameObject* target, std::string component, std::string method, Arg arg = {});

    // Where the button takes touches, on the canvas.
    CanvasRect touchRect() const;
    // The tint its image is drawn with now.
    Color currentTint() const;
    bool pressed() const { return pressed_; }

    static void Describe(ClassBuilder<Button>& c);

private:
    friend class TouchSystem;
    bool pressed_ = false;
};

}  // namespace engine
