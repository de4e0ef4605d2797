/*
 * Runs the washing play as two cooperating halves. The Wash routine offers a tool and sleeps on
 * toolDone_, while Update turns the pointer into press, hold and release and lets the held tool's
 * kind work. The kind calls back into StepPatch, ShowWork and ToolDone, and that last call wakes
 * the routine to put the tool away. The alpha of the patch sprites is the foam itself, handed on
 * from tool to tool; foamShown only displays it. Each tool's patchesDone indexes the vectors
 * parallel to foamPatches, so FindParts has to fill them before any tool is worked.
 */
#include "game/stages/wash/WashingManager.h"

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

// An empty reference gives an empty collider, so both the load check and FindParts can call this
// on unfilled fields.
engine::Ref<engine::Collider2D> ColliderOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Collider2D>() : nullptr;
}

void MoveTo(engine::GameObject& object, engine::Vec3 world) { object.transform().SetPosition(world); }

void SetEffectObjectActive(const engine::Ref<engine::ParticleSystem>& effect, bool active) {
    if (engine::ParticleSystem* e = effect.get()) e->gameObject()->SetActive(active);
}

// The hose a tool trails goes with it.
void DestroyHoseOf(const engine::GameObject& tool) {
    // Both steps may come up empty: a tool without an attacher, or an attacher that has no hose.
    const HoseAttacher* attacher = tool.GetComponent<HoseAttacher>();
    if (HoseRenderer* hose = attacher != nullptr ? attacher->hose() : nullptr) engine::GameObject::Destroy(hose->gameObject());
}

}  // namespace

// Parts are found before the routine starts, since offering and working a tool read the colliders
// and sprites cached there. Without a jack the routine does not run and no tool is brought in.
void WashingManager::Start() {
    FindParts();
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel, "Wash Scene Started");
    if (jack) StartRoutine(Wash());
}

engine::Routine WashingManager::Wash() {
    // The lift raises the car; its sound starts a moment after the rise.
    co_await engine::Tween::Move(jack.get(), liftRaises.to, liftRaises.seconds).SetOwner(this).OnStart([this] { StartRoutine(JackSoundSoon()); });
    // This counts on the delayed start having happened, so liftSoundAfterSeconds has to be shorter
    // than the rise.
    SoundRegistry::instance->Stop("carJack");

    // Each tool in turn over every patch; put away, the next comes in.
    for (std::size_t i = 0; i < toolTable.size(); ++i) {
        Offer(i);
        co_await toolDone_;
        // The kind may hand back a move of its own; with none alive the loop goes straight on to
        // the next tool.
        const engine::TweenRef leaves = PutAway(i);
        if (leaves.alive()) co_await leaves;
    }

    // The car is rinsed: the lift lowers and the Next button shows.
    SoundRegistry::instance->Play("carJack");
    co_await engine::Tween::Move(jack.get(), liftLowers.to, liftLowers.seconds).SetOwner(this);
    SoundRegistry::instance->Stop("carJack");
    co_await engine::WaitSeconds(nextAfterSeconds);
    SoundRegistry::instance->Play("Scene Completion");
    engine::SetActive(next, true);
    engine::SetActive(setBtn, false);
    engine::SetActive(gameBtn, false);
}

// A routine of its own, so the delay runs alongside the lift's move instead of holding up Wash.
engine::Routine WashingManager::JackSoundSoon() {
    co_await engine::WaitSeconds(liftSoundAfterSeconds);
    SoundRegistry::instance->Play("carJack");
}

void WashingManager::FindParts() {
    for (WashTool& tool : toolTable) {
        tool.collider = ColliderOf(tool.object);
        tool.probe = ColliderOf(tool.probeObject);
        tool.animation = tool.object ? tool.object->GetComponent<engine::Animator>() : nullptr;
    }
    carBody_ = ColliderOf(carPoly);
    // An empty or incomplete patch still gets an entry in both vectors, which keeps index i
    // meaning the same patch everywhere.
    patchBoxes_.clear();
    patchSprites_.clear();
    for (const auto& patch : foamPatches) {
        patchBoxes_.push_back(ColliderOf(patch));
        patchSprites_.emplace_back(patch ? patch->GetComponent<engine::SpriteRenderer>() : nullptr);
    }
    // Sized before TakeWorkStart, which writes by index and does not grow the vector.
    workFrom_.assign(foamPatches.size(), 0.0f);
    TakeWorkStart();
    ShowFoam();
}

void WashingManager::TakeWorkStart() {
    // A patch without a sprite counts as starting from no foam.
    for (std::size_t i = 0; i < patchSprites_.size(); ++i) workFrom_[i] = patchSprites_[i] ? patchSprites_[i]->color.a : 0.0f;
}

void WashingManager::ShowFoam() {
    for (std::size_t i = 0; i < patchSprites_.size() && i < foamShown.size(); ++i) {
        if (!patchSprites_[i] || !foamShown[i]) continue;
        // With foamDone 0.5, a patch at alpha 0.25 shows at 0.5, and one at 0.5 or more shows
        // whole. The lower limit of 0.01 given in Describe keeps the divisor above zero.
        foamShown[i]->color.a = std::clamp(patchSprites_[i]->color.a / foamDone, 0.0f, 1.0f);
    }
}

void WashingManager::ShowWork(const WashTool& tool, float doneAt) const {
    float current = 0.0f;
    // Once all patches are done patchesDone equals the patch count, one past the last sprite, so
    // the lookup is skipped and the share stays 0. With one of three patches finished and PartDone
    // giving 0.5 for the second, the bar is passed 1, 0.5 and 3.
    if (!AllDone(tool)) {
        const auto i = static_cast<std::size_t>(tool.patchesDone);
        if (patchSprites_[i]) current = game::PartDone(patchSprites_[i]->color.a, workFrom_[i], doneAt);
    }
    game::ShowWork(tool.fill, tool.patchesDone, current, static_cast<int>(patches()));
}

bool WashingManager::OnTheCar(const WashTool& tool) const { return game::BoxesTouch(tool.probe, carBody_); }

bool WashingManager::OverItsPatch(const WashTool& tool) const {
    const auto i = static_cast<std::size_t>(tool.patchesDone);
    // The order matters: AllDone guards the index into patchBoxes_. A true result also promises
    // that the patch has a sprite, which StepPatch dereferences without a test.
    return !AllDone(tool) && game::BoxesTouch(tool.probe, patchBoxes_[i]) && patchSprites_[i];
}

// Call it only after OverItsPatch has returned true for this tool. A call finishes at most one
// patch.
bool WashingManager::StepPatch(WashTool& tool, float perSixtieth, float doneAt) {
    const float alpha = game::StepWhiteAlpha(*patchSprites_[static_cast<std::size_t>(tool.patchesDone)],
                                             game::ThisFramesShare(perSixtieth));
    // The sign of the rate picks the test. Adding foam with doneAt 0.5 finishes above 0.5, not at
    // it; taking foam away finishes at 0.5 or below.
    const bool finished = perSixtieth > 0.0f ? alpha > doneAt : alpha <= doneAt;
    if (finished) ++tool.patchesDone;
    return finished;
}

void WashingManager::FadeDirt(float alpha, float seconds) const {
    for (const auto& dirt : dirtSpots) {
        // The fades are started and left to run; the caller does not wait for them.
        if (dirt) engine::Tween::Alpha(dirt.get(), alpha, seconds);
    }
}

void WashingManager::Offer(std::size_t i) {
    WashTool& tool = toolTable[i];
    WashTool* before = i > 0 ? &toolTable[i - 1] : nullptr;
    // The callback keeps a reference and a pointer into toolTable, so the table must not grow or
    // shrink while the play runs. The previous tool's burst is left showing until this callback
    // switches it off.
    tool.home.BringIn(this, tool.object.get(), tool.comesIn.to, tool.comesIn.seconds, [this, &tool, before] {
        if (tool.barWhenInReach) engine::SetActive(tool.bar, true);
        if (!tool.hint) game::ShowHintOver(toolHint, tool.collider.get());
        if (before != nullptr) {
            game::StopEffect(before->doneBurst);
            SetEffectObjectActive(before->doneBurst, false);
        }
    });
    // The bar comes on exactly once per offer: here as the tool is sent for, or in the callback
    // above when barWhenInReach is set.
    if (!tool.barWhenInReach) engine::SetActive(tool.bar, true);
    engine::SetActive(tool.hint, true);
}

engine::TweenRef WashingManager::PutAway(std::size_t i) {
    WashTool& tool = toolTable[i];
    // Cleared because the button is usually still down: Hold then leaves the tool where the next
    // line puts it, and the coming button-up does not run Release.
    DragObject = nullptr;
    MoveTo(*tool.object, pickedUpAt);
    // The last tool's full bar stays: the car is washed.
    if (i + 1 < toolTable.size()) engine::SetActive(tool.bar, false);
    if (tool.collider) tool.collider->SetEnabled(false);
    // A burst that is already showing is not started again.
    if (!game::EffectShowing(tool.doneBurst)) game::PlayEffect(tool.doneBurst);
    // The tool's own arrow is destroyed, as it will not be offered again; the shared one is only
    // hidden, for the next tool.
    if (tool.hint) engine::GameObject::Destroy(tool.hint.get());
    game::HideHint(toolHint);
    TakeWorkStart();  // the next tool's work starts from the foam as this one left it
    Glow(false);
    // The kind acts while its object is still active and its hose still exists; both go right
    // after.
    engine::TweenRef leaves = tool.kind->PutAway(*this, tool);
    tool.object->SetActive(false);  // a move away still runs
    DestroyHoseOf(*tool.object);
    return leaves;
}

// --- the pointer, every frame -----------------------------------------------

void WashingManager::Update() {
    if (SettingsPanel::inputBlocked) return;  // a release while blocked is not seen: the tool stays held
    location = game::PointerInWorld();
    // The frame of the press only picks the tool up; work begins with the next frame on which the
    // button is still down.
    if (engine::Input::GetMouseButtonDown()) {
        Press();
    } else if (engine::Input::GetMouseButton()) {
        Hold();
        // The kinds change the foam from within Hold, so the shown sprites are refreshed right
        // after it.
        ShowFoam();
    } else if (engine::Input::GetMouseButtonUp() && DragObject) {
        Release();
    }
}

void WashingManager::Press() {
    // In the table's order; the first hit only.
    for (WashTool& t : toolTable) {
        if (!game::BoxContains(t.collider, location)) continue;
        t.home.Caught();  // one grabbed on its way in still goes home to its resting place
        DragObject = t.object;
        // The tool returns here on release and when put away: its resting place if it has one,
        // otherwise where it was caught.
        pickedUpAt = t.home.RestOr(t.object->transform().position());
        // Measured once at the press and reused by each Hold; a kind held by its middle gets a
        // zero grip.
        grip_ = t.kind->heldByWorkingPoint() ? game::GripOf(*t.object, t.probe) : engine::Vec3{};
        game::HideHint(toolHint);
        engine::SetActive(t.hint, false);
        if (t.animation) t.animation->SetEnabled(false);
        t.kind->PickedUp(*this, t);
        return;
    }
}

const WashTool* WashingManager::ToolOf(const engine::GameObject* object) const {
    for (const WashTool& t : toolTable) {
        // Without the null test, a null argument would match a row whose object is empty.
        if (object != nullptr && t.object.get() == object) return &t;
    }
    return nullptr;
}

// The held row is looked up from DragObject each time, so clearing DragObject is all it takes to
// end a hold.
WashTool* WashingManager::Held() {
    for (WashTool& t : toolTable) {
        if (DragObject && t.object == DragObject) return &t;
    }
    return nullptr;
}

void WashingManager::Hold() {
    location = game::PointerInWorld();
    if (!DragObject) return;
    if (WashTool* held = Held()) {
        // The kind may bend the pointer's position, for example onto a rail, and the move below
        // uses the bent position.
        location = held->kind->Along(location);
        // Work runs before this frame's move, so its touch tests see the tool where the previous
        // frame left it.
        held->kind->Work(*this, *held);
    }
    // The work may have finished the tool, which is then put away.
    if (engine::GameObject* o = DragObject.get()) {
        // Looked up again instead of reusing the earlier pointer, because Work may have ended the
        // hold.
        const WashTool* still = Held();
        MoveTo(*o, still != nullptr && still->kind->heldByWorkingPoint() ? game::HeldByWorkingPoint(location, grip_) : location);
    }
}

void WashingManager::Release() {
    // Taken before DragObject is cleared below, after which Held would find nothing.
    WashTool* held = Held();
    // The tool jumps back at once, but its patchesDone and the foam stay as they are, so the next
    // pick-up carries on from there.
    MoveTo(*DragObject, pickedUpAt);
    if (held != nullptr) held->kind->Released(*this, *held);
    engine::Log::Info("shower Up");
    if (held != nullptr && held->animation) held->animation->SetEnabled(true);
    DragObject = nullptr;
    Glow(false);
    // A tool let go before its work is done: point at it again.
    if (held != nullptr && !AllDone(*held)) {
        if (held->hint) {
            engine::SetActive(held->hint, true);
        } else {
            game::ShowHintOver(toolHint, held->collider.get());
        }
    }
}

void WashingManager::NextBtnPressed() {
    if (SettingsPanel::inputBlocked) return;
    SoundRegistry::instance->Play("Click");
    scenes::HandOffTo(scenes::Stage::Paint);
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted, "Wash Scene Completed");
}

void WashingManager::Describe(engine::ClassBuilder<WashingManager>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click").PlaysSound("Scene Completion").PlaysSound("carJack");
    c.Field("jack", &WashingManager::jack)
        .Field("carPoly", &WashingManager::carPoly)
        .Field("next", &WashingManager::next)
        .Field("setBtn", &WashingManager::setBtn)
        .Field("indicator", &WashingManager::indicator)
        .Field("toolHint", &WashingManager::toolHint)
        .Field("gameBtn", &WashingManager::gameBtn)
        .Field("dirtSpots", &WashingManager::dirtSpots)
        .Field("foamPatches", &WashingManager::foamPatches)
        .Field("foamShown", &WashingManager::foamShown)
        .Field("toolTable", &WashingManager::toolTable)
        .Field("liftRaises", &WashingManager::liftRaises)
        .Field("liftSoundAfterSeconds", &WashingManager::liftSoundAfterSeconds, 0.0f, 60.0f)
        .Field("liftLowers", &WashingManager::liftLowers)
        .Field("nextAfterSeconds", &WashingManager::nextAfterSeconds, 0.0f, 60.0f)
        .Field("foamDone", &WashingManager::foamDone, 0.01f, 1.0f)
        .Check([](const WashingManager& m, engine::LoadContext& ctx, const std::string& where) {
            // The tools walk the patches by one index, and their foam is shown by the same.
            if (m.foamPatches.empty()) ctx.Error(where + ".foamPatches: the bay needs at least one patch");
            // ShowFoam pairs the two lists by index and stops at the shorter, so a missing sprite
            // would leave a patch's foam undisplayed.
            if (m.foamShown.size() != m.foamPatches.size()) {
                ctx.Error(where + ".foamShown: " + std::to_string(m.foamShown.size()) + " sprites for " +
                          std::to_string(m.foamPatches.size()) + " foamPatches; give one sprite a patch");
            }
            // Reports only a filled reference that lacks the component. An empty one passes here;
            // for a tool's object and probe the row check below catches it.
            auto carries = [&](const ObjectRef& object, bool found, const std::string& item, const char* what) {
                if (object && !found) ctx.Error(item + ": \"" + object->name() + "\" has no " + what + " component");
            };
            for (std::size_t i = 0; i < m.foamPatches.size(); ++i) {
                const ObjectRef& patch = m.foamPatches[i];
                const std::string item = where + ".foamPatches[" + std::to_string(i) + "]";
                // Components are looked up afresh, since the cached vectors are not filled until
                // Start.
                carries(patch, ColliderOf(patch) != nullptr, item, "Collider2D");
                carries(patch, patch && patch->GetComponent<engine::SpriteRenderer>() != nullptr, item, "SpriteRenderer");
            }
            // Touches reach tools and the car by their colliders; each kind checks its own fields.
            for (std::size_t i = 0; i < m.toolTable.size(); ++i) {
                const WashTool& tool = m.toolTable[i];
                const std::string row = where + ".toolTable[" + std::to_string(i) + "]";
                if (!tool.object || !tool.probeObject) ctx.Error(row + ": a tool needs its object and its probe");
                carries(tool.object, ColliderOf(tool.object) != nullptr, row + ".object", "Collider2D");
                carries(tool.probeObject, ColliderOf(tool.probeObject) != nullptr, row + ".probe", "Collider2D");
                // A row may have no kind at this point, for instance when its "play" matched none,
                // so the pointer is tested first.
                if (tool.kind) tool.kind->Check(m, ctx, row);
            }
        })
        .Method("NextBtnPressed", &WashingManager::NextBtnPressed);
}
