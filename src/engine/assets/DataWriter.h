#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Json.h"

namespace engine {

/// Fills one value of a document. A writer of a part is valid until the next part is added beside it.
class DataWriter {
public:
    explicit DataWriter(Json& value) : value(&value) {}

    void Set(bool flag);
    void Set(std::int64_t integer);
    void Set(double number);
    void Set(const std::string& text);
    void SetFloats(const float* floats, std::size_t count);

    void MakeArray();
    DataWriter AddElement();
    void MakeObject();
    DataWriter AddMember(const std::string& name);

private:
    Json* value;
};

}  // namespace engine
