#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/current.h"

namespace engine {

/// Typed values by key, kept in a small text file in the writable folder. The engine flushes after every frame.
/// A value that is missing, of another type or out of range reads as false, 0 or "".
/// Another game may share the folder: a flush writes only what this one changed, over what the file holds by then.
class Store : public Current<Store> {
public:
    static constexpr const char* kFileName = "store.txt";

    /// Of a damaged file, what can be read is kept and the file is set aside. A file that cannot be read, or that is
    /// damaged and cannot be set aside, is left as it is, and nothing is saved in this run.
    Store();
    ~Store() { flush(); }

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    void flush();

    /// While one is alive, flushes wait; when the last ends, what was set meanwhile goes to disk in one write.
    class OneWrite {
    public:
        OneWrite();
        ~OneWrite();
        OneWrite(const OneWrite&) = delete;
        OneWrite& operator=(const OneWrite&) = delete;
    };

private:
    struct Value {
        std::string type, text;
        bool operator==(const Value&) const = default;
    };
    using Values = std::map<std::string, Value>;
    enum class Found { Whole, SetAside, LeftAlone };

    /// Whether the file is whole. Each entry that can be read is kept, also where the file is damaged.
    static bool parse(std::string_view file, Values& values);
    /// Replaces the values by what the file holds, if it is there, and reports what is wrong with it.
    static Found load(Values& values);
    std::string textOf(const std::string& key, const std::string& type) const;
    void set(const std::string& key, Value value);

    Values values_;
    std::set<std::string> ownChanges_;  // since the file was last read or written
    bool changed_ = false;
    bool saving_ = true;
    int oneWrites_ = 0;
};

inline Store& store() { return Store::current(); }

}  // namespace engine
