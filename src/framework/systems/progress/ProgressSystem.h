#pragma once

#include "engine/core/Event.h"
#include "framework/systems/KelvaneSystem.h"
#include "framework/systems/progress/ProgressSettings.h"

namespace Kelvane::Systems::Progress {

/// The player's level and experience, kept as resources. Each change is announced here first and then as a
/// global event. Using XP while the settings have it switched off works, but logs an error each time.
class ProgressSystem final : public KelvaneSystem<ProgressSystem> {
public:
    static void Describe(engine::TypeBuilder<ProgressSystem>& type);

    int CurrentProgressLevel() const;
    int CurrentXP() const;

    /// A negative count lowers the XP, not below 0. A sum that does not fit is ignored.
    void AddXP(int count);
    void OpenNextLevel();
    void UnlockAllLevels();
    void ResetProgress();
    /// Throws for a feature that the settings do not list.
    bool FeatureIsUnlocked(GameFeatureType type) const;

    engine::Event<int> OnProgressLevelChanged;
    engine::Event<int> OnXPChanged;

private:
    void SetCurrentProgressLevel(int level);
    void SetCurrentXP(int xp);
    /// Stores and announces the XP; false when it is no change.
    bool StoreXP(int xp);
    void OpenEarnedLevels();
    /// Null past the end of the list.
    const ProgressLevelSetting* NextLvlSetting() const;
};

}  // namespace Kelvane::Systems::Progress
