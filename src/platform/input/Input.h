// Input: the primary pointer (mouse or first finger), the back key and the
// multi-touch switch, as game code reads them each frame.
//   if (Input::GetMouseButtonDown()) start = Camera::ScreenToWorld(Input::mousePosition());
// The values change only at the frame's input step; backends and the
// headless runner feed raw state through InputSystem.
#pragma once

#include "platform/base/Math.h"
#include "platform/objects/Engine.h"

namespace engine {

class Input {
public:
    static bool GetMouseButtonDown() { return down_; }  // went down this frame
    static bool GetMouseButton() { return held_; }      // held (also in the frame it went down)
    static bool GetMouseButtonUp() { return up_; }      // released this frame
    // Released this frame by the game, not by the finger: the scene is
    // leaving (InputSystem::ReleaseUntilSceneChange). What the touch held
    // goes home as on any release; a button it pressed does not click.
    static bool touchCancelled() { return cancelled_; }
    static Vec2 mousePosition() { return position_; }   // screen pixels, y down
    static bool GetBackKey() { return backHeld_; }      // the back key (Escape) is held
    static bool GetBackKeyDown() { return backDown_; }  // went down this frame
    static bool multiTouchEnabled() { return multiTouch_; }
    static void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

private:
    friend class InputSystem;
    static inline bool down_ = false, held_ = false, up_ = false, cancelled_ = false;
    static inline bool backHeld_ = false, backDown_ = false;
    static inline bool multiTouch_ = true;
    static inline Vec2 position_{};
};

// Something that stands between the finger and the game (assisted play):
// at every input step it is told what the finger does and says what the
// game sees, so the game cannot tell its touches from the finger's.
class PointerFilter {
public:
    virtual ~PointerFilter() = default;
    // `held` and `position`: the finger as read this frame (a press quicker
    // than a frame counts as held); left as they are or changed.
    virtual void Filter(bool& held, Vec2& position) = 0;
};

// Takes raw input from a backend or a script and turns it into the
// frame's Input values at the input step.
class InputSystem final : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

    // Raw state: the primary pointer is held (or not) at a screen point.
    void SetPointer(bool held, Vec2 screen);
    void SetPointerPosition(Vec2 screen);
    void SetBackKey(bool held);
    bool pointerHeld() const { return rawHeld_; }
    Vec2 pointerPosition() const { return rawPosition_; }

    // Put between the finger and the game from the next input step (nullptr: none).
    void SetPointerFilter(PointerFilter* filter) { filter_ = filter; }

    void ReadInput() override;
    // Hides this frame's pointer and back key from the game (something
    // covers the screen).
    void Suppress();
    // The scene is about to go (its screen fades out before a direct scene
    // change). At the next input step a finger that is down is released as
    // far as the game knows (Input::touchCancelled), and from then on no
    // touch reaches the game until the scene has changed; a finger still
    // down then stays unseen until it is lifted. So nothing is held while a
    // scene sleeps or goes, whatever the finger does meanwhile.
    void ReleaseUntilSceneChange();
    bool releasingUntilSceneChange() const { return leaving_; }
    // A scene was loaded or woken (or its load refused): it starts with no
    // finger down; one still down stays unseen until it is lifted.
    void SceneChanged() override;

private:
    bool rawHeld_ = false;
    bool rawBack_ = false;
    bool pressLatched_ = false;  // went down since the last frame
    bool backLatched_ = false;
    bool swallowed_ = false;     // suppressed: hidden until released
    bool leaving_ = false;       // no touch reaches the game until the scene changes
    bool filterHeld_ = false;    // what the pointer filter made of the finger, last input step
    bool filterSwallowed_ = false;  // the filter's finger is hidden until it lifts
    bool backSwallowed_ = false;
    Vec2 rawPosition_{};
    PointerFilter* filter_ = nullptr;
};

}  // namespace engine
