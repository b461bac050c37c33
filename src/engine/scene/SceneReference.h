#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// The object or component that `reference` names when seen from `holder` and that `accepts` takes, or null.
/// The notation is in docs/data.md.
Object* ResolveSceneReference(GameObject& holder, std::string_view reference, DataNode::Filter accepts);

}  // namespace engine
