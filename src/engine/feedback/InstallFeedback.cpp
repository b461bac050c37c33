/*
 * Adds the `Audio` module to an application, then registers the audio classes and the feedback
 * classes with its types.
 */
#include "engine/feedback/InstallFeedback.h"

#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/feedback/ActionFeedback.h"
#include "engine/feedback/AudioFeedback.h"
#include "engine/feedback/CameraShakeFeedback.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/PauseFeedback.h"
#include "engine/feedback/ScalePunchFeedback.h"
#include "engine/feedback/SpawnFeedback.h"

namespace engine {

void InstallFeedback(Application& app) {
    // A headless run gets the module too, with false as its argument, so the module is there in
    // both cases.
    app.AddModule<Audio>(!app.Settings().headless);
    app.Types().Add<AudioClip, AudioMixer, AudioMixerGroup, AudioSource>();
    app.Types()
        .Add<FeedbackPlayer, ActionFeedback, AudioFeedback, CameraShakeFeedback, PauseFeedback,
             ScalePunchFeedback, SpawnFeedback>();
}

}  // namespace engine
