/*
 * Opens the level-select menu of the first house on a real save and checks its path of theme,
 * level, crate, bonus and pet nodes. Tests first shape the profile, the configuration or the
 * round, then open the menu, since what it shows and starts depends on that state. Scripted input
 * and waits move the game on, while the nodes, sounds and round are read directly between the
 * steps. The round's PlannerAction and Ticket act as requests that the menu uses up, so a test
 * that wants another replay must set the action again.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/frontend/levelselect/LevelSelectMenu.h"
#include "game/frontend/levelselect/LevelSelectNodeCrate.h"
#include "game/frontend/levelselect/LevelSelectNodeLevel.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/frontend/levelselect/LevelSelectNodeTheme.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/LevelFailReasonMenu.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/pets/PetRescueMenu.h"
#include "support/PlayTest.h"

#include <fmt/format.h>

namespace {

using PlannerMode = RestaurantRoundInfo::PlannerMode;
using PlayerData::Profile;
using RestaurantState = PlayerData::RestaurantData::RestaurantState;

// Gives the tests short access to the profile, configuration and round. Config() and Round() hand
// out the live objects, so a change made through them is seen by the game at once.
class LevelSelectPlay : public PlayTest {
protected:
    static Profile& Player() { return *Profile::Instance(); }
    static GameConfig::Config& Config() { return *ConfigPlugin::Current(); }
    static const GameConfig::House& House() { return Config().Houses.front(); }
    static RestaurantRoundInfo& Round() { return *RestaurantRoundInfo::Instance(); }

    /// The names of the menu's nodes, in path order.
    static std::vector<std::string> PathNames() {
        std::vector<std::string> names;
        for (const Ref<LevelSelectNodeBase>& node : LevelSelectMenu::Instance()->BaseNodes()) {
            names.push_back(node->GetObject().Name());
        }
        return names;
    }

    // Waits for the path to exist and then one second more. Tests in which the menu closes itself
    // or something brief happens on opening call ShowHouse themselves.
    void OpenFirstHouse() {
        LevelSelectMenu::ShowHouse(House().HouseNum);
        Play("until LevelSelectMenu/Panel/Path\nwait 1");
    }
};

TEST_F(LevelSelectPlay, TheMeterOpensTheHabitatsLevelsWhichScrollAndCloseByBackKeyAndButton) {
    WinTheFirstLevel();
    int levelTaps = 0;
    Owner listener;
    SanctuaryEvents::LevelNodeSelectedEvent.Subscribe(&listener, [&](LevelSelectNodeLevel& node) {
        // Checked inside the handler because the node is only at hand while the event is raised;
        // the count afterwards shows that it was raised once.
        EXPECT_EQ(node.DisplayNum(), 1);
        ++levelTaps;
    });
    Play(R"(
        wait 2
        tap SanctuaryUI/Progress
        until LevelSelectMenu/Panel/Path
        wait 1)");
    const Ref<LevelSelectMenu> menu = LevelSelectMenu::Instance();
    ASSERT_TRUE(menu);
    ASSERT_FALSE(menu->LevelNodes().empty());
    // The nodes' shared parent is what scrolls, so its anchored position tells how far the path
    // has moved.
    const Ref<Object> content = menu->LevelNodes().front()->GetObject().Parent();
    const float before = content->AnchoredPosition().y;
    Play("drag 512 600 512 250\nwait 1");
    EXPECT_GT(content->AnchoredPosition().y, before) << "a drag up scrolls the path on";
    Play("back\ngone LevelSelectMenu\ntap SanctuaryUI/Progress\nuntil LevelSelectMenu/Panel/Path\nwait 1");
    // The menu was closed and opened again, so this also shows that a level can still be tapped in
    // the second menu after scrolling with the wheel.
    Play("wheel LevelSelectMenu/Panel/Path 3\nwait 0.5\ntap \"Level 1\"\nwait 0.5");
    EXPECT_EQ(levelTaps, 1);
    Play("tap LevelSelectMenu/Panel/Close\ngone LevelSelectMenu");
}

TEST_F(LevelSelectPlay, ThePathHoldsEachThemeLevelCrateBonusLevelAndPetInItsPlace) {
    WinTheFirstLevel();
    GameConfig::BonusLevels& bonus = Config().BonusLevels;
    bonus.Enabled = true;
    const int lastOfFirstTheme = House().Restaurants.front().GetNumLevels();
    // Location is a level number counted from 1 across themes. With 15 levels in the first theme
    // this is 16, the first level of the second theme, so the bonus node lands just past a theme
    // boundary.
    bonus.LevelLocations["default"] = {lastOfFirstTheme + 1};
    OpenFirstHouse();

    const std::vector<std::string> names = PathNames();
    // A name that is not on the path gives names.size(), which is why the loops below first assert
    // that the position is less than the count.
    const auto at = [&](const std::string& name) {
        return static_cast<int>(std::ranges::find(names, name) - names.begin());
    };
    ASSERT_EQ(names.front(), "Theme - " + House().Restaurants.front().Theme);
    EXPECT_EQ(at("Level 1"), 1);
    EXPECT_EQ(at(fmt::format("Level {}", lastOfFirstTheme + 1)), at("Theme - " + House().Restaurants[1].Theme) + 1)
        << "the next theme comes before its first level, and the numbers run on";
    const std::string bonusNode = fmt::format("Bonus Level {}", lastOfFirstTheme + 1);
    EXPECT_EQ(at(bonusNode), at(fmt::format("Level {}", lastOfFirstTheme + 1)) + 1);
    const Ref<LevelSelectMenu> menu = LevelSelectMenu::Instance();
    // Level nodes are indexed from 0 across themes, without the other kinds of node. With 15
    // levels in the first theme, entry 15 is "Level 16": theme 1, level 0 within it.
    EXPECT_EQ(menu->LevelNodes()[lastOfFirstTheme]->ThemeIndex(), 1);
    EXPECT_EQ(menu->LevelNodes()[lastOfFirstTheme]->LevelIndex(), 0);
    EXPECT_EQ(GameConfig::CountOf(menu->LevelNodes()), [&] {
        int levels = 0;
        for (const GameConfig::Restaurant& restaurant : House().Restaurants) {
            levels += restaurant.GetNumLevels();
        }
        return levels;
    }());
    for (const GameConfig::Crate& crate : House().Crates()) {
        const int crateAt = at(fmt::format("Crate - {}", crate.Location));
        ASSERT_LT(crateAt, GameConfig::CountOf(names)) << crate.Renovation;
        const int levelAt = at(fmt::format("Level {}", crate.Location));
        // A bonus level at the same location comes between the level and its crate. With the level
        // at position 20, the crate is at 22 behind a bonus node and at 21 otherwise.
        const bool bonusBetween = names[levelAt + 1].starts_with("Bonus");
        EXPECT_EQ(crateAt, levelAt + (bonusBetween ? 2 : 1)) << crate.Renovation;
    }
    for (const GameConfig::Pet& pet : House().Pets) {
        const int petAt = at(fmt::format("Pet - {}", pet.NumStars));
        ASSERT_LT(petAt, GameConfig::CountOf(names)) << pet.Id;
        // A pet closes a run of levels, so its node may follow a level, a crate or a bonus level,
        // but not a theme or another pet.
        EXPECT_TRUE(names[petAt - 1].starts_with("Level") || names[petAt - 1].starts_with("Crate") ||
                    names[petAt - 1].starts_with("Bonus"))
            << pet.Id;
        EXPECT_GT(petAt, at(fmt::format("Level {}", pet.NumStars))) << pet.Id;
    }
    // The first pet still to be rescued is marked as the next.
    const PlayerData::PetData* next = Player().GetHouse(House().Name)->GetNextPetToBeRescued();
    ASSERT_TRUE(next);
    // Pet nodes are named by their stars, so the id from the save goes through the configuration
    // to find the node.
    const Ref<LevelSelectNodePet> nextNode =
        Scenes::Find(fmt::format("Pet - {}", House().GetPet(next->Id)->NumStars))->GetComponent<LevelSelectNodePet>();
    EXPECT_TRUE(nextNode->IsNextToBeRescued());
    EXPECT_EQ(nextNode->Id(), next->Id);
}

TEST_F(LevelSelectPlay, AThemeNodeShowsItsRestaurantOpenOnlyWhenTheSaveSaysSoAndNeverWritesIt) {
    WinTheFirstLevel();
    // A reference into the profile rather than a copy, so the check after opening sees whether the
    // menu changed the state.
    PlayerData::HouseData& house = *Player().GetHouse(House().Name);
    ASSERT_GE(house.Restaurants.size(), 2U);
    house.Restaurants[0].State = RestaurantState::Available;
    house.Restaurants[1].State = RestaurantState::Locked;
    OpenFirstHouse();
    const auto theme = [&](int index) {
        return Scenes::Find("Theme - " + House().Restaurants[index].Theme)->GetComponent<LevelSelectNodeTheme>();
    };
    EXPECT_TRUE(theme(0)->IsAvailable());
    EXPECT_FALSE(theme(1)->IsAvailable());
    EXPECT_EQ(theme(1)->ThemeIndex(), 1);
    EXPECT_EQ(house.Restaurants[1].State, RestaurantState::Locked) << "showing a theme unlocks no kitchen";
    Play("gone \"Theme - " + House().Restaurants[1].Theme + "/Board/Open\" 1");
}

TEST_F(LevelSelectPlay, ReplayStartsTheCurrentLevelAndClosesTheMenu) {
    WinTheFirstLevel();
    Round().PlannerAction = PlannerMode::Replay;
    // Read before the menu opens, to compare with the level that the replay puts into the round.
    const int level = Player().LevelIndex();
    Owner listener;
    int played = 0;
    SanctuaryEvents::PlayButtonEvent.Subscribe(&listener, [&] { ++played; });
    LevelSelectMenu::ShowHouse(House().HouseNum);
    Play("until LevelStartMenu 60\ngone LevelSelectMenu");
    EXPECT_EQ(played, 1);
    EXPECT_EQ(Round().LevelIndex, level);
    // The request is used up; left at Replay, it would start the level again the next time the
    // menu opened.
    EXPECT_EQ(Round().PlannerAction, PlannerMode::Normal);
}

TEST_F(LevelSelectPlay, ReplayWithoutLivesOffersThemAndWithEveryLevelWonDoesNothing) {
    WinTheFirstLevel();
    Player().SubtractLives(Player().Lives());
    Play("wait 1");
    ASSERT_EQ(Player().Lives(), 0);
    Round().PlannerAction = PlannerMode::Replay;
    OpenFirstHouse();
    Play("until GetMoreLivesPopUp\nback\ngone GetMoreLivesPopUp");
    EXPECT_TRUE(Audio::TimesPlayed("GenericNegativeSound") > 0);
    EXPECT_TRUE(LevelSelectMenu::Instance()) << "the menu stays, scrolled to the level";
    EXPECT_EQ(Round().PlannerAction, PlannerMode::Normal);
    Play("back\ngone LevelSelectMenu");

    // With lives in hand, a missing GetMoreLivesPopUp can only be put down to there being no level
    // left to play.
    Player().SetLives(3);
    // The start is read once, before the completions can move the player's level on, and the loop
    // then runs to the last level of the configuration.
    for (int level = Player().LevelIndex(); level < Config().GetNumLevels(); ++level) {
        Player().FakeProcessLevelComplete(level);
    }
    Round().PlannerAction = PlannerMode::Replay;
    OpenFirstHouse();
    // The two seconds give either menu time to appear; the zero then lets neither have any further
    // time to go away.
    Play("wait 2\ngone GetMoreLivesPopUp 0\ngone LevelStartMenu 0");
    EXPECT_TRUE(LevelSelectMenu::Instance());
}

TEST_F(LevelSelectPlay, TheStarWonInTheRoundFliesFromItsLevelToTheNextMilestone) {
    WinTheFirstLevel();
    RestaurantRoundInfo& round = Round();
    // Points the round at level 0, the one just won, with Ticket marking a star still to be handed
    // on.
    round.SetRoundInfo(0);
    round.Ticket = true;
    LevelSelectMenu::ShowHouse(House().HouseNum);
    // Stops as soon as the star is in the air, because the checks that follow are about the moment
    // between its leaving and its landing.
    Play("until LevelSelectMenu/Panel/Path\nuntil FlyingStar 5");
    const Ref<LevelSelectMenu> menu = LevelSelectMenu::Instance();
    const Ref<LevelSelectNodeBase> target = menu->GetNextMilestoneNode(*menu->LevelNodes().front());
    ASSERT_TRUE(target);
    EXPECT_NE(target->NodeType(), LevelSelectNodeBase::LevelSelectNodeType::Level);
    EXPECT_FALSE(menu->LevelNodes().front()->StarSprite()->IsActive()) << "the star has left its level";
    Play("gone FlyingStar 5\nwait 0.5");
    EXPECT_FALSE(round.Ticket) << "the star is handed on once";
}

TEST_F(LevelSelectPlay, ThePiggyBankMarksOnlyTheLevelWhereTheNextOneStartsWhileNoneRuns) {
    using State = PlayerData::PiggyBankData::PiggyBankState;
    // The getter returns a const reference to the shared configuration, so the cast is what lets
    // the test switch the piggy bank on. The copy taken next puts everything back at the end.
    auto& config = const_cast<GameConfig::PiggyBankConfig&>(GameConfig::Config::GetPiggyBankConfig());
    const GameConfig::PiggyBankConfig original = config;
    config.PiggyBankEnabled = true;
    WinTheFirstLevel();
    OpenFirstHouse();
    const int house = House().HouseNum;
    const int secondThemeStart = House().Restaurants.front().GetNumLevels();
    // next reads house.theme.level, with theme and level counted from 0, while marked holds
    // indices into all the menu's levels. For house 1 and a first theme of 15 levels, "1.0.2"
    // marks index 2 and "1.1.0" marks index 15.
    struct Row {
        std::string next;
        State state;
        std::vector<int> marked;
    };
    // "unknown" leaves the icons as they are, so it comes while none is shown.
    const std::vector<Row> rows = {
        {"unknown", State::Locked, {}},
        {fmt::format("{}.0.2", house), State::Locked, {2}},
        {fmt::format("{}.1.0", house), State::Expired, {secondThemeStart}},
        {fmt::format("{}.0.2", house), State::InProgress, {}},
        {fmt::format("{}.0.2", house + 1), State::Locked, {}},
        {fmt::format("{}.0.2", house), State::Locked, {2}},
        {fmt::format("{}.0", house), State::Locked, {}},
        {fmt::format("{}.0.2.", house), State::Locked, {}},
        {"configure", State::Locked, {}},
    };
    // The rows share one open menu and its nodes, so their order counts: a row with nothing marked
    // that follows a marked one also checks that the old icon is taken away.
    for (const Row& row : rows) {
        PlayerData::PiggyBankData& piggyBank = Player().GetPiggyBankData();
        piggyBank.nextPiggyBank = row.next;
        piggyBank.State = row.state;
        std::vector<int> marked;
        const std::vector<Ref<LevelSelectNodeLevel>>& levels = LevelSelectMenu::Instance()->LevelNodes();
        for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
            levels[index]->SetupPiggyBankIcon();
            if (levels[index]->HasPiggyBankIcon()) {
                marked.push_back(index);
            }
        }
        EXPECT_EQ(marked, row.marked) << row.next << " in state " << static_cast<int>(row.state);
    }
    // The loop uses EXPECT and not ASSERT, so a failing row still gets here and the changed
    // setting does not reach other tests.
    config = original;
}

TEST_F(LevelSelectPlay, APetRescuedFromItsNodeIsToldThenPresentedAndThePathGivesWay) {
    WinTheFirstLevel();
    OpenFirstHouse();
    const Ref<LevelSelectMenu> menu = LevelSelectMenu::Instance();
    Ref<LevelSelectNodePet> pet;
    for (const Ref<LevelSelectNodeBase>& node : menu->BaseNodes()) {
        // Keeps the first pet on the path; later ones are passed over once pet is set.
        if (node->NodeType() == LevelSelectNodeBase::LevelSelectNodeType::Pet && !pet) {
            pet = node->GetObject().GetComponent<LevelSelectNodePet>();
        }
    }
    ASSERT_TRUE(pet);
    menu->StartRoutine(menu->CoRescuePet(pet));
    Play("until TrappedPetPopup 5\nuntil Narration/Dialog/Bubble 30");
    EXPECT_TRUE(Audio::TimesPlayed("RescueAnimal") > 0);
    EXPECT_FALSE(PetRescueMenu::Instance()) << "the pet is presented once its story is told";
    // Each tap moves the story on, and the limit of 20 keeps a narration that never ends from
    // hanging the test.
    for (int line = 0; line < 20 && NarrativeManager::Instance()->InProgress(); ++line) {
        Play("tap Narration/Dialog/Bubble\nwait 1");
    }
    Play("until PetRescueMenu 10\ngone LevelSelectMenu 5\ngone TrappedPetPopup 5");
}

TEST_F(LevelSelectPlay, NodesUnlockingTogetherAppearOneAfterAnotherWithASoundEach) {
    WinTheFirstLevel();
    OpenFirstHouse();
    const Ref<LevelSelectMenu> menu = LevelSelectMenu::Instance();
    const std::vector<Ref<LevelSelectNodeLevel>>& levels = menu->LevelNodes();
    // Indices 1 and 2 are used below, so three levels are needed.
    ASSERT_GE(levels.size(), 3u);
    // Hides both nodes by scaling them to 0, the state that the unlocking animation starts from.
    for (int index = 1; index < 3; ++index) {
        levels[index]->PrepareToShowFirstAppearanceOnMap();
    }
    Play("wait 0.2");
    const auto scale = [&](int index) { return levels[index]->GetObject().LocalScale().x; };
    EXPECT_EQ(scale(1), 0);
    // Taken just before the animation, so that earlier appearances do not count towards the two
    // expected.
    const int sounds = Audio::TimesPlayed("NewNodeAppears");
    // Both bounds are included: 1 and 2 animate two nodes and play two sounds.
    menu->StartRoutine(menu->CoAnimateMultipleNodesUnlocking(1, 2));
    // Falls just after the first node starts at 0.5 seconds and before the second does, so
    // lengthening this wait could make the check on the second fail.
    Play("wait 0.55");
    EXPECT_GT(scale(1), 0) << "the first appears after half a second";
    EXPECT_EQ(scale(2), 0) << "the next a little later";
    Play("wait 1");
    EXPECT_FLOAT_EQ(scale(1), 1);
    EXPECT_FLOAT_EQ(scale(2), 1);
    EXPECT_EQ(Audio::TimesPlayed("NewNodeAppears"), sounds + 2);
}

} // namespace
