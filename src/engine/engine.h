#pragma once

// What a scene is usually written with.

#include "engine/audio/audio.h"
#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/actions.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
