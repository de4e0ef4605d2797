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

// --- the jack, the wheel and the handles ---------------------------------

void WorkshopManager::Start() {
    pickables_.clear();
    const std::pair<const ObjectRef*, game::ToolHome*> draggables[] = {
        {&grinder, &grinderHome_}, {&newFront, &frontHome_}, {&newTyre, &tyreHome_}, {&welder, &welderHome_},
        {&newDoor, &doorHome_}};
    for (const auto& [object, home] : draggables) {
        pickables_.push_back({*object, ColliderOf(object->get()), KindOf(object->get()), home});
    }
    colliders_ = {ColliderOf(grinderColl.get()), ColliderOf(cutArea.get()),     ColliderOf(newFront.get()),
                  ColliderOf(newFrontColl.get()), ColliderOf(newTyre.get()),   ColliderOf(newTyreColl.get()),
                  ColliderOf(newDoor.get()),     ColliderOf(newDoorColl.get()), ColliderOf(welderColl.get()),
                  ColliderOf(weldingArea.get())};
    weldColliders_.clear();
    for (const ObjectRef& point : weldingPoints) weldColliders_.emplace_back(ColliderOf(point.get()));
    weldMarks_.clear();
    for (const ObjectRef& mark : weldingImages) weldMarks_.emplace_back(mark ? mark->GetComponent<engine::Image>() : nullptr);
    weldMarkFrom_.clear();
    for (const auto& mark : weldMarks_) weldMarkFrom_.push_back(mark ? mark->color.a : 0.0f);
    weldMarksAtStart_ = weldMarks_.size();

    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                                   "WorkShop Scene Started");
    Tween::Move(jack.get(), {0.19f, -4.19f, 0.0f}, 0.3f).SetOwner(this).OnComplete([this] { JackArrived(); });
}

void WorkshopManager::JackArrived() {
    engine::SetActive(indicator, true);
    SetAnimation(jack, true);
    for (const ObjectRef& part : jackParts) {
        if (part) Reparent(part.get(), jackCarrier);
    }
    Reparent(car.get(), jack);  // from now on the car follows the jack's rotation
    SetCollider(handle, true);
}

void WorkshopManager::HandlePressed() {
    Play("Click");
    engine::SetActive(indicator, false);
    SetCollider(handle, false);
    SetAnimation(jack, false);
    Play("carJack");
    Tween::Rotate(jack.get(), -2.0f, 1.0f).SetOwner(this).OnComplete([this] { Lifted(); });
}

void WorkshopManager::Lifted() {
    Burst();
    Play("Tasl Complete");
    StopSound("carJack");
    Reparent(damageTyre.get(), nullptr);
    Tween::Move(indicator.get(), {-4.5f, -3.1f, 0.0f}, 1.0f).SetOwner(this).OnComplete([this] { WheelLevelled(); });
}

void WorkshopManager::WheelLevelled() {
    SetCollider(damageTyre, true);
    RotateTo(damageTyre.get(), 0.0f, 1.0f).SetOwner(this);
    engine::SetActive(indicator, true);
}

void WorkshopManager::TyrePressed() {
    // Taken off once: a second tap during the spin would play it all again.
    if (wheelTaken_) return;
    wheelTaken_ = true;
    SetCollider(damageTyre, false);
    Play("Wheel");
    RotateTo(damageTyre.get(), -180.0f, 0.5f).SetOwner(this).OnComplete([this] { WheelSpun(); });
    engine::SetActive(indicator, false);
    Tween::Move(indicator.get(), {-2.86f, -1.62f, 0.0f}, 1.0f).SetOwner(this);
}

void WorkshopManager::WheelSpun() {
    Burst();
    Play("Tasl Complete");
    RotateTo(damageTyre.get(), 0.0f, 1.0f).SetOwner(this);
    Tween::Move(damageTyre.get(), {-5.08f, -4.12f, 0.0f}, 1.0f).SetOwner(this).OnComplete([this] { WheelGone(); });
}

void WorkshopManager::WheelGone() {
    SetAnimation(damageTyre, true);
    Invoke("OfferGrinder", 3.0f);
}

void WorkshopManager::OfferGrinder() {
    grinderHome_.BringIn(this, grinder.get(), {4.29f, 2.42f, 0.0f}, 1.0f, [this] { OfferNext(grinder); });
}

void WorkshopManager::OfferSecondHandle() {
    engine::SetActive(indicator, true);
    SetCollider(secondHandle, true);
    // The knob shows only now that it can be pressed.
    if (auto* knob = secondHandle ? secondHandle->GetComponent<engine::SpriteRenderer>() : nullptr) knob->SetEnabled(true);
}

void WorkshopManager::SecondHandlePressed() {
    Play("Click");
    Play("carJack");
    engine::SetActive(indicator, false);
    SetCollider(secondHandle, false);
    Tween::Rotate(jack.get(), 0.0f, 1.0f).SetOwner(this).OnComplete([this] { Lowered(); });
}

void WorkshopManager::Lowered() {
    StopSound("carJack");
    Burst();
    Play("Tasl Complete");
    Reparent(car.get(), nullptr);
    Reparent(jack.get(), jackCarrier);
    Invoke("TakeJackAway", 1.0f);
}

void WorkshopManager::TakeJackAway() {
    Tween::Move(jackCarrier.get(), {0.22f, -8.15f, 0.0f}, 1.0f).SetOwner(this).OnComplete([this] { JackGone(); });
}

void WorkshopManager::JackGone() {
    Play("Scene Completion");
    engine::SetActive(setBtn, false);
    engine::SetActive(nextBtn, true);
    engine::SetActive(gameBtn, false);
}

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
    for (const Pickable& p : pickables_) {
        GameObject* object = p.object.get();
        const engine::Collider2D* collider = p.collider.get();
        if (object == nullptr || collider == nullptr || !collider->isActiveAndEnabled()) continue;
        if (!collider->bounds().Contains(location)) continue;
        p.home->Caught();  // one grabbed on its way in still goes home to its resting place
        game::HideHint(toolHint);
        DragObject = p.object;
        dragKind_ = p.kind;
        pickedUpAt = p.home->RestOr(object->transform().position());
        if (object == grinder.get()) {
            engine::SetActive(indicator, true);
        } else if (object == newFront.get()) {
            SetAnimation(newFront, false);
            engine::SetActive(indicator, true);
        } else if (object == newTyre.get()) {
            SetAnimation(newTyre, false);
            engine::SetActive(secondHint, true);
        } else if (object == welder.get()) {
            weldGrip_ = game::GripOf(*object, colliders_.welderTip);
            for (const ObjectRef& mark : weldingImages) engine::SetActive(mark, true);
        } else if (object == newDoor.get()) {
            SetAnimation(newDoor, false);
            engine::SetActive(secondHint, true);
        }
    }
}

void WorkshopManager::Drag() {
    const engine::Vec2 world = engine::Camera::ScreenToWorld(engine::Input::mousePosition());
    location = {world.x, world.y, 0.0f};
    GameObject* object = DragObject.get();
    if (object == nullptr) return;
    // The welder is held by its tip, so the flame is where the child points.
    object->transform().SetPosition(dragKind_ == Draggable::Welder ? game::HeldByWorkingPoint(location, weldGrip_) : location);
    switch (dragKind_) {
        case Draggable::Grinder:
            if (Touching(colliders_.grinderEdge, colliders_.cut)) PlaceGrinder();
            break;
        case Draggable::NewFront:
            if (Touching(colliders_.newFront, colliders_.newFrontTarget)) PlaceNewFront();
            break;
        case Draggable::NewTyre:
            if (Touching(colliders_.newTyre, colliders_.newTyreTarget)) PlaceNewTyre();
            break;
        case Draggable::NewDoor:
            if (Touching(colliders_.newDoor, colliders_.newDoorTarget)) PlaceNewDoor();
            break;
        case Draggable::Welder: WeldingStep(); break;
        case Draggable::Other: break;
    }
}

void WorkshopManager::Release() {
    GameObject* object = DragObject.get();
    if (object == nullptr) return;
    // The weld marks left stay in sight: a child who stops sees the work still to do.
    if (dragKind_ == Draggable::NewFront) {
        SetAnimation(newFront, true);
        engine::SetActive(indicator, false);
    }
    if (dragKind_ == Draggable::NewTyre) {
        SetAnimation(newTyre, true);
        engine::SetActive(secondHint, false);
    } else if (dragKind_ == Draggable::NewDoor) {
        SetAnimation(newDoor, true);
        engine::SetActive(secondHint, false);
    }
    object->transform().SetPosition(pickedUpAt);
    if (fire) fire->Stop();
    StopSound("Welding");
    DragObject = nullptr;
    engine::SetActive(indicator, false);
    // Put down unplaced (or unfinished): it is still the thing to touch next.
    game::ShowHintOver(toolHint, ColliderOf(object));
}

void WorkshopManager::OfferNext(const ObjectRef& thing) { game::ShowHintOver(toolHint, ColliderOf(thing.get())); }

WorkshopManager::Draggable WorkshopManager::KindOf(const GameObject* object) const {
    if (object == nullptr) return Draggable::Other;
    const std::string& name = object->name();
    if (name == "Grinder") return Draggable::Grinder;
    if (name == "front new") return Draggable::NewFront;
    if (name == "new tyre") return Draggable::NewTyre;
    if (name == "Welder") return Draggable::Welder;
    if (name == "New Door") return Draggable::NewDoor;
    return Draggable::Other;
}

// --- the grinder ------------------------------------------------------------

void WorkshopManager::PlaceGrinder() {
    DragObject = nullptr;
    engine::SetActive(indicator, false);
    SetCollider(grinder, false);
    SetCollider(cutArea, false);
    Tween::Scale(grinder.get(), kFullSize, 1.0f).SetOwner(this);
    SetAnimation(grinder, true);
    Tween::Move(grinder.get(), {-3.02f, -0.98f, 0.0f}, 1.0f).SetOwner(this).OnComplete([this] { GrinderAtCut(); });
}

void WorkshopManager::GrinderAtCut() {
    if (auto* sprite = damagedFront ? damagedFront->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->sortingOrder = 37;
    if (spark) spark->Play();
    Tween::Move(grinder.get(), {-3.08f, -3.95f, 0.0f}, 7.0f)
        .SetOwner(this)
        .OnStart([this] {
            Play("Iron Cutter");
            // Pulled slowly away while it is cut; nothing stops this move.
            Tween::MoveLocal(damagedFront.get(), {-6.73f, -0.2f, 0.0f}, 11.0f).SetOwner(this);
        })
        .OnComplete([this] { GrinderCutDone(); });
}

void WorkshopManager::GrinderCutDone() {
    if (spark) spark->Stop();
    grinder->transform().SetPosition(pickedUpAt);
    Tween::Move(grinder.get(), {15.33f, 2.6f, 0.0f}, 3.0f).SetOwner(this);
    Burst();
    Play("Tasl Complete");
    Play("Wheel");
    Tween::MoveLocal(damagedFront.get(), {-6.73f, -2.11f, 0.0f}, 1.0f).SetOwner(this).OnComplete([this] { FrontDropped(); });
}

void WorkshopManager::FrontDropped() {
    SetAnimation(damagedFront, true);
    frontHome_.BringIn(this, newFront.get(), {-4.85f, 2.35f, 0.0f}, 1.0f, [this] { OfferNext(newFront); });
}

// --- the new front, tyre and door ----------------------------------------

void WorkshopManager::PlaceNewFront() {
    DragObject = nullptr;
    engine::SetActive(indicator, false);
    SetCollider(newFront, false);
    Tween::Scale(newFront.get(), kFullSize, 1.0f).SetOwner(this);
    SetAnimation(newFront, false);
    FitPart(newFront.get(), {-5.31f, -1.9f, 0.0f}, &WorkshopManager::NewFrontFitted);
}

void WorkshopManager::FitPart(GameObject* part, Vec3 at, void (WorkshopManager::*fitted)()) {
    Tween::Move(part, at, 3.0f)
        .SetOwner(this)
        .OnStart([this] {
            Burst();
            Play("Tasl Complete");
        })
        .OnComplete([this, fitted] { (this->*fitted)(); });
}

void WorkshopManager::NewFrontFitted() {
    Play("Wheel");
    tyreHome_.BringIn(this, newTyre.get(), {-5.31f, 1.06f, 0.0f}, 1.0f, [this] { OfferNext(newTyre); });
    Reparent(newFront.get(), car);
}

void WorkshopManager::PlaceNewTyre() {
    DragObject = nullptr;
    SetCollider(newTyre, false);
    engine::SetActive(secondHint, false);
    Tween::Scale(newTyre.get(), kFullSize, 1.0f).SetOwner(this);
    SetAnimation(newTyre, false);
    FitPart(newTyre.get(), {-5.23f, -2.61f, 0.0f}, &WorkshopManager::NewTyreFitted);
}

void WorkshopManager::NewTyreFitted() {
    Play("Wheel");
    Reparent(newTyre.get(), car);
    // Waiting out of sight inactive, the welder trails its hose only from now on.
    engine::SetActive(welder, true);
    welderHome_.BringIn(this, welder.get(), {3.9f, 2.64f, 0.0f}, 3.0f, [this] {
        engine::SetActive(progressBar, true);
        OfferNext(welder);
    });
    Tween::Move(secondHint.get(), {-1.16f, -2.91f, 0.0f}, 1.0f).SetOwner(this);
}

void WorkshopManager::PlaceNewDoor() {
    DragObject = nullptr;
    SetCollider(newDoor, false);
    Tween::Scale(newDoor.get(), kFullSize, 1.0f).SetOwner(this);
    engine::SetActive(secondHint, false);
    SetAnimation(newDoor, false);
    Reparent(newDoor.get(), car);
    RotateTo(newDoor.get(), -2.0f, 1.0f).SetOwner(this);
    FitPart(newDoor.get(), {-2.379f, -1.6f, 0.0f}, &WorkshopManager::NewDoorFitted);
}

void WorkshopManager::NewDoorFitted() {
    Play("Wheel");
    Invoke("OfferSecondHandle", 1.0f);
}

// --- the welder -------------------------------------------------------------

void WorkshopManager::WeldingStep() {
    const int remaining = static_cast<int>(weldingPoints.size());
    weldSpot = engine::Random::Range(0, remaining);
    if (remaining == 0) {
        WeldingDone();
        return;
    }
    if (!Touching(colliders_.welderTip, colliders_.seam)) {
        StopWelding();
        return;
    }
    // A stopped flame has stopped emitting even while its last sparks fly.
    if (fire && !fire->isEmitting()) {
        fire->Play();
        Play("Welding");
    }
    const auto index = static_cast<std::size_t>(weldSpot);
    if (Touching(colliders_.welderTip, weldColliders_[index])) engine::Log::Info("inside ");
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
    if (weldingPoints.empty()) WeldingDone();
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

void WorkshopManager::WeldingDone() {
    Burst();
    Play("Tasl Complete");
    welder->transform().SetPosition(pickedUpAt);
    SetCollider(welder, false);
    welder->SetActive(false);
    GameObject::Destroy(GameObject::Find("Thread 1(Clone)"));
    if (fire) fire->Stop();
    StopSound("Welding");
    DragObject = nullptr;
    SetAnimation(damagedDoor, true);
    doorHome_.BringIn(this, newDoor.get(), {-4.95f, 2.53f, 0.0f}, 1.0f, [this] { OfferNext(newDoor); });
    engine::SetActive(progressBar, false);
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
        .FindsObject("Thread 1(Clone)")
        .CallsOwn("OfferGrinder")
        .CallsOwn("TakeJackAway")
        .CallsOwn("OfferSecondHandle")
        .Method("HandlePressed", &WorkshopManager::HandlePressed)
        .Method("TyrePressed", &WorkshopManager::TyrePressed)
        .Method("OfferGrinder", &WorkshopManager::OfferGrinder)
        .Method("OfferSecondHandle", &WorkshopManager::OfferSecondHandle)
        .Method("SecondHandlePressed", &WorkshopManager::SecondHandlePressed)
        .Method("TakeJackAway", &WorkshopManager::TakeJackAway)
        .Method("NextButtonPressed", &WorkshopManager::NextButtonPressed);
}
