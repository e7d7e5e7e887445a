#pragma once

#include "engine/scene/Component.h"

class Task;

namespace GameConfig {
struct House;
}

/// Takes the player to a habitat that a task has just opened: the farewell of the house before it, a helicopter ride
/// when the habitat lies in another sanctuary, a pan to it, its intro and the new-habitat notice. It lives on an
/// object of its own, which it destroys when it is done, and goes on across the reload of the sanctuary.
class HabitatUnlocker final : public Component {
public:
    /// Starts the unlock of the habitat of the house that the completed task names.
    void Show(const Task& task);

    /// Whether the two houses' habitats lie in different sanctuary scenes.
    static bool IsSanctuaryReloadRequired(const GameConfig::House& previous, const GameConfig::House& current);

private:
    Routine CoShow(int houseNum);
};
