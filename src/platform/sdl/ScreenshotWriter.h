// ScreenshotWriter: writes screenshots as PNG files on threads of their
// own, so the frame that takes one does not wait for the encoder (about a
// quarter of a first offscreen frame with a screenshot). The file is opened
// at once, so a place that cannot be written is still reported at once;
// an encoding failure is reported on the drawing thread at the next call.
// Files are complete after Finish and when the writer is destroyed. The
// pixels are RGBA (SDL_PIXELFORMAT_RGBA32). Two screens' pixels at most
// are held (at 1920 x 1080 each is 8 MiB): MakeRoom, before the next
// screen is read back, waits for the older file if two are being written.
//   writer.MakeRoom();  read the pixels back;  writer.Write(std::move(pixels), "menu.png");
//   ...   writer.Finish();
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

    // Screens of pixels held at most, the one being read back included.
    static constexpr std::size_t kMaxHeld = 2;

    // Waits until fewer than kMaxHeld files are being written, so that the
    // next screen may be read back; one error line per failure.
    void MakeRoom();
    // Starts writing the pixels to file (after MakeRoom); false (and one
    // error line) when the file cannot be opened.
    bool Write(SurfacePtr pixels, const std::string& file);
    // Waits until every file started is written; one error line per failure.
    void Finish();
    // How many files are being written (their pixels held).
    std::size_t writing() const { return pending_.size(); }

private:

    struct Pending {
        std::string file;
        std::future<std::string> error;  // empty when written
    };
    void Collect(bool wait);

    std::vector<Pending> pending_;
};

}  // namespace engine
