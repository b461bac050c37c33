/*
 * Runs each new routine up to its first wait at once, and later resumes the ones due in a given
 * phase. Finished runs stay listed until the end of a pass.
 */
#include "engine/scene/Scheduler.h"

namespace engine {

RoutineHandle Scheduler::Start(Object& owner, Routine routine, std::vector<RoutineHandle>& ownersRoutines) {
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    runs.push_back(run);
    // Clears out handles of finished routines, so the owner's list does not grow with each start.
    std::erase_if(ownersRoutines, [](const RoutineHandle& handle) { return !handle; });
    ownersRoutines.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Scheduler::Resume(RoutinePhase phase) {
    // Routines started during the pass have had their first step already.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        if (RoutineRun& run = *runs[i]; run.IsDue(phase)) run.Resume();
    }
    std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
}

}  // namespace engine
