/*
 * Shows a field's value as text and swaps that text for an input field during an edit. The edit
 * button switches between the two. The end of an edit leads to SaveValue and on to SetValue, which
 * writes the field and refreshes both texts, after which the plain text returns.
 */
#include "gdpanel/elements/GDPanelElementInputField.h"

#include "engine/ui/Layout.h"
#include "gdpanel/NumberFormat.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {
namespace {

struct TextForm {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(bool state) const { return state ? "True" : "False"; }
    // Strings and bools have exact overloads that win over this template, so what arrives here is
    // one of the five number types.
    std::string operator()(auto number) const { return NumberFormat::OfUser().Format(number); }
};

}  // namespace

void GDPanelElementInputField::Describe(engine::TypeBuilder<GDPanelElementInputField>& type) {
    type.Base<GDPanelElementField>();
    type.Field("_editButton", &GDPanelElementInputField::_editButton);
    type.Field("_inputField", &GDPanelElementInputField::_inputField);
    type.Field("_valueTmp", &GDPanelElementInputField::_valueTmp);
}

void GDPanelElementInputField::SetValue(const FieldValue& value) {
    // The write comes first: if it throws, neither text is changed.
    GDPanelElementField::SetValue(value);
    const std::string text = std::visit(TextForm{}, value);
    _inputField->SetText(text);
    _valueTmp->SetText(text);
}

void GDPanelElementInputField::SaveValue(const std::string& text) {
    SetValue(text);
    // Reached only after a successful write, so a value that is refused does not close the editor.
    ShowEditPanel(false);
}

void GDPanelElementInputField::ShowEditPanel(bool state) {
    _isEditingNow = state;
    _valueTmp->Owner().SetActive(!state);
    _inputField->Owner().SetActive(state);
    if (state) _inputField->Activate();

    // The swap can change the row's size, so the row is laid out first and then the parent that
    // contains it.
    engine::Layout::Rebuild(Owner());
    if (const engine::Ref<engine::GameObject> group = Owner().Parent()) engine::Layout::Rebuild(*group);
}

void GDPanelElementInputField::OnEnable() {
    _editButton->OnClick.Add(this, &GDPanelElementInputField::SwitchEditing);
    _inputField->OnEndEdit.Add(this, &GDPanelElementInputField::SaveValue);
}

void GDPanelElementInputField::OnDisable() {
    _editButton->OnClick.Remove(this, &GDPanelElementInputField::SwitchEditing);
    _inputField->OnEndEdit.Remove(this, &GDPanelElementInputField::SaveValue);
}

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
