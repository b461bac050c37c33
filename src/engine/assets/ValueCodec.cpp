/*
 * Reads plain values and vectors, adding to what `DataNode` offers the rules of the target type,
 * such as the range of a float or the form of a colour.
 */
#include "engine/assets/ValueCodec.h"

#include <charconv>
#include <cmath>

namespace engine {

void ReadValue(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void ReadValue(const DataNode& node, float& value) {
    const double number = node.AsNumber();
    // Tested while still a double, as converting a number outside the range of float is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) node.Fail("the number is too large");
    value = static_cast<float>(number);
}

void ReadValue(const DataNode& node, double& value) {
    value = node.AsNumber();
}

void ReadValue(const DataNode& node, std::string& value) {
    value = node.AsString();
}

void ReadValue(const DataNode& node, Vec2& value) {
    node.AsFloats(&value.x, 2);
}

void ReadValue(const DataNode& node, Vec3& value) {
    if (node.IsNumber()) {
        value = Vec3(node.As<float>());
    } else {
        node.AsFloats(&value.x, 3);
    }
}

void ReadValue(const DataNode& node, Vec4& value) {
    if (!node.IsString()) return node.AsFloats(&value.x, 4);

    const std::string& text = node.AsString();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // `from_chars` stops at the first character that is no hex digit, so reaching `end` proves
    // that all of them were.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        node.Fail("expected a colour such as \"#ff8000\"");
    }
    // Without alpha the colour is opaque: "#ff8000" gives 0xff8000, then 0xff8000ff, and so about
    // (1, 0.5, 0, 1).
    if (text.size() == 7) bits = bits << 8 | 0xff;
    value = Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

void ReadValue(const DataNode& node, Quat& value) {
    Vec3 angles;
    node.AsFloats(&angles.x, 3);
    value = FromEuler(angles);
}

}  // namespace engine
