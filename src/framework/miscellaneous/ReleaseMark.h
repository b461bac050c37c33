#pragma once

#include "engine/scene/Component.h"

namespace Kelvane::Miscellaneous {

/// Marks an object as meant for release builds. It has no behaviour.
class ReleaseMark final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ReleaseMark>& type) { type.ExecutionOrder(-100'000); }
};

}  // namespace Kelvane::Miscellaneous
