// MiniGameMenu: the mini-game button of a stage and the little menu
// of option buttons it drops down, one per mini-game. The button opens and
// closes the menu (one scale tween of `dropDownTime` per option, the button dead
// meanwhile); an option records the stage's scene as the place to come back
// to, fades the screen out and loads its mini-game by name, with no loading
// screen, no analytics event and nothing counted for the interstitials. The
// stage is kept aside meanwhile, as it was, and wakes when the game is left:
// its hidden buttons come back, the menu is closed and the looping sounds
// it left (silent during the trip) sound again.
#pragma once

#include "platform/drawing/Picture.h"
#include "platform/input/BackKey.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/sound/AudioClip.h"

#include <string>
#include <vector>

class MiniGameMenu : public engine::Component {
public:
    // The menu: each child carries an option button; they grow in one after
    // the other, first to last, and shrink back last to first (they start at
    // scale 0, their buttons not interactable).
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> minigameButton;  // a button with an image
    // Entry 0: the button's picture while the menu is open; entry 1: while it is closed.
    std::vector<engine::Sprite> minigameSprite;
    float dropDownTime = 0.0f;  // seconds of game time of each scale tween
    float openDelay = 0.0f;     // game time from an option's press to the fade into its game
    engine::Ref<engine::GameObject> setBtn;   // the settings button, hidden when leaving
    engine::Ref<engine::GameObject> mainBtn;  // a further button, hidden when leaving
    engine::AudioClip dropDownSound;  // kept for the content; the menu plays "Click"
    engine::AudioClip pullUpSound;

    void Start() override;
    void OnSceneResumed() override;
    // Plays "Click"; opens the menu when it is closed, closes it otherwise.
    void MinigameButtonPressed();
    void ShowOptions();
    void HideOptions();
    // Leaves for the mini-game of that scene name.
    void OptionButtonPressed(std::string nameOfScene);
    // Every option button and the mini-game button interactable.
    void ActivateButtons();
    // Every option button not interactable.
    void DeactivateButtons();
    // Whether an option was chosen: the stage is on its way to a mini-game.
    bool leaving() const { return !sceneName.empty(); }

    static void Describe(engine::ClassBuilder<MiniGameMenu>& c);

private:
    void ShowMenuButtonPicture(std::size_t entry);
    void SetMenuButtonInteractable(bool on);
    engine::GameObject* Option(std::size_t index) const;
    std::size_t OptionCount() const;
    // The opening from option `index` on; then the menu is usable.
    void GrowFrom(std::size_t index);
    // The closing of the first `count` options, the last first; then the button comes back.
    void ShrinkFrom(std::size_t count);

    std::string sceneName;
    // Whether the settings and further buttons showed when an option was chosen.
    bool setBtnShown_ = false;
    bool mainBtnShown_ = false;
    bool isOptionShown = false;
    engine::BackKey::Closer backKey_;  // while the menu is fully open, the back key closes it
};
