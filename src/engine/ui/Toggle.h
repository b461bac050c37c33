#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// A switch that each click flips. It shows `whenOn` or `whenOff`; both are optional.
class Toggle : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `OnValueChanged` only when the state changes.
    void SetIsOn(bool on);

    void Click() override { SetIsOn(!isOn); }

    Event<bool> OnValueChanged;

private:
    void OnCreate() override { ShowState(); }
    void ShowState();

    bool isOn = false;
    Ref<GameObject> whenOn;
    Ref<GameObject> whenOff;
};

}  // namespace engine
