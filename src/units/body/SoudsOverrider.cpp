/*
 * Extends an audio feedback's clips once, at creation, with one of two sets chosen by name. The
 * clips already there are kept. If the agent, the player or its audio feedback is missing, nothing
 * changes.
 */
#include "units/body/SoudsOverrider.h"

#include "engine/feedback/AudioFeedback.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "units/navigation/NavAgent.h"

void SoudsOverrider::Describe(engine::TypeBuilder<SoudsOverrider>& type) {
    type.Field("manSounds", &SoudsOverrider::manSounds);
    type.Field("womanSounds", &SoudsOverrider::womanSounds);
}

void SoudsOverrider::OnCreate() {
    const engine::Ref<NavAgent> agent = GetComponentInParent<NavAgent>();
    const engine::Ref<engine::FeedbackPlayer> player = GetComponent<engine::FeedbackPlayer>();
    if (!agent || !player) return;
    engine::AudioFeedback* audio = player->Find<engine::AudioFeedback>();
    if (!audio) return;

    // The search is case-sensitive and accepts the word anywhere: "OldWoman2" gets the woman's
    // voices, "woman" the man's.
    const bool isWoman = agent->Owner().Name().find("Woman") != std::string::npos;
    const auto& voices = isWoman ? womanSounds : manSounds;
    audio->clips.insert(audio->clips.end(), voices.begin(), voices.end());
}
