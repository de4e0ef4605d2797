/*
 * Runs the paint booth as two cooperating halves. The Booth routine sets the order of play and
 * sleeps on two signals, one fired by GridPressed and one by a tool's kind through Painted.
 * Meanwhile Update turns the pointer into pick-up, hold and release of a tool, and Hold lets the
 * kind do its painting. The halves share DragObject and pickedUpAt, which PutAway uses to take a
 * finished tool out of the child's hand.
 */
#include "game/stages/paint/PaintManager.h"

#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/SceneTable.h"
#include "game/services/AnalyticsReporter.h"
#include "game/stages/HoseAttacher.h"
#include "game/stages/HoseRenderer.h"
#include "game/stages/ToolDrag.h"
#include "game/stages/TouchHint.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/time/Tween.h"

#include <algorithm>
#include <string>

namespace {

engine::Ref<engine::Collider2D> ColliderOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->GetComponent<engine::Collider2D>() : nullptr;
}

// The hose a tool trails goes with it.
void DestroyHoseOf(const engine::GameObject& tool) {
    // The hose is an object apart from the tool, reached through its attacher, so hiding the tool
    // would not remove it. A tool without an attacher or a hose is left alone.
    const HoseAttacher* attacher = tool.GetComponent<HoseAttacher>();
    if (HoseRenderer* hose = attacher != nullptr ? attacher->hose() : nullptr) engine::GameObject::Destroy(hose->gameObject());
}

}  // namespace

void PaintManager::Start() {
    FindParts();
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel, "Paint Scene Started");
    // The music waits in a routine of its own, so its delay does not hold up the play. Without a
    // car the booth never starts.
    StartRoutine(CarSoundSoon());
    if (car) StartRoutine(Booth());
}

engine::Routine PaintManager::CarSoundSoon() {
    co_await engine::WaitSeconds(musicAfterSeconds);
    SoundRegistry::instance->Play("Main Menu");
}

engine::Routine PaintManager::Booth() {
    // The car drives in, then the pots rise into sight.
    co_await engine::Tween::MoveLocal(car.get(), carDrivesIn.to, carDrivesIn.seconds).SetOwner(this);
    // With no pots there is no colour to choose, so the play ends here and no tool comes in.
    if (!grid) co_return;
    co_await engine::Tween::MoveLocal(grid.get(), potsRise.to, potsRise.seconds).SetOwner(this);

    // A pot chooses the colour (a pot tapped while the pots rose counts);
    // the pots leave and the tools come in.
    if (pressedColour_ < 0) {
        // Reached only when no pot was tapped during the rise. The stored index remembers an early
        // tap, so the play does not wait for a second one.
        game::ShowHintAt(toolHint, grid->transform().position().xy() + engine::Vec2{0.0f, potRowTop});
        co_await colourPressed_;
    }
    const PaintColour& colour = colourTable[static_cast<std::size_t>(pressedColour_)];
    game::HideHint(toolHint);
    SoundRegistry::instance->Play("Click");
    game::PlayEffect(burst);
    // Lower than their height when a taller screen would still show them there.
    const float away = std::min(potsLeaveY, engine::Camera::position().y - engine::Camera::VisibleHalfSize().y - potRowTop);
    // With the camera at y 0, a half height of 5 and potRowTop 1, the limit is -6, which puts the
    // row's top edge on the screen's bottom edge at -5. A potsLeaveY of -8 stays -8, but -5.5
    // becomes -6. The move starts now and is awaited further down, so the colour is set up while
    // the pots leave.
    auto leave = engine::Tween::Move(grid.get(), {0.0f, away, 0.0f}, potsLeaveSeconds).SetOwner(this);
    engine::SetActive(colour.paint, true);
    engine::SetActive(colour.overlay, true);
    // The chosen colour's parts are set before the first tool comes in, since the kinds reach them
    // through the accessors while they work.
    spray_ = colour.spray;
    overlaySprite_ = colour.overlay ? colour.overlay->GetComponent<engine::SpriteRenderer>() : nullptr;
    overlayBox_ = ColliderOf(colour.overlay);
    chosenColorIndex = pressedColour_;
    paintFrom_ = overlaySprite_ ? overlaySprite_->color.a : 0.0f;
    co_await leave;

    // Each tool over the car until the colour covers it; then the Next button.
    for (PaintTool& tool : toolTable) {
        // The callback keeps a reference to this row, and Held returns a pointer into the same
        // table, so toolTable must not grow or shrink while the booth plays.
        tool.home.BringIn(this, tool.object.get(), tool.comesIn.to, tool.comesIn.seconds,
                          [this, &tool] { game::ShowHintOver(toolHint, tool.collider.get()); });
        engine::SetActive(tool.bar, true);
        // One firing of Painted ends one tool's turn; the next tool is brought in only after this
        // one is put away.
        co_await painted_;
        PutAway(tool);
    }
    Completion();
}

void PaintManager::FindParts() {
    for (PaintTool& tool : toolTable) {
        tool.collider = ColliderOf(tool.object);
        tool.probe = ColliderOf(tool.probeObject);
        tool.animation = tool.object ? tool.object->GetComponent<engine::Animator>() : nullptr;
    }
    carBody_ = ColliderOf(carPoly);
}

// Booth indexes colourTable without a check of its own, so an index out of range must be turned
// away here.
void PaintManager::GridPressed(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= colourTable.size()) {
        engine::Log::Error("PaintManager: no colour " + std::to_string(index) + " (the booth has " +
                           std::to_string(colourTable.size()) + ")");
        return;
    }
    // One choice per visit to the pots: the first tap, even while they rise;
    // a second tap while they leave finds the booth no longer waiting.
    if (pressedColour_ >= 0) return;
    // The index is stored before the signal fires because Booth reads it as soon as it carries on.
    pressedColour_ = index;
    colourPressed_.Fire();
}

// --- the tool's drag, every frame ---------------------------------------------

void PaintManager::Update() {
    if (SettingsPanel::inputBlocked) return;  // no touch is read: a release now is never seen
    location = game::PointerInWorld();
    if (engine::Input::GetMouseButtonDown()) {
        // Where tools overlap, the earlier row wins, and the break keeps it to one tool per press.
        for (PaintTool& tool : toolTable) {
            if (!game::BoxContains(tool.collider, location)) continue;
            PickUp(tool);
            break;
        }
    }
    if (engine::Input::GetMouseButton()) Hold();
    if (engine::Input::GetMouseButtonUp() && DragObject) Release();
}

void PaintManager::PickUp(PaintTool& tool) {
    tool.home.Caught();  // grabbed on its way in, it still goes home to its resting place
    game::HideHint(toolHint);
    DragObject = tool.object;
    // Release and PutAway both set the tool down at pickedUpAt, so it has to be the resting place
    // and not a point along the way in.
    pickedUpAt = tool.home.RestOr(tool.object->transform().position());
    // With the origin at (2, 1) and the working point at (1, 3) the grip is (1, -2). A finger at
    // (4, 0) then puts the origin at (5, -2) and the working point under the finger. Other kinds
    // are held by their origin.
    grip_ = tool.kind->heldByWorkingPoint() ? game::GripOf(*tool.object, tool.probe) : engine::Vec3{};
    if (tool.animation) tool.animation->SetEnabled(false);
}

PaintTool* PaintManager::Held() {
    for (PaintTool& t : toolTable) {
        // DragObject is tested first so that an empty hand cannot match a row whose object is
        // empty.
        if (DragObject && t.object == DragObject) return &t;
    }
    return nullptr;
}

bool PaintManager::OnTheCar(const PaintTool& tool) const { return game::BoxesTouch(tool.probe, carBody_); }

// Work comes before the move, so a kind sees the tool where the previous frame left it. DragObject
// is read after Work, so a tool put away during that call is not moved again. With nothing held,
// only location changes.
void PaintManager::Hold() {
    location = game::PointerInWorld();
    PaintTool* held = Held();
    if (held != nullptr) held->kind->Work(*this, *held);
    // Held by its working point: the paint lands where the finger points.
    if (engine::GameObject* o = DragObject.get()) {
        o->transform().SetPosition(held != nullptr && held->kind->heldByWorkingPoint() ? game::HeldByWorkingPoint(location, grip_)
                                                                                       : location);
    }
}

// Needs a DragObject, which Update checks. The row is looked up before DragObject is cleared,
// since Held finds it by that reference.
void PaintManager::Release() {
    PaintTool* held = Held();
    DragObject->transform().SetPosition(pickedUpAt);
    if (held != nullptr) held->kind->Released(*this, *held);
    if (held != nullptr && held->animation) held->animation->SetEnabled(true);
    DragObject = nullptr;
    Glow(false);
    if (held != nullptr) game::ShowHintOver(toolHint, held->collider.get());  // the car is not painted yet
}

// Runs when the tool has finished, which can be while the finger is still down. The kind cleans up
// first, with the tool still in hand; clearing DragObject then makes the later release do nothing.
// The row must have an object, as it is used here unchecked.
void PaintManager::PutAway(PaintTool& tool) {
    tool.kind->PutAway(*this, tool);
    DragObject = nullptr;
    tool.object->transform().SetPosition(pickedUpAt);
    if (tool.collider) tool.collider->SetEnabled(false);
    engine::SetActive(tool.bar, false);
    if (tool.animation) engine::GameObject::Destroy(tool.animation.get());
    Glow(false);
    game::HideHint(toolHint);
    tool.object->SetActive(false);
    DestroyHoseOf(*tool.object);
}

void PaintManager::Completion() {
    // The same burst plays when a colour is chosen. If it is still showing, neither the burst nor
    // the completion sound is started.
    if (!game::EffectShowing(burst)) {
        game::PlayEffect(burst);
        SoundRegistry::instance->Play("Scene Completion");
    }
    engine::SetActive(nextBtn, true);
    engine::SetActive(setBtn, false);
    engine::SetActive(gameBtn, false);
}

void PaintManager::NextBtnPressed() {
    if (SettingsPanel::inputBlocked) return;
    SoundRegistry::instance->Play("Click");
    scenes::HandOffTo(scenes::Stage::Decoration);
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted, "Paint Scene Completed");
}

void PaintManager::Describe(engine::ClassBuilder<PaintManager>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click").PlaysSound("Main Menu").PlaysSound("Scene Completion");
    c.Field("car", &PaintManager::car)
        .Field("indicator", &PaintManager::indicator)
        .Field("toolHint", &PaintManager::toolHint)
        .Field("carPoly", &PaintManager::carPoly)
        .Field("grid", &PaintManager::grid)
        .Field("setBtn", &PaintManager::setBtn)
        .Field("nextBtn", &PaintManager::nextBtn)
        .Field("gameBtn", &PaintManager::gameBtn)
        .Field("colourTable", &PaintManager::colourTable)
        .Field("toolTable", &PaintManager::toolTable)
        .Field("burst", &PaintManager::burst)
        .Field("carDrivesIn", &PaintManager::carDrivesIn)
        .Field("potsRise", &PaintManager::potsRise)
        .Field("potsLeaveY", &PaintManager::potsLeaveY)
        .Field("potsLeaveSeconds", &PaintManager::potsLeaveSeconds, 0.0f, 60.0f)
        .Field("potRowTop", &PaintManager::potRowTop)
        .Field("musicAfterSeconds", &PaintManager::musicAfterSeconds, 0.0f, 60.0f)
        .Check([](const PaintManager& m, engine::LoadContext& ctx, const std::string& where) {
            // The pots choose colours by index; the tools paint a colour's overlay by its sprite and box.
            if (m.colourTable.empty()) ctx.Error(where + ".colourTable: the booth needs at least one colour");
            // Reports only an object that is present but lacks the component. An empty reference
            // is left to the check on the row itself, so it is not reported twice.
            auto carries = [&](const ObjectRef& object, bool found, const std::string& item, const char* what) {
                if (object && !found) ctx.Error(item + ": \"" + object->name() + "\" has no " + what + " component");
            };
            for (std::size_t i = 0; i < m.colourTable.size(); ++i) {
                const PaintColour& colour = m.colourTable[i];
                const std::string row = where + ".colourTable[" + std::to_string(i) + "]";
                if (!colour.paint || !colour.spray || !colour.overlay) ctx.Error(row + ": a colour needs its paint, its spray and its overlay");
                carries(colour.overlay, ColliderOf(colour.overlay) != nullptr, row + ".overlay", "Collider2D");
                carries(colour.overlay, colour.overlay && colour.overlay->GetComponent<engine::SpriteRenderer>() != nullptr,
                        row + ".overlay", "SpriteRenderer");
            }
            // An empty toolTable passes this check; Booth would then go from the chosen colour
            // straight to Completion.
            for (std::size_t i = 0; i < m.toolTable.size(); ++i) {
                const PaintTool& tool = m.toolTable[i];
                const std::string row = where + ".toolTable[" + std::to_string(i) + "]";
                if (!tool.object || !tool.probeObject) ctx.Error(row + ": a tool needs its object and its probe");
                carries(tool.object, ColliderOf(tool.object) != nullptr, row + ".object", "Collider2D");
                carries(tool.probeObject, ColliderOf(tool.probeObject) != nullptr, row + ".probe", "Collider2D");
            }
        })
        .Method("GridPressed", &PaintManager::GridPressed)
        .Method("NextBtnPressed", &PaintManager::NextBtnPressed);
}
