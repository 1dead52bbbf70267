#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// One file of the baked folder and the way to make it. `write` may run on any thread.
struct Product {
    std::string name;
    std::function<void(const fs::path& target)> write;
};

/// A fault in a source file; its text begins with "file:line: ".
struct SourceError : std::runtime_error {
    SourceError(const fs::path& file, size_t line, const std::string& what)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what) {}
};

std::string readText(const fs::path& file);
size_t lineAt(const std::string& text, std::ptrdiff_t offset);

/// The pictures of an SVG sheet.
std::vector<Product> readSheet(const fs::path& file);
/// The sounds of a recipe file.
std::vector<Product> readRecipes(const fs::path& file);

}  // namespace bake
