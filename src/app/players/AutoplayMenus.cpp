// The menus book: what a child taps outside the stages' tools. The rate
// buttons and the privacy button are never touched, nor the gate's keys:
// the gate that asks a grown-up for the consent question is closed, which
// sets the question aside (non-personalised ads, nothing stored).
#include "app/AdOverlay.h"
#include "app/players/AutoplayBooks.h"
#include "app/players/AutoplaySight.h"
#include "platform/ads/AdsSystem.h"
#include "platform/objects/Engine.h"

#include <array>

namespace app {

namespace {

struct ButtonRule {
    const char* name;
    const char* why;
};

// In this order: what lies in front is answered first.
constexpr std::array<ButtonRule, 6> kButtons{{
    {"GateCloseButton", "the grown-ups' gate is up: left to a grown-up"},
    {"OkButton", "the privacy panel is in front"},
    {"LaterButton", "the rate-us pop-up: not now"},
    {"NoButton", "the exit pop-up: stay in the game"},
    {"PlayButton", "the main menu: start the makeover"},
    {"NextButton", "the stage is done: on to the next"},
}};

class MenusBook final : public AutoplayBook {
public:
    void Look() override {
        for (std::size_t i = 0; i < kButtons.size(); ++i) buttons_[i] = sight::FindButton(kButtons[i].name);
        // The jigsaw's Next button leads to the main menu; the child waits
        // instead for the puzzle to go back to the stage by itself.
        if (engine::Engine::Current().activeSceneName() == kPuzzleScene) buttons_.back() = nullptr;
    }

    bool NextMove(AutoplayMove& move) override {
        const engine::AdsSystem* ads = engine::AdsSystem::Current();
        if (ads != nullptr && ads->fullScreenAdShown()) {
            move = {};
            move.from = AdCloseButtonCenter();
            move.label = "AdCloseButton";
            move.why = "an advertisement covers the game";
            return true;
        }
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            engine::Button* button = buttons_[i].get();
            if (!sight::ButtonReady(button)) continue;
            move = {};
            move.from = sight::ScreenOf(*button);
            move.target = button->gameObject();
            move.why = kButtons[i].why;
            return true;
        }
        return false;
    }

    const char* waitingFor() const override { return "a button to press"; }

private:
    std::array<engine::Ref<engine::Button>, kButtons.size()> buttons_;
};

}  // namespace

std::unique_ptr<AutoplayBook> MakeMenusBook() { return std::make_unique<MenusBook>(); }

std::unique_ptr<AutoplayBook> MakeStageBook(int sceneIndex, std::string_view sceneName, int round, AutoplayPlan& plan) {
    if (sceneName == kFruitScene) return MakeFruitCuttingBook(plan);
    if (sceneName == kPuzzleScene) return MakeDragAndDropBook();
    switch (sceneIndex) {
        case 3: return MakeWorkshopBook();
        case 4: return MakeMiniGameFirst(MakeWashBayBook(), "FruitOption", plan.fruitDone);
        case 5: return MakeMiniGameFirst(MakePaintBoothBook(round), "PuzzleOption", plan.puzzleDone);
        case 6: return MakeDragAndDropBook();
        default: return nullptr;
    }
}

}  // namespace app
