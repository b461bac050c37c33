/*
 * Works out the pose in each frame from the time since enabling instead of adding up steps, so it
 * does not drift.
 */
#include "engine/flow/LoopMotion.h"

#include <cmath>

namespace engine {

void LoopMotion::Look::Describe(TypeBuilder<Look>& type) {
    type.Field("offset", &Look::offset);
    type.Field("roll", &Look::roll);
    type.Field("scale", &Look::scale).Min(0);
}

void LoopMotion::Describe(TypeBuilder<LoopMotion>& type) {
    type.Field("from", &LoopMotion::from);
    type.Field("to", &LoopMotion::to);
    type.Field("seconds", &LoopMotion::seconds).Min(0.01);
    type.Field("delay", &LoopMotion::delay).Min(0);
    type.Field("ease", &LoopMotion::ease);
    type.Field("goesBack", &LoopMotion::goesBack);
}

void LoopMotion::OnEnable() {
    enabledAt = Time::UnscaledNow();
    // Sets the first pose at once instead of leaving the old one until the next frame.
    OnFrame();
}

void LoopMotion::OnFrame() {
    const double laps = std::max(Time::UnscaledNow() - enabledAt - delay, 0.0) / seconds;
    // At 1.25 laps, going back gives 1 - |1 - 1.25| = 0.75 and starting over gives 0.25. A full
    // round trip thus takes twice `seconds`.
    const double way = goesBack ? 1 - std::abs(1 - std::fmod(laps, 2)) : std::fmod(laps, 1);
    const float t = Eased(ease, static_cast<float>(way));
    Owner().SetLocalPose({Vec3(glm::mix(from.offset, to.offset, t), 0),
                          FromEuler({0, 0, glm::mix(from.roll, to.roll, t)}),
                          Vec3(glm::mix(from.scale, to.scale, t))});
}

}  // namespace engine
