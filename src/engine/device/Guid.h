#pragma once

#include <string>

namespace engine {

/// A new random identifier in the 8-4-4-4-12 lower-case hexadecimal form. It does not come from the game's
/// seeded generator: two runs with one seed play the same game, but must not share their identifiers.
std::string NewGuid();

}  // namespace engine
