#pragma once

namespace engine {

class Application;

/// Adds the interface's modules, which need `Input` before them, and registers its classes.
void InstallInterface(Application& app);

}  // namespace engine
