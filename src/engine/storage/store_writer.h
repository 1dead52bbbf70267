#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/storage/store_file.h"

namespace engine {

/// Puts the store on disk from a thread of its own, so that the engine's thread waits neither on the disk nor on
/// another game, which may have been stopped while it held the lock. It takes the lock without waiting: while another
/// holds it, what it was handed waits, and is tried again a little later.
class StoreWriter {
public:
    /// A game's values, which of them it has changed since its last write, and the number of the flush that handed
    /// them over.
    struct Job {
        store_file::Values values;
        std::set<std::string> changed;
        std::uint64_t flush = 0;
    };

    explicit StoreWriter(Files& files);
    /// Waits for the last write; while another holds the lock, for about two seconds, and then says that it could not.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    /// Replaces what was handed before and is not written yet; its changes are kept.
    void hand(Job job);
    /// After a write, what the file holds now: what other games wrote, and this one's changes up to the job's flush.
    std::optional<Job> takeWritten();

private:
    enum class Outcome { Written, Busy, Failed, Stopped };

    void run();
    /// Lays the job's changes over what the file holds, and leaves in it what was written.
    Outcome write(Job& job);

    Files& files_;
    std::mutex mutex_;  // Never held while the disk is used.
    std::condition_variable wake_;
    std::optional<Job> pending_, written_;
    std::atomic<bool> hasWritten_ = false;
    bool fresh_ = false;    // handed since it was last tried
    bool stopped_ = false;  // Nothing more is saved in this run.
    bool ending_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::thread thread_;
};

}  // namespace engine
