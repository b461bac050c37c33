#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

/// Moves an interface object from one look to another again and again, in unscaled time: a pulsing button, a
/// waving hand, falling confetti. It owns its object's local pose.
class LoopMotion final : public Component {
public:
    struct Look {
        static void Describe(TypeBuilder<Look>& type);

        Vec2 offset{0};
        float roll = 0;
        float scale = 1;
    };

    static void Describe(TypeBuilder<LoopMotion>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    Look from;
    Look to;
    /// One way.
    float seconds = 1;
    /// How long it rests at `from` after being enabled.
    float delay = 0;
    Ease ease = Ease::InOutQuad;
    /// Off: each lap starts at `from` again.
    bool goesBack = true;

    double enabledAt = 0;
};

}  // namespace engine
