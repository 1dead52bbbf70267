#pragma once

// The work that is left to flite and SoX.

#include <filesystem>
#include <string>

#include "synth.h"

namespace bake {

/// `text` spoken `stretch` times as slowly as usual, then played `speed` times as fast, from its first sound on.
Samples speak(const std::string& text, double stretch, double speed);

void writeMp3(const Samples& samples, const std::filesystem::path& target);

}  // namespace bake
