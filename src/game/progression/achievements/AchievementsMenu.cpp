/*
 * Registers the fallback achievements menu and the button that tries the platform's achievements
 * first.
 */
#include "game/progression/achievements/AchievementsMenu.h"

#include "engine/scene/Schema.h"
#include "game/progression/achievements/AchievementController.h"

REGISTER_COMPONENT(AchievementsMenu);
REGISTER_COMPONENT(AchievementsButton);

void AchievementsMenu::Describe(Schema<AchievementsMenu>& schema) {
    schema.Inherit<MenuBase>();
}

void AchievementsButton::Describe(Schema<AchievementsButton>& schema) {
    schema.Handler("ButtonSelected", &AchievementsButton::ButtonSelected);
}

void AchievementsButton::ButtonSelected() {
    const Ref<AchievementController> controller = AchievementController::Instance();
    // A missing controller counts the same as absent game services, and testing it first keeps the
    // call off a null reference.
    if (!controller || !controller->ShowAchievements()) {
        AchievementsMenu::Show();
    }
}
