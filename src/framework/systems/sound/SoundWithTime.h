#pragma once

#include "framework/systems/sound/Sound.h"

namespace Kelvane::Systems::Sound {

/// A request for an effect that waits in the queue.
struct SoundWithTime {
    SoundWithTime(Sound sound, double time) : sound(sound), time(time) {}
    explicit SoundWithTime(Sound sound) : sound(sound), unscaled(true) {}

    Sound sound;
    /// The unscaled time of the request.
    double time = 0;
    /// Played however late its turn comes.
    bool unscaled = false;
};

}  // namespace Kelvane::Systems::Sound
