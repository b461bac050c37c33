/*
 * Turns the object towards a camera every frame, falling back to the main camera if data sets
 * none.
 */
#include "levelplay/ui/Billboard.h"

#include "engine/render/Camera.h"

void Billboard::Describe(engine::TypeBuilder<Billboard>& type) {
    type.Field("_camera", &Billboard::_camera).Hint("По умолчанию главная камера сцены");
}

void Billboard::OnStart() {
    if (!_camera) _camera = engine::Camera::Main();
}

void Billboard::OnFrame() {
    Owner().LookAt(_camera->Owner().Position());
}
