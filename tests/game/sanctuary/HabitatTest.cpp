/*
 * Exercises a habitat's pools of spots, the spawner that fills its prop spots and the camera
 * limits drawn from its renovations, on scenes written inline as XML. A test loads a scene, calls
 * Init by hand and then claims and returns spots. Claims shrink a pool and returns refill it, so
 * the counts expected at each line depend on the calls before it. Renovations live in the
 * fixture's player rather than in the scene, and the tests set them before the Init that is to see
 * them.
 */
#include "game/sanctuary/Habitat.h"

#include "engine/scene/Scenes.h"
#include "game/renovation/props/Prop.h"
#include "game/sanctuary/AdvancedPropSpawner.h"
#include "game/sanctuary/CharacterBounds.h"
#include "game/sanctuary/HammerSpot.h"
#include "game/sanctuary/SanctuaryCameraController.h"
#include "game/sanctuary/SanctuaryFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::UnorderedElementsAre;

/// A garden with two spots of every kind that always exist, and spots that wait for the sign or for a kennel, which
/// this garden does not have.
constexpr std::string_view Garden = R"(
    <Object name="Garden">
      <Habitat houseId="FirstHouse" graphName="Garden" chopperLandingSpot="Landing" upgradeController="Renovations"
               defaultIdleSpots="Idle0, Idle1" defaultCharacterIdleSpots="Keeper0, Keeper1"
               upgradeIdleSpots="KeeperSign, KeeperKennel" defaultPropSpots="Prop0, Prop1, Prop2"
               upgradePropSpots="PropSign" defaultFountainSpots="Fountain"
               defaultHammerSpots="HammerSign, HammerKennel"/>
      <Object name="Renovations">
        <HomeUpgradeController upgrades="Sign"/>
        <Object name="Sign"><UpgradeableFeature upgradeName="Sign"/></Object>
      </Object>
      <Object name="Landing" position="5 5"/>
      <Object name="Idle0"/><Object name="Idle1"/>
      <Object name="Keeper0" position="4 0"/><Object name="Keeper1" position="-4 0"/>
      <Object name="KeeperSign" position="1 1"><CharacterUpgradeSpot upgradeNeeded="Sign" habitat=".."/></Object>
      <Object name="KeeperKennel"><CharacterUpgradeSpot upgradeNeeded="Kennel" habitat=".."/></Object>
      <Object name="Prop0"/><Object name="Prop1"/><Object name="Prop2"/>
      <Object name="PropSign"><CharacterUpgradeSpot upgradeNeeded="Sign" habitat=".."/></Object>
      <Object name="Fountain"/>
      <Object name="HammerSign"><HammerSpot hammerAnim="hammer" upgradeNeeded="Sign" habitat=".." flip="true"/></Object>
      <Object name="HammerKennel"><HammerSpot hammerAnim="hammer" upgradeNeeded="Kennel" habitat=".."/></Object>
    </Object>)";

class Habitats : public SanctuaryFixture {
protected:
    // Each call loads the garden anew and hands back a habitat with full pools, whatever was
    // claimed before. Tests that renovate do so first and then call this again.
    Habitat& Init() {
        LoadScene(Garden);
        Habitat& habitat = Find<Habitat>("Garden");
        habitat.Init();
        return habitat;
    }

    // Relies on every claim taking its spot out of the pool: the loop ends at the first null, and
    // the pool is empty afterwards because nothing is returned.
    static std::vector<std::string> Drain(const std::function<Ref<Object>()>& claim) {
        std::vector<std::string> names;
        while (const Ref<Object> spot = claim()) {
            names.push_back(spot->Name());
        }
        return names;
    }
};

TEST_F(Habitats, SpotsThatNeedARenovationJoinTheirPoolsOnlyOnceItIsDone) {
    Habitat& before = Init();
    EXPECT_THAT(Drain([&] { return before.ClaimCharacterIdleSpot(); }), UnorderedElementsAre("Keeper0", "Keeper1"));
    // Prop0 to Prop2 are free from the start, while PropSign still waits for its renovation.
    EXPECT_EQ(before.GetPropSpotAmount(), 3);
    // Both hammer spots name a renovation, so without one the pool is empty.
    EXPECT_EQ(before.GetNumAvailableHammerSpots(), 0);

    Renovate("Sign");
    Habitat& after = Init();
    EXPECT_THAT(Drain([&] { return after.ClaimCharacterIdleSpot(); }),
                UnorderedElementsAre("Keeper0", "Keeper1", "KeeperSign"));
    // The three default spots and PropSign.
    EXPECT_EQ(after.GetPropSpotAmount(), 4);
    EXPECT_THAT(Drain([&] { return after.ClaimHammerSpot(); }), UnorderedElementsAre("HammerSign"));
    EXPECT_TRUE(Find<HammerSpot>("HammerSign").Flip());
    EXPECT_FALSE(Find<HammerSpot>("HammerKennel").Available()) << "a renovation that the habitat lacks opens nothing";
}

TEST_F(Habitats, ReturnedSpotsGoBackToTheirPoolsButTheLandingSpotAndSecondCopiesDoNot) {
    Habitat& habitat = Init();
    const Ref<Object> idle = habitat.ClaimIdleSpot();
    // One of the two idle spots is claimed, so one is left. Neither the landing spot nor null may
    // raise that count.
    habitat.ReturnIdleSpot(habitat.ChopperLandingSpot());
    habitat.ReturnIdleSpot(nullptr);
    EXPECT_EQ(habitat.GetNumAvailableIdleSpots(), 1);
    habitat.ReturnIdleSpot(idle);
    EXPECT_EQ(habitat.GetNumAvailableIdleSpots(), 2);

    const Ref<Object> keeper = habitat.ClaimCharacterIdleSpot();
    habitat.ReturnCharacterIdleSpot(keeper);
    // The second return of the same spot must be dropped; otherwise the count would be three and
    // two keepers could be given one place.
    habitat.ReturnCharacterIdleSpot(keeper);
    EXPECT_EQ(habitat.GetNumAvailableCharacterIdleSpots(), 2);

    const Ref<Object> fountain = habitat.ClaimFountainSpot();
    // The garden has a single fountain, so a second claim finds the pool empty and yields null.
    EXPECT_FALSE(habitat.ClaimFountainSpot());
    habitat.ReturnFountainSpot(fountain);
    EXPECT_EQ(habitat.GetRandomFountainSpot(), fountain) << "looking leaves it in the pool";
    EXPECT_EQ(habitat.GetNumAvailableFountainSpots(), 1);
}

TEST_F(Habitats, AKeeperClaimsTheNearestIdleSpotAndTheFirstOfTwoAsNear) {
    Habitat& habitat = Init();
    // Seen from the origin, Keeper0 at x 4 and Keeper1 at x -4 are equally far, and the one listed
    // first wins.
    EXPECT_EQ(habitat.ClaimClosestCharacterIdleSpot(Find("Idle0"))->Name(), "Keeper0");
    // Keeper0 would be nearer to the landing spot at (5, 5), but it is already claimed, so the far
    // one is all that remains.
    EXPECT_EQ(habitat.ClaimClosestCharacterIdleSpot(Find("Landing"))->Name(), "Keeper1");
    EXPECT_FALSE(habitat.ClaimClosestCharacterIdleSpot(Find("Idle0")));
}

TEST_F(Habitats, PropsTakeFreeSpotsUntilNoneIsLeftAndCountAsPlacedUntilClaimed) {
    Habitat& habitat = Init();
    // A null prop uses up a spot just as a real one does.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(habitat.ClaimPropSpot(nullptr));
    }
    EXPECT_FALSE(habitat.ClaimPropSpot(nullptr));
    // The two counters look at opposite sides: GetPropSpotAmount counts the free spots,
    // GetNumAvailablePropSpots those that hold a prop. After three claims they stand at 0 and 3.
    EXPECT_EQ(habitat.GetNumAvailablePropSpots(), 3);
    EXPECT_EQ(habitat.GetPropSpotAmount(), 0);
    const Ref<Object> spot = habitat.GetRandomPropSpotWithProp();
    // Returning an occupied spot makes it free again, which lifts the free count from 0 to 1.
    habitat.ReturnPropSpot(spot);
    EXPECT_EQ(habitat.GetPropSpotAmount(), 1);
}

TEST_F(Habitats, TheSpawnerWaitsForTheHabitatAndFillsOnlyTheFreeSpots) {
    AddFile("templates/Litter.xml",
            R"(<Object name="Litter"><Prop groundPivot="Foot"/><Object name="Foot"/></Object>)");
    // The first reference names no prop and must be passed over. The second asks for at least
    // seven pieces, more than the three free spots, so the spots and not the variance set the
    // limit.
    LoadScene(fmt::format(R"({}
        <Object name="Spawner">
          <AdvancedPropSpawner habitat="/Garden">
            <props>
              <PropSpawnerReference/>
              <PropSpawnerReference prop="Litter"><variance minimumSpawn="7" maximumSpawn="8"/></PropSpawnerReference>
              <PropSpawnerReference prop="Litter"/>
            </props>
          </AdvancedPropSpawner>
        </Object>)",
                          Garden));
    // The habitat is in the scene but not yet initialised, so the spawner has to hold back over
    // these frames.
    Step(2);
    EXPECT_TRUE(Scenes::FindComponents<Prop>().empty()) << "nothing is placed before the habitat has its spots";
    Habitat& habitat = Find<Habitat>("Garden");
    habitat.Init();
    Step();
    const std::vector<Ref<Prop>> props = Scenes::FindComponents<Prop>();
    ASSERT_EQ(props.size(), 3u);
    EXPECT_EQ(habitat.GetPropSpotAmount(), 0);
    EXPECT_EQ(habitat.GetNumAvailablePropSpots(), 3);
    // A spawned prop hangs below the spot it took, so its parent leads back to the spot.
    const Object& spot = *props[0]->GetObject().Parent();
    EXPECT_THAT(spot.Name(), testing::StartsWith("Prop"));

    const std::optional<Habitat::PropSpot> claimed = habitat.ClaimPropSpotWithProp(spot);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->Prop, props[0]);
    // The location handed out is the prop's ground pivot, the child called Foot, not the spot
    // itself.
    EXPECT_EQ(claimed->PropLocation->Name(), "Foot");
    EXPECT_FALSE(habitat.ClaimPropSpotWithProp(spot)) << "a claimed prop is no longer offered";
    EXPECT_EQ(habitat.GetNumAvailablePropSpots(), 2);
}

TEST_F(Habitats, BetweenItsBoundsAVarianceDrawsEveryAmountAndNoOther) {
    const PropVariance variance;
    std::set<int> drawn;
    // With five possible amounts drawn evenly, the chance that 200 draws miss a given one is 0.8
    // to the power of 200, far below one in a billion.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(variance.GetAmount());
    }
    EXPECT_EQ(drawn, (std::set<int>{5, 6, 7, 8, 9}));
}

/// The limits of a garden that opens to the west with its sign and the north with its fence, and to a second
/// habitat in the east.
constexpr std::string_view Limits = R"(
    <Object name="Camera" position="0 0 -10">
      <Camera orthoSize="5"/>
      <SanctuaryCameraController camera="." bounds="Box" topCharLimit="/Limits/Top" bottomCharLimit="/Limits/Bottom"
                                 rightCharLimit="/Limits/Right" leftCharLimit="/Limits/Left"/>
      <Object name="Box"><BoxCollider size="100 100" enabled="false"/></Object>
    </Object>
    <Object name="Limits">
      <CharacterBounds topBound="Top" bottomBound="Bottom" rightBound="Right" leftBound="Left" habitat1="/Garden"
                       cameraController="/Camera" maxHabitat="1" minHabitat="0">
        <leftUpgradesNeeded>
          <UpgradesBounds upgradeId="Kennel" bounds="WestWide"/>
          <UpgradesBounds upgradeId="Sign" bounds="West"/>
        </leftUpgradesNeeded>
        <topUpgradesNeeded><UpgradesBounds upgradeId="Fence" bounds="North"/></topUpgradesNeeded>
        <leftHabitatBounds><HabitatBounds habitatID="1" bounds="Both"/></leftHabitatBounds>
        <rightHabitatBounds><HabitatBounds habitatID="1" bounds="East"/></rightHabitatBounds>
      </CharacterBounds>
      <Object name="Top" position="0 6"/><Object name="Bottom" position="0 -6"/>
      <Object name="Left" position="-10 0"/><Object name="Right" position="10 0"/>
      <Object name="West" position="-14 0"/><Object name="WestWide" position="-20 0"/>
      <Object name="North" position="0 9"/><Object name="East" position="40 0"/><Object name="Both" position="-15 0"/>
    </Object>)";

TEST_F(Habitats, BoundsOpenWithTheFirstRenovationsAndThenWithEachHabitat) {
    Renovate("Sign");
    // Both texts form one scene, because the bounds refer to the habitat by the path /Garden.
    LoadScene(fmt::format("{}{}", Garden, Limits));
    Find<Habitat>("Garden").Init();
    auto& camera = Find<SanctuaryCameraController>("Camera");
    auto& bounds = Find<CharacterBounds>("Limits");
    bounds.Init();
    // The Kennel entry comes first in the list but is not renovated, so it is skipped and West at
    // x -14 decides.
    EXPECT_EQ(camera.LeftLimit(), -14) << "the first renovated entry, in list order";
    EXPECT_EQ(camera.TopLimit(), 6) << "without a renovated entry the limit stays";
    EXPECT_EQ(camera.RightLimit(), 10);

    // From here the entries for habitat 1 apply, and they win over renovations: the left limit
    // becomes -15 from Both, although Sign is still renovated.
    player->SetMaxHouseUnlocked(1);
    // Set on the camera directly, away from the bound's own 6, so that an Init that wrote the top
    // limit again would show.
    camera.SetTopLimit(7);
    bounds.Init();
    EXPECT_EQ(camera.LeftLimit(), -15);
    EXPECT_EQ(camera.TopLimit(), 7) << "no entry for the habitat leaves the bound, and its limit, where they are";
    EXPECT_EQ(camera.RightLimit(), 40);
    // The bound object itself moves to East, not just the camera's number.
    EXPECT_EQ(Find("Right").Position().x, 40);
}

} // namespace
