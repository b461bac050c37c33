#pragma once

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "support/TestApp.h"

/// Works the interface as a player does, through the input queue. Points are screen pixels, y up.
class Finger {
public:
    explicit Finger(TestApp& app) : app(app) {}

    static bool Sees(std::string_view name) { return engine::EventSystem::FindTapPoint(name).has_value(); }

    /// Throws when no such object is to be seen.
    void Tap(std::string_view name) {
        const auto point = engine::EventSystem::FindTapPoint(name);
        if (!point) throw std::runtime_error("nothing to tap is called " + std::string(name));
        Drag(*point, *point);
    }

    void Drag(engine::Vec2 from, engine::Vec2 to) {
        engine::Input::QueueFingerDown(from);
        engine::Input::QueueFingerMove(to);
        engine::Input::QueueFingerUp();
        Deliver();
    }

    /// Types and confirms.
    void Type(std::string text) {
        engine::Input::QueueText(std::move(text));
        engine::Input::QueueKey(engine::EditKey::Confirm);
        Deliver();
    }

    /// Runs frames until the game has seen everything queued.
    void Deliver() {
        while (!engine::Input::IsQueueEmpty()) app.Step();
    }

private:
    TestApp& app;
};
