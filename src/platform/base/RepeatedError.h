// RepeatedError: the error line of a write that can fail again and again
// (a store save, the analytics log, the log file): one line the first time,
// then at most one a minute, saying how many failed since the line before,
// so a read-only folder costs a few lines, not one per save.
//   RepeatedError saveErrors;
//   if (!saved) saveErrors.Report("Prefs: cannot save " + file + " (...)");
// The minute is one of the game's real-time clock (Time::realtime(), the
// frames run), so a scripted run sees it pass without waiting for one.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class RepeatedError {
public:
    static constexpr double kQuietSeconds = 60.0;

    // One failure; TEXT becomes an error line when one is due; after the
    // first, with how many times it failed since the last line, this one
    // included: "... (600 times since the last such line)".
    void Report(const std::string& text);

private:
    bool reported_ = false;
    double lastLine_ = 0.0;       // Time::realtime() of the last line
    std::uint64_t unreported_ = 0;  // failures since then
};

}  // namespace engine
