#pragma once

#include <string>
#include <vector>

#include "engine/scene/ActionList.h"
#include "publisher/core/TenjinManager.h"

namespace BrevantCorp::Larchwood {

/// Starts the attribution managers that the configuration asks for, and passes events and consent to each.
class MmpManager final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<MmpManager>& type);

    /// Called when the ad-mediation provider is ready. Events sent earlier are lost.
    void Init();
    void SendEvent(const std::string& eventName);
    void SetConsent(bool consent);

    engine::ActionList OnMmpsInit;
    engine::Ref<TenjinManager> tenjinManager;

private:
    void OnCreate() override;

    std::vector<engine::Ref<MmpBaseManager>> _mmps;
};

}  // namespace BrevantCorp::Larchwood
