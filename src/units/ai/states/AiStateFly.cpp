/*
 * The fixed update polls the ragdoll and disables it once it rests; the ragdoll's own event then
 * raises the exit. Subscribing only while the state is current keeps ragdolls disabled at other
 * times from raising it.
 */
#include "units/ai/states/AiStateFly.h"

#include "units/body/Ragdoll.h"

using namespace engine;

void AiStateFly::Describe(TypeBuilder<AiStateFly>& type) {
    type.Base<AiState>();
    type.Field("ragdoll", &AiStateFly::ragdoll);
}

void AiStateFly::Check(std::vector<std::string>& findings) const {
    if (!ragdoll) findings.push_back("ragdoll is not set");
}

void AiStateFly::OnStateEnter(Ref<AiState> /*previousState*/) {
    ragdoll->OnRagdollDisabled.Add(this, &AiStateFly::RaiseExit);
}

void AiStateFly::OnStateExit(Ref<AiState> /*newState*/) {
    ragdoll->OnRagdollDisabled.Remove(this, &AiStateFly::RaiseExit);
}

void AiStateFly::OnAiFixedUpdate() {
    if (!ragdoll->InMotion()) ragdoll->Disable(false);
}
