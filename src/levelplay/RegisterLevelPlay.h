#pragma once

#include "engine/assets/TypeRegistry.h"

/// Registers the classes of level play.
void RegisterLevelPlay(engine::TypeRegistry& types);
