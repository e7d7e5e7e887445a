/*
 * Follows pets from their saved record through play, death, renaming, rescue, wandering and
 * petting by a keeper. The simpler tests set records, load the garden and then call the pet or
 * raise sanctuary events; the petting tests add a camera and a keeper who is dragged by simulated
 * touches. A pet's state, its animation, its marker and its record are checked against one
 * another. Basic play decides whether a pet lies down to ask for attention, while training does
 * not.
 */
#include "game/sanctuary/pets/SanctuaryPet.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"
#include "game/sanctuary/pets/PetFixture.h"
#include "game/sanctuary/pets/PetInteractionMenu.h"

namespace {

using PetMachine = SanctuaryPet::State;

class Pets : public PetFixture {
protected:
    static bool Shows(const SanctuaryPet& pet) { return pet.GetObject().IsActive(); }
    static bool MarkerShows(const SanctuaryPet& pet) { return pet.GetObject().Find("Marker")->IsActive(); }
    static std::string_view Animation(const SanctuaryPet& pet) {
        return pet.GetSkeleton()->GetSkeleton().CurrentAnimation();
    }
};

TEST_F(Pets, TheSavedRecordDecidesWhetherAPetShowsAndWhereItBegins) {
    // Two records in different states load together: the collected Shiba shows and takes an idle
    // spot, the Beagle being rescued stays hidden at the landing spot.
    Record("ShibaInu").State = PetState::Collected;
    Record("Beagle").State = PetState::Rescuing;
    LoadGarden();

    EXPECT_TRUE(Shows(Shiba()));
    EXPECT_EQ(Shiba().CurrentState(), PetMachine::InteractionAvailable) << "a new pet would like to play";
    EXPECT_EQ(Animation(Shiba()), "LayDown");
    EXPECT_TRUE(Shiba().IdleSpot()) << "lying on an idle spot";
    EXPECT_TRUE(MarkerShows(Shiba()));

    EXPECT_FALSE(Shows(Beagle())) << "still on its way in the helicopter";
    EXPECT_EQ(Beagle().CurrentState(), PetMachine::ChopperLanding);
    EXPECT_EQ(Beagle().IdleSpot(), Find<Habitat>("Garden").ChopperLandingSpot());
}

TEST_F(Pets, APetWithoutItsRecordStaysHiddenAndInert) {
    // The records are removed before loading, so both pets fail to bind and log an error. The
    // later Interact and Step check that an unbound pet can still be called and updated.
    player->GetHouse("FirstHouse")->Pets.clear();
    LoadGarden();
    EXPECT_TRUE(log.TakeError("Couldn't find Config or Data for ShibaInu"));
    EXPECT_TRUE(log.TakeError("Couldn't find Config or Data for Beagle"));
    EXPECT_FALSE(Shows(Shiba()));
    EXPECT_EQ(Shiba().CurrentState(), PetMachine::Locked);
    Shiba().Interact(InteractionType::Basic);
    Step();
}

TEST_F(Pets, AnInteractionRechargesOnlyOnceItsTimeHasPassedByServerTime) {
    Record("ShibaInu").State = PetState::Collected;
    // With a recharge of R minutes, basic play began R - 1 minutes ago and has one minute left,
    // while training began R + 1 minutes ago and is due. Loading therefore turns training alone to
    // Available.
    Recharging("ShibaInu", InteractionType::Basic, RechargeMinutes() - 1.0);
    Recharging("ShibaInu", InteractionType::Training, RechargeMinutes() + 1.0);
    LoadGarden();
    EXPECT_EQ(Record("ShibaInu").GetInteraction(InteractionType::Training)->State, InteractionState::Available);
    EXPECT_NE(Shiba().CurrentState(), PetMachine::InteractionAvailable) << "training alone does not make it lie down";

    int changes = 0;
    Shiba().InteractionStateChangedEvent.Subscribe(&listener, [&](SanctuaryPet&, InteractionType type) {
        EXPECT_EQ(type, InteractionType::Basic);
        ++changes;
    });
    // Three steps take far less than the minute still missing, so no change may be raised.
    Step(3);
    EXPECT_EQ(changes, 0);
    // A tenth of a minute, six seconds, past the recharge time makes basic play due, and a single
    // step has to notice it.
    Recharging("ShibaInu", InteractionType::Basic, RechargeMinutes() + 0.1);
    Step();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Record("ShibaInu").AreAnyInteractionsAvailable());
    EXPECT_EQ(saves, 0) << "the change waits for the house's next save";
}

TEST_F(Pets, PlayingUsesTheInteractionUpAndTheLastOneSendsThePetToSit) {
    Record("ShibaInu").State = PetState::Collected;
    LoadGarden();
    std::vector<std::string> interacted;
    SanctuaryEvents::PetInteractedEvent.Subscribe(&listener,
                                                  [&](const std::string& petId, const std::string& houseId,
                                                      InteractionType, const PlayerData::PetInteractResult& result) {
                                                      interacted.push_back(petId + "@" + houseId);
                                                      EXPECT_TRUE(result.Success);
                                                  });

    // Training goes first because it leaves the pet lying down. Basic play is what the pet was
    // asking for, so using it up makes the pet sit.
    Shiba().Interact(InteractionType::Training);
    EXPECT_EQ(Shiba().CurrentState(), PetMachine::InteractionAvailable) << "training does not count";
    Shiba().Interact(InteractionType::Basic);
    EXPECT_EQ(Shiba().CurrentState(), PetMachine::Idle);
    EXPECT_EQ(Animation(Shiba()), "Sit");
    // Closing the menu makes the pet decide about its marker again; with basic play recharging,
    // the marker stays hidden.
    SanctuaryEvents::PetInteractionMenuClosed(Shiba());
    EXPECT_FALSE(MarkerShows(Shiba()));

    // This second basic play comes during the recharge. The event list stays at two entries, one
    // for training and one for the first basic play, and the record still counts one basic play.
    Shiba().Interact(InteractionType::Basic);
    EXPECT_EQ(interacted, (std::vector<std::string>{"ShibaInu@FirstHouse", "ShibaInu@FirstHouse"}))
        << "a recharging interaction is refused and raises nothing";
    EXPECT_EQ(Record("ShibaInu").GetInteraction(InteractionType::Basic)->NumInteractions, 1);
}

TEST_F(Pets, ADeadPetIsBonesThatLetTapsThroughUntilItIsRevived) {
    Record("ShibaInu").State = PetState::Collected;
    Record("Beagle").State = PetState::Collected;
    LoadGarden();
    // The event carries a pet id and reaches both pets, so each has to compare it with its own.
    // The Beagle keeps its state.
    AnimalGraveyard::AnimalKilledEvent.Raise("ShibaInu");
    EXPECT_EQ(Shiba().CurrentState(), PetMachine::Dead);
    EXPECT_TRUE(Shiba().Bones().IsActive());
    EXPECT_FALSE(Shiba().GetSkeleton()->GetObject().IsActive());
    EXPECT_FALSE(MarkerShows(Shiba()));
    EXPECT_EQ(Beagle().CurrentState(), PetMachine::InteractionAvailable) << "only the named pet dies";

    int selected = 0;
    SanctuaryEvents::PetSelectedEvent.Subscribe(&listener, [&](SanctuaryPet&) { ++selected; });
    // The click is handed straight to the pet, past the raycaster, so it is the pet itself that
    // must ignore it while dead.
    Shiba().OnPointerClick(PointerEvent{});
    EXPECT_EQ(selected, 0);

    // These are the states that other events could send a pet to. While it is dead, SetState has
    // to refuse them, and the revival event is what ends the state.
    for (const PetMachine release : {PetMachine::Idle, PetMachine::GoToIdleSpot, PetMachine::BeingPet}) {
        Shiba().SetState(release);
        EXPECT_EQ(Shiba().CurrentState(), PetMachine::Dead) << "no release brings it back";
    }

    AnimalGraveyard::AnimalRevivedEvent.Raise("ShibaInu");
    // No play was used up, so basic play is still available and the marker returns, yet the pet
    // sits instead of lying down.
    EXPECT_EQ(Shiba().CurrentState(), PetMachine::Idle) << "revived pets sit, whatever their interactions";
    EXPECT_EQ(Animation(Shiba()), "Sit");
    EXPECT_FALSE(Shiba().Bones().IsActive());
    EXPECT_TRUE(MarkerShows(Shiba()));
}

TEST_F(Pets, TappingAPetSelectsItAndHidesOnlyItsOwnMarker) {
    Record("ShibaInu").State = PetState::Collected;
    Record("Beagle").State = PetState::Collected;
    LoadGarden();
    // The Beagle's marker is switched off by hand, so finding it on after the Shiba is tapped
    // proves that the selection made the Beagle refresh it.
    Beagle().GetObject().Find("Marker")->SetActive(false);
    Ref<SanctuaryPet> selected;
    SanctuaryEvents::PetSelectedEvent.Subscribe(&listener, [&](SanctuaryPet& pet) { selected = pet; });

    Shiba().OnPointerClick(PointerEvent{});
    EXPECT_EQ(selected, Ref<SanctuaryPet>(Shiba()));
    EXPECT_FALSE(MarkerShows(Shiba()));
    EXPECT_TRUE(MarkerShows(Beagle())) << "the other pet refreshed its marker";

    // Basic play is still available, so the marker hidden by the tap comes back when the menu
    // closes.
    SanctuaryEvents::PetInteractionMenuClosed(Shiba());
    EXPECT_TRUE(MarkerShows(Shiba()));
}

TEST_F(Pets, RenamingSavesOnlyANewName) {
    Record("ShibaInu").State = PetState::Collected;
    LoadGarden();
    const std::string name = Record("ShibaInu").DisplayName;
    // Setting the name it already has must neither save the house nor start the time since the
    // last change.
    Shiba().SetDisplayName(name);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(Record("ShibaInu").NameLastChanged, DateTime());

    Shiba().SetDisplayName("Mochi");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Record("ShibaInu").DisplayName, "Mochi");
    EXPECT_NE(Record("ShibaInu").NameLastChanged, DateTime());
}

TEST_F(Pets, ARescuedPetShowsItselfAndIsSaved) {
    Record("Beagle").State = PetState::Rescuing;
    LoadGarden();
    Beagle().Rescued();
    EXPECT_TRUE(Shows(Beagle()));
    EXPECT_EQ(Record("Beagle").State, PetState::Collected);
    EXPECT_EQ(saves, 1);
}

TEST_F(Pets, AWanderingPetWalksToAnotherSpotAndSitsThere) {
    Record("Beagle").State = PetState::Collected;
    // A recharge that starts now keeps the Beagle from lying down to ask for play, which leaves it
    // free to wander.
    Recharging("Beagle", InteractionType::Basic, 0);
    LoadGarden();
    Beagle().SetState(PetMachine::GoToIdleSpot);
    // Read after SetState, because entering GoToIdleSpot chooses the spot; read earlier, it would
    // be the spot the pet is leaving.
    const Ref<Object> destination = Beagle().IdleSpot();
    ASSERT_TRUE(destination);
    ASSERT_TRUE(StepUntil([&] { return Beagle().CurrentState() == PetMachine::Idle; }, 20));
    // The pet need not stand exactly on the spot: less than 0.2 world units away counts as
    // arrived.
    EXPECT_LT(glm::distance(Vec2(Beagle().GetObject().Position()), Vec2(destination->Position())), 0.2f);
    EXPECT_EQ(Animation(Beagle()), "Sit");
}

} // namespace

namespace {

/// A keeper who can be picked up and a camera to do it through.
constexpr std::string_view KeeperAndCamera = R"(
    <Object name="Main Camera"><Camera orthoSize="5.4" keepWidth="true"/><ColliderRaycaster/><EventSystem/></Object>
    <Object name="Janet" tag="Character" position="-3 3">
      <SanctuaryCharacter name="Janet" skeletonAnimation="Body"/>
      <BoxCollider size="1 2" offset="0 1"/>
      <Object name="Body"><SkeletonRenderer rig="Janet" animation="Idle" pixelsPerUnit="100"/></Object>
    </Object>)";

// Adds a keeper and a camera to the garden so that petting can be tested through a real drag.
class PettingPets : public Pets {
protected:
    void SetUp() override {
        Pets::SetUp();
        Record("ShibaInu").State = PetState::Collected;
        LoadGarden();
        // This second load leaves the garden in place, and Janet's Init on the next line relies on
        // that to find the habitat.
        LoadScene(KeeperAndCamera);
        Janet().Init(Find<Habitat>("Garden"));
        // A newly collected pet begins in InteractionAvailable, so it is made to sit to give the
        // tests a known start.
        Shiba().SetState(PetMachine::Idle);
    }

    static SanctuaryCharacter& Janet() { return Find<SanctuaryCharacter>("Janet"); }
    static Vec2 OnScreen(const Object& object, Vec2 offset = Vec2(0)) {
        return Camera::Main()->WorldToScreen(Vec2(object.Position()) + offset);
    }

    /// Picks the keeper up and lets it go over that point of the world.
    void DropKeeperAt(Vec2 world) {
        // The keeper's collider is two units high and centred one unit above its position. From
        // (-3, 3) the press therefore lands at (-3, 4), the middle of the box.
        const Vec2 from = OnScreen(Janet().GetObject(), Vec2(0, 1));
        const Vec2 to = Camera::Main()->WorldToScreen(world);
        hands.Press(from);
        // A drag has to follow a short hold before it lifts the keeper, so the moves must not
        // start at once.
        Wait(0.3f);
        for (int step = 1; step <= 30; ++step) {
            // Step 10 is halfway and step 20 reaches the target. The clamp keeps the last ten
            // moves there, so the keeper rests over the point before it is let go.
            hands.Move(glm::mix(from, to, std::min(1.0f, step / 20.0f)));
        }
        hands.Release(to);
        Step(3);
    }
};

TEST_F(PettingPets, AKeeperLetGoOverAPetPetsIt) {
    // The target lies 0.6 units above the pet's position, over its body and not at its feet.
    DropKeeperAt(Vec2(Shiba().GetObject().Position()) + Vec2(0, 0.6f));
    EXPECT_EQ(Shiba().CurrentState(), PetMachine::BeingPet);
    EXPECT_TRUE(Shiba().BeingPet());
    EXPECT_EQ(Janet().Pet, Ref<SanctuaryPet>(Shiba()));
    // Both sides have to agree: the keeper holds the pet and the spot that the pet offers for
    // petting, and it no longer counts as hovering over it.
    EXPECT_EQ(Janet().PetSpot, Shiba().PettingLocation());
    EXPECT_FALSE(Janet().OverPet);
}

TEST_F(PettingPets, ADeadPetTakesNoKeeper) {
    AnimalGraveyard::AnimalKilledEvent.Raise("ShibaInu");
    // The same drop pets a living Shiba, so the death is the one difference that makes it fail
    // here.
    DropKeeperAt(Vec2(Shiba().GetObject().Position()) + Vec2(0, 0.6f));
    EXPECT_EQ(Shiba().CurrentState(), PetMachine::Dead);
    EXPECT_FALSE(Janet().Pet);
}

} // namespace

namespace {

TEST_F(PettingPets, PlayingWithAPettedPetSendsItsKeeperOffAndTheLastPlayMakesItSit) {
    DropKeeperAt(Vec2(Shiba().GetObject().Position()) + Vec2(0, 0.6f));
    ASSERT_EQ(Shiba().CurrentState(), PetMachine::BeingPet);
    ASSERT_TRUE(Janet().Petting());
    ASSERT_EQ(Shiba().Character(), Ref<SanctuaryCharacter>(Janet()));
    // The menu is opened by a direct call instead of a tap, and is fully in before the first play.
    PetInteractionMenu::Show(Shiba());
    ASSERT_TRUE(
        StepUntil([] { return PetInteractionMenu::Instance() && PetInteractionMenu::Instance()->IsFullyIn(); }));

    // Training sends the keeper away and clears the link on both sides, but the pet stays in
    // BeingPet because basic play is still to be had.
    Shiba().Interact(InteractionType::Training);
    EXPECT_FALSE(Janet().Petting());
    EXPECT_FALSE(Janet().PetSpot);
    EXPECT_FALSE(Janet().Pet) << "let go as at the end of its petting time";
    EXPECT_EQ(Janet().CurrentState(), SanctuaryCharacter::State::GoToIdleSpot);
    EXPECT_FALSE(Shiba().Character());
    EXPECT_EQ(Shiba().CurrentState(), PetMachine::BeingPet) << "the play that makes it want more is still to come";

    // Using up basic play is what ends BeingPet, though the keeper has already left.
    Shiba().Interact(InteractionType::Basic);
    EXPECT_EQ(Shiba().CurrentState(), PetMachine::Idle);
    EXPECT_FALSE(Shiba().BeingPet());
}

} // namespace
