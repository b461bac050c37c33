#pragma once

#include "engine/Application.h"
#include "engine/scene/Component.h"

namespace engine {

/// Switches its object off in a store build.
class DeveloperOnly final : public Component {
    void OnCreate() override {
        if (!Application::Get().Settings().developer) Owner().SetActive(false);
    }
};

}  // namespace engine
