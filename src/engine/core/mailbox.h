#pragma once

#include <functional>

/// The one way in for other threads. Its functions may be called at any time, also before the engine exists.
namespace engine::mailbox {

/// Has `task` run on the engine's thread: before the next frame, or at once while the frame loop is stopped.
void post(std::function<void()> task);
/// Runs what has been posted, in order. For the engine's thread.
void deliver();
/// `bell` is rung, on the posting thread, for every task posted from now on.
void setBell(std::function<void()> bell);

}  // namespace engine::mailbox
