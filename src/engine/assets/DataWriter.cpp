/*
 * Builds a JSON document in place: each writer points at one value, which a Set or Make call
 * replaces outright, and the Add calls return writers for the parts.
 */
#include "engine/assets/DataWriter.h"

#include <nlohmann/json.hpp>

namespace engine {

void DataWriter::Set(bool flag) {
    *value = flag;
}

void DataWriter::Set(std::int64_t integer) {
    *value = integer;
}

void DataWriter::Set(double number) {
    *value = number;
}

void DataWriter::Set(const std::string& text) {
    *value = text;
}

void DataWriter::SetFloats(const float* floats, std::size_t count) {
    *value = Json::array_t(floats, floats + count);
}

void DataWriter::MakeArray() {
    *value = Json::array();
}

DataWriter DataWriter::AddElement() {
    // A value that is still null becomes a list here.
    return DataWriter(value->emplace_back());
}

void DataWriter::MakeObject() {
    *value = Json::object();
}

DataWriter DataWriter::AddMember(const std::string& name) {
    // Adding a name again returns the writer of the existing member.
    return DataWriter((*value)[name]);
}

}  // namespace engine
