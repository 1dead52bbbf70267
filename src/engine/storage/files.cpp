#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each game that writes into the folder holds this file locked meanwhile.
constexpr std::string_view kLockName = ".lock";
// An error of our own beside the system's: a pipe, a device, a socket or a link where a file should be.
constexpr int kNotAFile = -1;

std::string reasonOf(int error) {
    return error == kNotAFile ? "not a regular file" : std::error_code(error, std::generic_category()).message();
}

/// Closes a file descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    /// Some file systems report a failed write only here.
    bool close() { return ::close(release()) == 0; }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

/// 0, or the error that stopped it. Opening does not wait, and only a regular file of at most `largest` bytes is read.
int readWhole(const std::string& path, std::string& bytes, std::size_t largest) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) return errno;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return S_ISDIR(status.st_mode) ? EISDIR : kNotAFile;
    if (static_cast<std::size_t>(status.st_size) > largest) return EFBIG;
    bytes.clear();
    bytes.reserve(status.st_size);
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got == 0) return 0;
        if (got > 0) bytes.append(buffer.data(), got);
        if (bytes.size() > largest) return EFBIG;  // It grows while it is read.
        if (got < 0 && errno != EINTR) return errno;
    }
}

/// Makes the file anew and puts the bytes on the disk. 0, or the error that stopped it; then nothing is left of it.
int writeNew(const std::string& path, std::string_view bytes) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) return errno;
    int error = 0;
    for (std::size_t done = 0; error == 0 && done < bytes.size();) {
        const ssize_t put = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (put > 0) done += put;
        if (put == 0) error = EIO;
        if (put < 0 && errno != EINTR) error = errno;
    }
    if (error == 0 && ::fsync(file.get()) != 0) error = errno;
    if (error == 0 && !file.close()) error = errno;
    if (error != 0) ::unlink(path.c_str());
    return error;
}

void syncFolder(const std::string& folder) {
    // Or after a power cut soon after a rename, some file systems keep neither the old file nor the new one.
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened) ::fsync(opened.get());
}

/// Writes the bytes to the draft and renames it over the file. A file that is there by the draft's name is one left
/// by a game that was killed, or something put there, such as a link: it goes first. 0, or the error that stopped it.
int replaceThrough(const std::string& draft, const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    if (::unlink(draft.c_str()) != 0 && errno != ENOENT) return errno;
    if (const int error = writeNew(draft, bytes); error != 0) return error;
    if (std::rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(draft.c_str());
        return error;
    }
    syncFolder(fs::path(path).parent_path());
    return 0;
}

}  // namespace

Files::Files(const std::string& assetFolder, const std::string& writableFolder)
    : assetFolder_(fs::absolute(assetFolder)), writableFolder_(fs::absolute(writableFolder)) {}

std::string Files::pathOf(std::string_view name) const { return fs::path(assetFolder_) / name; }

std::string Files::writablePath(std::string_view name) const { return fs::path(writableFolder_) / name; }

std::optional<std::string> Files::read(std::string_view name) {
    const std::string path = pathOf(name);
    std::string bytes;
    const int error = readWhole(path, bytes, std::numeric_limits<std::size_t>::max());
    if (error == 0) return bytes;
    report("cannot read " + path + ": " + reasonOf(error));
    return std::nullopt;
}

Reading Files::readWritable(std::string_view name, std::string& bytes, std::size_t largest, std::string& why) const {
    const int error = readWhole(writablePath(name), bytes, largest);
    why = error == 0 ? "" : reasonOf(error);
    switch (error) {
        case 0: return Reading::Read;
        case ENOENT:
        case ENOTDIR: return Reading::Missing;
        default: return Reading::Unreadable;
    }
}

bool Files::write(std::string_view name, std::string_view bytes) {
    // Without the lock, which may be held a while: the draft's name is this process's alone.
    const std::string path = writablePath(name);
    const int error = replaceThrough(path + "." + std::to_string(::getpid()) + ".new", path, bytes);
    if (error == 0) return true;
    reportUnwritable(reasonOf(error));
    return false;
}

std::string Files::replace(std::string_view name, std::string_view bytes) const {
    const std::string path = writablePath(name);
    const int error = replaceThrough(path + ".new", path, bytes);
    return error == 0 ? "" : reasonOf(error);
}

std::string Files::keepAside(std::string_view name, std::string_view bytes, std::string& why) const {
    const std::string path = writablePath(name);
    for (std::string aside = path + ".damaged";; aside += '~') {
        int error = ::link(path.c_str(), aside.c_str()) == 0 ? 0 : errno;
        if (error != 0 && error != EEXIST) error = writeNew(aside, bytes);
        if (error == 0) {
            syncFolder(writableFolder_);
            return aside;
        }
        if (error != EEXIST) {
            why = reasonOf(error);
            return "";
        }
    }
}

Files::Lock::Lock(const Files& files) {
    std::error_code ignored;
    fs::create_directories(files.writableFolder_, ignored);
    // Read only: a second account that shares the folder can lock it as well. Opening a pipe does not wait.
    Descriptor file(
        ::open(files.writablePath(kLockName).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat status {};
    if (!file)
        error_ = errno == ELOOP || errno == EISDIR ? kNotAFile : errno;
    else if (::fstat(file.get(), &status) != 0)
        error_ = errno;
    else if (!S_ISREG(status.st_mode))
        error_ = kNotAFile;
    if (error_ != 0) return;
    int locked = 0;
    while ((locked = ::flock(file.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0)
        error_ = errno;
    else
        file_ = file.release();
}

Files::Lock::~Lock() {
    if (held()) ::close(file_);
}

bool Files::Lock::busy() const { return error_ == EWOULDBLOCK; }

bool Files::Lock::refused() const { return error_ == kNotAFile; }

std::string Files::Lock::why() const {
    return refused() ? std::string(kLockName) + " is not a regular file" : reasonOf(error_);
}

void Files::report(const std::string& fault) {
    const std::scoped_lock lock(faultsMutex_);
    if (faults_.insert(fault).second) std::fprintf(stderr, "cloverpatch: warning: %s\n", fault.c_str());
}

void Files::reportUnwritable(const std::string& why) {
    report("cannot write to " + writableFolder_ + ": " + why + "; nothing will be saved");
}

std::set<std::string> Files::faults() const {
    const std::scoped_lock lock(faultsMutex_);
    return faults_;
}

}  // namespace engine
