#pragma once

#include "game/data/config/records/Tutorial.h"
#include "game/frontend/tutorial/TutorialStep.h"

#include <memory>
#include <string>
#include <vector>

/// One configured tutorial as it runs: whether it may start, which step it is on, and its steps. The tutorial
/// system makes one for each tutorial of the configuration and keeps it for the whole run.
class Tutorial {
public:
    enum class State { Inactive, WaitingToActivate, Active, Complete };

    /// Builds the steps, with their narration in the language of this moment.
    explicit Tutorial(GameConfig::Tutorial config);

    const std::string& Id() const { return _config.Id; }
    const GameConfig::Tutorial& Config() const { return _config; }
    State GetState() const { return _state; }
    int CurrentStep() const { return _currentStep; }
    const TutorialStep& GetStep(int index) const { return *_steps.at(index); }

    /// Starts the tutorial, or starts it again, when the trigger is its own and it may run now.
    bool HandleTutorialTrigger(const std::string& trigger);
    void Activate();
    /// Moves on when the event ends the current step; true when it did.
    bool HandleTutorialEvent(const std::string& event);
    /// Completes the tutorial and saves that.
    void Deactivate();
    /// Stops it where it stands without completing it or running the step's end actions: its narration and highlight
    /// go, and it waits for its trigger again.
    void Abandon();
    /// From the player's completed tutorials, the prerequisite and the suppressor.
    void UpdateState();
    bool IsSuppressed() const;

private:
    void Report(const std::string& what) const;
    bool AnyUpgradeBought(const std::vector<std::string>& parts) const;

    State _state = State::Inactive;
    GameConfig::Tutorial _config;
    std::vector<std::unique_ptr<TutorialStep>> _steps;
    int _currentStep = 0;
};
