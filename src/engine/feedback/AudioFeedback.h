#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/feedback/Feedback.h"

namespace engine {

/// Plays one of its clips, chosen at random, as a one-shot that outlives the player.
class AudioFeedback final : public Feedback {
public:
    static void Describe(TypeBuilder<AudioFeedback>& type);

    void Play(GameObject& owner) override;

    std::vector<Ref<AudioClip>> clips;

private:
    float volume = 1;
    /// The pitch strays from 1 by up to this much, so that repeats do not sound alike.
    float pitchVariation = 0.06f;
};

}  // namespace engine
