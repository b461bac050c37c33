#pragma once

#include "engine/scene/Component.h"

/// Marks the centre of a unit's body.
class UnitCenter final : public engine::Component {};
