#pragma once

#include <string>

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace Kelvane::Miscellaneous {

/// Lets a game scene be opened directly: when the start-up has not run, it switches everything off before
/// the scene's other components are created and forwards to the initialization scene.
class PlayModeController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayModeController>& type);

    static bool IsForwardingToInitialization() { return *isForwarding; }
    static void FinalizeForwarding();

    /// The scene to come back to after the start-up; empty for the first scene.
    static inline engine::PerRun<std::string> GetBackToSceneName;

private:
    void OnCreate() override;

    static inline engine::PerRun<bool> isForwarding;

    bool GetBackHere = false;
};

}  // namespace Kelvane::Miscellaneous
