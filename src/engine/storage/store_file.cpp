#include "engine/storage/store_file.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <sstream>

namespace engine::store_file {
namespace {

constexpr std::string_view kLastLine = "end";
// Some editors put it before the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

/// Whether the file is whole. Each entry that can be read is kept, also where the file is damaged.
bool parse(std::string_view file, Values& values) {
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

}  // namespace

Found load(Files& files, Values& values, std::string& file) {
    std::string why;
    switch (files.readWritable(kName, file, kLargest, why)) {
        case Reading::Missing: return Found::Missing;
        case Reading::Unreadable:
            files.report("cannot read " + files.writablePath(kName) + ": " + why +
                         "; it is left as it is, and nothing will be saved");
            return Found::Unreadable;
        case Reading::Read: break;
    }
    values.clear();
    return parse(file, values) ? Found::Whole : Found::Damaged;
}

std::string format(const Values& values) {
    std::ostringstream out;
    for (const auto& [key, value] : values)
        out << value.type << ' ' << std::quoted(key) << ' ' << std::quoted(value.text) << '\n';
    out << kLastLine << '\n';
    return out.str();
}

}  // namespace engine::store_file
