#pragma once

#include <functional>

#include "engine/flow/Progressor.h"

namespace Kelvane::Interface {

/// Shows a count that its user provides through the progressor on its object.
class TextCounter final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TextCounter>& type);

    /// Shows the present count, and follows `updateAction` for as long as the counter exists.
    void Initialize(std::function<int()> countGetter, engine::Event<int>& updateAction);
    void Unsubscribe(engine::Event<int>& updateAction) { updateAction.Remove(this, &TextCounter::Refresh); }
    /// Shows the value without the progressor's animation.
    void FirstRefresh(int value) { TextProgressor().InstantSetValue(static_cast<float>(value)); }

private:
    void Refresh(int value) { TextProgressor().SetValue(static_cast<float>(value)); }
    engine::Progressor& TextProgressor();

    engine::Ref<engine::Progressor> textProgressor;
    std::function<int()> GetCount;
};

}  // namespace Kelvane::Interface
