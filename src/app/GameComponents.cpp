#include "app/GameComponents.h"

#include "audio/SoundRegistry.h"
#include "audio/SettingsPanel.h"
#include "flow/GameManager.h"
#include "flow/LoadingScene.h"
#include "flow/ScreenFader.h"
#include "flow/FadingSplash.h"
#include "menus/MiniGameMenu.h"
#include "menus/BackKeyButton.h"
#include "menus/ExitPopUp.h"
#include "menus/GrownUpsCorner.h"
#include "menus/MainMenuManager.h"
#include "menus/TouchButton.h"
#include "menus/RateUsPopUp.h"
#include "menus/TextController.h"
#include "minigames/Blade.h"
#include "minigames/SwipeHint.h"
#include "minigames/DraggablePuzzlePiece.h"
#include "minigames/Fruit.h"
#include "minigames/PuzzlePiecePlace.h"
#include "minigames/PuzzleGame.h"
#include "minigames/FruitThrower.h"
#include "minigames/FruitCuttingGame.h"
#include "platform/core/ClassInfo.h"
#include "services/ConsentAndPrivacy.h"
#include "services/PrivacyPage.h"
#include "services/GrownUpsGate.h"
#include "services/KeepsBannerAway.h"
#include "services/LinkNotice.h"
#include "services/ReportEvents.h"
#include "services/ServicesComponents.h"
#include "stages/AccidentManager.h"
#include "stages/HoseAttacher.h"
#include "stages/PaintManager.h"
#include "stages/HoseLifter.h"
#include "stages/HoseRenderer.h"
#include "stages/WashingManager.h"
#include "stages/WorkshopManager.h"
#include "stages/StickerPlace.h"
#include "stages/DecorationManager.h"
#include "stages/DraggableSticker.h"

namespace game {

void RegisterGameComponents() {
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
    RegisterServicesComponents();
}

}  // namespace game
