#pragma once

#include "engine/assets/TypeRegistry.h"

/// Registers the classes that units are made of.
void RegisterUnits(engine::TypeRegistry& types);
