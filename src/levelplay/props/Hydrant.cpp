#include "levelplay/props/Hydrant.h"

#include "engine/physics/Rigidbody.h"

using namespace engine;

void Hydrant::Describe(TypeBuilder<Hydrant>& type) {
    type.Requires<Rigidbody>();
    type.Field("OnFirstCollision", &Hydrant::OnFirstCollision);
}

void Hydrant::OnCreate() {
    GetComponent<Rigidbody>()->Sleep();
}

void Hydrant::OnContact(Collider&) {
    // The destruction waits for the end of the frame, and more contacts may come before it.
    SetEnabled(false);
    Destroy();
    OnFirstCollision.Invoke();
}
