#pragma once

#include <vector>

#include "engine/core/Module.h"
#include "engine/scene/RoutineRun.h"

namespace engine {

/// Holds the running routines and resumes those that are due, in the order they were started.
class Scheduler final : public Module<Scheduler> {
public:
    /// Lists the routine in `ownersRoutines` before its first step, which may already stop it.
    RoutineHandle Start(Object& owner, Routine routine, std::vector<RoutineHandle>& ownersRoutines);
    void Resume(RoutinePhase phase);

private:
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace engine
