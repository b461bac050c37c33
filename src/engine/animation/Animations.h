#pragma once

#include <vector>

#include "engine/core/Module.h"

namespace engine {

class Animator;

/// Advances every enabled animator once per frame, in the order in which they were enabled.
class Animations final : public Module<Animations> {
public:
    /// An animator drops out by itself when it is switched off or destroyed.
    void Add(Animator& animator);

private:
    void OnUpdate() override;

    std::vector<Ref<Animator>> animators;
};

}  // namespace engine
