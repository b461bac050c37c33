#pragma once

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/assets/DataWriter.h"
#include "engine/core/Callback.h"

namespace engine {

/// The description of `T`, built on first use from `T::Describe`. Defined in TypeBuilder.h.
template <class T>
const TypeInfo& TypeOf();

/// What can be done with a field of one C++ type.
struct ValueType {
    const std::type_info& id;
    void (*read)(const DataNode& node, void* value);
    /// Throws for what only data files can hold, such as references.
    void (*write)(DataWriter writer, const void* value);
    /// Set for a `Ref` to an asset class: gives the asset, or null.
    Object* (*asset)(const void* value);
};

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    std::string hint;
    bool isStatic = false;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    /// Values that tools attach to the member and look for.
    std::vector<std::any> marks;

    /// `instance` points at the class that declares the field.
    void* Address(void* instance) const { return locate(member, instance); }

    MemberPointer member;
    void* (*locate)(const MemberPointer& member, void* instance) = nullptr;
};

struct MethodInfo {
    std::string name;
    bool takesArgument = false;
    std::vector<std::any> marks;

    /// A call of the method on `target`. `argument` is read now, and needed only when the method takes one.
    Callback<> Bind(Object& target, const DataNode* argument = nullptr) const {
        return bind(member, target, argument);
    }

    MemberPointer member;
    Callback<> (*bind)(const MemberPointer& member, Object& target, const DataNode* argument) = nullptr;
};

/// The one description of a class, from which data is loaded, checked, wired and tweaked. An `instance`
/// here is always a pointer to exactly the described class.
class TypeInfo {
public:
    /// With the namespaces, joined by dots.
    std::string fullName;
    std::string name;
    const TypeInfo* base = nullptr;
    /// Members declared by this class; the inherited ones are in `base`.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Where tools offer the class.
    std::string menuPath;

    /// Components: lower orders are created, started and called first.
    int executionOrder = 0;
    /// Components: a bit for each `Hook` that the class overrides.
    unsigned hooks = 0;
    /// Components: at most one on an object.
    bool singlePerObject = false;
    /// Components: classes that must be on the same object.
    std::vector<const TypeInfo& (*)()> required;
    /// Assets: the ending of files that hold this class in a format of its own.
    std::string fileExtension;
    /// Assets: the folders whose files hold this class without naming it.
    std::vector<std::string> folders;

    bool IsA(const TypeInfo& other) const;
    /// False for a class that is abstract or has no constructor without arguments.
    bool CanCreate() const { return create != nullptr; }

    /// A new instance of this class, which must be or derive from `Base`.
    template <class Base>
    std::unique_ptr<Base> Create() const {
        return std::unique_ptr<Base>(static_cast<Base*>(CreateAs(TypeOf<Base>())));
    }

    /// Searches the bases too. Null when there is none.
    const MethodInfo* FindMethod(std::string_view name) const;

    /// Calls `visit(field, address)` for each field, the bases' first.
    template <class F>
    void ForEachField(void* instance, F&& visit) const {
        if (base) base->ForEachField(toBase(instance), visit);
        for (const FieldInfo& field : fields) visit(field, field.Address(instance));
    }

    /// Sets the fields that `node` names and leaves the rest. A member called "class" is passed over.
    void ReadFields(const DataNode& node, void* instance) const;
    void WriteFields(DataWriter writer, const void* instance) const;

private:
    template <class T>
    friend class TypeBuilder;

    void* CreateAs(const TypeInfo& wanted) const;

    void* (*create)() = nullptr;
    void* (*toBase)(void*) = nullptr;
    Object* (*toObject)(void*) = nullptr;
};

/// The `instance` pointer of an object for its own `Type()`.
template <class T>
void* InstanceOf(T& object) {
    return dynamic_cast<void*>(&object);
}

}  // namespace engine
