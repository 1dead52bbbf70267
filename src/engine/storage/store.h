#pragma once

#include <map>
#include <string>

#include "engine/core/current.h"

namespace engine {

/// Typed values by key, kept in a small text file in the writable folder. The engine flushes after every frame.
/// A value that is missing, of another type or out of range reads as false, 0 or "".
class Store : public Current<Store> {
public:
    static constexpr const char* kFileName = "store.txt";

    /// A damaged file is kept aside, and the store starts empty.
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

private:
    struct Value {
        std::string type, text;
        bool operator==(const Value&) const = default;
    };

    bool parse(const std::string& file);
    std::string textOf(const std::string& key, const std::string& type) const;
    void set(const std::string& key, Value value);

    std::map<std::string, Value> values_;
    bool changed_ = false;
};

inline Store& store() { return Store::current(); }

}  // namespace engine
