// AdOverlay: how the simulated advertisements look on screen: a banner
// strip along the top, and a full-screen card with a close button that the
// player taps to go back to the game.
#pragma once

#include "platform/base/Math.h"
#include "platform/drawing/DrawList.h"
#include "platform/input/Input.h"
#include "platform/objects/Engine.h"

namespace app {

// Adds the banner and the card, when they are up, over the frame.
void DrawAds(engine::DrawList& frame);

// Where the card's close button is, in screen pixels (centre, and the
// radius of its round target: 0.7 world units, a finger-sized 1.4 across).
engine::Vec2 AdCloseButtonCenter();
float AdCloseButtonRadius();

// Real-time seconds after the card goes (closed by a finger or by itself)
// during which a new touch reaches nothing: a child tapping at the card as
// it vanishes must not land on the game's buttons under it.
inline constexpr double kAdCardAfterGuardSeconds = 0.4;

// While a full-screen advertisement is up it covers the game: a finger going
// down on its close button closes it, and no touch or back key reaches the
// game; the finger that closed it, and touches in the moment after it goes,
// reach nothing either. Runs right after the input system has read the
// frame's input.
class AdCardInput final : public engine::EngineSystem {
public:
    explicit AdCardInput(engine::InputSystem& input) : input_(input) {}
    void ReadInput() override;

private:
    engine::InputSystem& input_;
    bool wasShown_ = false;
    double guardUntil_ = 0.0;  // real time
};

}  // namespace app
