#pragma once

#include <string>
#include <vector>

namespace GameConfig {

/// One line of a dialogue.
struct Narration {
    std::string Character;
    std::string Mood;
    std::string Speech;
    std::string Key;
};

/// What two yard characters say when they meet.
struct Conversation {
    std::string CharacterOne;
    std::string CharacterTwo;
    std::vector<Narration> Dialog;
};

struct WeightedAction {
    std::string Name;
    float Weight = 0;
};

struct Thought {
    std::string Name;
    float Weight = 0;
};

struct OneLiner {
    float Weight = 0;
    Narration Line;
};

/// What a yard character does, thinks and says when left alone.
struct Character {
    /// Each draws one entry by weight, and throws when its list is empty.
    const std::string& GetAction() const;
    const std::string& GetThought() const;
    const Narration& GetOneLiner() const;

    std::string Name;
    std::vector<WeightedAction> Actions;
    std::vector<Thought> Thoughts;
    std::vector<OneLiner> OneLiners;
};

/// What is said as a feature of the sanctuary is restored.
struct Renovation {
    std::string Name;
    std::vector<Narration> InitialNarration;
    std::vector<Narration> PrimaryNarration;
    std::vector<Narration> SecondaryNarration;
    std::vector<Narration> TutorialNarration;
};

struct Clue {
    std::string Name;
    std::vector<Narration> BeforePopupNarration;
    std::vector<Narration> AfterPopupNarration;
};

} // namespace GameConfig
