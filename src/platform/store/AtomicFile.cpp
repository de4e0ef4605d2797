#include "platform/store/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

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
    // Gives the descriptor up to the caller.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    bool Close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

std::string Reason(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// Creates TEMP, empty, and holds its lock (released when the descriptor
// closes), so that another launch cleaning up leftovers leaves it alone. It
// is emptied only once locked: a file someone else holds is never touched.
// A launch that removed the file between its creation and the lock makes us
// start again.
int OpenLocked(const std::filesystem::path& temp) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (fd.get() < 0) return -1;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) errno = EBUSY;
            return -1;
        }
        struct stat held{};
        struct stat named{};
        if (::fstat(fd.get(), &held) == 0 && ::stat(temp.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev) {
            if (::ftruncate(fd.get(), 0) != 0) return -1;
            return fd.Release();
        }
    }
    errno = EBUSY;
    return -1;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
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
        // A write in progress holds the lock of its file; a file nobody holds
        // is a leftover, whatever process id its name carries (ids are reused).
        const FileDescriptor fd(::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        const bool unlocked = fd.get() >= 0 ? ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 : errno == ELOOP;
        if (!unlocked) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool AtomicFile::Write(const std::filesystem::path& target, const std::string& text, std::string& error) {
    const std::filesystem::path temp = TempPathFor(target);
    FileDescriptor fd(OpenLocked(temp));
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
#if defined(__EMSCRIPTEN__)
    // In a web page the files live in memory: the page copies them to the
    // browser's storage now (the file is whole there, old or new, never half).
    EM_ASM(if (Module.storeFiles) Module.storeFiles(););
#endif
    return true;
}

}  // namespace engine
