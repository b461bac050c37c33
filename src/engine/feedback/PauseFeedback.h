#pragma once

#include "engine/feedback/Feedback.h"

namespace engine {

/// Holds the rest of the list back. The rest is dropped if the player is destroyed meanwhile.
class PauseFeedback final : public Feedback {
public:
    static void Describe(TypeBuilder<PauseFeedback>& type) {
        type.Base<Feedback>();
        type.Field("seconds", &PauseFeedback::seconds).Min(0);
    }

    void Play(GameObject&) override {}
    float Hold() const override { return seconds; }

private:
    float seconds = 1;
};

}  // namespace engine
