#pragma once

#include <string>
#include <vector>

namespace GameConfig {

struct TutorialStepNarration {
    std::string Mood;
    int X = 0;
    int Y = 0;
    bool Continue = false;
    std::string Speech;
};

struct TutorialAction {
    std::string Type;
};

struct TutorialStep {
    std::string Type;
    std::string Event;
    std::string Highlight;
    float ScaleX = 0;
    float ScaleY = 0;
    std::string Camera;
    std::string NarrationDialog;
    std::vector<TutorialStepNarration> Narrations;
    std::vector<TutorialAction> StartActions;
    std::vector<TutorialAction> EndActions;
};

/// A guided sequence of steps. What its triggers, types, events and actions mean is up to the tutorial system.
struct Tutorial {
    std::string Id;
    std::string PreReq;
    std::string Suppressor;
    std::string Trigger;
    std::vector<TutorialStep> Steps;
};

} // namespace GameConfig
