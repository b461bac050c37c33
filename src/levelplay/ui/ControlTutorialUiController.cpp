#include "levelplay/ui/ControlTutorialUiController.h"

#include "engine/input/Input.h"
#include "framework/systems/events/GlobalEventsSystem.h"

using namespace Kelvane::Systems::GlobalEvents;

engine::Task ControlTutorialUiController::AnnounceFirstTouch() {
    do {
        co_await engine::NextFrame{};
    } while (!engine::Input::WentDown());
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::ControlStart);
}
