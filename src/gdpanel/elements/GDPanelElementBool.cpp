/*
 * Keeps a bool field and its toggle in step. The edit button flips the toggle, the toggle's change
 * event calls SetValue, and that writes the field through the base class before it sets the
 * toggle. Both listeners are added on enabling and removed on disabling.
 */
#include "gdpanel/elements/GDPanelElementBool.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {

void GDPanelElementBool::Describe(engine::TypeBuilder<GDPanelElementBool>& type) {
    type.Base<GDPanelElementField>();
    type.Field("_toggle", &GDPanelElementBool::_toggle);
    type.Field("_editButton", &GDPanelElementBool::_editButton);
}

void GDPanelElementBool::SetValue(const FieldValue& value) {
    if (const bool* state = std::get_if<bool>(&value)) SetValue(*state);
}

void GDPanelElementBool::SetValue(bool value) {
    // The call has to be qualified: a plain SetValue would pick this overload again and recurse
    // without end.
    GDPanelElementField::SetValue(value);
    _toggle->SetIsOn(value);
}

void GDPanelElementBool::OnEnable() {
    _toggle->OnValueChanged.Add(ToggleListener());
    _editButton->OnClick.Add(this, &GDPanelElementBool::ChangeValue);
}

void GDPanelElementBool::OnDisable() {
    _toggle->OnValueChanged.Remove(ToggleListener());
    _editButton->OnClick.Remove(this, &GDPanelElementBool::ChangeValue);
}

engine::Callback<bool> GDPanelElementBool::ToggleListener() {
    // The type of the pointer selects the bool overload of SetValue.
    void (GDPanelElementBool::*const setBool)(bool) = &GDPanelElementBool::SetValue;
    return {this, setBool};
}

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
