#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

/// Plays one of its lists when it is created, and again whenever the network comes or goes.
class ConnectionChecker final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ConnectionChecker>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Apply(bool state);

    engine::ActionList OnHasConnection;
    engine::ActionList OnNoConnection;
    bool lastState = false;
};
