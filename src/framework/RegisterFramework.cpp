/*
 * Enters the framework's components, systems, settings, resource classes, text counters and flow
 * nodes in the type registry that the caller passes in. The function keeps no state of its own: it
 * runs once from top to bottom and hands the classes to `types.Add` as template arguments, grouped
 * by area, with a system next to the settings or data that belong to it. A new framework class has
 * to be named in one of these lists to be registered here, even when it has its own `Describe`.
 */
#include "framework/RegisterFramework.h"

#include "framework/flow/GlobalEventNode.h"
#include "framework/flow/GlobalEventPortalNode.h"
#include "framework/flow/ScreenNode.h"
#include "framework/interface/PrototypeTextCounter.h"
#include "framework/interface/TextCounter.h"
#include "framework/miscellaneous/DebugMark.h"
#include "framework/miscellaneous/GameStartPoint.h"
#include "framework/miscellaneous/InspectorComment.h"
#include "framework/miscellaneous/PlayModeController.h"
#include "framework/miscellaneous/ReleaseMark.h"
#include "framework/miscellaneous/ScenesSettings.h"
#include "framework/systems/debugging/DebugSettings.h"
#include "framework/systems/debugging/DebugSystem.h"
#include "framework/systems/events/GlobalEventsSettings.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "framework/systems/loaders/InitializationSceneLoader.h"
#include "framework/systems/loaders/InitializationSequence.h"
#include "framework/systems/loaders/LoadingBar.h"
#include "framework/systems/loaders/LoadingSceneProgressTarget.h"
#include "framework/systems/loaders/LoadingSceneProgressor.h"
#include "framework/systems/progress/ProgressLevel.h"
#include "framework/systems/progress/ProgressSettings.h"
#include "framework/systems/progress/ProgressSystem.h"
#include "framework/systems/progress/XP.h"
#include "framework/systems/resources/PlayerPrefsResource.h"
#include "framework/systems/resources/ResourcesSystem.h"
#include "framework/systems/rewards/RewardConfiguration.h"
#include "framework/systems/rewards/RewardsSystem.h"
#include "framework/systems/rewards/RewardsSystemSettings.h"
#include "framework/systems/sound/SoundSettings.h"
#include "framework/systems/sound/SoundSystem.h"

void RegisterFramework(engine::TypeRegistry& types) {
    using namespace Kelvane::Miscellaneous;
    using namespace Kelvane::Systems;

    // The two using directives cover these names and the nested namespaces below. The counters and
    // flow nodes at the end lie outside both, so they are written with full names.
    types.Add<ScenesSettings, GameStartPoint, PlayModeController, DebugMark, ReleaseMark, InspectorComment>();
    types.Add<LoadersScenes::InitializationSceneLoader, LoadersScenes::InitializationSequence,
              LoadersScenes::LoadingSceneProgressor, LoadersScenes::LoadingSceneProgressTarget,
              LoadersScenes::LoadingBar>();
    types.Add<Debugging::DebugSystem, Debugging::DebugSettings>();
    // The settings class is not in the nested `GlobalEvents` namespace of its system, hence the
    // shorter name.
    types.Add<GlobalEvents::GlobalEventsSystem, GlobalEventsSettings>();
    types.Add<Sound::SoundSystem, Sound::SoundSettings>();
    types.Add<Rewards::RewardsSystem, Rewards::RewardConfiguration, RewardsSystemSettings>();
    // `ProgressLevel` and `XP` share this namespace but are added with the resources below, where
    // their position counts.
    types.Add<Progress::ProgressSystem, Progress::ProgressSettings>();

    // The order of the resource classes is the order in which they are looked up.
    types.Add<Resources::ResourcesSystem, Resources::Resource, Utilities::PlayerPrefsResource,
              Progress::ProgressLevel, Progress::XP>();
    types.Add<Kelvane::Interface::PrototypeTextCounter, Kelvane::Interface::TextCounter>();
    types
        .Add<engine::ScreenNode, engine::GlobalEventPortalNode, engine::KelvaneExtensions::GlobalEventNode>();
}
