#include "engine/storage/store.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/storage/files.h"

namespace engine {
namespace {

// The file is a line `type "key" "value"` for each value, then this word, by which a cut-off file is known.
constexpr std::string_view kLastLine = "end";
// Some editors put it before the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <class T>
T numberFrom(const std::string& text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? number : T{};
}

/// Reads the file from its front, a piece at a time; a piece that is not there is left in place.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    std::string_view rest() const { return rest_; }
    void skipTo(std::string_view rest) { rest_ = rest; }
    void skipSpace(std::string_view space) {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(space), rest_.size()));
    }

    bool word(std::string& word) {
        std::size_t length = 0;
        while (length < rest_.size() && std::isalpha(static_cast<unsigned char>(rest_[length])) != 0) ++length;
        word = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return length > 0;
    }

    /// As std::quoted writes it: a backslash takes the next character as it is.
    bool quoted(std::string& text) {
        skipSpace(" \t");
        if (!rest_.starts_with('"')) return false;
        text.clear();
        for (std::size_t at = 1; at < rest_.size(); ++at) {
            if (rest_[at] == '"') {
                rest_.remove_prefix(at + 1);
                return true;
            }
            if (rest_[at] == '\\' && ++at == rest_.size()) break;
            text += rest_[at];
        }
        return false;
    }

    /// Also a line that ends as Windows ends it.
    bool lineEnds() {
        skipSpace(" \t\r");
        return rest_.empty() || rest_.front() == '\n';
    }

private:
    std::string_view rest_;
};

}  // namespace

Store::Store() {
    const Files::Lock lock(files());
    const Found found = load(values_);
    saving_ = found != Found::LeftAlone;
    changed_ = found == Found::SetAside;  // What could be read of it is written anew.
}

bool Store::parse(std::string_view file, Values& values) {
    if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());
    Reader in(file);
    bool whole = true;
    for (;;) {
        in.skipSpace(" \t\r\n");
        if (in.rest().empty()) return false;
        const std::string_view entry = in.rest();
        std::string key;
        Value value;
        if (in.word(value.type) && value.type == kLastLine) return whole;
        if (!value.type.empty() && in.quoted(key) && in.quoted(value.text) && in.lineEnds()) {
            values[key] = value;
            continue;
        }
        // The damage ends at the end of its line, and what follows may be whole.
        whole = false;
        const std::size_t lineEnd = entry.find('\n');
        in.skipTo(lineEnd == std::string_view::npos ? "" : entry.substr(lineEnd + 1));
    }
}

Store::Found Store::load(Values& values) {
    std::string file;
    const std::string path = files().writablePath(kFileName);
    switch (files().readWritable(kFileName, file)) {
        case Reading::Missing: return Found::Whole;
        case Reading::Unreadable:
            files().report("cannot read " + path + "; it is left as it is, and nothing will be saved");
            return Found::LeftAlone;
        case Reading::Read: break;
    }
    values.clear();
    if (parse(file, values)) return Found::Whole;
    const std::string aside = files().setAside(kFileName);
    if (aside.empty()) {
        files().report(path + " is damaged and cannot be kept aside; it is left as it is, and nothing will be saved");
        return Found::LeftAlone;
    }
    files().report(path + " is damaged; it is kept as " + aside + ", and what could be read of it plays on");
    return Found::SetAside;
}

void Store::flush() {
    if (!changed_ || oneWrites_ > 0 || !saving_) return;
    changed_ = false;  // Also after a failure: the next change tries again, not every frame.

    // Another game may have written meanwhile: this one's changes go over what the file holds now.
    const Files::Lock lock(files());
    Values merged = values_;
    saving_ = load(merged) != Found::LeftAlone;
    for (const std::string& key : ownChanges_) merged[key] = values_[key];
    values_ = std::move(merged);
    if (!saving_) return;

    std::ostringstream out;
    for (const auto& [key, value] : values_)
        out << value.type << ' ' << std::quoted(key) << ' ' << std::quoted(value.text) << '\n';
    out << kLastLine << '\n';
    if (files().write(kFileName, out.str())) ownChanges_.clear();
}

Store::OneWrite::OneWrite() { ++store().oneWrites_; }

Store::OneWrite::~OneWrite() {
    if (--store().oneWrites_ == 0) store().flush();
}

std::string Store::textOf(const std::string& key, const std::string& type) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->second.type == type ? found->second.text : "";
}

void Store::set(const std::string& key, Value value) {
    if (values_[key] == value) return;
    values_[key] = std::move(value);
    ownChanges_.insert(key);
    changed_ = true;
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
