#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "gdpanel/elements/GDPanelElementField.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {

/// A toggle that writes its field at every change.
class GDPanelElementBool final : public GDPanelElementField {
public:
    static void Describe(engine::TypeBuilder<GDPanelElementBool>& type);

    /// Ignores anything but a bool.
    void SetValue(const FieldValue& value) override;
    void SetValue(bool value);
    void ChangeValue() { _toggle->SetIsOn(!_toggle->IsOn()); }

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Callback<bool> ToggleListener();

    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Button> _editButton;
};

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
