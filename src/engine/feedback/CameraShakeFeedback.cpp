/*
 * Adds a fading swing to the main camera's local position through a tween that runs from 0 to 1.
 * The tween's closure carries copies of the settings and of the offset it last applied, so each
 * shake runs on independently of this object.
 */
#include "engine/feedback/CameraShakeFeedback.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

/// In radians a second. Unrelated rates make the path look random; both are slow enough for 30 frames.
constexpr float SidewaysRate = 47;
constexpr float UpwardRate = 61;

}  // namespace

void CameraShakeFeedback::Describe(TypeBuilder<CameraShakeFeedback>& type) {
    type.Base<Feedback>();
    type.Field("amplitude", &CameraShakeFeedback::amplitude).Min(0);
    type.Field("duration", &CameraShakeFeedback::duration).Min(0);
}

void CameraShakeFeedback::Play(GameObject&) {
    if (!Camera::Main()) return;
    const Ref<GameObject> camera = Camera::Main()->Owner();
    const auto shake = [camera, amplitude = amplitude, duration = duration,
                        applied = Vec3{0}](float t) mutable {
        // `duration * t` is the time passed in seconds, so the pace is the same for every
        // duration: 0.3 s covers 47 * 0.3 = 14.1 radians sideways, a little over two swings.
        const Vec3 swing{std::sin(SidewaysRate * duration * t), std::sin(UpwardRate * duration * t), 0};
        const Vec3 offset = camera->LocalRotation() * swing * (amplitude * (1 - t));
        // Replaces only this shake's own last offset, which keeps other movement of the camera. At
        // t = 1 the offset is 0.
        camera->SetLocalPosition(camera->LocalPosition() - applied + offset);
        applied = offset;
    };
    Tween::Value(camera, 0, 1, duration, shake).Easing(Ease::Linear).Play();
}

}  // namespace engine
