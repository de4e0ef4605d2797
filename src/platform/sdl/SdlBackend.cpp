#include "platform/sdl/SdlBackend.h"

#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/drawing/Screen.h"
#include "platform/sdl/LeakCheck.h"
#include "platform/sdl/PictureRenderer.h"
#include "platform/sdl/ScreenshotWriter.h"
#include "platform/sdl/ShapeRenderer.h"
#include "platform/sdl/SoundMixer.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/WebSoundStart.h"
#include "platform/sdl/WindowDisplay.h"
#include "platform/sdl/WindowGeometry.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string_view>

namespace engine {
namespace {

// Rows a screenshot reads at a time.
constexpr int kScreenshotBandRows = 64;

// An ARGB pixel of premultiplied colours in straight alpha.
Uint32 Straight(Uint32 pixel) {
    const Uint32 a = pixel >> 24;
    if (a == 0xFFu || a == 0u) return a == 0u ? 0u : pixel;
    const auto channel = [&](int shift) { return std::min<Uint32>(255u, (((pixel >> shift) & 0xFFu) * 255u + a / 2) / a); };
    return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}
#if defined(__EMSCRIPTEN__)
constexpr bool kFrameTexture = false;
constexpr bool kSoundAtFirstTouch = true;  // the page opens it (WebSoundStart.h)
#else
constexpr bool kFrameTexture = true;
constexpr bool kSoundAtFirstTouch = false;
#endif

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

int DriverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr && name == info.name) return i;
    }
    return -1;
}

// The renderer asked for: the option, else SDL's render-driver hint, else
// none (empty): the fastest one here is chosen.
std::string WantedRenderer(const std::string& asked) {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return !asked.empty() ? asked : hint != nullptr && *hint != '\0' ? hint : std::string();
}

// Whether the machine has a graphics device an OpenGL driver could use
// (a kernel render node, or NVIDIA's own driver's device).
bool GraphicsDeviceHere() {
#if defined(__EMSCRIPTEN__)
    return true;  // the browser's WebGL
#else
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", none)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", none);
#endif
}

// The name of the OpenGL driver behind the renderer (GL_RENDERER), or empty.
std::string OpenGlDriver() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get != nullptr ? get(kGlRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : std::string();
}

struct MadeRenderer {
    SDL_Renderer* renderer = nullptr;
    std::string why;  // why this one, when it was chosen here
};

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window, Uint32 present) {
    // The software renderer draws into the window's own pixels; SDL would
    // otherwise show those through a second, OpenGL, renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, DriverIndex("software"), present);
}

// That renderer; when it cannot start, one info line and the software
// renderer. None asked for: OpenGL on a graphics device, the software
// renderer where OpenGL would be a software driver (it draws slower).
MadeRenderer CreateRenderer(SDL_Window* window, const std::string& wanted, bool vsync) {
    const Uint32 present = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (wanted.empty() && !GraphicsDeviceHere()) {
        return {CreateSoftwareRenderer(window, present), "no graphics device: OpenGL would be a software driver"};
    }
    const std::string tried = wanted.empty() ? "opengl" : wanted;
    if (tried != "software") {
        const int index = DriverIndex(tried);
        if (SDL_Renderer* renderer = index >= 0 ? SDL_CreateRenderer(window, index, present) : nullptr) {
            if (!wanted.empty() || tried != "opengl") return {renderer, {}};
            const std::string driver = OpenGlDriver();
            if (!IsSoftwareOpenGl(driver)) return {renderer, "OpenGL on " + (driver.empty() ? "an unknown driver" : driver)};
            SDL_DestroyRenderer(renderer);
            return {CreateSoftwareRenderer(window, present), "OpenGL here is " + driver + ", a software driver"};
        }
        const std::string why = index < 0 ? "SDL has no such renderer" : SDL_GetError();
        Log::Info("the " + tried + " renderer cannot start (" + why + "); the software renderer draws instead");
    }
    return {CreateSoftwareRenderer(window, present), {}};
}

// Pictures' pixels (rasterised pictures, the software renderer's textures,
// screenshots) are large blocks. Freed, glibc would keep them in its heap
// for later (its bar for giving a block back to the system rises with
// every large block freed), so a round held on to every scene's pictures;
// from 1 MiB on, each is given back to the system when it goes.
void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

}  // namespace

bool IsSoftwareOpenGl(std::string_view driver) {
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"}) {
        if (driver.find(software) != std::string_view::npos) return true;
    }
    return false;
}

std::unique_ptr<Backend> CreateSdlBackend(const SdlOptions& options, bool* noDisplay) {
    auto backend = std::make_unique<SdlBackend>(options);
    if (noDisplay != nullptr) *noDisplay = backend->noDisplay();
    if (!backend->ok()) return nullptr;
    return backend;
}

SdlBackend::Libraries::Libraries(bool offscreen) {
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#if !defined(__EMSCRIPTEN__)
    // A window only where the environment names a display, and only its drivers are probed.
    const WindowDrivers choice =
        ChooseWindowDrivers([](const char* name) -> const char* { return std::getenv(name); });
    if (!offscreen && !choice.found) {
        noDisplay = true;
        return;
    }
    if (!offscreen && !choice.drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, choice.drivers.c_str());
#endif
    // Touches are read as finger events; mouse clicks must not become touches too.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    sdl = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!sdl && offscreen) {
        // Offscreen drawing needs no video driver, only the event queue.
        sdl = SDL_Init(SDL_INIT_EVENTS) == 0;
    }
#if !defined(__EMSCRIPTEN__)
    // The display named cannot be reached, or SDL settled on a driver that shows nothing.
    if (!offscreen && !choice.playerChose && (!sdl || ShowsNothing(SDL_GetCurrentVideoDriver()))) {
        Log::Info(std::string("no display: SDL's video driver ") +
                  (sdl ? std::string(SDL_GetCurrentVideoDriver()) + " shows nothing" : "cannot start: " + std::string(SDL_GetError())));
        if (sdl) SDL_Quit();
        sdl = false;
        noDisplay = true;
        return;
    }
#endif
    if (!sdl) {
        Log::Error(std::string("SDL cannot start: ") + SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    ttf = TTF_Init() == 0;
    if (!ttf) Log::Error(std::string("SDL_ttf cannot start (") + TTF_GetError() + "): texts are not shown");
}

SdlBackend::Libraries::~Libraries() {
    if (!sdl) return;
    if (ttf) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

SdlBackend::SdlBackend(const SdlOptions& options)
    : offscreen_(options.offscreen),
      planFrames_(options.planFrames),
      wantedRenderer_(WantedRenderer(options.renderer)),
      contentDir_(options.contentDir),
      libraries_(options.offscreen) {
    GiveLargeBlocksBack();
    plan_.SetEnabled(options.planFrames);
    layerPlan_.SetEnabled(options.planFrames);
    if (libraries_.sdl && CreateOutput(options)) {
        pictures_ = std::make_unique<PictureRenderer>(nullptr);
        rendererPending_ = offscreen_ && options.rendererWithFirstFrame;
        if (rendererPending_) {
            UpdateSpace();  // from the window's size until there is a renderer
        } else {
            CreateDrawing();
        }
    }
    mixer_ = std::make_unique<SoundMixer>(options.audio && libraries_.sdl, kSoundAtFirstTouch);
    if (kSoundAtFirstTouch) OpenSoundOnTouch(mixer_.get());
}

bool SdlBackend::CreateDrawing() {
    rendererPending_ = false;
    MadeRenderer made = CreateRenderer(window_.get(), wantedRenderer_, !offscreen_);
    renderer_.reset(made.renderer);
    if (!renderer_) {
        Log::Error(std::string("no renderer for the ") + (offscreen_ ? "offscreen drawing" : "window") + ": " +
                   SDL_GetError());
        pictures_->Attach(nullptr);
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    rendererName_ = info.name != nullptr ? info.name : "unknown";
    Log::Info("drawing with the " + rendererName_ + " renderer" + (made.why.empty() ? "" : " (" + made.why + ")"));
    KeepGraphicsDriverLoaded();
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    pictures_->Attach(renderer_.get());
    shapes_ = std::make_unique<ShapeRenderer>(renderer_.get());
    if (libraries_.ttf) texts_ = std::make_unique<TextRenderer>(renderer_.get(), contentDir_);
    UpdateSpace();
    return true;
}

bool SdlBackend::EnsureRenderer() {
    if (rendererPending_) CreateDrawing();
    return renderer_ != nullptr;
}

SdlBackend::~SdlBackend() {
    // Everything made with the renderer goes before the renderer.
    screenshots_.Finish();
    if (kSoundAtFirstTouch) OpenSoundOnTouch(nullptr);
    mixer_.reset();
    texts_.reset();
    shapes_.reset();
    pictures_.reset();
    floor_.reset();
    layerTexture_.reset();
    frontTexture_.reset();
    frame_.reset();
    renderer_.reset();
    window_.reset();
}

bool SdlBackend::CreateOutput(const SdlOptions& options) {
    const int w = std::max(options.width, 16);
    const int h = std::max(options.height, 9);
    // Offscreen is a hidden window of the offscreen video driver: the same
    // renderer, drawing and read-back as on screen.
    const Uint32 flags = offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow("Car Makeover", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
    if (!window_) {
        Log::Error(std::string(offscreen_ ? "offscreen drawing cannot start: " : "the window cannot be opened: ") +
                   SDL_GetError());
        return false;
    }
    if (!offscreen_) SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    return true;
}

void SdlBackend::UpdateSpace() {
    int ow = 0;
    int oh = 0;
    // Before the renderer is made (offscreen only) its output is the window.
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
    else SDL_GetWindowSize(window_.get(), &ow, &oh);
    space_.outputSize = {static_cast<float>(ow), static_cast<float>(oh)};
    space_.pointScale = {1.0f, 1.0f};
    if (window_) {
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window_.get(), &ww, &wh);
        if (ww > 0 && wh > 0) space_.pointScale = {static_cast<float>(ow) / ww, static_cast<float>(oh) / wh};
    }
    const Letterbox box(ow, oh);
    const bool resized = box.width() != space_.letterbox.width() || box.height() != space_.letterbox.height();
    space_.letterbox = box;
    Screen::SetSize(box.width(), box.height());
    if (resized) {
        staticLayer_.Drop();
        staticLayer_.DropFront();
    }

    // In a window the frame is drawn into a texture of the area's size and
    // then copied in between the bars; the texture is what a screenshot reads.
    // A web page draws straight to its canvas: there a switch of target
    // costs WebGL a synchronous check each frame, and no screenshot reads it.
    if (kFrameTexture && !offscreen_ && window_ && renderer_ && (resized || !frame_) &&
        SDL_RenderTargetSupported(renderer_.get())) {
        frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.width(),
                                       box.height()));
    }
}

bool SdlBackend::PumpEvents(InputSystem& input) {
    if (!ok()) return true;
    UpdateSpace();
    const EventReader::Result result = events_.ReadAll(input, space_);
    if (result.toggleFullscreen) SetFullscreen(!fullscreen());
    // The game asks the screen to stay awake while it runs.
    if (Device::NeverSleep() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
    if (!Device::NeverSleep() && !SDL_IsScreenSaverEnabled()) SDL_EnableScreenSaver();
    return !result.quit;
}

bool SdlBackend::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen()) return;
    if (on) {
        SDL_GetWindowSize(window_.get(), &windowedWidth_, &windowedHeight_);
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (FullscreenRefused(window_.get())) {
            // The display kept the window as it was (no window manager to
            // carry the switch out): the layout stays the window's.
            const PixelSize shown = DisplayedWindowSize(window_.get());
            Log::Info("full screen is not available on this display; the window stays " + std::to_string(shown.width) +
                      " x " + std::to_string(shown.height));
            SDL_SetWindowFullscreen(window_.get(), 0);
            SDL_SetWindowSize(window_.get(), windowedWidth_, windowedHeight_);
        }
    } else {
        SDL_SetWindowFullscreen(window_.get(), 0);
        // Without a window manager SDL keeps the full-screen size for the
        // window it leaves; asking for the old size puts it right.
        if (windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_.get(), windowedWidth_, windowedHeight_);
    }
    UpdateSpace();  // the letterbox follows the new size from this frame on
}

void SdlBackend::Present(const DrawList& frame, const VoiceList& voices) {
    mixer_->Mirror(voices);
    if (!ok()) return;
    const Letterbox& box = space_.letterbox;
    const auto opaque = [this](const DrawPicture& p) { return pictures_->PaintsOpaquely(p); };

    const float w = static_cast<float>(box.width());
    const float h = static_cast<float>(box.height());
    // What the frame shows is rasterised before it is drawn, in one go:
    // behind a picture that may cover the whole area (a scene's
    // background, an opening picture) only once its pixels are known to
    // let something through; what lies in front of it is shown either way.
    PictureCache& cache = pictures_->cache();
    cache.BeginFrame(frame);  // a new scene's first frame: other scenes' pictures go
    // Made on this thread while the first pictures are rasterised on the others.
    if (rendererPending_) cache.RunWhileRasterising([this] { CreateDrawing(); });
    plan_.Build(frame, w, h, opaque);
    const std::ptrdiff_t cover = planFrames_ ? FramePlan::FrontCover(frame, w, h) : -1;
    const std::size_t loads = cache.loads();
    cache.PrepareWhere(frame, [this, cover](std::size_t i) {
        return static_cast<std::ptrdiff_t>(i) >= cover && !plan_.step(i).hidden;
    });
    // New textures may hide more.
    if (cache.loads() != loads) plan_.Build(frame, w, h, opaque);
    if (cover > 0) {
        const std::size_t frontLoads = cache.loads();
        cache.PrepareWhere(frame, [this](std::size_t i) { return !plan_.step(i).hidden; });
        if (cache.loads() != frontLoads) plan_.Build(frame, w, h, opaque);
    }
    cache.RunPending();  // made now when there was nothing to rasterise
    if (!renderer_) return;
    StaticLayer::Use layer;
    layer.frontFrom = frame.size();
    if (planFrames_) {
        textIds_.assign(frame.size(), nullptr);
        for (std::size_t i = 0; i < frame.size() && texts_; ++i) {
            if (frame[i].kind == DrawCommand::Kind::Text) textIds_[i] = texts_->Identify(frame[i].text);
        }
        layer = staticLayer_.Next(frame, plan_, cache.replacements(), textIds_);
    }
    if (layer.redraw && !DrawStaticLayer(frame, layer.count)) {
        staticLayer_.Drop();
        layer.count = 0;
    }
    if (layer.frontRedraw && !DrawFrontLayer(frame, plan_, layer.frontFrom)) {
        staticLayer_.DropFront();
        layer.frontFrom = frame.size();
    }
    const bool copyLayer = layer.count > 0 && !plan_.clearHidden();
    BeginFrame(frame.clearColor, !plan_.clearHidden() && !copyLayer);
    if (copyLayer) {
        SDL_RenderCopy(renderer_.get(), layerTexture_.get(), nullptr, nullptr);
    }
    plan_.ShownByCopy(layer.count, layer.frontFrom);
    DrawCommands(frame, plan_, layer.count, layer.frontFrom);
    if (layer.frontFrom < frame.size()) SDL_RenderCopy(renderer_.get(), frontTexture_.get(), nullptr, nullptr);
    FinishFrame();

    // The scene's pictures not shown yet, a share a frame from the frame
    // after its first on (the first is shown, and screenshot, without them).
    if (deferredWait_) {
        deferredWait_ = false;
    } else if (cache.deferred()) {
        cache.PrepareDeferred(static_cast<long long>(box.width()) * box.height());
    }
}

bool SdlBackend::DrawStaticLayer(const DrawList& frame, std::size_t count) {
    SDL_Renderer* r = renderer_.get();
    const Letterbox& box = space_.letterbox;
    int w = 0;
    int h = 0;
    if (layerTexture_) SDL_QueryTexture(layerTexture_.get(), nullptr, nullptr, &w, &h);
    if (!layerTexture_ || w != box.width() || h != box.height()) {
        layerTexture_ = MakeLayerTexture(box.width(), box.height());
        if (!layerTexture_) return false;
        SDL_SetTextureBlendMode(layerTexture_.get(), SDL_BLENDMODE_NONE);
    }
    // Planned on their own: what hides them in this frame may be gone in the next.
    layerPlan_.Build(frame, static_cast<float>(box.width()), static_cast<float>(box.height()),
                     [this](const DrawPicture& p) { return pictures_->PaintsOpaquely(p); }, count);
    if (SDL_SetRenderTarget(r, layerTexture_.get()) != 0) return false;
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    if (!layerPlan_.clearHidden()) {
        const Color& c = frame.clearColor;
        SDL_SetRenderDrawColor(r, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
        SDL_RenderClear(r);
    }
    DrawCommands(frame, layerPlan_, 0, count);
    return true;
}

bool SdlBackend::DrawFrontLayer(const DrawList& frame, FramePlan& plan, std::size_t from) {
    SDL_Renderer* r = renderer_.get();
    const Letterbox& box = space_.letterbox;
    if (!frontTexture_) {
        // Drawn into clear pixels with the usual blending, the picture holds
        // its colours premultiplied by their alpha; it goes over the frame
        // as such. A renderer without that blending (software) has its
        // pixels turned into straight alpha, in place, and blends them so.
        frontTexture_ = MakeLayerTexture(box.width(), box.height());
        const SDL_BlendMode premultiplied =
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        frontStraight_ = frontTexture_ && SDL_SetTextureBlendMode(frontTexture_.get(), premultiplied) != 0;
        if (frontStraight_ && SDL_SetTextureBlendMode(frontTexture_.get(), SDL_BLENDMODE_BLEND) != 0) frontTexture_.reset();
    }
    if (!frontTexture_) return false;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(frontTexture_.get(), nullptr, nullptr, &w, &h);
    if (w != box.width() || h != box.height()) {
        frontTexture_.reset();  // made again at the new size next time
        return false;
    }
    if (SDL_SetRenderTarget(r, frontTexture_.get()) != 0) return false;
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    // What hides a command here lies in front of it, in the same layer.
    DrawCommands(frame, plan, from, frame.size());
    return !frontStraight_ || StraightenFrontLayer();
}

bool SdlBackend::StraightenFrontLayer() {
    // A band of rows at a time: read back, each colour divided by its
    // alpha, written back.
    SDL_Renderer* r = renderer_.get();
    const int width = space_.letterbox.width();
    const int height = space_.letterbox.height();
    frontBand_.resize(static_cast<std::size_t>(width) * kScreenshotBandRows);
    for (int y = 0; y < height; y += kScreenshotBandRows) {
        const SDL_Rect band{0, y, width, std::min(kScreenshotBandRows, height - y)};
        const int pitch = width * 4;
        if (SDL_RenderReadPixels(r, &band, SDL_PIXELFORMAT_ARGB8888, frontBand_.data(), pitch) != 0) return false;
        for (std::size_t i = 0; i < static_cast<std::size_t>(band.w) * band.h; ++i) frontBand_[i] = Straight(frontBand_[i]);
        if (SDL_UpdateTexture(frontTexture_.get(), &band, frontBand_.data(), pitch) != 0) return false;
    }
    return true;
}

TexturePtr SdlBackend::MakeLayerTexture(int width, int height) {
    if (!SDL_RenderTargetSupported(renderer_.get())) return nullptr;
    return TexturePtr(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
}

void SdlBackend::BeginFrame(const Color& clear, bool fill) {
    SDL_Renderer* r = renderer_.get();
    const Letterbox& box = space_.letterbox;
    const SDL_Rect area{box.x(), box.y(), box.width(), box.height()};
    SDL_SetRenderTarget(r, frame_.get());
    SDL_RenderSetViewport(r, nullptr);
    int ow = 0;
    int oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    // Black bars, unless the area is the whole target (the window's frame
    // texture always is); then the area in the frame's clear colour,
    // unless something opaque covers it all.
    const bool bars = !frame_ && (area.x != 0 || area.y != 0 || area.w != ow || area.h != oh);
    if (bars) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderSetViewport(r, &area);
        const SDL_Rect clip{0, 0, area.w, area.h};
        SDL_RenderSetClipRect(r, &clip);
    }
    if (!fill) return;
    SDL_SetRenderDrawColor(r, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    if (!bars) {
        SDL_RenderClear(r);
        return;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void SdlBackend::FinishFrame() {
    SDL_Renderer* r = renderer_.get();
    const Letterbox& box = space_.letterbox;
    const SDL_Rect area{box.x(), box.y(), box.width(), box.height()};
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderSetViewport(r, nullptr);
    if (frame_) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, frame_.get(), nullptr, &area);
    }
    // Offscreen nothing is shown: the drawing stays in the hidden window's
    // back buffer for a screenshot to read (after a present it would be
    // undefined), and no full-screen copy through a texture is needed.
    if (offscreen_) {
        SDL_RenderFlush(r);
    } else {
        SDL_RenderPresent(r);
    }
}

void SdlBackend::PresentFloor() {
    if (!EnsureRenderer()) return;
    SDL_Renderer* r = renderer_.get();
    const Letterbox& box = space_.letterbox;
    int w = 0;
    int h = 0;
    if (floor_) SDL_QueryTexture(floor_.get(), nullptr, nullptr, &w, &h);
    if (!floor_ || w != box.width() || h != box.height()) {
        // A picture of the area's size in the frame's own pixel format.
        SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, box.width(), box.height(), 32, SDL_PIXELFORMAT_ARGB8888));
        if (!pixels) return;
        SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, 90, 160, 220, 255));
        floor_.reset(SDL_CreateTextureFromSurface(r, pixels.get()));
        if (!floor_) return;
        SDL_SetTextureBlendMode(floor_.get(), SDL_BLENDMODE_NONE);
    }
    BeginFrame(Color{}, false);
    SDL_RenderCopy(r, floor_.get(), nullptr, nullptr);
    FinishFrame();
}

void SdlBackend::DrawCommands(const DrawList& frame, FramePlan& plan, std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
        const FramePlan::Step& step = plan.step(i);
        if (step.hidden) continue;
        const DrawCommand& command = frame[i];
        switch (command.kind) {
            case DrawCommand::Kind::Picture: pictures_->Draw(command.picture, step.opaque); break;
            case DrawCommand::Kind::Strip: shapes_->Draw(command.strip); break;
            case DrawCommand::Kind::Rect: shapes_->Draw(command.rect, step.opaque); break;
            case DrawCommand::Kind::Text:
                if (texts_) plan.AddText(texts_->Draw(command.text));
                break;
        }
    }
}

bool SdlBackend::Screenshot(const std::string& file) {
    if (!EnsureRenderer()) {
        Log::Error("screenshot \"" + file + "\" cannot be taken: nothing is drawn");
        return false;
    }
    SDL_Renderer* r = renderer_.get();
    const Letterbox& box = space_.letterbox;
    screenshots_.MakeRoom();  // two screens of pixels at most, this one included
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, box.width(), box.height(), 32, SDL_PIXELFORMAT_RGBA32));
    bool read = shot != nullptr;
    if (shot) {
        // The frame's texture in a window, else the drawing area of the
        // hidden window's back buffer.
        const SDL_Rect area = frame_ ? SDL_Rect{0, 0, box.width(), box.height()}
                                     : SDL_Rect{box.x(), box.y(), box.width(), box.height()};
        if (frame_) SDL_SetRenderTarget(r, frame_.get());
        else SDL_RenderSetViewport(r, nullptr);
        // A band of rows at a time: the renderer reads each through a copy
        // of its own, which is then a band's size, not a second screen.
        for (int y = 0; read && y < area.h; y += kScreenshotBandRows) {
            const SDL_Rect band{area.x, area.y + y, area.w, std::min(kScreenshotBandRows, area.h - y)};
            read = SDL_RenderReadPixels(r, &band, SDL_PIXELFORMAT_RGBA32, static_cast<Uint8*>(shot->pixels) + y * shot->pitch,
                                        shot->pitch) == 0;
        }
        if (frame_) SDL_SetRenderTarget(r, nullptr);
    }
    if (!read) {
        Log::Error("screenshot \"" + file + "\" cannot be taken: " + SDL_GetError());
        return false;
    }
    return screenshots_.Write(std::move(shot), file);
}

void SdlBackend::FinishScreenshots() { screenshots_.Finish(); }

void SdlBackend::Prepare(const DrawList& pictures) {
    if (!pictures_) return;
    pictures_->Defer(pictures);
    deferredWait_ = true;
}

std::size_t SdlBackend::pictureLoads() const { return pictures_ ? pictures_->cache().loads() : 0; }

void SdlBackend::WaitUntilDrawn() {
    if (!EnsureRenderer()) return;
    // Reading a pixel back waits for the drawing before it.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    SDL_RenderReadPixels(renderer_.get(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
}

bool SdlBackend::OpenUrl(const std::string& url) {
    if (offscreen_) {
        Log::Info("offscreen: not opening " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("cannot open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace engine
