#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each game that writes into the folder holds this file locked meanwhile.
constexpr std::string_view kLockName = ".lock";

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

/// 0, or the error that stopped it.
int readWhole(const std::string& path, std::string& bytes) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return errno;
    struct stat status {};
    bytes.clear();
    if (::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode)) bytes.reserve(status.st_size);
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got == 0) return 0;
        if (got > 0) bytes.append(buffer.data(), got);
        if (got < 0 && errno != EINTR) return errno;
    }
}

/// Makes the file anew and puts the bytes on the disk. While the folder is locked, a file that is there by that name
/// is a draft left by a game that was killed, or something put there, such as a link: it goes first.
bool writeNew(const std::string& path, std::string_view bytes) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t put = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (put > 0) done += put;
        written = put > 0 || (put < 0 && errno == EINTR);
    }
    written = written && ::fsync(file.get()) == 0 && file.close();
    if (!written) ::unlink(path.c_str());
    return written;
}

}  // namespace

Files::Files(const std::string& assetFolder, const std::string& writableFolder)
    : assetFolder_(fs::absolute(assetFolder)), writableFolder_(fs::absolute(writableFolder)) {}

std::string Files::pathOf(std::string_view name) const { return fs::path(assetFolder_) / name; }

std::string Files::writablePath(std::string_view name) const { return fs::path(writableFolder_) / name; }

std::optional<std::string> Files::read(std::string_view name) {
    const std::string path = pathOf(name);
    if (std::string bytes; readWhole(path, bytes) == 0) return bytes;
    report("cannot read " + path);
    return std::nullopt;
}

Reading Files::readWritable(std::string_view name, std::string& bytes) const {
    switch (readWhole(writablePath(name), bytes)) {
        case 0: return Reading::Read;
        case ENOENT:
        case ENOTDIR: return Reading::Missing;
        default: return Reading::Unreadable;
    }
}

bool Files::write(std::string_view name, std::string_view bytes) {
    const std::string path = writablePath(name);
    const std::string draft = path + ".new";
    const Lock lock(*this);
    if (lock.held() && writeNew(draft, bytes)) {
        if (std::rename(draft.c_str(), path.c_str()) == 0) {
            syncFolder();
            return true;
        }
        ::unlink(draft.c_str());
    }
    report("cannot write to " + writableFolder_ + "; nothing will be saved");
    return false;
}

std::string Files::setAside(std::string_view name) {
    const std::string path = writablePath(name);
    std::string aside = path + ".damaged";
    std::error_code tooLong;  // Then the rename fails too.
    while (fs::exists(fs::symlink_status(aside, tooLong))) aside += '~';
    if (std::rename(path.c_str(), aside.c_str()) != 0) return "";
    syncFolder();
    return aside;
}

void Files::syncFolder() const {
    // Or after a power cut soon after a rename, some file systems keep neither the old file nor the new one.
    const Descriptor folder(::open(writableFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) ::fsync(folder.get());
}

Files::Lock::Lock(Files& files) : files_(files) {
    if (files_.lockDepth_ == 0) {
        std::error_code ignored;
        fs::create_directories(files_.writableFolder_, ignored);
        // Read only: a second account that shares the folder can lock it as well.
        Descriptor file(
            ::open(files_.writablePath(kLockName).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
        struct stat status {};
        if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
        int locked = 0;
        while ((locked = ::flock(file.get(), LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) return;
        files_.lockFile_ = file.release();
    }
    ++files_.lockDepth_;
    held_ = true;
}

Files::Lock::~Lock() {
    if (held_ && --files_.lockDepth_ == 0) ::close(std::exchange(files_.lockFile_, -1));
}

void Files::report(const std::string& fault) {
    if (faults_.insert(fault).second) std::fprintf(stderr, "cloverpatch: warning: %s\n", fault.c_str());
}

}  // namespace engine
