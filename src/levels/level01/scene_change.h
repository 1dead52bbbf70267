#pragma once

#include "levels/kit/activity.h"

namespace farm::level01 {

/// Runs a push or a pop of the stable, but not between a press of the home item and the answer to its question:
/// that scene's panel has switched input off, and must stay on top to ask. `waiter` is busy for as long as it takes.
inline void changeSceneWhenFree(Node* waiter, const std::function<void()>& change) {
    if (input().enabled() && open_check == 0) return change();
    waiter->run(call([waiter, change] { changeSceneWhenFree(waiter, change); }));
}

}  // namespace farm::level01
