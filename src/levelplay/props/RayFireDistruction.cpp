/*
 * Collects and hides the pieces at creation, then shows them on demand.
 */
#include "levelplay/props/RayFireDistruction.h"

#include "engine/physics/Collider.h"

using namespace engine;

void RayFireDistruction::Describe(TypeBuilder<RayFireDistruction>& type) {
    type.Method("Distruct", &RayFireDistruction::Distruct);
}

void RayFireDistruction::Distruct(bool destroyParent) {
    for (const Ref<GameObject>& part : parts) {
        // A piece may have been destroyed since it was collected.
        if (!part) continue;
        part->SetActive(true);
        // Detached before the owner is destroyed below, which would take its children along.
        if (destroyParent && part->Parent()) part->SetParent(nullptr);
    }
    if (destroyParent) Owner().Destroy();
}

void RayFireDistruction::OnCreate() {
    Owner().Visit(Search::ActiveOnly, [&](GameObject& object) {
        if (&object != &Owner() && object.GetComponent<Collider>()) parts.push_back(object);
    });
    // Hidden after the search, which visits active objects only.
    for (const Ref<GameObject>& part : parts) part->SetActive(false);
}
