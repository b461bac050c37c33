/*
 * Samples touch input in one endless routine and publishes it through three control events. Each
 * tick opens a drag if the interface raycast finds nothing under the touch, refreshes the averaged
 * value, starts the fade once the finger is gone and, last, raises the data event while control is
 * active. The fade is a routine of its own and closes the drag, so the end event follows the fade,
 * not the release. EnableControl fills the averaging window before the loop starts, because
 * Integrate needs it non-empty.
 */
#include "levelplay/player/PlayerInput.h"

#include <numeric>

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/systems/events/GlobalEventsSystem.h"

using namespace engine;
using namespace Kelvane::Systems::GlobalEvents;

namespace {
constexpr float START_DELAY = 0.5f;
/// The raw value of a movement across the whole screen.
constexpr float SCREEN_WIDTH_VALUE = 100;
}  // namespace

void PlayerInput::Describe(TypeBuilder<PlayerInput>& type) {
    type.Base<Singleton>();
    type.ExecutionOrder(100);
    type.Field("inputMode", &PlayerInput::inputMode).Hint("Режим обработки управления");
    type.Field("updateMode", &PlayerInput::updateMode).Hint("Режим обновления данных управления");
    type.Field("sensitivity", &PlayerInput::sensitivity).Hint("Чувствительность управления");
    // At least 1, since Integrate removes the first entry and divides by the window's size.
    type.Field("integrationDeph", &PlayerInput::integrationDeph)
        .Min(1)
        .Max(10000)
        .Hint(
            "Глубина интеграции. Позволяет добавить управлению инерционность. Усредняет значение управления "
            "за указанное количество выборок");
    type.Field("fadingAfterRelease", &PlayerInput::fadingAfterRelease)
        .Hint("Время постепенного затухания управления после отпускания пальца (в секундах)");
}

void PlayerInput::Initialize() {
    EnableControl();
    GlobalEventsSystem::Instance()->Subscribe(GlobalEventType::InterstitialStart,
                                              {this, &PlayerInput::DisableControl});
}

void PlayerInput::EnableControl() {
    ResetWindow();
    StartRoutine(ControlLoop());
}

void PlayerInput::DisableControl() {
    StopAllRoutines();
    Owner().SetActive(false);
}

void PlayerInput::OnDestroy() {
    if (const Ref<GlobalEventsSystem> events = GlobalEventsSystem::Instance()) {
        events->Unsubscribe(GlobalEventType::InterstitialStart, {this, &PlayerInput::DisableControl});
    }
}

Routine PlayerInput::ControlLoop() {
    co_await WaitSeconds{START_DELAY};
    for (;;) {
        Tick();
        if (updateMode == UpdateMode::FixedUpdate) {
            co_await WaitPhysicsStep{};
        } else {
            co_await NextFrame{};
        }
    }
}

void PlayerInput::Tick() {
    const bool isTouching = Input::TouchCount() > 0;
    if (isTouching && !isControlActive && !EventSystem::Raycast(Input::TouchPosition())) {
        isControlActive = true;
        OnControlStart.Invoke();
    }
    // Also runs for a touch that opened no drag, but then no data event follows.
    if (isTouching && Input::IsStickPressed()) controlData = Integrate(RawValue());
    if (!isTouching && isControlActive && !fadingCoroutine) {
        // Old samples are dropped so that the next touch averages up from zeros. The control value
        // itself stays, for the fade to run down.
        ResetWindow();
        fadingCoroutine = StartRoutine(Fade());
    }
    if (isControlActive) OnControlData.Invoke();
}

Vec2 PlayerInput::RawValue() const {
    if (inputMode != InputMode::Delta) return Input::StickValue() * sensitivity;
    // Dividing by the screen width makes the value independent of resolution: at sensitivity 1,
    // moving 54 of 1080 pixels gives 54 * 100 / 1080 = 5.
    return Input::TouchDelta() * sensitivity * SCREEN_WIDTH_VALUE /
           static_cast<float>(Application::Get().screenSize.x);
}

Routine PlayerInput::Fade() {
    if (fadingAfterRelease > 0) {
        // A linear fade: a value of 10 over 0.5 s loses 20 per second, so a frame of 0.02 s takes
        // off 0.4.
        const Vec2 decrement = controlData / fadingAfterRelease;
        for (float counter = fadingAfterRelease; counter > 0; counter -= Time::Delta()) {
            co_await NextFrame{};
            // A new touch takes over the same drag. Control is still active, so neither an end nor
            // a second start is raised.
            if (Input::TouchCount() > 0) co_return;
            controlData -= decrement * Time::Delta();
        }
    }
    // State is reset before the event so that its listeners see a finished drag. The value is set
    // to zero outright, as frame steps need not add up to the exact fade time.
    isControlActive = false;
    controlData = Vec2{0};
    OnControlEnd.Invoke();
}

void PlayerInput::ResetWindow() {
    integratedControlDataList.assign(integrationDeph, Vec2{0});
}

Vec2 PlayerInput::Integrate(Vec2 raw) {
    std::vector<Vec2>& window = integratedControlDataList;
    // The window keeps its length. With a depth of 4, a steady 8 after zeros reads 2, 4, 6, 8.
    window.erase(window.begin());
    window.push_back(raw);
    return std::accumulate(window.begin(), window.end(), Vec2{0}) / static_cast<float>(window.size());
}
