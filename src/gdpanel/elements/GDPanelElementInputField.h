#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "gdpanel/elements/GDPanelElementField.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {

/// A value's text that the edit button turns into an input field. Finishing the edit saves.
class GDPanelElementInputField : public GDPanelElementField {
public:
    static void Describe(engine::TypeBuilder<GDPanelElementInputField>& type);

    /// Writes the field and shows the value, a number in the user's locale.
    void SetValue(const FieldValue& value) override;
    virtual void SaveValue(const std::string& text);

    void SwitchEditing() { ShowEditPanel(!_isEditingNow); }
    void ShowEditPanel(bool state);

protected:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> _editButton;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Text> _valueTmp;
    bool _isEditingNow = false;
};

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
