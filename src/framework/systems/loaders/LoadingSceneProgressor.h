/*
 * Keeps one shared loading value and tells the listeners about it on each write, including the
 * reset to 0 in Initialize and writes that change nothing.
 */
#pragma once

#include <algorithm>

#include "engine/core/Event.h"
#include "framework/miscellaneous/Singleton.h"

namespace Kelvane::Systems::LoadersScenes {

/// Holds the value of the loading bar, 0..1.
class LoadingSceneProgressor final : public Miscellaneous::Singleton<LoadingSceneProgressor> {
public:
    void Initialize() override { SetProgress(0); }

    float GetProgress() const { return progress; }
    void AddProgress(float value) { SetProgress(progress + value); }
    void SetProgress(float value) {
        // Sums past the end are cut: 0.9 plus 0.2 gives exactly 1, which a listener can test for
        // equality.
        progress = std::clamp(value, 0.0f, 1.0f);
        OnProgressChanged.Invoke(progress);
    }

    engine::Event<float> OnProgressChanged;

private:
    void OnDestroy() override { OnProgressChanged.Clear(); }

    float progress = 0;
};

}  // namespace Kelvane::Systems::LoadersScenes
