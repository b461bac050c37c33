/*
 * Checks sound playback without any hardware, either by the source's own clock or by rendering the
 * mix through a loopback and measuring its loudness and frequency. The fixture writes a tone of
 * 500 Hz that lasts one second, which the timings in the tests build on.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "support/Loudness.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

struct AudioTest : testing::Test {
    AudioTest() { app.WriteData("Tone", ToneRecipe(500, 1)); }

    Ref<AudioSource> SpawnSource() {
        return app.Spawn(R"({"components": {"AudioSource": {"clip": "Tone", "output": "sounds/mixer/FX"}}})")
            ->GetComponent<AudioSource>();
    }

    TestApp app;
};

TEST_F(AudioTest, SourceKeepsTimeWithoutADeviceAndWhileTheGameStandsStill) {
    const Ref<AudioSource> source = SpawnSource();
    // A time scale of 0 stops the game but not the sound. The tone plays for 0.5 and then 0.4
    // seconds, the pause not counting, so another 0.2 takes it past its end.
    Time::SetScale(0);
    source->Play();
    app.RunFor(0.5);
    source->Pause();
    app.RunFor(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->PlayPosition(), 0.5, 0.01);

    source->UnPause();
    app.RunFor(0.4);
    EXPECT_TRUE(source->IsPlaying());
    app.RunFor(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, SourceGroupAndListenerVolumesMultiplyOnAPlayingSound) {
    Audio::Get().OpenLoopback();
    const Ref<AudioSource> source = SpawnSource();
    source->SetLoop(true);
    source->Play();
    const float full = Loudness::OfNext(0.1f).rms;
    EXPECT_GT(full, 0.2);

    source->SetVolume(0.5f);
    source->Output()->Mixer()->SetFloat("VolumeFX", -20);
    Audio::SetListenerVolume(0.5f);
    // Source 0.5, mixer -20 dB (a factor of 0.1) and listener 0.5 multiply to 0.025.
    EXPECT_NEAR(Loudness::OfNext(0.1f).rms / full, 0.025, 0.001);

    Audio::SetListenerVolume(0);
    EXPECT_TRUE(Loudness::OfNext(2).IsSilent());
    Audio::SetListenerVolume(1);
    source->SetPitch(2);
    EXPECT_NEAR(Loudness::OfNext(0.2f).frequency, 1000, 15);
}

TEST_F(AudioTest, ResumesWhereItWasPaused) {
    Audio::Get().OpenLoopback();
    const Ref<AudioSource> source = SpawnSource();
    source->Play();
    app.RunFor(0.7);
    source->Pause();
    EXPECT_TRUE(Loudness::OfNext(0.1f).IsSilent());
    source->UnPause();
    // 0.7 of the second was played before the pause, so exactly 0.3 is left, followed by silence.
    EXPECT_FALSE(Loudness::OfNext(0.3f).IsSilent());
    EXPECT_TRUE(Loudness::OfNext(0.1f).IsSilent());
}

TEST_F(AudioTest, OneShotOutlivesItsObjectAndTheClipDoesNot) {
    Audio::Get().OpenLoopback();
    app.WriteData("High", ToneRecipe(2000, 1));
    const Ref<AudioSource> source = SpawnSource();
    source->Play();
    source->PlayOneShot(Assets::Load<AudioClip>("High"), 0.5f);
    source->Owner().DestroyNow();
    app.Step();
    // The source's own 500 Hz would still be sounding, so a reading of 2000 means that only the
    // one-shot survived.
    EXPECT_NEAR(Loudness::OfNext(0.2f).frequency, 2000, 15);
}

TEST_F(AudioTest, AFloodOfSoundsNeitherClipsNorSilencesTheNewestNorTheMusic) {
    Audio::Get().OpenLoopback();
    const auto flood = [&] {
        for (int i = 0; i < 200; ++i) {
            const std::string path = fmt::format("Noise{}", i % 20);
            app.WriteData(path, ToneRecipe(100 + i % 20, 0.2f));
            Audio::PlayOneShot(*Assets::Load<AudioClip>(path));
        }
    };
    flood();
    const Ref<AudioSource> music = SpawnSource();
    music->Play();
    // The second flood comes after the music has started and must not take its place.
    flood();

    const Loudness din(Audio::Get().Render(0.25f));
    EXPECT_GT(din.peak, 0.5);
    EXPECT_LT(din.peak, 1.001);
    // The floods last 0.2 seconds and 0.25 have been rendered, so the music alone is left.
    EXPECT_NEAR(Loudness::OfNext(0.2f).frequency, 500, 15);
}

TEST_F(AudioTest, ACrowdPlayingOneClipIsOnlyAFewTimesAsLoud) {
    Audio::Get().OpenLoopback();
    const Ref<AudioClip> tone = Assets::Load<AudioClip>("Tone");
    Audio::PlayOneShot(*tone, {.volume = 0.1f});
    const float single = Loudness::OfNext(0.5f).rms;
    // Lets the first tone run out, so that it does not count among the crowd's.
    Audio::Get().Render(1);
    for (int i = 0; i < 30; ++i) Audio::PlayOneShot(*tone, {.volume = 0.1f});
    EXPECT_NEAR(Loudness::OfNext(0.5f).rms / single, Audio::MaxOneShotsPerClip, 0.1);
}

TEST_F(AudioTest, RecipesSweepTransposeAndFilter) {
    const auto measure = [&](const std::string& name, const char* layer, float from, float to) {
        app.WriteData(name,
                      fmt::format(R"({{"class": "AudioClip", "layers": [{{"duration": 1, {}}}]}})", layer));
        const std::vector<float> samples = Assets::Load<AudioClip>(name)->MakeSamples();
        return Loudness({samples.begin() + SampleCount(from), samples.begin() + SampleCount(to)});
    };
    // Pitch rises by equal ratios: halfway from 250 to 4000 is their geometric mean, 1000, where a
    // linear sweep would be at 2125.
    EXPECT_NEAR(measure("Sweep", R"("pitch": [250, 4000])", 0.45f, 0.55f).frequency, 1000, 20);
    EXPECT_NEAR(measure("Octave", R"("notes": [{"time": 1, "semitones": 12}])", 1, 2).frequency, 880, 5);
    EXPECT_NEAR(measure("Decay", R"("decay": 40)", 0.5f, 0.51f).peak, 0.05, 0.003);
    EXPECT_LT(measure("Rumble", R"("wave": "Noise", "lowPass": [200])", 0, 1).frequency, 400);
}

TEST_F(AudioTest, ShippedSoundsAreAudibleEvenAndFreeOfClicks) {
    int count = 0;
    for (const std::string& path : Assets::Get().List("sounds")) {
        const auto* clip = dynamic_cast<AudioClip*>(&Assets::Get().LoadAny(path));
        if (!clip) continue;
        SCOPED_TRACE(path);
        const std::vector<float> samples = clip->MakeSamples();
        EXPECT_GT(Loudness(samples).rms, 0.03);
        EXPECT_LT(Loudness(samples).rms, 0.25);
        // A clip that starts or ends away from zero jumps there, which is heard as a click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.005);
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
