// AnalyticsLog: the analytics service of this machine. Each event becomes
// one JSON line {"name","key","value"} appended to "analytics.jsonl" in a
// data folder (flushed line by line, so a crash loses at most the event
// being written) and a trace line of kind "analytics". Two logs on one
// folder (two launches) add to the same file. When the file cannot be
// written there is one error line and the game carries on.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit AnalyticsLog(std::filesystem::path folder);

    // KEY and VALUE are null for an event without a parameter.
    void Append(std::string_view name, const nlohmann::json& key, const nlohmann::json& value);

    const std::filesystem::path& file() const { return file_; }

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    bool Open();

    std::filesystem::path file_;
    std::unique_ptr<std::FILE, FileCloser> out_;
    bool reportedFailure_ = false;
};

}  // namespace engine
