#pragma once

namespace engine {

class Application;

/// Adds the sound module and registers the classes of sound and feedback.
void InstallFeedback(Application& app);

}  // namespace engine
