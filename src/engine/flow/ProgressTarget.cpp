/*
 * Subscribes to the progressor, then shows its value once without waiting for a change.
 */
#include "engine/flow/ProgressTarget.h"

namespace engine {

void ProgressTarget::OnCreate() {
    const Ref<Progressor> progressor = GetComponentInParent<Progressor>();
    progressor->OnValueChanged.Add(this, [this, progressor] { Show(*progressor); });
    Show(*progressor);
}

}  // namespace engine
