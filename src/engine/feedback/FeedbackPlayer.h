#pragma once

#include <memory>
#include <vector>

#include "engine/feedback/Feedback.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a list of sounds, effects and other feedbacks in order.
class FeedbackPlayer final : public Component {
public:
    static void Describe(TypeBuilder<FeedbackPlayer>& type);

    /// Everything up to the first pause plays inside the call. Plays may overlap.
    void Play() { PlayFrom(0); }

    /// The first feedback that is a `T`, or null.
    template <class T>
    T* Find() const {
        for (const auto& feedback : feedbacks) {
            if (T* match = dynamic_cast<T*>(feedback.get())) return match;
        }
        return nullptr;
    }

private:
    void OnStart() override;
    void PlayFrom(std::size_t first);
    Task PlayLater(std::size_t first, float seconds);

    std::vector<std::unique_ptr<Feedback>> feedbacks;
    bool playOnStart = false;
};

}  // namespace engine
