#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `pattern` with its first "%d" replaced by `number`.
inline std::string numbered(std::string_view pattern, int number) {
    return std::string(pattern).replace(pattern.find("%d"), 2, std::to_string(number));
}

/// The names numbered `first` to `last`, counting up or down.
inline std::vector<std::string> series(std::string_view pattern, int first, int last) {
    std::vector<std::string> names{numbered(pattern, first)};
    while (first != last) names.push_back(numbered(pattern, first < last ? ++first : --first));
    return names;
}

}  // namespace engine
