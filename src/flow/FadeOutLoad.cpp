/*
 * Runs the scene change as a coroutine, looking up the fader only after the first wait ends.
 */
#include "flow/FadeOutLoad.h"

#include "flow/ScreenFader.h"

engine::Routine FadeOutThenLoad(float gameSeconds, std::function<void()> load) {
    co_await engine::WaitSeconds(gameSeconds);
    if (ScreenFader* fader = ScreenFader::instance) {
        fader->TurnFade(1);
        co_await engine::WaitRealSeconds(fader->FadingSpeed);
    }
    load();
}
