#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Adds voices to the first audio feedback of the player beside it: a woman's when the name of the unit's
/// root contains "Woman", else a man's.
class SoudsOverrider final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SoudsOverrider>& type);

private:
    void OnCreate() override;

    std::vector<engine::Ref<engine::AudioClip>> manSounds;
    std::vector<engine::Ref<engine::AudioClip>> womanSounds;
};
