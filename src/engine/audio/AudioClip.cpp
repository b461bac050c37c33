/*
 * Names the data fields of a sound recipe, with `peak` held to 0..1, and reports a recipe without
 * length.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("peak", &AudioClip::peak).Min(0).Max(1);
    type.Field("layers", &AudioClip::layers);
}

void AudioClip::Check(std::vector<std::string>& findings) const {
    if (Length() == 0) findings.push_back("the recipe has no notes");
}

}  // namespace engine
