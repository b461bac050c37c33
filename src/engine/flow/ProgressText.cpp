/*
 * Writes the value now shown, not the target, so the number counts along; halves round away from
 * zero, 2.5 to 3.
 */
#include "engine/flow/ProgressText.h"

#include <cmath>

#include "engine/ui/Text.h"

namespace engine {

void ProgressText::Describe(TypeBuilder<ProgressText>& type) {
    type.Requires<Text>();
    type.Field("suffix", &ProgressText::suffix);
}

void ProgressText::Show(const Progressor& progressor) {
    GetComponent<Text>()->SetText(fmt::format("{}{}", std::llround(progressor.Value()), suffix));
}

}  // namespace engine
