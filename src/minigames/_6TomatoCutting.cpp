/*
 * Runs the cutting game from the first throw to the scene change. Cuts raise amount through
 * barFilling, and each finished bar animation calls CompletionCheck, which ends the game once the
 * total is full; a bomb ends it through BarReduce and the game-over pop-up instead. Both endings
 * share isCalled: the first to come sets it, and later cuts, bombs and checks then return at once.
 * Spawer and Blade are set going in Start and halted by StopPlay, and the exits wait a little
 * before they load a scene.
 */
#include "minigames/_6TomatoCutting.h"

#include "audio/AudioManager.h"
#include "flow/FadeOutLoad.h"
#include "flow/GameManager.h"
#include "minigames/Blade.h"
#include "minigames/ReturnFromMiniGame.h"
#include "minigames/TomatoSpawner.h"
#include "platform/core/Animator.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Button.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Tween.h"
#include "services/AnalyticsReporter.h"

namespace {

// Reopen loads the scene by this name, so it has to match the scene's own name exactly.
constexpr const char* kSceneName = "9. Fruit Cutting Scene";

void Play(const char* sound) { AudioManager::instance->Play(sound); }

void PlaySourceOf(const std::string& objectName) {
    engine::GameObject* o = engine::GameObject::Find(objectName);
    // A missing object and an object without a source both end up as null here, and so share one
    // error line.
    auto* source = o != nullptr ? o->GetComponent<engine::AudioSource>() : nullptr;
    if (source == nullptr) {
        engine::Log::Error("playing: no audio source on an object named \"" + objectName + "\"");
        return;
    }
    source->Play();
}

}  // namespace

void _6TomatoCutting::Start() {
    if (engine::GameObject* music = engine::GameObject::Find("BGMusic")) {
        if (auto* source = music->GetComponent<engine::AudioSource>()) source->volume = 0.0f;
    }
    isCalled = false;
    // Has to come before generating(), which sets the flag to true; clearing it afterwards would
    // end the loop at its next check.
    if (Spawer) Spawer->isStopped = false;
    if (Blade) Blade->IsStopped = false;
    if (Spawer) Spawer->generating();
}

// --- the bar and the end of play ---

void _6TomatoCutting::barFilling() {
    if (isCalled || !bar || bar->fillAmount >= 1.0f) return;
    Play("cutSound");
    // The total jumps at once while the bar takes a second to follow, so after three quick cuts
    // amount is 0.3 while the bar may still show less. Counting from 0, ten cuts fill it: in
    // single precision ten additions of 0.1f come to just over 1, which passes the test in
    // CompletionCheck.
    amount += 0.1f;
    engine::Tween::Fill(bar->gameObject(), amount, 1.0f).SetOwner(this).OnComplete([this] { CompletionCheck(); });
}

void _6TomatoCutting::CompletionCheck() {
    // A bomb hit while the last fill is still running has set isCalled already, so the game then
    // counts as lost although amount has reached 1. The same flag keeps several finishing
    // animations from ending the game twice.
    if (amount < 1.0f || isCalled) return;
    isCalled = true;
    amount = 0.0f;
    StopPlay();
    HideButtons();
    if (!cheerText) return;
    if (!cheerTextToShow.empty()) {
        cheerText->SetText(cheerTextToShow[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cheerTextToShow.size())))]);
    }
    // The rest of the ending is a chain: this fade-in starts ChangeCheerText, which waits 2
    // seconds, fades the text out and then calls GoBackMethod. With a gameSpeed of 1 each fade
    // takes 1.5 seconds.
    engine::Tween::Alpha(cheerText->gameObject(), 1.0f, GameManager::gameSpeed + 0.5f).SetOwner(this).OnComplete([this] {
        if (endPS) endPS->Play();
        Play("Tasl Complete");
        StartRoutine(ChangeCheerText());
    });
}

engine::Routine _6TomatoCutting::ChangeCheerText() {
    co_await engine::WaitSeconds(2.0f);
    // Tested again because the text may have been destroyed during the wait.
    if (!cheerText) co_return;
    engine::Tween::Alpha(cheerText->gameObject(), 0.0f, GameManager::gameSpeed + 0.5f).SetOwner(this).OnComplete([this] {
        GoBackMethod();
    });
}

void _6TomatoCutting::StopPlay() {
    if (Spawer) {
        // Clearing the flag ends the loop, and StopRoutine also cancels a throw still being waited
        // for, so nothing more flies up behind the ending.
        Spawer->isStopped = false;
        Spawer->StopRoutine();
    }
    if (Blade) Blade->Stop();
}

void _6TomatoCutting::HideButtons() {
    engine::SetActive(backButton, false);
    engine::SetActive(setBtn, false);
}

// --- the bomb and the game-over pop-up ---

void _6TomatoCutting::BarReduce(engine::GameObject* bomb) {
    if (isCalled) return;  // the game has ended already: it ends once
    Play("cutSound");
    if (bombPS) {
        // The burst is moved to the bomb before it plays; without a bomb it plays where it already
        // stands.
        if (bomb != nullptr) bombPS->transform().SetPosition(bomb->transform().position());
        bombPS->Play();
    }
    Play("Bomb Sound");
    HideButtons();
    // Set now rather than in Gameover, so that cuts and further bombs in the half second before
    // the pop-up have no effect.
    isCalled = true;
    StopPlay();
    // The method is found by the name registered in Describe, so the two strings must stay the
    // same.
    Invoke("Gameover", 0.5f);
}

// Finds a part of the pop-up by position, so it depends on the order of the children in the scene.
// Indices count from 0: PopUpPart(0) is the backdrop, and PopUpPart(1, 2) is child 2 of child 1. A
// step that finds nothing gives nullptr, which callers test for.
engine::GameObject* _6TomatoCutting::PopUpPart(std::size_t child, std::optional<std::size_t> grandChild) const {
    if (!gameoverPopUp) return nullptr;
    engine::Transform* t = gameoverPopUp->transform().GetChild(child);
    if (t != nullptr && grandChild) t = t->GetChild(*grandChild);
    return t != nullptr ? &t->gameObject() : nullptr;
}

// Switches both buttons of the panel, children 1 and 2, together with the animator on the first of
// them.
void _6TomatoCutting::SetPopUpButtons(bool on) {
    for (std::size_t i : {1u, 2u}) {
        engine::GameObject* o = PopUpPart(1, i);
        if (auto* button = o != nullptr ? o->GetComponent<engine::Button>() : nullptr) button->SetInteractable(on);
    }
    engine::GameObject* pulsing = PopUpPart(1, 1);
    if (auto* animator = pulsing != nullptr ? pulsing->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(on);
}

void _6TomatoCutting::Gameover() {
    Play("Game Over");
    AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelFailed,
                                   engine::SceneManager::GetActiveSceneName() + "Failed");
    if (engine::GameObject* backdrop = PopUpPart(0)) backdrop->SetActive(true);
    // The buttons respond only once the panel has reached its size, so a press cannot land while
    // it is still scaling.
    engine::Tween::Scale(PopUpPart(1), {0.75f, 0.75f, 0.75f}, GameManager::gameSpeed).SetOwner(this).OnComplete([this] {
        SetPopUpButtons(true);
    });
}

// True plays again by reloading the scene, and false leaves for the scene to return to. The pop-up
// is hidden and its buttons switched off first, so that one press starts one exit.
void _6TomatoCutting::GameoverPopUpButtonPressed(bool pressed) {
    if (gameoverPopUp) {
        gameoverPopUp->SetActive(false);
        gameoverPopUp->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    SetPopUpButtons(false);
    if (engine::GameObject* pulsing = PopUpPart(1, 1)) pulsing->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (pressed) ReopenScene();
    else GoBack();
}

void _6TomatoCutting::BackButtonPressed() {
    HideButtons();
    Play("Click");
    // Makes barFilling and BarReduce ignore whatever the last throw brings, so no ending can start
    // during the exit.
    isCalled = true;
    // Without stopping the routine: a throw already waited for still comes once.
    if (Spawer) Spawer->isStopped = false;
    if (Blade) Blade->Stop();
    GoBack();
}

// --- for the content ---

void _6TomatoCutting::TaskComplete() {
    if (endPS) endPS->Play();
}

void _6TomatoCutting::playing() {
    // With the upper bound left out, this picks one of "A1" to "A13"; the effect below is likewise
    // one of "Particle1" to "Particle8".
    PlaySourceOf("A" + std::to_string(engine::Random::Range(1, 14)));
    PlaySourceOf("task");
    const std::string effect = "Particle" + std::to_string(engine::Random::Range(1, 9));
    engine::GameObject* o = engine::GameObject::Find(effect);
    if (auto* particles = o != nullptr ? o->GetComponent<engine::ParticleSystem>() : nullptr) particles->Play();
    else engine::Log::Error("playing: no particle effect on an object named \"" + effect + "\"");
}

void _6TomatoCutting::BringCoinObject() { StartRoutine(CoinSequence()); }

// The coin object moves to height 315 after a second, and WaitForFewMoments moves it on to 459
// five seconds later and then leaves the game. Both moves read the current x so that only the
// height changes across the screen.
engine::Routine _6TomatoCutting::CoinSequence() {
    co_await engine::WaitSeconds(1.0f);
    if (!coinObject) co_return;
    const float x = coinObject->transform().localPosition().x;
    engine::Tween::MoveLocal(coinObject.get(), {x, 315.0f, 0.0f}, GameManager::gameSpeed).SetOwner(this).OnComplete([this] {
        StartRoutine(WaitForFewMoments());
    });
}

engine::Routine _6TomatoCutting::WaitForFewMoments() {
    co_await engine::WaitSeconds(5.0f);
    if (!coinObject) co_return;
    const float x = coinObject->transform().localPosition().x;
    engine::Tween::MoveLocal(coinObject.get(), {x, 459.0f, 0.0f}, GameManager::gameSpeed).SetOwner(this).OnComplete([this] {
        GoBackMethod();
    });
}

// --- the ways out ---

void _6TomatoCutting::GoBack() { StartRoutine(FadeOutThenLoad(0.8f, LoadSceneToReturnTo)); }

// The longer delay is for a finished game; the back button and the pop-up use GoBack with 0.8.
void _6TomatoCutting::GoBackMethod() { StartRoutine(FadeOutThenLoad(1.8f, LoadSceneToReturnTo)); }

void _6TomatoCutting::ReopenScene() { StartRoutine(Reopen()); }

engine::Routine _6TomatoCutting::Reopen() {
    // Waits as long as the delay GoBack passes, but then loads directly, without going through
    // FadeOutThenLoad.
    co_await engine::WaitSeconds(0.8f);
    engine::SceneManager::LoadScene(kSceneName);
}

void _6TomatoCutting::Describe(engine::ClassBuilder<_6TomatoCutting>& c) {
    c.Field("bar", &_6TomatoCutting::bar)
        .Field("Blade", &_6TomatoCutting::Blade)
        .Field("Spawer", &_6TomatoCutting::Spawer)
        .Field("bucket", &_6TomatoCutting::bucket)
        .Field("amount", &_6TomatoCutting::amount)
        .Field("cutSound", &_6TomatoCutting::cutSound)
        .Field("bombSound", &_6TomatoCutting::bombSound)
        .Field("gameoverSound", &_6TomatoCutting::gameoverSound)
        .Field("endSound", &_6TomatoCutting::endSound)
        .Field("bombPS", &_6TomatoCutting::bombPS)
        .Field("endPS", &_6TomatoCutting::endPS)
        .Field("coinObject", &_6TomatoCutting::coinObject)
        .Field("coinsToAward", &_6TomatoCutting::coinsToAward)
        .Field("cheerText", &_6TomatoCutting::cheerText)
        .Field("cheerTextToShow", &_6TomatoCutting::cheerTextToShow)
        .Field("backButton", &_6TomatoCutting::backButton)
        .Field("setBtn", &_6TomatoCutting::setBtn)
        .Field("gameoverPopUp", &_6TomatoCutting::gameoverPopUp)
        .Method("barFilling", &_6TomatoCutting::barFilling)
        .Method("BarReduce", &_6TomatoCutting::BarReduce)
        .Method("Gameover", &_6TomatoCutting::Gameover)
        .Method("GameoverPopUpButtonPressed", &_6TomatoCutting::GameoverPopUpButtonPressed)
        .Method("BackButtonPressed", &_6TomatoCutting::BackButtonPressed)
        .Method("TaskComplete", &_6TomatoCutting::TaskComplete)
        .Method("playing", &_6TomatoCutting::playing)
        .Method("BringCoinObject", &_6TomatoCutting::BringCoinObject)
        .Method("GoBack", &_6TomatoCutting::GoBack)
        .Method("GoBackMethod", &_6TomatoCutting::GoBackMethod)
        .Method("ReopenScene", &_6TomatoCutting::ReopenScene);
}
