/*
 * Runs the loading screen as a chain of two tweens. Start settles the cadence and the panel and
 * begins the first fill; its completion calls Halfway, which begins the second fill and requests
 * any due interstitial; that fill's completion calls Finish, which swaps the music and loads
 * targetScene. The chain hangs on fillBar: without one, neither Halfway nor Finish is called.
 */
#include "game/flow/LoadingScene.h"

#include "game/audio/SoundRegistry.h"
#include "game/flow/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsReporter.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/time/Tween.h"

#include <string>

namespace {

bool MusicPlaying(std::size_t entry) {
    const auto& sounds = SoundRegistry::instance->sounds;
    // The index is checked first, so a registry with fewer entries counts as not playing.
    return entry < sounds.size() && sounds[entry].source && sounds[entry].source->isPlaying();
}

// Moves the music from one entry to the other, only when the first is playing.
void SwapMusic(std::size_t from, std::size_t to) {
    if (!MusicPlaying(from)) return;
    auto& sounds = SoundRegistry::instance->sounds;
    sounds[from].source->Stop();
    if (to < sounds.size() && sounds[to].source) sounds[to].source->Play();
}

}  // namespace

void LoadingScene::Start() {
    // A home trip leaves the counter alone. The step comes before adExpected is worked out because
    // it may set interstitialDue for this very screen.
    if (!GameManager::homeTrip) GameManager::Instance()->StepAdCadence();
    SoundRegistry::instance->KillAllSounds();
    const bool adExpected = GameManager::homeTrip || GameManager::interstitialDue;
    engine::GameObject* panel = engine::Device::IsOnline() && adExpected ? loadingAd.get() : loading.get();
    if (panel != nullptr) panel->SetActive(true);
    FillFirstHalf();
    AdsManager::instance->showBanner();
    AnalyticsReporter::EventReportAds(analyticsScenes::Loading, analyticsAdsEvents::Banner, "");
}

void LoadingScene::FillFirstHalf() {
    if (!fillBar) return;
    fillBar->SetFillAmount(0.0f);
    engine::Tween::Fill(fillBar->gameObject(), 0.5f, halfSeconds).SetEase(engine::Ease::Linear).SetOwner(this).OnComplete([this] { Halfway(); });
}

void LoadingScene::Halfway() {
    // The bar moves on before the request, so its second half starts whether or not an
    // interstitial is shown.
    FillSecondHalf();
    // A request the ads manager's frequency cap holds back reports nothing.
    if (GameManager::homeTrip) {
        const bool asked = AdsManager::instance->TryShowInterstitial();
        // Cleared even when the request was held back, so the next loading screen counts as an
        // ordinary one again.
        GameManager::homeTrip = false;
        if (asked) AnalyticsReporter::EventReportAds(analyticsScenes::Loading, analyticsAdsEvents::Interstitial, "");
    } else if (GameManager::interstitialDue) {
        engine::Log::Info("loading...");
        GameManager::interstitialDue = false;
        if (AdsManager::instance->TryShowInterstitial()) {
            AnalyticsReporter::EventReportAds(analyticsScenes::Loading, analyticsAdsEvents::Interstitial, "");
        }
    }
}

void LoadingScene::FillSecondHalf() {
    if (!fillBar) return;
    engine::Tween::Fill(fillBar->gameObject(), 1.0f, halfSeconds).SetEase(engine::Ease::Linear).SetOwner(this).OnComplete([this] { Finish(); });
}

void LoadingScene::Finish() {
    // Scene 0 is the main menu, which plays entry 0; the other scenes play entry 1. Going from one
    // stage to the next finds entry 0 silent, so SwapMusic returns early and entry 1 plays on.
    if (targetScene != 0) {
        SwapMusic(0, 1);
        AdsManager::instance->HideBanner();
    } else {
        SwapMusic(1, 0);
    }
    engine::Log::Info(std::to_string(targetScene));
    engine::SceneManager::LoadScene(targetScene);
}

void LoadingScene::Describe(engine::ClassBuilder<LoadingScene>& c) {
    c.Field("fillBar", &LoadingScene::fillBar)
        .Field("loadingAd", &LoadingScene::loadingAd)
        .Field("loading", &LoadingScene::loading)
        .Field("halfSeconds", &LoadingScene::halfSeconds, 0.0f, 60.0f)
        .Method("FillFirstHalf", &LoadingScene::FillFirstHalf)
        .Method("FillSecondHalf", &LoadingScene::FillSecondHalf);
}
