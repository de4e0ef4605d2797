// AnalyticsLog: the analytics service of this machine. Each event becomes
// one JSON line {"name","key","value"} appended to "analytics.jsonl" in a
// data folder (flushed line by line, so a crash loses at most the event
// being written) and a trace line of kind "analytics". Two logs on one
// folder (two launches) add to the same file. When the file cannot be
// written there is one error line, then at most one a minute, naming the
// file that failed, and the game carries on.
// The file never grows past kMaxBytes: before a line would pass it, the file
// becomes "analytics.jsonl.1" (replacing the older part) and a new one
// starts, so the newest events, between kMaxBytes and twice that, are kept.
// A file already past kMaxBytes (written some other way) keeps only its
// newest whole lines within kMaxBytes in "analytics.jsonl.1". When the
// older part cannot be kept ("analytics.jsonl.1" a folder, a full disk) the
// file starts afresh all the same, so the cap holds and the newest events
// are still kept (stopping would lose all of them). A file that
// ends in the middle of a line gets its line ended first: every event
// starts its own line.
#pragma once

#include "platform/base/RepeatedError.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderFileName = "analytics.jsonl.1";
    // About 700 loops of the game (some 380 bytes each).
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    explicit AnalyticsLog(std::filesystem::path folder);

    // KEY and VALUE are null for an event without a parameter.
    void Append(std::string_view name, const nlohmann::json& key, const nlohmann::json& value);

    // Removes the log and its older part; the next event starts a new file.
    void Forget();

    const std::filesystem::path& file() const { return file_; }

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    // FAILURE: what went wrong, naming the file, when it returns false.
    bool Open(std::string& failure);
    // Moves the full file aside as the older part and opens a new one. When
    // the older part cannot be kept (FAILURE says why) the file starts
    // afresh all the same; false when no file can be written at all.
    bool Rotate(std::string& failure);

    std::filesystem::path file_;
    std::unique_ptr<std::FILE, FileCloser> out_;
    std::uintmax_t size_ = 0;  // bytes in the file now
    RepeatedError errors_;  // one line, then at most one a minute
};

}  // namespace engine
