#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/current.h"

namespace engine {

/// The two folders of the game, and the list of what went wrong in them.
class Files : public Current<Files> {
public:
    Files(const std::string& assetFolder, const std::string& writableFolder);

    /// An absolute path stays as it is; any other name is an asset's.
    std::string pathOf(std::string_view name) const;
    std::string writablePath(std::string_view name) const;

    /// Reports a file that cannot be read.
    std::optional<std::string> read(std::string_view name);
    /// Writes into the writable folder, whole or not at all. Reports a failure.
    bool write(std::string_view name, std::string_view bytes);

    /// Tells the user, once for each distinct message.
    void report(const std::string& fault);
    const std::set<std::string>& faults() const { return faults_; }

private:
    std::string assetFolder_;
    std::string writableFolder_;
    std::set<std::string> faults_;
};

inline Files& files() { return Files::current(); }

}  // namespace engine
