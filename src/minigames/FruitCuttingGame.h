// FruitCuttingGame: the fruit-cutting game's manager, on the object named
// "Cutting". It starts the thrower and the blade, fills the bar a tenth for
// every cut fruit, and ends the game: a full bar stops play, fades a cheer
// in and out and goes back to the stage; a cut bomb explodes, stops play and
// shows the game-over pop-up (replay or back); the back button leaves at any
// time. The ways out wait, fade the screen and load the stage by name
// (GoBack, GoBackMethod); the replay reloads this scene (ReopenScene).
#pragma once

#include "platform/core/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/Text.h"

#include <optional>
#include <string>
#include <vector>

class Blade;
class FruitThrower;

class FruitCuttingGame : public engine::Component {
public:
    engine::Ref<engine::Image> bar;  // the progress bar: its fill amount (0..1) shows the progress
    engine::Ref<::Blade> Blade;
    engine::Ref<FruitThrower> thrower;
    engine::Ref<engine::GameObject> bucket;  // kept for the content
    float amount = 0.0f;  // what the bar fills towards: a tenth per cut fruit
    engine::AudioClip cutSound, bombSound, gameoverSound, endSound;  // kept; sounds play by name
    engine::Ref<engine::ParticleSystem> bombPS;  // the explosion, moved to a cut bomb
    engine::Ref<engine::ParticleSystem> endPS;   // the celebration of a full bar
    engine::Ref<engine::GameObject> coinObject;
    int coinsToAward = 0;  // kept for the content
    engine::Ref<engine::Text> cheerText;  // starts clear; faded in and out
    std::vector<std::string> cheerTextToShow;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> setBtn;
    // Child 0: backdrop (starts inactive); child 1: panel (starts at scale 0)
    // with buttons at its children 1 (with an animator) and 2.
    engine::Ref<engine::GameObject> gameoverPopUp;

    // Starts play.
    void Start() override;
    // A cut fruit: a tenth more on the bar, unless it is full already or play has stopped.
    void OnFruitCut();
    // A cut bomb: it explodes and play stops; the pop-up follows 0.5 s later.
    // Once play has stopped (a bomb, the back button, a full bar) nothing more happens.
    void OnBombCut(engine::GameObject* bomb);
    void Gameover();
    // The pop-up's buttons: true replays, false goes back to the stage.
    void GameoverPopUpButtonPressed(bool pressed);
    void BackButtonPressed();
    // For the content: the celebration; a random voice and effect; the coin sequence.
    void TaskComplete();
    void PlayRandomCheer();
    void BringCoinObject();
    // Back to the stage after 0.8 s (GoBack) or 1.8 s (GoBackMethod) of game
    // time and the fade; the replay reloads this scene after 0.8 s.
    void GoBack();
    void GoBackMethod();
    void ReopenScene();

    // Play has stopped: the game is ending one way or another; nothing is cut any more.
    bool PlayOver() const { return isOver; }

    static void Describe(engine::ClassBuilder<FruitCuttingGame>& c);

private:
    void CompletionCheck();
    // The thrower and the blade stop; items in the air keep flying.
    void StopPlay();
    void HideButtons();
    engine::Routine ChangeCheerText();
    engine::Routine CoinSequence();
    engine::Routine WaitForFewMoments();
    engine::Routine Reopen();
    engine::GameObject* PopUpPart(std::size_t child, std::optional<std::size_t> grandChild = std::nullopt) const;
    void SetPopUpButtons(bool on);

    bool isOver = false;
};
