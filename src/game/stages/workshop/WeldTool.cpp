#include "game/stages/workshop/WeldTool.h"

#include "game/audio/SoundRegistry.h"
#include "game/stages/ToolDrag.h"
#include "game/stages/workshop/WorkshopManager.h"
#include "game/stages/workshop/WorkshopObjects.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

using engine::Tween;

void WeldTool::Check(engine::LoadContext& ctx, const std::string& row) const {
    // One mark a weld spot: the welding walks both lists by the same index.
    if (weldingImages.size() != weldingPoints.size()) {
        ctx.Error(row + ".weldingImages: " + std::to_string(weldingImages.size()) + " marks for " +
                  std::to_string(weldingPoints.size()) + " weldingPoints; give one mark a weld spot");
    }
    // Touches reach the weld spots by their colliders; marks fade as images.
    auto carries = [&](const ObjectRef& object, bool found, const std::string& item, const char* what) {
        if (object && !found) ctx.Error(item + ": \"" + object->name() + "\" has no " + what + " component");
    };
    for (std::size_t i = 0; i < weldingPoints.size(); ++i) {
        carries(weldingPoints[i], workshop::ColliderOf(weldingPoints[i].get()) != nullptr,
                row + ".weldingPoints[" + std::to_string(i) + "]", "Collider2D");
    }
    for (std::size_t i = 0; i < weldingImages.size(); ++i) {
        const ObjectRef& mark = weldingImages[i];
        carries(mark, mark && mark->GetComponent<engine::Image>() != nullptr,
                row + ".weldingImages[" + std::to_string(i) + "]", "Image");
    }
}

void WeldTool::Start(WorkshopTool& /*tool*/) {
    weldColliders_.clear();
    for (const ObjectRef& point : weldingPoints) weldColliders_.emplace_back(workshop::ColliderOf(point.get()));
    weldMarks_.clear();
    for (const ObjectRef& mark : weldingImages) weldMarks_.emplace_back(mark ? mark->GetComponent<engine::Image>() : nullptr);
    weldMarkFrom_.clear();
    for (const auto& mark : weldMarks_) weldMarkFrom_.push_back(mark ? mark->color.a : 0.0f);
    weldMarksAtStart_ = weldMarks_.size();
}

void WeldTool::Offer(WorkshopManager& stage, WorkshopTool& tool) {
    // The welder waits out of sight inactive, so that it trails its hose only from now on.
    engine::SetActive(tool.object, true);
    stage.BringIn(tool, [this] { engine::SetActive(progressBar, true); });
    Tween::Move(stage.secondHint.get(), hintToSeam.to, hintToSeam.seconds).SetOwner(&stage);
}

void WeldTool::PickedUp(WorkshopManager& /*stage*/, WorkshopTool& /*tool*/) {
    for (const ObjectRef& mark : weldingImages) engine::SetActive(mark, true);
}

bool WeldTool::Held(WorkshopManager& stage, WorkshopTool& tool) {
    const int remaining = static_cast<int>(weldingPoints.size());
    const int spot = engine::Random::Range(0, remaining);
    if (remaining == 0) return true;
    if (!workshop::Touching(tool.probe, tool.target)) {
        StopWelding();
        return false;
    }
    // A stopped flame has stopped emitting even while its last sparks fly.
    if (fire && !fire->isEmitting()) {
        fire->Play();
        SoundRegistry::instance->Play("Welding");
    }
    const auto index = static_cast<std::size_t>(spot);
    // The spot's own collider only reports the tip over it (a log line that
    // tests and traces read); the mark fades wherever the tip is on the seam.
    if (workshop::Touching(tool.probe, weldColliders_[index])) engine::Log::Info("inside ");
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
    Tween::Move(stage.indicator.get(), hintWhileWelding.to, hintWhileWelding.seconds).SetOwner(&stage);
    // The frame that takes the last mark off ends the welding: a full bar is a finished seam.
    return weldingPoints.empty();
}

void WeldTool::Released(WorkshopManager& /*stage*/, WorkshopTool& /*tool*/) {
    // The weld marks left stay in sight: a child who stops sees the work still to do.
    if (fire) fire->Stop();
    SoundRegistry::instance->Stop("Welding");
}

// Every mark along the seam has faded: the welder is put away with its hose.
engine::Routine WeldTool::Finish(WorkshopManager& stage, WorkshopTool& tool) {
    stage.Burst();
    SoundRegistry::instance->Play("Tasl Complete");
    tool.object->transform().SetPosition(stage.pickedUpAt());
    workshop::SetCollider(tool.object, false);
    tool.object->SetActive(false);
    engine::GameObject::Destroy(engine::GameObject::Find("Thread 1(Clone)"));
    if (fire) fire->Stop();
    SoundRegistry::instance->Stop("Welding");
    workshop::SetAnimation(weldedPart, true);
    engine::SetActive(progressBar, false);
    co_return;
}

void WeldTool::ShowWeldingDone() {
    float faded = 0.0f;
    for (std::size_t i = 0; i < weldMarks_.size(); ++i) {
        if (const engine::Image* mark = weldMarks_[i].get()) faded += game::PartDone(mark->color.a, weldMarkFrom_[i], 0.0f);
    }
    const auto total = static_cast<int>(weldMarksAtStart_);
    game::ShowWork(filling, total - static_cast<int>(weldMarks_.size()), faded, total);
}

void WeldTool::StopWelding() {
    // Both run together: a flame that is out means the sound is off too.
    if (!fire || !fire->isEmitting()) return;
    fire->Stop();
    SoundRegistry::instance->Stop("Welding");
}

void WeldTool::Describe(engine::ClassBuilder<WeldTool>& c) {
    c.PlaysSound("Tasl Complete").PlaysSound("Welding");
    c.Field("weldingPoints", &WeldTool::weldingPoints)
        .Field("weldingImages", &WeldTool::weldingImages)
        .Field("progressBar", &WeldTool::progressBar)
        .Field("filling", &WeldTool::filling)
        .Field("fire", &WeldTool::fire)
        .Field("weldedPart", &WeldTool::weldedPart)
        .Field("hintToSeam", &WeldTool::hintToSeam)
        .Field("hintWhileWelding", &WeldTool::hintWhileWelding)
        .Field("markFadePerSixtieth", &WeldTool::markFadePerSixtieth, 0.0f, 1.0f);
}
