// DecorationManager: the decoration stage, the last of the makeover. The
// car drives in wearing the colour painted in the paint booth, the first
// grid of stickers slides in and its stickers wake up; three placed
// stickers send a tray away and bring the next, and the one sticker of the
// third tray, once settled in its place, brings the finale: the Next
// button (back to the main menu), the settings and games buttons hidden,
// the last tray slid away under the screen and "Scene Completion".
//
// The play is one routine, Decorate(), that reads top to bottom; the
// sticker places (StickerPlace) report each placement to it. Where things
// move to and how long they take are the scene's.
//
// For the child, every frame: an arrow points at the tray whose stickers
// are ready to take (hidden while a finger is down), and the place of the
// sticker being held glows on the car (its "Glow" child), until it is taken.
#pragma once

#include "game/stages/PlacementSets.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Routine.h"
#include "platform/time/Tween.h"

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

    // The scene's layout and timing.
    engine::Vec3 carParked;     // local: where the car drives to
    float carSeconds = 0.0f;
    engine::Vec3 firstTrayIn;   // local: where the first tray slides to
    engine::Vec3 trayIn;        // local: where the second and third trays slide to
    engine::Vec3 trayAway;      // world: where a finished tray goes
    engine::Vec3 lastTrayAway;  // local: where the last tray goes at the end
    float traySeconds = 0.0f;   // each tray's move
    float underTheScreen = 0.0f;  // how far the last tray's top edge ends under the screen's bottom
    float trayHintDrop = 0.0f;  // the arrow stands this far down from the tray's top edge (world units)
    int setSize = 0;            // placements that finish the first and second tray

    void Start() override;
    // The tray arrow and the glow of the held sticker's place.
    void Update() override;
    // The Next button: back to the main menu through the loading screen
    // (ignored while input is blocked).
    void NextBtnPressed();
    // A sticker place has taken in a sticker of SET (0 to 2); SNAP is its slide into place.
    void StickerPlaced(int set, engine::TweenRef snap) { placements_.Placed(set, snap); }
    // The placements so far, shared by the sticker places.
    SetProgress& placements() { return placements_; }

    static void Describe(engine::ClassBuilder<DecorationManager>& c);

private:
    // The car in the painted colour; cars[0] (with an error line) when the
    // colour index does not fit the list.
    engine::GameObject* ChosenCar() const;
    // The whole play, from the car driving in to the finale.
    engine::Routine Decorate();
    void Finale();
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
    SetProgress placements_;
};
