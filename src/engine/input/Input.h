#pragma once

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Module.h"

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Confirm, Cancel };

/// Typed UTF-8 text or an editing key.
using Keystroke = std::variant<std::string, EditKey>;

/// The one path for what the player does: the window and scripts queue it, and the game reads it from the
/// next frame on. Points are screen pixels from the lower left corner, y up.
///
/// Nothing is lost between two frames: a finger is lifted only in a frame after the one that showed it going
/// down or moving, and whatever was queued behind it waits too.
class Input final : public Module<Input> {
public:
    static void QueueFingerDown(Vec2 point) { Get().queue.push_back(FingerDown{point}); }
    /// Ignored while no finger is down.
    static void QueueFingerMove(Vec2 point) { Get().queue.push_back(FingerMove{point}); }
    static void QueueFingerUp() { Get().queue.push_back(FingerUp{}); }
    /// Positive notches scroll towards the top.
    static void QueueWheel(Vec2 point, float notches) { Get().queue.push_back(WheelTurn{point, notches}); }
    static void QueueText(std::string text) { Get().queue.push_back(Keystroke(std::move(text))); }
    static void QueueKey(EditKey key) { Get().queue.push_back(Keystroke(key)); }
    /// True when the game has seen everything that was queued.
    static bool IsQueueEmpty() { return Get().queue.empty(); }

    /// 0 or 1: this is a one-finger game.
    static int TouchCount() { return Get().isDown ? 1 : 0; }
    /// Where the finger is, or was last.
    static Vec2 TouchPosition() { return Get().position; }
    /// How far the finger moved since the previous frame.
    static Vec2 TouchDelta() { return Get().frame.delta; }
    static bool WentDown() { return Get().frame.wentDown; }
    static bool WentUp() { return Get().frame.wentUp; }

    /// The virtual stick is centred wherever the finger goes down.
    static bool IsStickPressed() { return Get().isDown; }
    /// The stick's deflection, at most 1 long; zero when it is not pressed.
    static Vec2 StickValue();

    struct WheelTurn {
        Vec2 point{0};
        float notches = 0;
    };
    static WheelTurn Wheel() { return Get().frame.wheel; }
    static std::span<const Keystroke> Keystrokes() { return Get().keystrokes; }

private:
    struct FingerDown {
        Vec2 point;
    };
    struct FingerMove {
        Vec2 point;
    };
    struct FingerUp {};

    struct Frame {
        Vec2 delta{0};
        bool wentDown = false;
        bool wentUp = false;
        WheelTurn wheel;
    };

    void OnFrameBegin() override;

    /// Each answers false when the event has to wait for the next frame.
    bool Apply(const FingerDown& event);
    bool Apply(const FingerMove& event);
    bool Apply(const FingerUp& event);
    bool Apply(const WheelTurn& event);
    bool Apply(const Keystroke& event);

    std::deque<std::variant<FingerDown, FingerMove, FingerUp, WheelTurn, Keystroke>> queue;
    bool isDown = false;
    Vec2 position{0};
    Vec2 stickCenter{0};
    Frame frame{};
    std::vector<Keystroke> keystrokes;
};

}  // namespace engine
