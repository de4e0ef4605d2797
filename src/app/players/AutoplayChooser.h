// AutoplayChooser: what the built-in player reads the running scene by: the
// menus' book and the stage's, made afresh whenever another scene comes,
// the mini-games a round still has to play, and the rounds played (a round
// is over when the main menu is back after the sticker stage). Both the
// autoplay and assisted play take their next move from it.
//
//   AutoplayChooser chooser(AutoplayPlan{});
//   chooser.Follow();              // once a frame, or before each look
//   AutoplayMove move;
//   if (chooser.NextMove(move)) ...
#pragma once

#include "app/players/AutoplayBooks.h"
#include "app/players/AutoplayMove.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Object.h"

#include <memory>
#include <string>

namespace app {

class AutoplayChooser {
public:
    // `fresh`: the plan every round starts with.
    explicit AutoplayChooser(AutoplayPlan fresh);
    ~AutoplayChooser();

    // Whether another scene has come since the last call (or this is the
    // first); if so the books have looked it over, and when it ends a round
    // roundsDone() has gone up by one.
    bool Follow();

    // The menus' move, or else the stage's, with where its target stands.
    bool NextMove(AutoplayMove& move);
    // The move NextMove gave last has been made.
    void Taken(const AutoplayMove& move);
    // What the books wait for when they have no move.
    const char* waitingFor() const;

    int sceneIndex() const { return sceneIndex_; }
    const std::string& sceneName() const { return sceneName_; }
    int roundsDone() const { return roundsDone_; }
    AutoplayPlan& plan() { return plan_; }

private:
    AutoplayPlan fresh_;
    AutoplayPlan plan_;
    std::unique_ptr<AutoplayBook> menus_;
    std::unique_ptr<AutoplayBook> stage_;
    AutoplayBook* source_ = nullptr;  // the book whose move NextMove gave last

    int sceneIndex_ = -2;
    engine::Ref<engine::GameObject> marker_;  // an object of the current scene
    std::string sceneName_;
    bool sawLastStage_ = false;
    int roundsDone_ = 0;
};

}  // namespace app
