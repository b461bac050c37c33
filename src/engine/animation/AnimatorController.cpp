/*
 * Reads an animation state machine and turns the names in it into indices, so that the animator
 * need not search while it plays. Load requires a state, then links the states and the
 * transitions; each Link checks one entry and reports a mistake at that entry's node. Floats and
 * triggers share one numbering, on which ParameterId and both Links agree. Check is separate from
 * loading and only gathers findings.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

namespace engine {
namespace {

template <class Item, class NameOf = std::identity>
int IndexOf(const std::vector<Item>& items, std::string_view name, NameOf nameOf = {}) {
    // Finds the first of several equal names, which the check for duplicate states relies on.
    const auto found = std::ranges::find(items, name, nameOf);
    return found == items.end() ? NoAnimatorId : static_cast<int>(found - items.begin());
}

}  // namespace

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name);
    type.Field("clip", &AnimatorState::clip);
    type.Field("speedParameter", &AnimatorState::speedParameter);
    type.Field("randomStart", &AnimatorState::randomStart);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from);
    type.Field("to", &AnimatorTransition::to);
    type.Field("trigger", &AnimatorTransition::trigger);
    // With a maximum of 1, the exit time is met once the clip has played through, even if it does
    // not loop.
    type.Field("exitTime", &AnimatorTransition::exitTime).Min(0).Max(1);
    type.Field("fade", &AnimatorTransition::fade).Min(0);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("bones", &AnimatorController::bones);
    type.Field("floats", &AnimatorController::floats);
    type.Field("triggers", &AnimatorController::triggers);
    type.Field("states", &AnimatorController::states);
    type.Field("transitions", &AnimatorController::transitions);
}

int AnimatorController::ParameterId(std::string_view name) const {
    const int trigger = IndexOf(triggers, name);
    // With two floats and one trigger, the floats have the ids 0 and 1 and the trigger has 2. A
    // name in both lists means the trigger.
    return trigger == NoAnimatorId ? IndexOf(floats, name) : static_cast<int>(floats.size()) + trigger;
}

void AnimatorController::Check(std::vector<std::string>& findings) const {
    for (const AnimatorState& state : states) {
        // The clip can be followed without a test, since Load insists that each state has one.
        for (const auto& [bone, track] : state.clip->Tracks()) {
            if (IndexOf(bones, bone) != NoAnimatorId) continue;
            findings.push_back(fmt::format("{} moves \"{}\", which is no bone", state.clip->Path(), bone));
        }
    }
}

void AnimatorController::Load(const DataNode& document) {
    Asset::Load(document);
    // The animator enters state 0 when it is enabled, so there has to be one.
    if (states.empty()) document.Fail("a controller needs a state");
    for (std::size_t i = 0; i < states.size(); ++i) Link(states[i], document["states"].Element(i));
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        Link(transitions[i], document["transitions"].Element(i));
    }
}

void AnimatorController::Link(AnimatorState& state, const DataNode& node) const {
    if (!state.clip) node.Fail("a state needs a clip");
    // StateId gives the first state of that name, so the second of two namesakes finds an address
    // other than its own.
    if (&states[StateId(state.name)] != &state) node.Fail("two states are called \"" + state.name + "\"");
    if (state.speedParameter.empty()) return;
    // The index among the floats serves as the parameter id, because the floats are numbered
    // first.
    state.speedParameterId = IndexOf(floats, state.speedParameter);
    if (state.speedParameterId == NoAnimatorId) node.Fail("\"" + state.speedParameter + "\" is no float");
}

void AnimatorController::Link(AnimatorTransition& transition, const DataNode& node) const {
    const auto requireState = [&](const std::string& name) {
        const int id = StateId(name);
        if (id == NoAnimatorId) node.Fail("\"" + name + "\" is no state");
        return id;
    };
    transition.toId = requireState(transition.to);
    // If `from` is empty, fromId stays NoAnimatorId, which the animator takes as any state.
    if (!transition.from.empty()) transition.fromId = requireState(transition.from);

    if (transition.trigger.empty()) {
        // With neither of the two, the transition would be due at every update in its state.
        if (!transition.exitTime) node.Fail("a transition needs a trigger or an exit time");
        return;
    }
    // Looked up among the triggers alone, as ParameterId would also accept the name of a float.
    if (IndexOf(triggers, transition.trigger) == NoAnimatorId) {
        node.Fail("\"" + transition.trigger + "\" is no trigger");
    }
    transition.triggerId = ParameterId(transition.trigger);
}

int AnimatorController::StateId(std::string_view name) const {
    return IndexOf(states, name, &AnimatorState::name);
}

}  // namespace engine
