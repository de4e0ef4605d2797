/*
 * Opens and closes a two-option menu with chained scale tweens and sends the player to the chosen
 * mini-game. MinigameButtonPressed flips isOptionShown and starts the matching animation; the
 * buttons are locked until it ends, and the back key is listened for only while the menu is fully
 * open. Choosing an option closes the menu, hides two other buttons and leaves after a fade,
 * keeping this scene alive. OnSceneResumed then puts the state back.
 */
#include "menus/DropDownMenuScript.h"

#include "audio/AudioManager.h"
#include "flow/FadeOutLoad.h"
#include "flow/GameManager.h"
#include "platform/core/Button.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"

namespace {

void SetInteractable(engine::GameObject* object, bool on) {
    if (object == nullptr) return;
    // Objects without a Button are passed over, so the loops below can run over every child.
    if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(on);
}

}  // namespace

void DropDownMenuScript::Start() {
    isOptionShown = false;
    // The animation grows children 0 and 1 and shows pictures 0 and 1; without them the menu cannot open.
    if (!content || content->transform().childCount() < 2 || minigameSprite.size() < 2) {
        engine::Log::Error("DropDownMenuScript: the menu needs two option children and two button pictures");
    }
}

engine::GameObject* DropDownMenuScript::Option(std::size_t index) const {
    if (!content) return nullptr;
    engine::Transform* child = content->transform().GetChild(index);
    // A missing content object or child both come out as nullptr.
    return child != nullptr ? &child->gameObject() : nullptr;
}

void DropDownMenuScript::MinigameButtonPressed() {
    AudioManager::instance->Play("Click");
    if (isOptionShown) {
        isOptionShown = false;
        DonotShowOptions();
    } else {
        // The flag changes before the animation starts, so it tells where the menu is heading, not
        // whether it has got there.
        isOptionShown = true;
        ShowOptions();
    }
}

void DropDownMenuScript::ShowOptions() {
    // Locked until both tweens are done, so that a second press can't start the closing animation
    // against the opening one.
    SetMenuButtonInteractable(false);
    engine::Tween::Scale(Option(0), {1.0f, 1.0f, 1.0f}, dropDownTime).SetOwner(this).OnComplete([this] {
        // The second option starts growing only when the first is full size: with a dropDownTime
        // of 0.3 the opening takes 0.6 s.
        engine::Tween::Scale(Option(1), {1.0f, 1.0f, 1.0f}, dropDownTime).SetOwner(this).OnComplete([this] {
            ShowMenuButtonPicture(0);
            ActivateButtons();
            // Registered last, so the back key can't close a half-open menu; it goes through the
            // same toggle as the button.
            backKey_ = engine::BackKey::Push([this] { return isOptionShown; }, [this] { MinigameButtonPressed(); });
        });
    });
}

void DropDownMenuScript::DonotShowOptions() {
    // Dropped before the tweens start, so that a back press during the closing doesn't toggle the
    // menu open again.
    backKey_ = {};
    DeactivateButtons();
    SetMenuButtonInteractable(false);
    // The options shrink in the reverse of the opening order, the second one first.
    engine::Tween::Scale(Option(1), {0.0f, 0.0f, 0.0f}, dropDownTime).SetOwner(this).OnComplete([this] {
        engine::Tween::Scale(Option(0), {0.0f, 0.0f, 0.0f}, dropDownTime).SetOwner(this).OnComplete([this] {
            ShowMenuButtonPicture(1);
            SetMenuButtonInteractable(true);
        });
    });
}

void DropDownMenuScript::OptionButtonPressed(std::string nameOfScene) {
    DonotShowOptions();
    // Noted before the buttons are hidden, so that the return shows again only those that were
    // visible.
    setBtnShown_ = setBtn && setBtn->activeSelf();
    mainBtnShown_ = mainBtn && mainBtn->activeSelf();
    engine::SetActive(setBtn, false);
    engine::SetActive(mainBtn, false);
    // Kept in a member because the load runs later, after the wait and the fade, and reads the
    // name then.
    sceneName = std::move(nameOfScene);
    AudioManager::instance->Play("Click");
    // Taken now, while this scene is still the active one; the mini-game's way back depends on it.
    GameManager::currentSceneToReturnTo = engine::SceneManager::GetActiveSceneName();
    // GotoSceneDirectly: a little time for the click and the closing menu, then the fade.
    StartRoutine(FadeOutThenLoad(0.8f, [this] { engine::SceneManager::LoadSceneKeepingCurrent(sceneName); }));
}

void DropDownMenuScript::OnSceneResumed() {
    isOptionShown = false;  // the menu closed on the way out
    sceneName.clear();      // back: no longer leaving
    if (setBtnShown_) engine::SetActive(setBtn, true);
    if (mainBtnShown_) engine::SetActive(mainBtn, true);
}

void DropDownMenuScript::ActivateButtons() {
    if (content) {
        for (engine::Transform* child : content->transform().children()) SetInteractable(&child->gameObject(), true);
    }
    // DeactivateButtons has no such counterpart: it leaves the menu button alone, and
    // DonotShowOptions locks that one itself.
    SetMenuButtonInteractable(true);
}

void DropDownMenuScript::DeactivateButtons() {
    if (!content) return;
    for (engine::Transform* child : content->transform().children()) SetInteractable(&child->gameObject(), false);
}

void DropDownMenuScript::ShowMenuButtonPicture(std::size_t entry) {
    if (!minigameButton || entry >= minigameSprite.size()) return;
    if (auto* image = minigameButton->GetComponent<engine::Image>()) {
        image->sprite = minigameSprite[entry];
        // The image takes the size of the new sprite, as the two pictures may differ.
        image->SetNativeSize();
    }
}

void DropDownMenuScript::SetMenuButtonInteractable(bool on) { SetInteractable(minigameButton.get(), on); }

void DropDownMenuScript::Describe(engine::ClassBuilder<DropDownMenuScript>& c) {
    c.Field("content", &DropDownMenuScript::content)
        .Field("minigameButton", &DropDownMenuScript::minigameButton)
        .Field("minigameSprite", &DropDownMenuScript::minigameSprite)
        .Field("dropDownTime", &DropDownMenuScript::dropDownTime)
        .Field("setBtn", &DropDownMenuScript::setBtn)
        .Field("mainBtn", &DropDownMenuScript::mainBtn)
        .Field("dropDownSound", &DropDownMenuScript::dropDownSound)
        .Field("pullUpSound", &DropDownMenuScript::pullUpSound)
        .Method("MinigameButtonPressed", &DropDownMenuScript::MinigameButtonPressed)
        .Method("ShowOptions", &DropDownMenuScript::ShowOptions)
        .Method("DonotShowOptions", &DropDownMenuScript::DonotShowOptions)
        .Method("OptionButtonPressed", &DropDownMenuScript::OptionButtonPressed)
        .Method("ActivateButtons", &DropDownMenuScript::ActivateButtons)
        .Method("DeactivateButtons", &DropDownMenuScript::DeactivateButtons);
}
