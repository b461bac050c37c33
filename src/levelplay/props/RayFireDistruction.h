#pragma once

#include "engine/scene/Component.h"

/// A pre-broken object. Its pieces are the objects with colliders below it, which stay hidden until it
/// breaks.
class RayFireDistruction final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RayFireDistruction>& type);

    /// Shows the pieces. With `destroyParent` they are set free and the whole object goes.
    void Distruct(bool destroyParent);

private:
    void OnCreate() override;

    std::vector<engine::Ref<engine::GameObject>> parts;
};
