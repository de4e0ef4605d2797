#include "platform/base/RepeatedError.h"

#include "platform/base/Log.h"
#include "platform/time/Time.h"

namespace engine {

void RepeatedError::Report(const std::string& text) {
    const double now = Time::realtime();
    // A clock that went back (a new engine started the clock again) makes a line due.
    const bool due = !reported_ || now - lastLine_ >= kQuietSeconds || now < lastLine_;
    if (!due) {
        ++unreported_;
        return;
    }
    const std::uint64_t before = unreported_;
    // Set before the line is written: a sink that fails on it reports into a quiet reporter.
    reported_ = true;
    lastLine_ = now;
    unreported_ = 0;
    if (before == 0) {
        Log::Error(text);
    } else {
        Log::Error(text + " (" + std::to_string(before + 1) + " times since the last such line)");
    }
}

}  // namespace engine
