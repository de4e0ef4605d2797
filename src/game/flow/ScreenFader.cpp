/*
 * Moves one opacity value, `a`, up or down in OnGUI and draws the cover with it. TurnFade only
 * changes the direction, so a fade turned halfway continues from the opacity it has reached.
 */
#include "game/flow/ScreenFader.h"

#include "platform/drawing/GUI.h"
#include "platform/drawing/Screen.h"
#include "platform/objects/ClassInfo.h"
#include "platform/time/Time.h"

#include <algorithm>

void ScreenFader::Awake() { instance = this; }

void ScreenFader::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ScreenFader::OnSceneResumed() {
    instance = this;
    a = 1.0f;
    FadingDirection = -1;
}

void ScreenFader::TurnFade(int direction) { FadingDirection = direction; }

void ScreenFader::OnGUI() {
    // With a FadingSpeed of 0.8 and a step of 0.02 s the opacity changes by 0.016.
    a += static_cast<float>(FadingDirection) * FadingSpeed * engine::Time::deltaTime();
    // Without the limit, `a` would run on past 0 or 1 and a turned fade would start late.
    a = std::clamp(a, 0.0f, 1.0f);
    engine::GUI::color.a = a;
    engine::GUI::depth = Depth;
    engine::GUI::DrawTexture({0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())},
                             FadingTexture);
}

void ScreenFader::Describe(engine::ClassBuilder<ScreenFader>& c) {
    c.Field("FadingTexture", &ScreenFader::FadingTexture)
        .Field("FadingSpeed", &ScreenFader::FadingSpeed, 0.0f, 60.0f)
        .Field("a", &ScreenFader::a)
        .Field("Depth", &ScreenFader::Depth)
        .Field("FadingDirection", &ScreenFader::FadingDirection)
        .Method("TurnFade", &ScreenFader::TurnFade);
}
