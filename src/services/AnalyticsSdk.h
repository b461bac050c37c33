#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Module.h"

namespace services {

struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// What the game asks of an analytics provider.
class AnalyticsSdk : public engine::Module<AnalyticsSdk> {
public:
    /// Runs `continuation` when the check is over, whatever its result, and on any thread.
    virtual void CheckAndFixDependencies(std::function<void()> continuation) = 0;
    /// May be called from any thread.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace services
