#pragma once

/// The weekly challenges. None is active, so a level's end neither adds to one nor takes anything back.
class TimedChallengeManager {
public:
    static void UpdateEvents(bool /*completedLevel*/) {}
};
