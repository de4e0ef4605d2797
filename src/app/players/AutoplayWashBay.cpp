// The wash bay's play book: the bay's tools in the order of its table, each
// worked over the car until it is put away. A tool on a rail (the brush) is
// swept along it only.
#include "app/players/AutoplayBooks.h"
#include "app/players/AutoplaySight.h"
#include "game/stages/wash/WashingManager.h"

#include "platform/objects/Engine.h"


namespace app {

namespace {

using engine::Collider2D;

class WashBayBook final : public AutoplayBook {
public:
    void Look() override { manager_ = engine::Engine::Current().FindComponent<WashingManager>(); }

    bool NextMove(AutoplayMove& move) override {
        WashingManager* m = manager_.get();
        const Collider2D* car = m != nullptr ? sight::ColliderOf(m->carPoly.get()) : nullptr;
        if (car == nullptr) return false;
        // The bay's tools, in the order of its table.
        for (const WashTool& row : m->tools()) {
            engine::GameObject* tool = row.object.get();
            Collider2D* box = sight::ColliderOf(tool);
            const Collider2D* probe = sight::ColliderOf(row.probeObject.get());
            if (!sight::InReach(box) || probe == nullptr || !row.kind) continue;
            const bool onRail = row.kind->runsOnRail();
            move = sight::ScrubOver(*tool, *box, *probe, *car, row.what.c_str(),
                                    row.kind->heldByWorkingPoint() ? sight::HeldBy::WorkingPoint : sight::HeldBy::Origin);
            if (onRail) move.sweep.y = 0.0f;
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
