#include "platform/sdl/SdlBackend.h"

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/sdl/PictureRenderer.h"
#include "platform/sdl/ShapeRenderer.h"
#include "platform/sdl/SoundMixer.h"
#include "platform/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend(const SdlOptions& options) {
    auto backend = std::make_unique<SdlBackend>(options);
    if (!backend->ok()) return nullptr;
    return backend;
}

SdlBackend::Libraries::Libraries(bool offscreen) {
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touches are read as finger events; mouse clicks must not become touches too.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    sdl = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!sdl && offscreen) {
        // Offscreen drawing needs no video driver, only the event queue.
        sdl = SDL_Init(SDL_INIT_EVENTS) == 0;
    }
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

SdlBackend::SdlBackend(const SdlOptions& options) : offscreen_(options.offscreen), libraries_(options.offscreen) {
    if (libraries_.sdl && CreateOutput(options)) {
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
        pictures_ = std::make_unique<PictureRenderer>(renderer_.get());
        shapes_ = std::make_unique<ShapeRenderer>(renderer_.get());
        if (libraries_.ttf) texts_ = std::make_unique<TextRenderer>(renderer_.get(), options.contentDir);
        UpdateSpace();
    }
    mixer_ = std::make_unique<SoundMixer>(options.audio && libraries_.sdl);
}

SdlBackend::~SdlBackend() {
    // Everything made with the renderer goes before the renderer.
    mixer_.reset();
    texts_.reset();
    shapes_.reset();
    pictures_.reset();
    frame_.reset();
    renderer_.reset();
    window_.reset();
    surface_.reset();
}

bool SdlBackend::CreateOutput(const SdlOptions& options) {
    const int w = std::max(options.width, 16);
    const int h = std::max(options.height, 9);
    if (offscreen_) {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        if (!renderer_) {
            Log::Error(std::string("offscreen drawing cannot start: ") + SDL_GetError());
            return false;
        }
        return true;
    }

    window_.reset(SDL_CreateWindow("Car Makeover", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        Log::Error(std::string("the window cannot be opened: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        Log::Error(std::string("no renderer for the window: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    Log::Info(std::string("drawing with the ") + (info.name ? info.name : "unknown") + " renderer");
    return true;
}

void SdlBackend::UpdateSpace() {
    int ow = 0;
    int oh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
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

    // In a window the frame is drawn into a texture of the area's size and
    // then copied in between the bars; the texture is what a screenshot reads.
    if (window_ && (resized || !frame_) && SDL_RenderTargetSupported(renderer_.get())) {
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
    SDL_Renderer* r = renderer_.get();
    const Letterbox& box = space_.letterbox;
    const SDL_Rect area{box.x(), box.y(), box.width(), box.height()};

    // Black bars first, then the area in the frame's clear colour.
    SDL_SetRenderTarget(r, frame_.get());
    SDL_RenderSetViewport(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    if (!frame_) {
        SDL_RenderSetViewport(r, &area);
        const SDL_Rect clip{0, 0, area.w, area.h};
        SDL_RenderSetClipRect(r, &clip);
    }
    const Color& c = frame.clearColor;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderFillRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

    DrawCommands(frame);

    if (frame_) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, frame_.get(), nullptr, &area);
    } else {
        SDL_RenderSetClipRect(r, nullptr);
    }
    SDL_RenderPresent(r);
}

void SdlBackend::DrawCommands(const DrawList& frame) {
    for (const DrawCommand& command : frame) {
        switch (command.kind) {
            case DrawCommand::Kind::Picture: pictures_->Draw(command.picture); break;
            case DrawCommand::Kind::Strip: shapes_->Draw(command.strip); break;
            case DrawCommand::Kind::Rect: shapes_->Draw(command.rect); break;
            case DrawCommand::Kind::Text:
                if (texts_) texts_->Draw(command.text);
                break;
        }
    }
}

bool SdlBackend::Screenshot(const std::string& file) {
    if (!ok()) {
        Log::Error("screenshot \"" + file + "\" cannot be taken: nothing is drawn");
        return false;
    }
    SDL_Renderer* r = renderer_.get();
    const Letterbox& box = space_.letterbox;
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, box.width(), box.height(), 32, SDL_PIXELFORMAT_RGBA32));
    bool read = false;
    if (shot) {
        if (frame_) {
            SDL_SetRenderTarget(r, frame_.get());
            read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
            SDL_SetRenderTarget(r, nullptr);
        } else {
            const SDL_Rect area{box.x(), box.y(), box.width(), box.height()};
            SDL_RenderSetViewport(r, nullptr);
            read = SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
        }
    }
    if (!read || IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        Log::Error("screenshot \"" + file + "\" cannot be written: " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlBackend::OpenUrl(const std::string& url) {
    if (offscreen_) {
        Log::Info("offscreen: not opening " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace engine
