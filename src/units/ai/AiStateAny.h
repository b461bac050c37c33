#pragma once

#include "units/ai/AiState.h"

/// Not a state: its node in the graph holds the transitions that apply from any state.
class AiStateAny final : public AiState {};
