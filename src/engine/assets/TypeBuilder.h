#pragma once

#include <cstddef>

#include "engine/assets/ValueCodec.h"
#include "engine/core/ObjectMemory.h"

namespace engine {

class Component;

/// The bits of the hooks that component class `T` overrides. Defined in Component.h.
template <class T>
unsigned HooksOf();

/// Refines the field just described.
class FieldBuilder {
public:
    explicit FieldBuilder(FieldInfo& field) : field(field) {}

    /// Data outside the bounds is an error. For a vector or a list they hold for every number in it.
    FieldBuilder& Min(double min);
    FieldBuilder& Max(double max);
    FieldBuilder& Hint(std::string_view hint);
    FieldBuilder& Mark(std::any mark);

private:
    FieldInfo& field;
};

/// Refines the method just described.
class MethodBuilder {
public:
    explicit MethodBuilder(MethodInfo& method) : method(method) {}

    MethodBuilder& Mark(std::any mark);

private:
    MethodInfo& method;
};

FieldBuilder AddField(TypeInfo& type, std::string_view name, const ValueType& valueType, MemberPointer member,
                      decltype(FieldInfo::locate) locate);
MethodBuilder AddMethod(TypeInfo& type, std::string_view name, bool takesArgument, MemberPointer member,
                        decltype(MethodInfo::bind) bind);
void NameType(TypeInfo& type, const std::type_info& id);

/// Handed to `static void T::Describe(TypeBuilder<T>&)`. A class that adds nothing to its base needs no
/// `Describe`; one that has its own names its base with `Base`, unless that is `Component` or `Asset`.
template <class T>
class TypeBuilder {
public:
    template <class B>
    void Base() {
        info.base = &TypeOf<B>();
        info.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
    }

    template <class V, class Class>
    FieldBuilder Field(std::string_view name, V Class::*member) {
        return AddField(info, name, ValueTypeOf<V>, MemberPointer(member),
                        [](const MemberPointer& pointer, void* instance) -> void* {
                            return &(static_cast<T*>(instance)->*pointer.As<V Class::*>());
                        });
    }

    /// A static field.
    template <class V>
    FieldBuilder Field(std::string_view name, V* variable) {
        const FieldBuilder field =
            AddField(info, name, ValueTypeOf<V>, MemberPointer(variable),
                     [](const MemberPointer& pointer, void*) -> void* { return pointer.As<V*>(); });
        info.fields.back().isStatic = true;
        return field;
    }

    /// A method that data may call. It takes nothing, or one value that a field could hold.
    template <class Result, class Class>
    MethodBuilder Method(std::string_view name, Result (Class::*method)()) {
        return AddMethod(info, name, false, MemberPointer(method),
                         [](const MemberPointer& pointer, Object& target, const DataNode*) {
                             return Callback<>(static_cast<T*>(&target), pointer.As<Result (Class::*)()>());
                         });
    }

    template <class Result, class Class, class Argument>
    MethodBuilder Method(std::string_view name, Result (Class::*method)(Argument)) {
        return AddMethod(info, name, true, MemberPointer(method),
                         [](const MemberPointer& pointer, Object& target, const DataNode* argument) {
                             auto bound = [self = static_cast<T*>(&target),
                                           call = pointer.As<Result (Class::*)(Argument)>(),
                                           value = argument->As<std::decay_t<Argument>>()] {
                                 (self->*call)(value);
                             };
                             return Callback<>(&target, std::move(bound));
                         });
    }

    /// A static method.
    template <class Result>
    MethodBuilder Method(std::string_view name, Result (*function)()) {
        return AddMethod(info, name, false, MemberPointer(function),
                         [](const MemberPointer& pointer, Object&, const DataNode*) {
                             return Callback<>(pointer.As<Result (*)()>());
                         });
    }

    /// Not inherited.
    void ExecutionOrder(int order) { info.executionOrder = order; }
    void Menu(std::string_view path) { info.menuPath = path; }
    void SinglePerObject() { info.singlePerObject = true; }
    void FileExtension(std::string_view extension) { info.fileExtension = extension; }
    void Folder(std::string_view folder) { info.folders.emplace_back(folder); }

    template <class Other>
    void Requires() {
        info.required.push_back(&TypeOf<Other>);
    }

    static TypeInfo Build() {
        TypeBuilder builder;
        TypeInfo& info = builder.info;
        NameType(info, typeid(T));
        if constexpr (std::is_base_of_v<Object, T>) {
            static_assert(alignof(T) <= alignof(std::max_align_t), "objects are kept at the usual alignment");
            // Each described class keeps its objects together.
            if constexpr (std::is_default_constructible_v<T>) {
                info.create = []() -> void* { return ObjectMemory::Make<T>(&TypeOf<T>()); };
            }
            info.toObject = [](void* instance) -> Object* { return static_cast<T*>(instance); };
        } else if constexpr (std::is_default_constructible_v<T>) {
            info.create = []() -> void* { return new T(); };
        }
        if constexpr (DerivesFrom<Component>) {
            builder.template Base<Component>();
            info.hooks = HooksOf<T>();
        }
        if constexpr (DerivesFrom<Asset>) builder.template Base<Asset>();
        builder.Apply(&T::Describe);
        return std::move(info);
    }

private:
    template <class B>
    static constexpr bool DerivesFrom = std::is_base_of_v<B, T> && !std::is_same_v<B, T>;

    /// A `Describe` that `T` only inherits tells which class its base is.
    template <class Describer>
    void Apply([[maybe_unused]] void (*describe)(TypeBuilder<Describer>&)) {
        if constexpr (std::is_same_v<Describer, T>) {
            describe(*this);
        } else {
            Base<Describer>();
        }
    }

    TypeInfo info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = TypeBuilder<T>::Build();
    return info;
}

}  // namespace engine
