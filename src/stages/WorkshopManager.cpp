#include "stages/WorkshopManager.h"

#include "audio/SoundRegistry.h"
#include "audio/SettingsPanel.h"
#include "flow/SceneTable.h"
#include "platform/core/Animator.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/LoopingAnimation.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Tween.h"
#include "services/AnalyticsReporter.h"
#include "stages/ToolDrag.h"
#include "stages/TouchHint.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

using engine::GameObject;
using engine::Tween;
using engine::Vec3;

namespace {

// Scaling "to 1": the parts are placed at their full size.
constexpr Vec3 kFullSize{1.0f, 1.0f, 0.0f};

// What a tool does once it is on its target, by the name its row gives.
std::optional<WorkshopManager::Tool::Kind> KindOf(std::string_view play) {
    using Kind = WorkshopManager::Tool::Kind;
    if (play == "cut") return Kind::Cut;
    if (play == "fit") return Kind::Fit;
    if (play == "weld") return Kind::Weld;
    if (play == "use") return Kind::Use;
    return std::nullopt;
}

void Play(const char* sound) { SoundRegistry::instance->Play(sound); }
void StopSound(const char* sound) { SoundRegistry::instance->Stop(sound); }

engine::Collider2D* ColliderOf(const GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Collider2D>() : nullptr;
}

void SetCollider(const WorkshopManager::ObjectRef& object, bool on) {
    if (engine::Collider2D* c = ColliderOf(object.get())) c->SetEnabled(on);
}

// An object's animation: its own clip player or looping motion, else the
// first one among its children (a grinder's spinning disc, a jack's handle).
engine::Component* AnimationOf(const GameObject* object) {
    if (object == nullptr) return nullptr;
    if (auto* clip = object->GetComponent<engine::Animator>()) return clip;
    if (auto* loop = object->GetComponent<engine::LoopingAnimation>()) return loop;
    for (const engine::Transform* child : object->transform().children()) {
        if (engine::Component* found = AnimationOf(&child->gameObject())) return found;
    }
    return nullptr;
}

void SetAnimation(const WorkshopManager::ObjectRef& object, bool on) {
    if (engine::Component* animation = AnimationOf(object.get())) animation->SetEnabled(on);
}

bool Touching(const engine::Ref<engine::Collider2D>& a, const engine::Ref<engine::Collider2D>& b) {
    return a && b && a->bounds().Intersects(b->bounds());
}

// Turns an object to a world angle (its parent may be turned itself).
engine::TweenRef RotateTo(GameObject* object, float worldDegrees, float seconds) {
    const engine::Transform* parent = object->transform().parent();
    const float local = worldDegrees - (parent != nullptr ? parent->rotation() : 0.0f);
    return Tween::Rotate(object, local, seconds);
}

void Reparent(GameObject* object, const WorkshopManager::ObjectRef& newParent) {
    object->transform().SetParent(newParent ? &newParent->transform() : nullptr, true);
}

}  // namespace

// --- the play -------------------------------------------------------------

void WorkshopManager::Start() {
    for (Tool& tool : toolTable) {
        tool.kind = KindOf(tool.play).value_or(Tool::Kind::Use);
        tool.worksAlong = tool.kind == Tool::Kind::Weld;
        tool.collider = ColliderOf(tool.object.get());
        tool.probe = ColliderOf(tool.probeObject.get());
        tool.target = ColliderOf(tool.targetObject.get());
        if (tool.object) tool.waitedAt = tool.object->transform().position();
    }
    weldColliders_.clear();
    for (const ObjectRef& point : weldingPoints) weldColliders_.emplace_back(ColliderOf(point.get()));
    weldMarks_.clear();
    for (const ObjectRef& mark : weldingImages) weldMarks_.emplace_back(mark ? mark->GetComponent<engine::Image>() : nullptr);
    weldMarkFrom_.clear();
    for (const auto& mark : weldMarks_) weldMarkFrom_.push_back(mark ? mark->color.a : 0.0f);
    weldMarksAtStart_ = weldMarks_.size();

    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                                   "WorkShop Scene Started");
    StartRoutine(Repair());
}

engine::Routine WorkshopManager::Repair() {
    // The jack rolls in under the car, which from then on follows its turn.
    co_await Tween::Move(jack.get(), jackRollsIn.to, jackRollsIn.seconds).SetOwner(this);
    engine::SetActive(indicator, true);
    SetAnimation(jack, true);
    for (const ObjectRef& part : jackParts) {
        if (part) Reparent(part.get(), jackCarrier);
    }
    Reparent(car.get(), jack);
    SetCollider(handle, true);

    // Its handle lifts the car.
    co_await handlePressed_;
    Play("Click");
    engine::SetActive(indicator, false);
    SetCollider(handle, false);
    SetAnimation(jack, false);
    Play("carJack");
    co_await Tween::Rotate(jack.get(), liftDegrees, liftSeconds).SetOwner(this);
    Burst();
    Play("Tasl Complete");
    StopSound("carJack");
    Reparent(damageTyre.get(), nullptr);
    co_await Tween::Move(indicator.get(), hintToWheel.to, hintToWheel.seconds).SetOwner(this);
    SetCollider(damageTyre, true);
    RotateTo(damageTyre.get(), 0.0f, wheelLevelsSeconds).SetOwner(this);
    engine::SetActive(indicator, true);

    // A tap takes the damaged wheel off: it spins and rolls away.
    co_await tyrePressed_;
    SetCollider(damageTyre, false);
    Play("Wheel");
    auto spin = RotateTo(damageTyre.get(), wheelSpinDegrees, wheelSpinSeconds).SetOwner(this);
    engine::SetActive(indicator, false);
    Tween::Move(indicator.get(), hintToFront.to, hintToFront.seconds).SetOwner(this);
    co_await spin;
    Burst();
    Play("Tasl Complete");
    RotateTo(damageTyre.get(), 0.0f, wheelLevelsSeconds).SetOwner(this);
    co_await Tween::Move(damageTyre.get(), wheelRollsTo.to, wheelRollsTo.seconds).SetOwner(this);
    SetAnimation(damageTyre, true);
    co_await engine::WaitSeconds(toolsAfterSeconds);

    // The tools in the table's order, each brought within reach, put on its
    // target by the child and then doing what its kind says.
    for (Tool& tool : toolTable) {
        Offer(tool);
        co_await Done(tool);
        switch (tool.kind) {
            case Tool::Kind::Cut: co_await Cut(tool); break;
            case Tool::Kind::Fit: co_await Fit(tool); break;
            case Tool::Kind::Weld: co_await Weld(tool); break;
            case Tool::Kind::Use: co_await Use(tool); break;
        }
    }
    co_await engine::WaitSeconds(lowerAfterSeconds);

    // The second handle lowers the car; the jack leaves with its parts.
    engine::SetActive(indicator, true);
    SetCollider(secondHandle, true);
    // The knob shows only now that it can be pressed.
    if (auto* knob = secondHandle ? secondHandle->GetComponent<engine::SpriteRenderer>() : nullptr) knob->SetEnabled(true);
    co_await secondHandlePressed_;
    Play("Click");
    Play("carJack");
    engine::SetActive(indicator, false);
    SetCollider(secondHandle, false);
    co_await Tween::Rotate(jack.get(), 0.0f, liftSeconds).SetOwner(this);
    StopSound("carJack");
    Burst();
    Play("Tasl Complete");
    Reparent(car.get(), nullptr);
    Reparent(jack.get(), jackCarrier);
    co_await engine::WaitSeconds(jackLeavesAfterSeconds);
    co_await Tween::Move(jackCarrier.get(), jackLeaves.to, jackLeaves.seconds).SetOwner(this);

    // Done: the Next button replaces the settings and the mini-game menu.
    Play("Scene Completion");
    engine::SetActive(setBtn, false);
    engine::SetActive(nextBtn, true);
    engine::SetActive(gameBtn, false);
}

// The grinder settles on the damaged front, cuts and leaves; the front drops.
engine::Routine WorkshopManager::Cut(Tool& tool) {
    GameObject* cutter = tool.object.get();
    engine::SetActive(tool.heldHint, false);
    SetCollider(tool.object, false);
    SetCollider(tool.targetObject, false);
    Tween::Scale(cutter, kFullSize, growSeconds).SetOwner(this);
    SetAnimation(tool.object, true);
    co_await Tween::Move(cutter, grinderSettles.to, grinderSettles.seconds).SetOwner(this);
    if (auto* sprite = damagedFront ? damagedFront->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->sortingOrder = 37;
    if (spark) spark->Play();
    co_await Tween::Move(cutter, grinderCuts.to, grinderCuts.seconds).SetOwner(this).OnStart([this] {
        Play("Iron Cutter");
        // Pulled slowly away while it is cut; nothing stops this move.
        Tween::MoveLocal(damagedFront.get(), frontPulled.to, frontPulled.seconds).SetOwner(this);
    });
    if (spark) spark->Stop();
    cutter->transform().SetPosition(pickedUpAt);
    Tween::Move(cutter, grinderLeaves.to, grinderLeaves.seconds).SetOwner(this);
    Burst();
    Play("Tasl Complete");
    Play("Wheel");
    co_await Tween::MoveLocal(damagedFront.get(), frontDrops.to, frontDrops.seconds).SetOwner(this);
    SetAnimation(damagedFront, true);
}

// A new part goes onto the car and stays there, as part of it.
engine::Routine WorkshopManager::Fit(Tool& tool) {
    GameObject* part = tool.object.get();
    engine::SetActive(tool.heldHint, false);
    SetCollider(tool.object, false);
    Tween::Scale(part, kFullSize, growSeconds).SetOwner(this);
    SetAnimation(tool.object, false);
    Reparent(part, car);
    if (tool.turnsWithCar) RotateTo(part, liftDegrees, growSeconds).SetOwner(this);
    co_await FitPart(part, tool.fitAt);
    Play("Wheel");
}

// The welder has faded every mark along the seam: it is put away with its hose.
engine::Routine WorkshopManager::Weld(Tool& tool) {
    Burst();
    Play("Tasl Complete");
    tool.object->transform().SetPosition(pickedUpAt);
    SetCollider(tool.object, false);
    tool.object->SetActive(false);
    GameObject::Destroy(GameObject::Find("Thread 1(Clone)"));
    if (fire) fire->Stop();
    StopSound("Welding");
    SetAnimation(damagedDoor, true);
    engine::SetActive(progressBar, false);
    co_return;
}

// A hand tool that has done its work on its target goes back where it waited.
engine::Routine WorkshopManager::Use(Tool& tool) {
    engine::SetActive(tool.heldHint, false);
    SetCollider(tool.object, false);
    SetCollider(tool.targetObject, false);
    Burst();
    Play("Tasl Complete");
    co_await Tween::Move(tool.object.get(), tool.waitedAt, tool.comesIn.seconds).SetOwner(this);
}

const WorkshopManager::Tool* WorkshopManager::ToolOf(const GameObject* object) const {
    const auto found = std::find_if(toolTable.begin(), toolTable.end(),
                                    [object](const Tool& t) { return object != nullptr && t.object.get() == object; });
    return found != toolTable.end() ? &*found : nullptr;
}

void WorkshopManager::Offer(Tool& tool) {
    // The welder waits out of sight inactive, so that it trails its hose only from now on.
    if (tool.worksAlong) engine::SetActive(tool.object, true);
    tool.home.BringIn(this, tool.object.get(), tool.comesIn.to, tool.comesIn.seconds, [this, &tool] {
        if (tool.worksAlong) engine::SetActive(progressBar, true);
        game::ShowHintOver(toolHint, tool.collider.get());
    });
    if (tool.worksAlong) Tween::Move(secondHint.get(), hintToSeam.to, hintToSeam.seconds).SetOwner(this);
}

engine::Routine WorkshopManager::Done(const Tool& tool) {
    do {
        co_await toolDone_;
    } while (done_ != &tool);
}

engine::TweenRef WorkshopManager::FitPart(GameObject* part, Vec3 at) {
    return Tween::Move(part, at, fitSeconds).SetOwner(this).OnStart([this] {
        Burst();
        Play("Tasl Complete");
    });
}

void WorkshopManager::HandlePressed() {
    handlePressed_.Fire();
}

void WorkshopManager::TyrePressed() {
    // Once: a second tap during the spin finds the play no longer waiting for it.
    tyrePressed_.Fire();
}

void WorkshopManager::SecondHandlePressed() { secondHandlePressed_.Fire(); }

void WorkshopManager::NextButtonPressed() {
    // No look at the input block: the button hands off even behind an open panel.
    Play("Click");
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted,
                                   "WorkShop Scene Completed");
    scenes::HandOffTo(scenes::Stage::Wash);
}

// --- the drags --------------------------------------------------------------

void WorkshopManager::Update() {
    if (!SettingsPanel::inputBlocked) {
        const engine::Vec2 world = engine::Camera::ScreenToWorld(engine::Input::mousePosition());
        location = {world.x, world.y, 0.0f};
        if (engine::Input::GetMouseButtonDown()) PickUp();
        if (engine::Input::GetMouseButton()) Drag();
    }
    if (engine::Input::GetMouseButtonUp()) Release();
}

void WorkshopManager::PickUp() {
    // Every test runs; when several contain the point the last one is dragged.
    for (Tool& tool : toolTable) {
        GameObject* object = tool.object.get();
        const engine::Collider2D* collider = tool.collider.get();
        if (object == nullptr || collider == nullptr || !collider->isActiveAndEnabled()) continue;
        if (!collider->bounds().Contains(location)) continue;
        tool.home.Caught();  // one grabbed on its way in still goes home to its resting place
        game::HideHint(toolHint);
        DragObject = tool.object;
        held_ = &tool;
        pickedUpAt = tool.home.RestOr(object->transform().position());
        if (tool.pausesAnimation) SetAnimation(tool.object, false);
        engine::SetActive(tool.heldHint, true);
        if (tool.worksAlong) {
            grip_ = game::GripOf(*object, tool.probe);
            for (const ObjectRef& mark : weldingImages) engine::SetActive(mark, true);
        }
    }
}

void WorkshopManager::Drag() {
    const engine::Vec2 world = engine::Camera::ScreenToWorld(engine::Input::mousePosition());
    location = {world.x, world.y, 0.0f};
    GameObject* object = DragObject.get();
    if (object == nullptr || held_ == nullptr) return;
    Tool& tool = *held_;
    // The welder is held by its tip, so the flame is where the child points.
    object->transform().SetPosition(tool.worksAlong ? game::HeldByWorkingPoint(location, grip_) : location);
    if (tool.worksAlong) {
        WeldingStep();
    } else if (Touching(tool.probe, tool.target)) {
        Placed(tool);
    }
}

void WorkshopManager::Placed(Tool& tool) {
    DragObject = nullptr;
    held_ = nullptr;
    done_ = &tool;
    toolDone_.Fire();
}

void WorkshopManager::Release() {
    GameObject* object = DragObject.get();
    if (object == nullptr || held_ == nullptr) return;
    // The weld marks left stay in sight: a child who stops sees the work still to do.
    if (held_->pausesAnimation) SetAnimation(held_->object, true);
    engine::SetActive(held_->heldHint, false);
    object->transform().SetPosition(pickedUpAt);
    if (fire) fire->Stop();
    StopSound("Welding");
    DragObject = nullptr;
    held_ = nullptr;
    engine::SetActive(indicator, false);
    // Put down unplaced (or unfinished): it is still the thing to touch next.
    game::ShowHintOver(toolHint, ColliderOf(object));
}

// --- the welder -------------------------------------------------------------

void WorkshopManager::WeldingStep() {
    Tool& welderTool = *held_;
    const int remaining = static_cast<int>(weldingPoints.size());
    weldSpot_ = engine::Random::Range(0, remaining);
    if (remaining == 0) {
        Placed(welderTool);
        return;
    }
    if (!Touching(welderTool.probe, welderTool.target)) {
        StopWelding();
        return;
    }
    // A stopped flame has stopped emitting even while its last sparks fly.
    if (fire && !fire->isEmitting()) {
        fire->Play();
        Play("Welding");
    }
    const auto index = static_cast<std::size_t>(weldSpot_);
    // The spot's own collider only reports the tip over it (a log line that
    // tests and traces read); the mark fades wherever the tip is on the seam.
    if (Touching(welderTool.probe, weldColliders_[index])) engine::Log::Info("inside ");
    float alpha = 0.0f;
    if (engine::Image* mark = weldMarks_[index].get()) {
        alpha = mark->color.a - game::ThisFramesShare(markFadePerSixtieth);
        mark->color = {1.0f, 1.0f, 1.0f, alpha};
    }
    if (alpha <= 0.0f) {
        const auto at = static_cast<std::ptrdiff_t>(index);
        weldingPoints.erase(weldingPoints.begin() + at);
        weldingImages.erase(weldingImages.begin() + at);
        weldColliders_.erase(weldColliders_.begin() + at);
        weldMarks_.erase(weldMarks_.begin() + at);
        weldMarkFrom_.erase(weldMarkFrom_.begin() + at);
    }
    ShowWeldingDone();
    Tween::Move(indicator.get(), hintWhileWelding.to, hintWhileWelding.seconds).SetOwner(this);
    // The frame that takes the last mark off ends the welding: a full bar is a finished seam.
    if (weldingPoints.empty()) Placed(welderTool);
}

void WorkshopManager::ShowWeldingDone() {
    float faded = 0.0f;
    for (std::size_t i = 0; i < weldMarks_.size(); ++i) {
        if (const engine::Image* mark = weldMarks_[i].get()) faded += game::PartDone(mark->color.a, weldMarkFrom_[i], 0.0f);
    }
    const auto total = static_cast<int>(weldMarksAtStart_);
    game::ShowWork(filling, total - static_cast<int>(weldMarks_.size()), faded, total);
}

void WorkshopManager::StopWelding() {
    // Both run together: a flame that is out means the sound is off too.
    if (!fire || !fire->isEmitting()) return;
    fire->Stop();
    StopSound("Welding");
}

void WorkshopManager::Burst() {
    if (stepBurst) stepBurst->Play();
}

void WorkshopManager::Tool::Describe(engine::ClassBuilder<Tool>& c) {
    c.Field("object", &Tool::object)
        .Field("probe", &Tool::probeObject)
        .Field("target", &Tool::targetObject)
        .Field("hint", &Tool::heldHint)
        .Field("play", &Tool::play)
        .Field("pausesAnimation", &Tool::pausesAnimation)
        .Field("what", &Tool::what)
        .Field("comesIn", &Tool::comesIn)
        .Field("fitAt", &Tool::fitAt)
        .Field("turnsWithCar", &Tool::turnsWithCar);
}

void WorkshopManager::Describe(engine::ClassBuilder<WorkshopManager>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click")
        .PlaysSound("Iron Cutter")
        .PlaysSound("Scene Completion")
        .PlaysSound("Tasl Complete")
        .PlaysSound("Welding")
        .PlaysSound("Wheel")
        .PlaysSound("carJack");
    c.Field("jack", &WorkshopManager::jack)
        .Field("car", &WorkshopManager::car)
        .Field("handle", &WorkshopManager::handle)
        .Field("indicator", &WorkshopManager::indicator)
        .Field("secondHint", &WorkshopManager::secondHint)
        .Field("toolHint", &WorkshopManager::toolHint)
        .Field("damageTyre", &WorkshopManager::damageTyre)
        .Field("grinder", &WorkshopManager::grinder)
        .Named("Grinder")
        .Field("damagedFront", &WorkshopManager::damagedFront)
        .Field("newFront", &WorkshopManager::newFront)
        .Named("front new")
        .Field("newTyre", &WorkshopManager::newTyre)
        .Named("new tyre")
        .Field("welder", &WorkshopManager::welder)
        .Named("Welder")
        .Field("damagedDoor", &WorkshopManager::damagedDoor)
        .Field("newDoor", &WorkshopManager::newDoor)
        .Named("New Door")
        .Field("secondHandle", &WorkshopManager::secondHandle)
        .Field("jackCarrier", &WorkshopManager::jackCarrier)
        .Field("nextBtn", &WorkshopManager::nextBtn)
        .Field("setBtn", &WorkshopManager::setBtn)
        .Field("gameBtn", &WorkshopManager::gameBtn)
        .Field("progressBar", &WorkshopManager::progressBar)
        .Field("filling", &WorkshopManager::filling)
        .Field("jackParts", &WorkshopManager::jackParts)
        .Field("weldingPoints", &WorkshopManager::weldingPoints)
        .Field("weldingImages", &WorkshopManager::weldingImages)
        .Field("spark", &WorkshopManager::spark)
        .Field("fire", &WorkshopManager::fire)
        .Field("stepBurst", &WorkshopManager::stepBurst)
        .Field("toolTable", &WorkshopManager::toolTable)
        .Field("jackRollsIn", &WorkshopManager::jackRollsIn)
        .Field("liftDegrees", &WorkshopManager::liftDegrees)
        .Field("liftSeconds", &WorkshopManager::liftSeconds, 0.0f, 60.0f)
        .Field("hintToWheel", &WorkshopManager::hintToWheel)
        .Field("wheelLevelsSeconds", &WorkshopManager::wheelLevelsSeconds, 0.0f, 60.0f)
        .Field("wheelSpinDegrees", &WorkshopManager::wheelSpinDegrees)
        .Field("wheelSpinSeconds", &WorkshopManager::wheelSpinSeconds, 0.0f, 60.0f)
        .Field("hintToFront", &WorkshopManager::hintToFront)
        .Field("wheelRollsTo", &WorkshopManager::wheelRollsTo)
        .Field("toolsAfterSeconds", &WorkshopManager::toolsAfterSeconds, 0.0f, 60.0f)
        .Field("growSeconds", &WorkshopManager::growSeconds, 0.0f, 60.0f)
        .Field("grinderSettles", &WorkshopManager::grinderSettles)
        .Field("grinderCuts", &WorkshopManager::grinderCuts)
        .Field("frontPulled", &WorkshopManager::frontPulled)
        .Field("grinderLeaves", &WorkshopManager::grinderLeaves)
        .Field("frontDrops", &WorkshopManager::frontDrops)
        .Field("fitSeconds", &WorkshopManager::fitSeconds, 0.0f, 60.0f)
        .Field("hintToSeam", &WorkshopManager::hintToSeam)
        .Field("hintWhileWelding", &WorkshopManager::hintWhileWelding)
        .Field("markFadePerSixtieth", &WorkshopManager::markFadePerSixtieth, 0.0f, 1.0f)
        .Field("lowerAfterSeconds", &WorkshopManager::lowerAfterSeconds, 0.0f, 60.0f)
        .Field("jackLeavesAfterSeconds", &WorkshopManager::jackLeavesAfterSeconds, 0.0f, 60.0f)
        .Field("jackLeaves", &WorkshopManager::jackLeaves)
        .Check([](const WorkshopManager& m, engine::LoadContext& ctx, const std::string& where) {
            // One mark a weld spot: the welding walks both lists by the same index.
            if (m.weldingImages.size() != m.weldingPoints.size()) {
                ctx.Error(where + ".weldingImages: " + std::to_string(m.weldingImages.size()) +
                          " marks for " + std::to_string(m.weldingPoints.size()) +
                          " weldingPoints; give one mark a weld spot");
            }
            // What the play finds on the objects it is given: touches reach
            // tools, targets and weld spots by their colliders, marks fade as images.
            auto carries = [&](const ObjectRef& object, bool found, const std::string& item, const char* what) {
                if (object && !found) ctx.Error(item + ": \"" + object->name() + "\" has no " + what + " component");
            };
            for (std::size_t i = 0; i < m.weldingPoints.size(); ++i) {
                carries(m.weldingPoints[i], ColliderOf(m.weldingPoints[i].get()) != nullptr,
                        where + ".weldingPoints[" + std::to_string(i) + "]", "Collider2D");
            }
            for (std::size_t i = 0; i < m.weldingImages.size(); ++i) {
                const ObjectRef& mark = m.weldingImages[i];
                carries(mark, mark && mark->GetComponent<engine::Image>() != nullptr,
                        where + ".weldingImages[" + std::to_string(i) + "]", "Image");
            }
            for (std::size_t i = 0; i < m.toolTable.size(); ++i) {
                const Tool& tool = m.toolTable[i];
                const std::string row = where + ".toolTable[" + std::to_string(i) + "]";
                if (!KindOf(tool.play)) {
                    ctx.Error(row + ".play: \"" + tool.play + "\" is none of cut, fit, weld, use");
                }
                if (!tool.object || !tool.probeObject || !tool.targetObject) {
                    ctx.Error(row + ": a tool needs its object, its probe and its target");
                }
                carries(tool.object, ColliderOf(tool.object.get()) != nullptr, row + ".object", "Collider2D");
                carries(tool.probeObject, ColliderOf(tool.probeObject.get()) != nullptr, row + ".probe", "Collider2D");
                carries(tool.targetObject, ColliderOf(tool.targetObject.get()) != nullptr, row + ".target", "Collider2D");
            }
        })
        .FindsObject("Thread 1(Clone)")
        .Method("HandlePressed", &WorkshopManager::HandlePressed)
        .Method("TyrePressed", &WorkshopManager::TyrePressed)
        .Method("SecondHandlePressed", &WorkshopManager::SecondHandlePressed)
        .Method("NextButtonPressed", &WorkshopManager::NextButtonPressed);
}
