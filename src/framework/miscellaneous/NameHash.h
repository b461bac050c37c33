#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Kelvane::Miscellaneous {

/// The value of the enumeration member called `name`. Data stores these numbers, so the rule is
/// fixed for good. Member names are ASCII, where a byte and a UTF-16 code unit are the same.
constexpr std::int32_t NameHash(std::string_view name) {
    std::uint32_t lanes[2] = {5381, 5381};
    for (std::size_t i = 0; i < name.size(); ++i) {
        std::uint32_t& lane = lanes[i % 2];
        lane = ((lane << 5) + lane) ^ static_cast<unsigned char>(name[i]);
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

}  // namespace Kelvane::Miscellaneous
