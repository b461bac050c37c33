#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Module.h"
#include "engine/ui/Control.h"

namespace engine {

class InputField;
class ScrollView;

/// Turns the frame's `Input` into clicks, scrolling and typing, before any component's hook and whatever the
/// time scale. Points are screen pixels from the lower left corner.
class EventSystem final : public Module<EventSystem> {
public:
    /// The topmost interface object that stops the finger at the point; empty when there is none.
    static Ref<GameObject> Raycast(Vec2 point) { return HitAt(point).object; }

    /// The middle of the topmost interface object of that name that is on the screen and not covered there.
    /// "Row/Edit" is an "Edit" somewhere below a "Row".
    static std::optional<Vec2> FindTapPoint(std::string_view name);

    /// Whether the finger went down on the control and is still on it.
    static bool IsHeld(const Control& control) {
        return Get().isOverPressed && Get().pressed.Get() == &control;
    }

    /// The input field that has the keyboard, if any.
    static Ref<InputField> Focused() { return Get().focused; }

    /// Raised after any control's own `Click`, unless that destroyed it.
    Event<Control&> OnClicked;

private:
    friend class InputField;

    struct Hit {
        Ref<GameObject> object;
        /// The nearest control at or above the object, if it takes clicks now.
        Ref<Control> control;
        Ref<ScrollView> scrollView;
        float pixelsPerUnit = 1;
    };

    static Hit HitAt(Vec2 point);
    /// Ends the edit of the field that had the keyboard.
    static void Focus(Ref<InputField> field);

    void OnFrameBegin() override;
    void Press(Vec2 point);
    void Hold(Vec2 point);
    void Release(Vec2 point);
    void TurnWheel();
    void DeliverKeystrokes();

    Ref<Control> pressed;
    bool isOverPressed = false;
    Vec2 pressPoint{0};
    Ref<ScrollView> scrolled;
    float scrolledPixelsPerUnit = 1;
    Ref<InputField> focused;
};

}  // namespace engine
