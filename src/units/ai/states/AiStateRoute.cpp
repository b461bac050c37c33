/*
 * Moves a unit along its assigned route at a scaled speed. Entering the state sets the radar's
 * radius, scales the agent's speed and starts the walking routine; leaving reverses the scaling,
 * ends the routine and stops the agent. The routine gives the agent one point at a time and
 * suspends until the wait for the agent is over.
 */
#include "units/ai/states/AiStateRoute.h"

#include "engine/core/Random.h"
#include "units/ai/AiRoute.h"
#include "units/body/UnitAnimatorController.h"
#include "units/combat/TargetsRadar.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

void AiStateRoute::Describe(TypeBuilder<AiStateRoute>& type) {
    type.Base<AiState>();
    type.Field("idleTimeRange", &AiStateRoute::idleTimeRange)
        .Hint("Время ожидания в каждой точке патрулирования (мин, макс)");
    type.Field("speedRatio", &AiStateRoute::speedRatio)
        .Min(0)
        .Hint("Модификатор скорости перемещения юнита в режиме патрулирования");
    type.Field("signRadius", &AiStateRoute::signRadius).Min(0).Hint("Радиус обнаружения противников");
    type.Field("aiRoute", &AiStateRoute::aiRoute).Hint("Маршрут патрулирования");
}

void AiStateRoute::Check(std::vector<std::string>& findings) const {
    CheckRadars(findings, false);
    if (speedRatio == 0) findings.push_back("speedRatio must not be 0");
    if (!aiRoute || !aiRoute->HasPoints())
        findings.push_back("aiRoute must be a route with at least one point");
}

void AiStateRoute::OnStateEnter(Ref<AiState> /*previousState*/) {
    radiusRadarEnter->SetRadius(signRadius);
    navAgent->SetSpeed(navAgent->Speed() * speedRatio);
    StartRoutine(FollowRoute());
}

void AiStateRoute::OnStateExit(Ref<AiState> /*newState*/) {
    // Divides by the factor that entry multiplied by: at a ratio of 0.5 a speed of 4 became 2 and
    // is 4 again here. Entry and exit must therefore come in pairs, and the ratio must not be 0,
    // which `Check` reports.
    navAgent->SetSpeed(navAgent->Speed() / speedRatio);
    StopAllRoutines();
    navAgent->Stop();
}

Routine AiStateRoute::FollowRoute() {
    currentRoutePoint = aiRoute->GetNearestPoint(Owner().Position());
    unitAnimatorController->Walk();
    while (true) {
        // A maximum of 0 skips the rest, so the unit walks on without ever turning idle.
        if (idleTimeRange.y > 0) {
            unitAnimatorController->Idle();
            co_await WaitSeconds{Random::Range(idleTimeRange.x, idleTimeRange.y)};
            unitAnimatorController->Walk();
        }
        currentRoutePoint = aiRoute->GetNextPoint(currentRoutePoint);
        navAgent->MoveToPositionAsync(currentRoutePoint->Position());
        co_await WaitForAgent();
    }
}
