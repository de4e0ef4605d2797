// The paint booth's play book: a colour pot is tapped (a different one each
// round), then the booth's tools (the spray gun) in the order of its table,
// each worked over the car until it is put away.
// Once a colour is chosen the pots are left alone (on a 4:3 screen the
// pots that have left still peek in at the bottom).
#include "app/players/AutoplayBooks.h"
#include "app/players/AutoplaySight.h"
#include "game/stages/paint/PaintManager.h"

#include "platform/objects/Engine.h"

namespace app {

namespace {

using engine::Collider2D;

class PaintBoothBook final : public AutoplayBook {
public:
    explicit PaintBoothBook(int round) : round_(round) {}

    void Look() override {
        manager_ = engine::Engine::Current().FindComponent<PaintManager>();
        pots_.Look();
    }

    bool NextMove(AutoplayMove& move) override {
        PaintManager* m = manager_.get();
        if (m == nullptr) return false;
        // The booth's tools, in the order of its table.
        const Collider2D* car = sight::ColliderOf(m->carPoly.get());
        for (const PaintTool& row : m->tools()) {
            engine::GameObject* tool = row.object.get();
            Collider2D* box = sight::ColliderOf(tool);
            const Collider2D* probe = sight::ColliderOf(row.probeObject.get());
            if (!sight::InReach(box) || probe == nullptr || car == nullptr || !row.kind) continue;
            move = sight::ScrubOver(*tool, *box, *probe, *car, row.what.c_str(),
                                    row.kind->heldByWorkingPoint() ? sight::HeldBy::WorkingPoint : sight::HeldBy::Origin);
            return true;
        }
        // A colour once chosen is kept: wait for the tools.
        const auto& pots = pots_.InReachNow();
        if (chosen_ || pots.empty()) return false;
        move = sight::TapOn(*pots[static_cast<std::size_t>(round_) % pots.size()], "a colour to paint the car");
        return true;
    }

    void Taken(const AutoplayMove& move) override {
        if (move.kind == AutoplayMove::Kind::Tap) chosen_ = true;
    }

    const char* waitingFor() const override { return "a colour pot or the spray gun within reach"; }

private:
    int round_;
    engine::Ref<PaintManager> manager_;
    sight::Tappables pots_;
    bool chosen_ = false;
};

}  // namespace

std::unique_ptr<AutoplayBook> MakePaintBoothBook(int round) { return std::make_unique<PaintBoothBook>(round); }

}  // namespace app
