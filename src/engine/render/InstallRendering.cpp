/*
 * Connects rendering to an application by adding the particle and renderer modules and registering
 * the classes.
 */
#include "engine/render/InstallRendering.h"

#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sky.h"

namespace engine {

void InstallRendering(Application& app) {
    app.AddModule<Particles>();
    app.AddModule<Renderer>();
    // The abstract `Drawable` is left out; the classes that derive from it are registered instead.
    app.Types()
        .Add<Material, Model, Camera, Light, Sky, MeshRenderer, SkinnedMeshRenderer, LineRenderer,
             ParticleSystem>();
}

}  // namespace engine
