#include "engine/storage/store_writer.h"

#include <filesystem>
#include <utility>

namespace engine {
namespace {

using namespace std::chrono_literals;
using store_file::Found;

// How soon a lock held by another is tried again, and how long the game's end waits for it.
constexpr auto kRetry = 50ms;
constexpr auto kLastWait = 2s;

}  // namespace

StoreWriter::StoreWriter(Files& files) : files_(files), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
        deadline_ = std::chrono::steady_clock::now() + kLastWait;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreWriter::hand(Job job) {
    {
        const std::scoped_lock lock(mutex_);
        if (stopped_) return;
        if (pending_) job.changed.merge(pending_->changed);
        pending_ = std::move(job);
        fresh_ = true;
    }
    wake_.notify_one();
}

std::optional<StoreWriter::Job> StoreWriter::takeWritten() {
    if (!hasWritten_) return std::nullopt;  // without the mutex, in the many frames that follow no write
    const std::scoped_lock lock(mutex_);
    hasWritten_ = false;
    return std::exchange(written_, std::nullopt);
}

void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (bool busy = false;;) {
        if (busy)
            wake_.wait_for(lock, kRetry);
        else
            wake_.wait(lock, [this] { return fresh_ || ending_; });
        if (!busy && !fresh_) return;  // The game ends, and all it handed over has been tried.
        if (busy && ending_ && std::chrono::steady_clock::now() >= deadline_) {
            files_.reportUnwritable("another program keeps .lock locked");
            return;
        }
        fresh_ = false;
        Job job = *pending_;
        lock.unlock();
        const Outcome outcome = write(job);
        lock.lock();
        busy = outcome == Outcome::Busy;
        if (outcome == Outcome::Written) {
            if (pending_->flush == job.flush) pending_.reset();
            written_ = std::move(job);
            hasWritten_ = true;
        } else if (outcome == Outcome::Stopped) {
            stopped_ = true;
            fresh_ = false;
            pending_.reset();
        }
    }
}

StoreWriter::Outcome StoreWriter::write(Job& job) {
    const Files::Lock lock(files_);
    if (lock.busy()) return Outcome::Busy;
    if (!lock.held()) {
        files_.reportUnwritable(lock.why());
        return lock.refused() ? Outcome::Stopped : Outcome::Failed;
    }

    // Another game may have written meanwhile: this one's changes go over what the file holds now.
    store_file::Values merged = job.values;
    std::string file;
    const Found found = store_file::load(files_, merged, file);
    if (found == Found::Unreadable) return Outcome::Stopped;
    for (const std::string& key : job.changed) merged[key] = job.values[key];

    // A damaged file stays where it is until its copy is on the disk, and its replacement whole.
    const std::string path = files_.writablePath(store_file::kName);
    const auto leftAsItIs = [&](const std::string& why) {
        files_.report(path + " is damaged and cannot be kept aside: " + why +
                      "; it is left as it is, and nothing will be saved");
        return Outcome::Stopped;
    };
    std::string aside, why;
    if (found == Found::Damaged && (aside = files_.keepAside(store_file::kName, file, why)).empty())
        return leftAsItIs(why);
    why = files_.replace(store_file::kName, store_file::format(merged));
    if (!why.empty() && !aside.empty()) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        return leftAsItIs(why);
    }
    if (!why.empty()) {
        files_.reportUnwritable(why);
        return Outcome::Failed;
    }
    if (!aside.empty())
        files_.report(path + " is damaged; it is kept as " + aside + ", and what could be read of it plays on");
    job.values = std::move(merged);
    return Outcome::Written;
}

}  // namespace engine
