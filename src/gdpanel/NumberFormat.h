#pragma once

#include <string>
#include <string_view>

namespace Gameplay::GdPanel {

/// Writes and reads the panel's five number types with one culture's separators.
struct NumberFormat {
    /// The separators of the locale that the environment names. The program's own locale stays as it is.
    static NumberFormat OfUser();

    /// The shortest text that reads back as the same value.
    template <class T>
    std::string Format(T value) const;

    /// Accepts white space around and a sign; for floating-point types also group separators, the decimal
    /// separator and an exponent. Throws std::invalid_argument or std::out_of_range.
    template <class T>
    T Parse(std::string_view text) const;

    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

}  // namespace Gameplay::GdPanel
