#pragma once

namespace engine {

class Application;

/// Adds the modules that draw the world and registers their classes.
void InstallRendering(Application& app);

}  // namespace engine
