#pragma once

#include <string>

#include "engine/assets/TypeBuilder.h"

namespace engine {

/// The engine follows the first two; what a global event is, is left to the layer above.
enum class ConnectionTrigger { ButtonClick = 0, TimeDelay = 4, GlobalEvent = 5 };

constexpr auto EnumMembers(ConnectionTrigger) {
    using enum ConnectionTrigger;
    return std::to_array<EnumMember<ConnectionTrigger>>(
        {{"ButtonClick", ButtonClick}, {"TimeDelay", TimeDelay}, {"GlobalEvent", GlobalEvent}});
}

/// An output socket of a screen node, with what makes the flow follow it.
struct ScreenConnection {
    static void Describe(TypeBuilder<ScreenConnection>& type) {
        type.Field("trigger", &ScreenConnection::trigger);
        type.Field("button", &ScreenConnection::button);
        type.Field("delay", &ScreenConnection::delay).Min(0);
        type.Field("to", &ScreenConnection::to);
    }

    ConnectionTrigger trigger = ConnectionTrigger::ButtonClick;
    /// The name of the button's object.
    std::string button;
    /// Game time since the screen was entered, so it stands still while the game does.
    float delay = 0;
    std::string to;
};

}  // namespace engine
