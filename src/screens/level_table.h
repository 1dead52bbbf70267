#pragma once

namespace farm {

constexpr int kLevelCount = 10;

/// Replaces the running scene with level `WhichLevel`. With no such level the scene stays.
void startChosenLevel();

}  // namespace farm
