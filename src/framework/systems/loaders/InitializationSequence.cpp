/*
 * Runs the start-up in a fixed order and drives the progress bar. InitializeSystems awaits the
 * framework's systems one by one, then starts Sequence, which switches on the project's systems,
 * follows the loading of the game scene and finally opens it. The bar is split into thirds for
 * these stages. A needed component that is missing, or a system enabled without its prerequisites,
 * ends the start-up with an exception.
 */
#include "framework/systems/loaders/InitializationSequence.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "framework/systems/debugging/DebugSystem.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "framework/systems/loaders/LoadingSceneProgressTarget.h"
#include "framework/systems/loaders/LoadingSceneProgressor.h"
#include "framework/systems/progress/ProgressSystem.h"
#include "framework/systems/resources/ResourcesSystem.h"
#include "framework/systems/rewards/RewardsSystem.h"
#include "framework/systems/sound/SoundSystem.h"

namespace Kelvane::Systems::LoadersScenes {
namespace {

using Debugging::DebugSystem;
using GlobalEvents::GlobalEventsSystem;
using Progress::ProgressSystem;
using Resources::ResourcesSystem;
using Rewards::RewardsSystem;
using Sound::SoundSystem;

constexpr float PROGRESS_DIVIDERS = 3;
// Six systems add at most 6/24 = 0.25, which stays below the third reserved for them.
constexpr float PROGRESS_STEP_KELVANE_COMPONENT = 1.0f / 24;
constexpr float PROGRESS_ALL_KELVANE = 1 / PROGRESS_DIVIDERS;
constexpr float PROGRESS_PROJECT_SYSTEMS = 1 / PROGRESS_DIVIDERS;
/// What a load reports while it waits to be activated.
constexpr float HELD_LOAD_PROGRESS = 0.9f;
constexpr float FULL_BAR_SECONDS = 0.1f;

template <class T>
T& Required() {
    // Turns a missing component into an error that names it, instead of the use of an empty
    // reference.
    if (!T::Exists())
        throw std::runtime_error(engine::TypeOf<T>().name + " is missing from the start-up scenes");
    return *T::Instance();
}

LoadingSceneProgressor& Progressor() {
    return Required<LoadingSceneProgressor>();
}

}  // namespace

void InitializationSequence::Describe(engine::TypeBuilder<InitializationSequence>& type) {
    type.ExecutionOrder(1);
    type.Field("FXSource", &InitializationSequence::FXSource);
    type.Field("comboSource", &InitializationSequence::comboSource);
    type.Field("musicSource", &InitializationSequence::musicSource);
    type.Field("projectSystems", &InitializationSequence::projectSystems);
    type.Field("gameStartPoint", &InitializationSequence::gameStartPoint);
}

void InitializationSequence::Check(std::vector<std::string>& findings) const {
    if (!projectSystems) findings.push_back("projectSystems is not set");
    if (!gameStartPoint) findings.push_back("gameStartPoint is not set");
}

// Initializes one system if it is enabled. Prerequisites are only tested for being enabled; that
// they are already initialized follows from the order of the calls in InitializeSystems.
template <class System, class... Prerequisites>
engine::Task InitializationSequence::InitializeSystem() {
    // A disabled system is skipped and adds no progress, but it still has to exist, because
    // Required throws otherwise.
    if (!Required<System>().Enabled()) co_return;
    // With no prerequisites, as for DebugSystem, the fold over && is true and the test passes.
    if (!(Required<Prerequisites>().Enabled() && ...)) {
        throw std::runtime_error(
            engine::TypeOf<System>().name +
            " - Выключены необходимые модули для запуска данной системы. Подробнее о связях "
            "систем в документации на сайте или в комментарии в инспекторе объекта Kelvane.");
    }
    co_await Required<System>().InitializeAsync();
    if constexpr (std::is_same_v<System, SoundSystem>) {
        // The sound objects are switched on only after SoundSystem has finished initializing, and
        // stay untouched if it is disabled.
        FXSource->SetActive(true);
        comboSource->SetActive(true);
        musicSource->SetActive(true);
    }
    Progressor().AddProgress(PROGRESS_STEP_KELVANE_COMPONENT);
}

engine::Task InitializationSequence::InitializeSystems() {
    // The target is optional. It is connected before the first system starts, so that it receives
    // the progress from the beginning.
    if (const auto target = engine::World::Find<LoadingSceneProgressTarget>()) {
        Progressor().OnProgressChanged.Add(target.Get(), &LoadingSceneProgressTarget::SetProgress);
    }
    // Each system must come after those named as its prerequisites: ProgressSystem is last because
    // it needs the log, the resources and the events.
    co_await InitializeSystem<DebugSystem>();
    co_await InitializeSystem<ResourcesSystem, DebugSystem>();
    co_await InitializeSystem<SoundSystem, DebugSystem>();
    co_await InitializeSystem<GlobalEventsSystem, DebugSystem>();
    co_await InitializeSystem<RewardsSystem, DebugSystem, ResourcesSystem>();
    co_await InitializeSystem<ProgressSystem, DebugSystem, ResourcesSystem, GlobalEventsSystem>();
    // Sets the bar to exactly one third, however many systems were skipped.
    Progressor().SetProgress(PROGRESS_ALL_KELVANE);
    StartRoutine(Sequence());
}

engine::Routine InitializationSequence::Sequence() {
    co_await engine::NextFrame{};
    projectSystems->SetActive(true);
    projectSystems->KeepAcrossScenes();
    // Leaves the project's systems a frame between their activation and that of the game's start
    // point.
    co_await engine::NextFrame{};
    Progressor().AddProgress(PROGRESS_PROJECT_SYSTEMS);
    gameStartPoint->Owner().SetActive(true);

    // Disabling this component ends the wait without opening the game scene.
    while (Enabled()) {
        const float loaded = gameStartPoint->ProgressLoading();
        // Two thirds are done by now, so a load at 0.45 shows as 0.667 + 0.15, about 0.82.
        Progressor().SetProgress(PROGRESS_ALL_KELVANE + PROGRESS_PROJECT_SYSTEMS +
                                 loaded / PROGRESS_DIVIDERS);
        // The load stays at this value until it is activated, so waiting for 1 would never end.
        // The bar is filled by hand and shown briefly before StartScene.
        if (loaded >= HELD_LOAD_PROGRESS) {
            Progressor().SetProgress(1);
            co_await engine::WaitSeconds{FULL_BAR_SECONDS};
            gameStartPoint->StartScene();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace Kelvane::Systems::LoadersScenes
