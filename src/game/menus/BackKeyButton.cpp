/*
 * Looks through the buttons on each fresh press of the back key and clicks the first usable one.
 * While SettingsPanel::inputBlocked is set, the press does nothing here.
 */
#include "game/menus/BackKeyButton.h"

#include "game/audio/SettingsPanel.h"
#include "platform/base/Log.h"
#include "platform/input/Button.h"
#include "platform/input/Input.h"
#include "platform/objects/ClassInfo.h"

void BackKeyButton::Update() {
    // A press that closed something in front never arrives here.
    if (!engine::Input::GetBackKeyDown() || SettingsPanel::inputBlocked) return;
    for (const auto& object : buttons) {
        if (!object || !object->activeInHierarchy()) continue;
        engine::Button* button = object->GetComponent<engine::Button>();
        if (button == nullptr || !button->isActiveAndEnabled() || !button->interactable) continue;
        engine::Log::Info("the back key presses " + object->name());
        button->Click();
        // One press clicks one button at most, so the order of the list decides between several
        // usable ones.
        return;
    }
}

void BackKeyButton::Describe(engine::ClassBuilder<BackKeyButton>& c) { c.Field("buttons", &BackKeyButton::buttons); }
