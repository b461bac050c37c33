#include "engine/scene/Routine.h"

#include <future>

#include "engine/scene/RoutineRun.h"

namespace engine {

RoutineHandle::operator bool() const {
    const std::shared_ptr<RoutineRun> locked = run.lock();
    return locked && !locked->IsOver();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineRun> locked = run.lock()) locked->Stop();
}

void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise().run->Suspend(routine, kind, seconds);
}

Task RunOnWorker(std::function<void()> work) {
    // Cancelling the task destroys the future, which waits for the thread: the work never outlives its owner.
    std::future<void> result = std::async(std::launch::async, std::move(work));
    co_await NextFrame{};
    result.get();
}

}  // namespace engine
