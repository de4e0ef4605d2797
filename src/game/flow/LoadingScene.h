// LoadingScene: the loading screen between every two ordinary scenes. It
// counts the interstitial cadence, silences the last scene's effects, shows
// the banner, fills its bar in two halves of halfSeconds of game time each
// (requesting an interstitial at the halfway point when one is due; one the
// ads manager's frequency cap holds back reports nothing), swaps the menu and
// stage musics and loads the scene `targetScene` names.
#pragma once

#include "platform/drawing/Image.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

class LoadingScene : public engine::Component {
public:
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::GameObject> loadingAd;  // shown when an advertisement is expected and the device is online
    engine::Ref<engine::GameObject> loading;    // shown otherwise
    float halfSeconds = 0.0f;                   // each half of the bar's fill

    // The scene to load when the bar is full; every hand-off writes it.
    static inline int targetScene = 0;

    void Start() override;
    // The first half of the bar; its end runs the halfway step.
    void FillFirstHalf();
    // The second half of the bar; its end loads the target.
    void FillSecondHalf();

    static void Describe(engine::ClassBuilder<LoadingScene>& c);

private:
    void Halfway();
    void Finish();
};
