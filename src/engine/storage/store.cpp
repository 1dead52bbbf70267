/*
 * Keeps typed values in memory and trades them with the writer's thread. The constructor reads the
 * file, the setters note which keys changed, and flush() first takes in the result of a finished
 * write, then hands over a copy of all values with the changed keys. Flushes are numbered, so that
 * a late result cannot undo a newer set().
 */
#include "engine/storage/store.h"

#include <array>
#include <charconv>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using store_file::Found;

// How long the start waits for another game to end its write. Every write is one rename, so that a file read without
// the lock is whole as well.
constexpr int kLockTries = 10;
constexpr auto kLockTry = 10ms;

// The whole text must be a number that fits T: "12x" gives 0, and so does an int that overflows.
template <class T>
T numberFrom(const std::string& text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? number : T{};
}

}  // namespace

Store::Store() {
    // Ten tries have nine pauses between them, about 90 ms of sleep; after the last try the start
    // goes on though the lock is still busy.
    for (int tries = 1;; ++tries) {
        const Files::Lock lock(files());
        if (!lock.busy() || tries == kLockTries) {
            if (lock.refused()) files().reportUnwritable(lock.why());
            saving_ = !lock.refused();
            break;
        }
        std::this_thread::sleep_for(kLockTry);
    }
    std::string file;
    const Found found = store_file::load(files(), values_, file);
    saving_ = saving_ && found != Found::Unreadable;
    // The writer sets it aside before it writes what could be read of it.
    if (saving_ && found == Found::Damaged) writer_.hand({values_, {}, ++flushes_});
}

void Store::flush() {
    if (std::optional<StoreWriter::Job> written = writer_.takeWritten()) {
        for (auto& [key, value] : written->values) {
            // A key set after flush 5 is marked 6, so the result of job 5 leaves it alone, and
            // that of job 6 may replace it.
            const auto handed = handedWith_.find(key);
            if (handed == handedWith_.end() || handed->second <= written->flush) values_[key] = std::move(value);
        }
    }
    if (changed_.empty() || oneWrites_ > 0 || !saving_) return;
    writer_.hand({values_, std::move(changed_), ++flushes_});
    // A moved-from set has no specified content, so it is emptied explicitly.
    changed_.clear();
}

Store::OneWrite::OneWrite() { ++store().oneWrites_; }

Store::OneWrite::~OneWrite() {
    if (--store().oneWrites_ == 0) store().flush();
}

std::string Store::textOf(const std::string& key, const std::string& type) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->second.type == type ? found->second.text : "";
}

void Store::set(const std::string& key, store_file::Value value) {
    // An absent key compares as a value with an empty type, so even a first false or 0 counts as a
    // change.
    if (values_[key] == value) return;
    values_[key] = std::move(value);
    changed_.insert(key);
    handedWith_[key] = flushes_ + 1;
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
