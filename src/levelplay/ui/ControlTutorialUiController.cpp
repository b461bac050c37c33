#include "levelplay/ui/ControlTutorialUiController.h"

#include "engine/input/Input.h"
#include "framework/systems/events/GlobalEventsSystem.h"

using namespace Kelvane::Systems::GlobalEvents;

engine::Task ControlTutorialUiController::AnnounceFirstTouch() {
    // A touch in the frame that made the hint counts too.
    while (!engine::Input::WentDown()) co_await engine::NextFrame{};
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::ControlStart);
}
