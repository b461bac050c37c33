#pragma once

namespace engine {

class Application;

/// Registers the views, the progress displays and the flow graph with its nodes.
void InstallFlow(Application& app);

}  // namespace engine
