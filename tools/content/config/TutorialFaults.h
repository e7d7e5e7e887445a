#pragma once

#include "game/progression/tasks/TaskGroup.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace GameConfig {
class Config;
}

/// Where a tutorial runs, which its trigger decides: in a kitchen during a level, in the sanctuary, or on a screen
/// that has no scene of its own yet.
struct TutorialStage {
    enum Kind { Kitchen, Sanctuary, Anywhere };
    Kind kind = Anywhere;
    /// The kitchen of a tutorial for one level; empty for one that may start in any kitchen.
    std::string kitchenScene;
};

/// What the tutorials may name outside the configuration.
struct TutorialWorld {
    /// Whether the table "Tutorial" has a text under this key.
    std::function<bool(std::string_view key)> hasSpeech;
    /// Whether the tutorial system has a dialog of this name.
    std::function<bool(std::string_view name)> hasDialog;
    /// The task table, whose tasks the step events of purchases name; none skips those names.
    const TaskGroups* tasks = nullptr;
};

/// The stage of a tutorial with this trigger; one that follows another tutorial runs where that one does.
TutorialStage StageOf(const GameConfig::Config& config, std::string_view trigger);

/// What the tutorial system would log and skip, or never see happen: an id that is missing or given twice, a tutorial
/// without steps, a prerequisite or suppressor that names nothing, a trigger, step event or action that the system
/// has no word for or whose parts name no house, level, pet, food or task, and a narration without its text. Each
/// fault names the tutorial and its step, counted from 1.
std::vector<std::string> FindTutorialFaults(const GameConfig::Config& config, const TutorialWorld& world);

/// The highlights and cameras, of the tutorials that `runsHere` picks by their stage, that name nothing that
/// `hasObject` knows: such a step would wait for its object for ever.
std::vector<std::string> FindHighlightFaults(const GameConfig::Config& config,
                                             const std::function<bool(const TutorialStage&)>& runsHere,
                                             const std::function<bool(std::string_view nameOrPath)>& hasObject);
