/*
 * Stores a switch's state and activates the object that belongs to it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("whenOn", &Toggle::whenOn);
    type.Field("whenOff", &Toggle::whenOff);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    ShowState();
    // Invoked last, so that listeners find the state and both objects already switched.
    OnValueChanged.Invoke(on);
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace engine
