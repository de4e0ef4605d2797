// The drag-and-drop book: every item within reach (a sticker of the
// decoration stage, a piece of the jigsaw) is dragged onto its place, one
// after the other.
#include "app/players/AutoplayBooks.h"
#include "app/players/AutoplaySight.h"
#include "game/stages/DraggableItem.h"

#include "platform/objects/Engine.h"

#include <vector>

namespace app {

namespace {

using engine::Collider2D;

class DragAndDropBook final : public AutoplayBook {
public:
    void Look() override {
        items_.clear();
        for (DraggableItem* item : engine::Engine::Current().FindComponents<DraggableItem>()) items_.emplace_back(item);
    }

    bool NextMove(AutoplayMove& move) override {
        for (const auto& ref : items_) {
            // A placed item has lost its drag component and its collider.
            DraggableItem* item = ref.get();
            if (item == nullptr || !item->isActiveAndEnabled()) continue;
            engine::GameObject* object = item->gameObject();
            const Collider2D* box = sight::ColliderOf(object);
            const engine::GameObject* place = item->targetPlace.get();
            if (!sight::InReach(box) || place == nullptr) continue;
            move = sight::DragOnto(*object, *box, *box, place->transform().position().xy(), "a sticker or a piece onto its place");
            move.seconds = 0.6f;
            return true;
        }
        return false;
    }

    const char* waitingFor() const override { return "a sticker or a piece within reach"; }

private:
    std::vector<engine::Ref<DraggableItem>> items_;
};

}  // namespace

std::unique_ptr<AutoplayBook> MakeDragAndDropBook() { return std::make_unique<DragAndDropBook>(); }

}  // namespace app
