#pragma once

#include "engine/scene/Component.h"

/// An advantage that can be taken once. While its object is active, any rewarded ad's reward grants it.
class Booster : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Booster>& type);

    /// True once it has been taken on this device.
    bool IsActivated() const;
    /// Marks it as taken, hides the offer and applies it.
    void ActivateBooster();

protected:
    virtual void ApplyBooster() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string Key() const { return "Booster_" + boosterName; }

    std::string boosterName = "booster";
};
