// TouchSystem: the touch step of the frame, for the primary pointer.
// A touch going down first asks the canvases, front to back: the first
// touch-taking image, text or button under the finger takes it, and nothing
// behind it hears of it. A button taken this way clicks when the finger comes
// up on it again. Otherwise the front-most collider under the finger gets it:
// its object's touch-down steps run, then the drag steps every frame the
// finger stays down, then the release steps — on that same object,
// wherever the finger is released. Only what can be seen takes a touch: an
// inactive object, or one with no area on screen (its size, its scale or
// any ancestor's scale zero), is passed over as if it were not there. A
// release the game makes itself (the scene is leaving, Input::touchCancelled)
// runs the release steps too, but clicks no button.
#pragma once

#include "platform/objects/Engine.h"

#include <vector>

namespace engine {

class Button;
class Collider2D;

class TouchSystem final : public EngineSystem {
public:
    void DispatchTouches() override;
    void SceneChanged() override;

    // The front-most touch-taking interface object under a screen point, or nullptr.
    static GameObject* InterfaceObjectAt(Vec2 screen);
    // The object whose collider is front-most under a world point, or nullptr.
    static GameObject* ColliderObjectAt(Vec2 world);

    GameObject* touchedObject() const { return touched_.get(); }

private:
    static void SendTouch(GameObject& object, void (Component::*step)());

    Ref<Button> pressed_;
    Ref<GameObject> touched_;
};

}  // namespace engine
