#include "game/flow/FadeOutLoad.h"

#include "game/flow/ScreenFader.h"
#include "platform/input/Input.h"
#include "platform/objects/Engine.h"

engine::Routine FadeOutThenLoad(float gameSeconds, std::function<void()> load) {
    co_await engine::WaitSeconds(gameSeconds);
    // The scene is leaving: whatever a finger holds is let go now and goes
    // home, and no touch reaches the scene until the next one is in.
    auto* input = engine::Engine::Current().FindSystem<engine::InputSystem>();
    if (input != nullptr) input->ReleaseUntilSceneChange();
    if (ScreenFader* fader = ScreenFader::instance) {
        fader->TurnFade(1);
        co_await engine::WaitRealSeconds(fader->FadingSpeed);
    } else if (input != nullptr) {
        co_await engine::NextFrame();  // the scene sees the release before it goes
    }
    load();
}
