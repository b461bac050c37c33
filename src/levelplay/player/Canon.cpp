/*
 * Fires one shot per accepted request as a single routine: take the shot, wait, launch, cool down.
 * The handle of the running routine doubles as the lock that turns further requests away, and
 * together with hasLaunched it tells whether a unit is still to come.
 */
#include "levelplay/player/Canon.h"

#include "engine/core/Random.h"
#include "levelplay/player/PlayerMove.h"
#include "units/body/Ragdoll.h"

using namespace engine;

void Canon::Describe(TypeBuilder<Canon>& type) {
    type.Field("delay", &Canon::delay);
    type.Field("cooldown", &Canon::cooldown);
    type.Field("randomTorque", &Canon::randomTorque);
    type.Field("unitPrefab", &Canon::unitPrefab);
    type.Field("BeforeFireFX", &Canon::BeforeFireFX);
    type.Field("OnFireFX", &Canon::OnFireFX);
    type.Field("OnReloadedFX", &Canon::OnReloadedFX);
}

void Canon::OnStart() {
    playerMove = GetComponentInParent<PlayerMove>();
    playerMove->OnPlayerAction.Add(this, &Canon::RequestFire);
}

void Canon::RequestFire() {
    if (IsInteractive()) fireCoroutine = StartRoutine(Fire());
}

Routine Canon::Fire() {
    // Lowered before OnFire, because the reload that Shots starts from that event reads the
    // remaining count to choose the next figure.
    --shots;
    hasLaunched = false;
    OnFire.Invoke();
    BeforeFireFX.Invoke();
    co_await WaitSeconds{delay};

    Launch();
    hasLaunched = true;
    OnFireFX.Invoke();
    co_await WaitSeconds{cooldown};

    OnReloadedFX.Invoke();
}

void Canon::Launch() {
    // Head first and face down.
    const Vec3 forward = Owner().Forward();
    const Ref<GameObject> unit =
        unitPrefab->Instantiate(Owner().Position(), LookRotation(-Owner().Up(), forward));

    Ragdoll& ragdoll = *unit->GetComponentInChildren<Ragdoll>();
    // The force is read at the launch, not at the trigger. It does not shift in between, since
    // PlayerMove ignores control while its cannon is not interactive.
    ragdoll.AddForce(forward * playerMove->Force());
    ragdoll.AddTorque(Random::OnUnitSphere() * randomTorque);
}
