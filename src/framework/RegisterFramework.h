#pragma once

#include "engine/assets/TypeRegistry.h"

/// Registers the framework's classes.
void RegisterFramework(engine::TypeRegistry& types);
