/*
 * Sets up a run of the engine, steps it frame by frame and takes it down. The constructor adds the
 * core modules, and those added later follow them in each hook. Step leads a frame through a fixed
 * order: posted work, starts, physics, updates, layout, presentation and finally the removal of
 * objects. Post only queues work under a mutex, and the next Step runs it.
 */
#include "engine/Application.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

Application::Application(LaunchSettings launchSettings) : settings(std::move(launchSettings)) {
    // The clock and the random numbers are set before the first module is built, so that a
    // module's constructor can use them.
    Time::Reset(settings.headless);
    Random::Seed(settings.seed);

    // Assets has to come first, because the project document that yields the start scene and the
    // layers is read through it.
    const Json project = AddModule<Assets>(settings.dataFolders).ReadJson("project");
    const DataSource source{Assets::FileName("project"), project};
    startScene = DataNode(source)["startScene"].AsString();
    AddModule<Layers>(DataNode(source));
    AddModule<Preferences>(settings.profileFolder / "prefs.db");
    AddModule<Scheduler>();
    AddModule<World>();
    AddModule<Scenes>();
}

Application::~Application() {
    // Objects go while all modules still exist, since their teardown may call into them. Posted
    // work that has not run is dropped.
    World::Get().DestroyEverything();
    World::Get().FreeDestroyed();
    posted.clear();
    PerRunStatics::ResetAll();
    Assets::Get().UnloadAll();
    while (!modules.empty()) modules.pop_back();
}

void Application::Step(double elapsed) {
    World& world = World::Get();
    Scheduler& scheduler = Scheduler::Get();
    Time::BeginFrame(elapsed);

    RunModules(&ModuleHooks::OnFrameBegin);
    RunPostedWork();
    Scenes::Get().ReadRequestedScenes();

    world.RunStarts();

    while (Time::BeginStep()) {
        world.RunPhysicsStep();
        RunModules(&ModuleHooks::OnPhysicsStep);
        scheduler.Resume(RoutinePhase::PhysicsStep);
    }

    world.RunFrame();
    scheduler.Resume(RoutinePhase::Frame);
    RunModules(&ModuleHooks::OnUpdate);

    world.RunAfterFrame();
    RunModules(&ModuleHooks::OnLayout);
    RunModules(&ModuleHooks::OnPresent);

    scheduler.Resume(RoutinePhase::EndOfFrame);
    // Condemned objects are destroyed before a ready scene is activated, so the old ones are gone
    // when the new ones arrive.
    world.DestroyCondemned();
    Scenes::Get().ActivateReadyScenes();
    world.FreeDestroyed();
}

void Application::Draw() {
    RunModules(&ModuleHooks::OnDraw);
}

void Application::Post(Callback<> work) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
}

void Application::SetPaused(bool nowPaused) {
    if (paused == nowPaused) return;
    paused = nowPaused;
    World::Get().Broadcast([=](Component& component) { component.OnApplicationPause(nowPaused); });
}

void Application::Quit() {
    // The flag is set before the broadcast, so a component that calls Quit from its handler
    // returns here.
    if (std::exchange(hasQuit, true)) return;
    World::Get().Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Application::RunModules(void (ModuleHooks::*hook)()) {
    // By index, as a hook that adds a module may reallocate the list.
    for (std::size_t i = 0; i < modules.size(); ++i) {
        ModuleHooks& module = *modules[i];
        Guarded(module, [&] { (module.*hook)(); });
    }
}

void Application::RunPostedWork() {
    std::vector<Callback<>> due;
    {
        const std::lock_guard lock(postedMutex);
        // Swapped out so that the work runs without the lock. Work that posts again does not
        // deadlock, and what it posts waits for the next frame.
        due.swap(posted);
    }
    for (const Callback<>& work : due) Guarded(*this, work);
}

}  // namespace engine
