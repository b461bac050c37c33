#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

class Canon;

/// Aims the cannon: adds the control value up into this object's yaw and the launch force.
class PlayerMove final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayerMove>& type);

    /// Raised after each change of the aim.
    engine::Event<> OnTrajectoryUpdate;
    /// Raised at the end of a drag that moved the aim.
    engine::Event<> OnPlayerAction;

    /// 0 until the first drag.
    float Force() const { return force; }

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnControlStart();
    void OnControlData();
    void OnControlEnd();

    float sensitivityAngle = 1;
    float sensitivityForce = 1;
    engine::Vec2 rangeAngle{0};
    engine::Vec2 rangeForce{0};
    engine::Ref<Canon> canon;
    engine::ActionList OnMoveStartFX;
    engine::ActionList OnMoveEndFX;

    float force = 0;
    float lastAngle = 0;
    float lastForce = 0;
    bool notYetMoved = true;
};
