#pragma once

#include "engine/assets/TypeRegistry.h"

/// Registers the game's bridges to the publisher layer.
void RegisterBridges(engine::TypeRegistry& types);
