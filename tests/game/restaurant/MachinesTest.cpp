/*
 * Builds small kitchens from XML and a hand-written configuration, then checks how machines take,
 * cook, pass on and discard food. Build loads the scene, prepares the sprite and dish banks, and
 * initialises the restaurant objects against the shared configuration, so changes to that
 * configuration must come before it. Two times are in play: Run advances the level's clock, which
 * drives cooking, burning and plate priority, while Wait lets time pass between taps without
 * moving that clock. The tests place food directly, tap slots or kits, or raise events, and then
 * read slot states, dishes and sprites.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/config/records/Restaurant.h"
#include "game/restaurant/dishes/Dish.h"
#include "game/restaurant/dishes/DishBank.h"
#include "game/restaurant/dishes/FoodSpriteBank.h"
#include "game/restaurant/kitchen/Kit.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/machines/DishAssembler.h"
#include "game/restaurant/machines/DishConverter.h"
#include "game/restaurant/machines/FoodAccumulator.h"
#include "game/restaurant/machines/FoodConverter.h"
#include "game/restaurant/machines/FoodDistributor.h"
#include "game/restaurant/machines/MachineSlotMeter.h"
#include "game/restaurant/machines/MeterBar.h"
#include "game/restaurant/machines/TargetMachineCycler.h"
#include "game/restaurant/machines/TargetMultiMachineTransformer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using State = CookingSlot::State;

namespace {

/// A kitchen on its own, set up as a level would set it up, with a clock that only the test moves.
class Machines : public EngineTest {
protected:
    // Each entry gives a machine's time in milliseconds and its portions at one level. The order
    // matters, because tests and fixtures reach some entries by index: 1 is the Oven and 3 the
    // Bowls.
    Machines() {
        const auto machine = [](const char* name, int time, float portions) {
            return GameConfig::Machine{.Name = name, .Levels = {{time, portions}}};
        };
        kitchen.Machines = {machine("Grill", 1000, 2), machine("Oven", 2000, 1), machine("Plates", 0, 2),
                            machine("Bowls", 0, 1),    machine("Churn", 500, 3), machine("Odd", 0, 2.9f),
                            machine("Unset", 0, 0),    machine("Cycler", 0, 0),  machine("All", 0, 0)};
        kitchen.Machines[1].OvercookBase = 4000;
        for (const char* food : {"Raw", "Done", "Ash", "Bun", "Jam", "Cream", "Seed", "Baked", "Dough", "Flatbread"}) {
            kitchen.Foods.push_back({.Name = food, .Levels = {{1}}});
        }
        using Layer = GameConfig::Dish::DishLayer;
        // Stack is a tree: A carries B, and B carries C, D and E side by side. D is ruled out once
        // E is on the dish. Bun is a second dish that takes Jam.
        kitchen.Dishes = {
            {.Name = "Stack",
             .Layer = {.Food = "A",
                       .Layers = {Layer{.Food = "B",
                                        .Layers = {Layer{.Food = "C"}, Layer{.Food = "D", .IgnoreConditions = {{"E"}}},
                                                   Layer{.Food = "E"}}}}}},
            {.Name = "Bun", .Layer = {.Food = "Bun", .Layers = {Layer{.Food = "Jam"}}}}};
        RestaurantRoundInfo::Create();
    }

    // The round info is a shared instance made in the constructor, so it is cleared here to keep
    // one test's round out of the next.
    ~Machines() override { RestaurantRoundInfo::ClearInstance(); }

    /// Loads the objects beside a sprite bank and a dish bank, and sets every machine up.
    void Build(std::string objects) {
        LoadScene(
            R"(<Object name="Banks"><FoodSpriteBank sprites="foods/FoodDough0, foods/FoodFlatbread0"/><DishBank numDishes="16" dishPrefab="restaurant/Dish"/>
                     </Object>)" +
            objects);
        // Banks come first, because the init data handed to the objects below points to them.
        // Level 0 for each food is what makes names such as FoodDough0 the ones that are drawn.
        Find<FoodSpriteBank>("Banks").SetLevels(kitchen, [](const std::string&) { return 0; });
        Find<DishBank>("Banks").SetSpriteBank(Find<FoodSpriteBank>("Banks"));
        init.RestaurantConfig = &kitchen;
        init.FoodSpriteBank = Find<FoodSpriteBank>("Banks");
        init.DishBank = Find<DishBank>("Banks");
        // Each object gets the clock in PreInit and the configuration in Init; the event that the
        // restaurant is ready follows once all of them have had both.
        for (const Ref<RestaurantObject>& object : Scenes::FindComponents<RestaurantObject>()) {
            object->PreInit(clock);
            object->Init(init);
        }
        RestaurantEvents::RestaurantInittedEvent.Raise(init);
    }

    /// Frames until the level's clock, which drops the fractions of its milliseconds, has moved on so far.
    void Run(float seconds) {
        // The end is set in whole milliseconds, so from 40 ms Run(2) goes on until the clock shows
        // 2040 or more, and may pass it by part of a frame. The clock moves before Step, so the
        // frame already sees the new time.
        for (const int end = clock.Milliseconds() + int(seconds * 1000); clock.Milliseconds() < end;) {
            clock.Update(FrameSeconds);
            Step();
        }
    }

    // The names S0, S1 and so on must match the slots attribute of the machine they are put into;
    // a count of 2 gives S0 and S1.
    static std::string Slots(std::string_view templateName, int count) {
        std::string slots;
        for (int i = 0; i < count; ++i) {
            slots += fmt::format(R"(<Object name="S{}" template="{}"/>)", i, templateName);
        }
        return slots;
    }

    // Slots beyond the machine's portions are included, so the list is as long as the slots
    // attribute and shows which ones are shut.
    static std::vector<State> States(const Machine& machine) {
        std::vector<State> states;
        for (const Ref<MachineSlot>& slot : machine.Slots()) {
            states.push_back(slot->GetComponent<CookingSlot>()->GetState());
        }
        return states;
    }

    // The outer Object is left open on purpose: the caller adds the slots inside it and then the
    // closing tag.
    static constexpr const char* Grill = R"(<Object name="Grill">
        <FoodConverter id="Grill" slots="S0, S1, S2, S3">
          <foods><FoodConverterFoodInfo inputFoodId="Raw" outputFoodId="Done" burntFoodId="Ash"/></foods>
        </FoodConverter>)";

    // The init data keeps the address of this object, so it has to live as long as the machines of
    // the test.
    GameConfig::Restaurant kitchen;
    TimeSource clock;
    RestaurantInit init;
};

TEST_F(Machines, PortionsEnableTheFirstSlotsAndFoodGoesToTheLowestFree) {
    Build(std::string(Grill) + Slots("restaurant/kitchen/GriddleSlot", 4) + "</Object>");
    Machine& grill = Find<Machine>("Grill");
    // Four slots are laid out but the configuration grants two portions, so S0 and S1 open while
    // S2 and S3 stay shut and S2's object is switched off.
    EXPECT_EQ(grill.Portions(), 2);
    EXPECT_THAT(States(grill), ElementsAre(State::Available, State::Available, State::Unavailable, State::Unavailable));
    EXPECT_FALSE(Find("Grill/S2").IsActive());

    EXPECT_TRUE(grill.PlaceFood("Raw", nullptr, nullptr, nullptr));
    EXPECT_TRUE(grill.PlaceFood("Raw", nullptr, nullptr, nullptr));
    // The third portion is refused although two slots are empty, because those two are beyond the
    // machine's portions.
    EXPECT_FALSE(grill.PlaceFood("Raw", nullptr, nullptr, nullptr));
    EXPECT_FALSE(grill.CanFoodBePlaced("Raw"));
    EXPECT_THAT(States(grill),
                ElementsAre(State::Processing, State::Processing, State::Unavailable, State::Unavailable));
}

TEST_F(Machines, PortionsAreTruncatedAndWithoutThemFollowTheLevel) {
    Build(R"(<Object name="Odd"><FoodAccumulator id="Odd" foodId="Jam" slots="S0, S1, S2, S3"/>)" +
          Slots("restaurant/kitchen/BowlSlot", 4) +
          R"(</Object><Object name="Unset"><FoodAccumulator id="Unset" foodId="Jam" slots="S0, S1"/>)" +
          Slots("restaurant/kitchen/BowlSlot", 2) + "</Object>");
    // The 2.9 portions are cut to 2 and not rounded to 3. A machine with 0 portions is not left
    // without slots: at this level it gets one.
    EXPECT_EQ(Find<Machine>("Odd").Portions(), 2);
    EXPECT_EQ(Find<Machine>("Unset").Portions(), 1);
    EXPECT_FALSE(log.Lines("No upgrade data for machine: Odd").empty());
}

TEST_F(Machines, AMachineThatTheKitchenDoesNotConfigureIsLeftOut) {
    Build(R"(<Object name="Stray"><FoodAccumulator id="Stray" foodId="Jam" slots="S0"/>)" +
          Slots("restaurant/kitchen/BowlSlot", 1) + "</Object>");
    // A machine with no configuration is reported as an error but does not stop the rest of the
    // set-up. It is switched off and refuses food.
    EXPECT_TRUE(log.TakeError("No configuration for machine: Stray"));
    EXPECT_FALSE(Find("Stray").IsActive());
    EXPECT_FALSE(Find<Machine>("Stray").CanFoodBePlaced("Jam"));
}

TEST_F(Machines, FoodCooksBurnsAndIsThrownAwayOnlyByADoubleTap) {
    Build(std::string(Grill) + Slots("restaurant/kitchen/GriddleSlot", 4) + "</Object>");
    int trashed = 0;
    Owner listener;
    RestaurantEvents::FoodSentToTrashEvent.Subscribe(&listener, [&] { ++trashed; });
    auto& grill = Find<FoodConverter>("Grill");
    auto& slot = Find<FoodConverterSlot>("Grill/S0");
    EXPECT_EQ(grill.OvercookTime(), 3000);

    grill.PlaceFood("Raw", nullptr, nullptr, nullptr);
    // In total the clock reaches 950 ms (still cooking), 1000 ms (done), 3950 ms (still good) and
    // 4000 ms (burnt): 1000 ms of cooking and then the 3000 ms of overcook time.
    Run(0.95f);
    EXPECT_EQ(slot.GetState(), State::Processing);
    EXPECT_NEAR(slot.Meter()->Fill(), 0.95f, 0.02f);
    Run(0.05f);
    EXPECT_EQ(slot.GetState(), State::Complete);
    EXPECT_EQ(slot.Meter()->Mode(), MachineSlotMeter::MeterMode::Burning);
    Run(2.95f);
    EXPECT_EQ(slot.GetState(), State::Complete);
    Run(0.05f);
    EXPECT_EQ(slot.GetState(), State::Burnt);

    // The first tap only opens the window. The second comes 0.41 s later, too late to pair, so it
    // counts as a new first tap; the third follows it by 0.39 s and throws the food away. Wait is
    // used so that the level's clock stands still.
    EXPECT_FALSE(slot.HandleTap());
    Wait(0.41f);
    EXPECT_FALSE(slot.HandleTap());
    Wait(0.39f);
    EXPECT_TRUE(slot.HandleTap());
    EXPECT_EQ(slot.GetState(), State::Available);
    EXPECT_EQ(trashed, 1);
}

/// A slot that says it is free may be filled again by its machine before its own tap is over; what it shows then is
/// the new portion, never what it sent.
TEST_F(Machines, ASelfFillingConverterStartsTheNextPortionInsideTheTapThatSentTheLast) {
    Build(R"(<Object name="Bowls"><FoodAccumulator id="Bowls" foodId="Flatbread" slots="S0"/>)" +
          Slots("restaurant/kitchen/BowlSlot", 1) + R"(</Object>
          <Object name="Grill"><FoodConverter id="Grill" slots="S0, S1" autoPlaceFood="true">
            <foods><FoodConverterFoodInfo inputFoodId="Dough" outputFoodId="Flatbread" targetMachine="/Bowls"/></foods>
          </FoodConverter>)" +
          Slots("restaurant/kitchen/FryerSlot", 2) + "</Object>");
    auto& grill = Find<FoodConverter>("Grill");
    auto& sent = Find<FoodConverterSlot>("Grill/S0");
    const auto showing = [](const char* slot) {
        const Asset<Sprite>& food = Find<SpriteRenderer>(fmt::format("Grill/{}/Food", slot)).GetSprite();
        return food ? std::string(food->ShortName()) : "";
    };
    // No food was placed by the test: a machine with autoPlaceFood fills its own slots as soon as
    // it is set up.
    EXPECT_THAT(States(grill), ElementsAre(State::Processing, State::Processing));
    Run(1);
    EXPECT_THAT(States(grill), ElementsAre(State::Complete, State::Complete));

    EXPECT_TRUE(sent.HandleTap());
    // The tap sends the bread to the bowl and frees the slot, and the machine refills it before
    // HandleTap returns. The state is therefore Processing and not Available.
    EXPECT_EQ(sent.GetState(), State::Processing);
    // Food names what the portion will become, even while it cooks, whereas the picture still
    // shows the dough.
    EXPECT_EQ(*sent.Food(), "Flatbread");
    EXPECT_EQ(showing("S0"), "FoodDough0");
    EXPECT_EQ(Find<FoodAccumulatorSlot>("Bowls/S0").GetState(), PortionSlot::State::Unavailable);
    // Bowls has a single portion and S0 has just filled it. The refused bread stays in S1, which
    // is why S1 is still Complete a second later.
    EXPECT_FALSE(Find<FoodConverterSlot>("Grill/S1").HandleTap()) << "the bowl is full";
    Run(1);
    EXPECT_THAT(States(grill), ElementsAre(State::Complete, State::Complete));
    EXPECT_EQ(showing("S0"), "FoodFlatbread0");
}

TEST_F(Machines, APlateGoesToTheBinOnTwoTapsWithinFourTenthsOfASecond) {
    Build(R"(<Object name="Plates"><DishAssembler id="Plates" dishes="Bun" defaultFoods="Bun" slots="S0, S1"/>)" +
          Slots("restaurant/kitchen/PlateSlot", 2) + "</Object>");
    int trashed = 0;
    Owner listener;
    RestaurantEvents::FoodSentToTrashEvent.Subscribe(&listener, [&] { ++trashed; });
    auto& plate = Find<DishAssemblerSlot>("Plates/S0");
    EXPECT_THAT(plate.GetDish()->GetFoods(), ElementsAre("Bun"));
    // A plate with nothing but its default food has nothing to throw away. This tap does not open
    // the double-tap window either: the next one, on the Jam, follows at once and yet nothing is
    // binned.
    EXPECT_FALSE(plate.HandleTap());

    ASSERT_TRUE(Find<Machine>("Plates").PlaceFood("Jam", nullptr, nullptr, nullptr));
    EXPECT_FALSE(plate.HandleTap());
    Wait(0.41f);
    EXPECT_FALSE(plate.HandleTap());
    EXPECT_EQ(trashed, 0);
    // Only 0.38 s after the last tap, so the two make a pair. HandleTap still returns false here,
    // unlike the burnt converter slot, so the bin event is what proves it.
    Wait(0.38f);
    EXPECT_FALSE(plate.HandleTap());
    EXPECT_EQ(trashed, 1);
    // The emptied plate gets its default food back and is ready for the next order.
    EXPECT_THAT(plate.GetDish()->GetFoods(), ElementsAre("Bun"));
}

TEST_F(Machines, ATappedPlateThatNobodyTakesGetsTheNextFoodThatFitsForThreeSeconds) {
    Build(
        R"(<Object name="Plates"><DishAssembler id="Plates" dishes="Stack" slots="S0, S1" hasPriorityToggleSlots="true"/>)" +
        Slots("restaurant/kitchen/PlateSlot", 2) + "</Object>");
    auto& plates = Find<Machine>("Plates");
    const auto foodsOn = [](const char* plate) { return Find<DishAssemblerSlot>(plate).GetDish()->GetFoods(); };
    const auto place = [&](const char* food) { ASSERT_TRUE(plates.PlaceFood(food, nullptr, nullptr, nullptr)); };
    place("A");
    // A second A cannot go on top of the first, so it starts the other plate and both plates could
    // now take B.
    place("A");
    EXPECT_FALSE(Find<DishAssemblerSlot>("Plates/S1").HandleTap()) << "no one to serve";
    EXPECT_EQ(plates.PrioritySlot().Get(), &Find<MachineSlot>("Plates/S1"));

    // The kit's food goes onto the marked plate, though the first could take it, and the kit's own tap keeps the mark.
    Run(2);
    place("B");
    EXPECT_THAT(foodsOn("Plates/S0"), ElementsAre("A"));
    EXPECT_THAT(foodsOn("Plates/S1"), ElementsAre("A", "B"));
    // Raised by hand, as the kit's own tap would be after its food was placed. The mark has to
    // outlive that tap, or each use would clear it.
    RestaurantEvents::ItemTappedEvent.Raise("KitB");
    EXPECT_TRUE(plates.PrioritySlot());
    Run(2);
    EXPECT_TRUE(plates.PrioritySlot()) << "each use restarts the three seconds";
    RestaurantEvents::ItemTappedEvent.Raise("Plates");
    EXPECT_TRUE(plates.PrioritySlot()) << "the machine's own taps never clear it";
    // No food was placed just before this tap, so it is a tap on something else and drops the
    // mark.
    RestaurantEvents::ItemTappedEvent.Raise("KitC");
    EXPECT_FALSE(plates.PrioritySlot());

    EXPECT_FALSE(Find<DishAssemblerSlot>("Plates/S0").HandleTap());
    EXPECT_TRUE(Find("Plates/S0").GetComponent<MachineSlotPriorityIndicator>());
    // Nothing uses the mark this time, so it ends by itself just past three seconds, and its
    // indicator is removed from the slot along with it.
    Run(3.05f);
    EXPECT_FALSE(plates.PrioritySlot());
    EXPECT_FALSE(Find("Plates/S0").GetComponent<MachineSlotPriorityIndicator>());
}

TEST_F(Machines, AKitWhoseFoodCannotGoOnYetWigglesTheKitThatComesFirst) {
    Build(R"(<Object name="Plates"><DishAssembler id="Plates" dishes="Stack" slots="S0, S1"/>)" +
          Slots("restaurant/kitchen/PlateSlot", 2) + R"(</Object>
          <Object name="KitA"><Kit id="A" outputFoodId="A" targetMachine="/Plates"/></Object>
          <Object name="KitB"><Kit id="B" outputFoodId="B" targetMachine="/Plates" prereqKit="/KitA"/></Object>
          <Object name="AllA"><Kit id="AllA" outputFoodId="A" targetMachine="/Plates" fillAllSlots="true"/></Object>)");
    Object& first = Find("KitA");
    const Vec2 rest = first.LocalScale();
    const auto tap = [](const char* kit) { Find<Kit>(kit).OnPointerDown({}); };
    /// How far the kit's scale strays from its rest over so many seconds.
    const auto wiggleOver = [&](float seconds) {
        // The largest distance is kept over all frames, since a wiggle passes through the rest
        // scale and a single reading could miss it.
        float most = 0;
        for (int frame = 0; static_cast<float>(frame) * FrameSeconds < seconds; ++frame) {
            Step();
            most = std::max(most, glm::length(first.LocalScale() - rest));
        }
        return most;
    };

    // Both plates are empty and B needs A beneath it, so the tap places nothing and points to the
    // kit named as prereqKit.
    tap("KitB");
    EXPECT_GT(wiggleOver(1), 0.05f);
    tap("KitB");
    EXPECT_GT(wiggleOver(1), 0.05f) << "a second tap starts the wiggle again";
    // This window starts two seconds after the first tap and one after the second. Movement here
    // shows that the second tap restarted the wiggle. By 1.6 s after that tap the scale has to be
    // exactly at rest, with no drift left over.
    EXPECT_GT(wiggleOver(0.4f), 0.01f);
    wiggleOver(0.2f);
    EXPECT_EQ(first.LocalScale(), rest);

    // One tap of this kit fills every free plate; then the second food goes on, and a full machine wiggles nothing.
    tap("AllA");
    const auto foodsOn = [](const char* plate) { return Find<DishAssemblerSlot>(plate).GetDish()->GetFoods(); };
    EXPECT_THAT(foodsOn("Plates/S0"), ElementsAre("A"));
    EXPECT_THAT(foodsOn("Plates/S1"), ElementsAre("A"));
    // The first two taps put B on S0 and S1. The third finds no plate to take it, but since A is
    // already there, KitA must not wiggle.
    tap("KitB");
    tap("KitB");
    tap("KitB");
    EXPECT_THAT(foodsOn("Plates/S1"), ElementsAre("A", "B"));
    EXPECT_LT(wiggleOver(0.5f), 1e-4f);
}

TEST_F(Machines, AFoodIsDrawnAtItsOwnLevelOrItsBaseFoodsAndFallsBackToItsPlainPicture) {
    LoadScene(
        R"(<Object name="Bank"><FoodSpriteBank sprites="foods/FoodDough0, foods/FoodDough1, foods/FoodFlatbread1, foods/FoodGlass">
                   <foodLevelSubstitutes><FoodLevelSubstitute foodId="Glass" foodIdToSubstituteForLevel="Dough"/></foodLevelSubstitutes>
                 </FoodSpriteBank></Object>)");
    GameConfig::Restaurant stall;
    stall.Foods = {{.Name = "Dough", .Levels = {{1}, {2}}},
                   {.Name = "Flatbread", .FoodRefs = {{"Dough"}}},
                   {.Name = "Glass", .Levels = {{1}}},
                   {.Name = "Lemonade", .Levels = {{1}}}};
    auto& bank = Find<FoodSpriteBank>("Bank");
    // Only Dough is given a level, 1; the other foods get -1, which stands for having none of
    // their own. Flatbread then takes the 1 through its FoodRefs, and Glass through its substitute
    // in the XML.
    bank.SetLevels(stall, [](const std::string& upgrade) { return upgrade == "Dough" ? 1 : -1; });
    const auto drawn = [&](std::string_view food) {
        const Asset<Sprite> sprite = bank.GetSprite(food);
        return sprite ? std::string(sprite->ShortName()) : "";
    };
    EXPECT_EQ(drawn("Dough"), "FoodDough1");
    EXPECT_EQ(drawn("Flatbread"), "FoodFlatbread1") << "at the level of its base food";
    // Dough's level would ask for FoodGlass1, which the bank does not hold, so the lookup falls
    // back to FoodGlass.
    EXPECT_EQ(drawn("Glass"), "FoodGlass") << "no picture at the substitute's level, so the plain one";
    EXPECT_EQ(drawn("Lemonade"), "") << "neither its level's picture nor a plain one";
    EXPECT_EQ(drawn("Cheese"), "") << "not a food of this kitchen";
    EXPECT_FALSE(bank.GetSpriteMask("Cheese"));
}

TEST_F(Machines, ADishAdmitsOnlyTheNextFoodOfSomeBranch) {
    Build("");
    const Ref<Dish> dish = Find<DishBank>("Banks").GetDish();
    dish->SetConfigs(kitchen.Dishes, {});
    // Joins the names that the dish would take now, so ABun means A and Bun, the first foods of
    // the two dishes.
    const auto placeable = [&] {
        std::string foods;
        for (const char* food : {"A", "B", "C", "D", "E", "Bun"}) {
            foods += dish->IsFoodPlaceable(food) ? food : "";
        }
        return foods;
    };
    EXPECT_EQ(placeable(), "ABun");
    dish->AddFood("A");
    EXPECT_EQ(placeable(), "B");
    dish->AddFood("B");
    // The three foods above B are independent branches: once C is on, it is not taken again, but D
    // and E still are.
    EXPECT_EQ(placeable(), "CDE");
    dish->AddFood("C");
    EXPECT_EQ(placeable(), "DE");

    // With E on the dish, D is shut out by its IgnoreConditions, so only C is left.
    dish->CloneFrom({"A", "B", "E"});
    EXPECT_EQ(placeable(), "C");

    dish->ResetAll();
    // Seed is not a layer of either dish. The replacement lets it turn an A that is already there
    // into Baked, so an empty dish refuses it.
    dish->SetFoodReplacements({{"Seed", "A", "Baked"}});
    EXPECT_FALSE(dish->IsFoodPlaceable("Seed"));
    dish->AddFood("A");
    dish->AddFood("B");
    EXPECT_TRUE(dish->IsFoodPlaceable("Seed"));
    dish->AddFood("Seed");
    // Baked takes the place of A at the bottom and is not added on top of B.
    EXPECT_THAT(dish->GetFoods(), ElementsAre("Baked", "B"));

    dish->HideFood(0);
    dish->HideFood(1);
    // The 1 does not pick out layer 1: the bottom layer comes back and the one above it stays
    // hidden.
    dish->UnHideFood(false, 1);
    EXPECT_TRUE(Find(dish->GetObject().Path() + "/Root/Layer0").GetComponent<SpriteRenderer>()->IsEnabled());
    EXPECT_FALSE(Find(dish->GetObject().Path() + "/Root/Layer1").GetComponent<SpriteRenderer>()->IsEnabled());
}

TEST_F(Machines, AnOvenDropsUnlistedFoodsAndBurnsAfterItsOvercookBase) {
    AddFile("templates/TestShelf.xml", R"(<Object name="Shelf">
        <DishConverterSlot meterPrefab="restaurant/kitchen/SlotMeter" meterPosition=".">
          <items><DishConverterSlotItems sourceFoodId="Bun" convertedFoodId="Baked"/>
                 <DishConverterSlotItems sourceFoodId="Bun" convertedFoodId="Done"/></items>
        </DishConverterSlot></Object>)");
    Build(R"(<Object name="Oven"><DishConverter id="Oven" inputDishId="Bun" outputDishId="Bun" slots="S0"/>)" +
          Slots("TestShelf", 1) + "</Object>");
    auto& oven = Find<DishConverter>("Oven");
    auto& shelf = Find<DishConverterSlot>("Oven/S0");
    // Jam has to lie on Bun, so this order fits no dish and the oven refuses the whole set.
    EXPECT_FALSE(oven.PlaceFoods({"Jam", "Bun"}));
    ASSERT_TRUE(oven.PlaceFoods({"Bun", "Jam"}));
    EXPECT_THAT(shelf.GetDish()->GetFoods(), ElementsAre("Bun", "Jam"));
    Run(2);
    EXPECT_EQ(shelf.GetState(), State::Complete);
    // Bun becomes Baked, while Jam has no entry among the items and is dropped when the baking
    // ends.
    EXPECT_THAT(shelf.GetDish()->GetFoods(), ElementsAre("Baked"));
    // Baking takes 2000 ms and the OvercookBase of this machine is 4000 ms, so the dish is still
    // good at 5980 ms and burns at 6000 ms, which empties it.
    Run(3.98f);
    EXPECT_EQ(shelf.GetState(), State::Complete);
    Run(0.02f);
    EXPECT_EQ(shelf.GetState(), State::Burnt);
    EXPECT_THAT(shelf.GetDish()->GetFoods(), ElementsAre());
}

// Three bowls share the id Bowls, and so one configuration entry, but are told apart by their
// object names. The Cycler feeds all three in turn; the All machine feeds B0 and B2 at once.
class Routers : public Machines {
protected:
    void SetUp() override {
        Machines::SetUp();
        std::string bowls;
        for (const char* name : {"B0", "B1", "B2"}) {
            bowls += fmt::format(
                R"(<Object name="{}"><FoodAccumulator id="Bowls" foodId="Cream" slots="S0, S1"/>{}</Object>)", name,
                Slots("restaurant/kitchen/BowlSlot", 2));
        }
        // Entry 3 is Bowls. It is raised to two portions before Build, since the machines read
        // their portions when they are set up.
        kitchen.Machines[3].Levels[0].Portions = 2;
        Build(bowls + R"(<Object name="Cycler"><TargetMachineCycler id="Cycler"><targetMachines>
                <RoutedMachine machine="/B0" foodIdToSend="Cream"/><RoutedMachine machine="/B1" foodIdToSend="Cream"/>
                <RoutedMachine machine="/B2" foodIdToSend="Cream"/></targetMachines></TargetMachineCycler></Object>
              <Object name="All"><TargetMultiMachineTransformer id="All"><targetMachines>
                <RoutedMachine machine="/B0" foodIdToSend="Cream"/><RoutedMachine machine="/B2" foodIdToSend="Cream"/>
              </targetMachines></TargetMultiMachineTransformer></Object>)");
    }

    static int Held(const char* bowl) {
        int held = 0;
        for (const Ref<MachineSlot>& slot : Find<Machine>(bowl).Slots()) {
            // For a portion slot, Unavailable means that it is filled. Both slots of each bowl are
            // within its portions, so the sum is the number of portions held.
            held += slot->GetComponent<PortionSlot>()->GetState() == PortionSlot::State::Unavailable;
        }
        return held;
    }
};

TEST_F(Routers, ACyclerTakesTurnsSkippingFullTargetsAndKeepsItsPlaceWhenAllAreFull) {
    Find<Machine>("B1").FillAllSlotsWithFood("Cream");
    auto& cycler = Find<TargetMachineCycler>("Cycler");
    std::vector<int> order;
    while (cycler.PlaceFood("Whatever", nullptr, nullptr, nullptr)) {
        // After a delivery the index already points at the next target, so adding 2 modulo 3 steps
        // back to the one just fed: index 1 gives 0, and index 0 gives 2.
        order.push_back((cycler.CurrentMachineIndex() + 2) % 3);
    }
    // B1 was full from the start. B0 and B2 have room for two each, so they alternate, and the
    // fifth attempt fails and ends the loop. The food name passed in does not matter, as each
    // route sends its own.
    EXPECT_THAT(order, ElementsAre(0, 2, 0, 2));
    EXPECT_EQ(cycler.CurrentMachineIndex(), 0);
}

TEST_F(Routers, ATransformerFeedsEveryTargetEvenAfterTheFirstTookIt) {
    // The routes hold the food to send, so even an empty name is accepted. B1 is not among the
    // targets and has to stay empty.
    EXPECT_TRUE(Find<Machine>("All").PlaceFood("", nullptr, nullptr, nullptr));
    EXPECT_EQ(Held("B0"), 1);
    EXPECT_EQ(Held("B1"), 0);
    EXPECT_EQ(Held("B2"), 1);
}

TEST_F(Machines, ABatchStartsOnlyWithRoomAndFillsEverySlotThatIsFreeAtItsEnd) {
    Build(R"(<Object name="Churn"><FoodDistributor id="Churn" outputFoodId="Cream" slots="S0, S1, S2"
                 meterPrefab="restaurant/kitchen/SlotMeter" meterPosition="."/>)" +
          Slots("restaurant/kitchen/PortionSlot", 3) + "</Object>");
    auto& churn = Find<FoodDistributor>("Churn");
    churn.PlaceFood("Cream", nullptr, nullptr, nullptr);
    churn.PlaceFood("Cream", nullptr, nullptr, nullptr);
    // Two of the three slots are filled, so there is room for one portion and the tap starts a
    // batch.
    churn.OnPointerDown({});
    EXPECT_EQ(churn.GetState(), FoodDistributor::State::Processing);
    int taps = 0;
    Owner listener;
    RestaurantEvents::ItemTappedEvent.Subscribe(&listener, [&](const std::string&) { ++taps; });
    // The counter was added after the first tap, so it sees only this one. A tap during a running
    // batch must not be announced as a tap on an item.
    churn.OnPointerDown({});
    EXPECT_EQ(taps, 0);

    // A batch takes 500 ms. At its end the one free slot is filled and the machine goes idle
    // without starting another.
    Run(0.55f);
    EXPECT_EQ(churn.GetState(), FoodDistributor::State::Idle);
    for (const char* slot : {"Churn/S0", "Churn/S1", "Churn/S2"}) {
        EXPECT_EQ(Find<PortionSlot>(slot).GetState(), PortionSlot::State::Unavailable) << slot;
    }
}

TEST_F(Machines, AMeterThrobsFasterAsItFillsAndPuffsOnceThroughItsFrames) {
    LoadScene(R"(<Object name="Meter" template="restaurant/kitchen/SlotMeter"/>)");
    auto& meter = Find<MachineSlotMeter>("Meter");
    meter.SetMode(MachineSlotMeter::MeterMode::Cooking);
    meter.SetFill(0.5f);
    EXPECT_EQ(meter.GetComponent<Animator>()->Speed(), 2);
    // Half the bar is uncovered; the picture itself keeps its shape.
    const auto& bar = Find<MeterBar>("Meter/Bar/Fill");
    EXPECT_EQ(bar.FillAmount(), 0.5f);
    EXPECT_EQ(bar.GetObject().LocalScale(), Vec2(1));
    // A fill above 1 is clamped, so the bar never shows more than full.
    meter.SetFill(1.5f);
    EXPECT_EQ(bar.FillAmount(), 1);
    meter.SetMode(MachineSlotMeter::MeterMode::Poof);
    std::set<std::string> shown;
    int frames = 0;
    // The limit of 60 frames stops the loop if the meter fails to hide itself. The icon is read
    // before each Step, so the first picture is counted and none is read after the meter has gone.
    while (meter.GetObject().IsActive() && frames < 60) {
        shown.insert(Find<SpriteRenderer>("Meter/Icon").GetSprite()->Name());
        Step();
        ++frames;
    }
    EXPECT_EQ(shown.size(), 6);
    // Six pictures at 0.023 s each take 0.138 s, so the puff has to last at least that many
    // frames; a faster one would skip past its pictures.
    EXPECT_GE(frames, 6 * 0.023f / FrameSeconds);
    EXPECT_FALSE(meter.GetObject().IsActive());
    EXPECT_EQ(meter.Mode(), MachineSlotMeter::MeterMode::Hidden);
}

} // namespace
