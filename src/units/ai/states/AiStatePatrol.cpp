/*
 * Alternates random waits with walks around a fixed origin, or with turns on the spot when there
 * is no patrol radius. The loop has no end of its own, so only leaving the state stops it. Entry
 * and exit also scale the agent's speed, and must stay paired.
 */
#include "units/ai/states/AiStatePatrol.h"

#include "engine/core/Random.h"
#include "units/body/UnitAnimatorController.h"
#include "units/combat/TargetsRadar.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

void AiStatePatrol::Describe(TypeBuilder<AiStatePatrol>& type) {
    type.Base<AiState>();
    type.Field("patrolRadius", &AiStatePatrol::patrolRadius)
        .Hint("Радиус партулирования относительно начального положения");
    type.Field("idleTimeRange", &AiStatePatrol::idleTimeRange)
        .Hint("Время ожидания в каждой точке патрулирования (мин, макс)");
    type.Field("minDistanceRatio", &AiStatePatrol::minDistanceRatio)
        .Hint("Минимальное расстояние перемещения (относительно радиуса партрулирования)");
    type.Field("speedRatio", &AiStatePatrol::speedRatio)
        .Min(0)
        .Hint("Модификатор скорости перемещения юнита в режиме патрулирования");
    type.Field("signRadius", &AiStatePatrol::signRadius).Min(0).Hint("Радиус обнаружения противников");
}

void AiStatePatrol::Check(std::vector<std::string>& findings) const {
    CheckRadars(findings, false);
    if (speedRatio == 0) findings.push_back("speedRatio must not be 0");
}

void AiStatePatrol::Init() {
    // Taken each time the graph is switched on, not on each entry, so a unit that returns from a
    // chase patrols its old area.
    originPosition = Owner().Position();
}

void AiStatePatrol::OnStateEnter(Ref<AiState> /*previousState*/) {
    radiusRadarEnter->SetRadius(signRadius);
    navAgent->SetSpeed(navAgent->Speed() * speedRatio);
    StartRoutine(Patrol());
}

void AiStatePatrol::OnStateExit(Ref<AiState> /*newState*/) {
    // Undoes the scaling done on entry: speed 4 with ratio 0.5 becomes 2, and 2 / 0.5 gives 4
    // again. This is why a ratio of 0 is reported by Check.
    navAgent->SetSpeed(navAgent->Speed() / speedRatio);
    StopAllRoutines();
    navAgent->Stop();
}

Routine AiStatePatrol::Patrol() {
    unitAnimatorController->Idle();
    while (true) {
        co_await WaitSeconds{Random::Range(idleTimeRange.x, idleTimeRange.y)};
        if (patrolRadius > 0) {
            unitAnimatorController->Walk();
            navAgent->MoveToPositionAsync(PickPoint());
            co_await WaitForAgent();
            unitAnimatorController->Idle();
        } else if (idleTimeRange.y > 0) {
            const Vec3 direction = Random::OnUnitSphere();
            const Vec3 up = Owner().Up();
            // Removes the part of the direction along the unit's up axis, leaving a turn in its
            // own plane: (0.6, 0.8, 0) with up (0, 1, 0) becomes (0.6, 0, 0).
            navAgent->TurnToDirectionAsync(direction - up * glm::dot(direction, up));
            co_await WaitForAgent();
        }
    }
}

Vec3 AiStatePatrol::PickPoint() {
    const Vec3 position = Owner().Position();
    Vec3 candidate = position;
    for (int attempt = 0; attempt < moveAttempts; ++attempt) {
        // Measured from the origin, not from the current position, so repeated walks do not drift
        // away.
        candidate = originPosition + Flattened(Random::OnUnitSphere() * patrolRadius);
        // Rejects short steps: with radius 6 and ratio 0.5 a point must lie at least 3 from the
        // unit. If no attempt passes, the last candidate is used anyway.
        const bool farEnough = glm::distance(candidate, position) >= minDistanceRatio * patrolRadius;
        if (farEnough && navAgent->CanMoveTo(candidate, 0)) break;
    }
    return candidate;
}
