#pragma once

#include <cstdint>
#include <variant>

#include "gdpanel/elements/GDPanelElement.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {

using FieldValue = std::variant<std::int32_t, float, bool, std::uint32_t, double, std::int64_t, std::string>;

/// The value at a field's address. Throws for a field of a type that no `FieldValue` holds.
FieldValue ReadField(const engine::FieldInfo& field, const void* address);

/// A row bound to a field of a live object.
class GDPanelElementField : public GDPanelElement {
public:
    static void Describe(engine::TypeBuilder<GDPanelElementField>& type) { type.Base<GDPanelElement>(); }

    /// Writes the field. Throws when the object is gone or the value is not of the field's type.
    virtual void SetValue(const FieldValue& value);

    void InitAndSetValue(const std::string& description, const FieldValue& value, engine::Object& mono,
                         const std::string& fieldName);

protected:
    GDPanelElementField() = default;
};

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
