/*
 * Runs its list of actions on each click and exposes that list as a field.
 */
#pragma once

#include "engine/scene/ActionList.h"
#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type) {
        type.Base<Control>();
        type.Field("OnClick", &Button::OnClick);
    }

    void Click() override { OnClick.Invoke(); }

    ActionList OnClick;
};

}  // namespace engine
