#include "engine/storage/store.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/storage/files.h"

namespace engine {
namespace {

// The file is a line `type "key" "value"` for each value, then this word, by which a cut-off file is known.
constexpr std::string_view kLastLine = "end";

template <class T>
T numberFrom(const std::string& text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? number : T{};
}

}  // namespace

Store::Store() {
    const std::string path = files().writablePath(kFileName);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored) || parse(files().read(path).value_or(""))) return;

    values_.clear();
    std::string aside = path + ".damaged";
    while (std::filesystem::exists(aside, ignored)) aside += '~';
    std::filesystem::rename(path, aside, ignored);
    files().report(path + " is damaged; it is kept as " + aside);
}

bool Store::parse(const std::string& file) {
    std::istringstream in(file);
    std::string key;
    for (Value value; in >> value.type && value.type != kLastLine; values_[key] = value)
        if (!(in >> std::quoted(key) >> std::quoted(value.text))) return false;
    return !in.fail();
}

void Store::flush() {
    if (!changed_) return;
    changed_ = false;  // Also after a failure: the next change tries again, not every frame.
    std::ostringstream out;
    for (const auto& [key, value] : values_)
        out << value.type << ' ' << std::quoted(key) << ' ' << std::quoted(value.text) << '\n';
    out << kLastLine << '\n';
    files().write(kFileName, out.str());
}

std::string Store::textOf(const std::string& key, const std::string& type) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->second.type == type ? found->second.text : "";
}

void Store::set(const std::string& key, Value value) {
    changed_ |= values_[key] != value;
    values_[key] = std::move(value);
}

bool Store::getBool(const std::string& key) const { return textOf(key, "bool") == "true"; }
int Store::getInt(const std::string& key) const { return numberFrom<int>(textOf(key, "int")); }
float Store::getFloat(const std::string& key) const { return numberFrom<float>(textOf(key, "float")); }
std::string Store::getString(const std::string& key) const { return textOf(key, "string"); }

void Store::setBool(const std::string& key, bool value) { set(key, {"bool", value ? "true" : "false"}); }
void Store::setInt(const std::string& key, int value) { set(key, {"int", std::to_string(value)}); }
void Store::setString(const std::string& key, const std::string& value) { set(key, {"string", value}); }

void Store::setFloat(const std::string& key, float value) {
    std::array<char, 32> digits{};
    set(key, {"float", {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr}});
}

}  // namespace engine
