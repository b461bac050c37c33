#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Keeps members in the order written. Source files that build or parse one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace engine
