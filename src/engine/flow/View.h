#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

/// A piece of interface that fades, slides and grows in whenever its object becomes active, and goes the same
/// way back before `Hide` deactivates it. It runs on unscaled time and owns its object's local pose.
class View final : public Component {
public:
    static void Describe(TypeBuilder<View>& type);

    /// Does nothing to a view that is shown or on its way in.
    void Show();
    /// The view takes no clicks from this call on.
    void Hide();
    void InstantHide();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { motion.Stop(); }

    void MoveIn();
    void SetPresence(float value);

    /// Hides before its first frame. Unlike an inactive object, it lets the components below it be created.
    bool startHidden = false;
    float delay = 0;
    float showTime = 0.3f;
    float hideTime = 0.15f;
    Ease ease = Ease::OutBack;
    Vec2 hiddenOffset{0};
    float hiddenScale = 1;
    /// Played by `Show` only.
    ActionList OnShow;

    /// 0 when hidden, 1 when shown.
    float presence = 0;
    bool isLeaving = false;
    TweenHandle motion;
};

}  // namespace engine
