/*
 * Passes counts from a caller's event to the progressor on the same object. The getter supplies
 * only the first value; later ones come as the event's argument.
 */
#include "framework/interface/TextCounter.h"

#include "engine/flow/ProgressText.h"
#include "engine/ui/Text.h"

namespace Kelvane::Interface {

void TextCounter::Describe(engine::TypeBuilder<TextCounter>& type) {
    type.Requires<engine::Text>();
    type.Requires<engine::Progressor>();
    type.Requires<engine::ProgressText>();
}

void TextCounter::Initialize(std::function<int()> countGetter, engine::Event<int>& updateAction) {
    GetCount = std::move(countGetter);
    updateAction.Add(this, &TextCounter::Refresh);
    Refresh(GetCount());
}

engine::Progressor& TextCounter::TextProgressor() {
    // Looked up on first use and kept for later calls.
    if (!textProgressor) textProgressor = GetComponent<engine::Progressor>();
    return *textProgressor;
}

}  // namespace Kelvane::Interface
