#pragma once

#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace engine {

/// Throws small models out along its object's up axis. Once thrown they belong to the world: they outlive
/// the object and ignore its scale. A `Vec2` field is a range from which each particle draws.
class ParticleSystem final : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Throws the burst inside the call, even on an inactive object, and starts the stream. Both also act on
    /// the systems below this object.
    void Play();
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    Routine Stream();
    void Emit(int count) const;

    Ref<Model> model;
    Ref<Material> material;
    std::vector<Color> colors;
    bool playOnEnable = false;
    int burst = 0;
    float rate = 0;
    float duration = 1;
    Vec2 lifetime{1};
    Vec2 size{0.2f};
    Vec2 speed{0};
    Vec2 angle{0, 180};
    float radius = 0;
    float gravity = 0;
    float drag = 0;
    float spin = 0;
    float growth = 0.15f;
    bool fades = false;

    RoutineHandle stream;
};

}  // namespace engine
