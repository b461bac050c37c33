/*
 * Turns numbers into text and back with a given decimal and group separator. Format lets fmt write
 * the number and then swaps in the decimal separator. Parse works in two stages: ToPlain checks
 * the text and rewrites it to the bare form that std::from_chars reads, and std::from_chars then
 * converts it and finds values out of range. OfUser supplies the separators of the environment's
 * locale.
 */
#include "gdpanel/NumberFormat.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>
#include <langinfo.h>
#include <locale.h>

namespace Gameplay::GdPanel {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

/// Removes `prefix` from the front of `text` if it is there.
bool Skip(std::string_view& text, std::string_view prefix) {
    // An empty prefix has to count as absent. starts_with would accept it, and the group separator
    // loop in ToPlain would then never end for a locale that has no such separator.
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Moves the leading digits of `text` to `plain` and tells whether there were any.
bool MoveDigits(std::string_view& text, std::string& plain) {
    const std::size_t before = plain.size();
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) plain += text.front();
    return plain.size() > before;
}

void MoveSign(std::string_view& text, std::string& plain) {
    if (Skip(text, "-")) {
        plain += '-';
    } else {
        // The plus is dropped because std::from_chars accepts no leading one.
        Skip(text, "+");
    }
}

/// The number as std::from_chars reads it; empty when `text` is not a number.
std::string ToPlain(std::string_view text, const NumberFormat& format, bool floating) {
    std::string plain;
    MoveSign(text, plain);
    bool valid = MoveDigits(text, plain);
    if (floating) {
        // Cultures that group with a no-break space get the space bar's.
        const bool spaced = format.groupSeparator == "\u00a0" || format.groupSeparator == "\u202f";
        // Separators are dropped once a digit has come first, and the size of the groups is not
        // checked. With the default separators "1,234.5e+3" becomes "1234.5e3".
        while (valid && (Skip(text, format.groupSeparator) || (spaced && Skip(text, " ")))) {
            MoveDigits(text, plain);
        }
        if (Skip(text, format.decimalSeparator)) {
            plain += '.';
            // Digits on one side of the separator are enough, so ".5" and "5." both pass.
            valid |= MoveDigits(text, plain);
        }
        if (Skip(text, "e") || Skip(text, "E")) {
            plain += 'e';
            MoveSign(text, plain);
            // An exponent needs digits of its own: "1e" is no number.
            valid &= MoveDigits(text, plain);
        }
    }
    // Leftover characters make the text invalid, as the point does in "1.5" when an integer is
    // read.
    return valid && text.empty() ? plain : std::string();
}

}  // namespace

NumberFormat NumberFormat::OfUser() {
    NumberFormat format;
    // Null means that the named locale cannot be loaded; the default separators then stay.
    if (const locale_t user = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
        format.decimalSeparator = nl_langinfo_l(RADIXCHAR, user);
        format.groupSeparator = nl_langinfo_l(THOUSEP, user);
        // The strings belong to the locale object, so they are copied into the format before it is
        // freed.
        freelocale(user);
    }
    return format;
}

template <class T>
std::string NumberFormat::Format(T value) const {
    std::string text = fmt::format("{}", value);
    if (const std::size_t point = text.find('.'); point != text.npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

template <class T>
T NumberFormat::Parse(std::string_view text) const {
    const std::string plain = ToPlain(Trim(text), *this, std::is_floating_point_v<T>);
    if (plain.empty()) throw std::invalid_argument(fmt::format("\"{}\" is not a number of this type", text));
    // std::from_chars takes no minus for an unsigned type, so "-0" is settled here. "-5" for
    // std::uint32_t goes on and is reported as out of range.
    if (std::is_integral_v<T> && plain.find_first_not_of("-0") == plain.npos) return 0;

    T value{};
    if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc{}) {
        throw std::out_of_range(fmt::format("\"{}\" is out of this type's range", text));
    }
    return value;
}

// The template bodies are in this file, so other files can link only against the types listed
// here.
template std::string NumberFormat::Format(std::int32_t) const;
template std::string NumberFormat::Format(std::uint32_t) const;
template std::string NumberFormat::Format(std::int64_t) const;
template std::string NumberFormat::Format(float) const;
template std::string NumberFormat::Format(double) const;
template std::int32_t NumberFormat::Parse(std::string_view) const;
template std::uint32_t NumberFormat::Parse(std::string_view) const;
template std::int64_t NumberFormat::Parse(std::string_view) const;
template float NumberFormat::Parse(std::string_view) const;
template double NumberFormat::Parse(std::string_view) const;

}  // namespace Gameplay::GdPanel
