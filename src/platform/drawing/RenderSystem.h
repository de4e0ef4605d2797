// RenderSystem: the render step of the frame. Builds the frame's DrawList
// (world drawers by sorting layer and order, then the canvases, then the
// immediate-mode pass, then overlays such as advertisements; the world's
// drawers are sorted again only when they change: made, removed, shown,
// hidden, or given another layer or order) and hands it
// to the backend, if one is attached. Without a backend the list is built
// only when someone reads it (KeepDrawList: tests, offscreen screenshots);
// a headless run builds none. After a scene load the backend is asked once
// to get every picture of the scene ready, shown or not yet.
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/objects/Backend.h"
#include "platform/objects/Engine.h"

#include <functional>
#include <vector>

namespace engine {

class RenderSystem final : public EngineSystem {
public:
    void Render() override;

    const DrawList& frame() const { return frame_; }
    // Draws after everything else (a full-screen advertisement card, a banner).
    using Overlay = std::function<void(DrawList&)>;
    void AddOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }

    // The backend that shows each frame and mirrors what is sounding.
    void SetBackend(Backend* backend) { backend_ = backend; }
    // Builds the draw list every frame even without a backend (for frame()).
    void KeepDrawList(bool keep = true) { keepDrawList_ = keep; }
    // Shows the last frame built on a backend that draws only now and then
    // (offscreen screenshots): after a scene load it is first given the
    // scene's pictures, as an attached backend is.
    void PresentTo(Backend& backend);
    // How many times the world's drawers have been sorted: only when they,
    // their visibility or their layers and orders changed since the frame before.
    std::size_t worldSorts() const { return worldSorts_; }

private:
    void DrawWorld();
    void DrawCanvases();
    void DrawGui();
    void PrepareScenePictures(Backend& backend);

    // Sorts every world drawer (hidden ones too) into drawing order.
    void SortWorld(const std::vector<Component*>& drawers);
    // Draws the world in the kept order; false, part-way, when a drawer's
    // layer, order or visibility is not what it was sorted with.
    bool DrawSortedWorld();

    struct Sorted {
        long long key;
        const WorldDrawer* drawer;
        const Component* component;
        bool shown;  // active and enabled when sorted
    };
    DrawList frame_;
    DrawList scenePictures_;
    std::uint64_t preparedScene_ = 0;  // the scene load whose pictures the backend has
    std::vector<Sorted> world_;         // every world drawer, in drawing order
    std::uint64_t worldVersion_ = ~std::uint64_t{0};  // the drawers world_ was sorted from
    std::size_t worldSorts_ = 0;
    std::vector<GameObject*> canvasObjects_;
    std::vector<Overlay> overlays_;
    Backend* backend_ = nullptr;
    bool keepDrawList_ = false;
};

}  // namespace engine
