#pragma once

#include "engine/core/Pose.h"
#include "engine/render/Model.h"
#include "engine/render/Surface.h"

namespace engine {

/// A thrown model. Its whole flight follows from its age, so it costs nothing until it is drawn.
struct Particle {
    Pose CurrentPose() const;
    Surface CurrentSurface() const;

    Ref<Model> model;
    Surface surface;
    Pose start;
    Vec3 velocity{0};
    Vec3 spinAxis = WorldUp;
    float spin = 0;
    float gravity = 0;
    float drag = 0;
    float growth = 0;
    bool fades = false;
    float lifetime = 1;
    float age = 0;
};

}  // namespace engine
