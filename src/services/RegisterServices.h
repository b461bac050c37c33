#pragma once

#include "engine/Application.h"

/// Registers the classes of the local service providers.
void RegisterServices(engine::TypeRegistry& types);

/// Puts the local providers behind the four interfaces. A vendor's provider would be added here instead.
void InstallProviders(engine::Application& app);
