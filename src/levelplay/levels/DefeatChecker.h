#pragma once

#include "engine/scene/Component.h"

class Canon;

/// The loss rule of pin levels: a while after the last shot, any pin still standing is a defeat.
class DefeatChecker final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DefeatChecker>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void CheckDefeat();
    engine::Task CheckPinsLater();

    int _checkDelayAfterLastShot = 3;
    engine::Ref<Canon> _canon;
};
