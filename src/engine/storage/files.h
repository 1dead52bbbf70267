#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/current.h"

namespace engine {

/// What became of reading a file of the writable folder.
enum class Reading { Read, Missing, Unreadable };

/// The two folders of the game, and the list of what went wrong in them.
class Files : public Current<Files> {
public:
    Files(const std::string& assetFolder, const std::string& writableFolder);

    /// An absolute path stays as it is; any other name is an asset's.
    std::string pathOf(std::string_view name) const;
    std::string writablePath(std::string_view name) const;

    /// Reports a file that cannot be read.
    std::optional<std::string> read(std::string_view name);
    /// A file of the writable folder, whole. Reports nothing.
    Reading readWritable(std::string_view name, std::string& bytes) const;
    /// Writes into the writable folder, whole or not at all, through a draft that it makes anew: never through a link,
    /// never into a file that was there. Reports a failure.
    bool write(std::string_view name, std::string_view bytes);
    /// Renames a file of the writable folder to the first free one of NAME.damaged, NAME.damaged~, ... and returns
    /// that path; "" where it cannot.
    std::string setAside(std::string_view name);

    /// While one is held, no other game writes into the writable folder. The game may hold it again inside.
    class Lock {
    public:
        explicit Lock(Files& files);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

        bool held() const { return held_; }

    private:
        Files& files_;
        bool held_ = false;
    };

    /// Tells the user, once for each distinct message.
    void report(const std::string& fault);
    const std::set<std::string>& faults() const { return faults_; }

private:
    void syncFolder() const;

    std::string assetFolder_;
    std::string writableFolder_;
    std::set<std::string> faults_;
    int lockFile_ = -1;
    int lockDepth_ = 0;
};

inline Files& files() { return Files::current(); }

}  // namespace engine
