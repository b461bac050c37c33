#pragma once

#include <atomic>

#include "engine/Application.h"
#include "services/AnalyticsSdk.h"
#include "services/local/EventFile.h"

namespace services {

/// Appends the events to analytics.jsonl in the profile folder, while collection is on.
class LocalAnalytics final : public AnalyticsSdk {
public:
    void CheckAndFixDependencies(std::function<void()> continuation) override {
        engine::Application::Get().Post(std::move(continuation));
    }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        if (collecting) file.Append(name, parameters);
    }

private:
    EventFile file{"analytics.jsonl"};
    std::atomic<bool> collecting = false;
};

}  // namespace services
