#pragma once

namespace engine {

class Application;

/// Adds the engine's modules in frame order and registers its classes.
void Install(Application& app);

}  // namespace engine
