/*
 * Runs the renovation flow from the controller through the real menu to the save. A test hands the
 * house record to the controller with Init, asks for a first choice or a restyle, taps the menu
 * that opens, and then compares the feature's option, the crate's record and the back end's lists.
 * The controller takes one request at a time, so tests wait for AwaitClosed before the next one.
 * The record is the fixture's own, so a choice can be read straight from its crates.
 */
#include "engine/core/Routine.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/renovation/HomeOptionsMenu.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/renovation/RenovationFixture.h"
#include "game/renovation/UpgradeOptions.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/Picture.h"

#include <gmock/gmock.h>

namespace {

using PlayerData::CrateData;
using PlayerData::Profile;
using testing::ElementsAre;
using testing::IsEmpty;
using CrateState = CrateData::CrateState;

constexpr int RedoPrice = TestBackEnd::RedoPrice;

/// The garden's sign and kennel in a scene of their own, bound to a house record that the test holds.
class Renovation : public RenovationFixture {
protected:
    void SetUp() override {
        RenovationFixture::SetUp();
        InstallHouses(R"(<house name="FirstHouse">
              <crates><crate renovation="Sign"/><crate renovation="Kennel"/><crate renovation="Fence"/></crates>
              <renovations><renovation name="Sign"/>
                <renovation name="Kennel">
                  <initialNarrative><narration key="NotYet_FirstHouse_Kennel"/></initialNarrative></renovation>
              </renovations>
            </house>
            <house name="Lakeside" houseNum="1"><restaurant/><crates><crate/></crates></house>)");
        // This has to follow InstallHouses, which replaces the back end that owns the
        // subscription.
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            &*backEnd, [this](const std::string& name, const AnalyticParameters& parameters) {
                if (name.find("HOME.") != std::string::npos) {
                    reported.push_back(parameters.ToJson());
                }
            });
        LoadScene(R"(
            <Object name="Habitat"><HomeUpgradeController upgrades="Sign, Kennel"/>
              <Object name="Sign"><UpgradeableFeature upgradeName="Sign" options="Sign/A, Sign/B, Sign/C"/>
                <Object name="A"/><Object name="B"/><Object name="C"/>
              </Object>
              <Object name="Kennel"><UpgradeableFeature upgradeName="Kennel" options="Kennel/A, Kennel/B, Kennel/C"/>
                <Object name="A"/><Object name="B"/><Object name="C"/>
              </Object>
            </Object>)");
        // The crates follow the order of the configuration, and Init relies on it. Fence has a
        // crate but no feature in the scene, so it counts towards the house's progress without
        // ever being shown.
        house.Name = "FirstHouse";
        for (const char* name : {"Sign", "Kennel", "Fence"}) {
            house.Crates.push_back({.State = CrateState::Available, .Renovation = name});
        }
    }

    static HomeUpgradeController& Controller() { return Find<HomeUpgradeController>("Habitat"); }
    static Ref<UpgradeableFeature> Feature(std::string_view name) { return Find<UpgradeableFeature>(name); }

    // Writes the options by position, so the first two crates must exist. -1 means that nothing
    // has been chosen yet.
    void Init(int signOption, int kennelOption = -1) {
        house.Crates[0].AppliedOption = signOption;
        house.Crates[1].AppliedOption = kennelOption;
        Controller().Init(house);
    }

    void AwaitMenu() {
        ASSERT_TRUE(StepUntil([] { return HomeOptionsMenu::Instance() && HomeOptionsMenu::Instance()->IsFullyIn(); }));
        Step(2);
    }

    static bool Shown(std::string_view path) {
        return Find(std::string("HomeOptionsMenu/") + std::string(path)).IsActive();
    }

    void TapMenu(std::string_view path) { Tap(std::string("HomeOptionsMenu/") + std::string(path)); }

    void Back() {
        hands.Strike(Key::Escape);
        Step(2);
    }

    // The menu goes first and the controller becomes idle after it, and only then is a new request
    // accepted. The result is returned so that the caller's ASSERT can end the test itself.
    [[nodiscard]] bool AwaitClosed() {
        return StepUntil([] { return !HomeOptionsMenu::Instance(); }) &&
               StepUntil([] { return !Controller().IsBusy(); });
    }

    PlayerData::HouseData house;
    std::vector<std::string> reported;
};

TEST_F(Renovation, TheSaveDecidesWhatEachFeatureShowsAndHowFarTheHouseHasCome) {
    // Without the Kennel crate, Sign and Fence remain, and Init's second value lands on Fence. One
    // of two crates is renovated, hence the progress of 0.5 below.
    house.Crates.erase(house.Crates.begin() + 1);
    Init(2);
    EXPECT_TRUE(log.TakeError("Couldn't find crate data for Kennel"));
    EXPECT_EQ(Feature("Sign")->Option(), 2);
    EXPECT_EQ(Feature("Kennel")->Option(), -1);
    EXPECT_EQ(Controller().GetNumRenovationsComplete(), 1);
    EXPECT_FLOAT_EQ(Controller().UpgradeProgress(), 0.5f);
    EXPECT_FALSE(Controller().GetUpgrade("Gazebo"));
    // The controller lists two upgrades, so index 2 is one past the end and gives null, as an
    // unknown name does.
    EXPECT_FALSE(Controller().GetUpgrade(2));
    EXPECT_EQ(Controller().GetUpgrade(1), Feature("Kennel"));
}

TEST_F(Renovation, AFirstRenovationIsChosenFreelyAndAppliedOnceThoughTappedTwice) {
    Init(-1);
    Controller().ChooseRenovationOption(Feature("Sign"));
    AwaitMenu();
    EXPECT_EQ(Find<Label>("HomeOptionsMenu/Panel/Ribbon/Title").Text(), "Choose a style");
    EXPECT_TRUE(Shown("Panel/Accept"));
    EXPECT_FALSE(Shown("Panel/Purchase"));
    EXPECT_FALSE(Shown("Panel/Video"));
    EXPECT_FALSE(Shown("Panel/Balance"));
    EXPECT_FALSE(Shown("Panel/Close"));
    // The first look is previewed as soon as the menu opens, before anything is tapped.
    EXPECT_EQ(Feature("Sign")->Option(), 0);

    // There is no leaving without a choice.
    Back();
    EXPECT_TRUE(HomeOptionsMenu::Instance()->IsFullyIn());

    Picture().Save("HomeOptionsMenu");
    int previewed = 0;
    // The event is static and the handler writes to a local variable, so it must be unsubscribed
    // before the test returns.
    HomeOptionsMenu::UpgradeSelectedEvent.Subscribe(&*player, [&previewed](UpgradeableFeature&, int) { ++previewed; });
    TapMenu("Panel/Options/Option2");
    Step(2);
    EXPECT_EQ(Feature("Sign")->Option(), 2);
    // The look on show may be tapped again: it answers as any option does.
    TapMenu("Panel/Options/Option2");
    Step(2);
    EXPECT_EQ(previewed, 2);
    EXPECT_EQ(Feature("Sign")->Option(), 2);
    HomeOptionsMenu::UpgradeSelectedEvent.Unsubscribe(&*player);
    EXPECT_TRUE(Controller().IsBusy());
    // Only the first of these three calls may count. A second apply would add another entry to
    // saved, and the late selection would turn the sign to option 1.
    HomeOptionsMenu::Instance()->ApplyOption(false);
    HomeOptionsMenu::Instance()->ApplyOption(false);
    HomeOptionsMenu::Instance()->OptionSelected(1);
    ASSERT_TRUE(AwaitClosed());
    EXPECT_EQ(Feature("Sign")->Option(), 2);
    EXPECT_EQ(house.Crates[0].AppliedOption, 2);
    EXPECT_EQ(house.Crates[0].State, CrateState::Collected);
    EXPECT_THAT(backEnd->saved, ElementsAre(2));
    // A first choice reports the option twice: as the suffix of decorationId and as optionId.
    EXPECT_THAT(reported,
                ElementsAre(fmt::format(R"({{"decorationId":"FirstHouse_Sign_2","optionId":2,"hatBalance":"0",)"
                                        R"("maxLevelBeat":{},"daysActive":"0"}})",
                                        player->MaxLevelBeat())));
    // All three crates are present here, and only Sign is done.
    EXPECT_FLOAT_EQ(Controller().UpgradeProgress(), 1.0f / 3);
}

TEST_F(Renovation, ARestyleStartsOnAnotherLookAndTheBackKeyPutsTheOldOneBackUnsaved) {
    // The restyle starts on the lowest option that is not applied: with 0 applied it opens on 1,
    // with 1 or 2 applied it opens on 0.
    for (const auto& [applied, starts] : {std::pair{0, 1}, {1, 0}, {2, 0}}) {
        Init(applied);
        Controller().ChangeRenovationOption(Feature("Sign"));
        AwaitMenu();
        EXPECT_EQ(Find<Label>("HomeOptionsMenu/Panel/Ribbon/Title").Text(), "Change the style");
        EXPECT_FALSE(Shown("Panel/Accept"));
        EXPECT_TRUE(Shown("Panel/Purchase"));
        EXPECT_TRUE(Shown("Panel/Balance"));
        EXPECT_FALSE(Shown("Panel/Video")) << "no ad can play";
        // The label shows the store item's formatted price, which the fixture sets to "10".
        EXPECT_EQ(Find<Label>("HomeOptionsMenu/Panel/Purchase/Label").Text(), "10");
        EXPECT_FALSE(Shown(fmt::format("Panel/Options/Option{}", applied))) << applied;
        EXPECT_EQ(Feature("Sign")->Option(), starts) << applied;

        // Busy with the menu, the controller takes no second restyle.
        Controller().ChangeRenovationOption(Feature("Kennel"));
        Back();
        ASSERT_TRUE(AwaitClosed());
        EXPECT_EQ(Feature("Sign")->Option(), applied);
        EXPECT_FALSE(HomeOptionsMenu::Instance());
    }
    // The preview changed only what the feature shows. The crate keeps its state, and neither a
    // save nor a report was made.
    EXPECT_EQ(house.Crates[0].State, CrateState::Available);
    EXPECT_THAT(backEnd->saved, IsEmpty());
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(Renovation, ARestyleUsesAnOwnedRedoOrBuysOneAndTheBackKeyWaitsForThePayment) {
    Init(0);
    // One hat short of the price: 9 against 10.
    player->SetPremiumMoney(RedoPrice - 1);
    TestBackEnd::Own("Boost_RedoReno", 1);
    Controller().ChangeRenovationOption(Feature("Sign"));
    AwaitMenu();
    // Too few chef hats, even with a redo owned: nothing is spent.
    TapMenu("Panel/Purchase");
    Step(3);
    EXPECT_THAT(backEnd->consumed, IsEmpty());

    player->SetPremiumMoney(RedoPrice);
    EXPECT_EQ(Find<Label>("HomeOptionsMenu/Panel/Balance/Label").Text(), "10");
    TapMenu("Panel/Purchase");
    // The key is struck after the purchase has been tapped. The look is still paid for and saved
    // as 1, so leaving does not cancel it.
    hands.Strike(Key::Escape);
    ASSERT_TRUE(AwaitClosed());
    EXPECT_THAT(backEnd->consumed, ElementsAre("Boost_RedoReno"));
    // An owned redo costs no hats: the back end takes money only for a purchase, so the balance is
    // still 10 and pays for the second restyle below.
    EXPECT_THAT(backEnd->bought, IsEmpty());
    EXPECT_THAT(backEnd->saved, ElementsAre(1));
    EXPECT_EQ(Feature("Sign")->Option(), 1);

    // With none owned, one is bought and then used.
    Controller().ChangeRenovationOption(Feature("Sign"));
    AwaitMenu();
    TapMenu("Panel/Purchase");
    ASSERT_TRUE(AwaitClosed());
    EXPECT_THAT(backEnd->bought, ElementsAre("Boost_RedoReno"));
    EXPECT_THAT(backEnd->consumed, ElementsAre("Boost_RedoReno", "Boost_RedoReno"));
    // The second restyle starts from applied option 1, so it opens on 0, and 0 is what gets saved
    // without another option being tapped.
    EXPECT_THAT(backEnd->saved, ElementsAre(1, 0));
    EXPECT_EQ(reported.size(), 2u);
    // Unlike a first choice, a restyle reports decorationId without the option's number and adds
    // fromAd.
    EXPECT_THAT(reported.back(),
                testing::HasSubstr(R"("decorationId":"FirstHouse_Sign","optionId":0,"fromAd":"false")"));
}

TEST_F(Renovation, ARedoThatCannotBeBoughtChangesNothingAndLetsThePlayerTryAgain) {
    Init(0);
    player->SetPremiumMoney(RedoPrice);
    backEnd->purchasesFail = true;
    Controller().ChangeRenovationOption(Feature("Sign"));
    AwaitMenu();
    TapMenu("Panel/Purchase");
    // The refusal comes on a later frame, so these steps give it time to arrive before the lists
    // are checked.
    Step(3);
    EXPECT_THAT(backEnd->consumed, IsEmpty());
    EXPECT_THAT(backEnd->saved, IsEmpty());

    backEnd->purchasesFail = false;
    // The same menu is still open and the failed purchase took no hats, so the second tap can pay
    // the full 10.
    TapMenu("Panel/Purchase");
    ASSERT_TRUE(AwaitClosed());
    EXPECT_THAT(backEnd->bought, ElementsAre("Boost_RedoReno"));
}

TEST_F(Renovation, AFeatureWhoseCrateIsClosedOffersNoMenu) {
    Init(-1);
    // Kennel has no option applied, and its configuration names an initialNarrative. The request
    // plays that narration in place of the menu and keeps the controller busy until the talk is
    // over.
    Controller().ChangeRenovationOption(Feature("Kennel"));
    Wait(1);
    EXPECT_FALSE(HomeOptionsMenu::Instance());
    EXPECT_TRUE(NarrativeManager::Instance()->InProgress()) << "the keeper says it is not time yet";
    EXPECT_TRUE(Controller().IsBusy());
    // The loop taps until the narration ends, so the test does not depend on how many lines it
    // has.
    while (NarrativeManager::Instance()->InProgress()) {
        Tap("Narration/Dialog/Bubble");
        Wait(0.5f);
    }
    Step(2);
    EXPECT_FALSE(HomeOptionsMenu::Instance());
    EXPECT_FALSE(Controller().IsBusy());
}

TEST_F(Renovation, WithoutItsOptionsTheMenuStillLetsThePlayerChoose) {
    // The configuration lists a local bundle for FirstHouse only, so loading the options of this
    // house fails and logs the two errors below.
    house.Name = "Meadow";
    Init(-1);
    Controller().ChooseRenovationOption(Feature("Sign"));
    AwaitMenu();
    EXPECT_TRUE(log.TakeError("Couldn't load asset: meadowoptions"));
    EXPECT_TRUE(log.TakeError("Failed downloading bundle meadowoptions"));
    // Nothing was picked, so accepting applies option 0, the look the menu opened on.
    TapMenu("Panel/Accept");
    ASSERT_TRUE(AwaitClosed());
    EXPECT_EQ(house.Crates[0].AppliedOption, 0);
}

TEST_F(Renovation, AHousesOptionsAreLaidOutFromItsFeaturesAndNamedAfterTheirIcons) {
    UpgradeOptionsSO laidOut;
    // Reads the features in the loaded scene: two of them with three options each. The default
    // names count from 1, so the last one is "Option 3".
    laidOut.GrabOptions();
    ASSERT_EQ(laidOut.Upgrades().size(), 2u);
    EXPECT_EQ(laidOut.Upgrades()[1].UpgradeName, "Kennel");
    EXPECT_EQ(laidOut.Upgrades()[1].Options.back().Name, "Option 3");

    const auto load = UpgradeOptionsSO::LoadForHouse("FirstHouse");
    ASSERT_TRUE(StepUntil([&load] { return load->IsDone(); }));
    const Ref<UpgradeOptionsSO> shipped = UpgradeOptionsSO::Loaded(*load, "FirstHouse");
    ASSERT_TRUE(shipped);
    shipped->OptionNamesFromFilesNames();
    // Index 1 is the second option, and the number in its icon's name counts from 1.
    EXPECT_EQ(shipped->GetOptions("Kennel")->Options[1].Name, "Kennel2");
}

} // namespace
