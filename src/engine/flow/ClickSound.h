#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// For as long as it exists, every click on a button or toggle of any canvas plays its clip.
class ClickSound final : public Component {
public:
    static void Describe(TypeBuilder<ClickSound>& type);

private:
    void OnCreate() override;

    Ref<AudioClip> clip;
};

}  // namespace engine
