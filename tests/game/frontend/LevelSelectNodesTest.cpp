/*
 * Tests the crate and restaurant nodes of the level selection against a house's configuration and
 * its saved record. Each test edits the record first, then builds a node from a small scene, which
 * takes its look from the record during setup. What is visible, what wiggles and what a tap raises
 * are then compared with the state. The helpers that look below a node refer to the one made last,
 * so they are used before the next is made.
 */
#include "engine/input/PointerEvent.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/records/House.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/widgets/Wiggle.h"
#include "game/frontend/levelselect/LevelSelectNodeCrate.h"
#include "game/frontend/levelselect/LevelSelectNodeTheme.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace {

using CrateState = PlayerData::CrateData::CrateState;
using RestaurantState = PlayerData::RestaurantData::RestaurantState;

// Holds the configured house and the saved record that nodes are initialised with; both must still
// match when a node is made.
class LevelSelectNodes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        house.Name = "FirstHouse";
        // Both sides list the same themes in the same order, so index 1 means Tarts in the
        // configuration and in the record.
        for (const char* theme : {"Pancakes", "Tarts"}) {
            house.Restaurants.emplace_back().Theme = theme;
            record.Restaurants.emplace_back().Theme = theme;
        }
        record.Name = house.Name;
    }

    /// Below the node made last.
    bool Shown(std::string_view path) const { return _node->Find(path)->IsActiveInTree(); }
    template <class T>
    T& Below(std::string_view path) const {
        return *_node->Find(path)->GetComponent<T>();
    }

    /// Each node gets a name of its own, as a test may make several.
    template <class Node>
    Node& Make(std::string_view kind, std::string_view xml) {
        const std::string name = fmt::format("{}{}", kind, _made++);
        // The scene text is known only at run time, hence fmt::runtime. Its one pair of braces
        // takes the name, such as Crate0; any other brace in it would have to be doubled.
        LoadScene(fmt::format(fmt::runtime(xml), name));
        _node = Find(name);
        return *_node->GetComponent<Node>();
    }

    LevelSelectNodeCrate& MakeCrate(int location) {
        // The wiggle starts disabled and the images start active, so an enabled wiggle or a hidden
        // image can only be the node's doing.
        LevelSelectNodeCrate& crate = Make<LevelSelectNodeCrate>("Crate", R"(
            <Object name="{}">
              <LevelSelectNodeCrate openCrateImage="Open" closedCrateImage="Closed" closedCrateWiggle="Closed"
                                    exclamationMark="Closed/Mark" progressText="Open/Progress"/>
              <Object name="Closed"><Wiggle enabled="false"/><Object name="Mark"/></Object>
              <Object name="Open"><Object name="Progress"><Label/></Object></Object>
            </Object>)");
        // The location comes first, because Init uses it to find the crate's record.
        crate.Setup(location);
        crate.Init(house, record);
        return crate;
    }

    LevelSelectNodeTheme& MakeTheme(std::string theme) {
        LevelSelectNodeTheme& node = Make<LevelSelectNodeTheme>("Theme", R"(
            <Object name="{}">
              <LevelSelectNodeTheme themeImage="Board/Icon" wiggle="Board" unavailableRoot="Board/Locked"
                                    availableRoot="Board/Open"/>
              <Object name="Board"><Wiggle enabled="false"/>
                <Object name="Icon"><Image/></Object><Object name="Locked"/><Object name="Open"/>
              </Object>
            </Object>)");
        // As with the crate, the theme has to be known before Init looks for its restaurant.
        node.Setup(std::move(theme));
        node.Init(house, record);
        return node;
    }

    GameConfig::House house;
    PlayerData::HouseData record;

private:
    Ref<Object> _node;
    int _made = 0;
};

TEST_F(LevelSelectNodes, ACrateShowsTheStateOfItsRecord) {
    // What a state should show: the closed image, the open image, and the mark with its wiggle
    // that say a crate is waiting to be opened.
    struct Case {
        CrateState state;
        bool closed, open, waiting;
    };
    // A crate in progress shows neither image, so closed and open are not opposites and need a
    // column each.
    for (const Case& c :
         {Case{CrateState::Locked, true, false, false}, Case{CrateState::Available, true, false, true},
          Case{CrateState::InProgress, false, false, false}, Case{CrateState::Collected, false, true, false}}) {
        // The record is replaced before the node is made, as the node reads its state during Init.
        record.Crates = {{.Location = 12, .State = c.state, .Renovation = "Fence"}};
        LevelSelectNodeCrate& crate = MakeCrate(12);
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(Shown("Closed"), c.closed);
        EXPECT_EQ(Shown("Open"), c.open);
        EXPECT_EQ(Shown("Closed/Mark"), c.waiting);
        EXPECT_EQ(Below<Wiggle>("Closed").IsEnabled(), c.waiting);
        // Progress is written for a collected crate alone; at location 12 it reads 12/12.
        EXPECT_EQ(crate.ProgressText(), c.state == CrateState::Collected ? "12/12" : "");
        EXPECT_EQ(crate.RenovationName(), "Fence");
    }
}

TEST_F(LevelSelectNodes, ACrateWithoutARecordStaysBlankAndStillAnswersATap) {
    // The only record is for location 4, so a crate at 5 finds none. A search by position in the
    // list would not tell the two apart in this way.
    record.Crates = {{.Location = 4, .State = CrateState::Available, .FirstCrate = true}};
    LevelSelectNodeCrate& crate = MakeCrate(5);
    EXPECT_FALSE(crate.Data());
    EXPECT_FALSE(Shown("Closed") || Shown("Open") || Shown("Closed/Mark"));
    // This fixture is not an Owner itself, so the subscriptions need one of their own.
    Owner listener;
    std::vector<LevelSelectNodeCrate*> selected;
    int tutorials = 0;
    SanctuaryEvents::CrateNodeSelectedEvent.Subscribe(&listener,
                                                      [&](LevelSelectNodeCrate& node) { selected.push_back(&node); });
    SanctuaryEvents::TutorialCrateOpenEvent.Subscribe(&listener,
                                                      [&](const std::string&, const std::string&) { ++tutorials; });
    crate.OnPointerClick(PointerEvent{});
    // The tap is still announced, with the node itself, although there is no data behind it.
    EXPECT_EQ(selected, std::vector{&crate});
    EXPECT_EQ(tutorials, 0) << "only the first and the last crate are taught";

    // The first crate, found at its location, is taught when tapped.
    LevelSelectNodeCrate& first = MakeCrate(4);
    first.OnPointerClick(PointerEvent{});
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(selected.back(), &first);
}

TEST_F(LevelSelectNodes, AThemeIsOpenOnlyWhileItsRestaurantIsAvailableAndNeverChangesTheRecord) {
    // Unavailable and Locked look the same to the player: the locked board shows and nothing
    // wiggles.
    for (const RestaurantState state : {RestaurantState::Unavailable, RestaurantState::Locked}) {
        record.Restaurants[1].State = state;
        LevelSelectNodeTheme& node = MakeTheme("Tarts");
        // Tarts is the second restaurant of the house, hence index 1.
        EXPECT_EQ(node.ThemeIndex(), 1);
        EXPECT_EQ(node.ThemeStartLevelIndex(), 0);
        EXPECT_FALSE(node.IsAvailable());
        EXPECT_TRUE(Shown("Board/Locked"));
        EXPECT_FALSE(Shown("Board/Open"));
        EXPECT_FALSE(Below<Wiggle>("Board").IsEnabled());
        EXPECT_EQ(record.Restaurants[1].State, state) << "a kitchen is unlocked by its task alone";
    }
    // The same record made available turns each of the checks above around.
    record.Restaurants[1].State = RestaurantState::Available;
    LevelSelectNodeTheme& open = MakeTheme("Tarts");
    EXPECT_TRUE(open.IsAvailable());
    EXPECT_TRUE(Shown("Board/Open"));
    EXPECT_FALSE(Shown("Board/Locked"));
    EXPECT_TRUE(Below<Wiggle>("Board").IsEnabled());
}

TEST_F(LevelSelectNodes, AThemeThatNoRestaurantHasIsAnErrorAndShowsNothing) {
    // Themes are matched with their case, so tarts does not find Tarts.
    MakeTheme("tarts");
    EXPECT_TRUE(log.TakeError("Couldn't find restaurant: tarts"));
    // Both roots are active in the scene text, so the node has to hide them even when its search
    // fails.
    EXPECT_FALSE(Shown("Board/Locked") || Shown("Board/Open"));
}

} // namespace
