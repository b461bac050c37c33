#pragma once

#include <string>
#include <vector>

#include "framework/systems/KelvaneSystemSettings.h"

struct GlobalEventElement {
    static void Describe(engine::TypeBuilder<GlobalEventElement>& type);

    std::string name;
};

/// The list of event names that `GlobalEventType` follows. The running bus never reads it.
class GlobalEventsSettings final : public Kelvane::Systems::KelvaneSystemSettings<GlobalEventsSettings> {
public:
    static void Describe(engine::TypeBuilder<GlobalEventsSettings>& type);

    GlobalEventsSettings() { AddFrameworkEvents(); }

    /// Puts back the two events that the framework itself raises.
    void Save() override;

private:
    bool ValidateAll() const override;
    void AddFrameworkEvents();

    std::vector<GlobalEventElement> events;
};
