#pragma once

#include "framework/systems/KelvaneSystemSettings.h"
#include "framework/systems/progress/GameFeatureType.h"

namespace Kelvane::Systems::Progress {

struct ProgressLevelSetting {
    static void Describe(engine::TypeBuilder<ProgressLevelSetting>& type);

    /// From the level that is this entry's index to the next.
    int XpRequired = 0;
};

struct GameFeatureSetting {
    static void Describe(engine::TypeBuilder<GameFeatureSetting>& type);

    std::string Name;
    std::string Description;
    int ProgressLevelRequired = 0;
};

/// What levels cost and what they unlock.
class ProgressSettings final : public KelvaneSystemSettings<ProgressSettings> {
public:
    static void Describe(engine::TypeBuilder<ProgressSettings>& type);

    /// Null, after an error line, for a feature that is not listed.
    const GameFeatureSetting* GetFeatureSetting(GameFeatureType type) const;

    bool UseXP = false;
    bool OpenLevelsWithXP = false;
    /// A level is paid for out of the XP; otherwise the requirements are thresholds of the total.
    bool ClearXPAfterEachLevel = false;
    std::vector<ProgressLevelSetting> levelSettings;
    std::vector<GameFeatureSetting> featureSettings;

private:
    bool ValidateAll() const override;
};

}  // namespace Kelvane::Systems::Progress
