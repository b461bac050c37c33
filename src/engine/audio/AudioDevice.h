#pragma once

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// The sound library's mixer: a fixed number of channels that play mono buffers. Its output is
/// limited, so that any number of sounds at once stays within range. One device is open at a time.
class AudioDevice {
public:
    using Buffer = unsigned;
    static constexpr int ChannelCount = 32;

    /// Null when the machine has no sound output.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when `Render` asks it to. Null when the library has none.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The buffer lasts as long as the device.
    Buffer Upload(std::span<const float> samples);

    /// Stops the channel and puts `buffer` on it, `offset` seconds in, ready for `Play`.
    void Load(int channel, Buffer buffer, float offset);
    void Adjust(int channel, float gain, float pitch, bool loop);
    void Play(int channel);
    void Stop(int channel);
    bool IsPlaying(int channel) const;

    /// Mixes the next mono samples of a loopback device.
    void Render(std::span<float> samples);

private:
    /// Takes over the library's current context.
    AudioDevice();
    /// Null unless the library could be set up.
    static std::unique_ptr<AudioDevice> AdoptIf(bool opened);

    unsigned channels[ChannelCount] = {};
    std::vector<Buffer> buffers;
};

}  // namespace engine
