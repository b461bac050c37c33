#pragma once

#include "engine/scene/Component.h"

/// Lets a button open the publisher's settings screen.
class SettingsButtonController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SettingsButtonController>& type);

    void ShowBrevantSettings();
};
