/*
 * Registers the canvas with `Interface` while it is enabled, and derives its size in units from
 * the screen and the scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/Application.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

Vec2 ScreenSize() {
    // At least one pixel each way keeps the scale above zero, since `Extent` divides by it.
    return glm::max(Application::Get().screenSize, 1);
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.ExecutionOrder(EngineExecutionOrder);
    type.SinglePerObject();
    type.Field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::PixelsPerUnit() const {
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->PixelsPerUnit(ScreenSize()) : CanvasScaler::Fit(ScreenSize());
}

Vec2 Canvas::Extent() const {
    // With the default fit, a screen of 1080 by 2400 pixels has a scale of 2 and an extent of 540
    // by 1200.
    return ScreenSize() / PixelsPerUnit();
}

void Canvas::OnEnable() {
    Interface::Get().Add(*this);
}

void Canvas::OnDisable() {
    Interface::Get().Remove(*this);
}

}  // namespace engine
