#include "platform/sdl/ScreenshotWriter.h"

#include "platform/base/Log.h"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include <SDL_image.h>
#else
#include <png.h>
#include <zlib.h>
#endif

#include <cerrno>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

#if defined(__EMSCRIPTEN__)
// A web page has no libpng: SDL_image's own encoder writes the PNG. Closes
// the file. Empty when written, else why not.
std::string WritePng(SDL_Surface* pixels, std::FILE* out) {
    SDL_RWops* file = SDL_RWFromFP(out, SDL_TRUE);
    if (file == nullptr) {
        std::fclose(out);
        return SDL_GetError();
    }
    if (IMG_SavePNG_RW(pixels, file, 1) != 0) return IMG_GetError();
    return {};
}
#else
// Writes RGBA pixels as PNG at zlib's fastest level, matching runs only
// (the game's flat colours repeat along rows): a screenshot is written
// about four times faster than at the default level, for files about a
// quarter larger (a quarter smaller than the fastest level's usual
// matching makes, and no slower). Closes the file. Empty when written,
// else why not.
std::string WritePng(SDL_Surface* pixels, std::FILE* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    const char* failure = nullptr;
    if (info == nullptr) {
        failure = "out of memory";
    } else if (setjmp(png_jmpbuf(png)) != 0) {
        failure = "the PNG encoder failed";
    } else {
        png_init_io(png, out);
        png_set_compression_level(png, 1);
        png_set_compression_strategy(png, Z_RLE);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_IHDR(png, info, static_cast<png_uint_32>(pixels->w), static_cast<png_uint_32>(pixels->h), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        for (int y = 0; y < pixels->h; ++y) {
            png_write_row(png, static_cast<png_const_bytep>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch);
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    const bool closed = std::fclose(out) == 0;
    if (failure != nullptr) return failure;
    if (!closed) return std::strerror(errno);
    return {};
}
#endif

}  // namespace

ScreenshotWriter::~ScreenshotWriter() { Finish(); }

void ScreenshotWriter::MakeRoom() {
    Collect(false);
    while (pending_.size() >= kMaxHeld) {
        pending_.front().error.wait();
        Collect(false);
    }
}

bool ScreenshotWriter::Write(SurfacePtr pixels, const std::string& file) {
    MakeRoom();
    if (pixels == nullptr || pixels->format->format != SDL_PIXELFORMAT_RGBA32) {
        Log::Error("screenshot \"" + file + "\" cannot be written: no RGBA pixels");
        return false;
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        Log::Error("screenshot \"" + file + "\" cannot be written: " + std::strerror(errno));
        return false;
    }
    // The pixels go as soon as the file is written.
    auto write = [pixels = std::move(pixels), out]() mutable {
        std::string error = WritePng(pixels.get(), out);
        pixels.reset();
        return error;
    };
#if defined(__EMSCRIPTEN__)
    // A web page has no threads: the file is written at once.
    std::promise<std::string> written;
    written.set_value(write());
    pending_.push_back({file, written.get_future()});
#else
    pending_.push_back({file, std::async(std::launch::async, std::move(write))});
#endif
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
