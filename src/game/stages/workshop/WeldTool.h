// WeldTool: a welder held by its tip and worked along a seam, frame by
// frame, until every weld mark has faded; then put away with its hose. Its
// bar, weld spots, marks and flame are its own, so a second welding tool is
// one more row with its own.
//
// Choices made for the child: the bar shows the share of the marks really
// faded, and the frame that takes the last mark off ends the welding, so a
// full bar is a finished seam; a welder put down early leaves the marks
// still to weld in sight.
#pragma once

#include "game/stages/StageMove.h"
#include "game/stages/workshop/ToolKind.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/GameObject.h"

#include <cstddef>
#include <vector>

class WeldTool final : public ToolKindWithFields<WeldTool> {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::vector<ObjectRef> weldingPoints;  // the weld spots, one a mark
    std::vector<ObjectRef> weldingImages;  // the mark of the spot at the same index (an image each)
    ObjectRef progressBar;                 // the welding progress bar, shown once the welder is within reach
    engine::Ref<engine::Image> filling;    // its fill image (fill amount 0..1)
    engine::Ref<engine::ParticleSystem> fire;  // the flame
    ObjectRef weldedPart;                  // the old part along the seam: its animation starts once welded
    game::StageMove hintToSeam;            // the second hint, as the welder comes
    game::StageMove hintWhileWelding;      // the hint, while the welder works
    float markFadePerSixtieth = 0.0f;      // what a sixtieth of a second over the seam takes off a mark

    void Check(engine::LoadContext& ctx, const std::string& row) const override;
    void Start(WorkshopTool& tool) override;
    bool heldByWorkingPoint() const override { return true; }
    void Offer(WorkshopManager& stage, WorkshopTool& tool) override;
    void PickedUp(WorkshopManager& stage, WorkshopTool& tool) override;
    bool Held(WorkshopManager& stage, WorkshopTool& tool) override;
    void Released(WorkshopManager& stage, WorkshopTool& tool) override;
    engine::Routine Finish(WorkshopManager& stage, WorkshopTool& tool) override;

    static void Describe(engine::ClassBuilder<WeldTool>& c);

private:
    // Shows on the bar the marks gone and the share faded of those left.
    void ShowWeldingDone();
    void StopWelding();

    // Looked up once when the stage starts: per-frame steps use these, never a search.
    std::vector<engine::Ref<engine::Collider2D>> weldColliders_;  // parallel to weldingPoints
    std::vector<engine::Ref<engine::Image>> weldMarks_;           // parallel to weldingImages
    std::vector<float> weldMarkFrom_;                             // each mark's opacity before welding, parallel too
    std::size_t weldMarksAtStart_ = 0;
};
