#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A value that rolls to each new target in unscaled time, for progress targets such as a bar or a text to
/// show. It rolls only while it is active, so a target set on a hidden screen is played once that shows.
class Progressor final : public Component {
public:
    static void Describe(TypeBuilder<Progressor>& type);

    /// What is shown right now, within the progressor's range.
    float Value() const { return Clamp(value, minValue, maxValue); }
    /// The same as a fraction of the range.
    float Progress() const;

    void SetValue(float newTarget);
    void InstantSetValue(float newValue);

    Event<> OnValueChanged;

private:
    void OnFrame() override;

    float minValue = 0;
    float maxValue = 100;
    /// Before a roll begins, and how long it takes.
    float delay = 0;
    float duration = 0.5f;

    float value = 0;
    float origin = 0;
    float target = 0;
    float elapsed = 0;
};

}  // namespace engine
