#pragma once

#include <string>
#include <string_view>

namespace engine {

/// An enumeration names its members, for data and for messages, in a function beside it:
///
///     constexpr auto EnumMembers(Mode) {
///         return std::to_array<engine::EnumMember<Mode>>({{"Fast", Mode::Fast}, {"Slow", Mode::Slow}});
///     }
///
/// For an enumeration nested in a class, make it a `friend` there.
template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

/// The member's name, or the number for a value that is no member.
template <class E>
std::string EnumName(E value) {
    for (const auto& member : EnumMembers(value)) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(static_cast<long long>(value));
}

}  // namespace engine
