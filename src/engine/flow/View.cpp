/*
 * Fades, slides and scales a view by one number, `presence`, from 0 for hidden to 1 for shown.
 * `Show` activates the object, whose `OnEnable` starts the way in, or turns a leaving view round.
 * `Hide` plays the way out and then deactivates the object. Both ways share `motion` and stop it
 * before they start anew.
 */
#include "engine/flow/View.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void View::Describe(TypeBuilder<View>& type) {
    // Views hide before a flow shows its first screen.
    type.ExecutionOrder(EngineExecutionOrder);
    type.Requires<CanvasGroup>();
    type.Field("startHidden", &View::startHidden);
    type.Field("delay", &View::delay).Min(0);
    type.Field("showTime", &View::showTime).Min(0);
    type.Field("hideTime", &View::hideTime).Min(0);
    type.Field("ease", &View::ease);
    type.Field("hiddenOffset", &View::hiddenOffset);
    type.Field("hiddenScale", &View::hiddenScale).Min(0);
    type.Field("OnShow", &View::OnShow);
    type.Method("Show", &View::Show);
    type.Method("Hide", &View::Hide);
}

void View::Show() {
    if (Owner().IsActiveSelf() && !isLeaving && !startHidden) return;
    // Keeps `OnStart` from hiding a view that was shown before it started.
    startHidden = false;
    if (IsActiveAndEnabled()) {
        MoveIn();
    } else {
        isLeaving = false;
        Owner().SetActive(true);
    }
    OnShow.Invoke();
}

void View::Hide() {
    // Under an inactive parent the object's own switch is still turned off, so the view stays
    // hidden when the parent returns.
    if (!IsActiveAndEnabled() || hideTime == 0) return InstantHide();
    if (isLeaving) return;
    isLeaving = true;
    GetComponent<CanvasGroup>()->SetInteractable(false);
    motion.Stop();
    motion = Tween::Value(this, presence, 0, hideTime, [this](float value) { SetPresence(value); })
                 .Then(Tween::Call(this, [this] { InstantHide(); }))
                 .Unscaled()
                 .Play();
}

void View::InstantHide() {
    Owner().SetActive(false);
}

void View::OnEnable() {
    // Without this the view would stand at its last presence during the delay.
    SetPresence(0);
    MoveIn();
}

void View::OnStart() {
    if (std::exchange(startHidden, false)) InstantHide();
}

void View::MoveIn() {
    isLeaving = false;
    GetComponent<CanvasGroup>()->SetInteractable(true);
    motion.Stop();
    // Starts from the presence reached, so a view caught at 0.4 on its way out does not jump.
    motion = Tween()
                 .Interval(delay)
                 .Then(Tween::Value(this, presence, 1, showTime, [this](float value) { SetPresence(value); }))
                 .Easing(ease)
                 .Unscaled()
                 .Play();
}

void View::SetPresence(float value) {
    presence = value;
    GetComponent<CanvasGroup>()->SetAlpha(value);
    // Overwrites the object's local position and scale; fully shown, it rests at 0 with scale 1.
    Owner().SetLocalPosition({hiddenOffset * (1 - value), 0});
    Owner().SetLocalScale(Vec3(glm::mix(hiddenScale, 1.f, value)));
}

}  // namespace engine
