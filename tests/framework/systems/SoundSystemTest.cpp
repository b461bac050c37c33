/*
 * Checks the sound system by listening to the mixer's output through a loopback instead of asking
 * the system what it plays. Each clip is a tone of its own pitch, so the measured frequency names
 * the clip and the measured loudness shows fades and mutes. Two clocks are involved: `app`
 * advances game time, which moves queues and fades, while `Listen` advances the audio. A test
 * therefore has to run the one before it measures with the other.
 */
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "framework/FrameworkTest.h"
#include "framework/miscellaneous/AudioExtensions.h"
#include "framework/miscellaneous/NameHash.h"
#include "framework/systems/sound/SoundSystem.h"
#include "support/Loudness.h"

using namespace engine;
using namespace Kelvane::Miscellaneous;
using namespace Kelvane::Systems::Sound;

namespace {

// Hashes of the names declared in the settings below; the two spellings must agree, or the lookup
// fails.
constexpr Sound Beep{NameHash("Beep")};
constexpr Music Calm{NameHash("Calm")};
constexpr Music Tense{NameHash("Tense")};

struct SoundSystemTest : FrameworkTest {
    SoundSystemTest() {
        app.WriteData("Beep", ToneRecipe(1000, 0.2f));
        app.WriteData("Calm", ToneRecipe(400, 9));
        app.WriteData("Tense", ToneRecipe(700, 9));
        WriteSettings("SoundSettings", R"("sounds": [{"name": "Beep", "clips": ["Beep"], "volume": 0.5}],
            "music": [{"name": "Calm", "musicClip": "Calm"}, {"name": "Tense", "musicClip": "Tense"}])");
        Audio::Get().OpenLoopback();
    }

    static SoundSystem& Sounds() { return *SoundSystem::Instance(); }
    /// The mixer runs only while it is listened to, so this also lets a beep ring out.
    static Loudness Listen() {
        const Loudness heard = Loudness::OfNext(0.1f);
        // Together with the 0.1 measured above this renders 0.25 seconds, longer than the beep of
        // 0.2, so nothing is left over for the next measurement.
        Audio::Get().Render(0.15f);
        return heard;
    }
};

TEST_F(SoundSystemTest, TheSwitchesMuteTheirOwnGroupsAndAreRemembered) {
    // A stored 2 is neither on nor off; it is read as off and written back as 0. The music switch
    // has no stored value and starts at 1.
    Preferences::SetInt("SoundOn", 2);
    StartUp();
    EXPECT_EQ(Preferences::GetInt("SoundOn"), 0);
    EXPECT_EQ(Preferences::GetInt("MusicOn"), 1);
    Sounds().PlaySound(Beep);
    Sounds().PlayMusic(Calm);
    // Both were asked for, but only the music is heard, because the sound group is muted.
    EXPECT_NEAR(Listen().frequency, 400, 15);

    Sounds().SetMusicOn(false);
    Sounds().SetSoundOn(true);
    app.RunFor(0.3);
    EXPECT_TRUE(Listen().IsSilent());
    Sounds().PlaySoundUnscaled(Beep);
    EXPECT_NEAR(Listen().frequency, 1000, 15);
    Sounds().PlaySoundUnscaled(Beep);
    // The switch also silences a beep that is already playing.
    Sounds().SetSoundOn(false);
    EXPECT_TRUE(Listen().IsSilent());
    // The fallback of 1 makes sure that the 0 was really stored and is not just a missing key.
    EXPECT_EQ(Preferences::GetInt("MusicOn", 1), 0);
}

TEST_F(SoundSystemTest, TheQueueSpacesABurstOutAndDropsWhatIsLate) {
    StartUp();
    // With game time stopped, the queue must run on unscaled time.
    Time::SetScale(0);
    for (int i = 0; i < 8; ++i) Sounds().PlaySound(Beep);
    std::vector<int> heardInFrames;
    for (int frame = 1; frame <= 30; ++frame) {
        app.App().Step(0.04);
        if (!Listen().IsSilent()) heardInFrames.push_back(frame);
    }
    // Three frames of 0.04 seconds put 0.12 seconds between beeps. Four of the eight requests are
    // played; the others have waited too long and are dropped.
    EXPECT_THAT(heardInFrames, testing::ElementsAre(3, 6, 9, 12));
}

TEST_F(SoundSystemTest, ACombosPitchRisesBySemitones) {
    StartUp();
    Sounds().PlayComboSequenceSound(Beep, 7);
    // Seven semitones up multiply the pitch by 2^(7/12), about 1.498, so 1000 Hz becomes 1498 Hz.
    EXPECT_NEAR(Loudness::OfNext(0.08f).frequency, 1498, 15);
}

TEST_F(SoundSystemTest, ANewTrackWaitsForTheOldOneToFadeOut) {
    StartUp();
    Sounds().PlayMusic(Calm);
    // The undisturbed level, against which the fades below are measured.
    const float full = Listen().rms;
    Sounds().PlayMusic(Tense);
    app.RunFor(1.5);
    EXPECT_NEAR(Listen().rms / full, 0.6, 0.03);
    // Asked for in the middle of a fade, this does not begin again from full volume: the level
    // goes on from 0.6 to 0.22, and the waiting track still follows.
    Sounds().FadeOutMusic();
    app.RunFor(1.4);
    EXPECT_NEAR(Listen().rms / full, 0.22, 0.03);
    app.RunFor(0.3);
    EXPECT_NEAR(Listen().frequency, 700, 15);
    // The new track starts at full volume, without a fade-in.
    EXPECT_NEAR(Listen().rms / full, 1, 0.01);

    Sounds().PauseMusic();
    EXPECT_TRUE(Listen().IsSilent());
    Sounds().UnPauseMusic();
    EXPECT_FALSE(Listen().IsSilent());
    Sounds().StopMusic();
    Sounds().PlayMusic(Tense);
    EXPECT_TRUE(Listen().IsSilent()) << "the track last asked for is ignored";
}

TEST_F(SoundSystemTest, ASecondLayerObeysTheMusicSwitchAndFadesByItself) {
    StartUp();
    // The same track on both layers is refused, and nothing plays.
    Sounds().PlayMusic(Calm, Calm);
    EXPECT_TRUE(Listen().IsSilent());
    Sounds().PlayMusic(Calm, Tense);
    const float both = Listen().rms;
    Sounds().SetMusicOn(false);
    EXPECT_TRUE(Listen().IsSilent());
    Sounds().SetMusicOn(true);

    Sounds().FadeOutMusic(Tense);
    app.RunFor(3.3);
    EXPECT_NEAR(Listen().frequency, 400, 15);
    // Two equal tones of different pitch add up in power, so losing one leaves 1/√2, about 0.707,
    // of the loudness.
    EXPECT_NEAR(Listen().rms / both, 0.707, 0.05);
    Sounds().PlayMusic(Tense, Calm, true, false);
    // Four sources remain after repeated two-layer requests, so a new request does not add sources
    // of its own each time.
    EXPECT_EQ(World::FindAll<AudioSource>().size(), 4u);
}

TEST_F(SoundSystemTest, WhatIsNotDeclaredIsReportedAndTheQueueGoesOn) {
    StartUp();
    Sounds().PlayMusic(Music{7});
    Sounds().PlaySound(Sound::None);
    // This beep is queued behind the undeclared sound, whose failure must not block the queue.
    Sounds().PlaySound(Beep);
    app.RunFor(0.3);
    EXPECT_FALSE(Listen().IsSilent());
    EXPECT_THAT(app.Errors(), testing::ElementsAre("SoundSettings - Не найдена музыка типа 7!",
                                                   "SoundSettings - Не найден звук типа None!"));
}

TEST_F(SoundSystemTest, VolumesMapOntoDecibelsInAStraightLine) {
    AudioMixer& mixer = *Assets::Load<AudioMixer>("sounds/mixer/Main");
    // The range from 0 to 1 maps to -80 to 0 dB: 0.5 gives -80 + 0.5 * 80 = -40. Volumes outside
    // it are clamped first, so 2 acts as 1 and -1 as 0.
    for (const auto& [volume, decibels] : {std::pair{0.5f, -40.0f}, {2, 0}, {-1, -80}}) {
        AudioExtensions::SetVolume(mixer, "VolumeFX", volume);
        EXPECT_EQ(mixer.GetFloat("VolumeFX"), decibels);
        EXPECT_EQ(AudioExtensions::GetVolume(mixer, "VolumeFX"), std::clamp(volume, 0.0f, 1.0f));
    }
    EXPECT_EQ(AudioExtensions::GetVolume(mixer, "VolumeVoices"), 0);
}

}  // namespace
