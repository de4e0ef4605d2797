// DecorationManager: the decoration stage, the last of the makeover. The
// car drives in wearing the colour painted in the paint booth, the first
// grid of stickers slides in and its stickers wake up; the sticker places
// (StickerPlace) run the three sets from there and show the Next
// button at the end, which hands off to the main menu.
//
// For the child, every frame: an arrow points at the tray whose stickers
// are ready to take (hidden while a finger is down), and the place of the
// sticker being held glows on the car (its "Glow" child), until it is taken.
#pragma once

#include "platform/core/Collider2D.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/SpriteRenderer.h"

#include <array>
#include <vector>

class DecorationManager : public engine::Component {
public:
    // The car in each paint colour, inactive at the start, in the order of
    // the paint booth's colours.
    std::vector<engine::Ref<engine::GameObject>> cars;
    engine::Ref<engine::GameObject> grid;   // the sticker panel of set 1
    engine::Ref<engine::GameObject> grid2;  // of set 2
    engine::Ref<engine::GameObject> grid3;  // of set 3
    engine::Ref<engine::GameObject> setBtn;   // the settings button, hidden at the end
    engine::Ref<engine::GameObject> nextBtn;  // hidden until the end; bound to NextBtnPressed
    engine::Ref<engine::GameObject> gameBtn;  // the mini-games button, hidden at the end
    // The objects whose colliders are switched on when each set begins.
    std::vector<engine::Ref<engine::GameObject>> coll1;
    std::vector<engine::Ref<engine::GameObject>> coll2;
    std::vector<engine::Ref<engine::GameObject>> coll3;
    engine::Ref<engine::ParticleSystem> snapBurst;  // played as each sticker snaps in
    engine::Ref<engine::GameObject> toolHint;  // the arrow over the tray to take stickers from

    void Start() override;
    // The tray arrow and the glow of the held sticker's place.
    void Update() override;
    // The Next button: back to the main menu through the loading screen
    // (ignored while input is blocked).
    void NextBtnPressed();

    static void Describe(engine::ClassBuilder<DecorationManager>& c);

private:
    // The car in the painted colour; cars[0] (with an error line) when the
    // colour index does not fit the list.
    engine::GameObject* ChosenCar() const;
    void SlideFirstGridIn();
    void FindStickersAndPlaces();
    void PointAtTheReadyTray();
    void GlowWhereTheHeldStickerGoes();

    // Found once on the first frame: the per-frame step does no lookups.
    std::array<std::vector<engine::Ref<engine::Collider2D>>, 3> trayStickers_;  // per set
    struct PlaceGlow {
        engine::Ref<engine::SpriteRenderer> outline;  // on while its sticker is held
        engine::Ref<engine::GameObject> glow;
    };
    std::vector<PlaceGlow> placeGlows_;
};
