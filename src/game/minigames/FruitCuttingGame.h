// FruitCuttingGame: the fruit-cutting game's manager, on the object named
// "Cutting". It starts the thrower and the blade, fills the bar a tenth for
// every cut fruit, and ends the game: a full bar stops play, fades a cheer
// in and out and goes back to the stage; a cut bomb explodes, stops play and
// shows the game-over pop-up (replay or back); the back button leaves at any
// time. The ways out wait, fade the screen and load the stage by name
// (GoBack, GoBackMethod); the replay reloads this scene (ReopenScene).
//
// The play is one routine, Play(), that reads top to bottom: play starts,
// then waits until it stops (a full bar, a cut bomb or the back button),
// then the ending of that kind. Each cut's fill of the bar is a routine
// too, awaited to its end, and the ending's waits are routines; the
// operations content calls (Gameover, BringCoinObject, ...) start theirs.
// How long things take, how far the bar fills per fruit, the pop-up's
// size and the coin's path are the scene's.
#pragma once

#include "platform/drawing/Image.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/Text.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/sound/AudioClip.h"
#include "platform/time/Routine.h"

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

    // The scene's numbers.
    float barPerFruit = 0.0f;        // added to `amount` by each cut fruit
    float barFillSeconds = 0.0f;     // each cut's fill of the bar
    float cheerFadeExtra = 0.0f;     // the cheer fades in and out over GameManager::gameSpeed and this
    float cheerShownSeconds = 0.0f;  // how long the cheer stays between its fades
    float gameoverDelay = 0.0f;      // from a cut bomb to the game-over pop-up
    float popUpScale = 0.0f;         // the size the pop-up's card grows to
    float coinDelay = 0.0f;          // the coin sequence: the wait before the coin drops in
    float coinShownY = 0.0f;         // local y it drops to
    float coinShownSeconds = 0.0f;   // how long it stays
    float coinHiddenY = 0.0f;        // local y it goes back up to
    // The ways out: game time before the fade when the child leaves
    // (GoBack), when the game is done (GoBackMethod), and before a replay.
    float backDelay = 0.0f;
    float doneBackDelay = 0.0f;
    float replayDelay = 0.0f;

    // Starts play.
    void Start() override;
    // A cut fruit: barPerFruit more on the bar, unless it is full already or play has stopped.
    void OnFruitCut();
    // A cut bomb: it explodes and play stops; the pop-up follows gameoverDelay later.
    // Once play has stopped (a bomb, the back button, a full bar) nothing more happens.
    void OnBombCut(engine::GameObject* bomb);
    // The game-over pop-up: its card grows, then its buttons work.
    void Gameover();
    // The pop-up's buttons: true replays, false goes back to the stage.
    void GameoverPopUpButtonPressed(bool pressed);
    void BackButtonPressed();
    // For the content: the celebration; a random voice ("A1" to "A13") with the sound of "task"
    // and a random burst ("Particle1" to "Particle8"); the coin sequence.
    void TaskComplete();
    void PlayRandomCheer();
    void BringCoinObject();
    // Back to the stage after backDelay (GoBack) or doneBackDelay (GoBackMethod)
    // of game time and the fade; the replay reloads this scene after replayDelay.
    void GoBack();
    void GoBackMethod();
    void ReopenScene();

    // Play has stopped: the game is ending one way or another; nothing is cut any more.
    bool PlayOver() const { return isOver; }

    static void Describe(engine::ClassBuilder<FruitCuttingGame>& c);

private:
    enum class Ending { None, BarFull, Bomb, Left };
    // The whole play, from the first throw to the ending.
    engine::Routine Play();
    // One cut's fill of the bar; the fill that ends on a full bar stops play.
    engine::Routine FillBar();
    // The full bar's cheer, faded in and out.
    engine::Routine Cheer();
    engine::Routine ShowPopUp();
    // Play has stopped for this reason; the play carries on to its ending.
    void EndPlay(Ending ending);
    void CompletionCheck();
    // The thrower and the blade stop; items in the air keep flying.
    void StopPlay();
    void HideButtons();
    engine::Routine CoinSequence();
    engine::Routine Reopen();
    engine::GameObject* PopUpPart(std::size_t child, std::optional<std::size_t> grandChild = std::nullopt) const;
    void SetPopUpButtons(bool on);

    bool isOver = false;
    Ending ending_ = Ending::None;
    engine::Signal playStopped_;
};
