/*
 * Shows a loading bar that fills in two halves and then loads scene sceneInd. Start picks the
 * panel and shows the banner; from there each tween's completion calls the next step, from
 * FillBarFilling through Halfway and ComplateLoading to Finish, so the chain depends on fillBar
 * being set. GameManager's homeBtn and showAds decide whether Halfway asks for an interstitial,
 * which also clears the flag it acted on.
 */
#include "flow/LoadingScene.h"

#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"
#include "services/AnalyticsReporter.h"
#include "services/MobAdsNetwork.h"

#include <string>

namespace {

bool MusicPlaying(std::size_t entry) {
    const auto& sounds = AudioManager::instance->sounds;
    return entry < sounds.size() && sounds[entry].source && sounds[entry].source->isPlaying();
}

// Moves the music from one entry to the other, only when the first is playing.
void SwapMusic(std::size_t from, std::size_t to) {
    // On the way from one stage to another entry 0 is silent, so entry 1 plays on without a
    // restart. Music that is switched off stays off in the same way.
    if (!MusicPlaying(from)) return;
    auto& sounds = AudioManager::instance->sounds;
    sounds[from].source->Stop();
    if (to < sounds.size() && sounds[to].source) sounds[to].source->Play();
}

}  // namespace

void LoadingScene::Start() {
    // Has to come before adExpected is worked out, because this call may set showAds. A trip home
    // is not counted.
    if (!GameManager::homeBtn) GameManager::Instance()->ShowAdsOnScene();
    AudioManager::instance->KillAllSounds();
    const bool adExpected = GameManager::homeBtn || GameManager::showAds;
    engine::GameObject* panel = engine::Device::IsOnline() && adExpected ? loadingAd.get() : loading.get();
    if (panel != nullptr) panel->SetActive(true);
    FillBarFilling();
    MobAdsNetwork::instance->showBanner();
    AnalyticsReporter::EventReportAds(analyticsScenes::Loading, analyticsAdsEvents::Banner, "");
}

void LoadingScene::FillBarFilling() {
    if (!fillBar) return;
    fillBar->SetFillAmount(0.0f);
    engine::Tween::Fill(fillBar->gameObject(), 0.5f, 2.0f).SetEase(engine::Ease::Linear).SetOwner(this).OnComplete([this] { Halfway(); });
}

void LoadingScene::Halfway() {
    ComplateLoading();
    // homeBtn is tested first: when both flags are set only homeBtn is cleared, and showAds stays
    // true for the next loading screen.
    if (GameManager::homeBtn) {
        MobAdsNetwork::instance->ShowInterstitial();
        GameManager::homeBtn = false;
        AnalyticsReporter::EventReportAds(analyticsScenes::Loading, analyticsAdsEvents::Interstitial, "");
    } else if (GameManager::showAds) {
        engine::Log::Info("loading...");
        GameManager::showAds = false;
        MobAdsNetwork::instance->ShowInterstitial();
        AnalyticsReporter::EventReportAds(analyticsScenes::Loading, analyticsAdsEvents::Interstitial, "");
    }
}

void LoadingScene::ComplateLoading() {
    if (!fillBar) return;
    engine::Tween::Fill(fillBar->gameObject(), 1.0f, 2.0f).SetEase(engine::Ease::Linear).SetOwner(this).OnComplete([this] { Finish(); });
}

void LoadingScene::Finish() {
    // Scene 0 takes the music of entry 0, any other scene that of entry 1. The banner is hidden
    // only when leaving for a scene other than 0.
    if (sceneInd != 0) {
        SwapMusic(0, 1);
        MobAdsNetwork::instance->HideBanner();
    } else {
        SwapMusic(1, 0);
    }
    engine::Log::Info(std::to_string(sceneInd));
    engine::SceneManager::LoadScene(sceneInd);
}

void LoadingScene::Describe(engine::ClassBuilder<LoadingScene>& c) {
    c.Field("fillBar", &LoadingScene::fillBar)
        .Field("loadingAd", &LoadingScene::loadingAd)
        .Field("loading", &LoadingScene::loading)
        .Method("FillBarFilling", &LoadingScene::FillBarFilling)
        .Method("ComplateLoading", &LoadingScene::ComplateLoading);
}
