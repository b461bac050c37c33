/*
 * Walks class descriptions to move data in and out of instances held as `void*`. Reading goes by
 * the members of the data and looks each one up among the fields, while writing goes by the
 * fields. Both reach inherited fields through `ForEachField`, which converts the pointer for each
 * base on the way.
 */
#include "engine/assets/TypeInfo.h"

#include <fmt/core.h>

namespace engine {

namespace {

// A bound on a field holding an array applies to each number in it, at any depth: with a minimum
// of 1, `[2, 0, 5]` fails on the 0. Strings and other kinds pass unchecked.
void CheckBounds(const DataNode& node, const FieldInfo& field) {
    if (node.IsArray()) {
        for (std::size_t i = 0; i < node.ElementCount(); ++i) CheckBounds(node.Element(i), field);
    } else if (node.IsNumber()) {
        // Compared as floats, so that a bound written as 0.1f admits the data's 0.1.
        const auto number = static_cast<float>(node.AsNumber());
        const auto min = static_cast<float>(field.min), max = static_cast<float>(field.max);
        if (number < min) node.Fail(fmt::format("must be at least {}", min));
        if (number > max) node.Fail(fmt::format("must be at most {}", max));
    }
}

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base && base->IsA(other));
}

// The class's own methods come first, so one that repeats a name of its base hides it.
const MethodInfo* TypeInfo::FindMethod(std::string_view wanted) const {
    for (const MethodInfo& method : methods) {
        if (method.name == wanted) return &method;
    }
    return base ? base->FindMethod(wanted) : nullptr;
}

void TypeInfo::ReadFields(const DataNode& node, void* instance) const {
    for (std::size_t i = 0; i < node.MemberCount(); ++i) {
        const std::string& key = node.MemberName(i);
        if (key == "class") continue;

        const DataNode value = node.Member(i);
        bool known = false;
        ForEachField(instance, [&](const FieldInfo& field, void* address) {
            // The walk goes on after a match, so a name declared by both a class and its base sets
            // both fields.
            if (field.name != key) return;
            field.type->read(value, address);
            CheckBounds(value, field);
            known = true;
        });
        if (!known) value.Fail(name + " has no such field");
    }
}

void TypeInfo::WriteFields(DataWriter writer, const void* instance) const {
    writer.MakeObject();
    // The cast only satisfies `ForEachField`; the visitor takes the address as const again.
    ForEachField(const_cast<void*>(instance), [&](const FieldInfo& field, const void* address) {
        field.type->write(writer.AddMember(field.name), address);
    });
}

void* TypeInfo::CreateAs(const TypeInfo& wanted) const {
    if (!create || !IsA(wanted)) throw std::logic_error(fullName + " cannot be created as a " + wanted.name);
    void* instance = create();
    // Must come before the loop, because `toObject` expects a pointer to this class and the loop
    // turns it into one to a base.
    if (toObject) toObject(instance)->type = this;
    // A base may lie at another address within the object, so the pointer is converted one level
    // at a time. The `IsA` test above ensures that the walk meets `wanted` before it runs out of
    // bases.
    for (const TypeInfo* type = this; type != &wanted; type = type->base) instance = type->toBase(instance);
    return instance;
}

}  // namespace engine
