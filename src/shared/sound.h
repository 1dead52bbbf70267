#pragma once

namespace farm {

/// The click of a tool or a button.
void tapSound();

/// What the one sound switch of the menus does: music and effects go on and off together.
void toggleSound();

/// Starts the music, once in a run. What was switched off in an earlier run stays silent.
void startMusic();

}  // namespace farm
