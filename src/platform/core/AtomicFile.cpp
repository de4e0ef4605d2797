/*
 * Replaces a file so that a reader finds either the old contents or the new ones, whole. Write
 * puts the text in a temporary file beside the target, flushes and closes it, and only then
 * renames it over the target, so a failure on the way leaves the target as it was. A process that
 * dies midway leaves its temporary file behind; RemoveLeftovers uses the process id in the name to
 * tell such a file from one still being written.
 */
#include "platform/core/AtomicFile.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int get() const { return fd_; }
    // The result matters because a write error may surface only on closing. The descriptor is
    // given up even then, so the destructor cannot close it a second time.
    bool Close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

// Reads errno, so it must run before the unlink that follows a failure, which can overwrite it.
std::string Reason(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    // The file stays in the target's folder, since a rename cannot cross file systems:
    // "prefs.json" in process 123 gives "prefs.json.tmp-123".
    temp += ".tmp-" + std::to_string(::getpid());
    return temp;
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + ".tmp-";
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    int removed = 0;
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        pid_t pid = 0;
        // Signal 0 only asks whether the process exists; EPERM means it does but may not be
        // signalled. A suffix that is no process id counts as left over, and so does this
        // process's own id, so no Write to the same target may be under way here.
        const auto [end, bad] = std::from_chars(first, last, pid);
        // Another launch still writing through its file: not ours to take.
        const bool running = bad == std::errc{} && end == last && pid > 0 && pid != ::getpid() &&
                             (::kill(pid, 0) == 0 || errno == EPERM);
        if (running) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool AtomicFile::Write(const std::filesystem::path& target, const std::string& text, std::string& error) {
    const std::filesystem::path temp = TempPathFor(target);
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        error = Reason("cannot create the temporary file");
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd.get(), data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = Reason("cannot write the temporary file");
            ::unlink(temp.c_str());
            return false;
        }
        // One call may take only part of the text; the loop goes on from there.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // Without the flush a power cut after the rename can leave an empty file.
    if (::fsync(fd.get()) != 0 || !fd.Close()) {
        error = Reason("cannot flush the temporary file");
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        error = Reason("cannot replace the file");
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder; flushing it is best effort.
    const FileDescriptor folder(::open(target.has_parent_path() ? target.parent_path().c_str() : ".",
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return true;
}

}  // namespace engine
