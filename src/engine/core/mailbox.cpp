/*
 * Queues closures from other threads under one mutex and runs them on whichever thread calls
 * `deliver`.
 */
#include "engine/core/mailbox.h"

#include <mutex>
#include <vector>

namespace engine::mailbox {
namespace {

struct Box {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    std::function<void()> bell;
};

Box& box() {
    static Box& instance = *new Box;  // Never destroyed: a thread may still post while the process exits.
    return instance;
}

}  // namespace

void post(std::function<void()> task) {
    const std::scoped_lock lock(box().mutex);
    box().tasks.push_back(std::move(task));
    if (box().bell) box().bell();
}

void deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(box().mutex);
        // Taking the whole list out lets the tasks run without the lock, so a task may itself
        // post; what it posts waits for the next call.
        due.swap(box().tasks);
    }
    for (const auto& task : due) task();
}

void setBell(std::function<void()> bell) {
    const std::scoped_lock lock(box().mutex);
    box().bell = std::move(bell);
}

}  // namespace engine::mailbox
