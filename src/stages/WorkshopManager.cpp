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
#include <utility>

using engine::GameObject;
using engine::Tween;
using engine::Vec3;

namespace {

// Scaling "to 1": the parts are placed at their full size.
constexpr Vec3 kFullSize{1.0f, 1.0f, 0.0f};
// Welding: what a sixtieth of a second over the seam takes off a mark.
constexpr float kMarkFadePerSixtieth = 0.005f;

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
    const auto tool = [](const ObjectRef& object, const ObjectRef& probe, const ObjectRef& target, const ObjectRef& hint,
                         bool pausesAnimation, bool worksAlong, const char* what) {
        return Tool{object, ColliderOf(object.get()), ColliderOf(probe.get()), ColliderOf(target.get()), hint,
                    pausesAnimation, worksAlong, what, {}};
    };
    // In the order they come within reach; when two contain the finger, the later one is taken.
    tools_ = {tool(grinder, grinderColl, cutArea, indicator, false, false, "the grinder onto the damaged front"),
              tool(newFront, newFront, newFrontColl, indicator, true, false, "the new front onto its place"),
              tool(newTyre, newTyre, newTyreColl, secondHint, true, false, "the new tyre onto its place"),
              tool(welder, welderColl, weldingArea, {}, false, true, "the welder along the seam until every mark has gone"),
              tool(newDoor, newDoor, newDoorColl, secondHint, true, false, "the new door onto its place")};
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
    Tool& grinderTool = ToolFor(grinder);
    Tool& frontTool = ToolFor(newFront);
    Tool& tyreTool = ToolFor(newTyre);
    Tool& welderTool = ToolFor(welder);
    Tool& doorTool = ToolFor(newDoor);

    // The jack rolls in under the car, which from then on follows its turn.
    co_await Tween::Move(jack.get(), jackStop, 0.3f).SetOwner(this);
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
    co_await Tween::Rotate(jack.get(), liftDegrees, 1.0f).SetOwner(this);
    Burst();
    Play("Tasl Complete");
    StopSound("carJack");
    Reparent(damageTyre.get(), nullptr);
    co_await Tween::Move(indicator.get(), {-4.5f, -3.1f, 0.0f}, 1.0f).SetOwner(this);
    SetCollider(damageTyre, true);
    RotateTo(damageTyre.get(), 0.0f, 1.0f).SetOwner(this);
    engine::SetActive(indicator, true);

    // A tap takes the damaged wheel off: it spins and rolls away.
    co_await tyrePressed_;
    SetCollider(damageTyre, false);
    Play("Wheel");
    auto spin = RotateTo(damageTyre.get(), -180.0f, 0.5f).SetOwner(this);
    engine::SetActive(indicator, false);
    Tween::Move(indicator.get(), {-2.86f, -1.62f, 0.0f}, 1.0f).SetOwner(this);
    co_await spin;
    Burst();
    Play("Tasl Complete");
    RotateTo(damageTyre.get(), 0.0f, 1.0f).SetOwner(this);
    co_await Tween::Move(damageTyre.get(), {-5.08f, -4.12f, 0.0f}, 1.0f).SetOwner(this);
    SetAnimation(damageTyre, true);
    co_await engine::WaitSeconds(3.0f);

    // The grinder onto the damaged front: it settles, cuts and leaves; the front drops.
    Offer(grinderTool, {4.29f, 2.42f, 0.0f}, 1.0f);
    co_await Done(grinderTool);
    engine::SetActive(indicator, false);
    SetCollider(grinder, false);
    SetCollider(cutArea, false);
    Tween::Scale(grinder.get(), kFullSize, 1.0f).SetOwner(this);
    SetAnimation(grinder, true);
    co_await Tween::Move(grinder.get(), {-3.02f, -0.98f, 0.0f}, 1.0f).SetOwner(this);
    if (auto* sprite = damagedFront ? damagedFront->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->sortingOrder = 37;
    if (spark) spark->Play();
    co_await Tween::Move(grinder.get(), {-3.08f, -3.95f, 0.0f}, 7.0f).SetOwner(this).OnStart([this] {
        Play("Iron Cutter");
        // Pulled slowly away while it is cut; nothing stops this move.
        Tween::MoveLocal(damagedFront.get(), {-6.73f, -0.2f, 0.0f}, 11.0f).SetOwner(this);
    });
    if (spark) spark->Stop();
    grinder->transform().SetPosition(pickedUpAt);
    Tween::Move(grinder.get(), {15.33f, 2.6f, 0.0f}, 3.0f).SetOwner(this);
    Burst();
    Play("Tasl Complete");
    Play("Wheel");
    co_await Tween::MoveLocal(damagedFront.get(), {-6.73f, -2.11f, 0.0f}, 1.0f).SetOwner(this);
    SetAnimation(damagedFront, true);

    // The new front onto its place.
    Offer(frontTool, {-4.85f, 2.35f, 0.0f}, 1.0f);
    co_await Done(frontTool);
    engine::SetActive(indicator, false);
    SetCollider(newFront, false);
    Tween::Scale(newFront.get(), kFullSize, 1.0f).SetOwner(this);
    SetAnimation(newFront, false);
    co_await FitPart(newFront.get(), newFrontAt);
    Play("Wheel");

    // The new tyre onto the hub.
    Offer(tyreTool, {-5.31f, 1.06f, 0.0f}, 1.0f);
    Reparent(newFront.get(), car);
    co_await Done(tyreTool);
    SetCollider(newTyre, false);
    engine::SetActive(secondHint, false);
    Tween::Scale(newTyre.get(), kFullSize, 1.0f).SetOwner(this);
    SetAnimation(newTyre, false);
    co_await FitPart(newTyre.get(), newTyreAt);
    Play("Wheel");
    Reparent(newTyre.get(), car);

    // The welder along the door seam until every mark has faded. Waiting
    // out of sight inactive, it trails its hose only from now on.
    engine::SetActive(welder, true);
    Offer(welderTool, {3.9f, 2.64f, 0.0f}, 3.0f);
    Tween::Move(secondHint.get(), {-1.16f, -2.91f, 0.0f}, 1.0f).SetOwner(this);
    co_await Done(welderTool);
    Burst();
    Play("Tasl Complete");
    welder->transform().SetPosition(pickedUpAt);
    SetCollider(welder, false);
    welder->SetActive(false);
    GameObject::Destroy(GameObject::Find("Thread 1(Clone)"));
    if (fire) fire->Stop();
    StopSound("Welding");
    SetAnimation(damagedDoor, true);

    // The new door onto its place.
    Offer(doorTool, {-4.95f, 2.53f, 0.0f}, 1.0f);
    engine::SetActive(progressBar, false);
    co_await Done(doorTool);
    SetCollider(newDoor, false);
    Tween::Scale(newDoor.get(), kFullSize, 1.0f).SetOwner(this);
    engine::SetActive(secondHint, false);
    SetAnimation(newDoor, false);
    Reparent(newDoor.get(), car);
    RotateTo(newDoor.get(), liftDegrees, 1.0f).SetOwner(this);
    co_await FitPart(newDoor.get(), newDoorAt);
    Play("Wheel");
    co_await engine::WaitSeconds(1.0f);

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
    co_await Tween::Rotate(jack.get(), 0.0f, 1.0f).SetOwner(this);
    StopSound("carJack");
    Burst();
    Play("Tasl Complete");
    Reparent(car.get(), nullptr);
    Reparent(jack.get(), jackCarrier);
    co_await engine::WaitSeconds(1.0f);
    co_await Tween::Move(jackCarrier.get(), {0.22f, -8.15f, 0.0f}, 1.0f).SetOwner(this);

    // Done: the Next button replaces the settings and the mini-game menu.
    Play("Scene Completion");
    engine::SetActive(setBtn, false);
    engine::SetActive(nextBtn, true);
    engine::SetActive(gameBtn, false);
}

WorkshopManager::Tool& WorkshopManager::ToolFor(const ObjectRef& object) {
    const auto found = std::find_if(tools_.begin(), tools_.end(), [&object](const Tool& t) { return t.object == object; });
    return found != tools_.end() ? *found : missing_;
}

void WorkshopManager::Offer(Tool& tool, Vec3 restAt, float seconds) {
    tool.home.BringIn(this, tool.object.get(), restAt, seconds, [this, &tool] {
        if (tool.worksAlong) engine::SetActive(progressBar, true);
        game::ShowHintOver(toolHint, tool.collider.get());
    });
}

engine::Routine WorkshopManager::Done(const Tool& tool) {
    do {
        co_await toolDone_;
    } while (done_ != &tool);
}

engine::TweenRef WorkshopManager::FitPart(GameObject* part, Vec3 at) {
    return Tween::Move(part, at, 3.0f).SetOwner(this).OnStart([this] {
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
    for (Tool& tool : tools_) {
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
    weldSpot = engine::Random::Range(0, remaining);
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
    const auto index = static_cast<std::size_t>(weldSpot);
    if (Touching(welderTool.probe, weldColliders_[index])) engine::Log::Info("inside ");
    float alpha = 0.0f;
    if (engine::Image* mark = weldMarks_[index].get()) {
        alpha = mark->color.a - game::ThisFramesShare(kMarkFadePerSixtieth);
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
    Tween::Move(indicator.get(), {1.32f, -3.59f, 0.0f}, 1.0f).SetOwner(this);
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

void WorkshopManager::Describe(engine::ClassBuilder<WorkshopManager>& c) {
    c.Field("jack", &WorkshopManager::jack)
        .Field("car", &WorkshopManager::car)
        .Field("handle", &WorkshopManager::handle)
        .Field("indicator", &WorkshopManager::indicator)
        .Field("secondHint", &WorkshopManager::secondHint)
        .Field("toolHint", &WorkshopManager::toolHint)
        .Field("damageTyre", &WorkshopManager::damageTyre)
        .Field("grinder", &WorkshopManager::grinder)
        .Named("Grinder")
        .Field("grinderColl", &WorkshopManager::grinderColl)
        .Field("cutArea", &WorkshopManager::cutArea)
        .Field("damagedFront", &WorkshopManager::damagedFront)
        .Field("newFront", &WorkshopManager::newFront)
        .Named("front new")
        .Field("newFrontColl", &WorkshopManager::newFrontColl)
        .Field("newTyre", &WorkshopManager::newTyre)
        .Named("new tyre")
        .Field("newTyreColl", &WorkshopManager::newTyreColl)
        .Field("welder", &WorkshopManager::welder)
        .Named("Welder")
        .Field("welderColl", &WorkshopManager::welderColl)
        .Field("weldingArea", &WorkshopManager::weldingArea)
        .Field("damagedDoor", &WorkshopManager::damagedDoor)
        .Field("newDoor", &WorkshopManager::newDoor)
        .Named("New Door")
        .Field("newDoorColl", &WorkshopManager::newDoorColl)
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
        .Field("weldSpot", &WorkshopManager::weldSpot)
        .Field("jackStop", &WorkshopManager::jackStop)
        .Field("liftDegrees", &WorkshopManager::liftDegrees)
        .Field("newFrontAt", &WorkshopManager::newFrontAt)
        .Field("newTyreAt", &WorkshopManager::newTyreAt)
        .Field("newDoorAt", &WorkshopManager::newDoorAt)
        .FindsObject("Thread 1(Clone)")
        .Method("HandlePressed", &WorkshopManager::HandlePressed)
        .Method("TyrePressed", &WorkshopManager::TyrePressed)
        .Method("SecondHandlePressed", &WorkshopManager::SecondHandlePressed)
        .Method("NextButtonPressed", &WorkshopManager::NextButtonPressed);
}
