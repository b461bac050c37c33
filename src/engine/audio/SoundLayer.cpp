/*
 * Declares the data fields of a sound recipe and their limits. The limits match what the
 * synthesizer can work with, such as a duration it can divide by.
 */
#include "engine/audio/SoundLayer.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {
namespace {

constexpr float LongestTime = 30;
constexpr float HighestFrequency = 20'000;

}  // namespace

void SoundNote::Describe(TypeBuilder<SoundNote>& type) {
    type.Field("time", &SoundNote::time).Min(0).Max(LongestTime);
    // 48 semitones are four octaves, so a note multiplies the layer's pitch by 1/16 to 16.
    type.Field("semitones", &SoundNote::semitones).Min(-48).Max(48);
    type.Field("volume", &SoundNote::volume).Min(0).Max(10);
}

void SoundLayer::Describe(TypeBuilder<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::wave);
    // Zero is excluded because the synthesizer divides by the duration; 0.001 s still makes 44
    // samples.
    type.Field("duration", &SoundLayer::duration).Min(0.001).Max(LongestTime);
    type.Field("volume", &SoundLayer::volume).Min(0).Max(10);
    // The synthesizer caps frequencies at 19,845 Hz, so points between that and this maximum sound
    // alike.
    type.Field("pitch", &SoundLayer::pitch).Min(10).Max(HighestFrequency);
    type.Field("attack", &SoundLayer::attack).Min(0).Max(LongestTime);
    // In decibels, not seconds: 120 leaves a millionth of the level at the layer's end.
    type.Field("decay", &SoundLayer::decay).Min(0).Max(120);
    type.Field("release", &SoundLayer::release).Min(0).Max(LongestTime);
    type.Field("vibratoRate", &SoundLayer::vibratoRate).Min(0).Max(200);
    type.Field("vibratoSemitones", &SoundLayer::vibratoSemitones).Min(0).Max(24);
    type.Field("tremoloRate", &SoundLayer::tremoloRate).Min(0).Max(200);
    type.Field("tremoloDepth", &SoundLayer::tremoloDepth).Min(0).Max(1);
    type.Field("lowPass", &SoundLayer::lowPass).Min(10).Max(HighestFrequency);
    type.Field("highPass", &SoundLayer::highPass).Min(10).Max(HighestFrequency);
    type.Field("resonances", &SoundLayer::resonances).Min(10).Max(HighestFrequency);
    type.Field("notes", &SoundLayer::notes);
}

}  // namespace engine
