/*
 * Runs a controller's state machine and poses the skeleton from it. OnCreate binds the poser to
 * the bones; OnEnable enters the first state and lists the animator with Animations, which then
 * calls Advance at each update. Advance takes at most one transition, moves `laps` on, applies the
 * pose and raises the events passed on the way. An animator without a controller is not listed, so
 * Advance can rely on having one.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/Animations.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// Seconds of the fade when the override layer swaps the clip of the current state.
constexpr float OverrideFade = 0.2f;

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.ExecutionOrder(EngineExecutionOrder);
    type.SinglePerObject();
    type.Field("controller", &Animator::controller);
    type.Field("resumeFade", &Animator::resumeFade).Min(0);
}

int Animator::ParameterId(std::string_view name) const {
    return controller ? controller->ParameterId(name) : NoAnimatorId;
}

float Animator::GetFloat(int id) const {
    // The cast turns NoAnimatorId into a huge number, so it reads as 0, as does a parameter that
    // was never set.
    return static_cast<std::size_t>(id) < parameters.size() ? parameters[id] : 0;
}

void Animator::SetFloat(int id, float value) {
    if (id == NoAnimatorId) return;
    // Sized here, so that a parameter can be set before the object first is active.
    parameters.resize(controller->ParameterCount());
    parameters.at(id) = value;
}

void Animator::SetTrigger(std::string_view name) {
    const int id = ParameterId(name);
    if (id == NoAnimatorId)
        throw std::invalid_argument(fmt::format("{} has no trigger \"{}\"", Label(), name));
    SetTrigger(id);
}

void Animator::Check(std::vector<std::string>& findings) const {
    if (!controller) return findings.push_back("the animator has no controller");
    for (const std::string& bone : controller->Bones()) {
        if (!Owner().FindDescendant(bone))
            findings.push_back(fmt::format("the bone \"{}\" is missing", bone));
    }
}

void Animator::OnCreate() {
    // An animator created switched off fades in over resumeFade the first time; one created
    // switched on takes its pose at once.
    wasSwitchedOff = !Enabled();
    if (controller) poser.Bind(Owner(), controller->Bones());
}

void Animator::OnEnable() {
    if (!controller) return;
    Enter(0, wasSwitchedOff ? resumeFade : 0);
    Animations::Get().Add(*this);
}

void Animator::Advance(float seconds) {
    // Judged by the laps reached in the last update, before time moves on.
    if (const AnimatorTransition* transition = DueTransition()) Take(*transition);
    const AnimationClip& clip = *StateClip();
    // The clip differs here when the override layer has changed. `laps` is kept, so the
    // replacement goes on from the same fraction.
    if (poser.Clip().Get() != &clip) poser.FadeTo(clip, OverrideFade);

    const int speedId = State().speedParameterId;
    const float elapsed = std::max(0.0f, seconds * speed);
    // The speed parameter changes only the laps, while `speed` also scales the time given to the
    // poser. Negative values count as 0, and a parameter that was never set holds the clip still.
    const float rate = speedId == NoAnimatorId ? 1 : std::max(0.0f, GetFloat(speedId));
    const double before = laps;
    laps += elapsed * rate / clip.Length();

    // For a looping clip of 2 s, 2.25 laps give a phase of 0.25 and the pose at 0.5 s. Without
    // looping the phase stops at 1, but `laps` grows on, so that an event at the very end is still
    // passed.
    const double phase = clip.Loops() ? laps - std::floor(laps) : std::min(laps, 1.0);
    poser.Apply(static_cast<float>(phase) * clip.Length(), elapsed);
    RaiseEvents(clip, before, laps);
}

const AnimatorTransition* Animator::DueTransition() const {
    for (const AnimatorTransition& transition : controller->Transitions()) {
        if (transition.fromId != NoAnimatorId && transition.fromId != stateId) continue;
        if (transition.triggerId != NoAnimatorId && GetFloat(transition.triggerId) == 0) continue;
        // Laps count from the entry into the state, so an exit time of 0.5 is still met at 1.2
        // laps. A random start may already lie beyond it.
        if (!transition.exitTime || laps > *transition.exitTime) return &transition;
    }
    return nullptr;
}

void Animator::Take(const AnimatorTransition& transition) {
    // Reset even if the state stays as it is, or the same trigger would make the transition due
    // again in the next update.
    ResetTrigger(transition.triggerId);
    if (transition.toId != stateId || !StateClip()->Loops()) Enter(transition.toId, transition.fade);
}

void Animator::Enter(int newStateId, float fade) {
    stateId = newStateId;
    laps = State().randomStart ? Random::Range(0, 1) : 0;
    poser.FadeTo(*StateClip(), fade);
}

void Animator::RaiseEvents(const AnimationClip& clip, double fromLaps, double toLaps) {
    if (clip.Events().empty()) return;
    // The lap before counts too, for an event at its very end.
    const double firstLap = clip.Loops() ? std::max(std::floor(fromLaps) - 1, 0.0) : 0;
    const double lastLap = clip.Loops() ? std::floor(toLaps) : 0;
    for (double lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : clip.Events()) {
            const double moment = lap + event.time / clip.Length();
            // The range is half open, so an event on the border of two updates is raised once. The
            // animator is asked each time, as an event's method may switch it off.
            if (fromLaps <= moment && moment < toLaps && IsActiveAndEnabled()) Call(event.method);
        }
    }
}

// A method may destroy the animator, so IsAlive is asked before the owner is used again. Methods
// that take an argument are passed over.
void Animator::Call(std::string_view methodName) {
    // By index, as a method may add components.
    for (std::size_t i = 0; IsAlive() && i < Owner().Components().size(); ++i) {
        Component& component = *Owner().Components()[i];
        const MethodInfo* method = component.Type().FindMethod(methodName);
        if (method && !method->takesArgument) Guarded(component, method->Bind(component));
    }
}

Ref<AnimationClip> Animator::StateClip() const {
    return overrides ? overrides->Resolve(State().clip) : State().clip;
}

}  // namespace engine
