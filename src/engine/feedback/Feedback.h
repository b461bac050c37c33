#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// One entry in the list of a `FeedbackPlayer`.
class Feedback {
public:
    static void Describe(TypeBuilder<Feedback>&) {}

    virtual ~Feedback() = default;

    /// `owner` is the player's object.
    virtual void Play(GameObject& owner) = 0;
    /// Seconds of game time before the next entry plays.
    virtual float Hold() const { return 0; }
};

}  // namespace engine
