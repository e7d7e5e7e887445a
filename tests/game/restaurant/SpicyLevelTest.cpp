/*
 * Goes through the levels of the shipped config to find the spicy ones, then opens the start menus
 * of the marked level and of the one before it to see that only the first shows the chilli. The
 * game is driven by short scripts of taps and waits, so a menu must have appeared before the test
 * looks at it.
 */
#include "drive/Sight.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/LevelInfo.h"
#include "game/data/save/Profile.h"
#include "game/foundation/menus/MenuManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/PlayTest.h"

namespace {

/// The flatbread stall's money rush, which the shipped table marks as spicy.
constexpr int MarkedLevel = 15;

class SpicyLevels : public PlayTest {
protected:
    /// As the sanctuary's Play button would, for a player who has reached the level.
    void ShowStartMenuOf(int levelIndex) {
        PlayerData::Profile::Instance()->GetHouse("FirstHouse")->GetRestaurant(0)->LastLevelUnlocked = levelIndex;
        // A start menu left over from an earlier call would end the wait for Play below at once,
        // and the test would look at the wrong level's menu.
        while (MenuManager::Instance()->HasMenus()) {
            MenuManager::Instance()->CloseTopMenu();
        }
        RestaurantRoundInfo& round =
            RestaurantRoundInfo::Instance() ? *RestaurantRoundInfo::Instance() : RestaurantRoundInfo::Create();
        round.SetRoundInfo(levelIndex);
        GameState::GameStateManager::Instance()->SwitchStateTo<RestaurantState>(
            GameState::AbstractGameState::LoadingModeType::None);
        Play("until LevelStartMenu/Play");
    }
};

TEST_F(SpicyLevels, TheShippedTableMarksOneLevelAndItsStartMenuLooksHot) {
    Play("wait 2 \n tap Accept \n tap Play \n wait 1 \n tap 960 540 \n wait 3");
    GameConfig::Config& config = *ConfigPlugin::Current();
    std::vector<int> spicy;
    for (int level = 0; level < config.GetNumLevels(); ++level) {
        const GameConfig::Sublevel* sublevel =
            config.EditSublevel(Utilities::LevelInfo::Parse(config.GetLevel(level)).value());
        if (sublevel && sublevel->Spicy) {
            spicy.push_back(level);
        }
    }
    EXPECT_EQ(spicy, std::vector{MarkedLevel});

    ShowStartMenuOf(MarkedLevel);
    EXPECT_TRUE(Sight::Find("LevelStartMenu/Panel/Chilli"));
    // Level 14 comes second, so its menu must also lose the chilli that level 15 has just shown.
    ShowStartMenuOf(MarkedLevel - 1);
    EXPECT_FALSE(Sight::Find("LevelStartMenu/Panel/Chilli"));
}

} // namespace
