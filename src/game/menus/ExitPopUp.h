// ExitPopUp: the "do you want to leave?" pop-up that the device's back key
// opens (only while GameManager::backKeyOpensExit allows it), with a quit and a
// stay button.
#pragma once

#include "platform/input/BackKey.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"

#include <vector>

class ExitPopUp : public engine::Component {
public:
    engine::Ref<engine::GameObject> ExitPopBg;
    engine::Ref<engine::GameObject> blackTexture;
    std::vector<engine::Ref<engine::GameObject>> arrayOfButtonsToHide;
    engine::Ref<engine::GameObject> privacyPage;
    engine::Ref<engine::AudioSource> buttonAudioSource;
    engine::AudioClip buttonClickSound;

    void Start() override;
    void Update() override;
    void YesButton();
    void NoButton();

    static void Describe(engine::ClassBuilder<ExitPopUp>& c);

private:
    bool open() const { return ExitPopBg && ExitPopBg->activeInHierarchy(); }
    // While the question is up (whoever opened it), the back key answers "stay".
    engine::BackKey::Closer backKey_;
};
