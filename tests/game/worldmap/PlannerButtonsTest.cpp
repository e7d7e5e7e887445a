#include "engine/platform/DeviceClock.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/events/streaks/StreakManager.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/GenericInfoPopUp.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/time/TimeManager.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/SanctuaryFixture.h"
#include "game/worldmap/BonusLevelButton.h"
#include "game/worldmap/LevelButton.h"
#include "game/worldmap/PlannerAssetRepo.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

using State = BonusLevelButton::State;

/// A house whose only kitchen is open up to that house-wide level.
PlayerData::HouseData HouseUpTo(int lastLevel) {
    PlayerData::HouseData house;
    house.Restaurants.push_back(
        {.State = PlayerData::RestaurantData::RestaurantState::Available, .LastLevelUnlocked = lastLevel});
    return house;
}

// Fixture for the blimp and streak tests. Sky must be called before Avoid or SetUpBlimp, because
// both look up objects that its scene creates.
class PlannerButtons : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Boot();
        // The cooldown test sets its end time relative to this server time.
        TimeManager::Instance()->SetServerTime(DeviceClock::UtcNow());
    }

    /// A bonus level's blimp above the mark at x 10, and two things that it may be told not to cover.
    BonusLevelBlimp& Sky() {
        // The component sits on the mark while the blimp is a child object, and the paths in its
        // attributes are relative to the mark. Moving the blimp therefore leaves the mark at x 10,
        // and a repeated layout can start from there again.
        LoadScene(R"(<Object name="Sky">
                       <Object name="First"/><Object name="Second"/>
                       <Object name="Mark" position="10 -4 2">
                         <BonusLevelBlimp blimp="Blimp" bonusText="Blimp/Label" timerText="Blimp/Timer"
                                          icon="worldmap/hilltop/Blimp"/>
                         <Object name="Blimp"><Object name="Label"><Label/></Object>
                           <Object name="Timer"><Label/></Object></Object>
                       </Object>
                     </Object>)");
        return Find<BonusLevelBlimp>("Sky/Mark");
    }
    /// Places the first things to avoid at those x, in that order.
    static std::vector<Ref<Object>> Avoid(const std::vector<float>& xs) {
        std::vector<Ref<Object>> avoid;
        // The scene has two such objects, so xs may hold two values at most; a third would move
        // Second again and list it twice. An empty xs gives an empty list.
        for (int i = 0; i < std::ssize(xs); ++i) {
            Object& thing = Find(i == 0 ? "Sky/First" : "Sky/Second");
            thing.SetPosition(Vec3(xs[i], -2, 0));
            avoid.emplace_back(thing);
        }
        return avoid;
    }
    static void SetUpBlimp(BonusLevelBlimp& blimp, const PlayerData::HouseData& house,
                           const std::vector<Ref<Object>>& avoid, std::vector<Ref<Object>>* drone) {
        // The 20 is the level that opens the blimp: a house unlocked up to 19 leaves it locked,
        // one up to 20 makes it playable.
        blimp.SetButton(1, 20, 2, 0, house, Find("Sky/Mark"), avoid, drone);
    }
};

TEST_F(PlannerButtons, TheBlimpFliesAboveItsLevelAndStepsAsideOnceForTheFirstThingItWouldCover) {
    struct Case {
        std::vector<float> avoidX;
        float x;
    };
    BonusLevelBlimp& blimp = Sky();
    const Object& ship = Find("Sky/Mark/Blimp");
    const PlayerData::HouseData house = HouseUpTo(25);
    // A thing counts as covered when it is less than 1.5 from the mark's x, and the blimp then
    // moves 1.5 to the side away from it. With the mark at 10, a thing at 11.4 sends it to 8.5 and
    // one at 8.6 to 11.5, while 11.5 and 8.5 are exactly 1.5 away and change nothing. A thing
    // straight on the mark sends it left. List order matters: 10 alone gives 8.5, but 8.6 ahead of
    // it gives 11.5, and in the last case 40 is too far off, so 10.5 decides.
    for (const Case& c : {Case{{}, 10}, Case{{40}, 10}, Case{{10}, 8.5F}, Case{{11.4F}, 8.5F}, Case{{8.6F}, 11.5F},
                          Case{{11.5F}, 10}, Case{{8.5F}, 10}, Case{{8.6F, 10}, 11.5F}, Case{{40, 10.5F}, 8.5F}}) {
        const std::string name = fmt::format("{}", fmt::join(c.avoidX, ", "));
        const std::vector<Ref<Object>> avoid = Avoid(c.avoidX);
        std::vector<Ref<Object>> drone;
        // One blimp serves all cases, so a case that expects 10 after one that ended at 8.5 also
        // shows that the position is worked out from the mark and not from the last place.
        SetUpBlimp(blimp, house, avoid, &drone);
        EXPECT_EQ(blimp.GetState(), State::Playable) << name;
        EXPECT_TRUE(ship.IsActive()) << name;
        EXPECT_FLOAT_EQ(ship.Position().x, c.x) << name;
        EXPECT_FLOAT_EQ(ship.Position().y, BonusLevelBlimp::FlightHeight) << name;
        EXPECT_FLOAT_EQ(ship.Position().z, 2) << "the mark's depth: " << name;

        // The drone keeps clear of the blimp, which a second layout does not add again.
        SetUpBlimp(blimp, house, avoid, &drone);
        ASSERT_EQ(drone.size(), 1U) << name;
        EXPECT_EQ(drone[0].Get(), &ship) << name;
    }
}

TEST_F(PlannerButtons, ALockedBlimpIsHiddenAndACoolingDownOneSaysWhyOnATap) {
    BonusLevelBlimp& blimp = Sky();
    // The same list goes through every layout in this test, so it has to be checked for emptiness
    // before the playable layout can add the blimp.
    std::vector<Ref<Object>> drone;
    SetUpBlimp(blimp, HouseUpTo(19), {}, &drone);
    EXPECT_EQ(blimp.GetState(), State::Locked);
    EXPECT_FALSE(Find("Sky/Mark/Blimp").IsActive());
    EXPECT_TRUE(drone.empty()) << "a hidden blimp is nothing to keep clear of";
    blimp.OnPointerUp({});
    Step();
    EXPECT_FALSE(GenericInfoPopUp::Instance());

    // Playable: the banner shows, and a tap only answers with a sound.
    const PlayerData::HouseData house = HouseUpTo(20);
    SetUpBlimp(blimp, house, {}, &drone);
    ASSERT_EQ(blimp.GetState(), State::Playable);
    EXPECT_TRUE(Find("Sky/Mark/Blimp/Label").IsActive());
    EXPECT_EQ(Find<Label>("Sky/Mark/Blimp/Label").Text(), Utils::Localize("BonusLevelBanner"));
    EXPECT_FALSE(Find("Sky/Mark/Blimp/Timer").IsActive());
    blimp.OnPointerUp({});
    Step();
    EXPECT_FALSE(GenericInfoPopUp::Instance());
    // The count covers the whole test so far, so the locked tap and the playable tap together
    // leave a single line.
    EXPECT_EQ(log.Lines("Bonus Level Button").size(), 1U);

    // Cooling down until an hour from now: the timer counts, and a tap tells the locked title and description.
    blimp.BonusLevelData().LockedUntil = TimeManager::Instance()->GetServerUTC().AddMinutes(60);
    SetUpBlimp(blimp, house, {}, &drone);
    ASSERT_EQ(blimp.GetState(), State::CoolingDown);
    EXPECT_TRUE(Find("Sky/Mark/Blimp").IsActive());
    EXPECT_FALSE(Find("Sky/Mark/Blimp/Label").IsActive());
    // The banner is already off right after the layout, but the timer is checked only once a frame
    // has run.
    Step();
    EXPECT_TRUE(Find("Sky/Mark/Blimp/Timer").IsActive());
    EXPECT_FALSE(Find<Label>("Sky/Mark/Blimp/Timer").Text().empty());

    // The cancelled press has to come before the real tap, since afterwards a popup would be open
    // and its absence could not be checked.
    PointerEvent draggedAway;
    draggedAway.cancelled = true;
    blimp.OnPointerUp(draggedAway);
    Step();
    EXPECT_FALSE(GenericInfoPopUp::Instance()) << "a press that a drag took is no tap";
    blimp.OnPointerUp({});
    ASSERT_TRUE(StepUntil([] { return GenericInfoPopUp::Instance() != nullptr; }));
    Wait(1);
    EXPECT_EQ(Find<Label>("GenericInfoPopUp/Panel/Ribbon/Title").Text(), Utils::Localize("BonusLevelLockedTitle"));
    EXPECT_EQ(Find<Label>("GenericInfoPopUp/Panel/Description").Text(), Utils::Localize("BonusLevelLockedDesc"));
    // If the lookup merely handed back the key, the comparison above would still pass; this shows
    // that a real text exists.
    EXPECT_NE(Utils::Localize("BonusLevelLockedDesc"), "BonusLevelLockedDesc");
}

/// A streak that answers one place for every level, and notes what it is asked and given.
class FixedStreak final : public StreakManager {
public:
    // The required length is the upper bound of the places that join: with 3, place 3 joins and
    // place 4 does not.
    explicit FixedStreak(int id) : _id(id) { streakLevelsRequired = 3; }

    int GetStreakId(int house, int restaurant, int level) const override {
        asked = {house, restaurant, level};
        return _id;
    }
    // Replaces the base behaviour and keeps only the button's address, so the button must outlive
    // any use of the list.
    void AddStreakLevel(LevelButton& button) override { added.push_back(&button); }

    // Mutable because the const query writes to it. It holds the last question only, as house,
    // restaurant, level.
    mutable std::vector<int> asked;
    std::vector<LevelButton*> added;

private:
    int _id;
};

TEST_F(PlannerButtons, ALevelJoinsTheStreakOnlyAtAPlaceFromOneToTheStreaksLength) {
    LoadScene(R"(<Object name="Note"><LevelButton levelText="Number" streakOverlay="Streak"/>
                   <Object name="Number"><Label/></Object><Object name="Streak"/></Object>)");
    LevelButton& level = Find<LevelButton>("Note");
    // The level, house and restaurant given here, 12, 2 and 0, are what the button later passes to
    // the streak, there in the order 2, 0, 12.
    level.SetButton(40, 12, 2, 0, 1, false);
    struct Case {
        int id;
        bool joins;
    };
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{3, true}, Case{4, false}}) {
        Find("Note/Streak").SetActive(true);
        FixedStreak streak(c.id);
        level.RegisterStreakLevel(&streak);
        EXPECT_FALSE(Find("Note/Streak").IsActive()) << c.id;
        EXPECT_EQ(streak.asked, (std::vector<int>{2, 0, 12})) << c.id;
        EXPECT_EQ(streak.added.size(), c.joins ? 1U : 0U) << c.id;
    }
    // Without the streak service there is no streak: the overlay is hidden all the same.
    Find("Note/Streak").SetActive(true);
    level.RegisterStreakLevel(StreakManager::Instance());
    EXPECT_FALSE(Find("Note/Streak").IsActive());
}

using SeasonalPlanner = SanctuaryFixture;

// A round of the running event dresses the buttons that its look overrides, and only those; other rounds, and an event
// that is over, keep the usual ones.
TEST_F(SeasonalPlanner, ASeasonalRoundTakesTheEventsTemplatesWhereItHasThem) {
    player->GetHouse("FirstHouse")->GetRestaurant(0)->State = PlayerData::RestaurantData::RestaurantState::Available;
    TimeManager::Instance()->SetServerTime(DeviceClock::UtcNow());
    const DateTime now = TimeManager::Instance()->GetServerUTC();
    // The window runs from an hour before now to an hour after, so the event is running.
    // ConfigName links to the asset and to the scene's seasonalEvents, while EventId is the name
    // under which completion is recorded.
    ConfigPlugin::Current()->SeasonalEventDefinitions = {
        {.EventId = "Harvest1", .Start = now.AddMinutes(-60), .End = now.AddMinutes(60), .ConfigName = "Harvest"}};
    // Overrides the level button alone, which leaves the theme button to show the fallback.
    AddFile("assets/Harvest.xml", R"(<SeasonalEvent name="Harvest" levelButton="worldmap/CrateButton"/>)");
    const std::string_view repo =
        R"(<Object name="Repo"><PlannerAssetRepo themeButton="worldmap/ThemeButton" levelButton="worldmap/LevelButton"
             bonusLevelButton="worldmap/BonusLevelButton" crateButton="worldmap/CrateButton"
             houseButton="worldmap/HouseButton" seasonalEvents="Harvest"/></Object>)";
    LoadScene(repo);
    Step();
    const PlannerAssetRepo& planner = Find<PlannerAssetRepo>("Repo");
    ASSERT_TRUE(planner.Initialized());
    ASSERT_TRUE(planner.ActiveEvent());
    EXPECT_EQ(planner.ActiveEvent()->Name, "Harvest");
    EXPECT_EQ(planner.GetLevelButton().Name(), "worldmap/LevelButton") << "not in a round of the event";

    // The flag takes effect on the next call, without reloading the scene: the same planner now
    // returns another template.
    RestaurantRoundInfo::Instance()->IsSeasonalEvent = true;
    EXPECT_EQ(planner.GetLevelButton().Name(), "worldmap/CrateButton");
    EXPECT_EQ(planner.GetThemeButton().Name(), "worldmap/ThemeButton") << "a look without that override";

    // Once the event is over, a scene that starts outside its rounds ends it.
    RestaurantRoundInfo::Instance()->IsSeasonalEvent = false;
    ConfigPlugin::Current()->SeasonalEventDefinitions[0].End = now.AddMinutes(-1);
    // The old object goes first so that the path finds the new one. The planner reference above
    // must not be used from here on.
    Find("Repo").Destroy();
    LoadScene(repo);
    Step();
    const PlannerAssetRepo& after = Find<PlannerAssetRepo>("Repo");
    EXPECT_TRUE(after.Initialized());
    EXPECT_FALSE(after.ActiveEvent());
    EXPECT_TRUE(player->IsSeasonalEventComplete("Harvest1"));
}

} // namespace
