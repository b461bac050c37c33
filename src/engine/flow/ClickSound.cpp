/*
 * Subscribes once, on creation, and ignores which control was clicked; a second instance would
 * play its clip as well.
 */
#include "engine/flow/ClickSound.h"

#include "engine/audio/Audio.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ClickSound::Describe(TypeBuilder<ClickSound>& type) {
    type.Field("clip", &ClickSound::clip);
}

void ClickSound::OnCreate() {
    EventSystem::Get().OnClicked.Add(this, [this](Control&) { Audio::PlayOneShot(*clip); });
}

}  // namespace engine
