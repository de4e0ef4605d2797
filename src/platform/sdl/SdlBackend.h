// SdlBackend: the backend over SDL2. In a window (landscape, resizable,
// letterboxed to 16:9 with black bars, F11 or Alt+Enter for fullscreen) or
// offscreen (a hidden window of SDL's offscreen video driver: the same
// renderer and drawing, screenshots still work). Both draw with SDL's
// OpenGL renderer on a graphics device and with its software renderer
// where OpenGL is only a software driver (unless told which), and fall
// back to the software renderer. It draws the draw list, mirrors the voice list with
// SDL2_mixer and feeds mouse, touch and keys to the input system.
//   auto backend = engine::CreateSdlBackend({.offscreen = true, .contentDir = "content"});
#pragma once

#include "platform/objects/Backend.h"
#include "platform/sdl/EventReader.h"
#include "platform/sdl/FramePlan.h"
#include "platform/sdl/ScreenshotWriter.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/StaticLayer.h"

#include <cstdint>
#include <memory>
#include <vector>
#include <string>
#include <string_view>

namespace engine {

class PictureRenderer;
class ShapeRenderer;
class TextRenderer;
class SoundMixer;

struct SdlOptions {
    bool offscreen = false;  // a hidden window of SDL's offscreen video driver
    int width = 1280;  // window (or offscreen surface) size in pixels
    int height = 720;
    std::string contentDir;
    bool audio = true;
    // The SDL renderer to ask for ("opengl", "software"); empty: SDL's
    // render-driver hint (SDL_RENDER_DRIVER) when set, else the fastest
    // here: OpenGL on a graphics device, the software renderer where
    // OpenGL is only a software driver (Mesa's llvmpipe, softpipe).
    std::string renderer = {};
    // False draws every command of a frame, blended, none left out as
    // hidden and no static layer kept: to compare with what planning the
    // frame saves.
    bool planFrames = true;
    // Offscreen: the renderer is made during the first frame, on this
    // thread while the frame's pictures are rasterised on the others
    // (rendererName() is empty until then).
    bool rendererWithFirstFrame = false;
};

// Whether an OpenGL driver of that name (GL_RENDERER) draws on the processor.
bool IsSoftwareOpenGl(std::string_view driver);

// Null (after an error line) when SDL cannot start, and (without a line:
// noDisplay() says so, and the caller says it once) when a window has no
// display to go on.
std::unique_ptr<Backend> CreateSdlBackend(const SdlOptions& options, bool* noDisplay = nullptr);

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(const SdlOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool ok() const { return renderer_ != nullptr || rendererPending_; }
    // A window was asked for and there is no display to show it on.
    bool noDisplay() const { return libraries_.noDisplay; }
    // The SDL renderer that draws ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }

    bool PumpEvents(InputSystem& input) override;
    void Present(const DrawList& frame, const VoiceList& voices) override;
    // The pictures the next frame shows are rasterised with it; the rest
    // of these from the frame after it on, a share a frame.
    void Prepare(const DrawList& pictures) override;
    // Writes the PNG file on a thread of its own (complete after FinishScreenshots).
    bool Screenshot(const std::string& file) override;
    void FinishScreenshots() override;
    // Returns once the renderer has drawn everything sent so far (OpenGL
    // may still be drawing when Present returns); for timing frames.
    void WaitUntilDrawn();
    // What the last presented frame cost in pixels: blended and written
    // opaquely per pixel of the drawing area, commands drawn and hidden.
    const FrameCost& lastFrameCost() const { return plan_.cost(); }
    // Presents a frame that is only one opaque copy of a texture of the
    // drawing area's size: the least a frame costs here (the benchmarks'
    // floor, measured beside the game's frames).
    void PresentFloor();
    // How many pictures have been rasterised or loaded so far.
    std::size_t pictureLoads() const;
    bool OpenUrl(const std::string& url) override;

    // The drawing area and the output it sits in.
    const EventSpace& space() const { return space_; }
    // Full screen on or off (F11 and Alt+Enter switch it); leaving it puts
    // the window back at the size it had before.
    void SetFullscreen(bool on);
    bool fullscreen() const;
    const SoundMixer& mixer() const { return *mixer_; }

private:
    // SDL, SDL_image and SDL_ttf stay initialised while this lives.
    struct Libraries {
        Libraries(bool offscreen);
        ~Libraries();
        Libraries(const Libraries&) = delete;
        Libraries& operator=(const Libraries&) = delete;
        bool sdl = false;
        bool ttf = false;
        bool noDisplay = false;  // a window, and no display to show it on (SDL not started)
    };

    bool CreateOutput(const SdlOptions& options);
    // Makes the renderer and what draws with it; false (after an error line) when it cannot.
    bool CreateDrawing();
    // The renderer, made now if it is still to be made; false when there is none.
    bool EnsureRenderer();
    void UpdateSpace();
    // Sets the target up for a frame (bars, clip) and fills the area with
    // the clear colour unless told it is covered.
    void BeginFrame(const Color& clear, bool fill);
    // Draws commands [first, end) as the plan says.
    void DrawCommands(const DrawList& frame, FramePlan& plan, std::size_t first, std::size_t end);
    // Draws the first `count` commands into the static layer's picture;
    // false when there can be none (no render targets).
    bool DrawStaticLayer(const DrawList& frame, std::size_t count);
    // Draws the commands from `from` on into the front layer's picture, as
    // the plan says; false when there can be none.
    bool DrawFrontLayer(const DrawList& frame, FramePlan& plan, std::size_t from);
    // Turns the front layer just drawn into straight alpha.
    bool StraightenFrontLayer();
    // A render target of that size (null when the renderer has none).
    TexturePtr MakeLayerTexture(int width, int height);
    // Puts the frame where it is shown (or kept, offscreen).
    void FinishFrame();

    const bool offscreen_;
    const bool planFrames_;
    const std::string wantedRenderer_;  // chosen when the backend is made
    const std::string contentDir_;
    bool rendererPending_ = false;  // to be made with the first frame
    Libraries libraries_;
    WindowPtr window_;  // hidden when offscreen
    RendererPtr renderer_;
    std::string rendererName_;
    TexturePtr frame_;  // windowed: the drawing area, kept for screenshots
    TexturePtr floor_;  // the picture PresentFloor copies
    FramePlan plan_;
    StaticLayer staticLayer_;
    FramePlan layerPlan_;      // the static layer's own commands
    TexturePtr layerTexture_;  // the static back layer, drawn once, copied each frame
    TexturePtr frontTexture_;  // the static front layer, premultiplied
    // Kept in straight alpha, where the renderer cannot blend a
    // premultiplied picture (software), and the band it is turned through.
    bool frontStraight_ = false;
    std::vector<std::uint32_t> frontBand_;
    std::vector<const void*> textIds_;  // per command: its text's rendered picture
    bool deferredWait_ = false;  // pictures were put aside for after the next frame
    EventSpace space_;
    int windowedWidth_ = 0;  // the window's size before it went full screen
    int windowedHeight_ = 0;
    EventReader events_;
    std::unique_ptr<PictureRenderer> pictures_;
    std::unique_ptr<ShapeRenderer> shapes_;
    std::unique_ptr<TextRenderer> texts_;
    std::unique_ptr<SoundMixer> mixer_;
    ScreenshotWriter screenshots_;
};

}  // namespace engine
