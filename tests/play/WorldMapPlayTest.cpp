#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/LevelInfo.h"
#include "game/data/save/Profile.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/NewBoosterPopUp.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/worldmap/BonusLevelButton.h"
#include "game/worldmap/FirstMemoryPopUp.h"
#include "game/worldmap/HouseSelector.h"
#include "game/worldmap/LetterPopUp.h"
#include "game/worldmap/LevelButton.h"
#include "game/worldmap/ThemeButton.h"
#include "game/worldmap/WorldMapEvents.h"
#include "game/worldmap/WorldMapLayout.h"
#include "support/PlayTest.h"

#include <fstream>

namespace {

using PlayerData::Profile;
using RestaurantState = PlayerData::RestaurantData::RestaurantState;

/// The game with the engagement service switching the world map on, as it would for a player in its test group.
class WorldMapPlay : public PlayTest {
protected:
    DriverOptions Options() const override {
        std::filesystem::create_directories(_mapOn.Path() / "backend");
        std::ofstream(_mapOn.Path() / "backend" / "resources.json") << R"({"WorldMap": {"enabled": 1}})";
        return {.contentFolders = {_mapOn.Path()}};
    }

    static Profile& Player() { return *Profile::Instance(); }
    static PlayerData::HouseData& FirstHouse() { return *Player().GetHouse("FirstHouse"); }
    template <class T>
    static T& On(std::string_view path) {
        return *Scenes::Find(path)->GetComponent<T>();
    }
    static bool Shown(std::string_view path) { return Scenes::Find(path, Include::Inactive)->IsActiveInTree(); }

    /// A returning player, whose game opens on the map.
    void OpenTheMap() {
        WinTheFirstLevel();
        Play("relaunch\nuntil MainMenu/Buttons/Play\ntap MainMenu/Buttons/Play\nuntil Map/Level 60\nwait 1");
    }

private:
    TemporaryFolder _mapOn;
};

// By taps alone, as the campaign plays: a relaunched game opens on the map, and play goes on from it.
TEST_F(WorldMapPlay, TheCampaignGoesOnFromTheMapAcrossARelaunch) {
    Play(
        "campaign 2\nrelaunch\nuntil MainMenu/Buttons/Play\ntap MainMenu/Buttons/Play\nuntil Map/Level 60\ncampaign 4");
    EXPECT_EQ(Player().LevelIndex(), 4);
}

TEST_F(WorldMapPlay, TheMapIsLaidOutFromTheConfigurationAndTheSaveAndOnlyReadsTheKitchensRecords) {
    OpenTheMap();
    ThemeButton& flatbread = On<ThemeButton>("Map/Themes/Flatbread");
    ThemeButton& bakehouse = On<ThemeButton>("Map/Themes/Bakehouse");
    EXPECT_TRUE(flatbread.IsAvailable());
    EXPECT_TRUE(Shown("Map/Themes/Flatbread/Polaroid/Upgrades"));
    EXPECT_FALSE(bakehouse.IsAvailable());
    EXPECT_TRUE(Shown("Map/Themes/Bakehouse/Polaroid/Lock"));

    // The note shows the player's next level, beside its own kitchen.
    const GameConfig::Config& config = *ConfigPlugin::Current();
    const auto next = Utilities::LevelInfo::Parse(config.GetLevel(Player().LevelIndex()));
    ASSERT_TRUE(next);
    const LevelButton& level = On<LevelButton>("Map/Level");
    EXPECT_EQ(level.LevelToLoad(), Player().LevelIndex());
    EXPECT_EQ(level.DisplayLevel(), next->ToDisplayNumber());
    EXPECT_FALSE(level.IsLocked());
    EXPECT_LT(level.GetObject().AnchoredPosition().x, 0) << "beside the flatbread stall, on the left";

    // The bonus levels follow how far the house has got, and the strip holds the first house, the others locked.
    EXPECT_EQ(On<BonusLevelButton>("Map/BonusLevels/Bonus1").GetState(), BonusLevelButton::State::Locked);
    const std::vector<Ref<HouseSelectorButton>> houses = On<HouseSelector>("Map/Houses").Buttons();
    ASSERT_EQ(houses.size(), 3U);
    EXPECT_TRUE(houses[0]->IsSelected());
    EXPECT_FALSE(houses[1]->IsSelected());
    EXPECT_TRUE(Shown("Map/Houses/Content/House2/Lock"));

    FirstHouse().GetRestaurant(0)->LastLevelUnlocked = 12;
    FirstHouse().GetRestaurant(1)->State = RestaurantState::Available;
    On<WorldMapLayout>("Map").Layout();
    EXPECT_EQ(On<BonusLevelButton>("Map/BonusLevels/Bonus1").GetState(), BonusLevelButton::State::Locked)
        << "bonus levels are switched off";
    ConfigPlugin::Current()->BonusLevels.Enabled = true;
    On<WorldMapLayout>("Map").Layout();
    EXPECT_EQ(On<BonusLevelButton>("Map/BonusLevels/Bonus1").GetState(), BonusLevelButton::State::Playable);
    ConfigPlugin::Current()->BonusLevels.Enabled = false;
    EXPECT_TRUE(bakehouse.IsAvailable()) << "a kitchen that its task opened";

    // A kitchen at the house's first level is not opened by its button, nor by a letter: the record stays as it was.
    FirstHouse().GetRestaurant(0)->State = RestaurantState::Locked;
    On<WorldMapLayout>("Map").Layout();
    flatbread.GiveLetter();
    EXPECT_EQ(FirstHouse().GetRestaurant(0)->State, RestaurantState::Locked);
    EXPECT_FALSE(flatbread.IsAvailable());
    EXPECT_FALSE(Shown("Map/Themes/Flatbread/Polaroid/Upgrades"));
    FirstHouse().GetRestaurant(0)->State = RestaurantState::Available;

    // The map's pop-ups that nothing opens yet: each is put away by its OK.
    int lettersClosed = 0;
    Owner listener;
    WorldMapEvents::LetterPopUpClosedEvent.Subscribe(&listener, [&] { ++lettersClosed; });
    LetterPopUp::Show();
    Play("until LetterPopUp/Panel/Okay\nwait 1\ntap LetterPopUp/Panel/Okay\ngone LetterPopUp");
    EXPECT_EQ(lettersClosed, 1);
    ASSERT_FALSE(Player().IsTutorialComplete("firstMemory"));
    FirstMemoryPopUp::Show();
    Play("until FirstMemoryPopUp/Panel/Okay\nwait 1\ntap FirstMemoryPopUp/Panel/Okay\ngone FirstMemoryPopUp");
    EXPECT_TRUE(Player().IsTutorialComplete("firstMemory"));

    Play("tap Map/Sanctuary/Button\nuntil SanctuaryUI/Play 60");
}

TEST_F(WorldMapPlay, TheLevelNoteStartsTheCurrentLevelOrOffersLives) {
    OpenTheMap();
    int plays = 0;
    Owner listener;
    SanctuaryEvents::PlayButtonEvent.Subscribe(&listener, [&] { ++plays; });

    // Without lives nothing starts, and more are offered. The lives go through the back end, as the HUD asks it.
    const int lives = Player().Lives();
    Player().SubtractLives(lives);
    Play("wait 1");
    ASSERT_EQ(Player().Lives(), 0);
    Play("tap Map/Level\nuntil GetMoreLivesPopUp\nwait 1");
    EXPECT_EQ(plays, 0);
    EXPECT_TRUE(Scenes::FindComponent<WorldMapLayout>()) << "still on the map";
    Play("back\ngone GetMoreLivesPopUp");
    Player().AwardLives(lives);
    Play("wait 1");

    // A new boost is announced first; its Yes starts the level too, and the level's own start menu takes the boosts.
    NewBoosterPopUp::Show(nullptr, "Burn proofer");
    Play("until NewBoosterPopUp/Okay\nwait 1\ntap NewBoosterPopUp/Okay\nuntil LevelStartMenu/Play 60");
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, Player().LevelIndex());

    // Back out of the level, and from the map again: its note starts the level in just the same way.
    Play(R"(
        tap LevelStartMenu/Play
        wait 2
        tap Pause 20
        tap PauseMenu/Quit
        tap ConfirmQuitMenu/Leave
        until SanctuaryUI/Play 60
        state states/WorldMap
        until Map/Level 60
        wait 1
        tap Map/Level
        until LevelStartMenu/Play 60)");
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, Player().LevelIndex());
}

// A level in a kitchen that is still locked waits for its task to be bought: the note starts nothing until then.
TEST_F(WorldMapPlay, TheLevelNoteStartsNothingInAKitchenThatIsStillLocked) {
    OpenTheMap();
    int plays = 0;
    Owner listener;
    SanctuaryEvents::PlayButtonEvent.Subscribe(&listener, [&] { ++plays; });
    const GameConfig::Config& config = *ConfigPlugin::Current();
    while (Utilities::LevelInfo::Parse(config.GetLevel(Player().LevelIndex()))->Restaurant == 0) {
        Player().FakeProcessLevelComplete(Player().LevelIndex());
    }
    ASSERT_NE(FirstHouse().GetRestaurant(1)->State, RestaurantState::Available);
    On<WorldMapLayout>("Map").Layout();
    Play("wait 1\ntap Map/Level\nwait 2");
    EXPECT_EQ(plays, 0);
    EXPECT_TRUE(Scenes::FindComponent<WorldMapLayout>()) << "still on the map";

    FirstHouse().GetRestaurant(1)->State = RestaurantState::Available;
    Play("tap Map/Level\nuntil LevelStartMenu/Play 60");
    EXPECT_EQ(plays, 1);
}

// The hilltop has its map too. A player whose next level is the pancake lookout's first starts it from there; the
// blimp of a bonus level that the hilltop has not reached stays out of the sky.
TEST_F(WorldMapPlay, TheHilltopsMapStartsItsNextLevel) {
    OpenTheMap();
    const GameConfig::Config& config = *ConfigPlugin::Current();
    const int hilltop = config.GetHouse("Hilltop")->HouseNum;
    int first = 0;
    while (first < config.GetNumLevels() && Utilities::LevelInfo::Parse(config.GetLevel(first))->House != hilltop) {
        ++first;
    }
    ASSERT_LT(first, config.GetNumLevels());
    for (int level = Player().LevelIndex(); level < first; ++level) {
        Player().FakeProcessLevelComplete(level);
    }
    Player().GetHouse("Hilltop")->GetRestaurant(0)->State = RestaurantState::Available;
    RestaurantRoundInfo::Instance()->SetRoundInfo(first);
    Play("state states/WorldMap\nuntil Map/Themes/Pancakes 60\nwait 1");

    EXPECT_TRUE(On<ThemeButton>("Map/Themes/Pancakes").IsAvailable());
    EXPECT_EQ(On<LevelButton>("Map/Level").LevelToLoad(), first);
    EXPECT_EQ(On<BonusLevelBlimp>("Map/BonusLevels/Bonus2").GetState(), BonusLevelButton::State::Locked);
    EXPECT_FALSE(Shown("Map/BonusLevels/Bonus2/Blimp"));
    const std::vector<Ref<HouseSelectorButton>> houses = On<HouseSelector>("Map/Houses").Buttons();
    ASSERT_EQ(houses.size(), 3U);
    EXPECT_TRUE(houses[2]->IsSelected());

    Play("tap Map/Level\nuntil LevelStartMenu/Play 60");
    EXPECT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, first);
    EXPECT_EQ(RestaurantRoundInfo::Instance()->HouseNumber, hilltop);
}

} // namespace
