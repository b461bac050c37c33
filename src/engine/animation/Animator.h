#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/OverrideLayer.h"
#include "engine/animation/SkeletonPoser.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a controller's clips on the bones below its object, once per frame of game time. While it is
/// switched off it leaves the bones alone; switched on again, it fades from their pose into the first state.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// The controller itself, whatever layer lies over it.
    Ref<AnimatorController> Controller() const { return controller; }
    /// The layer may be changed later; a clip that is replaced while it plays fades into its replacement.
    void SetOverrides(std::shared_ptr<const OverrideLayer> layer) { overrides = std::move(layer); }

    /// Multiplies the passing of time; 0 holds the pose.
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    /// `NoAnimatorId` for a name that the controller lacks. The calls that take an id ignore that one.
    int ParameterId(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    /// A trigger stays set until a transition takes it.
    void SetTrigger(int id) { SetFloat(id, 1); }
    void ResetTrigger(int id) { SetFloat(id, 0); }
    /// Throws for a name that the controller lacks.
    void SetTrigger(std::string_view name);

    const std::string& StateName() const { return State().name; }

    void Check(std::vector<std::string>& findings) const override;

private:
    friend class Animations;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { wasSwitchedOff = true; }

    void Advance(float seconds);
    const AnimatorTransition* DueTransition() const;
    void Take(const AnimatorTransition& transition);
    void Enter(int newStateId, float fade);
    /// Those at `fromLaps` or later, and before `toLaps`.
    void RaiseEvents(const AnimationClip& clip, double fromLaps, double toLaps);
    void Call(std::string_view methodName);

    const AnimatorState& State() const { return controller->States()[stateId]; }
    Ref<AnimationClip> StateClip() const;

    Ref<AnimatorController> controller;
    /// Seconds of the fade after being switched on again.
    float resumeFade = 0.25f;

    std::shared_ptr<const OverrideLayer> overrides;
    std::vector<float> parameters;
    SkeletonPoser poser;
    float speed = 1;
    int stateId = 0;
    /// How many times the state's clip has played, with the fraction.
    double laps = 0;
    bool wasSwitchedOff = false;
    bool isListed = false;
};

}  // namespace engine
