#pragma once

#include "engine/assets/TypeRegistry.h"

/// Registers the classes of the local service providers.
void RegisterServices(engine::TypeRegistry& types);
