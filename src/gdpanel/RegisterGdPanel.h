#pragma once

#include "engine/assets/TypeRegistry.h"

/// Registers the classes of the game design panel.
void RegisterGdPanel(engine::TypeRegistry& types);
