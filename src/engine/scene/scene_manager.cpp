/*
 * Gathers changes to the scenes in `next_` until `applyChanges` copies them to `stack_`, and
 * advances the performances of the running tree, which `updateTree` lists in `due_`.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <utility>

namespace engine {

void SceneManager::pop() {
    if (next_.size() > 1)
        next_.pop_back();
    else
        end();
}

bool SceneManager::applyChanges() {
    // A push that is popped again before this leaves the two equal, so nothing changes.
    if (stack_ == next_) return false;
    stack_ = next_;
    return true;
}

void SceneManager::advance(Time time) {
    if (paused_ || !running()) return;

    // Listed before any of them runs, so that call-backs may start and stop what they like.
    updateTree(*running(), time);
    // In order of starting, wherever in the tree their nodes are.
    std::ranges::sort(due_, {}, &Performance::number);
    for (const auto& performance : due_) {
        // An earlier call-back in this loop may have stopped it.
        if (performance->over) continue;
        if (!std::exchange(performance->begun, true)) performance->action->begin(performance->node);
        Time left = time;
        if (performance->action->advance(*performance, left)) performance->over = true;
    }
    due_.clear();
}

void SceneManager::updateTree(Node& node, Time time) {
    node.update(time);
    std::erase_if(node.performances_, [](const auto& performance) { return performance->over; });
    due_.insert(due_.end(), node.performances_.begin(), node.performances_.end());
    for (const auto& child : node.children_) updateTree(*child, time);
}

}  // namespace engine
