/*
 * Copies values between a FieldValue and the raw memory of a described field, with an exact type
 * match in both directions. ReadField tries the variant's alternatives in turn until one fits the
 * field's type. SetValue looks the field up by its stored name at each write, so the row has to be
 * initialized first.
 */
#include "gdpanel/elements/GDPanelElementField.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {
namespace {

template <std::size_t Index = 0>
FieldValue ReadAs(const std::type_info& type, const void* address) {
    if constexpr (Index < std::variant_size_v<FieldValue>) {
        using T = std::variant_alternative_t<Index, FieldValue>;
        // Only the chosen branch is evaluated, so the address is not read as a wrong type. For
        // std::uint32_t three alternatives fail and the fourth is read.
        return type == typeid(T) ? FieldValue(*static_cast<const T*>(address))
                                 : ReadAs<Index + 1>(type, address);
    } else {
        throw std::invalid_argument("a row cannot hold a " + engine::DottedName(type));
    }
}

}  // namespace

FieldValue ReadField(const engine::FieldInfo& field, const void* address) {
    return ReadAs(field.type->id, address);
}

void GDPanelElementField::SetValue(const FieldValue& value) {
    engine::Object& origin = *_originObj;
    origin.Type().ForEachField(engine::InstanceOf(origin),
                               [&](const engine::FieldInfo& field, void* address) {
                                   if (field.name != _attributeSource) return;
                                   const auto write = [&]<class T>(const T& typed) {
                                       // Nothing is converted: a std::int32_t meant for a float
                                       // field throws before the memory is touched.
                                       if (field.type->id != typeid(T))
                                           throw std::invalid_argument(field.name + " is of another type");
                                       *static_cast<T*>(address) = typed;
                                   };
                                   std::visit(write, value);
                               });
}

void GDPanelElementField::InitAndSetValue(const std::string& description, const FieldValue& value,
                                          engine::Object& mono, const std::string& fieldName) {
    Initialization(description, mono, fieldName);
    // This call is virtual, so a derived row also shows the value. It relies on the object and
    // name stored just before.
    SetValue(value);
}

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
