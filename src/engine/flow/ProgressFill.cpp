/*
 * Passes the progress on as a fraction; `Requires` names the `Image` that `Show` uses untested.
 */
#include "engine/flow/ProgressFill.h"

#include "engine/ui/Image.h"

namespace engine {

void ProgressFill::Describe(TypeBuilder<ProgressFill>& type) {
    type.Requires<Image>();
}

void ProgressFill::Show(const Progressor& progressor) {
    GetComponent<Image>()->SetFillAmount(progressor.Progress());
}

}  // namespace engine
