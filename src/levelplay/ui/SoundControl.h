#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

/// Keeps the player's sound choice, applies it to the master volume, and silences the game during an ad.
class SoundControl final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SoundControl>& type);

    /// The player's choice, 1 unless switched off.
    static bool IsSoundOn();

    void SoundOn();
    void SoundOff();
    /// Applies the stored choice.
    void UpdateListenerState();
    /// Leaves the stored choice as it is.
    void DisableListener();

private:
    void OnStart() override;
    void OnDestroy() override;

    /// On means that the sound is off.
    engine::Ref<engine::Toggle> uIToggle;
};
