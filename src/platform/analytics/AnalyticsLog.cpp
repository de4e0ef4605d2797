#include "platform/analytics/AnalyticsLog.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {

AnalyticsLog::AnalyticsLog(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {}

// Opened on the first event, so a run without events leaves no file.
bool AnalyticsLog::Open() {
    if (out_ != nullptr) return true;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    out_.reset(std::fopen(file_.c_str(), "a"));
    if (out_ == nullptr) return false;
    size_ = std::filesystem::file_size(file_, ec);
    if (ec) size_ = 0;
    return true;
}

bool AnalyticsLog::Rotate() {
    out_.reset();
    std::error_code ec;
    std::filesystem::rename(file_, file_.parent_path() / kOlderFileName, ec);
    if (ec) return false;
    return Open();
}

void AnalyticsLog::Append(std::string_view name, const nlohmann::json& key, const nlohmann::json& value) {
    const nlohmann::json event = {{"name", name}, {"key", key}, {"value", value}};
    if (Trace::Enabled()) Trace::Emit("analytics", event);
    bool written = Open();
    if (written) {
        const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (size_ > 0 && size_ + line.size() > kMaxBytes) written = Rotate();
        if (written) {
            written = std::fwrite(line.data(), 1, line.size(), out_.get()) == line.size() && std::fflush(out_.get()) == 0;
            size_ += line.size();
        }
        if (!written) out_.reset();  // reopened for the next event
    }
    if (written || reportedFailure_) return;
    reportedFailure_ = true;  // one line, not one per event
    Log::Error("Analytics: cannot write " + file_.string() + " (" + std::strerror(errno) +
               "); events are traced but not kept");
}

}  // namespace engine
