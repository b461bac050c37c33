#pragma once

#include "engine/assets/TypeRegistry.h"

/// Registers the classes of the publisher layer.
void RegisterPublisher(engine::TypeRegistry& types);
