#pragma once

#include <cstdint>

namespace BrevantCorp::Larchwood {

/// Code's say over a switch of the configuration.
enum class BooleanOverride : std::int32_t { NoOverride = 0, True = 1, False = 2 };

constexpr bool Overridden(bool configured, BooleanOverride by) {
    return by == BooleanOverride::NoOverride ? configured : by == BooleanOverride::True;
}

}  // namespace BrevantCorp::Larchwood
