#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Shows the last unlocked skin, from its creation on and after every unlock.
class SkinsController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SkinsController>& type);

    /// Leaves the objects as they are while the stored index names none of them.
    void UpdateSkins();

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// In the order in which the skins are earned. A default look goes last, so that any skin hides it.
    std::vector<engine::Ref<engine::GameObject>> skins;
};
