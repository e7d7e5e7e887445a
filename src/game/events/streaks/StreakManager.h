#pragma once

class LevelButton;

/// The streak of levels to be won in a row, which marks the level buttons that belong to it. No streak runs yet, so
/// there is no manager: `Instance` answers null, as the service does when it is absent.
class StreakManager {
public:
    StreakManager() = default;
    StreakManager(const StreakManager&) = delete;
    StreakManager& operator=(const StreakManager&) = delete;
    virtual ~StreakManager() = default;

    static StreakManager* Instance() { return nullptr; }

    /// The level's place in the current streak, counting from 1; 0 or less outside it.
    virtual int GetStreakId(int /*house*/, int /*restaurant*/, int /*level*/) const { return 0; }
    /// Takes a level button that shows a mark of the streak.
    virtual void AddStreakLevel(LevelButton& /*button*/) {}

    /// How many levels the streak holds.
    int streakLevelsRequired = 0;
};

/// Tells the player about the running streak. None runs, so there is nothing to tell and it never opens.
class StreakPopUp {
public:
    static void Show() {}
};
