#include "engine/Install.h"

#include "engine/Application.h"

namespace engine {

void Install([[maybe_unused]] Application& app) {
    // The window and input come first, so that the rest of the frame sees what they heard.

    // Network.

    // Physics.

    // Tweens.

    // Navigation.

    // Animation.

    // Sound and feedback.

    // The world is drawn before the interface.

    // Interface.

    // Interface flow.
}

}  // namespace engine
