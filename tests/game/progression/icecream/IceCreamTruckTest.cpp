/*
 * Drives ice-cream deliveries from end to end through real scenes: the HUD widget, the drone, the
 * pop-up and the reminder, against a back end that the fixture plays. SetUp prepares the config,
 * the player and the event handlers; a test then sets holdings and the due time, loads a scene,
 * taps or calls a handler, and steps until a state is reached. Both ways of collecting, drone and
 * widget, meet in the current Profile's inventory and next truck time, so many tests check that
 * one due delivery is paid once, whoever hands it over.
 */
#include "game/progression/icecream/IceCreamTruck.h"

#include "engine/Engine.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Folders.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/time/TimeManager.h"
#include "game/progression/icecream/CollectableCone.h"
#include "game/progression/icecream/IceCreamPopUpMenu.h"
#include "game/progression/icecream/IceCreamUI.h"
#include "game/renovation/RenovationFixture.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/TreatDrone.h"
#include "game/services/engagement/SwrveBridge.h"
#include "game/services/notifications/GameNotificationManager.h"
#include "providers/engagement/EngagementResources.h"
#include "providers/notifications/local/LocalNotificationService.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using PlayerData::Profile;
using TruckState = DeliveryDrone::TruckState;
using State = IceCreamUI::IceCreamState;

// Counted from zero, like the numbers given to ProcessLevelComplete: winning levels 0, 1 and 2
// reaches it, and the locked widget shows it to the player as level 4. It has to agree with
// minLevel in the config that SetUp writes.
constexpr int MinLevel = 3;
// In premium money. The second upgrade costs twice this, 120, which is more than the 100 that
// SetUp gives.
constexpr int UpgradePrice = 60;
const DateTime Start{2030, 3, 10};

/// A player past the truck's level, a truck of three levels, the sanctuary HUD's widget and the sanctuary's drone, and
/// a back end that holds the ice creams that it awards and takes the chef hats that it is asked for.
class IceCreamTruckTest : public RenovationFixture {
protected:
    // The order matters: the device goes in before the base class sets up, and the event handlers
    // go on after CreatePlayer, because they are subscribed on that player.
    void SetUp() override {
        // Before the init scene, whose notification manager then has the device.
        NotificationService::Use(device);
        RenovationFixture::SetUp();
        ConfigPlugin::Instance()->UseConfig(GameConfig::Config::CreateFromXml(R"(<root>
            <houses><house name="FirstHouse"><crates><crate/></crates></house></houses>
            <iceCreamTruck minLevel="3"><upgrades>
              <iceCreamLevel deliveryAmount="2" maxInventory="3"/>
              <iceCreamLevel deliveryAmount="3" maxInventory="6"/>
              <iceCreamLevel deliveryAmount="5" maxInventory="20"/>
            </upgrades></iceCreamTruck></root>)"));
        CreatePlayer();
        for (int level = 0; level < MinLevel; ++level) {
            player->ProcessLevelComplete(level, 0);
        }
        TimeManager::Instance()->SetServerTime(Start);
        StoreItemRepo::Instance()->SetStoreItemsFromList(
            {{.Id = "IceCream_Level_1", .Prices = {{.Currency = "PM", .Price = UpgradePrice}}},
             {.Id = "IceCream_Level_2", .Prices = {{.Currency = "PM", .Price = 2 * UpgradePrice}}}});
        player->SetPremiumMoney(100);
        // Raises the quantity inside the event itself, by one for each id in the list, so a test
        // can read the new holding without stepping. Both callbacks are left alone here. The
        // fixture's back end keeps its own record of awards, which Awarded() counts.
        player->AwardItemsEvent.Subscribe(&listener, [](const std::vector<std::string>& ids, Callback<>, Callback<>) {
            Hold(IceCreamUI::IceCreamItem, IceCreamUI::GetQuantity() + static_cast<int>(ids.size()));
        });
        // An upgrade raises the truck's own item, as the catalogue's bundle does.
        player->PurchaseStoreItemWithVirtualCurrencyEvent.Unsubscribe(&*backEnd);
        player->PurchaseStoreItemWithVirtualCurrencyEvent.Subscribe(
            &listener, [this](const StoreItem& item, const std::string& currency, Callback<> done, Callback<>) {
                // Noted before anything is paid or raised, so a test can count the requests while
                // the answer is still on its way.
                bought.push_back(item.Id);
                const int price = static_cast<int>(item.GetPriceForCurrency(currency)->Price);
                // The price is captured by value because the work runs after this handler has
                // returned, when the item reference may no longer hold. Money and truck level
                // change together, before the menu hears that the purchase is done.
                backEnd->Later(
                    [price] {
                        Profile::Instance()->SetPremiumMoney(Profile::Instance()->PremiumMoney() - price);
                        Hold(IceCreamUI::TruckItem, IceCreamUI::GetUpgradeLevel() + 1);
                    },
                    done);
            });
        player->SubtractPremiumMoneyEvent.Subscribe(&listener, [this](int amount, Callback<> paid, Callback<>) {
            // Like a purchase, a charge is noted at once and paid later, so a second press that
            // got through would show up here as a second entry.
            charged.push_back(amount);
            backEnd->Later(
                [amount] { Profile::Instance()->SetPremiumMoney(Profile::Instance()->PremiumMoney() - amount); }, paid);
        });
    }

    /// Sets how many of an item the player holds, keeping the rest.
    static void Hold(const std::string& id, int quantity) {
        std::vector<InventoryItem> items;
        // The new list is built from these two ids alone. A test that needs a third kind of item
        // to survive a call to Hold has to have its id added here.
        for (const char* kept : {IceCreamUI::IceCreamItem, IceCreamUI::TruckItem}) {
            // The item being set is skipped, or it would stand in the list twice, with its old
            // quantity and its new one.
            if (const InventoryItem* held = Profile::Instance()->GetInventoryItem(kept); held && kept != id) {
                items.push_back(*held);
            }
        }
        items.push_back({.Id = id, .Name = id, .Quantity = quantity});
        Profile::Instance()->SetInventoryFromList(items);
    }

    // The widget is drawn by a camera that sees only the UI layer and the drone by one that sees
    // everything else, so the two live in one scene without sharing a view. Holdings and the due
    // time are best set before the call, since the step at its end already lets both act on them.
    void LoadHudAndDrone() {
        LoadScene(R"(
            <Object name="HudCamera" layer="UI"><Camera depth="10" orthoSize="5.4" cullingMask="UI"/></Object>
            <Object name="Hud" layer="UI"><Canvas mode="Camera" camera="HudCamera"/>
              <Object name="IceCreamUI" template="icecream/IceCreamUI"/>
            </Object>
            <Object name="DroneCamera" position="0 0 -10"><Camera orthoSize="5.4" cullingMask="All -UI"/>
              <Object name="TreatDrone" template="icecream/TreatDrone"/>
            </Object>)");
        Step();
    }

    /// The truck's notifications that wait for the game to leave the front.
    static std::vector<std::shared_ptr<Brennock::MobileNotifications::PendingNotification>> TruckNotifications() {
        // Not filtered by title. A test that schedules a notification of its own should use
        // RemindersDueIn instead, which picks out the truck's.
        return Brennock::MobileNotifications::GameNotificationManager::Instance()->PendingNotifications();
    }

    /// When each pending truck reminder falls due, in seconds from now.
    static std::vector<double> RemindersDueIn() {
        std::vector<double> due;
        for (const auto& pending : TruckNotifications()) {
            const Brennock::MobileNotifications::IGameNotification& notification = *pending->Notification;
            if (notification.Title() == "The ice-cream truck is here!") {
                // Measured on the device's clock, on which the notification was scheduled, and not
                // on the server's. A reminder that is overdue gives a negative number.
                due.push_back((*notification.DeliveryTime() - DeviceClock::LocalNow()).TotalSeconds());
            }
        }
        return due;
    }

    /// The titles of what the notification file keeps for the next stay.
    static std::vector<std::string> SavedTitles() {
        // The file is written when the game loses focus, so call this after
        // Engine::SetFocused(false); before that it would show an earlier state or nothing.
        std::ifstream in(Folders::Persistent() /
                             Brennock::MobileNotifications::GameNotificationManager::DefaultFileName,
                         std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const auto saved = Brennock::MobileNotifications::NotificationsFile::Read(bytes.str());
        std::vector<std::string> titles;
        for (const auto& notification : saved.value()) {
            titles.push_back(notification.Title);
        }
        return titles;
    }

    // A failed assertion here ends only this helper, not the test that called it, which then goes
    // on and may find no pop-up.
    void ShowPopUp() {
        IceCreamPopUpMenu::Show(false);
        ASSERT_TRUE(
            StepUntil([] { return IceCreamPopUpMenu::Instance() && IceCreamPopUpMenu::Instance()->IsFullyIn(); }));
    }

    static IceCreamUI& Widget() { return *IceCreamUI::Instance(); }
    static TreatDrone& Drone() { return Find<TreatDrone>("TreatDrone/Drone"); }
    // Calls the drone's handler directly, with no hit test, so a tap also arrives while the drone
    // is busy or leaving. Refusing it is then up to the drone, which is what the double taps below
    // try.
    static void TapDrone() { Drone().OnPointerUp(PointerEvent{}); }
    // Polls once a step for up to 15 seconds, enough for a whole flight or hand-over. It is true
    // at once if the drone is already in that state.
    [[nodiscard]] bool DroneReaches(TruckState state) {
        return StepUntil([state] { return Drone().GetState() == state; }, 15);
    }
    // A running total over the whole test, with one entry for each ice cream and not for each
    // delivery: two deliveries of 5 give 10.
    int Awarded() const {
        return static_cast<int>(std::ranges::count(backEnd->itemsAwarded, IceCreamUI::IceCreamItem));
    }
    // An hour before the server time that SetUp sets, so the truck is due however little time has
    // passed.
    static void MakeDue() { Profile::Instance()->SetNextIceCreamTruck(Start.AddHours(-1)); }
    // Counts from the server's present time and not from Start, so it also works in the middle of
    // a test, after the clocks have moved.
    static void WaitFor(double minutes) {
        Profile::Instance()->SetNextIceCreamTruck(TimeManager::Instance()->GetServerUTC().AddMinutes(minutes));
    }

    LocalNotificationService device{""};
    // The key under which SetUp subscribes the fixture's own handlers, apart from the back end's.
    Owner listener;
    std::vector<int> charged;
    std::vector<std::string> bought;
};

TEST_F(IceCreamTruckTest, ADeliveryFillsUpToWhatTheTrucksLevelHolds) {
    struct Case {
        int truckLevel;
        int held;
        int capacity;
        int brings;
    };
    // The truck's quantity is kept within its levels, whatever the back end holds.
    for (const Case& c : {Case{0, 0, 3, 2}, Case{0, 2, 3, 1}, Case{0, 5, 3, 0}, Case{1, 1, 6, 3}, Case{2, 18, 20, 2},
                          Case{7, 0, 20, 5}, Case{-2, 0, 3, 2}}) {
        Hold(IceCreamUI::TruckItem, c.truckLevel);
        Hold(IceCreamUI::IceCreamItem, c.held);
        EXPECT_EQ(IceCreamUI::GetMaxQuantity(), c.capacity) << c.truckLevel;
        EXPECT_EQ(IceCreamUI::GetQuantityToAwardOnDroneDelivery(), c.brings) << c.truckLevel << " " << c.held;
    }
}

TEST_F(IceCreamTruckTest, DeliveringAtOnceCostsFiveHatsForEachStartedFifthOfTheWait) {
    // A fifth of the four-hour wait is 48 minutes, and a fifth that has begun counts in full. 100
    // minutes are 2.08 fifths, so 3 are paid at 5 each, which is 15; exactly 48 minutes are still
    // one fifth, and half a minute more makes it two. No wait costs nothing.
    for (const auto [minutes, price] : {std::pair{240.0, 25}, {100.0, 15}, {1.0, 5}, {48.0, 5}, {48.5, 10}, {0.0, 0}}) {
        EXPECT_EQ(IceCreamPopUpMenu::DeliverNowPrice(TimeSpan::FromMinutes(minutes)), price) << minutes;
    }
}

TEST_F(IceCreamTruckTest, TheWidgetIsLockedBelowTheTrucksLevelAndNamesTheLevelThatOpensIt) {
    // Replaces the player from SetUp by a new one who has won no level and so stands below the
    // truck's level.
    CreatePlayer();
    TimeManager::Instance()->SetServerTime(Start);
    LoadHudAndDrone();
    EXPECT_EQ(Widget().State(), State::Locked);
    EXPECT_EQ(Find<Label>("IceCreamUI/Locked/Text/Label").Text(), "From level 4");
    Widget().SelectDroneButton();
    // Gives a pop-up that was wrongly asked for the time to appear before its absence is checked.
    Step(2);
    EXPECT_FALSE(IceCreamPopUpMenu::Instance());
}

TEST_F(IceCreamTruckTest, TheDroneFliesInWhenTheWaitEndsAndATapDeliversOnce) {
    WaitFor(1);
    LoadHudAndDrone();
    EXPECT_EQ(Widget().State(), State::Countdown);
    EXPECT_EQ(Drone().GetState(), TruckState::Waiting);
    // Moving the device's clock moves the server time with it, so two minutes end the one-minute
    // wait without stepping through it.
    DeviceClock::Advance(TimeSpan::FromMinutes(2));
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    EXPECT_EQ(Widget().State(), State::Ready);

    TapDrone();
    // The second tap comes before any step, while the first is still being handled, and must not
    // start a second hand-over.
    TapDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Out));
    EXPECT_EQ(Awarded(), 2);
    EXPECT_FALSE(player->IsIceCreamTruckReady());
    // The widget stays Ready until the cones have landed, which is later than the award. Only then
    // do its label and its count of expected cones settle.
    EXPECT_TRUE(StepUntil([] { return Widget().State() == State::Countdown; }));
    EXPECT_EQ(Find<Label>("IceCreamUI/Quantity/Label").Text(), "2/3");
    EXPECT_EQ(Widget().ExpectedCones(), 0);
}

TEST_F(IceCreamTruckTest, NoRoadPaysOneDeliveryTwice) {
    MakeDue();
    LoadHudAndDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Idle));

    // The widget's own collection leaves the drone hovering; the widget then only waits.
    Widget().SelectDroneButton();
    Widget().SelectDroneButton();
    // The widget pays within the call, so no step is needed. The second press found nothing due
    // and opened the pop-up instead.
    EXPECT_EQ(Awarded(), 2);
    EXPECT_TRUE(StepUntil([] { return IceCreamPopUpMenu::Instance() && IceCreamPopUpMenu::Instance()->IsFullyIn(); }));
    IceCreamPopUpMenu::Hide();
    EXPECT_EQ(Drone().GetState(), TruckState::Idle);

    // Tapped now, the drone has nothing to give and goes.
    TapDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Out));
    EXPECT_EQ(Awarded(), 2);
}

TEST_F(IceCreamTruckTest, EachDeliveryStartsAFourHourWaitOfServerTimeAndAReminderForItsEnd) {
    // The last level brings 5 and holds 20, so three deliveries, 15 in all, fit without any of
    // them being cut short.
    Hold(IceCreamUI::TruckItem, 2);
    MakeDue();
    LoadHudAndDrone();
    for (int delivery = 1; delivery <= 2; ++delivery) {
        ASSERT_TRUE(DroneReaches(TruckState::Idle)) << delivery;
        TapDrone();
        ASSERT_TRUE(DroneReaches(TruckState::Out)) << delivery;
        EXPECT_EQ(Awarded(), 5 * delivery);
        ASSERT_TRUE(StepUntil([] { return Widget().State() == State::Countdown; }));
        // The last delivery's reminder has been handed to the game when it fell due.
        ASSERT_EQ(TruckNotifications().size(), 1) << delivery;
        const auto& reminder = *TruckNotifications().back();
        EXPECT_TRUE(reminder.Reschedule);
        EXPECT_EQ(reminder.Notification->Title(), "The ice-cream truck is here!");
        EXPECT_EQ(reminder.Notification->Body(), "Fresh ice cream for your kitchen is waiting. Come and collect it!");
        // The cones land a few seconds after the award, which started the wait on both clocks.
        const TimeSpan reminderIn = *reminder.Notification->DeliveryTime() - DeviceClock::LocalNow();
        const TimeSpan dueIn = player->NextIceCreamTruck() - TimeManager::Instance()->GetServerUTC();
        // Time has passed since the award, so each clock must show a little less than 14400
        // seconds, but no less than 14390.
        for (const TimeSpan left : {reminderIn, dueIn}) {
            EXPECT_LT(left.TotalSeconds(), 4 * 3600) << delivery;
            EXPECT_GT(left.TotalSeconds(), 4 * 3600 - 10) << delivery;
        }

        // Not a moment early: the drone stays away, and a tap on the widget only shows the wait.
        DeviceClock::Advance(dueIn - TimeSpan::FromSeconds(1));
        Step(30);
        EXPECT_EQ(Widget().State(), State::Countdown);
        EXPECT_EQ(Drone().GetState(), TruckState::Out);
        Widget().SelectDroneButton();
        Step();
        EXPECT_EQ(Awarded(), 5 * delivery);
        ASSERT_TRUE(
            StepUntil([] { return IceCreamPopUpMenu::Instance() && IceCreamPopUpMenu::Instance()->IsFullyIn(); }));
        IceCreamPopUpMenu::Hide();
        ASSERT_TRUE(StepUntil([] { return Widget().State() == State::Ready; }, 3));
    }
    // The second wait has just ended in the loop, so a third delivery is due. It brings the total
    // to 3 times 5, even with two taps.
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    TapDrone();
    TapDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Out));
    EXPECT_EQ(Awarded(), 15);
}

TEST_F(IceCreamTruckTest, TheTrucksOneReminderFollowsEveryWaitAndGoesWhenTheTruckComesEarly) {
    using Brennock::MobileNotifications::GameNotificationManager;
    const auto near = [](double seconds) { return testing::DoubleNear(seconds, 10); };
    MakeDue();
    LoadHudAndDrone();
    GameNotificationManager& manager = *GameNotificationManager::Instance();
    // A notification that has nothing to do with the truck. It stays pending through the whole
    // test and shows that removing the truck's reminder leaves others alone.
    const auto other = manager.CreateNotification();
    other->SetTitle("Other");
    other->SetDeliveryTime(DeviceClock::LocalNow().AddHours(1));
    manager.ScheduleNotification(other)->Reschedule = true;

    // Taken from the widget, the delivery starts the wait and its reminder.
    Widget().SelectDroneButton();
    EXPECT_THAT(RemindersDueIn(), testing::ElementsAre(near(4 * 3600)));

    // Bought, the delivery is due at once, and the reminder would come hours late.
    ShowPopUp();
    // Almost the full four hours remain, so this costs 25 of the 100 hats. The 75 left still cover
    // the upgrade for 60 near the end of the test.
    IceCreamPopUpMenu::Instance()->HandleDeliverButton();
    ASSERT_TRUE(StepUntil([] { return !IceCreamPopUpMenu::Instance(); }));
    EXPECT_THAT(RemindersDueIn(), testing::IsEmpty());
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    TapDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Out));
    EXPECT_THAT(RemindersDueIn(), testing::ElementsAre(near(4 * 3600)));
    // Due early by the server's clock, the next delivery replaces the reminder that is still pending.
    Hold(IceCreamUI::IceCreamItem, 0);
    // The earliest possible time, so the truck is due at once. Because the profile is set
    // directly, without the pop-up, the old reminder is still pending when the next delivery is
    // collected.
    player->SetNextIceCreamTruck(DateTime());
    ASSERT_TRUE(StepUntil([] { return Widget().State() == State::Ready; }));
    Widget().SelectDroneButton();
    // The widget gave 2, the drone only 1 because 2 of 3 were already held, and the widget 2 more
    // after the holding was emptied.
    EXPECT_EQ(Awarded(), 5);
    EXPECT_THAT(RemindersDueIn(), testing::ElementsAre(near(4 * 3600)));

    // Kept for the next stay, and known again when it comes back from the file.
    Engine::SetFocused(false);
    // Losing focus writes the pending notifications to the file. Their order there is no part of
    // what is checked.
    EXPECT_THAT(SavedTitles(), testing::UnorderedElementsAre("Other", "The ice-cream truck is here!"));
    Engine::SetFocused(true);
    EXPECT_THAT(RemindersDueIn(), testing::ElementsAre(near(4 * 3600)));
    ShowPopUp();
    // The reminder has been through the file by now. The upgrade can cancel it only if the truck
    // still recognises the restored one as its own.
    IceCreamPopUpMenu::Instance()->HandleUpgradeButton();
    ASSERT_TRUE(StepUntil([] { return !IceCreamPopUpMenu::Instance(); }));
    EXPECT_EQ(IceCreamUI::GetUpgradeLevel(), 1);
    EXPECT_THAT(RemindersDueIn(), testing::IsEmpty());
    Engine::SetFocused(false);
    EXPECT_THAT(SavedTitles(), testing::ElementsAre("Other"));
}

TEST_F(IceCreamTruckTest, ARefusedTapOnAReadyWidgetShowsTheWaitEvenWithTheTruckFull) {
    // With 1 of 3 held the delivery of 2 fits exactly, so the award itself brings the truck to
    // capacity.
    Hold(IceCreamUI::IceCreamItem, 1);
    MakeDue();
    LoadHudAndDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    TapDrone();
    // The award has filled the truck while its cones are still on their way to the counter.
    ASSERT_TRUE(StepUntil([] { return IceCreamUI::GetQuantity() == 3; }));
    ASSERT_EQ(Widget().State(), State::Ready);
    Widget().SelectDroneButton();
    ASSERT_TRUE(StepUntil([] { return IceCreamPopUpMenu::Instance() && IceCreamPopUpMenu::Instance()->IsFullyIn(); }));
    // At capacity the pop-up can also open with the question that asks for an upgrade. A tap
    // refused because the delivery has just been taken must show the ordinary title instead.
    EXPECT_EQ(Find<Label>("IceCreamPopUpMenu/Panel/Ribbon/Title").Text(), "Ice-Cream Truck");
    EXPECT_EQ(Awarded(), 2);
}

TEST_F(IceCreamTruckTest, TheWidgetCannotCollectWhileTheDroneHandsOver) {
    MakeDue();
    LoadHudAndDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    TapDrone();
    // One step is enough to start the hand-over but not to reach the award, so the widget is
    // pressed in between.
    Step();
    Widget().SelectDroneButton();
    ASSERT_TRUE(DroneReaches(TruckState::Out));
    EXPECT_EQ(Awarded(), 2);
}

TEST_F(IceCreamTruckTest, ADroneGoneBeforeItsConesLeavesTheDeliveryDue) {
    MakeDue();
    LoadHudAndDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    TapDrone();
    Step();
    // Takes the whole flight out of the scene, the drone with it. As nothing was awarded yet, the
    // due time must be untouched and the widget can still collect all of it.
    Find("TreatDrone").Destroy();
    Step();
    EXPECT_TRUE(player->IsIceCreamTruckReady());
    Widget().SelectDroneButton();
    EXPECT_EQ(Awarded(), 2);
}

TEST_F(IceCreamTruckTest, ConesOfADropCutShortNeverCountIntoTheWidget) {
    Hold(IceCreamUI::TruckItem, 2);
    MakeDue();
    LoadHudAndDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    TapDrone();
    Object& flight = Find("TreatDrone");
    // The flight has children of its own before any cone exists. Cones are added beside them, so a
    // count above this one means that the first cone has dropped.
    const int markers = flight.ChildCount();
    ASSERT_TRUE(StepUntil([&] { return flight.ChildCount() > markers; }));
    // Stops the drop after it has begun but before the award. The wait that follows is long enough
    // for a cone already dropped to have reached the counter, had it been allowed to count.
    Find("TreatDrone/Drone").SetActive(false);
    Wait(6);
    EXPECT_EQ(Awarded(), 0);
    EXPECT_EQ(Find<Label>("IceCreamUI/Quantity/Label").Text(), "0/20");
    EXPECT_EQ(Widget().State(), State::Ready);

    Widget().SelectDroneButton();
    EXPECT_TRUE(StepUntil([] { return Widget().State() == State::Countdown; }));
    EXPECT_EQ(Find<Label>("IceCreamUI/Quantity/Label").Text(), "5/20");
}

TEST_F(IceCreamTruckTest, ADroneTurnedOffMidDropPaysNothingAndTheWidgetPaysOnce) {
    MakeDue();
    LoadHudAndDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    TapDrone();
    Step();
    // Turns off only the component, while the object stays active, unlike the test above. The
    // drone must fall back to hovering and leave the delivery to the widget.
    Drone().SetEnabled(false);
    Widget().SelectDroneButton();
    Wait(6);
    EXPECT_EQ(Awarded(), 2);
    EXPECT_EQ(Drone().GetState(), TruckState::Idle);

    // Turned on again, it still hovers for a tap, and leaves with nothing left to give.
    Drone().SetEnabled(true);
    TapDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Out));
    EXPECT_EQ(Awarded(), 2);
}

TEST_F(IceCreamTruckTest, AtCapacityTheDroneKeepsHoveringAndThePopUpAsksForTheUpgrade) {
    // Full for the first level, so the delivery would bring nothing. The tap must not use it up,
    // and the drone stays ready for another once there is room.
    Hold(IceCreamUI::IceCreamItem, 3);
    MakeDue();
    LoadHudAndDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    TapDrone();
    ASSERT_TRUE(StepUntil([] { return IceCreamPopUpMenu::Instance() && IceCreamPopUpMenu::Instance()->IsFullyIn(); }));
    EXPECT_EQ(Find<Label>("IceCreamPopUpMenu/Panel/Ribbon/Title").Text(), "Want more ice cream?");
    EXPECT_EQ(Find<Label>("IceCreamPopUpMenu/Panel/Buttons/Upgrade/Price/Label").Text(), "60");
    EXPECT_FALSE(Find("IceCreamPopUpMenu/Panel/Buttons/Deliver").IsActive());
    EXPECT_EQ(Drone().GetState(), TruckState::Idle);
    EXPECT_FALSE(Drone().IsCollected());
    EXPECT_EQ(Awarded(), 0);
}

TEST_F(IceCreamTruckTest, AnUpgradeRaisesWhatTheTruckHoldsAndBringsADeliveryAtOnce) {
    WaitFor(100);
    LoadHudAndDrone();
    IceCreamPopUpMenu::Show(false);
    ASSERT_TRUE(StepUntil([] { return IceCreamPopUpMenu::Instance() && IceCreamPopUpMenu::Instance()->IsFullyIn(); }));
    EXPECT_EQ(Find<Label>("IceCreamPopUpMenu/Panel/Levels/Upgraded/Limit").Text(), "Holds 6");
    IceCreamPopUpMenu::Instance()->HandleUpgradeButton();
    // Pressed again while the first purchase is still unanswered. Only one may go out, or the
    // player would pay for two levels.
    IceCreamPopUpMenu::Instance()->HandleUpgradeButton();
    EXPECT_EQ(bought, std::vector<std::string>{"IceCream_Level_1"});
    EXPECT_TRUE(StepUntil([this] { return player->PremiumMoney() == 100 - UpgradePrice; }));
    // The wait had 100 minutes to run and no clock was moved, so it is the upgrade that brings the
    // drone. It now carries the second level's 3.
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    EXPECT_EQ(IceCreamUI::GetUpgradeLevel(), 1);
    EXPECT_EQ(Find<Label>("IceCreamUI/Quantity/Label").Text(), "0/6");
    TapDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Out));
    EXPECT_EQ(Awarded(), 3);
}

TEST_F(IceCreamTruckTest, DeliveringAtOnceChargesThePriceShownOnceAndOnlyWhileItBringsSomething) {
    WaitFor(100);
    LoadHudAndDrone();
    IceCreamPopUpMenu::Show(false);
    ASSERT_TRUE(StepUntil([] { return IceCreamPopUpMenu::Instance() && IceCreamPopUpMenu::Instance()->IsFullyIn(); }));
    // Valid only while this pop-up is open. It closes once the charge is paid, so the later steps
    // ask Instance() again for the new one.
    IceCreamPopUpMenu& menu = *IceCreamPopUpMenu::Instance();
    EXPECT_EQ(Find<Label>("IceCreamPopUpMenu/Panel/Buttons/Deliver/Price/Label").Text(), "15");
    menu.HandleDeliverButton();
    menu.HandleDeliverButton();
    ASSERT_TRUE(StepUntil([] { return !IceCreamPopUpMenu::Instance(); }));
    EXPECT_EQ(charged, std::vector<int>{15});
    EXPECT_TRUE(player->IsIceCreamTruckReady());

    // Once the truck is due, or with all that fits held, there is nothing to buy.
    IceCreamPopUpMenu::Show(false);
    ASSERT_TRUE(StepUntil([] { return IceCreamPopUpMenu::Instance() && IceCreamPopUpMenu::Instance()->IsFullyIn(); }));
    EXPECT_FALSE(Find("IceCreamPopUpMenu/Panel/Buttons/Deliver").IsActive());
    // Called although the button is hidden, so the handler itself has to refuse and not rely on
    // the button being out of reach.
    IceCreamPopUpMenu::Instance()->HandleDeliverButton();
    WaitFor(100);
    Hold(IceCreamUI::IceCreamItem, 3);
    Step();
    EXPECT_FALSE(Find("IceCreamPopUpMenu/Panel/Buttons/Deliver").IsActive());
    IceCreamPopUpMenu::Instance()->HandleDeliverButton();
    Step(2);
    EXPECT_EQ(charged, std::vector<int>{15});
}

TEST_F(IceCreamTruckTest, AReadyWhileTheDroneLeavesBringsItBackOnceItIsOut) {
    MakeDue();
    LoadHudAndDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    TapDrone();
    ASSERT_TRUE(DroneReaches(TruckState::MoveOut));
    // By the time the drone leaves, its delivery has been paid and a new wait has started, so the
    // truck is made due again before Ready is sent.
    Profile::Instance()->SetNextIceCreamTruck(DateTime());
    SanctuaryEvents::SendIceCreamTruck(IceCreamTruckEvent::Ready);
    EXPECT_TRUE(DroneReaches(TruckState::MoveIn));
    EXPECT_TRUE(DroneReaches(TruckState::Idle));
}

TEST_F(IceCreamTruckTest, WithTheWorldMapTheSanctuaryDroneLeavesADueDeliveryToTheMapButAnswersReady) {
    *SwrveBridge::HaveResourcesBeenReceived = true;
    EngagementResources arrival;
    arrival.resources["WorldMap"].attributes["enabled"] = "1";
    ConfigPlugin::Current()->ApplySwrveResources(arrival);
    ASSERT_TRUE(GameConfig::Config::UseWorldMap());
    MakeDue();
    LoadHudAndDrone();
    Wait(5);
    EXPECT_EQ(Drone().GetState(), TruckState::Waiting);
    SanctuaryEvents::SendIceCreamTruck(IceCreamTruckEvent::Ready);
    ASSERT_TRUE(DroneReaches(TruckState::Idle));
    TapDrone();
    ASSERT_TRUE(DroneReaches(TruckState::Out));
    EXPECT_EQ(Awarded(), 2);
}

TEST_F(IceCreamTruckTest, TheMapDronesConesGoByThemselvesWithNoCounterToFlyTo) {
    // There is no IceCreamUI in this scene and so no counter. The award does not depend on one,
    // and the cones have to remove themselves when their time is up.
    MakeDue();
    LoadScene(R"(<Object name="Map" layer="UI"><Canvas/>
                   <Object name="IceCreamDrone" template="icecream/MapDrone"/></Object>)");
    Object& flight = Find("IceCreamDrone");
    const int markers = flight.ChildCount();
    IceCreamTruck& truck = Find<IceCreamTruck>("IceCreamDrone/Drone");
    ASSERT_TRUE(StepUntil([&] { return truck.GetState() == TruckState::Idle; }, 15));
    truck.OnPointerUp(PointerEvent{});
    ASSERT_TRUE(StepUntil([&] { return flight.ChildCount() > markers; }));
    ASSERT_TRUE(StepUntil([&] { return truck.GetState() == TruckState::Out; }, 15));
    EXPECT_EQ(Awarded(), 2);
    EXPECT_TRUE(
        StepUntil([&] { return flight.ChildCount() == markers; }, CollectableCone::SecondsBeforeCollecting + 2));
}

TEST_F(IceCreamTruckTest, TheMapDroneHoversClearOfTheFirstBlimpInItsWay) {
    LoadScene(R"(<Object name="Map" layer="UI"><Canvas/>
                   <Object name="IceCreamDrone" template="icecream/MapDrone"/></Object>)");
    IceCreamTruck& truck = Find<IceCreamTruck>("IceCreamDrone/Drone");
    Object& flight = Find("IceCreamDrone");
    Object& blimp = *flight.CreateChild("Blimp");
    Object& other = *flight.CreateChild("Other");
    Find("IceCreamDrone/CameraLoc").SetLocalPosition(Vec3(10, 2, 0));
    // Far outside the drone's way and first in the list, so the search has to pass over it to find
    // the blimp.
    other.SetLocalPosition(Vec3(30, 0, 0));
    truck.AvoidObjs() = {other, blimp};
    // The camera's place is at x 10. A blimp within about one unit of it shifts the hover point by
    // 4.5 to the other side: at 10.5 the drone goes to 5.5, at 9 to 14.5, and dead centre counts
    // as being on the right. At 12 or 8 the blimp is two units off and nothing moves.
    for (const auto [x, hoverX] :
         {std::pair{10.5f, 5.5f}, {10.0f, 5.5f}, {9.0f, 14.5f}, {12.0f, 10.0f}, {8.0f, 10.0f}}) {
        blimp.SetLocalPosition(Vec3(x, 9, 0));
        EXPECT_EQ(truck.GetHoverPoint(), Vec2(hoverX, 5)) << x;
    }
}

} // namespace
