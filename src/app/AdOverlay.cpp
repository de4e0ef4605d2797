/*
 * Draws the simulated advertisements over a finished frame and keeps input from the game while a
 * full-screen one is up. Both halves ask the current AdsSystem what is showing, and both take the
 * close button's place from the same two functions. Drawing changes nothing; the input half
 * remembers whether a card was up, so it can go on blocking for a moment afterwards.
 */
#include "app/AdOverlay.h"

#include "platform/ads/AdLayout.h"
#include "platform/ads/AdsSystem.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/drawing/Screen.h"
#include "platform/time/Time.h"

namespace app {

namespace {
void AddRect(engine::DrawList& frame, engine::Vec2 center, engine::Vec2 size, engine::Color color) {
    engine::DrawRect& r = frame.Add(engine::DrawCommand::Kind::Rect).rect;
    r.center = center;
    r.size = size;
    r.color = color;
}

// The box grows with the text: size 10 gives a box 200 wide and 15 high, centred on the given
// point.
void AddText(engine::DrawList& frame, const char* text, engine::Vec2 center, float size, engine::Color color) {
    engine::DrawText& t = frame.Add(engine::DrawCommand::Kind::Text).text;
    t.text = text;
    t.font = "ComicNeue-Bold.otf";
    t.pixelSize = size;
    t.center = center;
    t.boxSize = {size * 20.0f, size * 1.5f};
    t.color = color;
    t.align = engine::TextAlign::Center;
}
}  // namespace

// The card is 60 % of the screen, centred; its close button sits on its
// top-right corner, well inside the screen and away from the game's corner
// controls.
engine::Vec2 AdCloseButtonCenter() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The card's right edge is at 80 % of the width and its top at 20 % of the height. The centre
    // moves half a radius inwards from that corner: at 1920 x 1080 with radius 70 it is (1501,
    // 251).
    return {w * 0.8f - AdCloseButtonRadius() * 0.5f, h * 0.2f + AdCloseButtonRadius() * 0.5f};
}

float AdCloseButtonRadius() { return engine::Camera::PixelsPerUnit() * 0.7f; }

void AdCardInput::ReadInput() {
    engine::AdsSystem* ads = engine::AdsSystem::Current();
    const bool shown = ads != nullptr && ads->fullScreenAdShown();
    const double now = engine::Time::realtime();
    if (!shown) {
        // Set only on the first frame without the card; clearing wasShown_ below stops later
        // frames from extending it. A card gone at 10.0 blocks input until 10.4.
        if (wasShown_) guardUntil_ = now + kAdCardAfterGuardSeconds;
        wasShown_ = false;
        if (now < guardUntil_) input_.Suppress();
        return;
    }
    wasShown_ = true;
    if (engine::Input::GetMouseButtonDown() &&
        engine::Length(engine::Input::mousePosition() - AdCloseButtonCenter()) <= AdCloseButtonRadius()) {
        ads->TapCloseButton();
    }
    // Comes after the button test, which still needs the press, and also covers the frame of the
    // closing tap.
    input_.Suppress();
}

void DrawAds(engine::DrawList& frame) {
    const engine::AdsSystem* ads = engine::AdsSystem::Current();
    if (ads == nullptr) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (ads->bannerVisible()) {
        // Placing the centre at half the strip's height puts its upper edge at y = 0.
        const float k = engine::Camera::CanvasScale();
        const float strip = engine::kBannerStripHeight * k;
        AddRect(frame, {w * 0.5f, strip * 0.5f}, {engine::kBannerStripWidth * k, strip}, {1.0f, 1.0f, 1.0f, 0.95f});
        AddText(frame, "Test banner ad", {w * 0.5f, strip * 0.5f}, strip * 0.45f, {0.35f, 0.35f, 0.45f, 1.0f});
    }
    if (ads->fullScreenAdShown()) {
        const bool rewarded = ads->shownAd() != nullptr && ads->shownAd()->isRewarded();
        // The order of adding matters: backdrop, card, label, then button, each meant to lie over
        // the one before.
        AddRect(frame, {w * 0.5f, h * 0.5f}, {w, h}, {0.17f, 0.18f, 0.26f, 0.92f});
        AddRect(frame, {w * 0.5f, h * 0.5f}, {w * 0.6f, h * 0.6f}, {1.0f, 0.96f, 0.88f, 1.0f});
        AddText(frame, rewarded ? "Test rewarded ad" : "Test ad", {w * 0.5f, h * 0.5f}, h * 0.07f,
                {0.17f, 0.18f, 0.26f, 1.0f});
        const engine::Vec2 c = AdCloseButtonCenter();
        const float r = AdCloseButtonRadius();
        AddRect(frame, c, {r * 2.0f, r * 2.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
        AddText(frame, "X", c, r * 1.4f, {0.17f, 0.18f, 0.26f, 1.0f});
    }
}

}  // namespace app
