// AdOverlay: how the simulated advertisements look on screen: a banner
// strip along the top, and a full-screen card with a close button that the
// player taps to go back to the game.
#pragma once

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"

namespace app {

// Adds the banner and the card, when they are up, over the frame.
void DrawAds(engine::DrawList& frame);

// Where the card's close button is, in screen pixels (centre, half size).
engine::Vec2 AdCloseButtonCenter();
float AdCloseButtonRadius();

}  // namespace app
