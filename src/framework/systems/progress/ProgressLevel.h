/*
 * Keeps the level in the preferences under its own key and starts at 0 when nothing is saved
 * there.
 */
#pragma once

#include "framework/systems/resources/PlayerPrefsResource.h"

namespace Kelvane::Systems::Progress {

/// The player's progress level.
class ProgressLevel final : public Utilities::PlayerPrefsResource {
    std::string_view PlayerPrefsKey() const override { return "Resource_ProgressLevel"; }
    int DefaultValue() const override { return 0; }
};

}  // namespace Kelvane::Systems::Progress
