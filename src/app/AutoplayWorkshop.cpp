// The workshop's play book: the handles and the wheel are tapped, each tool
// is dragged onto its place as it comes within reach, and the welder is
// worked along the seam until it is put away. When more than one thing is
// within reach, the one nearest the hint arrow goes first.
#include "app/AutoplayBooks.h"
#include "app/AutoplaySight.h"
#include "stages/WorkshopManager.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <array>
#include <limits>

namespace app {

namespace {

using engine::Collider2D;
using engine::GameObject;

struct ToolRule {
    WorkshopManager::ObjectRef WorkshopManager::*tool;
    WorkshopManager::ObjectRef WorkshopManager::*probe;   // the part that must reach the target
    WorkshopManager::ObjectRef WorkshopManager::*target;
    bool scrub;
    const char* why;
};

constexpr std::array<ToolRule, 5> kTools{{
    {&WorkshopManager::grinder, &WorkshopManager::grinderColl, &WorkshopManager::cutArea, false,
     "the grinder onto the damaged front"},
    {&WorkshopManager::newFront, &WorkshopManager::newFront, &WorkshopManager::newFrontColl, false,
     "the new front onto its place"},
    {&WorkshopManager::newTyre, &WorkshopManager::newTyre, &WorkshopManager::newTyreColl, false,
     "the new tyre onto its place"},
    {&WorkshopManager::welder, &WorkshopManager::welderColl, &WorkshopManager::weldingArea, true,
     "the welder along the seam until every mark has gone"},
    {&WorkshopManager::newDoor, &WorkshopManager::newDoor, &WorkshopManager::newDoorColl, false,
     "the new door onto its place"},
}};

class WorkshopBook final : public AutoplayBook {
public:
    void Look() override {
        // Held as a component: the manager's field `handle` hides the handle of its Ref.
        manager_ = static_cast<engine::Component*>(engine::Engine::Current().FindComponent<WorkshopManager>());
        tappables_.Look();
    }

    bool NextMove(AutoplayMove& move) override {
        auto* m = static_cast<WorkshopManager*>(manager_.get());
        if (m == nullptr || m->dragged() != nullptr) return false;
        std::size_t count = 0;
        for (Collider2D* c : tappables_.InReachNow()) {
            if (count < candidates_.size()) candidates_[count++] = sight::TapOn(*c, "a handle or the wheel is offered");
        }
        for (const ToolRule& rule : kTools) {
            GameObject* tool = (m->*rule.tool).get();
            Collider2D* box = sight::ColliderOf(tool);
            const Collider2D* probe = sight::ColliderOf((m->*rule.probe).get());
            const Collider2D* target = sight::ColliderOf((m->*rule.target).get());
            if (!sight::InReach(box) || probe == nullptr || target == nullptr || count >= candidates_.size()) continue;
            candidates_[count++] = rule.scrub ? sight::ScrubOver(*tool, *box, *probe, *target, rule.why)
                                              : sight::DragOnto(*tool, *box, *probe, *target, rule.why);
        }
        if (count == 0) return false;
        move = candidates_[NearestTheHint(*m, count)];
        return true;
    }

    const char* waitingFor() const override { return "a handle, the wheel or a tool within reach"; }

private:
    std::size_t NearestTheHint(const WorkshopManager& m, std::size_t count) const {
        std::size_t best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        for (const GameObject* hint : {m.indicator.get(), m.secondHint.get()}) {
            if (hint == nullptr || !hint->activeInHierarchy()) continue;
            const engine::Vec2 at = sight::ScreenOf(hint->transform().position().xy());
            for (std::size_t i = 0; i < count; ++i) {
                // The hint points at the thing to tap or at where a tool goes.
                const float d = std::min(engine::Length(candidates_[i].from - at), engine::Length(candidates_[i].to - at));
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
        }
        return best;
    }

    engine::Ref<engine::Component> manager_;
    sight::Tappables tappables_;
    std::array<AutoplayMove, 8> candidates_;
};

}  // namespace

std::unique_ptr<AutoplayBook> MakeWorkshopBook() { return std::make_unique<WorkshopBook>(); }

}  // namespace app
