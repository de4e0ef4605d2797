// The workshop's play book: the handles and the wheel are tapped, each tool
// is dragged onto its place as it comes within reach, and the welder is
// worked along the seam until it is put away. When more than one thing is
// within reach, the one nearest the hint arrow goes first.
#include "app/players/AutoplayBooks.h"
#include "app/players/AutoplaySight.h"
#include "game/stages/workshop/WorkshopManager.h"

#include "platform/objects/Engine.h"

#include <algorithm>
#include <array>
#include <limits>

namespace app {

namespace {

using engine::Collider2D;
using engine::GameObject;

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
        // The stage's own table of tools: a tool added to the workshop is played with no change here.
        for (const WorkshopManager::Tool& rule : m->tools()) {
            GameObject* tool = rule.object.get();
            Collider2D* box = sight::ColliderOf(tool);
            const Collider2D* probe = rule.probe.get();
            const Collider2D* target = rule.target.get();
            if (!sight::InReach(box) || !rule.kind || probe == nullptr || target == nullptr || count >= candidates_.size()) continue;
            candidates_[count++] = rule.kind->heldByWorkingPoint() ? sight::ScrubOver(*tool, *box, *probe, *target, rule.what.c_str())
                                                   : sight::DragOnto(*tool, *box, *probe, *target, rule.what.c_str());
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
