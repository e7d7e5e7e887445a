/*
 * Checks one feature by itself, with no controller or menu. Init ties it to its crate in the house
 * record, SetOption changes the look over time, and the tests sample the scene between waits. A
 * look is hidden by shrinking its scale to 0, while the ruin is switched on and off as an object,
 * so the two are read in different ways.
 */
#include "game/renovation/UpgradeableFeature.h"

#include "game/data/save/HouseData.h"
#include "support/EngineTest.h"

namespace {

/// A sign with a ruined look, three looks to choose from and two spots for pets.
class Feature : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(
            <Object name="Sign" position="2 1">
              <UpgradeableFeature upgradeName="Sign" destroyedRoot="Ruined" idleSpotsRoot="Spots" focalPoint="Focus"
                                  options="Looks/Board, Looks/Arch, Looks/Iron"/>
              <Object name="Ruined"/>
              <Object name="Looks"><Object name="Board"/><Object name="Arch"/><Object name="Iron" scale="1.3"/></Object>
              <Object name="Spots"><Object name="Left"/><Object name="Right"/></Object>
              <Object name="Focus" position="0 1.5"/>
            </Object>)");
        house.Name = "Garden";
        house.Crates.push_back({.Renovation = "Sign"});
    }

    static UpgradeableFeature& Sign() { return Find<UpgradeableFeature>("Sign"); }
    static float Scale(std::string_view look) { return Find(std::string("Looks/") + std::string(look)).LocalScale().x; }
    static bool Ruined() { return Find("Ruined").IsActive(); }

    PlayerData::HouseData house;
};

TEST_F(Feature, AFeatureWithoutACrateKeepsItsLooksAsAuthored) {
    // No crate names Sign any more, so Init finds no data and leaves the scene untouched: looks at
    // full size and the ruin still active.
    house.Crates.front().Renovation = "Kennel";
    Sign().Init(house);
    EXPECT_TRUE(log.TakeError("Couldn't find crate data for Sign"));
    Wait(1);
    EXPECT_EQ(Sign().Data(), nullptr);
    EXPECT_EQ(Scale("Board"), 1);
    EXPECT_TRUE(Ruined());
}

TEST_F(Feature, ANewLookGrowsAfterTheOldOneHasShrunkAndABadNumberShowsTheRuin) {
    Sign().Init(house);
    EXPECT_EQ(Sign().Data(), &house.Crates.front());
    Sign().SetOption(-1);
    Wait(0.5f);
    EXPECT_TRUE(Ruined());
    EXPECT_EQ(Scale("Board"), 0);

    Sign().SetOption(0);
    EXPECT_FALSE(Ruined());
    Wait(0.25f);
    EXPECT_EQ(Scale("Board"), 0) << "it waits for the old look to go";
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Scale("Board"), 1);

    Sign().SetOption(2);
    Wait(0.25f);
    EXPECT_GT(Scale("Board"), 0) << "it shrinks at once";
    EXPECT_EQ(Scale("Iron"), 0);
    // With the 0.25 s above this makes 0.8 s, enough for the old look to shrink and the new one to
    // grow after it.
    Wait(0.55f);
    EXPECT_EQ(Scale("Board"), 0);
    EXPECT_FLOAT_EQ(Scale("Iron"), 1.3f) << "a look grows to the size it was given";

    // Choosing the shown look again leaves it shown.
    Sign().SetOption(2);
    Wait(1);
    EXPECT_FLOAT_EQ(Scale("Iron"), 1.3f);

    // Valid options are 0 to 2, so these lie just outside on either side. The ruin appears, but
    // Option() and the scale of the last good look stay as they were.
    for (const int bad : {-1, 3}) {
        Sign().SetOption(bad);
        Wait(0.8f);
        EXPECT_TRUE(Ruined()) << bad;
        EXPECT_EQ(Sign().Option(), 2) << bad;
        EXPECT_FLOAT_EQ(Scale("Iron"), 1.3f) << bad;
    }
}

TEST_F(Feature, PetsIdleAtARestoredFeatureAndTheCameraLooksAtItsFocus) {
    Sign().Init(house);
    std::vector<Ref<Object>> spots;
    // No option has been set yet, so the feature offers no spots.
    Sign().GatherIdleSpots(spots);
    EXPECT_TRUE(spots.empty());

    Sign().SetOption(1);
    Sign().GatherIdleSpots(spots);
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(spots[0]->Name(), "Left");
    EXPECT_EQ(spots[1]->Name(), "Right");
    // The focus is a child of the sign, so the positions add up: (2, 1) + (0, 1.5) = (2, 2.5).
    EXPECT_EQ(Sign().GetCameraFocalPoint(), Vec2(2, 2.5f));
}

} // namespace
