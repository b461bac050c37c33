/*
 * Records what a class describes about itself in its TypeInfo. AddField and AddMethod append an
 * entry and return a builder that holds a reference to it, so chained calls refine the stored
 * entry and not a copy.
 */
#include "engine/assets/TypeBuilder.h"

namespace engine {

FieldBuilder& FieldBuilder::Min(double min) {
    field.min = min;
    return *this;
}

FieldBuilder& FieldBuilder::Max(double max) {
    field.max = max;
    return *this;
}

FieldBuilder& FieldBuilder::Hint(std::string_view hint) {
    field.hint = hint;
    return *this;
}

FieldBuilder& FieldBuilder::Mark(std::any mark) {
    // Marks add up, while a repeated Min, Max or Hint replaces the earlier one.
    field.marks.push_back(std::move(mark));
    return *this;
}

MethodBuilder& MethodBuilder::Mark(std::any mark) {
    method.marks.push_back(std::move(mark));
    return *this;
}

FieldBuilder AddField(TypeInfo& type, std::string_view name, const ValueType& valueType, MemberPointer member,
                      decltype(FieldInfo::locate) locate) {
    // TypeBuilder sets `isStatic` on the last entry, so a new field must go to the end.
    FieldInfo& field = type.fields.emplace_back();
    field.name = name;
    field.type = &valueType;
    field.member = member;
    field.locate = locate;
    return FieldBuilder(field);
}

MethodBuilder AddMethod(TypeInfo& type, std::string_view name, bool takesArgument, MemberPointer member,
                        decltype(MethodInfo::bind) bind) {
    MethodInfo& method = type.methods.emplace_back();
    method.name = name;
    method.takesArgument = takesArgument;
    method.member = member;
    method.bind = bind;
    return MethodBuilder(method);
}

void NameType(TypeInfo& type, const std::type_info& id) {
    type.fullName = DottedName(id);
    // Searching backwards from the "<" skips dots in template arguments: "a.List<a.Item>" gives
    // "List<a.Item>". Without a "<" the search starts at the end, and without a dot npos + 1 is 0,
    // which keeps the full name.
    type.name = type.fullName.substr(type.fullName.rfind('.', type.fullName.find('<')) + 1);
}

}  // namespace engine
