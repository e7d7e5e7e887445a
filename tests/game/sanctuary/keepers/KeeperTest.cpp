/*
 * Builds a small sanctuary from scene text and drives one keeper through it, by setting states
 * directly or by pressing, dragging and releasing on the screen. The tests then check its state,
 * position and animation, and how many spots the garden has left. LoadGarden unloads the previous
 * garden before it makes the next, so a test can load several in a loop but must take its
 * references anew each time. SettledKeeper builds on it for tests that need a keeper standing
 * still. Claims on spots run through most of this: a keeper called away from a spot has to hand it
 * back.
 */
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/navigation/PathRequester.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/renovation/props/Prop.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/SanctuaryFixture.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"
#include "game/sanctuary/keepers/SanctuaryChopper.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using KeeperState = SanctuaryCharacter::State;

/// A garden with two idle spots, a fountain and a patch for a prop, walked on one graph; a lake shore beside it;
/// the garden's first pet, the helicopter, and Janet.
class KeeperTest : public SanctuaryFixture {
protected:
    /// The screen is 72 pixels to a world unit, with the world's origin in its middle.
    static Vec2 ScreenOf(Vec2 world) { return Vec2(640, 360) + world * 72.0f; }

    // Returns Janet, initialised in the garden and free to choose what to do. keeperFields is
    // pasted into her component as extra attributes, so a test can set her chances and times
    // there. cameraController has to be set before the call, because it is pasted into the same
    // text.
    SanctuaryCharacter& LoadGarden(std::string_view keeperFields = "", std::string_view speech = "Hello there") {
        // Each garden starts afresh.
        if (garden) {
            // The unload is not taken as done at once. Loading waits until the old scene is gone,
            // so that lookups by name such as "Janet" cannot meet two gardens.
            Scenes::Unload("Test");
            EXPECT_TRUE(StepUntil([] { return !Scenes::Get("Test"); }));
        }
        SpeakOnly(speech);
        // The text has two placeholders, filled in order: the first sits inside the camera object,
        // the second inside Janet's SanctuaryCharacter tag.
        LoadScene(fmt::format(R"(
            <Object name="Main Camera" position="0 0 -10"><EventSystem/><Camera orthoSize="5"/><ColliderRaycaster/>{}</Object>
            <Object name="Limits">
              <Object name="Left" position="-4 0"/><Object name="Right" position="4 0"/>
              <Object name="Top" position="0 3"/><Object name="Bottom" position="0 -3"/>
              <Object name="View"><BoxCollider size="60 30" enabled="false"/></Object>
            </Object>
            <Object name="Walk"><PathGraph name="Garden" outline="-8 -5, 8 -5, 8 5, -8 5" cellSize="0.25"/></Object>
            <Object name="Garden">
              <Habitat houseId="FirstHouse" graphName="Garden" chopperLandingSpot="Landing"
                       defaultCharacterIdleSpots="Bench, Tree" defaultFountainSpots="Fountain" defaultPropSpots="Patch"
                       chopperLandingSpotCharacters="Wait0, Wait1"/>
              <Object name="Landing" position="0 -4"/>
              <Object name="Bench" position="-3 0"/>
              <Object name="Tree" position="3 0"/>
              <Object name="Fountain" position="0 3"/>
              <Object name="Wait0" position="-1 -4"/>
              <Object name="Wait1" position="1 -4"/>
              <Object name="Patch" position="4 4"/>
            </Object>
            <Object name="LakeWalk"><PathGraph name="Lake" outline="5 -5, 8 -5, 8 -1, 5 -1" cellSize="0.25"/></Object>
            <Object name="Lake">
              <Habitat houseId="Lakeside" graphName="Lake" chopperLandingSpot="Landing" defaultCharacterIdleSpots="Jetty"/>
              <Object name="Landing" position="6 -4"/>
              <Object name="Jetty" position="7 -2"/>
            </Object>
            <Object name="GardenZone" position="-1.5 0" layer="DropTarget">
              <BoxCollider size="13 10"/>
              <SanctuaryHabitatAStarGrid collider2D="." habitat="/Garden" graphName="Garden"/>
            </Object>
            <Object name="LakeZone" position="6.5 -3" layer="DropTarget">
              <BoxCollider size="3 4"/>
              <SanctuaryHabitatAStarGrid collider2D="." habitat="/Lake" graphName="Lake"/>
            </Object>
            <Object name="Shiba" position="-2 -3">
              <PathRequester/>
              <SanctuaryPet petId="ShibaInu" availableInteractionMarker="Marker" skeleton="Skeleton" collider="."
                            bones="Bones" pettingLocation="Petting"/>
              <CircleCollider radius="0.5"/>
              <Object name="Marker"><SanctuaryPetAvailableInteractionEffect/></Object>
              <Object name="Skeleton"><SkeletonRenderer rig="FourLegged" pixelsPerUnit="200"/></Object>
              <Object name="Bones"/>
              <Object name="Petting" position="0.8 0"/>
            </Object>
            <Object name="Chopper" template="sanctuary/chopper/SanctuaryChopper"/>
            <Object name="Litter" layer="DropTarget">
              <Prop groundPivot="Keeper" propType="Trash" collider2D="." propTime="1"/>
              <BoxCollider size="1 0.6"/>
              <Object name="Keeper" position="-0.6 0"/>
            </Object>
            <Object name="Passer-by" tag="Character" position="30 30"><BoxCollider size="0.5 0.5"/></Object>
            <Object name="Janet" tag="Character" position="0 -2">
              <BoxCollider size="1 1.7" offset="0 0.85"/>
              <PathRequester/>
              <SanctuaryCharacter name="Janet" skeletonAnimation="Skeleton" talkBox="TalkBox" talkLabel="TalkBox/Label"
                                  idleNames="idle2_stretch" celebrateNames="Celebrate" {}/>
              <Object name="Skeleton"><SkeletonRenderer rig="Janet" pixelsPerUnit="200"/></Object>
              <Object name="TalkBox" position="0 2" scale="0.01"><Canvas mode="World"/>
                <Object name="Label" size="600 200">
                  <Label/><Object name="Tail" anchor="0.5 0" pivot="0.5 1" position="0 18" size="56 44"/>
                </Object>
              </Object>
            </Object>)",
                              cameraController, keeperFields));
        // Both habitats are initialised before the keeper, which is given the garden as its home
        // and soon claims a spot from it.
        garden = &Find<Habitat>("Garden");
        garden->Init();
        Find<Habitat>("Lake").Init();
        SanctuaryCharacter& keeper = Find<SanctuaryCharacter>("Janet");
        keeper.Init(*garden);
        return keeper;
    }

    /// Janet has this one line to say.
    static void SpeakOnly(std::string_view speech) {
        // The shared config is changed in place. The search result is dereferenced unchecked, so
        // the config must hold a character called Janet. Her mood is "Happy", which is why the
        // tests expect "talk_happy" when she speaks.
        std::vector<GameConfig::Character>& characters = ConfigPlugin::Current()->Characters;
        GameConfig::Character& janet = *std::ranges::find(characters, "Janet", &GameConfig::Character::Name);
        janet.OneLiners = {
            {.Weight = 1, .Line = {.Character = "Janet", .Mood = "Happy", .Speech = std::string(speech)}}};
    }

    // Asks the skeleton rather than the keeper, so a test sees what really plays and not what was
    // requested.
    static std::string_view Playing(const SanctuaryCharacter& keeper) {
        return keeper.Skeleton()->GetComponent<SkeletonRenderer>()->GetSkeleton().CurrentAnimation();
    }

    static Vec2 PositionOf(const SanctuaryCharacter& keeper) { return keeper.GetObject().Position(); }

    /// Lets the keeper walk to a spot and settle there, choosing nothing else.
    SanctuaryCharacter& SettledKeeper(std::string_view speech = "Hello there") {
        // With all four chances at zero, no roll sends the keeper off, and it stays at the idle
        // spot it first walks to.
        SanctuaryCharacter& keeper =
            LoadGarden(R"(idleChance="0" propChance="0" fountainChance="0" hammerChance="0")", speech);
        // EXPECT is used because ASSERT can only return from a void function, and this one returns
        // the keeper.
        EXPECT_TRUE(StepUntil([&] { return keeper.CurrentState() == KeeperState::Idle; }));
        return keeper;
    }

    // Leaves the keeper held, with the pointer still down, so the caller has to do the release.
    void PickUp(const SanctuaryCharacter& keeper) {
        // The position is at the feet. The collider is 1.7 high and begins there, so 0.8 up lands
        // near its middle.
        const Vec2 at = ScreenOf(PositionOf(keeper) + Vec2(0, 0.8f));
        hands.Press(at);
        // The press has to last a moment before the drag, or the gesture counts as a tap and the
        // keeper talks instead.
        Wait(0.2f);
        hands.Move(at + Vec2(30, 0));
        hands.Move(at + Vec2(60, 0));
        ASSERT_TRUE(keeper.Held());
    }

    // Points into the scene now loaded and is replaced by each LoadGarden. While it is null, there
    // is no earlier scene to unload.
    Habitat* garden = nullptr;
    /// What the camera has besides, such as the sanctuary's camera controller.
    std::string cameraController;
};

TEST_F(KeeperTest, AKeeperWalksTheGraphToAFreeIdleSpotAndTakesItFromThePool) {
    SanctuaryCharacter& keeper = SettledKeeper();
    const Vec2 at = PositionOf(keeper);
    // Either spot will do, since the choice between the two is left open, but the keeper must end
    // exactly on it.
    EXPECT_TRUE(at == Vec2(Find("Bench").Position()) || at == Vec2(Find("Tree").Position())) << at.x << " " << at.y;
    EXPECT_EQ(garden->GetNumAvailableCharacterIdleSpots(), 1);
    EXPECT_EQ(Playing(keeper), "idle2_stretch");
}

// PreviousState gives the last state set other than Grabbed. After UpgradeSpot and Grabbed it
// reads UpgradeSpot; after Dropped and Grabbed it reads Dropped.
TEST_F(KeeperTest, PickingUpRemembersNothingAndDroppingIsTheLastStateSet) {
    SanctuaryCharacter& keeper = SettledKeeper();
    keeper.SetState(KeeperState::UpgradeSpot);
    keeper.SetState(KeeperState::Grabbed);
    EXPECT_EQ(keeper.PreviousState(), KeeperState::UpgradeSpot);
    keeper.SetState(KeeperState::Dropped);
    keeper.SetState(KeeperState::Grabbed);
    EXPECT_EQ(keeper.CurrentState(), KeeperState::Grabbed);
    EXPECT_EQ(keeper.PreviousState(), KeeperState::Dropped);
}

TEST_F(KeeperTest, AnAnimationPlayingGoesOnAndAnUnknownOneChangesNothing) {
    SanctuaryCharacter& keeper = SettledKeeper();
    keeper.SetAnimation("talk_wave", true);
    Wait(0.5f);
    keeper.SetAnimation("talk_wave", true);
    // The rig has no such animation, so the request must leave the one that plays in place.
    keeper.SetAnimation("NoSuchDance", true);
    EXPECT_EQ(Playing(keeper), "talk_wave");
}

// Makes the same 80 pixel drag twice. Without a pause after the press it ends as a tap, and with
// 0.2 seconds of pause it lifts the keeper.
TEST_F(KeeperTest, OnlyADragAMomentAfterThePressPicksTheKeeperUp) {
    SanctuaryCharacter& keeper = SettledKeeper();
    const Vec2 at = ScreenOf(PositionOf(keeper) + Vec2(0, 0.8f));
    hands.Press(at);
    hands.Move(at + Vec2(40, 0));
    hands.Move(at + Vec2(80, 0));
    EXPECT_FALSE(keeper.Held());
    hands.Release(at + Vec2(80, 0));
    EXPECT_EQ(keeper.CurrentState(), KeeperState::Talking);
    // The tap set the keeper talking and then walking, perhaps to the other spot. The second half
    // waits for it to settle and works out the screen position again.
    ASSERT_TRUE(StepUntil([&] { return keeper.CurrentState() == KeeperState::Idle; }));

    const Vec2 now = ScreenOf(PositionOf(keeper) + Vec2(0, 0.8f));
    hands.Press(now);
    Wait(0.2f);
    hands.Move(now + Vec2(40, 0));
    hands.Move(now + Vec2(80, 0));
    EXPECT_TRUE(keeper.Held());
    EXPECT_EQ(keeper.CurrentState(), KeeperState::Grabbed);
    EXPECT_EQ(Playing(keeper), "Pickedup");
    hands.Release(now + Vec2(80, 0));
    EXPECT_FALSE(keeper.Held());
    EXPECT_EQ(keeper.CurrentState(), KeeperState::Dropped);
    // A dropped keeper uses its own object as its idle spot, so it stays where it was let go and
    // takes none of the garden's spots.
    EXPECT_EQ(keeper.IdleSpotInfo()->Location, Ref<Object>(keeper.GetObject()));
}

TEST_F(KeeperTest, ADraggedKeeperScrollsTheViewNearItsEdgeButNeverLeavesTheLimits) {
    cameraController = R"(<SanctuaryCameraController camera="." bounds="/Limits/View" topCharLimit="/Limits/Top"
        bottomCharLimit="/Limits/Bottom" rightCharLimit="/Limits/Right" leftCharLimit="/Limits/Left" orthoDefault="5"
        dragLimits="2 2" dragSpeed="0.1 0.1"/>)";
    SanctuaryCharacter& keeper = SettledKeeper();
    const Object& camera = Find("Main Camera");
    PickUp(keeper);
    std::vector<float> views;
    // The pointer stays 10 pixels from the right edge of a 1280 pixel screen. Its height switches
    // between 360 and 361, so every move is a real change of position.
    for (int frame = 0; frame < 90; ++frame) {
        hands.Move(Vec2(1270, 360 + frame % 2));
        views.push_back(camera.Position().x);
    }
    // The pointer lies at least (1270 - 640) / 72 = 8.75 units to the right, far past the Right
    // marker at 4, so the keeper is held at the marker.
    EXPECT_FLOAT_EQ(PositionOf(keeper).x, 4);
    EXPECT_GT(views.back(), 0.5f);
    // Compares the last view with the one nine frames earlier. Equal values mean the camera has
    // come to rest and does not scroll on for as long as the pointer is held there.
    EXPECT_FLOAT_EQ(views.back(), views[views.size() - 10]);
    hands.Release(Vec2(1270, 360));
}

TEST_F(KeeperTest, EachStateRollsForTheNextActivityByItsOwnRules) {
    struct Case {
        KeeperState from;
        std::string_view chances;
        // Empty when the keeper should stay in the state it came from.
        std::optional<KeeperState> next;
        /// What plays after the roll when the keeper stays: an idle animation, or the one it had.
        std::string_view playing;
    };
    // The same chances act differently by state. A fountain chance of 1 sends a keeper from Idle
    // or HammerSpot to the fountain, but one already at the fountain stays and plays its idle
    // animation. Dropped and UpgradePicked keep the animation they had, while Idle goes back to
    // "idle2_stretch".
    const Case cases[] = {
        {KeeperState::Idle, R"(idleChance="1")", KeeperState::GoToIdleSpot, {}},
        {KeeperState::Idle, R"(idleChance="0" fountainChance="1")", KeeperState::GoToFountainSpot, {}},
        {KeeperState::FountainSpot, R"(idleChance="0" fountainChance="1" hammerChance="0")", {}, "idle2_stretch"},
        {KeeperState::HammerSpot, R"(idleChance="0" fountainChance="1")", KeeperState::GoToFountainSpot, {}},
        {KeeperState::Dropped, R"(idleChance="0" fountainChance="0" hammerChance="1")", {}, "talk_wave"},
        {KeeperState::UpgradePicked, R"(idleChance="0" fountainChance="0" hammerChance="0")", {}, "talk_wave"},
        {KeeperState::Idle, R"(idleChance="0" fountainChance="0" hammerChance="1")", {}, "idle2_stretch"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", EnumName(test.from), test.chances));
        SanctuaryCharacter& keeper =
            LoadGarden(fmt::format(R"(propChance="0" {} idleDecideTimeMax="5")", test.chances));
        keeper.SetState(test.from);
        // "talk_wave" serves as a marker. If it still plays after the roll, the keeper was left
        // alone; if "idle2_stretch" plays, the roll started an idle animation.
        keeper.SetAnimation("talk_wave", true);
        if (test.next) {
            ASSERT_TRUE(StepUntil([&] { return keeper.CurrentState() != test.from; }, 11));
            EXPECT_EQ(keeper.CurrentState(), *test.next);
        } else {
            // Six is past the idleDecideTimeMax of 5, so at least one roll has come by the time
            // the state is checked.
            Wait(6);
            EXPECT_EQ(keeper.CurrentState(), test.from);
            EXPECT_EQ(Playing(keeper), test.playing);
        }
    }
}

TEST_F(KeeperTest, ATapGivesTheIdleSpotBackAndTheKeeperSaysItsLineBeforeWalkingOn) {
    SanctuaryCharacter& keeper = SettledKeeper();
    const Label& label = Find<Label>("Janet/TalkBox/Label");

    hands.Tap(ScreenOf(PositionOf(keeper) + Vec2(0, 0.8f)));
    EXPECT_EQ(keeper.CurrentState(), KeeperState::Talking);
    EXPECT_EQ(Playing(keeper), "talk_happy");
    // Talking releases the claimed spot at once, so both Bench and Tree are free while the keeper
    // speaks.
    EXPECT_EQ(garden->GetNumAvailableCharacterIdleSpots(), 2);
    EXPECT_TRUE(Find("Janet/TalkBox").IsActive());

    // The line appears bit by bit, so the test waits for its full text before timing how long it
    // stays up.
    ASSERT_TRUE(StepUntil([&] { return label.Text() == "Hello there"; }));
    // A second tap during the talk must neither cut the line short nor start it again: the keeper
    // still talks 2.5 seconds later and has finished by 3.
    hands.Tap(ScreenOf(PositionOf(keeper) + Vec2(0, 0.8f)));
    Wait(2.5f);
    EXPECT_EQ(keeper.CurrentState(), KeeperState::Talking);
    Wait(0.5f);
    EXPECT_FALSE(Find("Janet/TalkBox").IsActive());
    EXPECT_EQ(keeper.CurrentState(), KeeperState::GoToIdleSpot);
    // The spot is claimed as the keeper sets out, not when it arrives, so the count is down to 1
    // already.
    EXPECT_EQ(garden->GetNumAvailableCharacterIdleSpots(), 1);
}

TEST_F(KeeperTest, AKeeperNearTheEdgeOfTheViewSpeaksWhereTheWholeLineCanBeRead) {
    cameraController = R"(<SanctuaryCameraController camera="." bounds="/Limits/View" topCharLimit="/Limits/Top"
        bottomCharLimit="/Limits/Bottom" rightCharLimit="/Limits/Right" leftCharLimit="/Limits/Left"
        orthoDefault="5"/>)";
    SanctuaryCharacter& keeper = SettledKeeper();
    const Object& box = Find("Janet/TalkBox/Label");
    const Object& tail = Find("Janet/TalkBox/Label/Tail");
    Object& camera = Find("Main Camera");
    hands.Tap(ScreenOf(PositionOf(keeper) + Vec2(0, 0.8f)));
    ASSERT_EQ(keeper.CurrentState(), KeeperState::Talking);
    EXPECT_GT(box.WorldRect().min.y, PositionOf(keeper).y + 0.9f) << "over the head, from the middle of the view";
    EXPECT_LT(tail.WorldRect().max.y, box.WorldRect().min.y + 0.2f) << "its tail points down at the keeper";

    // The keeper stands at height 0 and the view now reaches from -8.5 to 1.5. That leaves no room
    // over a head at about 1.7, so the box has to go below.
    camera.SetPosition(Vec2(0, -3.5f));
    // The box follows the camera frame by frame, so it is measured after two frames.
    Step(2);
    EXPECT_LT(box.WorldRect().max.y, PositionOf(keeper).y);
    // The view is 5 units high either side of its centre, and the top 15 percent of the whole
    // height is kept for the bar. 5 * (1 - 0.3) = 3.5, so with the camera at -3.5 the box must
    // stay below 0.
    EXPECT_LT(box.WorldRect().max.y, camera.Position().y + 5 * (1 - 2 * 0.15f)) << "clear of the top bar";
    EXPECT_GT(tail.WorldRect().min.y, box.WorldRect().max.y - 0.2f) << "its tail points up at the keeper";

    camera.SetPosition(Vec2(0, 0));
    Step(2);
    EXPECT_GT(box.WorldRect().min.y, PositionOf(keeper).y + 0.9f) << "back over the head";
    EXPECT_LT(tail.WorldRect().max.y, box.WorldRect().min.y + 0.2f);
    EXPECT_NEAR(box.WorldRect().Centre().x, PositionOf(keeper).x, 1e-3);

    // At the left edge of the view, the box moves in and its tail stays over the keeper.
    const Rect view = Find<Camera>("Main Camera").WorldRect();
    // Puts the left edge of the view 0.8 units to the left of the keeper. The label is laid out
    // 600 wide at a scale of 0.01, or 6 units, so centred on the keeper it would reach 3 units
    // left and stick out of the view.
    camera.SetPosition(Vec2(PositionOf(keeper).x + view.Width() / 2 - 0.8f, 0));
    Step(2);
    const Rect edge = Find<Camera>("Main Camera").WorldRect();
    EXPECT_GE(box.WorldRect().min.x, edge.min.x - 1e-3f);
    EXPECT_NEAR(tail.WorldRect().Centre().x, PositionOf(keeper).x, 0.05f);
    EXPECT_GT(box.WorldRect().min.y, PositionOf(keeper).y + 0.9f) << "still over the head";
}

// With five characters to a page, "Sit g" fills the first one, and the page turns at the next
// space, after "good". In "boys now" the space is itself the fifth character, which is too early,
// so the rest stays on one page.
TEST_F(KeeperTest, ALongLineTurnsThePageAtTheFirstSpaceAfterAFullPage) {
    SanctuaryCharacter& keeper = LoadGarden(R"(maxCharacters="5" idleChance="0")", "Sit good boys now");
    const Label& label = Find<Label>("Janet/TalkBox/Label");
    std::vector<std::string> pages;
    std::set<std::string> seen;
    hands.Tap(ScreenOf(PositionOf(keeper) + Vec2(0, 0.8f)));
    for (int frame = 0; frame < 60 * 8; ++frame) {
        seen.insert(label.Text());
        // Text that extends the last entry replaces it, and anything else opens a new entry. "S",
        // "Si" and "Sit" thus become one page, and the "b" of the next page starts another. An
        // empty entry is overwritten by the text that follows, since every text starts with an
        // empty one.
        if (pages.empty() || !label.Text().starts_with(pages.back()) || label.Text().empty()) {
            pages.emplace_back(label.Text());
        } else {
            pages.back() = label.Text();
        }
        Step();
    }
    // Drops the entries left from frames when the label was empty.
    std::erase(pages, "");
    EXPECT_THAT(pages, testing::ElementsAre("Sit good...", "boys now"));
    // The pages keep just their final text, so the steps between are looked up in seen, which
    // holds each text shown.
    EXPECT_TRUE(seen.contains("Sit good.") && seen.contains("Sit good..")) << "the dots come one at a time";
}

TEST_F(KeeperTest, APickedUpKeeperGivesBackTheSpotItWasWalkingToOrStandingAt) {
    for (const KeeperState from : {KeeperState::GoToFountainSpot, KeeperState::FountainSpot}) {
        SCOPED_TRACE(EnumName(from));
        SanctuaryCharacter& keeper = SettledKeeper();
        keeper.SetState(from);
        // The garden has one fountain spot, and it is claimed in both states, even while the
        // keeper is still walking to it.
        ASSERT_EQ(garden->GetNumAvailableFountainSpots(), 0);
        PickUp(keeper);
        EXPECT_EQ(garden->GetNumAvailableFountainSpots(), 1);
        EXPECT_EQ(keeper.FountainSpot(), Ref<Object>());
        hands.Release(ScreenOf(PositionOf(keeper)));
        EXPECT_EQ(keeper.CurrentState(), KeeperState::Dropped);
        // Dropped is by now the last state set other than Grabbed, so the current and the previous
        // state agree.
        EXPECT_EQ(keeper.PreviousState(), KeeperState::Dropped);
    }
}

TEST_F(KeeperTest, AKeeperAtTheHelicopterStandsAtItsOwnPlaceAndCelebrates) {
    SanctuaryCharacter& keeper = SettledKeeper();
    keeper.SetState(KeeperState::ChopperLanding);
    // No frame passes between setting the state and this check, so the keeper is placed there
    // directly instead of walking. Janet gets Wait0, the first of the two waiting places.
    EXPECT_EQ(PositionOf(keeper), Vec2(Find("Wait0").Position()));
    EXPECT_EQ(Playing(keeper), "Celebrate");
    EXPECT_EQ(garden->GetNumAvailableCharacterIdleSpots(), 2);
    // ChopperLanding is no dead end: from Wait0 the keeper can walk back to an idle spot.
    keeper.SetState(KeeperState::GoToIdleSpot);
    EXPECT_TRUE(StepUntil([&] { return keeper.CurrentState() == KeeperState::Idle; }));
}

TEST_F(KeeperTest, PettingEndsWithThePetLetGoWhetherItsTimeRunsOutOrTheKeeperIsCalledAway) {
    using PetState = SanctuaryPet::State;
    struct Case {
        std::string_view name;
        PetState pet;
        bool calledAway;
        PetState petAfter;
    };
    // A pet that was being petted is sent to an idle spot when the keeper lets go. A dead one must
    // stay Dead, or ending the petting would set it walking again.
    const Case cases[] = {
        {"time runs out", PetState::BeingPet, false, PetState::GoToIdleSpot},
        {"called away", PetState::BeingPet, true, PetState::GoToIdleSpot},
        {"called away from a pet that died meanwhile", PetState::Dead, true, PetState::Dead},
        {"time runs out on a pet that died meanwhile", PetState::Dead, false, PetState::Dead},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Equal minimum and maximum times make the petting last a known 1, and idleChance 1 fixes
        // GoToIdleSpot as what follows.
        SanctuaryCharacter& keeper = LoadGarden(
            R"(idleChance="1" propChance="0" fountainChance="0" hammerChance="0" pettingDecideTimeMin="1" pettingDecideTimeMax="1")");
        SanctuaryPet& pet = Find<SanctuaryPet>("Shiba");
        pet.Init(*garden);
        pet.SetState(test.pet);
        // Pet and keeper point at each other, and both links and the petting place are set before
        // the state. Entering Petting puts the keeper on PetSpot, so that has to be known by then.
        pet.SetCharacter(keeper);
        keeper.Pet = pet;
        keeper.PetSpot = Find("Shiba/Petting");
        keeper.SetState(KeeperState::Petting);
        ASSERT_TRUE(keeper.Petting());
        EXPECT_TRUE(keeper.IsBlocked());
        EXPECT_EQ(PositionOf(keeper), Vec2(Find("Shiba/Petting").Position()));

        if (test.calledAway) {
            keeper.SetState(KeeperState::ChopperLanding);
        } else {
            ASSERT_TRUE(StepUntil([&] { return !keeper.Petting(); }, 2));
            EXPECT_EQ(keeper.CurrentState(), KeeperState::GoToIdleSpot);
        }
        EXPECT_FALSE(keeper.IsBlocked());
        EXPECT_EQ(keeper.PetSpot, Ref<Object>());
        // The pet's link back must be cleared as well, or it would still count the keeper as its
        // own after the keeper has gone.
        EXPECT_EQ(pet.Character(), Ref<SanctuaryCharacter>());
        EXPECT_EQ(pet.CurrentState(), test.petAfter);
    }
}

TEST_F(KeeperTest, TheHelicopterComesFromTheRightLandsBesideThePetAndLeavesToTheLeft) {
    SettledKeeper();
    SanctuaryPet& pet = Find<SanctuaryPet>("Shiba");
    pet.Init(*garden);
    SanctuaryChopper& chopper = Find<SanctuaryChopper>("Chopper");
    const Object& body = Find("Chopper/Body");
    EXPECT_FALSE(body.IsActive());

    Owner listener;
    int completions = 0;
    chopper.Show(pet, {&listener, [&] { ++completions; }});
    // For a pet at (-2, -3) the landing is (-2.6, -2.65). The flight then starts at x 7.4, 10
    // units to the right, and ends at x -12.6.
    const Vec2 landing = Vec2(pet.GetObject().Position()) + Vec2(-0.6f, 0.35f);
    EXPECT_TRUE(body.IsActive());
    EXPECT_EQ(Vec2(chopper.GetObject().Position()), landing + Vec2(10, 0));
    Wait(1.6f);
    EXPECT_EQ(Vec2(chopper.GetObject().Position()), landing);

    ASSERT_TRUE(StepUntil([&] { return completions > 0; }, 6));
    // The callback runs while the helicopter is still on the ground, and 0.4 seconds later it has
    // not yet moved off.
    Wait(0.4f);
    EXPECT_EQ(Vec2(chopper.GetObject().Position()), landing);
    // The body is hidden at the end of the flight out, so its going inactive marks the departure
    // as complete.
    ASSERT_TRUE(StepUntil([&] { return !body.IsActive(); }, 3));
    EXPECT_EQ(Vec2(chopper.GetObject().Position()), landing - Vec2(10, 0));
    EXPECT_EQ(completions, 1);
}

// Dropping a keeper: on a prop, and in another habitat.

class KeeperDropTest : public KeeperTest {
protected:
    /// Puts a prop on the garden's patch, as the prop spawner does.
    Prop& PlaceProp() {
        // The spot is claimed in the prop's name before the prop is attached to it. The garden has
        // a single patch, so this works for one prop per garden.
        Prop& prop = Find<Prop>("Litter");
        const Ref<Object> spot = garden->ClaimPropSpot(prop);
        prop.AttachToSpot(*spot, *garden);
        return prop;
    }

    /// Picks the keeper up, unless it is held already, and carries it there.
    void DragTo(SanctuaryCharacter& keeper, Vec2 world) {
        if (!keeper.Held()) {
            PickUp(keeper);
        }
        // The moves alternate by one pixel, so the pointer keeps moving at the goal and the held
        // keeper has time to catch up with it.
        for (int frame = 0; frame < 40; ++frame) {
            hands.Move(ScreenOf(world) + Vec2(frame % 2, 0));
        }
    }
};

TEST_F(KeeperDropTest, AKeeperDroppedOnAPropTidiesItAwayOnceAndItsSpotIsFreeAgain) {
    SanctuaryCharacter& keeper = SettledKeeper();
    // Held as a Ref, which turns false once the prop is destroyed; the wait below relies on that.
    const Ref<Prop> prop = PlaceProp();
    DragTo(keeper, Find("Patch").Position());
    EXPECT_TRUE(keeper.OverProp);
    hands.Release(ScreenOf(PositionOf(keeper)));
    // The drop on a prop is settled in the frame after the release.
    Step();
    EXPECT_EQ(keeper.CurrentState(), KeeperState::Prop);
    EXPECT_FALSE(keeper.OverProp);
    EXPECT_TRUE(keeper.DoingProp());
    EXPECT_EQ(Playing(keeper), "PickUpTrash");
    // The keeper at work holds the claim, so no other can pick the same prop.
    EXPECT_EQ(garden->GetNumAvailablePropSpots(), 0);

    ASSERT_TRUE(StepUntil([&] { return !prop; }, 3));
    EXPECT_FALSE(keeper.DoingProp());
    EXPECT_EQ(garden->GetPropSpotAmount(), 1);
}

TEST_F(KeeperDropTest, AKeeperCalledAwayFromAPropIsFreeToBeTappedAgainAndLeavesThePropToOthers) {
    for (const KeeperState state : {KeeperState::Prop, KeeperState::GoToPropSpot}) {
        SCOPED_TRACE(EnumName(state));
        SanctuaryCharacter& keeper = SettledKeeper();
        PlaceProp();
        // Setting either state directly makes the keeper claim the prop, with no drag needed. In
        // GoToPropSpot it is still on its way, and the claim must be given back from there too.
        keeper.SetState(state);
        ASSERT_EQ(garden->GetNumAvailablePropSpots(), 0);
        keeper.SetState(KeeperState::ChopperLanding);
        EXPECT_FALSE(keeper.DoingProp());
        EXPECT_FALSE(keeper.IsBlocked());
        EXPECT_EQ(garden->GetNumAvailablePropSpots(), 1) << "another keeper may clear it";
        EXPECT_FALSE(keeper.PropSpotInfo());
    }
}

TEST_F(KeeperDropTest, AKeeperHeldOverAPropThatGoesIsNoLongerOverIt) {
    SanctuaryCharacter& keeper = SettledKeeper();
    Prop& prop = PlaceProp();
    DragTo(keeper, Find("Patch").Position());
    ASSERT_TRUE(keeper.OverProp);
    // The keeper does not move off the prop here, so the removal itself has to clear OverProp.
    prop.Remove();
    Step();
    EXPECT_FALSE(keeper.OverProp);
}

TEST_F(KeeperDropTest, OnlyTheKeeperLetGoOnAPropTakesIt) {
    SanctuaryCharacter& keeper = SettledKeeper();
    PlaceProp();
    DragTo(keeper, Find("Patch").Position());
    ASSERT_TRUE(keeper.OverProp);
    // Something else of the sanctuary's characters crosses the prop while the keeper is held over it.
    Find("Passer-by").SetPosition(Find("Patch").Position());
    // The passer-by carries the same Character tag as Janet and now overlaps the prop. Its coming
    // must not take the prop from the keeper that is held and then let go there.
    Step(2);
    hands.Release(ScreenOf(PositionOf(keeper)));
    Step();
    EXPECT_EQ(keeper.CurrentState(), KeeperState::Prop);
}

TEST_F(KeeperDropTest, AKeeperThatAPropDoesNotTakeIsNoLongerOverIt) {
    struct Case {
        std::string_view name;
        bool claimedByAnother;
        Vec2 releasedAt;
    };
    // The patch is at (4, 4). In the first case the keeper is let go right on it, but the prop is
    // already claimed; in the second the prop is free, but the release is nine units to the left.
    const Case cases[] = {{"taken already", true, {4, 4}}, {"let go beside it", false, {-5, 4}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SanctuaryCharacter& keeper = SettledKeeper();
        PlaceProp();
        if (test.claimedByAnother) {
            // Claims the prop as another keeper would, without needing a second keeper in the
            // scene.
            ASSERT_TRUE(garden->ClaimPropSpotWithProp());
        }
        DragTo(keeper, Find("Patch").Position());
        // A claimed prop still counts as being under the held keeper; the claim matters at the
        // drop.
        ASSERT_TRUE(keeper.OverProp);
        DragTo(keeper, test.releasedAt);
        hands.Release(ScreenOf(test.releasedAt));
        Step();
        EXPECT_FALSE(keeper.OverProp);
        EXPECT_NE(keeper.CurrentState(), KeeperState::Prop);
    }
}

// The release decides the habitat, not the zones crossed on the way, and the keeper's path graph
// and idle spots have to change along with it.
TEST_F(KeeperDropTest, AKeeperLetGoInAnotherHabitatMovesThereAndWalksItsGraph) {
    struct Case {
        std::string_view name;
        std::vector<Vec2> path;
        std::string_view habitat;
    };
    // The garden's zone covers x from -8 to 5 and the lake's x from 5 to 8, so each point lies
    // clearly in one of them. No camera controller is loaded here, so the keeper can be carried
    // past the limit of 4 that holds it in the scrolling test.
    const Case cases[] = {
        {"let go by the lake", {{6.5f, -3.5f}}, "Lake"},
        {"let go in its own garden", {{-5, -3}}, "Garden"},
        {"dragged over the lake and let go in the garden", {{6.5f, -3.5f}, {-5, 2}}, "Garden"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SanctuaryCharacter& keeper = SettledKeeper();
        for (const Vec2 point : test.path) {
            DragTo(keeper, point);
        }
        hands.Release(ScreenOf(test.path.back()));
        Step();
        EXPECT_EQ(keeper.CurrentHabitat(), Ref<Habitat>(Find<Habitat>(test.habitat)));
        EXPECT_EQ(keeper.Seeker()->GraphName(), test.habitat);
        // Right after a drop the idle spot is the keeper itself. Setting GoToIdleSpot makes it
        // claim a real one, whose parent shows which habitat gave it: Jetty for the lake, Bench or
        // Tree for the garden.
        keeper.SetState(KeeperState::GoToIdleSpot);
        EXPECT_EQ(keeper.IdleSpotInfo()->Location->Parent(), Ref<Object>(Find(test.habitat)));
    }
}

} // namespace
