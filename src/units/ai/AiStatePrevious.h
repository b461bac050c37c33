#pragma once

#include "units/ai/AiState.h"

/// Not a state: as the target of a transition it stands for the state before the current one.
class AiStatePrevious final : public AiState {};
