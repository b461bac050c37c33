#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Takes the clicks on the graphics of its object and of those below it. While held it looks smaller and
/// darker, without any change to the object's own scale.
class Control : public Component {
public:
    static void Describe(TypeBuilder<Control>& type) {
        type.Field("interactable", &Control::interactable);
        type.Field("pressScale", &Control::pressScale).Min(0).Hint("1 switches the pressed look off");
        type.Field("keepsFocus", &Control::keepsFocus).Hint("Pressing it does not end an input field's edit");
        type.Method("SetInteractable", &Control::SetInteractable);
    }

    /// Off: it is dimmed and takes no clicks, but still stops the finger.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }

    float PressScale() const { return pressScale; }
    bool KeepsFocus() const { return keepsFocus; }

    /// The finger went down and up on the control.
    virtual void Click() = 0;

private:
    bool interactable = true;
    float pressScale = 0.94f;
    bool keepsFocus = false;
};

}  // namespace engine
