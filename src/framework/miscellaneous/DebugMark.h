#pragma once

#include "engine/scene/Component.h"

namespace Kelvane::Miscellaneous {

/// Switches its object off before the object's ordinary components are created.
class DebugMark final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DebugMark>& type) { type.ExecutionOrder(-100'000); }

private:
    void OnCreate() override { Owner().SetActive(false); }
};

}  // namespace Kelvane::Miscellaneous
