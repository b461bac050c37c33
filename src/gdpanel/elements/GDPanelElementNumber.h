#pragma once

#include "gdpanel/NumberFormat.h"
#include "gdpanel/elements/GDPanelElementInputField.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {

/// The row of a number field of type `T`.
template <class T>
class GDPanelElementNumber : public GDPanelElementInputField {
public:
    /// Ignores anything but a `T`.
    void SetValue(const FieldValue& value) override {
        if (const T* number = std::get_if<T>(&value)) SetValue(*number);
    }
    void SetValue(std::same_as<T> auto value) { GDPanelElementInputField::SetValue(value); }

    /// Throws for text that is no `T`, which leaves the field as it is and the editor open.
    void SaveValue(const std::string&) override {
        SetValue(NumberFormat::OfUser().Parse<T>(_inputField->GetText()));
        ShowEditPanel(false);
    }
};

class GDPanelElementInt final : public GDPanelElementNumber<std::int32_t> {};
class GDPanelElementUInt final : public GDPanelElementNumber<std::uint32_t> {};
class GDPanelElementLong final : public GDPanelElementNumber<std::int64_t> {};
class GDPanelElementFloat final : public GDPanelElementNumber<float> {};
class GDPanelElementDouble final : public GDPanelElementNumber<double> {};

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
