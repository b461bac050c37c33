/*
 * Chooses at compile time how a C++ type is read and written. `ValueTypeOf` wraps `ReadValue` and
 * `WriteValue` for one type into the untyped functions that a `FieldInfo` points at. Overloads
 * take the plain kinds, references and owned records, and a general template sorts the rest by a
 * chain of tests. Containers and records come back to these functions for their elements and
 * fields, so the kinds can be nested.
 */
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/assets/TypeInfo.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

/// How each kind of field is read from data and written back. Beside the kinds listed here, a field can be
/// a record (a class with `Describe`) or any class with a method `void Read(const DataNode&)`.
namespace engine {

// A declaration is enough here: `is_base_of` needs only the derived class to be complete.
class Asset;

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, double& value);
void ReadValue(const DataNode& node, std::string& value);
void ReadValue(const DataNode& node, Vec2& value);
/// One number stands for all three.
void ReadValue(const DataNode& node, Vec3& value);
void ReadValue(const DataNode& node, Vec4& value);
/// From Euler angles.
void ReadValue(const DataNode& node, Quat& value);

template <class V, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
// Deduces the arguments, so `std::vector<int>` matches `std::vector`. Only templates whose
// parameters are all types can be asked about.
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class V>
concept Described = requires {
    &V::Describe;
};

// Handed to the node as the test for a reference's target. The `static_cast` in `ReadValue` checks
// nothing itself and rests on this test.
template <class T>
bool IsKindOf(const Object& object) {
    return std::is_same_v<T, Object> || dynamic_cast<const T*>(std::addressof(object));
}

template <class T>
void ReadValue(const DataNode& node, Ref<T>& value) {
    if (node.IsNull()) {
        value = nullptr;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        value = static_cast<T&>(node.AsAsset(IsKindOf<T>, typeid(T)));
    } else {
        value = static_cast<T&>(node.AsSceneReference(IsKindOf<T>, typeid(T)));
    }
}

/// One of several record classes, named by the member "class".
template <class Base>
void ReadValue(const DataNode& node, std::unique_ptr<Base>& value) {
    const TypeInfo& type = node["class"].AsClass(TypeOf<Base>());
    if (!type.CanCreate()) node.Fail(type.name + " is abstract");
    // The old record is destroyed here, before the fields of the new one are read.
    value = type.template Create<Base>();
    // `value` points at the `Base` part, but `ReadFields` needs the address of the whole object,
    // which `InstanceOf` recovers. `Base` must have a virtual function for that.
    type.ReadFields(node, InstanceOf(*value));
}

// Taken by types without a closer overload above, which is why `bool` does not end up among the
// integers. The order of the tests matters: a class with its own `Read` uses it even if it also
// has `Describe`.
template <class V>
void ReadValue(const DataNode& node, V& value) {
    if constexpr (requires { value.Read(node); }) {
        value.Read(node);
    } else if constexpr (std::is_integral_v<V>) {
        // The range asked for is that of the type, 0 to 255 for `std::uint8_t`, but its upper end
        // is capped at `INT64_MAX`, which matters for `std::uint64_t`.
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<V>::max(), INT64_MAX);
        value = static_cast<V>(node.AsInteger(std::numeric_limits<V>::min(), max));
    } else if constexpr (std::is_enum_v<V>) {
        // A number need not be a member: generated enumerations are open.
        if (node.IsNumber()) {
            // Goes through the integer branch, so the number has to fit the underlying type.
            value = static_cast<V>(node.As<std::underlying_type_t<V>>());
            return;
        }
        for (const auto& member : EnumMembers(V{})) {
            if (member.name != node.AsString()) continue;
            value = member.value;
            return;
        }
        node.Fail("\"" + node.AsString() + "\" is no member of " + DottedName(typeid(V)));
    } else if constexpr (IsInstanceOf<V, std::vector>) {
        // A list in the data replaces the default list as a whole, whereas a record in the last
        // branch keeps the fields that the data leaves out.
        value.clear();
        for (std::size_t i = 0; i < node.ElementCount(); ++i) {
            value.push_back(node.Element(i).As<typename V::value_type>());
        }
    } else if constexpr (IsInstanceOf<V, std::map>) {
        value.clear();
        for (std::size_t i = 0; i < node.MemberCount(); ++i) {
            ReadValue(node.Member(i), value[node.MemberName(i)]);
        }
    } else if constexpr (IsInstanceOf<V, std::optional>) {
        value.reset();
        // Null leaves the optional empty; anything else is read into a fresh value.
        if (!node.IsNull()) ReadValue(node, value.emplace());
    } else {
        TypeOf<V>().ReadFields(node, &value);
    }
}

template <class V>
V DataNode::As() const {
    // Value-initialised, so that record fields which the data does not name have their defaults.
    V result{};
    ReadValue(*this, result);
    return result;
}

template <class V>
void WriteValue(DataWriter writer, const V& value) {
    // `bool` has to be caught before the integers, or it would be saved as 0 or 1, not as a truth
    // value.
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
        writer.Set(value);
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        // Enumerations are saved by number, which `ReadValue` accepts as well as a name.
        writer.Set(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        writer.Set(static_cast<double>(value));
    } else if constexpr (std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4>) {
        writer.SetFloats(&value.x, V::length());
    } else if constexpr (IsInstanceOf<V, std::vector>) {
        writer.MakeArray();
        for (const typename V::value_type& element : value) WriteValue(writer.AddElement(), element);
    } else if constexpr (IsInstanceOf<V, std::map>) {
        writer.MakeObject();
        for (const auto& [name, member] : value) WriteValue(writer.AddMember(name), member);
    } else if constexpr (Described<V>) {
        TypeOf<V>().WriteFields(writer, &value);
    } else {
        // Thrown at run time because `ValueTypeOf` instantiates this function even for kinds that
        // can only be read, such as `std::optional`.
        throw std::logic_error(DottedName(typeid(V)) + " cannot be saved");
    }
}

template <class V>
inline constexpr Object* (*AssetGetter)(const void*) = nullptr;
// A `Ref` to anything but an asset keeps the null getter above.
template <std::derived_from<Asset> T>
inline constexpr Object* (*AssetGetter<Ref<T>>)(const void*) =
    [](const void* value) -> Object* { return static_cast<const Ref<T>*>(value)->Get(); };

// Being inline, there is one object for each type in the whole program, whose address a
// `FieldInfo` can keep.
template <class V>
inline constexpr ValueType ValueTypeOf{
    typeid(V), [](const DataNode& node, void* value) { ReadValue(node, *static_cast<V*>(value)); },
    [](DataWriter writer, const void* value) { WriteValue(writer, *static_cast<const V*>(value)); },
    AssetGetter<V>};

}  // namespace engine
