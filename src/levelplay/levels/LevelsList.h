#pragma once

#include "engine/scene/AssetReference.h"
#include "framework/miscellaneous/StaticScriptableObject.h"

/// The levels in playing order, and the player's place among them, which lives in the preference store.
class LevelsList final : public Kelvane::Miscellaneous::StaticScriptableObject<LevelsList> {
public:
    static void Describe(engine::TypeBuilder<LevelsList>& type);

    std::vector<engine::AssetReference> levels;

    /// As stored, in range or not.
    int CurrentLevelIndex() const;
    /// An index past the last level starts the next round.
    void SetCurrentLevelIndex(int index);
    /// How many levels the player has passed in all rounds.
    int CurrentLevelIndexWithRounds() const;
    /// A stored index outside the list is first reset to 0. Throws when the list is empty.
    const engine::AssetReference& CurrentLevel();

    /// Logs each mistake in the list as an error. Always answers true.
    bool CheckAsserts() const;
    void Check(std::vector<std::string>& findings) const override;

    // Developer tools. Each starts the active scene again.

    /// Deletes every stored preference, not only the progress.
    void ResetProgress();
    void NextLevel();
    void PreviousLevel();

private:
    int Round() const;
    void SetRound(int round);
    std::vector<std::string> Mistakes() const;
};
