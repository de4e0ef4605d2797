// AdOverlay: how the simulated advertisements look on screen: a banner
// strip along the top, and a full-screen card with a close button that the
// player taps to go back to the game.
#pragma once

#include "platform/core/DrawList.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace app {

// Adds the banner and the card, when they are up, over the frame.
void DrawAds(engine::DrawList& frame);

// Where the card's close button is, in screen pixels (centre, half size).
engine::Vec2 AdCloseButtonCenter();
float AdCloseButtonRadius();

// While a full-screen advertisement is up it covers the game: a finger going
// down on its close button closes it, and no touch or back key reaches the game.
// Runs right after the input system has read the frame's input.
class AdCardInput final : public engine::EngineSystem {
public:
    explicit AdCardInput(engine::InputSystem& input) : input_(input) {}
    void ReadInput() override;

private:
    engine::InputSystem& input_;
};

}  // namespace app
