/*
 * Reads and writes the player's level and XP through ResourcesSystem and keeps no copy of its own,
 * so that system has to be initialized first. SetCurrentProgressLevel and StoreXP do the writing,
 * and both skip a value equal to the stored one. With OpenLevelsWithXP on, changed XP leads on to
 * OpenEarnedLevels, which raises the level until a requirement is not met or the list ends.
 */
#include "framework/systems/progress/ProgressSystem.h"

#include <limits>
#include <stdexcept>

#include "framework/systems/debugging/DebugSystem.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "framework/systems/progress/ProgressLevel.h"
#include "framework/systems/progress/XP.h"
#include "framework/systems/resources/ResourcesSystem.h"

namespace Kelvane::Systems::Progress {
namespace {

using GlobalEvents::GlobalEventsSystem;
using GlobalEvents::GlobalEventType;
using Resources::ResourcesSystem;

constexpr int HighestCount = std::numeric_limits<int>::max();
constexpr int AllUnlockedLevel = 999;

const ProgressSettings& Settings() {
    return ProgressSettings::Required();
}

void CheckXPIsUsed() {
    if (Settings().UseXP) return;
    Debugging::DebugSystem::LogError(
        "[ProgressSystem] - В настройках системы прогресса отключено использование XP, но произошел запрос "
        "на использование его или связанных с ним настроек! Включите использование XP, либо не используйте "
        "его в коде!");
}

}  // namespace

void ProgressSystem::Describe(engine::TypeBuilder<ProgressSystem>& type) {
    type.Menu("Kelvane/Progress System");
    type.SinglePerObject();
}

int ProgressSystem::CurrentProgressLevel() const {
    return ResourcesSystem::Instance()->GetResourceCount<ProgressLevel>();
}

int ProgressSystem::CurrentXP() const {
    CheckXPIsUsed();
    return ResourcesSystem::Instance()->GetResourceCount<XP>();
}

void ProgressSystem::AddXP(int count) {
    const int xp = CurrentXP();
    // Comparing with the room left avoids overflowing the sum. A negative count passes the test:
    // 30 XP and a count of -50 give -20, which the resource stores as 0.
    if (count <= HighestCount - xp) SetCurrentXP(xp + count);
}

void ProgressSystem::OpenNextLevel() {
    const int level = CurrentProgressLevel();
    if (level < HighestCount) SetCurrentProgressLevel(level + 1);
}

void ProgressSystem::UnlockAllLevels() {
    SetCurrentProgressLevel(AllUnlockedLevel);
}

void ProgressSystem::ResetProgress() {
    SetCurrentProgressLevel(0);
    // XP is touched only when it is in use, since even reading it would otherwise log an error.
    if (Settings().UseXP) SetCurrentXP(0);
}

bool ProgressSystem::FeatureIsUnlocked(GameFeatureType type) const {
    const GameFeatureSetting* feature = Settings().GetFeatureSetting(type);
    if (!feature) {
        throw std::runtime_error(fmt::format("Не найдено фичи типа {} в настройках {}!",
                                             engine::EnumName(type), Settings().Name()));
    }
    return CurrentProgressLevel() >= feature->ProgressLevelRequired;
}

void ProgressSystem::SetCurrentProgressLevel(int level) {
    if (level == CurrentProgressLevel()) return;
    ResourcesSystem::Instance()->SetResource<ProgressLevel>(level);
    // The level is read back, so listeners get what the resource holds rather than the argument.
    OnProgressLevelChanged.Invoke(CurrentProgressLevel());
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::ProgressLevelChanged);
}

void ProgressSystem::SetCurrentXP(int xp) {
    if (StoreXP(xp) && Settings().OpenLevelsWithXP) OpenEarnedLevels();
}

bool ProgressSystem::StoreXP(int xp) {
    if (xp == CurrentXP()) return false;
    ResourcesSystem::Instance()->SetResource<XP>(xp);
    OnXPChanged.Invoke(CurrentXP());
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::XPChanged);
    return true;
}

void ProgressSystem::OpenEarnedLevels() {
    // With requirements of 100 and 150, 270 XP at level 0 opens two levels. If XP is cleared, 270
    // drops to 170 and then to 20; otherwise 270 is compared with both and stays.
    while (const ProgressLevelSetting* next = NextLvlSetting()) {
        if (CurrentXP() < next->XpRequired) return;
        // StoreXP is used because SetCurrentXP would enter this loop again before the level has
        // risen, and the same level would be paid for twice.
        if (Settings().ClearXPAfterEachLevel) StoreXP(CurrentXP() - next->XpRequired);
        OpenNextLevel();
    }
}

const ProgressLevelSetting* ProgressSystem::NextLvlSetting() const {
    CheckXPIsUsed();
    // The level is also the index of the entry that leads to the next one; a resource count is
    // never negative, so the cast keeps its value.
    const auto level = static_cast<std::size_t>(CurrentProgressLevel());
    return level < Settings().levelSettings.size() ? &Settings().levelSettings[level] : nullptr;
}

}  // namespace Kelvane::Systems::Progress
