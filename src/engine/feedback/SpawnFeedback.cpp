/*
 * Creates a copy of the template at the chosen place, starts its particle system if it has one,
 * and sets a timer that destroys it.
 */
#include "engine/feedback/SpawnFeedback.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

void SpawnFeedback::Describe(TypeBuilder<SpawnFeedback>& type) {
    type.Base<Feedback>();
    type.Field("effect", &SpawnFeedback::effect);
    type.Field("at", &SpawnFeedback::at);
    type.Field("offset", &SpawnFeedback::offset);
    type.Field("aligned", &SpawnFeedback::aligned);
    type.Field("lifetime", &SpawnFeedback::lifetime).Min(0);
}

void SpawnFeedback::Play(GameObject& owner) {
    const GameObject& place = at ? *at : owner;
    const Ref<GameObject> copy =
        effect->Instantiate(place.Position() + offset, aligned ? place.Rotation() : NoRotation);
    if (const auto particles = copy->GetComponent<ParticleSystem>()) particles->Play();
    // The lifetime alone decides when the copy goes, whatever its particles are doing, so it has
    // to cover the whole effect.
    Tween().Interval(lifetime).Then(Tween::Call(copy, [copy] { copy->Destroy(); })).Play();
}

}  // namespace engine
