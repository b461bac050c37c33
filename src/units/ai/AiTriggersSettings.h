#pragma once

#include "engine/assets/Asset.h"

/// The designers' list of the trigger names behind `AiTriggerType`. The running game does not read it.
class AiTriggersSettings final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<AiTriggersSettings>& type) {
        type.Menu("Settings/Ai/AiTriggersSettings");
        type.Field("triggersList", &AiTriggersSettings::triggersList).Hint("Список возможных триггеров");
    }

    std::vector<std::string> triggersList;
};
