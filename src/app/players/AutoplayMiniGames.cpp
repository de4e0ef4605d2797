// The mini-games' play books: a stage's drop-down menu opened for one of
// them, and the fruit-cutting game, lost once on a bomb (cutting fruit
// meanwhile, the bar kept short of full), replayed and won by swiping at
// fruit away from every bomb. The jigsaw is drag-and-drop
// (AutoplayDragAndDrop.cpp); both games go back to their stage by themselves.
#include "app/players/AutoplayBooks.h"
#include "app/players/AutoplaySight.h"
#include "game/minigames/Fruit.h"
#include "game/minigames/FruitCuttingGame.h"

#include "platform/drawing/Screen.h"
#include "platform/input/TouchSystem.h"
#include "platform/objects/Engine.h"
#include "platform/time/Time.h"

#include <cmath>
#include <limits>
#include <vector>

namespace app {

namespace {

using engine::Vec2;

class MiniGameFirst final : public AutoplayBook {
public:
    MiniGameFirst(std::unique_ptr<AutoplayBook> stage, const char* option, const bool& done)
        : stage_(std::move(stage)), optionName_(option), done_(done) {}

    void Look() override {
        menuButton_ = sight::FindButton("MiniGameButton");
        option_ = sight::FindButton(optionName_);
        stage_->Look();
    }

    bool NextMove(AutoplayMove& move) override {
        if (done_) return stage_->NextMove(move);
        engine::Button* option = option_.get();
        engine::Button* menu = menuButton_.get();
        if (sight::ButtonReady(option)) {
            move = {};
            move.from = sight::ScreenOf(*option);
            move.target = option->gameObject();
            move.why = "a mini-game from the drop-down menu";
            return true;
        }
        if (sight::ButtonReady(menu) && (option == nullptr || !option->isActiveAndEnabled() || !option->interactable)) {
            move = {};
            move.from = sight::ScreenOf(*menu);
            move.target = menu->gameObject();
            move.why = "the mini-game menu";
            return true;
        }
        return false;
    }

    void Taken(const AutoplayMove& move) override {
        if (done_) stage_->Taken(move);
    }

    const char* waitingFor() const override { return done_ ? stage_->waitingFor() : "the mini-game menu"; }

private:
    std::unique_ptr<AutoplayBook> stage_;
    const char* optionName_;
    const bool& done_;
    engine::Ref<engine::Button> menuButton_, option_;
};

// How close to a bomb a swipe may start or end (world units).
constexpr float kBombClearance = 2.2f;
// A swipe starts this far below the fruit and reaches it in one frame.
constexpr float kSwipeLength = 1.5f;
// Only what is well on screen is aimed at (world units from the edges).
constexpr float kScreenMargin = 1.0f;
// Before the slip onto a bomb, fruit are cut only while the bar is below this.
constexpr float kBarBeforeTheSlip = 0.65f;
// How long it waits for a bomb with the bar there (seconds of the clock).
constexpr double kBombPatienceSeconds = 15.0;

class FruitCuttingBook final : public AutoplayBook {
public:
    explicit FruitCuttingBook(AutoplayPlan& plan) : plan_(plan) {}

    void Look() override {
        fruitClass_ = engine::ClassRegistry::Find(typeid(Fruit));
        manager_ = engine::Engine::Current().FindComponent<FruitCuttingGame>();
        replay_ = sight::FindButton("ReplayButton");
        seen_.clear();
    }

    bool NextMove(AutoplayMove& move) override {
        if (engine::Button* replay = replay_.get(); sight::ButtonReady(replay)) {
            move = {};
            move.from = sight::ScreenOf(*replay);
            move.target = replay->gameObject();
            move.why = "the game is over: play again";
            return true;
        }
        // After the slip the game is over: only the pop-up's Replay now. Once
        // play has stopped (the bar full, the cheer showing) nothing is cut: it waits.
        if (slipped_) return false;
        if (const FruitCuttingGame* game = manager_.get(); game != nullptr && game->PlayOver()) return false;
        Survey();
        if (!plan_.fruitLost && !noBombCame_) {
            // Once, a child's slip: the blade onto a bomb. Until one comes,
            // it plays on, but leaves the bar short of full.
            for (const Thrown& t : inView_) {
                if (t.bomb && NothingInFront(SwipeStart(t.object->transform().position().xy()))) {
                    return Swipe(*t.object, "a bomb, by mistake (the game is lost once)", move);
                }
            }
            const engine::Image* bar = manager_ ? manager_->bar.get() : nullptr;
            if (bar == nullptr || bar->fillAmount >= kBarBeforeTheSlip) {
                // Bombs are drawn at random: after a long while without one,
                // the game is simply won this time.
                if (waitingSince_ < 0.0) waitingSince_ = engine::Time::realtime();
                noBombCame_ = engine::Time::realtime() - waitingSince_ >= kBombPatienceSeconds;
                return false;
            }
        }
        engine::GameObject* chosen = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (const Thrown& t : inView_) {
            if (t.bomb) continue;
            const Vec2 at = t.object->transform().position().xy();
            if (!FarFromBombs(at) || !FarFromBombs(SwipeStart(at)) || !NothingInFront(SwipeStart(at))) continue;
            if (plan_.finger == nullptr) return Swipe(*t.object, "a fruit, away from the bombs", move);
            const float d = engine::Length(sight::ScreenOf(at) - *plan_.finger);
            if (d < nearest) {
                nearest = d;
                chosen = t.object;
            }
        }
        return chosen != nullptr && Swipe(*chosen, "the fruit nearest the finger, away from the bombs", move);
    }

    void Taken(const AutoplayMove& move) override {
        for (const Thrown& t : inView_) {
            if (t.bomb && t.object == move.target.get()) plan_.fruitLost = slipped_ = true;
        }
    }

    const char* waitingFor() const override {
        return plan_.fruitLost || noBombCame_ ? "a fruit away from the bombs" : "a bomb to slip onto, or a fruit";
    }

private:
    struct Thrown {
        engine::GameObject* object;
        bool bomb;
    };
    struct Seen {
        engine::Ref<engine::GameObject> object;
        bool bomb;
    };

    // The thrown items well on screen, oldest first. An item's kind is read
    // once, the first time it is seen.
    void Survey() {
        inView_.clear();
        if (fruitClass_ == nullptr) return;
        const Vec2 half = engine::Camera::VisibleHalfSize() - Vec2{kScreenMargin, kScreenMargin};
        for (engine::Component* c : engine::Engine::Current().components()) {
            if (&c->classInfo() != fruitClass_ || !c->isActiveAndEnabled()) continue;
            engine::GameObject* object = c->gameObject();
            if (!sight::InReach(object)) continue;
            const Vec2 at = object->transform().position().xy() - engine::Camera::position();
            if (std::fabs(at.x) > half.x || std::fabs(at.y) > half.y) continue;
            inView_.push_back({object, IsBomb(*object)});
        }
    }

    bool IsBomb(engine::GameObject& object) {
        for (const Seen& s : seen_) {
            if (s.object.get() == &object) return s.bomb;
        }
        const bool bomb = object.CompareTag("bomb");
        std::erase_if(seen_, [](const Seen& s) { return !s.object; });
        seen_.push_back({&object, bomb});
        return bomb;
    }

    // Every bomb in the air counts, also one still low behind the table:
    // the blade cuts along the whole way of a swipe, from below the fruit up.
    static bool FarFromBombs(Vec2 point) {
        for (engine::Component* c : engine::Engine::Current().components()) {
            if (!c->Is<Fruit>() || !c->isActiveAndEnabled() || !static_cast<const Fruit*>(c)->IsBomb()) continue;
            if (engine::Length(c->transform().position().xy() - point) < kBombClearance) return false;
        }
        return true;
    }

    static Vec2 SwipeStart(Vec2 at) { return {at.x, at.y - kSwipeLength}; }

    // A swipe must not start on a button (the back button would leave the game).
    static bool NothingInFront(Vec2 world) {
        return engine::TouchSystem::InterfaceObjectAt(sight::ScreenOf(world)) == nullptr;
    }

    static bool Swipe(engine::GameObject& object, const char* why, AutoplayMove& move) {
        const Vec2 at = object.transform().position().xy();
        move = {};
        move.kind = AutoplayMove::Kind::Drag;
        move.from = sight::ScreenOf(SwipeStart(at));
        move.to = sight::ScreenOf(at);
        move.seconds = 0.0f;  // one frame: fast enough to cut
        move.needsStill = false;  // thrown fruit never stays put
        move.target = &object;
        move.why = why;
        return true;
    }

    AutoplayPlan& plan_;
    engine::Ref<FruitCuttingGame> manager_;
    bool slipped_ = false;  // a bomb was cut in this play of the game
    bool noBombCame_ = false;
    double waitingSince_ = -1.0;
    const engine::ClassInfo* fruitClass_ = nullptr;
    engine::Ref<engine::Button> replay_;
    std::vector<Thrown> inView_;
    std::vector<Seen> seen_;
};

}  // namespace

std::unique_ptr<AutoplayBook> MakeMiniGameFirst(std::unique_ptr<AutoplayBook> stage, const char* option,
                                                const bool& done) {
    return std::make_unique<MiniGameFirst>(std::move(stage), option, done);
}

std::unique_ptr<AutoplayBook> MakeFruitCuttingBook(AutoplayPlan& plan) { return std::make_unique<FruitCuttingBook>(plan); }

}  // namespace app
