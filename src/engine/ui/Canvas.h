#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The root of an interface hierarchy. It covers the screen wherever its object stands, also below another
/// canvas. A disabled canvas is neither drawn nor hit.
class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// Higher orders lie on top; among equals, the one enabled last.
    int SortingOrder() const { return sortingOrder; }
    /// From the object's `CanvasScaler`; without one, as from a scaler with its defaults.
    float PixelsPerUnit() const;
    /// The screen in canvas units.
    Vec2 Extent() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int sortingOrder = 0;
};

}  // namespace engine
