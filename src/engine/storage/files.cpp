#include "engine/storage/files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool writeDurably(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

Files::Files(const std::string& assetFolder, const std::string& writableFolder)
    : assetFolder_(fs::absolute(assetFolder)), writableFolder_(fs::absolute(writableFolder)) {}

std::string Files::pathOf(std::string_view name) const { return fs::path(assetFolder_) / name; }

std::string Files::writablePath(std::string_view name) const { return fs::path(writableFolder_) / name; }

std::optional<std::string> Files::read(std::string_view name) {
    const std::string path = pathOf(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (const File file(std::fopen(path.c_str(), "rb"), std::fclose); file && !error) {
        std::string bytes(size, '\0');
        if (std::fread(bytes.data(), 1, size, file.get()) == size) return bytes;
    }
    report("cannot read " + path);
    return std::nullopt;
}

bool Files::write(std::string_view name, std::string_view bytes) {
    const std::string path = writablePath(name);
    const std::string draft = path + ".new";
    std::error_code ignored;
    fs::create_directories(writableFolder_, ignored);
    if (writeDurably(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    fs::remove(draft, ignored);
    report("cannot write to " + writableFolder_ + "; nothing will be saved");
    return false;
}

void Files::report(const std::string& fault) {
    if (faults_.insert(fault).second) std::fprintf(stderr, "cloverpatch: warning: %s\n", fault.c_str());
}

}  // namespace engine
