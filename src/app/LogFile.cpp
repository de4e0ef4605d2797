#include "app/LogFile.h"

#include <system_error>

namespace app {

LogFile::LogFile(const std::filesystem::path& dataDir) : path_(dataDir / kFileName) {
    Start();
    sink_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) { Write(level, text); });
    keeper_ = engine::StoredData::Register([this] { Forget(); });
}

void LogFile::Forget() {
    file_.reset();
    std::filesystem::path kept = path_;
    kept += ".1";
    for (const std::filesystem::path& path : {path_, kept}) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    file_.reset(std::fopen(path_.c_str(), "w"));
    written_ = 0;
}

void LogFile::Start() {
    file_.reset();
    std::error_code ec;
    if (std::filesystem::exists(path_, ec)) {
        std::filesystem::path kept = path_;
        kept += ".1";
        std::filesystem::rename(path_, kept, ec);
    }
    // A folder that cannot be written to costs the log file, nothing else.
    file_.reset(std::fopen(path_.c_str(), "w"));
    written_ = 0;
}

void LogFile::Write(engine::Log::Level level, std::string_view text) {
    if (!file_) return;
    if (written_ > kCapBytes) Start();
    if (!file_) return;
    const char* prefix = level == engine::Log::Level::Error ? "error: " : "";
    const int n = std::fprintf(file_.get(), "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (n > 0) written_ += static_cast<std::uintmax_t>(n);
    std::fflush(file_.get());
}

}  // namespace app
