#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Keeps its object's forward axis pointing at a camera.
class Billboard final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Billboard>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Camera> _camera;
};
