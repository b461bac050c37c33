#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Makes any text safe as one path segment or one query value. Letters, digits and `-._~` stay as they
/// are, but for the segments "." and "..", which would change a path.
std::string PercentEncode(std::string_view text);

/// True for an http or https address: the only kinds that are ever requested or opened.
bool IsWebAddress(std::string_view url);

}  // namespace engine
