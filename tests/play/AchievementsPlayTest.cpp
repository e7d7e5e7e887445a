#include "engine/core/Owner.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "support/PlayTest.h"

namespace {

std::string TextOf(std::string_view name) {
    return Scenes::Find(name)->GetComponent<Label>()->Text();
}

/// The row of an achievement on the platform's screen, in the order in which the platform lists them.
std::string ProgressOnScreen(int row) {
    const std::vector<Ref<Object>> rows = Scenes::Find("GameServicesAchievements/Card/List")->Children();
    return rows.at(row)->Find("Progress")->GetComponent<Label>()->Text();
}

TEST_F(PlayTest, TheFirstLevelAdvancesTheAchievementsThatThePlatformsScreenShows) {
    struct Counter final : Owner {
        int orders = 0;
        int dishes = 0;
    } counter;
    RestaurantEvents::CustomerOrderCompleteEvent.Subscribe(&counter, [&](Customer&) { ++counter.orders; });
    RestaurantEvents::DishServedEvent.Subscribe(&counter,
                                                [&](const DishInOrder&, Customer&, int) { ++counter.dishes; });
    WinTheFirstLevel();
    Play("until SanctuaryUI/Play \n tap Achievements/Button \n until GameServicesAchievements/Card/List 2");
    // Customers served, dishes served: one step each, counted up from nothing by the level.
    ASSERT_GT(counter.orders, 0);
    EXPECT_EQ(ProgressOnScreen(2), fmt::format("{} / 50", counter.orders));
    EXPECT_EQ(ProgressOnScreen(3), fmt::format("{} / 200", counter.dishes));
    EXPECT_EQ(ProgressOnScreen(0), "Locked");
    Play("back \n gone GameServicesAchievements \n until SanctuaryUI/Play");

    // Signed out, the player is asked to sign in first, and a cancel remembers the choice.
    EXPECT_EQ(TextOf("Achievements/GameServices/SignIn/Label"), "Sign out");
    Play("tap Achievements/GameServices/SignIn");
    EXPECT_EQ(TextOf("Achievements/GameServices/SignIn/Label"), "Sign in");
    Play("tap Achievements/Button \n until GameServicesSignIn/Card \n tap GameServicesSignIn/Card/Buttons/Cancel \n"
         "gone GameServicesSignIn");
    EXPECT_EQ(TextOf("Achievements/GameServices/SignIn/Label"), "Sign in");
    Play("tap Achievements/GameServices/SignIn \n tap GameServicesSignIn/Card/Buttons/SignIn \n gone GameServicesSignIn"
         "\n tap Achievements/Button \n until GameServicesAchievements/Card/List 2 \n tap 30 30 \n"
         "gone GameServicesAchievements");
    EXPECT_EQ(TextOf("Achievements/GameServices/SignIn/Label"), "Sign out");
}

} // namespace
