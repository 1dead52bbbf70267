#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

/// The store's file in the writable folder: a line `type "key" "value"` for each value, then a last line by which a
/// cut-off file is known.
namespace engine::store_file {

constexpr const char* kName = "store.txt";
/// A real one is under a kilobyte; one far larger is not read.
constexpr std::size_t kLargest = std::size_t{1} << 20;

struct Value {
    std::string type, text;
    bool operator==(const Value&) const = default;
};
using Values = std::map<std::string, Value>;

enum class Found { Missing, Whole, Damaged, Unreadable };

/// Where the file is there and can be read, replaces the values by each entry of it that can be read, also where it is
/// damaged, and leaves its bytes in `file`. Reports a file that cannot be read.
Found load(Files& files, Values& values, std::string& file);
std::string format(const Values& values);

}  // namespace engine::store_file
