#pragma once

#include "units/ai/observers/AiObserver.h"

class TargetsRadar;

/// Raises `RangeEnter` or `RangeExit` for the `TargetsRadar` beside it. Bodies that are inside before its
/// first frame count as one entry.
class AiObserverRange final : public AiObserver {
public:
    enum class TriggerType { Enter, Exit };

    friend constexpr auto EnumMembers(TriggerType) {
        return std::to_array<engine::EnumMember<TriggerType>>(
            {{"Enter", TriggerType::Enter}, {"Exit", TriggerType::Exit}});
    }

    static void Describe(engine::TypeBuilder<AiObserverRange>& type);

    void Check(std::vector<std::string>& findings) const override;

private:
    void OnStart() override;

    TriggerType triggerType = TriggerType::Enter;
    engine::Ref<TargetsRadar> targetsRadar;
};
