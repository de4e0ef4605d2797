#include "platform/analytics/AnalyticsLog.h"

#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/store/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {

AnalyticsLog::AnalyticsLog(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {}

namespace {

// Whether the file at PATH (SIZE bytes) ends in the middle of a line.
bool EndsMidLine(const std::filesystem::path& path, std::uintmax_t size) {
    if (size == 0) return false;
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size - 1));
    char last = '\n';
    return in.get(last) && last != '\n';
}

// The whole lines among the last MAX bytes of the file at PATH (SIZE bytes).
std::string NewestLines(const std::filesystem::path& path, std::uintmax_t size, std::uintmax_t max) {
    std::ifstream in(path, std::ios::binary);
    const std::uintmax_t from = size - max;
    in.seekg(static_cast<std::streamoff>(from));
    std::string text(static_cast<std::size_t>(max), '\0');
    in.read(text.data(), static_cast<std::streamsize>(max));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The first line is cut unless the byte before it ends a line.
    in.clear();
    in.seekg(static_cast<std::streamoff>(from - 1));
    char before = '\n';
    if (!in.get(before) || before != '\n') {
        const std::size_t end = text.find('\n');
        text.erase(0, end == std::string::npos ? text.size() : end + 1);
    }
    return text;
}

}  // namespace

// Opened on the first event, so a run without events leaves no file.
bool AnalyticsLog::Open(std::string& failure) {
    if (out_ != nullptr) return true;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    out_.reset(std::fopen(file_.c_str(), "a"));
    if (out_ == nullptr) {
        failure = "cannot write " + file_.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    size_ = std::filesystem::file_size(file_, ec);
    if (ec) size_ = 0;
    // A line cut short (a crash, garbage) is ended, so the next event starts its own.
    if (EndsMidLine(file_, size_)) {
        if (std::fputc('\n', out_.get()) == EOF) {
            failure = "cannot write " + file_.string() + " (" + std::strerror(errno) + ")";
            out_.reset();
            return false;
        }
        ++size_;
    }
    return true;
}

void AnalyticsLog::Forget() {
    out_.reset();
    size_ = 0;
    errors_ = RepeatedError{};
    for (const std::filesystem::path& path : {file_, file_.parent_path() / kOlderFileName}) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec) Log::Error("Analytics: " + path.string() + " cannot be removed (" + ec.message() + ")");
    }
}

bool AnalyticsLog::Rotate(std::string& failure) {
    out_.reset();
    std::error_code ec;
    const std::filesystem::path older = file_.parent_path() / kOlderFileName;
    std::string why;
    if (size_ <= kMaxBytes) {
        std::filesystem::rename(file_, older, ec);
        if (ec) why = ec.message();
    } else if (AtomicFile::Write(older, NewestLines(file_, size_, kMaxBytes), why)) {
        // A file grown past the cap some other way: only its newest lines
        // within the cap are kept.
        std::filesystem::remove(file_, ec);
        if (ec) why = ec.message();
    }
    if (why.empty()) return Open(failure);
    // The older part cannot be kept. The cap holds all the same: the file
    // starts afresh, so the older events are lost and the newest go on
    // being kept (stopping instead would lose every event from now on).
    failure = "cannot keep the older events in " + older.string() + " (" + why + "); " + file_.string() +
              " starts afresh without them";
    out_.reset(std::fopen(file_.c_str(), "w"));
    size_ = 0;
    if (out_ == nullptr) failure += ", and cannot be written (" + std::string(std::strerror(errno)) + ")";
    return out_ != nullptr;
}

void AnalyticsLog::Append(std::string_view name, const nlohmann::json& key, const nlohmann::json& value) {
    const nlohmann::json event = {{"name", name}, {"key", key}, {"value", value}};
    if (Trace::Enabled()) Trace::Emit("analytics", event);
    std::string failure;  // what went wrong, naming the file
    bool written = Open(failure);
    if (written) {
        const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (size_ > 0 && size_ + line.size() > kMaxBytes) written = Rotate(failure);
        if (written) {
            written = std::fwrite(line.data(), 1, line.size(), out_.get()) == line.size() && std::fflush(out_.get()) == 0;
            if (!written) failure = "cannot write " + file_.string() + " (" + std::strerror(errno) + ")";
            size_ += line.size();
        }
        if (!written) out_.reset();  // reopened for the next event
    }
    if (failure.empty()) return;
    errors_.Report("Analytics: " + failure + (written ? "" : "; events are traced but not kept"));
}

}  // namespace engine
