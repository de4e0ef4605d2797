// ScreenshotWriter: writes screenshots as PNG files on threads of their
// own, so the frame that takes one does not wait for the encoder (about a
// quarter of a first offscreen frame with a screenshot). The file is opened
// at once, so a place that cannot be written is still reported at once;
// an encoding failure is reported on the drawing thread at the next call.
// Files are complete after Finish and when the writer is destroyed. The
// pixels are RGBA (SDL_PIXELFORMAT_RGBA32).
//   writer.Write(std::move(pixels), "menu.png");   ...   writer.Finish();
#pragma once

#include "platform/sdl/SdlHandles.h"

#include <future>
#include <string>
#include <vector>

namespace engine {

class ScreenshotWriter {
public:
    ScreenshotWriter() = default;
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    // Starts writing the pixels to file; false (and one error line) when the
    // file cannot be opened.
    bool Write(SurfacePtr pixels, const std::string& file);
    // Waits until every file started is written; one error line per failure.
    void Finish();

private:
    // At most this many files are being written at once; one more waits for the oldest.
    static constexpr std::size_t kMaxPending = 2;

    struct Pending {
        std::string file;
        std::future<std::string> error;  // empty when written
    };
    void Collect(bool wait);

    std::vector<Pending> pending_;
};

}  // namespace engine
