/*
 * Wraps OpenAL, whose source and buffer calls act on the current context. Opening a device makes
 * its context current, and everything up to the destructor relies on its staying so. `MakeCurrent`
 * sets up speakers and loopback alike, and `AdoptIf` creates the object only on success, so that
 * sources are generated with a context in place. The object stores just the names of sources and
 * buffers; device and context are asked of the library when needed.
 */
#include "engine/audio/AudioDevice.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Synthesizer.h"

namespace engine {
namespace {

// Takes over `device` and closes it if no context can be made. The attributes are pairs ended by a
// 0 that is added here, so callers pass theirs without one.
bool MakeCurrent(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return false;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    return true;
}

/// The sound library and the system's sound layer write a line for every device that they fail to open;
/// whether the game has sound is said once, by `Audio`.
ALCdevice* OpenDefaultDeviceQuietly() {
    // The libraries write to the descriptor itself, so that is what gets redirected, for the whole
    // process while the device opens. Flushing first sends earlier output to the real stderr;
    // flushing again before the restore keeps the noise out of it.
    std::fflush(stderr);
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only if the original was saved, since it could not be restored otherwise.
    if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (nowhere >= 0) close(nowhere);
    return device;
}

ALCdevice* CurrentDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return AdoptIf(MakeCurrent(OpenDefaultDeviceQuietly(), {}));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // One float per sample matches the span that `Render` fills.
    const std::vector<ALCint> format = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,           ALC_FREQUENCY, SampleRate};
    return AdoptIf(MakeCurrent(alcLoopbackOpenDeviceSOFT(nullptr), format));
}

std::unique_ptr<AudioDevice> AudioDevice::AdoptIf(bool opened) {
    return std::unique_ptr<AudioDevice>(opened ? new AudioDevice() : nullptr);
}

AudioDevice::AudioDevice() {
    alGenSources(ChannelCount, channels);
}

// The order matters. OpenAL refuses to delete a buffer that a source still uses, so the sources go
// first. The device is looked up through the current context, so it is fetched before that is
// released. The context is destroyed before its device is closed.
AudioDevice::~AudioDevice() {
    alDeleteSources(ChannelCount, channels);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    ALCdevice* device = CurrentDevice();
    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

AudioDevice::Buffer AudioDevice::Upload(std::span<const float> samples) {
    // The name is generated straight into the list, from which the destructor deletes it.
    Buffer& buffer = buffers.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 SampleRate);
    return buffer;
}

void AudioDevice::Load(int channel, Buffer buffer, float offset) {
    // OpenAL rejects a new buffer on a source that is playing. The offset is set after the buffer
    // that it refers to, and takes effect at the next `Play`.
    alSourceStop(channels[channel]);
    alSourcei(channels[channel], AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(channels[channel], AL_SEC_OFFSET, offset);
}

void AudioDevice::Adjust(int channel, float gain, float pitch, bool loop) {
    alSourcef(channels[channel], AL_GAIN, gain);
    alSourcef(channels[channel], AL_PITCH, pitch);
    alSourcei(channels[channel], AL_LOOPING, loop);
}

void AudioDevice::Play(int channel) {
    alSourcePlay(channels[channel]);
}

void AudioDevice::Stop(int channel) {
    alSourceStop(channels[channel]);
}

bool AudioDevice::IsPlaying(int channel) const {
    // Stands if the query fails, so that the channel then counts as free.
    ALint state = AL_STOPPED;
    alGetSourcei(channels[channel], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioDevice::Render(std::span<float> samples) {
    // The library counts frames, and in mono a frame is one float, so the span's size is the right
    // number.
    alcRenderSamplesSOFT(CurrentDevice(), samples.data(), static_cast<ALCsizei>(samples.size()));
}

}  // namespace engine
