// LogFile: every log line of a run, information and errors, written to
// `carmakeover.log` in the data folder, so a parent or a developer can read
// what happened after the window has closed. The previous run's file is kept
// as `carmakeover.log.1`; a file that grows past its cap during a long run is
// moved there too and started afresh, so the two never hold more than twice
// the cap. A previous file that cannot be kept, a file that cannot be
// opened and a line that cannot be written each cost an error line (a
// failing write one a minute at most), never the game.
// "Start again" (StoredData::ForgetAll) removes both files and starts an
// empty one, which takes the lines that follow.
//   LogFile file(dataDir);   // lines go to the file while it lives
#pragma once

#include "platform/base/Log.h"
#include "platform/base/RepeatedError.h"
#include "platform/store/StoredData.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace app {

class LogFile {
public:
    static constexpr const char* kFileName = "carmakeover.log";
    static constexpr std::uintmax_t kCapBytes = 1024 * 1024;

    explicit LogFile(const std::filesystem::path& dataDir);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    // Opens a new file, the old one kept as ".1"; the line to write about
    // what went wrong, or empty.
    std::string Start();
    void Forget();
    void Write(engine::Log::Level level, std::string_view text);
    // A failed write's line, to every other sink (one, then one a minute).
    void Report(const std::string& trouble);

    std::filesystem::path path_;
    std::unique_ptr<std::FILE, Closer> file_;
    std::uintmax_t written_ = 0;
    engine::RepeatedError errors_;
    bool reporting_ = false;  // writing the line of this file's own failure
    engine::Log::SinkHandle sink_;
    engine::StoredData::Keeper keeper_;
};

}  // namespace app
