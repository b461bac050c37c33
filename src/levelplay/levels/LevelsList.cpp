/*
 * Tracks progress through an ordered list of levels. The current index and the count of finished
 * rounds live in Preferences and are read again at each use, so they survive a reload of the
 * scene. Steps through the list go through SetCurrentLevelIndex, which keeps the index inside the
 * list and counts the rounds. Mistakes in the list's content are gathered in one place, from which
 * they are thrown or logged.
 */
#include "levelplay/levels/LevelsList.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace {

constexpr std::string_view LEVEL_INDEX_KEY = "CurrentLevelIndex";
constexpr std::string_view ROUND_KEY = "Round";

/// Stored numbers can be anything. The result leaves room for callers to count one further.
int Saturated(std::int64_t number) {
    return static_cast<int>(Clamp<std::int64_t>(number, INT32_MIN + 1, INT32_MAX - 1));
}

void ReloadScene() {
    if (!Scenes::ActiveName().empty()) Scenes::Load(Scenes::ActiveName());
}

}  // namespace

void LevelsList::Describe(TypeBuilder<LevelsList>& type) {
    type.Menu("Settings/LevelsList");
    type.Field("levels", &LevelsList::levels).Hint("Игровые уровни");
    type.Method("ResetProgress", &LevelsList::ResetProgress);
    type.Method("NextLevel", &LevelsList::NextLevel);
    type.Method("PreviousLevel", &LevelsList::PreviousLevel);
}

int LevelsList::CurrentLevelIndex() const {
    return Preferences::GetInt(LEVEL_INDEX_KEY);
}

// A negative index becomes 0. One at or past the end also becomes 0 and adds a single round,
// however far past it is: with five levels, 5 and 7 both give index 0. An empty list adds no
// round.
void LevelsList::SetCurrentLevelIndex(int index) {
    index = std::max(index, 0);
    if (index >= std::ssize(levels)) {
        if (!levels.empty()) SetRound(Saturated(std::int64_t{Round()} + 1));
        index = 0;
    }
    Preferences::SetInt(LEVEL_INDEX_KEY, index);
}

int LevelsList::CurrentLevelIndexWithRounds() const {
    // With five levels, index 3 in round 2 gives 3 + 2 * 5 = 13. std::ssize widens the product, so
    // it is clamped only after the sum.
    return Saturated(CurrentLevelIndex() + Round() * std::ssize(levels));
}

const AssetReference& LevelsList::CurrentLevel() {
    if (levels.empty()) throw DataError(Mistakes().front());
    // The stored index may stem from a time when the list was longer. Since 0 lies inside a list
    // that is not empty, this reset adds no round.
    if (CurrentLevelIndex() < 0 || CurrentLevelIndex() >= std::ssize(levels)) SetCurrentLevelIndex(0);
    return levels.at(CurrentLevelIndex());
}

bool LevelsList::CheckAsserts() const {
    for (const std::string& mistake : Mistakes()) Log::Write(LogLevel::Error, mistake);
    return true;
}

void LevelsList::Check(std::vector<std::string>& findings) const {
    CheckAsserts();
    for (const AssetReference& level : levels) {
        // Empty keys are skipped here because CheckAsserts has already logged them as gaps.
        if (!level.Key().empty() && !Assets::Get().Contains(level.Key())) {
            findings.push_back("levels: there is no file " + Assets::FileName(level.Key()));
        }
    }
}

void LevelsList::ResetProgress() {
    // Clears all preferences, not just the two keys of this class.
    Preferences::DeleteAll();
    ReloadScene();
}

void LevelsList::NextLevel() {
    SetCurrentLevelIndex(Saturated(std::int64_t{CurrentLevelIndex()} + 1));
    ReloadScene();
}

void LevelsList::PreviousLevel() {
    // At index 0 this asks for -1, which the setter raises to 0. It does not step back into the
    // round before.
    SetCurrentLevelIndex(Saturated(std::int64_t{CurrentLevelIndex()} - 1));
    ReloadScene();
}

int LevelsList::Round() const {
    // Nothing stores a negative round; one that is found counts as the first.
    return std::max(Preferences::GetInt(ROUND_KEY), 0);
}

void LevelsList::SetRound(int round) {
    Preferences::SetInt(ROUND_KEY, round);
}

std::vector<std::string> LevelsList::Mistakes() const {
    bool hasGap = false;
    bool hasRepeat = false;
    std::set<std::string> seen;
    for (const AssetReference& level : levels) {
        hasGap |= level.Key().empty();
        // The insertion reports false for a key that was seen before. Empty keys count as gaps
        // only, so two of them are no repeat.
        hasRepeat |= !level.Key().empty() && !seen.insert(level.Key()).second;
    }

    std::vector<std::string> mistakes;
    if (levels.empty()) mistakes.push_back("Не указан ни один уровень в " + Name());
    if (hasGap) mistakes.push_back("Не указан один из уровней в " + Name());
    if (hasRepeat) mistakes.push_back("Повторяющиеся уровни в " + Name());
    return mistakes;
}
