#include "app/GameComponents.h"

#include "audio/AudioManager.h"
#include "audio/SettingHandler.h"
#include "flow/GameManager.h"
#include "flow/LoadingScene.h"
#include "flow/ScreenFader.h"
#include "flow/splash.h"
#include "menus/DropDownMenuScript.h"
#include "menus/ExitPopUp.h"
#include "menus/GrownUpsCorner.h"
#include "menus/MainMenuManager.h"
#include "menus/MyButton.h"
#include "menus/RateUsScript.h"
#include "menus/TextController.h"
#include "minigames/Blade.h"
#include "minigames/SwipeHint.h"
#include "minigames/DragPuzzle1.h"
#include "minigames/Fruit.h"
#include "minigames/Puzzle1Collision.h"
#include "minigames/Puzzle1Manager.h"
#include "minigames/TomatoSpawner.h"
#include "minigames/_6TomatoCutting.h"
#include "platform/core/ClassInfo.h"
#include "services/ConcentAndPolicy.h"
#include "services/GrownUpsGate.h"
#include "services/LinkNotice.h"
#include "services/ReportEvents.h"
#include "services/ServicesComponents.h"
#include "stages/AccidentManager.h"
#include "stages/AttacherObjects.h"
#include "stages/PaintManager.h"
#include "stages/ThreadHandler.h"
#include "stages/ThreadRenderer.h"
#include "stages/WashingManager.h"
#include "stages/WorkShopManager.h"
#include "stages/CollisionStickers.h"
#include "stages/DecorationManager.h"
#include "stages/Drag_Stickers.h"

namespace game {

void RegisterGameComponents() {
    engine::ClassRegistry::Register<GameManager>("GameManager");
    engine::ClassRegistry::Register<AudioManager>("AudioManager");
    engine::ClassRegistry::Register<SettingHandler>("SettingHandler");
    engine::ClassRegistry::Register<LoadingScene>("LoadingScene");
    engine::ClassRegistry::Register<MainMenuManager>("MainMenuManager");
    engine::ClassRegistry::Register<ConcentAndPolicy>("ConcentAndPolicy");
    engine::ClassRegistry::Register<ReportEvents>("ReportEvents");
    engine::ClassRegistry::Register<ExitPopUp>("ExitPopUp");
    engine::ClassRegistry::Register<RateUsScript>("RateUsScript");
    engine::ClassRegistry::Register<AccidentManager>("AccidentManager");
    engine::ClassRegistry::Register<GrownUpsGate>("GrownUpsGate");
    engine::ClassRegistry::Register<LinkNotice>("LinkNotice");
    engine::ClassRegistry::Register<GrownUpsCorner>("GrownUpsCorner");
    engine::ClassRegistry::Register<WashingManager>("WashingManager");
    engine::ClassRegistry::Register<PaintManager>("PaintManager");
    engine::ClassRegistry::Register<MyButton>("MyButton");
    engine::ClassRegistry::Register<TextController>("TextController");
    engine::ClassRegistry::Register<AttacherObjects>("AttacherObjects");
    engine::ClassRegistry::Register<ThreadRenderer>("ThreadRenderer");
    engine::ClassRegistry::Register<ThreadHandler>("ThreadHandler");
    engine::ClassRegistry::Register<WorkShopManager>("WorkShopManager");
    engine::ClassRegistry::Register<ScreenFader>("ScreenFader");
    engine::ClassRegistry::Register<splash>("splash");
    engine::ClassRegistry::Register<DropDownMenuScript>("DropDownMenuScript");
    engine::ClassRegistry::Register<_6TomatoCutting>("_6TomatoCutting");
    engine::ClassRegistry::Register<TomatoSpawner>("TomatoSpawner");
    engine::ClassRegistry::Register<Fruit>("Fruit");
    engine::ClassRegistry::Register<Blade>("Blade");
    engine::ClassRegistry::Register<SwipeHint>("SwipeHint");
    engine::ClassRegistry::Register<Puzzle1Manager>("Puzzle1Manager");
    engine::ClassRegistry::Register<DragPuzzle1>("DragPuzzle1");
    engine::ClassRegistry::Register<Puzzle1Collision>("Puzzle1Collision");
    engine::ClassRegistry::Register<Drag_Stickers>("Drag_Stickers");
    engine::ClassRegistry::Register<CollisionStickers>("CollisionStickers");
    engine::ClassRegistry::Register<DecorationManager>("DecorationManager");
    RegisterServicesComponents();
}

}  // namespace game
