/*
 * Runs one round of fruit cutting, from the first throw to the way out. Play() starts the thrower
 * and then sleeps on playStopped_, while cuts and button presses come in as calls from outside.
 * Whatever ends the round stops the thrower and the blade, then calls EndPlay, which records the
 * kind of ending and wakes Play() to carry it out. isOver is the shared guard: once it is set,
 * later cuts, bombs and bar fills change nothing, and Fruit reads it through PlayOver().
 */
#include "game/minigames/FruitCuttingGame.h"

#include "game/audio/SoundRegistry.h"
#include "game/flow/FadeOutLoad.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneTable.h"
#include "game/minigames/Blade.h"
#include "game/minigames/FruitThrower.h"
#include "game/minigames/ReturnFromMiniGame.h"
#include "game/services/AnalyticsReporter.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Button.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/sound/AudioSource.h"
#include "platform/time/Animator.h"
#include "platform/time/Tween.h"

namespace {

constexpr int kCheerVoices = 13;  // the objects "A1" to "A13"
constexpr int kCheerBursts = 8;   // the objects "Particle1" to "Particle8"

// Each name passed here also needs its PlaysSound line in Describe, since the check at load goes
// by that list.
void PlaySound(const char* sound) { SoundRegistry::instance->Play(sound); }

// A missing object and an object without an AudioSource end the same way: one logged error and no
// sound, after which PlayRandomCheer goes on with its other parts.
void PlaySourceOf(const std::string& objectName) {
    engine::GameObject* o = engine::GameObject::Find(objectName);
    auto* source = o != nullptr ? o->GetComponent<engine::AudioSource>() : nullptr;
    if (source == nullptr) {
        engine::Log::Error("PlayRandomCheer: no audio source on an object named \"" + objectName + "\"");
        return;
    }
    source->Play();
}

}  // namespace

void FruitCuttingGame::Start() {
    // The music is turned down to volume 0 rather than stopped. A scene without the object, or
    // without a source on it, starts play all the same.
    if (engine::GameObject* music = engine::GameObject::Find("BGMusic")) {
        if (auto* source = music->GetComponent<engine::AudioSource>()) source->volume = 0.0f;
    }
    StartRoutine(Play());
}

engine::Routine FruitCuttingGame::Play() {
    isOver = false;
    ending_ = Ending::None;
    if (thrower) thrower->isThrowing = false;
    if (Blade) Blade->ignoresTouches = false;
    if (thrower) thrower->StartThrowing();

    // The child cuts until the bar is full, a bomb is cut or the back button is pressed.
    co_await playStopped_;
    switch (ending_) {
        case Ending::BarFull:
            if (!cheerText) co_return;
            co_await Cheer();
            GoBackMethod();
            break;
        case Ending::Bomb:
            co_await engine::WaitSeconds(gameoverDelay);
            Gameover();
            break;
        case Ending::Left:  // the back button is on its way out already
        case Ending::None:
            break;
    }
}

// The ending is stored before the signal fires, because Play() chooses its branch from ending_ as
// soon as it carries on.
void FruitCuttingGame::EndPlay(Ending ending) {
    isOver = true;
    ending_ = ending;
    playStopped_.Fire();
}

// --- the bar and the end of play ---

void FruitCuttingGame::OnFruitCut() {
    // The guard looks at the fill drawn on the bar, which lags behind amount, so a cut made while
    // an earlier fill is still running counts too. With barPerFruit at 0.25, four cuts take amount
    // through 0.25, 0.5 and 0.75 to 1.0, and play stops when a fill ends with amount there.
    if (isOver || !bar || bar->fillAmount >= 1.0f) return;
    PlaySound("cutSound");
    amount += barPerFruit;
    StartRoutine(FillBar());
}

engine::Routine FruitCuttingGame::FillBar() {
    co_await engine::Tween::Fill(bar->gameObject(), amount, barFillSeconds).SetOwner(this);
    CompletionCheck();
}

void FruitCuttingGame::CompletionCheck() {
    // Fills of quick cuts overlap, so several can end with amount at 1 or more. The first one sets
    // amount back to 0 and isOver to true, and the rest return here. The same test keeps a fill
    // that was under way when a bomb was cut or the back button pressed from starting a second
    // ending.
    if (amount < 1.0f || isOver) return;
    amount = 0.0f;
    StopPlay();
    HideButtons();
    EndPlay(Ending::BarFull);
}

engine::Routine FruitCuttingGame::Cheer() {
    if (!cheerTextToShow.empty()) {
        // The integer draw leaves out its upper end, so with three texts it gives 0, 1 or 2. An
        // empty list skips the draw, and the text keeps what it already says.
        cheerText->SetText(cheerTextToShow[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cheerTextToShow.size())))]);
    }
    // gameSpeed serves as a duration here, despite its name: 0.5 with a cheerFadeExtra of 0.25
    // makes a fade of 0.75 seconds.
    co_await engine::Tween::Alpha(cheerText->gameObject(), 1.0f, GameManager::gameSpeed + cheerFadeExtra).SetOwner(this);
    if (endPS) endPS->Play();
    PlaySound("Tasl Complete");
    co_await engine::WaitSeconds(cheerShownSeconds);
    // Tested again because the text may have been destroyed during the wait. Returning ends only
    // the cheer; Play() still goes on to GoBackMethod.
    if (!cheerText) co_return;
    co_await engine::Tween::Alpha(cheerText->gameObject(), 0.0f, GameManager::gameSpeed + cheerFadeExtra).SetOwner(this);
}

void FruitCuttingGame::StopPlay() {
    if (thrower) {
        thrower->isThrowing = false;
        // Clearing the flag alone would let a throw already being waited for come out once more;
        // stopping the routines drops it.
        thrower->StopThrowing();
    }
    if (Blade) Blade->Stop();
}

// Runs ahead of every EndPlay, so that the back button cannot start a second way out while an
// ending's waits are still running.
void FruitCuttingGame::HideButtons() {
    engine::SetActive(backButton, false);
    engine::SetActive(setBtn, false);
}

// --- the bomb and the game-over pop-up ---

void FruitCuttingGame::OnBombCut(engine::GameObject* bomb) {
    if (isOver) return;  // the game has ended already: it ends once
    PlaySound("cutSound");
    if (bombPS) {
        // The bomb still exists at this point, as Fruit destroys it after this call returns. With
        // a null bomb the explosion plays wherever the effect stands.
        if (bomb != nullptr) bombPS->transform().SetPosition(bomb->transform().position());
        bombPS->Play();
    }
    PlaySound("Bomb Sound");
    HideButtons();
    isOver = true;
    StopPlay();
    EndPlay(Ending::Bomb);
}

// Finds parts by child index, not by name, so the order of the children in the scene matters.
// PopUpPart(0) is the backdrop, PopUpPart(1) the panel and PopUpPart(1, 2) the panel's child 2.
// The result is null when there is no pop-up or a step finds no child.
engine::GameObject* FruitCuttingGame::PopUpPart(std::size_t child, std::optional<std::size_t> grandChild) const {
    if (!gameoverPopUp) return nullptr;
    engine::Transform* t = gameoverPopUp->transform().GetChild(child);
    if (t != nullptr && grandChild) t = t->GetChild(*grandChild);
    return t != nullptr ? &t->gameObject() : nullptr;
}

void FruitCuttingGame::SetPopUpButtons(bool on) {
    for (std::size_t i : {1u, 2u}) {
        engine::GameObject* o = PopUpPart(1, i);
        if (auto* button = o != nullptr ? o->GetComponent<engine::Button>() : nullptr) button->SetInteractable(on);
    }
    // The button at child 1 has an animator as well, which runs only while the buttons can be
    // pressed.
    engine::GameObject* pulsing = PopUpPart(1, 1);
    if (auto* animator = pulsing != nullptr ? pulsing->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(on);
}

void FruitCuttingGame::Gameover() {
    PlaySound("Game Over");
    AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelFailed,
                                   engine::SceneManager::GetActiveSceneName() + "Failed");
    // The backdrop shows at once, while the panel's growth has to be awaited and so runs in a
    // routine of its own.
    if (engine::GameObject* backdrop = PopUpPart(0)) backdrop->SetActive(true);
    StartRoutine(ShowPopUp());
}

engine::Routine FruitCuttingGame::ShowPopUp() {
    co_await engine::Tween::Scale(PopUpPart(1), {popUpScale, popUpScale, popUpScale}, GameManager::gameSpeed).SetOwner(this);
    SetPopUpButtons(true);
}

void FruitCuttingGame::GameoverPopUpButtonPressed(bool pressed) {
    if (gameoverPopUp) {
        gameoverPopUp->SetActive(false);
        gameoverPopUp->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    // The animator goes off before the button's scale is put back to 1, so that it cannot write
    // its own scale over it.
    SetPopUpButtons(false);
    if (engine::GameObject* pulsing = PopUpPart(1, 1)) pulsing->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (pressed) ReopenScene();
    else GoBack();
}

void FruitCuttingGame::BackButtonPressed() {
    HideButtons();
    PlaySound("Click");
    // Without stopping the thrower's routine: a throw already waited for still comes once.
    if (thrower) thrower->isThrowing = false;
    if (Blade) Blade->Stop();
    // Play() wakes to an ending that asks nothing of it, since the way out is the GoBack below.
    // Setting isOver also keeps items still in the air from being cut.
    EndPlay(Ending::Left);
    GoBack();
}

// --- for the content ---

void FruitCuttingGame::TaskComplete() {
    if (endPS) endPS->Play();
}

void FruitCuttingGame::PlayRandomCheer() {
    // The upper end is left out of the draw, so 13 + 1 gives 1 to 13, the names "A1" to "A13". The
    // effect's number below is drawn the same way, from 1 to 8.
    PlaySourceOf("A" + std::to_string(engine::Random::Range(1, kCheerVoices + 1)));
    PlaySourceOf("task");
    const std::string effect = "Particle" + std::to_string(engine::Random::Range(1, kCheerBursts + 1));
    engine::GameObject* o = engine::GameObject::Find(effect);
    if (auto* particles = o != nullptr ? o->GetComponent<engine::ParticleSystem>() : nullptr) particles->Play();
    else engine::Log::Error("PlayRandomCheer: no particle effect on an object named \"" + effect + "\"");
}

void FruitCuttingGame::BringCoinObject() { StartRoutine(CoinSequence()); }

engine::Routine FruitCuttingGame::CoinSequence() {
    co_await engine::WaitSeconds(coinDelay);
    if (!coinObject) co_return;
    // Keeping the coin's own x makes the move vertical, while z is set to 0: from x 120 with
    // coinShownY at 300 it comes to (120, 300, 0).
    const float x = coinObject->transform().localPosition().x;
    co_await engine::Tween::MoveLocal(coinObject.get(), {x, coinShownY, 0.0f}, GameManager::gameSpeed).SetOwner(this);
    co_await engine::WaitSeconds(coinShownSeconds);
    if (!coinObject) co_return;
    // Read anew after the stay, so that a coin shifted sideways in the meantime leaves straight
    // along its present x.
    const float stillX = coinObject->transform().localPosition().x;
    co_await engine::Tween::MoveLocal(coinObject.get(), {stillX, coinHiddenY, 0.0f}, GameManager::gameSpeed).SetOwner(this);
    GoBackMethod();
}

// --- the ways out ---

void FruitCuttingGame::GoBack() { StartRoutine(FadeOutThenLoad(backDelay, LoadSceneToReturnTo)); }

// The way out of a finished game: Play() takes it after the cheer, and CoinSequence after the coin
// has gone.
void FruitCuttingGame::GoBackMethod() { StartRoutine(FadeOutThenLoad(doneBackDelay, LoadSceneToReturnTo)); }

void FruitCuttingGame::ReopenScene() { StartRoutine(Reopen()); }

// Unlike the two ways back, the replay waits and loads without a fade of its own.
engine::Routine FruitCuttingGame::Reopen() {
    co_await engine::WaitSeconds(replayDelay);
    engine::SceneManager::LoadScene(scenes::kFruitCutting);
}

void FruitCuttingGame::Describe(engine::ClassBuilder<FruitCuttingGame>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Bomb Sound")
        .PlaysSound("Click")
        .PlaysSound("Game Over")
        .PlaysSound("Tasl Complete")
        .PlaysSound("cutSound");
    c.Field("bar", &FruitCuttingGame::bar)
        .Field("Blade", &FruitCuttingGame::Blade)
        .Field("thrower", &FruitCuttingGame::thrower)
        .Field("bucket", &FruitCuttingGame::bucket)
        .Field("amount", &FruitCuttingGame::amount)
        .Field("cutSound", &FruitCuttingGame::cutSound)
        .Field("bombSound", &FruitCuttingGame::bombSound)
        .Field("gameoverSound", &FruitCuttingGame::gameoverSound)
        .Field("endSound", &FruitCuttingGame::endSound)
        .Field("bombPS", &FruitCuttingGame::bombPS)
        .Field("endPS", &FruitCuttingGame::endPS)
        .Field("coinObject", &FruitCuttingGame::coinObject)
        .Field("coinsToAward", &FruitCuttingGame::coinsToAward)
        .Field("cheerText", &FruitCuttingGame::cheerText)
        .Field("cheerTextToShow", &FruitCuttingGame::cheerTextToShow)
        .Field("backButton", &FruitCuttingGame::backButton)
        .Field("setBtn", &FruitCuttingGame::setBtn)
        .Field("gameoverPopUp", &FruitCuttingGame::gameoverPopUp)
        .Field("barPerFruit", &FruitCuttingGame::barPerFruit)
        .Field("barFillSeconds", &FruitCuttingGame::barFillSeconds)
        .Field("cheerFadeExtra", &FruitCuttingGame::cheerFadeExtra)
        .Field("cheerShownSeconds", &FruitCuttingGame::cheerShownSeconds)
        .Field("gameoverDelay", &FruitCuttingGame::gameoverDelay)
        .Field("popUpScale", &FruitCuttingGame::popUpScale)
        .Field("coinDelay", &FruitCuttingGame::coinDelay)
        .Field("coinShownY", &FruitCuttingGame::coinShownY)
        .Field("coinShownSeconds", &FruitCuttingGame::coinShownSeconds)
        .Field("coinHiddenY", &FruitCuttingGame::coinHiddenY)
        .Field("backDelay", &FruitCuttingGame::backDelay, 0.0f, 60.0f)
        .Field("doneBackDelay", &FruitCuttingGame::doneBackDelay, 0.0f, 60.0f)
        .Field("replayDelay", &FruitCuttingGame::replayDelay, 0.0f, 60.0f)
        .Method("OnFruitCut", &FruitCuttingGame::OnFruitCut)
        .Method("OnBombCut", &FruitCuttingGame::OnBombCut)
        .Method("Gameover", &FruitCuttingGame::Gameover)
        .Method("GameoverPopUpButtonPressed", &FruitCuttingGame::GameoverPopUpButtonPressed)
        .Method("BackButtonPressed", &FruitCuttingGame::BackButtonPressed)
        .Method("TaskComplete", &FruitCuttingGame::TaskComplete)
        .Method("PlayRandomCheer", &FruitCuttingGame::PlayRandomCheer)
        .FindsObject("task", "AudioSource");
    // PlayRandomCheer's voices and bursts.
    for (int i = 1; i <= kCheerVoices; ++i) c.FindsObject("A" + std::to_string(i), "AudioSource");
    // Uses the same constant as the draw in PlayRandomCheer, so the objects declared here stay the
    // ones it can ask for.
    for (int i = 1; i <= kCheerBursts; ++i) c.FindsObject("Particle" + std::to_string(i), "ParticleSystem");
    c.Method("BringCoinObject", &FruitCuttingGame::BringCoinObject)
        .Method("GoBack", &FruitCuttingGame::GoBack)
        .Method("GoBackMethod", &FruitCuttingGame::GoBackMethod)
        .Method("ReopenScene", &FruitCuttingGame::ReopenScene);
}
