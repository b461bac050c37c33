#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class PlayerMove;

/// The muzzle. When the `PlayerMove` above asks, it launches a unit as a ragdoll along its forward axis.
class Canon final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Canon>& type);

    /// Shots left in this level; `Shots` sets it.
    int shots = 0;
    /// Seconds from the trigger to the launch.
    float delay = 0.2f;
    /// Raised at the trigger, when the shot has been taken from the count.
    engine::Event<> OnFire;
    /// Played right after the launch.
    engine::ActionList OnFireFX;

    bool IsInteractive() const { return shots > 0 && !fireCoroutine; }
    /// True while a shot is counted but its unit does not exist yet.
    bool IsLaunchPending() const { return fireCoroutine && !hasLaunched; }

private:
    void OnStart() override;

    void RequestFire();
    engine::Routine Fire();
    void Launch();

    float cooldown = 1;
    float randomTorque = 200;
    engine::Ref<engine::Template> unitPrefab;
    engine::ActionList BeforeFireFX;
    engine::ActionList OnReloadedFX;

    engine::Ref<PlayerMove> playerMove;
    engine::RoutineHandle fireCoroutine;
    bool hasLaunched = false;
};
