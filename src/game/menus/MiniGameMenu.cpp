/*
 * Opens and closes a column of option buttons with chained scale tweens, and sends the player to
 * the scene an option names. MinigameButtonPressed flips isOptionShown and starts GrowFrom or
 * ShrinkFrom, which handle one option and call themselves again when its tween completes. The menu
 * button is not interactable while a chain runs, so that a press cannot start the opposite chain
 * halfway. OptionButtonPressed closes the menu, notes which outer buttons were showing and starts
 * a delayed fade and load; OnSceneResumed undoes that when the stage wakes again.
 */
#include "game/menus/MiniGameMenu.h"

#include "game/audio/SoundRegistry.h"
#include "game/flow/FadeOutLoad.h"
#include "game/flow/GameManager.h"
#include "platform/base/Log.h"
#include "platform/drawing/Image.h"
#include "platform/input/Button.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/time/Tween.h"

namespace {

void SetInteractable(engine::GameObject* object, bool on) {
    if (object == nullptr) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(on);
}

}  // namespace

void MiniGameMenu::Start() {
    // A closed menu is the assumed starting state, so the first press opens it.
    isOptionShown = false;
    // The animation grows the options one after the other and shows pictures 0 and 1.
    if (!content || content->transform().childCount() < 2 || minigameSprite.size() < 2) {
        // Only reports the problem. The methods below still cope with unset content and with too
        // few pictures by doing less.
        engine::Log::Error("MiniGameMenu: the menu needs two option children and two button pictures");
    }
}

engine::GameObject* MiniGameMenu::Option(std::size_t index) const {
    if (!content) return nullptr;
    engine::Transform* child = content->transform().GetChild(index);
    return child != nullptr ? &child->gameObject() : nullptr;
}

// Serves both the button and the back key. The flag changes before the animation starts, so it
// tells where the menu is heading, not whether the tweens are done.
void MiniGameMenu::MinigameButtonPressed() {
    SoundRegistry::instance->Play("Click");
    if (isOptionShown) {
        isOptionShown = false;
        HideOptions();
    } else {
        isOptionShown = true;
        ShowOptions();
    }
}

std::size_t MiniGameMenu::OptionCount() const { return content ? content->transform().childCount() : 0; }

void MiniGameMenu::ShowOptions() {
    SetMenuButtonInteractable(false);
    GrowFrom(0);
}

// With two options and dropDownTime 0.3, index 0 grows, then index 1, and after about 0.6 seconds
// index 2 equals the count and the menu becomes usable. With no options, or no content, that end
// is reached at once.
void MiniGameMenu::GrowFrom(std::size_t index) {
    if (index >= OptionCount()) {
        ShowMenuButtonPicture(0);
        ActivateButtons();
        // Pushed only after the last option has grown, so the back key cannot close a menu that is
        // still opening.
        backKey_ = engine::BackKey::Push([this] { return isOptionShown; }, [this] { MinigameButtonPressed(); });
        return;
    }
    engine::Tween::Scale(Option(index), {1.0f, 1.0f, 1.0f}, dropDownTime).SetOwner(this).OnComplete([this, index] {
        GrowFrom(index + 1);
    });
}

void MiniGameMenu::HideOptions() {
    // The back key's hold is given up before the first option shrinks, so it cannot toggle the
    // menu again during the closing.
    backKey_ = {};
    DeactivateButtons();
    SetMenuButtonInteractable(false);
    ShrinkFrom(OptionCount());
}

// Takes a count rather than an index, so the unsigned value never drops below zero: from 2 it
// shrinks option 1, then option 0, then stops at count 0.
void MiniGameMenu::ShrinkFrom(std::size_t count) {
    if (count == 0) {
        ShowMenuButtonPicture(1);
        SetMenuButtonInteractable(true);
        return;
    }
    engine::Tween::Scale(Option(count - 1), {0.0f, 0.0f, 0.0f}, dropDownTime).SetOwner(this).OnComplete([this, count] {
        ShrinkFrom(count - 1);
    });
}

void MiniGameMenu::OptionButtonPressed(std::string nameOfScene) {
    HideOptions();
    // The showing state must be read before the two lines that hide the buttons; read afterwards
    // it would be false for both.
    setBtnShown_ = setBtn && setBtn->activeSelf();
    mainBtnShown_ = mainBtn && mainBtn->activeSelf();
    engine::SetActive(setBtn, false);
    engine::SetActive(mainBtn, false);
    // Kept in a member because the load callback reads it after the delay; a filled name also
    // makes leaving() true.
    sceneName = std::move(nameOfScene);
    SoundRegistry::instance->Play("Click");
    // Must be read now, while the stage is still the active scene.
    GameManager::currentSceneToReturnTo = engine::SceneManager::GetActiveSceneName();
    // GotoSceneDirectly: a little time for the click and the closing menu, then the fade.
    StartRoutine(FadeOutThenLoad(openDelay, [this] {
        SoundRegistry::instance->QuietLoopsForTrip();
        engine::SceneManager::LoadSceneKeepingCurrent(sceneName);
    }));
}

void MiniGameMenu::OnSceneResumed() {
    SoundRegistry::instance->ResumeLoopsAfterTrip();
    // OptionButtonPressed closes the menu without touching this flag. Left true, the next press
    // would run the closing instead of the opening.
    isOptionShown = false;  // the menu closed on the way out
    sceneName.clear();      // back: no longer leaving
    // A button that was already hidden before the trip stays hidden.
    if (setBtnShown_) engine::SetActive(setBtn, true);
    if (mainBtnShown_) engine::SetActive(mainBtn, true);
}

void MiniGameMenu::ActivateButtons() {
    if (content) {
        for (engine::Transform* child : content->transform().children()) SetInteractable(&child->gameObject(), true);
    }
    SetMenuButtonInteractable(true);
}

void MiniGameMenu::DeactivateButtons() {
    if (!content) return;
    for (engine::Transform* child : content->transform().children()) SetInteractable(&child->gameObject(), false);
}

void MiniGameMenu::ShowMenuButtonPicture(std::size_t entry) {
    // The bounds check lets a list with fewer than two pictures keep the current one.
    if (!minigameButton || entry >= minigameSprite.size()) return;
    if (auto* image = minigameButton->GetComponent<engine::Image>()) {
        image->sprite = minigameSprite[entry];
        // The image takes the new picture's own size, as the open and closed pictures may differ.
        image->SetNativeSize();
    }
}

void MiniGameMenu::SetMenuButtonInteractable(bool on) { SetInteractable(minigameButton.get(), on); }

void MiniGameMenu::Describe(engine::ClassBuilder<MiniGameMenu>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click");
    c.Field("content", &MiniGameMenu::content)
        .Field("minigameButton", &MiniGameMenu::minigameButton)
        .Field("minigameSprite", &MiniGameMenu::minigameSprite)
        .Field("dropDownTime", &MiniGameMenu::dropDownTime, 0.0f, 60.0f)
        .Field("openDelay", &MiniGameMenu::openDelay, 0.0f, 60.0f)
        .Field("setBtn", &MiniGameMenu::setBtn)
        .Field("mainBtn", &MiniGameMenu::mainBtn)
        .Field("dropDownSound", &MiniGameMenu::dropDownSound)
        .Field("pullUpSound", &MiniGameMenu::pullUpSound)
        .Method("MinigameButtonPressed", &MiniGameMenu::MinigameButtonPressed)
        .Method("ShowOptions", &MiniGameMenu::ShowOptions)
        .Method("HideOptions", &MiniGameMenu::HideOptions)
        .Method("OptionButtonPressed", &MiniGameMenu::OptionButtonPressed)
        .Method("ActivateButtons", &MiniGameMenu::ActivateButtons)
        .Method("DeactivateButtons", &MiniGameMenu::DeactivateButtons)
        // Every option opens a scene of the build.
        .Check([](const MiniGameMenu& menu, engine::LoadContext& ctx, const std::string& where) {
            // Looks at the bindings to OptionButtonPressed that carry a text argument; others are
            // ignored. It stops at the first unknown scene, so a menu reports one such error at a
            // time.
            if (!menu.content) return;
            for (const engine::Transform* child : menu.content->transform().children()) {
                const auto* button = child->gameObject().GetComponent<engine::Button>();
                if (button == nullptr) continue;
                for (const engine::ButtonBinding& b : button->onClick) {
                    const auto* scene = std::get_if<std::string>(&b.arg);
                    if (b.method != "OptionButtonPressed" || scene == nullptr) continue;
                    if (engine::Engine::Current().IndexOfScene(*scene)) continue;
                    return ctx.Error(where + ".content: the option \"" + child->gameObject().name() +
                                     "\" opens the scene \"" + *scene + "\"; the build has no scene of that name");
                }
            }
        });
}
