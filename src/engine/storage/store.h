#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/current.h"
#include "engine/storage/store_writer.h"

namespace engine {

/// Typed values by key, kept in a small text file in the writable folder. The engine flushes after every frame, and
/// the store's own thread writes soon after. A value that is missing, of another type or out of range reads as false,
/// 0 or "". Another game may share the folder: a write lays only what this one changed over what the file holds by
/// then, and what the other wrote comes into this one's values at a later flush.
class Store : public Current<Store> {
public:
    static constexpr const char* kFileName = store_file::kName;

    /// Of a damaged file, what can be read is kept, and the file is set aside before it is written anew. A file that
    /// cannot be read, or that is damaged and cannot be set aside, is left as it is, and nothing is saved in this run.
    Store();
    /// Waits for the last write, a bounded time where another game holds the lock.
    ~Store() { flush(); }

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    /// Hands what was set to the writer, and takes in what the file held at its latest write.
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
    std::string textOf(const std::string& key, const std::string& type) const;
    void set(const std::string& key, store_file::Value value);

    store_file::Values values_;
    std::set<std::string> changed_;                    // since the last flush
    std::map<std::string, std::uint64_t> handedWith_;  // the flush that hands a key's latest value over
    std::uint64_t flushes_ = 0;
    bool saving_ = true;
    int oneWrites_ = 0;
    StoreWriter writer_{files()};
};

inline Store& store() { return Store::current(); }

}  // namespace engine
