// The wash bay's play book: the foam gun, the brush and the shower in the
// order they come within reach, each worked over the car until it is put
// away. The brush runs on its rail, so it is swept along it only.
#include "app/players/AutoplayBooks.h"
#include "app/players/AutoplaySight.h"
#include "game/stages/WashingManager.h"

#include "platform/objects/Engine.h"

#include <array>

namespace app {

namespace {

using engine::Collider2D;

struct ToolRule {
    engine::Ref<engine::GameObject> WashingManager::*tool;
    engine::Ref<engine::GameObject> WashingManager::*probe;
    bool onRail;
    const char* why;
};

constexpr std::array<ToolRule, 3> kTools{{
    {&WashingManager::Gun, &WashingManager::GunColl, false, "foam over the whole car"},
    {&WashingManager::roller, &WashingManager::rollerColl, true, "the brush along the car"},
    {&WashingManager::shower, &WashingManager::showerColl, false, "rinse the car"},
}};

class WashBayBook final : public AutoplayBook {
public:
    void Look() override { manager_ = engine::Engine::Current().FindComponent<WashingManager>(); }

    bool NextMove(AutoplayMove& move) override {
        WashingManager* m = manager_.get();
        const Collider2D* car = m != nullptr ? sight::ColliderOf(m->carPoly.get()) : nullptr;
        if (car == nullptr) return false;
        for (const ToolRule& rule : kTools) {
            engine::GameObject* tool = (m->*rule.tool).get();
            Collider2D* box = sight::ColliderOf(tool);
            const Collider2D* probe = sight::ColliderOf((m->*rule.probe).get());
            if (!sight::InReach(box) || probe == nullptr) continue;
            move = sight::ScrubOver(*tool, *box, *probe, *car, rule.why,
                                    rule.onRail ? sight::HeldBy::Origin : sight::HeldBy::WorkingPoint);
            if (rule.onRail) move.sweep.y = 0.0f;
            return true;
        }
        return false;
    }

    const char* waitingFor() const override { return "a washing tool within reach"; }

private:
    engine::Ref<WashingManager> manager_;
};

}  // namespace

std::unique_ptr<AutoplayBook> MakeWashBayBook() { return std::make_unique<WashBayBook>(); }

}  // namespace app
