#include "platform/sdl/ScreenshotWriter.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>

namespace engine {

ScreenshotWriter::~ScreenshotWriter() { Finish(); }

bool ScreenshotWriter::Write(SurfacePtr pixels, const std::string& file) {
    Collect(false);
    while (pending_.size() >= kMaxPending) {
        pending_.front().error.wait();
        Collect(false);
    }
    SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
    if (out == nullptr) {
        Log::Error("screenshot \"" + file + "\" cannot be written: " + SDL_GetError());
        return false;
    }
    pending_.push_back({file, std::async(std::launch::async, [pixels = std::move(pixels), out]() -> std::string {
                            // SDL's error text is kept per thread.
                            if (IMG_SavePNG_RW(pixels.get(), out, 1) != 0) return SDL_GetError();
                            return {};
                        })});
    return true;
}

void ScreenshotWriter::Finish() { Collect(true); }

void ScreenshotWriter::Collect(bool wait) {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!wait && it->error.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        const std::string error = it->error.get();
        if (!error.empty()) Log::Error("screenshot \"" + it->file + "\" cannot be written: " + error);
        it = pending_.erase(it);
    }
}

}  // namespace engine
