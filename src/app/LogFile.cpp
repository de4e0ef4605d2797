#include "app/LogFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

LogFile::LogFile(const std::filesystem::path& dataDir) : path_(dataDir / kFileName) {
    const std::string trouble = Start();
    sink_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) { Write(level, text); });
    if (!trouble.empty()) engine::Log::Error(trouble);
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

std::string LogFile::Start() {
    file_.reset();
    std::string trouble;
    std::error_code ec;
    if (std::filesystem::exists(path_, ec)) {
        std::filesystem::path kept = path_;
        kept += ".1";
        std::filesystem::rename(path_, kept, ec);
        if (ec) {
            trouble = "Log: the previous log cannot be kept as " + kept.string() + " (" + ec.message() +
                      "); this log replaces it";
        }
    }
    file_.reset(std::fopen(path_.c_str(), "w"));
    written_ = 0;
    // A folder that cannot be written to costs the log file (one line), nothing else.
    if (!file_) trouble = "Log: cannot write " + path_.string() + " (" + std::strerror(errno) + "); lines are not kept";
    return trouble;
}

void LogFile::Write(engine::Log::Level level, std::string_view text) {
    // The line about this file's own trouble: the file is the one place it cannot go.
    if (!file_ || reporting_) return;
    std::string trouble;
    if (written_ > kCapBytes) {
        trouble = Start();
        if (!file_) {
            Report(trouble);
            return;
        }
    }
    const char* prefix = level == engine::Log::Level::Error ? "error: " : "";
    const int n = std::fprintf(file_.get(), "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (n > 0) written_ += static_cast<std::uintmax_t>(n);
    if (n < 0 || std::fflush(file_.get()) != 0) {
        std::clearerr(file_.get());  // the next line tries again (the disk may have room by then)
        Report("Log: cannot write " + path_.string() + " (" + std::strerror(errno) + "); lines are not kept");
    }
    // Written after this line, into the new file.
    if (!trouble.empty()) engine::Log::Error(trouble);
}

void LogFile::Report(const std::string& trouble) {
    reporting_ = true;
    errors_.Report(trouble);
    reporting_ = false;
}

}  // namespace app
