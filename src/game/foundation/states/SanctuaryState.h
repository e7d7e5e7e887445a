#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// One sanctuary scene, and the houses whose habitats it shows.
struct SanctuaryStateEntry {
    static void Describe(Schema<SanctuaryStateEntry>& schema);

    std::string SanctuarySceneName;
    std::vector<std::string> HabitatsInSanctuary;
};

/// The sanctuary that holds the round's house.
class SanctuaryState final : public GameState::AbstractGameState {
public:
    static void Describe(Schema<SanctuaryState>& schema);

    /// These answer the empty text, or null, when there is no such sanctuary or habitat.
    std::string GetDefaultHouseForSanctuary(int index) const;
    std::string GetDefaultHouseForSanctuary(std::string_view sceneName) const;
    std::string GetSanctuarySceneForHabitat(std::string_view habitat) const;
    const SanctuaryStateEntry* GetSanctuaryEntry(int index) const;

    /// Up to and including the one that holds the player's highest house.
    int GetNumUnlockedSanctuaries() const;

    void Validate() const override;

private:
    void ChooseScene() override;
    /// The number of entries when none holds the habitat.
    int IndexOfHabitat(std::string_view habitat) const;

    std::vector<SanctuaryStateEntry> _sanctuaryEntries;
};
