#pragma once

#include <string>
#include <vector>

namespace GameConfig {

/// One line that a step says: the speaker's mood, where the dialog stands while it shows, and a key of the table
/// "Tutorial".
struct TutorialStepNarration {
    std::string Mood;
    int X = 0;
    int Y = 0;
    /// As written; read it through `Continue`.
    std::string ContinueInternal;
    std::string Speech;

    /// Whether the line offers a continue button, and blocks what is behind the dialog, even as the last of its step.
    bool Continue() const;
};

/// What a step does as it starts or ends: the action's name, then its arguments, all joined by "_".
struct TutorialAction {
    std::string Type;
};

/// One step of a tutorial, which ends with its event. `Highlight` is an object's name or "/Root/Child" path; a
/// scale of 0 sizes the ring from the object.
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

/// A guided sequence of steps, started by its trigger once `PreReq` is complete and unless `Suppressor` holds. What
/// its triggers, events and actions mean is up to the tutorial system.
struct Tutorial {
    std::string Id;
    std::string PreReq;
    std::string Suppressor;
    std::string Trigger;
    std::vector<TutorialStep> Steps;
};

} // namespace GameConfig
