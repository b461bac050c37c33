#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Kelvane::Miscellaneous {

/// Warns that a `T` is registered already and destroys the newcomer's whole object at once.
template <class T>
void DestroyDuplicate(std::string_view kind, engine::Component& duplicate) {
    engine::Log::Warning("[{}] Instance {} already exists. Destroying {}...", kind,
                         engine::DottedName(typeid(T)), duplicate.Owner().Name());
    duplicate.Owner().DestroyNow();
}

}  // namespace Kelvane::Miscellaneous
