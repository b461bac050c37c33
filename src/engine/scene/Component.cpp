/*
 * Drives a component's life from a few flags. Callers change a flag or the owner's activity and
 * then call Synchronize, which compares the wanted state with the present one and runs only the
 * hooks that are due. Routines and tasks sit in separate lists so that they can be stopped apart;
 * Finish stops both before the last hook.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

Task CallAfter(Callback<> call, float seconds) {
    co_await WaitSeconds{seconds};
    call();
}

// Empties the list before the first Stop, so code that runs during a Stop cannot upset the loop.
void StopAll(std::vector<RoutineHandle>& handles) {
    for (const RoutineHandle& handle : std::exchange(handles, {})) handle.Stop();
}

}  // namespace

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::enabled);
    type.Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::Label() const {
    return owner->Label() + " (" + Type().name + ")";
}

void Component::SetEnabled(bool on) {
    enabled = on;
    // Before creation only the flag is stored; a later Synchronize reads it.
    if (created) Synchronize();
}

void Component::Destroy() {
    World::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (doomed || !owner->IsActive()) return {};
    return Scheduler::Get().Start(*this, std::move(routine), routines);
}

void Component::StopAllRoutines() {
    StopAll(routines);
}

RoutineHandle Component::StartTask(Task task) {
    if (doomed) return {};
    return Scheduler::Get().Start(*this, std::move(task), tasks);
}

void Component::CallLater(std::string_view name, float seconds) {
    const MethodInfo* method = Type().FindMethod(name);
    if (!method || method->takesArgument)
        throw std::logic_error(fmt::format("\"{}\" cannot be called", name));
    StartTask(CallAfter(method->Bind(*this), seconds));
}

void Component::Synchronize() {
    if (!created && !doomed && owner->IsActive()) {
        // Set before the hook, so that a SetEnabled inside OnCreate, which synchronizes again,
        // cannot run OnCreate twice.
        created = true;
        Guarded(*this, [&] { OnCreate(); });
    }

    // Worked out after OnCreate, which may have disabled the component or deactivated its object.
    const bool shouldRun = created && !doomed && enabled && owner->IsActive();
    if (running == shouldRun) return;
    running = shouldRun;
    if (running) World::Get().OnEnabled(*this);
    Guarded(*this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    StopAll(routines);
    StopAll(tasks);
    // A component whose object never became active gets no OnDestroy.
    if (std::exchange(created, false)) Guarded(*this, [&] { OnDestroy(); });
}

}  // namespace engine
