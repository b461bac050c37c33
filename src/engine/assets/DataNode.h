#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/Json.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

/// A mistake in a data file. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `DataError` for text that is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text, const std::string& file);

/// The document being read.
struct DataSource {
    std::string file;
    const Json& root;
    /// The object whose component is being read: references to scene objects start from it.
    GameObject* holder = nullptr;
};

/// One value of a document, valid while that is being read. Asking it for something it is not throws
/// `DataError`.
class DataNode {
public:
    using Filter = bool (*)(const Object&);

    explicit DataNode(const DataSource& source) : DataNode(source, source.root) {}
    DataNode(const DataSource& source, const Json& value) : source(&source), value(&value) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    double AsNumber() const;
    const std::string& AsString() const;
    /// Fills `count` floats from an array of exactly that many numbers.
    void AsFloats(float* floats, std::size_t count) const;

    std::size_t ElementCount() const;
    DataNode Element(std::size_t index) const;

    std::size_t MemberCount() const;
    const std::string& MemberName(std::size_t index) const;
    DataNode Member(std::size_t index) const;
    bool Has(std::string_view name) const;
    DataNode operator[](std::string_view name) const;
    /// Fails for a member with any other name.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// The asset at this path. `expected` only names the class in messages.
    Object& AsAsset(Filter accepts, const std::type_info& expected) const;
    /// The scene object or component that this reference names (see docs/data.md).
    Object& AsSceneReference(Filter accepts, const std::type_info& expected) const;
    /// The registered class of this name, which must be or derive from `base`.
    const TypeInfo& AsClass(const TypeInfo& base) const;

    /// Reads the fields of a record, or any other value that a field can hold. Needs TypeBuilder.h.
    template <class V>
    V As() const;

    const Json& Raw() const { return *value; }
    const DataSource& Source() const { return *source; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const DataSource* source;
    const Json* value;
};

}  // namespace engine
