/*
 * Describes the progress settings to the type builder, and looks up and validates the feature
 * list. Features are found through their Name, so the names have to be filled in and distinct.
 * ValidateAll checks both, while GetFeatureSetting leaves it to the caller to handle a failed
 * lookup.
 */
#include "framework/systems/progress/ProgressSettings.h"

#include "framework/systems/debugging/DebugSystem.h"

namespace Kelvane::Systems::Progress {

void ProgressLevelSetting::Describe(engine::TypeBuilder<ProgressLevelSetting>& type) {
    type.Field("XpRequired", &ProgressLevelSetting::XpRequired).Min(0);
}

void GameFeatureSetting::Describe(engine::TypeBuilder<GameFeatureSetting>& type) {
    type.Field("Name", &GameFeatureSetting::Name);
    type.Field("Description", &GameFeatureSetting::Description);
    type.Field("ProgressLevelRequired", &GameFeatureSetting::ProgressLevelRequired);
}

void ProgressSettings::Describe(engine::TypeBuilder<ProgressSettings>& type) {
    type.Field("UseXP", &ProgressSettings::UseXP).Hint("Использовать опыт");
    type.Field("OpenLevelsWithXP", &ProgressSettings::OpenLevelsWithXP);
    type.Field("ClearXPAfterEachLevel", &ProgressSettings::ClearXPAfterEachLevel);
    type.Field("levelSettings", &ProgressSettings::levelSettings);
    type.Field("featureSettings", &ProgressSettings::featureSettings);
}

const GameFeatureSetting* ProgressSettings::GetFeatureSetting(GameFeatureType type) const {
    const GameFeatureSetting* feature = FindByName(featureSettings, &GameFeatureSetting::Name, type);
    if (!feature) {
        Debugging::DebugSystem::LogError(
            fmt::format("ProgressSettings - Не найдена фича типа {}!", engine::EnumName(type)));
    }
    return feature;
}

// The conditions run left to right: without valueChanged the answer is false and nothing is
// checked, and duplicates are looked for only after the names pass the string check.
bool ProgressSettings::ValidateAll() const {
    return valueChanged && ValidateStringsBase(featureSettings, &GameFeatureSetting::Name) &&
           ValidateDuplicateBase(featureSettings, &GameFeatureSetting::Name);
}

}  // namespace Kelvane::Systems::Progress
