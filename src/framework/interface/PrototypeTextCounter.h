/*
 * Declares a counter component whose described fields choose the resource, the animation and the
 * text around the number. The remaining fields hold the state of the display between changes.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "framework/systems/resources/Resource.h"

namespace Kelvane::Interface {

/// Shows the count of one resource in the text on its object, rolling to each new count.
class PrototypeTextCounter final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PrototypeTextCounter>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateText(int count);
    void InstantUpdate(int count);
    engine::Routine UpdateTextAnimation(int count);
    void StopAnimation();
    void ShowCount();

    Systems::Resources::ResourceClass resourceType = engine::TypeOf<Systems::Resources::Resource>();
    bool animateTextChanges = true;
    float durationAnimate = 0.25f;
    std::string prefix;
    std::string suffix;

    bool isSubscribed = false;
    // The number on display, and the start of the next roll. Stopping a roll leaves it as it is,
    // so a new change continues from the number reached so far.
    int currentCount = 0;
    bool isFirstTextChange = true;
    std::string stringBuilder;
    engine::TweenHandle roll;
    engine::RoutineHandle animation;
};

}  // namespace Kelvane::Interface
