#pragma once

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "services/SocialSdk.h"

namespace services {

/// Is ready on the frame after its start, logs the activation, and has no view to cover the game with.
class LocalSocial final : public SocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(engine::Callback<> onInitialized, engine::Callback<bool>) override {
        engine::Application::Get().Post([this, onInitialized] {
            initialized = true;
            onInitialized();
        });
    }
    void ActivateApp() override { engine::Log::Info("[Local social] application activated"); }

private:
    bool initialized = false;
};

}  // namespace services
