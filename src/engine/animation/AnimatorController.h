#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The id of a parameter or state that a controller does not have.
inline constexpr int NoAnimatorId = -1;

struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string name;
    Ref<AnimationClip> clip;
    /// A float parameter that multiplies the clip's speed.
    std::string speedParameter;
    /// Starts anywhere in the clip, so that a crowd does not move as one.
    bool randomStart = false;

    int speedParameterId = NoAnimatorId;
};

/// Taken when its trigger is set and its exit time has come; it needs at least one of the two. Leading to the
/// current state, it restarts that only if the clip does not loop.
struct AnimatorTransition {
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    /// Empty: any state.
    std::string from;
    std::string to;
    std::string trigger;
    /// A fraction of the clip that is left.
    std::optional<float> exitTime;
    /// Seconds of cross-fade.
    float fade = 0.15f;

    int fromId = NoAnimatorId;
    int toId = NoAnimatorId;
    int triggerId = NoAnimatorId;
};

/// Which clip a skeleton plays when. It starts in the first state; of several transitions that are due, the
/// first is taken.
class AnimatorController final : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    /// The names of the objects below the animator that it moves.
    const std::vector<std::string>& Bones() const { return bones; }
    const std::vector<AnimatorState>& States() const { return states; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }

    /// The floats and then the triggers are numbered from 0.
    int ParameterId(std::string_view name) const;
    std::size_t ParameterCount() const { return floats.size() + triggers.size(); }

    void Check(std::vector<std::string>& findings) const override;

private:
    void Load(const DataNode& document) override;
    void Link(AnimatorState& state, const DataNode& node) const;
    void Link(AnimatorTransition& transition, const DataNode& node) const;
    int StateId(std::string_view name) const;

    std::vector<std::string> bones;
    std::vector<std::string> floats;
    std::vector<std::string> triggers;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
