/*
 * Picks the next move for both players by asking two books in turn, the menus' and the running
 * stage's. Follow must run first in each frame: it notices a new scene, updates the plan and round
 * count, and rebuilds the stage book that NextMove and Taken then use.
 */
#include "app/players/AutoplayChooser.h"

#include "platform/drawing/Canvas.h"
#include "platform/objects/Engine.h"

namespace app {

namespace {

constexpr int kDecorationScene = 6;

// One object of the scene that was loaded; gone (or asleep while a
// mini-game runs) means another scene came.
engine::GameObject* SceneMarker() {
    for (const auto& object : engine::Engine::Current().objects()) {
        if (!object->survivesLoads() && !object->destroyRequested() && !object->setAside()) return object.get();
    }
    return nullptr;
}

}  // namespace

AutoplayChooser::AutoplayChooser(AutoplayPlan fresh) : fresh_(fresh), plan_(fresh), menus_(MakeMenusBook()) {}

AutoplayChooser::~AutoplayChooser() = default;

bool AutoplayChooser::Follow() {
    const engine::Engine& engine = engine::Engine::Current();
    const int index = engine.activeSceneIndex();
    // The index alone would miss a reload of the same scene; the lost marker shows it.
    if (index == sceneIndex_ && marker_) return false;
    sceneIndex_ = index;
    marker_ = SceneMarker();
    // A mini-game left for anything but itself again (a replay) is done.
    const std::string& name = engine.activeSceneName();
    if (sceneName_ == kFruitScene && name != kFruitScene) plan_.fruitDone = true;
    if (sceneName_ == kPuzzleScene && name != kPuzzleScene) plan_.puzzleDone = true;
    sceneName_ = name;
    if (index == kDecorationScene) sawLastStage_ = true;
    // Scene 0 counts only after scene 6 was seen, so 6, 0, 0 adds one round, not two.
    if (index == 0 && sawLastStage_) {
        sawLastStage_ = false;
        ++roundsDone_;
        plan_ = fresh_;
    }
    menus_->Look();
    // Cleared before the old stage book it may point to is destroyed.
    source_ = nullptr;
    stage_ = MakeStageBook(index, sceneName_, roundsDone_, plan_);
    if (stage_) stage_->Look();
    return true;
}

bool AutoplayChooser::NextMove(AutoplayMove& move) {
    // Menus go first, so a pop-up is answered before the stage beneath it.
    if (menus_->NextMove(move)) {
        source_ = menus_.get();
    } else if (stage_ && stage_->NextMove(move)) {
        source_ = stage_.get();
    } else {
        return false;
    }
    // Autoplay compares this position between looks to tell whether the target has stayed still.
    if (const engine::GameObject* target = move.target.get()) move.targetAt = engine::Canvas::WorldPointOf(*target).xy();
    return true;
}

void AutoplayChooser::Taken(const AutoplayMove& move) {
    if (source_ != nullptr) source_->Taken(move);
}

const char* AutoplayChooser::waitingFor() const { return stage_ ? stage_->waitingFor() : menus_->waitingFor(); }

}  // namespace app
