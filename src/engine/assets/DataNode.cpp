/*
 * Gives checked access to a parsed JSON document, with errors that tell where the offending value
 * lies. Each node is a pair of pointers, to the source and to one value, so both must outlive it.
 * Accessors test the kind of the value first and end in Fail on a mismatch, which searches the
 * document from its root to name the place. Lookups of assets, scene objects and classes go on
 * from the text that AsString returns.
 */
#include "engine/assets/DataNode.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneReference.h"

namespace engine {

namespace {

// Also bounds the recursion of FindPlace over parsed documents.
constexpr int MaxDepth = 100;

/// Finds where `wanted` lies below `at`. Only failures pay for knowing their place.
bool FindPlace(const Json& at, const Json& wanted, std::string& place) {
    // Compares addresses, not contents, so an equal value elsewhere in the document is not
    // mistaken for this one.
    if (&at == &wanted) return true;
    if (!at.is_structured()) return false;

    for (const auto& [key, part] : at.items()) {
        if (!FindPlace(part, wanted, place)) continue;
        // A list entry is shown by its "name" if it has one, else by its index. Parts are put in
        // front as the recursion returns: "speed" in the entry "arm" of "bones" becomes
        // ".bones[arm].speed".
        const bool named = part.is_object() && part.contains("name") && part["name"].is_string();
        place.insert(
            0, at.is_object() ? "." + key : "[" + (named ? part["name"].get<std::string>() : key) + "]");
        return true;
    }
    return false;
}

// Returns the plain vector beneath the ordered object, whose own `at` looks up keys, so that
// `at(index)` means a position.
const Json::object_t::Container& MembersOf(const DataNode& node) {
    if (!node.IsObject()) node.Fail("expected an object");
    return node.Raw().get_ref<const Json::object_t&>();
}

}  // namespace

Json ParseJson(std::string_view text, const std::string& file) {
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        // Thrown while parsing, so the rest of the text is not read. It is no Json::exception and
        // passes the handler below unchanged.
        if (depth > MaxDepth) throw DataError(file + ": nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        // Leave out the library's "[json.exception.parse_error.101] ".
        const std::string_view message = error.what();
        // With no space in the message, `find` gives npos, and npos + 1 wraps to 0: the whole
        // message is kept.
        throw DataError(fmt::format("{}: {}", file, message.substr(message.find(' ') + 1)));
    }
}

bool DataNode::IsNull() const {
    return value->is_null();
}

bool DataNode::IsNumber() const {
    return value->is_number();
}

bool DataNode::IsString() const {
    return value->is_string();
}

bool DataNode::IsArray() const {
    return value->is_array();
}

bool DataNode::IsObject() const {
    return value->is_object();
}

bool DataNode::AsBool() const {
    if (!value->is_boolean()) Fail("expected true or false");
    return value->get<bool>();
}

std::int64_t DataNode::AsInteger(std::int64_t min, std::int64_t max) const {
    // A number written as 3.0 is stored as floating point and is refused.
    if (!value->is_number_integer()) Fail("expected a whole number");
    const auto integer = value->get<std::int64_t>();
    // Values above the signed range turn negative on conversion: 18446744073709551615 would arrive
    // as -1 and could pass a range that includes it.
    const bool wrapped = value->is_number_unsigned() && integer < 0;
    if (wrapped || integer < min || integer > max)
        Fail(fmt::format("expected a number from {} to {}", min, max));
    return integer;
}

double DataNode::AsNumber() const {
    // Whole numbers are accepted too and converted.
    if (!IsNumber()) Fail("expected a number");
    return value->get<double>();
}

const std::string& DataNode::AsString() const {
    if (!IsString()) Fail("expected a text");
    return value->get_ref<const std::string&>();
}

void DataNode::AsFloats(float* floats, std::size_t count) const {
    // The exact count keeps the loop within the caller's buffer and leaves no float unset.
    if (!IsArray() || value->size() != count) Fail(fmt::format("expected a list of {} numbers", count));
    for (std::size_t i = 0; i < count; ++i) ReadValue(Element(i), floats[i]);
}

std::size_t DataNode::ElementCount() const {
    if (!IsArray()) Fail("expected a list");
    return value->size();
}

DataNode DataNode::Element(std::size_t index) const {
    // The check must come first, because indexing a constant JSON list does not test its bounds.
    // Index 2 in a list of two asks for at least 3 entries.
    if (index >= ElementCount()) Fail(fmt::format("expected at least {} entries", index + 1));
    return {*source, (*value)[index]};
}

std::size_t DataNode::MemberCount() const {
    return MembersOf(*this).size();
}

const std::string& DataNode::MemberName(std::size_t index) const {
    // A position past the end throws std::out_of_range, not DataError.
    return MembersOf(*this).at(index).first;
}

DataNode DataNode::Member(std::size_t index) const {
    return {*source, MembersOf(*this).at(index).second};
}

bool DataNode::Has(std::string_view name) const {
    return std::ranges::any_of(MembersOf(*this), [&](const auto& member) { return member.first == name; });
}

DataNode DataNode::operator[](std::string_view name) const {
    for (const auto& [key, member] : MembersOf(*this)) {
        if (key == name) return {*source, member};
    }
    // Optional members need a call to Has first. Fail does not return, so no value is needed after
    // it.
    Fail(fmt::format("\"{}\" is missing", name));
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [key, member] : MembersOf(*this)) {
        // Fails on the member's own node, so that the message's place includes the unknown name.
        if (std::ranges::find(names, key) == names.end()) DataNode(*source, member).Fail("unknown member");
    }
}

Object& DataNode::AsAsset(Filter accepts, const std::type_info& expected) const {
    const std::string& path = AsString();
    // Checked here so that a missing file is reported at the place that refers to it. Mistakes
    // inside the other file are reported by its own loading.
    if (!Assets::Get().Contains(path)) Fail("there is no file " + Assets::FileName(path));
    Asset& asset = Assets::Get().LoadAny(path);
    if (!accepts(asset)) Fail(fmt::format("{} is not a {}", path, DottedName(expected)));
    return asset;
}

Object& DataNode::AsSceneReference(Filter accepts, const std::type_info& expected) const {
    // References are resolved starting from the holder, so without one there is nothing to search
    // from.
    if (!source->holder) Fail("an asset cannot refer to a scene object");
    Object* target = ResolveSceneReference(*source->holder, AsString(), accepts);
    if (!target) Fail(fmt::format("\"{}\" leads to no {}", AsString(), DottedName(expected)));
    return *target;
}

const TypeInfo& DataNode::AsClass(const TypeInfo& base) const {
    const TypeInfo* type = Application::Get().Types().Find(AsString());
    if (!type) Fail(fmt::format("unknown class \"{}\"", AsString()));
    if (!type->IsA(base)) Fail(fmt::format("{} is not a {}", type->name, base.name));
    return *type;
}

void DataNode::Fail(std::string_view problem) const {
    std::string place;
    // The place stays empty for the root itself, and the message then has just the file and the
    // problem.
    FindPlace(source->root, *value, place);
    // The first part has no parent to be separated from: ".bones[arm]" becomes "bones[arm]".
    if (place.starts_with('.')) place.erase(0, 1);
    throw DataError(fmt::format("{}: {}{}{}", source->file, place, place.empty() ? "" : ": ", problem));
}

}  // namespace engine
