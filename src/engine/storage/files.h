#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/current.h"

namespace engine {

/// What became of reading a file of the writable folder.
enum class Reading { Read, Missing, Unreadable };

/// The two folders of the game, and the list of what went wrong in them. Its functions may be called from any thread.
class Files : public Current<Files> {
public:
    Files(const std::string& assetFolder, const std::string& writableFolder);

    /// An absolute path stays as it is; any other name is an asset's.
    std::string pathOf(std::string_view name) const;
    std::string writablePath(std::string_view name) const;

    /// Reports a file that cannot be read.
    std::optional<std::string> read(std::string_view name);
    /// A file of the writable folder, whole, where it is a regular file of at most `largest` bytes; a pipe or a device
    /// could keep it waiting or reading for ever. Reports nothing: `why` says what stopped it.
    Reading readWritable(std::string_view name, std::string& bytes, std::size_t largest, std::string& why) const;
    /// Writes into the writable folder, whole or not at all, through a draft of this process's own that it makes anew:
    /// never through a link, never into a file that was there. Reports a failure.
    bool write(std::string_view name, std::string_view bytes);

    /// While one is held, no other game writes into the writable folder. It is tried once, without waiting.
    class Lock {
    public:
        explicit Lock(const Files& files);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

        bool held() const { return file_ >= 0; }
        /// Another holds it; it may be free a moment later.
        bool busy() const;
        /// It is no regular file, and is never waited for.
        bool refused() const;
        /// Why it is not held.
        std::string why() const;

    private:
        int file_ = -1;
        int error_ = 0;
    };

    // For the holder of the lock.
    /// Writes the file anew through a draft, and renames the draft over it. Returns why it could not; "" where it did.
    std::string replace(std::string_view name, std::string_view bytes) const;
    /// Keeps what a file of the writable folder holds, `bytes`, as the first free one of NAME.damaged, NAME.damaged~,
    /// ...: a link to it, or a copy where no link can be made, on the disk before this returns. Returns that path, or
    /// "" with `why`.
    std::string keepAside(std::string_view name, std::string_view bytes, std::string& why) const;

    /// Tells the user, once for each distinct message.
    void report(const std::string& fault);
    /// Reports that nothing more can be saved, and why.
    void reportUnwritable(const std::string& why);
    std::set<std::string> faults() const;

private:
    std::string assetFolder_;
    std::string writableFolder_;
    mutable std::mutex faultsMutex_;
    std::set<std::string> faults_;
};

inline Files& files() { return Files::current(); }

}  // namespace engine
