/*
 * Ties a text name to each game component class, so that code holding only a string can reach the
 * class. One function does it in a single run of calls, each handing a class to the engine's
 * registry, and ends by calling the function that covers the services' components. Nothing here
 * registers itself at load time, so these names are known only once the function has run; the
 * content check, for one, needs them before it loads a scene.
 */
#include "app/GameComponents.h"

#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/FadingSplash.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/ScreenFader.h"
#include "game/menus/BackKeyButton.h"
#include "game/menus/ExitPopUp.h"
#include "game/menus/GrownUpsCorner.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/MiniGameMenu.h"
#include "game/menus/RateUsPopUp.h"
#include "game/menus/TextController.h"
#include "game/menus/TouchButton.h"
#include "game/minigames/Blade.h"
#include "game/minigames/DraggablePuzzlePiece.h"
#include "game/minigames/Fruit.h"
#include "game/minigames/FruitCuttingGame.h"
#include "game/minigames/FruitThrower.h"
#include "game/minigames/PuzzleGame.h"
#include "game/minigames/PuzzlePiecePlace.h"
#include "game/minigames/SwipeHint.h"
#include "game/services/ConsentAndPrivacy.h"
#include "game/services/GrownUpsGate.h"
#include "game/services/KeepsBannerAway.h"
#include "game/services/LinkNotice.h"
#include "game/services/PrivacyPage.h"
#include "game/services/ReportEvents.h"
#include "game/services/ServicesComponents.h"
#include "game/stages/AccidentManager.h"
#include "game/stages/HoseAttacher.h"
#include "game/stages/HoseLifter.h"
#include "game/stages/HoseRenderer.h"
#include "game/stages/paint/PaintManager.h"
#include "game/stages/stickers/DecorationManager.h"
#include "game/stages/stickers/DraggableSticker.h"
#include "game/stages/stickers/StickerPlace.h"
#include "game/stages/wash/WashingManager.h"
#include "game/stages/workshop/WorkshopManager.h"
#include "platform/objects/ClassInfo.h"

namespace game {

// Keeps nothing itself: its whole effect is in the registry's shared state, so code that looks up
// one of these names has to run after it. A new component needs its header included above and a
// line of its own here.
void RegisterGameComponents() {
    // The name is a literal, not taken from the type, so the compiler does not notice when the two
    // part. Renaming a C++ class leaves its registered name as it was, and content that uses the
    // name stays valid; changing the literal means changing that content too. In every line here
    // the two are spelt alike.
    engine::ClassRegistry::Register<GameManager>("GameManager");
    engine::ClassRegistry::Register<SoundRegistry>("SoundRegistry");
    engine::ClassRegistry::Register<SettingsPanel>("SettingsPanel");
    engine::ClassRegistry::Register<LoadingScene>("LoadingScene");
    engine::ClassRegistry::Register<MainMenuManager>("MainMenuManager");
    engine::ClassRegistry::Register<ConsentAndPrivacy>("ConsentAndPrivacy");
    engine::ClassRegistry::Register<PrivacyPage>("PrivacyPage");
    engine::ClassRegistry::Register<ReportEvents>("ReportEvents");
    engine::ClassRegistry::Register<ExitPopUp>("ExitPopUp");
    engine::ClassRegistry::Register<BackKeyButton>("BackKeyButton");
    engine::ClassRegistry::Register<RateUsPopUp>("RateUsPopUp");
    engine::ClassRegistry::Register<AccidentManager>("AccidentManager");
    engine::ClassRegistry::Register<GrownUpsGate>("GrownUpsGate");
    engine::ClassRegistry::Register<LinkNotice>("LinkNotice");
    engine::ClassRegistry::Register<KeepsBannerAway>("KeepsBannerAway");
    engine::ClassRegistry::Register<GrownUpsCorner>("GrownUpsCorner");
    engine::ClassRegistry::Register<WashingManager>("WashingManager");
    engine::ClassRegistry::Register<PaintManager>("PaintManager");
    engine::ClassRegistry::Register<TouchButton>("TouchButton");
    engine::ClassRegistry::Register<TextController>("TextController");
    engine::ClassRegistry::Register<HoseAttacher>("HoseAttacher");
    engine::ClassRegistry::Register<HoseRenderer>("HoseRenderer");
    engine::ClassRegistry::Register<HoseLifter>("HoseLifter");
    engine::ClassRegistry::Register<WorkshopManager>("WorkshopManager");
    engine::ClassRegistry::Register<ScreenFader>("ScreenFader");
    engine::ClassRegistry::Register<FadingSplash>("FadingSplash");
    engine::ClassRegistry::Register<MiniGameMenu>("MiniGameMenu");
    engine::ClassRegistry::Register<FruitCuttingGame>("FruitCuttingGame");
    engine::ClassRegistry::Register<FruitThrower>("FruitThrower");
    engine::ClassRegistry::Register<Fruit>("Fruit");
    engine::ClassRegistry::Register<Blade>("Blade");
    engine::ClassRegistry::Register<SwipeHint>("SwipeHint");
    engine::ClassRegistry::Register<PuzzleGame>("PuzzleGame");
    engine::ClassRegistry::Register<DraggablePuzzlePiece>("DraggablePuzzlePiece");
    engine::ClassRegistry::Register<PuzzlePiecePlace>("PuzzlePiecePlace");
    engine::ClassRegistry::Register<DraggableSticker>("DraggableSticker");
    engine::ClassRegistry::Register<StickerPlace>("StickerPlace");
    engine::ClassRegistry::Register<DecorationManager>("DecorationManager");
    // The services' components have a registering function of their own, so they get no line
    // above. Without this call the program would still compile, and the gap would show only when
    // one of their names is looked up.
    RegisterServicesComponents();
}

}  // namespace game
