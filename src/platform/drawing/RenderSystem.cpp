/*
 * Rebuilds one DrawList every frame, later commands lying over earlier ones, and presents it with
 * the sounding voices. The world is drawn from a kept, sorted list that is checked while it is
 * walked; the canvases and the GUI requests are gathered afresh. Scene pictures go into a separate
 * list, so preparing them leaves the finished frame untouched.
 */
#include "platform/drawing/RenderSystem.h"

#include "platform/drawing/Canvas.h"
#include "platform/drawing/GUI.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/drawing/Text.h"
#include "platform/input/Button.h"
#include "platform/sound/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
const VoiceList kSilence;
}  // namespace

void RenderSystem::Render() {
    frame_.Clear();
    // The frame is already cleared here, so frame() is empty rather than stale when nothing is
    // built.
    if (backend_ == nullptr && !keepDrawList_) {
        // Nobody looks: the drawing steps' requests are dropped unseen.
        GUI::pending().clear();
        return;
    }
    DrawWorld();
    DrawCanvases();
    DrawGui();
    for (const Overlay& overlay : overlays_) overlay(frame_);
    if (backend_ == nullptr) return;
    // Comes before Present, so that the backend has a new scene's pictures before it shows that
    // scene's first frame.
    if (preparedScene_ != Engine::Current().sceneLoads()) PrepareScenePictures(*backend_);
    const AudioSystem* audio = Engine::Current().FindSystem<AudioSystem>();
    backend_->Present(frame_, audio != nullptr ? audio->voices() : kSilence);
}

// Builds nothing itself: Render must have run with a backend attached or KeepDrawList on, or the
// frame is empty. No voices are passed.
void RenderSystem::PresentTo(Backend& backend) {
    if (preparedScene_ != Engine::Current().sceneLoads()) PrepareScenePictures(backend);
    backend.Present(frame_, kSilence);
}

void RenderSystem::PrepareScenePictures(Backend& backend) {
    preparedScene_ = Engine::Current().sceneLoads();
    scenePictures_.Clear();
    const float scale = Camera::CanvasScale();
    for (Component* c : Engine::Current().components()) {
        if (c->Is<SpriteRenderer>()) {
            // Called without asking whether the component is active, unlike in DrawSortedWorld;
            // that is how hidden sprites get in.
            static_cast<const SpriteRenderer*>(c)->AppendDraws(scenePictures_);
        } else if (c->Is<Image>()) {
            const auto* image = static_cast<const Image*>(c);
            if (!image->sprite) continue;
            DrawPicture& p = scenePictures_.Add(DrawCommand::Kind::Picture).picture;
            p = DrawPicture{};
            p.sprite = image->sprite;
            // Pictures are prepared at their size in screen pixels: 200 x 100 canvas units at
            // scale 0.5 become 100 x 50.
            p.size = image->canvasRect().size * scale;
        }
    }
    // Hidden ones too: a picture faded out now is shown later.
    for (std::size_t i = 0; i < scenePictures_.size(); ++i) {
        scenePictures_[i].picture.color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    backend.Prepare(scenePictures_);
}

namespace {
// Back to front: by layer, then order, then place among the drawers
// (creation order).
long long DrawKey(const WorldDrawer& drawer, std::size_t place) {
    // Place fills the low 24 bits, order the next 24, layer the rest. Adding 2^23 keeps negative
    // orders from borrowing from the layer: order -1 becomes 8388607, just below order 0 at
    // 8388608. Orders must stay within -8388608..8388607 and places below 16777216, or they spill
    // into the next field.
    return (static_cast<long long>(drawer.drawLayer()) << 48) +
           ((static_cast<long long>(drawer.drawOrder()) + (1LL << 23)) << 24) + static_cast<long long>(place);
}
// Recovers the place from a key, so that DrawSortedWorld can compute the key anew without knowing
// the drawer's index.
constexpr long long kPlaceBits = (1LL << 24) - 1;
}  // namespace

void RenderSystem::DrawWorld() {
    // The world's drawers, shown or not, kept in their drawing order. While
    // no drawer is made or removed, the last frame's order serves again if
    // every drawer still has its layer, order and visibility: that is seen
    // while drawing them, in one walk. A change seen on the way sorts them
    // again and draws the world anew.
    const Engine& engine = Engine::Current();
    const std::size_t start = frame_.size();
    const std::uint64_t version = engine.componentsWithRoleVersion(Component::kRoleWorldDrawer);
    // The version must be compared first: world_ holds plain pointers, and after a removal some
    // may point to destroyed components. Only an unchanged version lets the old list be walked.
    if (version == worldVersion_ && DrawSortedWorld()) return;
    // Cuts off what the broken-off walk had added; otherwise the drawers before the change would
    // appear twice.
    frame_.Truncate(start);
    SortWorld(engine.componentsWithRole(Component::kRoleWorldDrawer));
    worldVersion_ = version;
    DrawSortedWorld();
}

void RenderSystem::SortWorld(const std::vector<Component*>& drawers) {
    world_.clear();
    for (std::size_t i = 0; i < drawers.size(); ++i) {
        const Component* c = drawers[i];
        const WorldDrawer* drawer = c->worldDrawer();
        if (drawer == nullptr) continue;
        // The index counts skipped entries too, so no two keys are equal and the unstable
        // std::sort still gives one fixed order. Hidden drawers are kept so that DrawSortedWorld
        // notices when they are shown.
        world_.push_back({DrawKey(*drawer, i), drawer, c, c->isActiveAndEnabled()});
    }
    std::sort(world_.begin(), world_.end(), [](const Sorted& a, const Sorted& b) { return a.key < b.key; });
    ++worldSorts_;
}

bool RenderSystem::DrawSortedWorld() {
    for (const Sorted& s : world_) {
        const bool shown = s.component->isActiveAndEnabled();
        // Tested before drawing. A drawer moved from order 0 to 1 has a key 2^24 higher than the
        // stored one, which ends the walk.
        if (shown != s.shown || DrawKey(*s.drawer, static_cast<std::size_t>(s.key & kPlaceBits)) != s.key) return false;
        if (shown) s.drawer->AppendDraws(frame_);
    }
    return true;
}

void RenderSystem::DrawCanvases() {
    Canvas::CollectDrawOrder(canvasObjects_);
    const float scale = Camera::CanvasScale();
    for (GameObject* object : canvasObjects_) {
        const Transform& t = object->transform();
        // One object can add two commands, its image first and then its text on top. The plain
        // rectangle takes only centre, size and colour, so rotation, mirroring and fill settings
        // have no effect without a picture.
        if (const Image* image = object->GetComponent<Image>(); image != nullptr && image->enabled() && !image->sprite) {
            // An image without a picture is a plain rectangle of its colour.
            const CanvasRect rect = image->canvasRect();
            DrawRect& r = frame_.Add(DrawCommand::Kind::Rect).rect;
            r.center = Camera::CanvasToScreen(rect.center);
            r.size = rect.size * scale;
            r.color = image->color;
            if (const Button* button = object->GetComponent<Button>(); button != nullptr && button->enabled()) {
                r.color = Multiply(r.color, button->currentTint());
            }
        } else if (image != nullptr && image->enabled()) {
            const CanvasRect rect = image->canvasRect();
            const Vec3 s = t.lossyScale();
            DrawPicture& p = frame_.Add(DrawCommand::Kind::Picture).picture;
            p.sprite = image->sprite;
            p.center = Camera::CanvasToScreen(rect.center);
            p.size = rect.size * scale;
            p.rotation = t.rotation();
            p.color = image->color;
            // The tint multiplies alpha as well, so a half-clear tint on a half-clear image gives
            // 0.25. A disabled button leaves the image's own colour.
            if (const Button* button = object->GetComponent<Button>(); button != nullptr && button->enabled()) {
                p.color = Multiply(p.color, button->currentTint());
            }
            // A negative scale mirrors the picture through these flags.
            p.flipX = s.x < 0.0f;
            p.flipY = s.y < 0.0f;
            p.fill = image->fillMethod;
            p.fillAmount = image->fillAmount;
            p.fillOrigin = image->fillOrigin;
            p.fillClockwise = image->fillClockwise;
        }
        if (const Text* text = object->GetComponent<Text>(); text != nullptr && text->enabled() && !text->text.empty()) {
            const Vec3 s = t.lossyScale();
            DrawText& d = frame_.Add(DrawCommand::Kind::Text).text;
            d.text = text->text;
            d.font = text->font;
            // Letters follow the vertical scale only: size 40 at y scale 0.5 and canvas scale 2
            // gives 40 pixels. A horizontal stretch widens the box, not the letters, and a
            // negative scale does not mirror text.
            d.pixelSize = text->fontSize * std::fabs(s.y) * scale;
            d.center = Camera::CanvasToScreen(t.position().xy());
            d.boxSize = Vec2{text->size.x * std::fabs(s.x), text->size.y * std::fabs(s.y)} * scale;
            d.color = text->color;
            d.align = text->alignment;
        }
    }
}

void RenderSystem::DrawGui() {
    std::vector<GuiDraw>& pending = GUI::pending();
    // Higher depths lie behind lower ones; equal depths keep their order.
    std::sort(pending.begin(), pending.end(), [](const GuiDraw& a, const GuiDraw& b) {
        // The order must be compared explicitly, since std::sort may swap equal elements.
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    for (const GuiDraw& g : pending) {
        if (g.color.a <= 0.0f) continue;  // a fully clear cover shows nothing and costs a full-screen blend
        // GUI rectangles are used as screen pixels, without the canvas scale, and turned from
        // corner to centre: x 100 and width 50 give 125.
        const Vec2 center{g.rect.x + g.rect.width * 0.5f, g.rect.y + g.rect.height * 0.5f};
        if (!g.texture) {
            DrawRect& r = frame_.Add(DrawCommand::Kind::Rect).rect;
            r.center = center;
            r.size = {g.rect.width, g.rect.height};
            r.color = g.color;
            continue;
        }
        DrawPicture& p = frame_.Add(DrawCommand::Kind::Picture).picture;
        p = DrawPicture{};
        p.sprite = g.texture;
        p.center = center;
        p.size = {g.rect.width, g.rect.height};
        p.color = g.color;
    }
    // This is the GUI's own list; left filled, its requests would be drawn again next frame.
    pending.clear();
}

}  // namespace engine
