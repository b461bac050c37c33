/*
 * Plays the list in a loop until an entry holds, then leaves the rest to a task that waits and
 * enters the loop again at the next index.
 */
#include "engine/feedback/FeedbackPlayer.h"

namespace engine {

void FeedbackPlayer::Describe(TypeBuilder<FeedbackPlayer>& type) {
    type.Field("feedbacks", &FeedbackPlayer::feedbacks);
    type.Field("playOnStart", &FeedbackPlayer::playOnStart);
    type.Method("Play", &FeedbackPlayer::Play);
}

void FeedbackPlayer::OnStart() {
    if (playOnStart) Play();
}

void FeedbackPlayer::PlayFrom(std::size_t first) {
    // Checked before each entry, because playing the one before may have ended this player's life.
    for (std::size_t i = first; i < feedbacks.size() && IsAlive(); ++i) {
        Guarded(*this, [&] { feedbacks[i]->Play(Owner()); });
        if (const float hold = feedbacks[i]->Hold(); hold > 0) {
            StartTask(PlayLater(i + 1, hold));
            return;
        }
    }
}

Task FeedbackPlayer::PlayLater(std::size_t first, float seconds) {
    co_await WaitSeconds{seconds};
    PlayFrom(first);
}

}  // namespace engine
