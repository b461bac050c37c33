#pragma once

#include <string>

#include "engine/assets/DataNode.h"

namespace Kelvane::Miscellaneous {

/// A scene, referred to by its name. In data it is just that name.
class SceneField {
public:
    SceneField() = default;
    explicit SceneField(std::string sceneName) : sceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName; }
    operator std::string() const { return sceneName; }

    void Read(const engine::DataNode& node) { sceneName = node.AsString(); }

private:
    std::string sceneName;
};

}  // namespace Kelvane::Miscellaneous
