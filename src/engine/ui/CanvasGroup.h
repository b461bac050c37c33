#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades or locks its object and everything below it. At alpha 0 they are not hit either.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type) {
        type.Field("alpha", &CanvasGroup::alpha).Min(0).Max(1);
        type.Field("interactable", &CanvasGroup::interactable);
        type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp(value, 0.f, 1.f); }
    /// Off: the controls are still hit, but take no clicks.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    /// Off: the finger passes through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
