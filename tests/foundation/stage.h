#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "player/machine.h"

namespace farm {

/// An empty scene, running in a window of one pixel a unit.
class Stage : public testing::Test {
protected:
    explicit Stage(bool gl = false) : machine({.window = {400, 300}, .gl = gl}) {
        scenes().replace(scene);
        runtime().update(0s);
    }

    static void frames(int count) {
        while (count-- > 0) runtime().update(Time(1s) / 60);
    }
    Action note(std::string word) {
        return call([this, word = std::move(word)] { log.push_back(word); });
    }

    Machine machine;
    std::shared_ptr<Scene> scene = std::make_shared<Scene>();
    std::vector<std::string> log;
};

using testing::ElementsAre;
using testing::IsEmpty;

}  // namespace farm
