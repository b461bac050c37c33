/*
 * Turns queued input events into the state that the game reads for one frame. At each frame's
 * start the per-frame results are cleared, then events are applied in order until one answers
 * false. That event stays at the front of the queue and holds back all behind it until the next
 * frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Application.h"

namespace engine {
namespace {

/// As a part of the screen's shorter side.
constexpr float STICK_RADIUS = 0.25f;

}  // namespace

Vec2 Input::StickValue() {
    const Input& input = Get();
    if (!input.isDown) return Vec2{0};
    const Vec2 screen = Application::Get().screenSize;
    const Vec2 value = (input.position - input.stickCenter) / (STICK_RADIUS * std::min(screen.x, screen.y));
    // The divisor is never below 1, so short deflections stay as they are and longer ones shrink
    // to length 1: (3, 4) becomes (0.6, 0.8).
    return value / std::max(glm::length(value), 1.f);
}

void Input::OnFrameBegin() {
    frame = {};
    keystrokes.clear();
    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front())) {
        queue.pop_front();
    }
}

bool Input::Apply(const FingerDown& event) {
    // A second press counts as a move, so it may have to wait as a move does.
    if (isDown) return Apply(FingerMove{event.point});
    if (frame.wentUp || !keystrokes.empty()) return false;
    isDown = frame.wentDown = true;
    position = stickCenter = event.point;
    return true;
}

bool Input::Apply(const FingerMove& event) {
    if (!isDown) return true;
    // The frame in which the finger lands shows where it landed.
    if (frame.wentDown) return event.point == position;
    // Several moves in one frame add up, since `position` advances with each.
    frame.delta += event.point - position;
    position = event.point;
    return true;
}

bool Input::Apply(const FingerUp&) {
    if (!isDown) return true;
    if (frame.wentDown || frame.delta != Vec2{0} || !keystrokes.empty()) return false;
    isDown = false;
    frame.wentUp = true;
    return true;
}

bool Input::Apply(const WheelTurn& event) {
    frame.wheel = {event.point, frame.wheel.notches + event.notches};
    return true;
}

bool Input::Apply(const Keystroke& event) {
    keystrokes.push_back(event);
    return true;
}

}  // namespace engine
