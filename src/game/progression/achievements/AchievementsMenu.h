#pragma once

#include "game/foundation/menus/Menu.h"

/// The game's own achievements menu, for a device without game services. It has nothing in it but its frame.
class AchievementsMenu final : public Menu<AchievementsMenu> {
public:
    static void Describe(Schema<AchievementsMenu>& schema);

    static void Show() { Open(); }
    void OnBackPressed() override { Hide(); }
};

/// Shows the platform's achievements, signing the player in first where needed; without game services, the game's own
/// menu.
class AchievementsButton final : public Component {
public:
    static void Describe(Schema<AchievementsButton>& schema);

    void ButtonSelected();
};
