/*
 * Takes rounds from the start menu through play, pauses, fails and continues to the summary and
 * back to the sanctuary, and checks the clock, balances, boosts and reports on the way. Requests
 * go from the game through the profile's events to TestBackEnd, which changes its own balances a
 * frame later and writes them back to the profile. A test edits the configuration and awards items
 * first, then calls Enter and Play, and then serves dishes or raises RestaurantEvents in place of
 * what a kitchen would do. Kitchen, Runner and Round fetch the current objects at each call, as
 * each entered level has its own Restaurant. Two fixtures swap the test counter for the real stall
 * or for a scene with Mr8 alone.
 */
#include "drive/Sight.h"
#include "engine/animation/animator/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/restaurant/KitchenCounter.h"
#include "game/restaurant/customers/CustomerPosition.h"
#include "game/restaurant/customers/CustomerQueue.h"
#include "game/restaurant/hud/RestaurantUI.h"
#include "game/restaurant/hud/RestaurantUITopBar.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantEventReporter.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantPet.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/machines/FoodConverter.h"
#include "game/restaurant/machines/MachineSlotMeter.h"
#include "game/restaurant/menus/LevelFailReasonMenu.h"
#include "game/restaurant/menus/LevelStartMenu.h"
#include "game/restaurant/menus/NewFoodUnlockedPopUp.h"
#include "game/restaurant/menus/PauseMenu.h"

#include <gmock/gmock.h>

using PlayerData::Profile;

namespace {

/// The first kitchen's levels, by their global index.
constexpr int ScriptedLevel = 0;
// SetUp gives this level a timer of 0, which makes it untimed: it ends by its dishes or by running
// out of guests.
constexpr int UntimedDishesLevel = 1;
constexpr int TimedMoneyLevel = 2;
// The configuration counts in seconds and the level's clock in milliseconds, so the checks compare
// against 60 * 1000 = 60000.
constexpr int TimedSeconds = 60;

constexpr int StartingLives = 5;
constexpr int StartingHats = 100;

using Uses = std::pair<std::string, int>;

/// Keeps the player's balances as a back end would, and answers each request in the frame after it. What it holds
/// is what reached it.
struct TestBackEnd final : Owner {
    // The profile must already be the current one, since the balances set at the end go through
    // Profile::Instance(). Each handler leaves the failure callback alone, so here every request
    // succeeds.
    explicit TestBackEnd(Profile& player) {
        player.SubtractLivesEvent.Subscribe(
            this, [this](int n, Callback<> done, Callback<>) { Answer([this, n] { Lives(lives - n); }, done); });
        player.AwardLivesEvent.Subscribe(
            this, [this](int n, Callback<> done, Callback<>) { Answer([this, n] { Lives(lives + n); }, done); });
        player.AwardPremiumMoneyEvent.Subscribe(
            this, [this](int n, Callback<> done, Callback<>) { Answer([this, n] { Hats(hats + n); }, done); });
        player.ConsumeInventoryItemEvent.Subscribe(
            this, [this](const InventoryItem& item, int uses, Callback<> done, Callback<>) {
                // Both records are made when the request arrives, even if its answer is held back.
                // The count is of requests and not of uses: one request for two ice creams adds 1
                // here and a pair with 2 to the list.
                ++consumed[item.Id];
                requests.emplace_back(item.Id, uses);
                auto answer = [this, id = item.Id, uses] { Items(id, items[id] - uses); };
                // A held answer keeps the change and the callback together, so until it is
                // released the item still counts as owned and the game still waits.
                if (holdConsumptions) {
                    heldAnswers.emplace_back([answer, done] {
                        answer();
                        done();
                    });
                } else {
                    Answer(answer, done);
                }
            });
        player.AwardItemsEvent.Subscribe(this,
                                         [this](const std::vector<std::string>& ids, Callback<> done, Callback<>) {
                                             Answer(
                                                 [this, ids] {
                                                     // An id that is listed twice is added twice, which
                                                     // is how the tests award two or three of one boost.
                                                     for (const std::string& id : ids) {
                                                         Items(id, items[id] + 1);
                                                     }
                                                 },
                                                 done);
                                         });
        player.PurchaseStoreItemWithVirtualCurrencyEvent.Subscribe(
            this, [this](const StoreItem& item, const std::string& currency, Callback<> done, Callback<>) {
                // The price is read when the request comes, the balances when the answer runs. The
                // item must have a price in the currency asked for, as the result is used without
                // a check.
                Answer(
                    [this, id = item.Id, price = int(item.GetPriceForCurrency(currency)->Price)] {
                        Hats(hats - price);
                        // Lives are no inventory item: this purchase fills them up to 5 instead of
                        // adding one to a stock.
                        if (id == "RestoreLives") {
                            Lives(StartingLives);
                        } else {
                            Items(id, items[id] + 1);
                        }
                    },
                    done);
            });
        // Later values replace earlier ones under the same key, and a key that is missing was not
        // sent at all.
        player.UpdateMultiUserDataEvent.Subscribe(this, [this](const PlayerData::UserDataUpdate& update) {
            for (const auto& [key, text] : update) {
                userData[key] = text;
            }
        });
        Lives(StartingLives);
        Hats(StartingHats);
    }

    // The change comes before the callback, so the game finds the new balance in the profile when
    // it is told of success. The change also works from the balance at that time: two requests for
    // a life in one frame take 5 to 4 and then to 3.
    void Answer(std::function<void()> change, Callback<> done) {
        Routines::CallAfter(0, {this, [change, done] {
                                    change();
                                    done();
                                }});
    }

    void Lives(int count) {
        lives = count;
        Profile::Instance()->SetLives(count);
    }
    void Hats(int count) {
        hats = count;
        Profile::Instance()->SetPremiumMoney(count);
    }
    // An item already held is copied and only its quantity replaced, so that its other fields
    // survive. An unknown one is made up from its id.
    void Items(const std::string& id, int count) {
        items[id] = count;
        const InventoryItem* held = Profile::Instance()->GetInventoryItem(id);
        InventoryItem item = held ? *held : InventoryItem{.Id = id, .Name = id};
        item.Quantity = count;
        Profile::Instance()->SetInventoryFromList({item});
    }

    /// Answers to consumptions wait here while held.
    void ReleaseConsumptions() {
        // Holding ends first, so a request made from within one of these callbacks is answered in
        // the usual way. The list is emptied before the loop, which then walks over a list that
        // nothing else can change.
        holdConsumptions = false;
        for (const std::function<void()>& answer : std::exchange(heldAnswers, {})) {
            answer();
        }
    }

    bool holdConsumptions = false;
    std::vector<std::function<void()>> heldAnswers;
    int lives = 0;
    int hats = 0;
    std::map<std::string, int> items;
    std::map<std::string, int> consumed;
    /// Each consumption asked for, with its uses.
    std::vector<std::pair<std::string, int>> requests;
    std::map<std::string, std::string> userData;
};

/// Plays rounds of the first kitchen's levels at a counter without machines, where the test hands over the dishes
/// that a cook would have made; all else goes through taps.
class LevelFlow : public FoundationTest {
protected:
    // The order counts: the replaced state file comes before Boot, the variant after it, because
    // the ConfigPlugin has to exist, and the profile before the back end that subscribes to it.
    void SetUp() override {
        FoundationTest::SetUp();
        // The test counter ships with the tests, not in a bundle.
        if (!InTheRealKitchen()) {
            AddFile("assets/states/Restaurant.xml", R"(<RestaurantState uiScenes="RestaurantHud"/>)");
        }
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem");
        if (!InTheRealKitchen()) {
            ConfigPlugin::Current()->SetVariant("FirstHouse", 0, "Test");
        }
        player = KitchenCounter::PlayerShownRound();
        backEnd.emplace(*player);
        // The prices are in hats, and the tests reckon with them: a continue for more time takes
        // 100 to 85, new lives take 100 to 75.
        StoreItemRepo::Instance()->SetStoreItemsFromList({
            Sold("Boost_MoreTime", 15),
            Sold("Boost_MoreCustomers", 15),
            Sold("Boost_SecondChance", 20),
            Sold("Boost_BurnProofer", 15),
            Sold("Boost_PriceDoubler", 20),
            Sold("Boost_TimeFreeze", 20),
            Sold("RestoreLives", 25),
        });
        // The tests count on these terms, whatever the designers make of the first levels.
        Edit(TimedMoneyLevel).Timer = TimedSeconds;
        Edit(UntimedDishesLevel).Timer = 0;
        RestaurantRoundInfo::Create();
        // Names are kept in order and with repeats, so that Reported can count them. Of the
        // parameters only the last set for each name remains.
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            &*backEnd, [this](const std::string& name, const AnalyticParameters& parameters) {
                reported.push_back(name);
                parametersOf[name] = parameters;
            });
        Step(2);
    }

    int Reported(std::string_view name) const { return int(std::ranges::count(reported, name)); }

    // This changes the live configuration, so tests call it before Enter. It throws if the entry
    // for the level cannot be parsed, which stops the test at once.
    static GameConfig::Sublevel& Edit(int levelIndex) {
        GameConfig::Config& config = *ConfigPlugin::Current();
        return *config.EditSublevel(Utilities::LevelInfo::Parse(config.GetLevel(levelIndex)).value());
    }

    /// The first kitchen as the levels read it.
    static GameConfig::Restaurant& EditKitchen() {
        GameConfig::Config& config = *ConfigPlugin::Current();
        return std::ranges::find(config.Houses, "FirstHouse", &GameConfig::House::Name)->Restaurants.at(0);
    }

    /// Sets what a level of the first kitchen forbids.
    static void Forbid(int levelIndex, std::string limit) { Edit(levelIndex).Limit.Type = std::move(limit); }

    int Clock() const { return Kitchen().LevelTimeSource()->Milliseconds(); }

    // The wait ends at whatever fail comes first and the type is checked after, so a wrong fail
    // shows up as such and not as a timeout. On return the offer is on the screen, ready for
    // Continue or GiveUp.
    void AwaitFail(LevelFailType type) {
        ASSERT_TRUE(StepUntil([] { return Runner().FailType() != LevelFailType::None; }, 600));
        EXPECT_EQ(Runner().FailType(), type);
        Until("LevelFailReasonMenu/Close");
    }

    /// Takes the continue offer.
    void Continue() {
        // The same button spends an owned item or buys one with hats. The level has been taken up
        // again only when the offer has gone and the fail type is back to None.
        TapWhenIn("LevelFailReasonMenu/Ok");
        ASSERT_TRUE(StepUntil([] { return !LevelFailReasonMenu::Instance(); }));
        EXPECT_EQ(Runner().FailType(), LevelFailType::None);
    }

    /// From the continue offer, through the summary, to the sanctuary.
    void GiveUp() {
        // Two menus follow each other here: turning down the offer makes the fail final and brings
        // the summary, whose button leads out.
        TapWhenIn("LevelFailReasonMenu/Close");
        TapWhenIn("LevelFailMenu/Back");
        BackInTheSanctuary();
    }

    void TapBoost(std::string_view menu, std::string_view boost) {
        TapWhenIn(fmt::format("{}/Boosts/{}", menu, boost));
    }

    // SetUp reads this while the fixture is fully constructed, so the answer of a derived fixture
    // is the one that counts.
    virtual bool InTheRealKitchen() const { return false; }

    // The back end goes before the profile whose events it is subscribed to, and both go before
    // the game itself is taken down.
    void TearDown() override {
        backEnd.reset();
        player.reset();
        FoundationTest::TearDown();
    }

    static StoreItem Sold(std::string id, std::uint32_t hats) {
        return {.Id = std::move(id),
                .Prices = {{.Currency = "PM", .Price = hats, .FormattedPrice = std::to_string(hats)}}};
    }

    // These three dereference what they find. The first two need a restaurant in the scene, so
    // they cannot be used in the sanctuary.
    static Restaurant& Kitchen() { return *Scenes::FindComponent<Restaurant>(); }
    static RestaurantLevelRunner& Runner() { return *Kitchen().LevelRunner(); }
    static RestaurantRoundInfo& Round() { return *RestaurantRoundInfo::Instance(); }

    // The back end answers a frame after the request; without the steps a start menu opened next
    // could still show none of the items.
    void Award(const std::vector<std::string>& items) {
        player->AwardItems(items);
        Step(2);
    }

    /// Opens a level of the test counter, up to its start menu.
    void Enter(int levelIndex) {
        // The round is set before the switch, as the restaurant state builds the level that the
        // round names. The wait for the loading screen keeps later taps from landing on it.
        Round().SetRoundInfo(levelIndex);
        States().SwitchStateTo<RestaurantState>(GameState::AbstractGameState::LoadingModeType::Normal);
        Until("LevelStartMenu/Play");
        ASSERT_TRUE(StepUntil([] { return !Sight::Find("LoadingScreen/Normal"); }));
    }

    void Until(std::string_view name) {
        ASSERT_TRUE(StepUntil([name] { return bool(Sight::Find(name)); }, 120)) << name;
    }

    // Being found is not enough, as a menu may still be moving in; the half second lets it settle.
    // The two steps afterwards give the button's action and an answer from the back end time to
    // arrive.
    void TapWhenIn(std::string_view name) {
        Until(name);
        Wait(0.5f);
        Tap(name);
        Step(2);
    }

    /// Waits for three guests to want something, then serves them dish after dish. Each guest takes one dish at a
    /// time, so this makes three dishes in a row. False when three never wait at once.
    [[nodiscard]] bool ServeThreeInARow() {
        const bool waiting = StepUntil(
            [] {
                return std::ranges::count_if(
                           Kitchen().GetCustomerQueue()->GetActiveCustomers(),
                           [](const Ref<Customer>& customer) { return !customer->WantedDishes().empty(); }) == 3;
            },
            60);
        // The passes run without a step between them, so no game time goes by and the combo cannot
        // lapse. If three guests were not waiting, nothing is served.
        for (int guest = 0; waiting && guest < 3; ++guest) {
            ServeEveryone();
        }
        return waiting;
    }

    /// Serves every waiting customer all that they want, as fast as a cook would.
    static void ServeEveryone() {
        for (const Ref<Customer>& customer : Kitchen().GetCustomerQueue()->GetActiveCustomers()) {
            for (const std::vector<std::string>& dish : customer->WantedDishes()) {
                // The dish is handed to the kitchen and not to this guest, so when several want
                // the same one it may go to another.
                Kitchen().ServeDish(dish, MachineCategory::Dish, nullptr);
            }
        }
    }

    void ServeUntil(const std::function<bool()>& done) {
        // Serving comes before the question, so a win by the last dish is seen in the same step.
        ASSERT_TRUE(StepUntil(
            [&] {
                ServeEveryone();
                return done();
            },
            300));
    }

    /// Waits for the first guest to say what they want, and then until their patience has fallen to `patience`.
    Ref<Customer> AwaitGuestAt(float patience) {
        // Patience is a share that falls from 1 toward 0, so asking for 1 returns the guest at
        // once. The result is null if no one orders in time or the patience does not fall far
        // enough, and callers have to check it.
        Ref<Customer> guest;
        const bool waiting = StepUntil(
            [&guest] {
                for (const Ref<Customer>& customer : Kitchen().GetCustomerQueue()->GetActiveCustomers()) {
                    if (!customer->WantedDishes().empty()) {
                        guest = customer;
                    }
                }
                return bool(guest);
            },
            60);
        return waiting && StepUntil([&] { return guest->Patience() <= patience; }, 120) ? guest : nullptr;
    }

    void Play() {
        TapWhenIn("LevelStartMenu/Play");
        ASSERT_TRUE(StepUntil([] { return Kitchen().HasStarted(); }));
        // The life is paid for through the back end, so its answer needs these frames before a
        // test can look at the balance.
        Step(2);
    }

    /// From the level's start menu back to the sanctuary.
    void LeaveUnplayed() {
        States().SwitchStateTo<SanctuaryState>(GameState::AbstractGameState::LoadingModeType::Normal);
        BackInTheSanctuary();
    }

    void BackInTheSanctuary() {
        ASSERT_TRUE(StepUntil(
            [] {
                // A state becomes the current one before it has finished setting up, so both are
                // asked.
                return States().CurrentState() == States().GetGameState<SanctuaryState>() &&
                       States().CurrentState()->Initialized();
            },
            30));
    }

    std::unique_ptr<Profile> player;
    std::vector<std::string> reported;
    /// Of the last event of each name.
    std::map<std::string, AnalyticParameters> parametersOf;
    std::optional<TestBackEnd> backEnd;
};

} // namespace

// The life goes from 5 to 4 at the start and back to 5 with the win, and the hats from 100 to 101.
TEST_F(LevelFlow, AWonLevelGivesItsLifeBackAndAHatAndOpensTheNext) {
    Enter(ScriptedLevel);
    EXPECT_TRUE(Sight::Find("LevelStartMenu/Blocker"));
    Wait(2);
    EXPECT_EQ(Kitchen().LevelTimeSource()->Milliseconds(), 0) << "the clock waits for Play";
    Play();
    EXPECT_EQ(backEnd->lives, StartingLives - 1);

    ServeUntil([] { return Runner().IsWon(); });
    Until("LevelWinMenu/Accept");
    Wait(0.5f);
    // The second press comes while the menu is already closing and must do nothing. One win report
    // and one added hat below show that it did not count as a second answer.
    hands.Strike(Key::Escape);
    hands.Strike(Key::Escape);
    BackInTheSanctuary();
    EXPECT_EQ(Reported("LEVEL.WON"), 1);
    EXPECT_EQ(backEnd->lives, StartingLives);
    EXPECT_EQ(backEnd->hats, StartingHats + 1);
    EXPECT_EQ(backEnd->userData["levelIndex"], std::to_string(ScriptedLevel + 1));
    EXPECT_EQ(Round().LastPlayedCompleteState, RestaurantRoundInfo::LevelCompleteState::Win);
}

TEST_F(LevelFlow, TimeRunsOutAndABoughtContinueGivesThirtySecondsMore) {
    Enter(TimedMoneyLevel);
    Play();
    AwaitFail(LevelFailType::OutOfTime);
    // This is the event that a closing pop-up raises. The offer still stands, so the clock must
    // stay at 60000.
    RestaurantEvents::UnpauseEvent.Raise();
    Wait(1);
    EXPECT_EQ(Clock(), 60000) << "the clock stops at the fail";
    // A price is shown because the player owns no Boost_MoreTime; with one in stock the offer
    // shows a quantity, as in the test on customers below.
    EXPECT_TRUE(Sight::Find("LevelFailReasonMenu/Ok/Cost"));

    Continue();
    // The bought item is used at once: the hats fall from 100 to 85 and one consumption follows.
    EXPECT_EQ(backEnd->hats, StartingHats - 15);
    EXPECT_EQ(backEnd->consumed["Boost_MoreTime"], 1);
    EXPECT_EQ(Kitchen().LivesUsed(), 1);

    AwaitFail(LevelFailType::OutOfTime);
    // The extra thirty seconds are added to the first timer: 60000 + 30000.
    EXPECT_EQ(Clock(), 90000);
    GiveUp();
    // The continue was paid in hats, so the round as a whole costs one life. The fail is also
    // reported once, at the end, although the time ran out twice.
    EXPECT_EQ(backEnd->lives, StartingLives - 1);
    EXPECT_TRUE(Round().LifeLost);
    EXPECT_TRUE(player->HeartLost);
    EXPECT_EQ(Round().LastPlayedCompleteState, RestaurantRoundInfo::LevelCompleteState::Lose);
    EXPECT_EQ(Reported("LEVEL.EXTENDED"), 1);
    EXPECT_EQ(Reported("LEVEL.FAILED"), 1);
    EXPECT_EQ(backEnd->userData.count("levelIndex"), 0u) << "a lost level moves nothing on";
}

// This is the edge of the price check: 15 hats for a price of 15 must be enough and leave 0.
TEST_F(LevelFlow, TheLastHatsThatPayForAContinueBuyIt) {
    backEnd->Hats(15);
    Enter(TimedMoneyLevel);
    Play();
    AwaitFail(LevelFailType::OutOfTime);
    Continue();
    EXPECT_EQ(backEnd->hats, 0);
}

TEST_F(LevelFlow, ALevelOutOfCustomersGoesOnWithThreeMore) {
    Award({"Boost_MoreCustomers"});
    Enter(UntimedDishesLevel);
    Play();
    AwaitFail(LevelFailType::OutOfCustomers);
    EXPECT_TRUE(Sight::Find("LevelFailReasonMenu/Item/Quantity"));

    Continue();
    EXPECT_EQ(Runner().NumCustomersRemaining(), 3);
    EXPECT_EQ(backEnd->hats, StartingHats) << "an owned item costs nothing";
    // Three more guests may or may not be enough for the target, so both ends are accepted;
    // another kind of fail is not.
    ServeUntil([] { return Runner().IsWon() || Runner().FailType() != LevelFailType::None; });
    EXPECT_TRUE(Runner().IsWon() || Runner().FailType() == LevelFailType::OutOfCustomers);
}

TEST_F(LevelFlow, ABrokenLimitFailsTheLevelAgainAfterEachContinue) {
    struct Case {
        const char* limit;
        LevelFailType fail;
        std::function<void()> breakIt;
    };
    // A raised event is enough to break the trash rule. The rule on lost guests is broken by
    // serving no one, so its case has nothing to do but wait.
    const std::vector<Case> cases{
        {"dont_use_trash", LevelFailType::UsedTrash, [] { RestaurantEvents::FoodSentToTrashEvent.Raise(); }},
        {"not_away_visitors", LevelFailType::LostACustomer, [] {}},
    };
    for (const Case& limit : cases) {
        SCOPED_TRACE(limit.limit);
        // The counts run on over both cases, so they are cleared for the check that each case
        // takes one second chance.
        backEnd->consumed.clear();
        Award({"Boost_SecondChance"});
        Forbid(UntimedDishesLevel, limit.limit);
        Enter(UntimedDishesLevel);
        Play();
        // The first fail is continued and the second is not. That there is a second shows that the
        // continue lifts the fail but leaves the limit in force.
        for (int round = 0; round < 2; ++round) {
            Wait(8);
            limit.breakIt();
            AwaitFail(limit.fail);
            if (round == 0) {
                Continue();
            }
        }
        EXPECT_EQ(backEnd->consumed["Boost_SecondChance"], 1);
        GiveUp();
    }
    // Each case costs one life and one fail report, however often its level failed on the way: 5 -
    // 2 = 3.
    EXPECT_EQ(backEnd->lives, StartingLives - 2);
    EXPECT_EQ(Reported("LEVEL.FAILED"), 2);
}

TEST_F(LevelFlow, BoostsChosenAtTheStartAreTakenOnceAndAFrozenClockWinsAtTheTarget) {
    *GameConfig::Config::BoostTimeFreezeEnabled = true;
    Award({"Boost_PriceDoubler", "Boost_TimeFreeze", "Boost_BurnProofer"});
    Enter(TimedMoneyLevel);
    TapBoost("LevelStartMenu", "PriceDoubler");
    TapBoost("LevelStartMenu", "TimeFreeze");
    TapBoost("LevelStartMenu", "BurnProofer");
    // The second tap takes the choice back, so this boost is neither enabled nor taken from the
    // inventory.
    TapBoost("LevelStartMenu", "BurnProofer");
    Play();
    EXPECT_TRUE(Round().IsBoostEnabled(BoostType::PriceDoubler));
    EXPECT_TRUE(Round().IsBoostEnabled(BoostType::TimeFreeze));
    EXPECT_FALSE(Round().IsBoostEnabled(BoostType::BurnProofer));
    EXPECT_TRUE(Scenes::FindComponent<RestaurantUITopBar>()->IsTimeFrozen());
    // These extra frames would let a second request for the same boost arrive and show in the
    // counts.
    Step(2);
    EXPECT_EQ(backEnd->consumed, (std::map<std::string, int>{{"Boost_PriceDoubler", 1}, {"Boost_TimeFreeze", 1}}));

    ServeUntil([] { return Runner().IsWon(); });
    // Other timed levels run to 60000 even when the target is reached early. With the clock frozen
    // there is no end to wait for, so the win comes at the target.
    EXPECT_LT(Clock(), 60000);
    TapWhenIn("LevelWinMenu/Accept");
    BackInTheSanctuary();
    EXPECT_FALSE(Round().IsBoostEnabled(BoostType::TimeFreeze)) << "the next level starts without them";
    *GameConfig::Config::BoostTimeFreezeEnabled = false;
}

TEST_F(LevelFlow, ThePauseMenuHoldsTheClockAndTakesOnlyTheBoostsNewlyChosen) {
    Award({"Boost_PriceDoubler", "Boost_BurnProofer"});
    Enter(TimedMoneyLevel);
    TapBoost("LevelStartMenu", "BurnProofer");
    Play();
    Wait(3);
    TapWhenIn("Hud/Pause");
    const int paused = Clock();
    // The pause menu has to hold the clock by itself, whatever else asks for the level to go on.
    RestaurantEvents::UnpauseEvent.Raise();
    Wait(3);
    EXPECT_EQ(Clock(), paused) << "a pop-up that closes does not set the level going behind the pause menu";

    // This one was already taken at the start, so tapping it again must not use a second one;
    // PriceDoubler is new and must be taken when the menu is left.
    TapBoost("PauseMenu", "BurnProofer");
    TapBoost("PauseMenu", "PriceDoubler");
    TapWhenIn("PauseMenu/Continue");
    ASSERT_TRUE(StepUntil([] { return !PauseMenu::Instance(); }));
    Wait(1);
    EXPECT_GT(Clock(), paused);
    EXPECT_TRUE(Round().IsBoostEnabled(BoostType::PriceDoubler));
    EXPECT_EQ(backEnd->consumed, (std::map<std::string, int>{{"Boost_BurnProofer", 1}, {"Boost_PriceDoubler", 1}}));
}

TEST_F(LevelFlow, QuittingFromThePauseMenuCostsTheLifeAndTakesNoBoosts) {
    Award({"Boost_PriceDoubler"});
    Enter(TimedMoneyLevel);
    Play();
    // One press during play opens the pause menu with the quit question already on top of it.
    hands.Strike(Key::Escape);
    Until("ConfirmQuitMenu/Leave");
    Wait(0.5f);
    hands.Strike(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return !ConfirmQuitMenu::Instance(); }));
    EXPECT_TRUE(PauseMenu::Instance()) << "the question goes, the pause stays";
    // A choice in the pause menu takes effect with Continue. The player leaves by Quit, so nothing
    // may be consumed.
    TapBoost("PauseMenu", "PriceDoubler");
    TapWhenIn("PauseMenu/Quit");
    TapWhenIn("ConfirmQuitMenu/Leave");
    BackInTheSanctuary();
    EXPECT_TRUE(backEnd->consumed.empty());
    EXPECT_EQ(backEnd->lives, StartingLives - 1);
    EXPECT_TRUE(Round().LifeLost);
    EXPECT_EQ(Round().LastPlayedCompleteState, RestaurantRoundInfo::LevelCompleteState::Quit);
    EXPECT_EQ(Round().PlannerAction, RestaurantRoundInfo::PlannerMode::ScrollToRoundInfo);
    // Quitting costs a life as a fail does, but it is reported under its own name and not as a
    // fail as well.
    EXPECT_EQ(Reported("LEVEL.QUIT"), 1);
    EXPECT_EQ(Reported("LEVEL.FAILED"), 0);
}

TEST_F(LevelFlow, NewFoodsHoldTheLevelOneAfterAnotherAndAWinCutsThemShort) {
    Enter(TimedMoneyLevel);
    Play();
    // The pop-ups are given the addresses of these two and mark them when dismissed, so they must
    // outlive the pop-ups.
    PlayerData::UpgradeData herbs{.Name = "Herbs"};
    PlayerData::UpgradeData lemonade{.Name = "Lemonade"};
    RestaurantInit& init = *Kitchen().GetRestaurantInit();
    NewFoodUnlockedPopUp::Show({.upgradeId = "Herbs"}, init, &herbs);
    // The first pop-up is still up, so the second has to wait for its turn instead of replacing
    // it.
    NewFoodUnlockedPopUp::Show({.upgradeId = "Lemonade"}, init, &lemonade);
    TapWhenIn("NewFoodUnlockedPopUp/Continue");
    EXPECT_TRUE(herbs.FoodUnlockPopUpShown);
    ASSERT_TRUE(StepUntil([] { return NewFoodUnlockedPopUp::Instance()->IsFullyIn(); }));
    const int paused = Clock();
    Wait(2);
    EXPECT_EQ(Clock(), paused) << "the second food holds the level too";

    // The win comes while the second food is on show. It closes without the player's tap, so its
    // flag stays unset, while the first food's flag was set by Continue.
    Runner().WinNow();
    ASSERT_TRUE(StepUntil([] { return !NewFoodUnlockedPopUp::Instance(); }));
    EXPECT_FALSE(lemonade.FoodUnlockPopUpShown);
    Until("LevelWinMenu/Accept");
}

TEST_F(LevelFlow, ALevelThatFailsAgainDuringTheOffersMoveOutCanStillBeContinued) {
    Award({"Boost_SecondChance", "Boost_SecondChance"});
    Forbid(UntimedDishesLevel, "dont_use_trash");
    Enter(UntimedDishesLevel);
    Play();
    RestaurantEvents::FoodSentToTrashEvent.Raise();
    AwaitFail(LevelFailType::UsedTrash);
    // Continue is not used here, as it waits until the offer has gone. The next fail has to fall
    // in between, when the level goes on but the menu is still moving out.
    TapWhenIn("LevelFailReasonMenu/Ok");
    ASSERT_TRUE(StepUntil([] { return Runner().FailType() == LevelFailType::None; }));
    RestaurantEvents::FoodSentToTrashEvent.Raise();
    EXPECT_EQ(Runner().FailType(), LevelFailType::UsedTrash);

    ASSERT_TRUE(
        StepUntil([] { return LevelFailReasonMenu::Instance() && LevelFailReasonMenu::Instance()->IsFullyIn(); }));
    // The offer that came back must work like a new one, so it takes the second of the two items
    // awarded.
    Continue();
    EXPECT_EQ(backEnd->consumed["Boost_SecondChance"], 2);
}

TEST_F(LevelFlow, AnOfferOpenedAgainDuringItsMoveOutPutsItsHeaderBackBesideTheLimit) {
    Award({"Boost_MoreTime"});
    Forbid(TimedMoneyLevel, "dont_use_trash");
    Enter(TimedMoneyLevel);
    Play();
    AwaitFail(LevelFailType::OutOfTime);
    // The reference is kept while the menu goes and comes back, which works because the same menu
    // is opened again.
    const Object& header = Find("LevelFailReasonMenu/Panel/Ribbon/Title");
    EXPECT_EQ(header.LocalPosition().x, 0) << "without a limit icon the header takes the middle";
    TapWhenIn("LevelFailReasonMenu/Ok");
    ASSERT_TRUE(StepUntil([] { return Runner().FailType() == LevelFailType::None; }));
    // The first fail was the timer's, which has no limit to show. This one breaks a limit, so the
    // icon appears and the title must move right to make room.
    RestaurantEvents::FoodSentToTrashEvent.Raise();
    ASSERT_TRUE(
        StepUntil([] { return LevelFailReasonMenu::Instance() && LevelFailReasonMenu::Instance()->IsFullyIn(); }));
    EXPECT_GT(header.LocalPosition().x, 0);
    EXPECT_TRUE(Find("LevelFailReasonMenu/Panel/Ribbon/Limit").IsActive());
}

TEST_F(LevelFlow, IceCreamsLeaveTheInventoryTogetherAndThoseLeftAtAQuitAreSentToo) {
    Award({"Boost_IceCream", "Boost_IceCream", "Boost_IceCream"});
    Enter(TimedMoneyLevel);
    Play();
    // Three guests are present, so each of the three ice creams finds one to go to.
    ASSERT_TRUE(StepUntil([] { return Kitchen().GetCustomerQueue()->GetActiveCustomers().size() == 3; }, 60));
    RestaurantEvents::ActivateIceCreamEvent.Raise();
    Step(2);
    // The first ice cream is sent at once, with nothing to wait for.
    EXPECT_EQ(backEnd->requests, std::vector{Uses("Boost_IceCream", 1)});

    // Within the second after that request they wait, and then the player leaves the level before the next.
    RestaurantEvents::ActivateIceCreamEvent.Raise();
    Step(2);
    RestaurantEvents::ActivateIceCreamEvent.Raise();
    Step(2);
    EXPECT_EQ(backEnd->requests, std::vector{Uses("Boost_IceCream", 1)});
    TapWhenIn("Hud/Pause");
    TapWhenIn("PauseMenu/Quit");
    TapWhenIn("ConfirmQuitMenu/Leave");
    BackInTheSanctuary();
    // Leaving sends the two that were waiting, in one request for 2 and not two requests for 1, so
    // all three are accounted for.
    EXPECT_EQ(backEnd->requests, (std::vector{Uses("Boost_IceCream", 1), Uses("Boost_IceCream", 2)}));
}

TEST_F(LevelFlow, AnIceCreamUsedWhileARequestIsUnderWayLeavesOnlyAfterItsAnswerEvenAtAQuit) {
    Award({"Boost_IceCream", "Boost_IceCream"});
    Enter(TimedMoneyLevel);
    Play();
    ASSERT_TRUE(StepUntil([] { return Kitchen().GetCustomerQueue()->GetActiveCustomers().size() == 3; }, 60));
    // The answer to the first ice cream is kept back, so its request stays open through the quit.
    backEnd->holdConsumptions = true;
    RestaurantEvents::ActivateIceCreamEvent.Raise();
    Step(2);
    RestaurantEvents::ActivateIceCreamEvent.Raise();
    TapWhenIn("Hud/Pause");
    TapWhenIn("PauseMenu/Quit");
    TapWhenIn("ConfirmQuitMenu/Leave");
    BackInTheSanctuary();
    EXPECT_EQ(backEnd->requests, std::vector{Uses("Boost_IceCream", 1)}) << "one request at a time";
    backEnd->ReleaseConsumptions();
    // The answer to the first request is what lets the second go out. The level has been left by
    // then, so the waiting use must outlive it.
    Step(2);
    EXPECT_EQ(backEnd->requests, (std::vector{Uses("Boost_IceCream", 1), Uses("Boost_IceCream", 1)}));
}

TEST_F(LevelFlow, APopsicleHoldsForTenSecondsAndTheHudShowsEachBoostInTurn) {
    Award({"Boost_Popsicle", "Boost_Popsicle", "Boost_PriceDoubler", "Boost_BurnProofer"});
    Enter(TimedMoneyLevel);
    TapBoost("LevelStartMenu", "PriceDoubler");
    TapBoost("LevelStartMenu", "BurnProofer");
    Play();
    const auto badge = [](const char* name) -> Animator& { return Find<Animator>(fmt::format("Hud/Boosts/{}", name)); };
    // The badges come one after another. At 0.9 seconds BurnProofer has not begun, at 1.4 it shows
    // while PriceDoubler is not yet showing, and at 2.9 PriceDoubler has had its turn too.
    Wait(0.9f);
    EXPECT_FALSE(badge("BurnProofer").IsInState("Show"));
    Wait(0.5f);
    EXPECT_TRUE(badge("BurnProofer").IsInState("Show") || badge("BurnProofer").IsInState("Shown"));
    EXPECT_FALSE(badge("PriceDoubler").IsInState("Show"));
    Wait(1.5f);
    EXPECT_FALSE(badge("PriceDoubler").IsInState("Waiting"));
    // The player did not take this boost, so its badge stays off.
    EXPECT_FALSE(Find("Hud/Boosts/TimeFreeze").IsActive());

    std::vector<bool> answers;
    const auto activate = [&] {
        // The answer comes back through a callback: true if the popsicle was used, false if it was
        // refused.
        RestaurantEvents::ActivatePopsicleEvent.Raise({&*backEnd, [&answers](bool used) { answers.push_back(used); }});
        Step(2);
    };
    const int first = Clock();
    activate();
    // On the level's clock.
    ASSERT_TRUE(StepUntil([&] { return Clock() >= first + 9000; }, 20));
    // Nine seconds in, the first popsicle still holds, so this one is refused. One second later
    // the next is accepted.
    activate();
    ASSERT_TRUE(StepUntil([&] { return Clock() >= first + 10000; }, 20));
    activate();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    // The refused try took nothing, so the two popsicles cover the two that were accepted.
    EXPECT_EQ(backEnd->consumed["Boost_Popsicle"], 2);
}

TEST_F(LevelFlow, BadgesGoneBeforeTheirTurnDoNotHoldBackTheNextLevelsBadges) {
    Award({"Boost_PriceDoubler", "Boost_PriceDoubler", "Boost_BurnProofer"});
    Enter(TimedMoneyLevel);
    TapBoost("LevelStartMenu", "PriceDoubler");
    TapBoost("LevelStartMenu", "BurnProofer");
    Play();
    // The badges vanish while both still wait for their turn. If those turns stayed reserved, the
    // badge of the next level would come too late.
    Find("Hud/Boosts").Destroy();
    Step();
    TapWhenIn("Hud/Pause");
    TapWhenIn("PauseMenu/Quit");
    TapWhenIn("ConfirmQuitMenu/Leave");
    BackInTheSanctuary();

    Enter(TimedMoneyLevel);
    TapBoost("LevelStartMenu", "PriceDoubler");
    Play();
    // By the times of the test above, the first badge shows after 1.4 seconds when nothing is
    // ahead of it.
    Wait(1.4f);
    const auto& badge = Find<Animator>("Hud/Boosts/PriceDoubler");
    EXPECT_TRUE(badge.IsInState("Show") || badge.IsInState("Shown"));
}

TEST_F(LevelFlow, AStartMenuOpenedOutsideALevelTakesNoBoosts) {
    Award({"Boost_PriceDoubler"});
    Round().SetRoundInfo(TimedMoneyLevel);
    // The menu is opened in the sanctuary, with no restaurant to receive the boosts. Its button
    // closes it, but the choice must be neither put on the round nor paid for.
    LevelStartMenu::Show();
    TapBoost("LevelStartMenu", "PriceDoubler");
    TapWhenIn("LevelStartMenu/Play");
    ASSERT_TRUE(StepUntil([] { return !LevelStartMenu::Instance(); }));
    EXPECT_FALSE(Round().IsBoostEnabled(BoostType::PriceDoubler));
    EXPECT_TRUE(backEnd->consumed.empty());
}

TEST_F(LevelFlow, AStartMenuForARoundWithoutALevelClosesAndStartsNothing) {
    Round().SetRoundInfo(TimedMoneyLevel);
    // The number is overwritten after a valid round was set, so the round names a level that the
    // configuration does not have.
    Round().LevelNum = 999;
    bool started = false;
    LevelStartMenu::Show({&*backEnd, [&started] { started = true; }});
    // The menu has to log why it closes, and must not call back as if a level had begun.
    EXPECT_TRUE(log.TakeError("names no configured level"));
    ASSERT_TRUE(StepUntil([] { return !LevelStartMenu::Instance(); }));
    EXPECT_FALSE(started);
}

TEST_F(LevelFlow, TheTopBarCountsGuestsAndTheGoalAsThePlayerSees) {
    Enter(UntimedDishesLevel);
    Play();
    EXPECT_TRUE(Find("Hud/TopBar/Customers").IsActive());
    // An untimed level is bounded by its guests, so their count takes the place of the clock.
    EXPECT_FALSE(Find("Hud/TopBar/Time").IsActive());
    EXPECT_FALSE(Find("Hud/Treats/Popsicle").IsActive()) << "not before level 15";
    // The event carries how many guests remain. A number below zero must be shown as 0.
    RestaurantEvents::CustomerLeftQueueEvent.Raise(-2);
    EXPECT_EQ(Find<Label>("Hud/TopBar/Customers/Label").Text(), "0");
    ServeUntil([] { return Runner().LevelTargetProgress() >= 2; });
    Step();
    // The goal is read as progress over target, so a progress of 2 with a target of 5 would give
    // "2/5".
    EXPECT_EQ(Find<Label>("Hud/TopBar/Goal/Meter/Label").Text(),
              fmt::format("{}/{}", Runner().LevelTargetProgress(), Runner().LevelTargetCount()));
}

// The purchase sets the lives to 5 and costs 25 of the 100 hats, and the gain is reported once.
TEST_F(LevelFlow, ThePlayerOutOfLivesCanBuyThemWithHats) {
    backEnd->Lives(0);
    GetMoreLivesPopUp::Show();
    TapWhenIn("GetMoreLivesPopUp/Yes");
    ASSERT_TRUE(StepUntil([] { return !GetMoreLivesPopUp::Instance(); }));
    EXPECT_EQ(backEnd->lives, StartingLives);
    EXPECT_EQ(backEnd->hats, StartingHats - 25);
    EXPECT_EQ(Reported("CURRENCY.GAINED"), 1);
}

TEST_F(LevelFlow, DishesInQuickSuccessionPayACombo) {
    Enter(TimedMoneyLevel);
    Play();
    ASSERT_TRUE(ServeThreeInARow());
    Step();
    // Only lower bounds are checked, as the passes may hand over more than three dishes.
    EXPECT_GE(Runner().Combo(), 3);
    EXPECT_GE(Runner().ComboCoinsEarned(), 10);
    EXPECT_FALSE(Find<Label>("Hud/Combo/Text").Text().empty());
    EXPECT_TRUE(Sight::Find("Hud/ComboTexts/ComboText"));
    Wait(2.5f);
    EXPECT_EQ(Runner().Combo(), 0) << "it ends two seconds after the last dish";
    EXPECT_TRUE(Find<Label>("Hud/Combo/Text").Text().empty());
}

TEST_F(LevelFlow, AFailedMoneyLevelCountsItsComboCoinsTowardTheGoal) {
    // The target is set high, so that a few dishes leave the level short of it when the time runs
    // out.
    Edit(TimedMoneyLevel).Target.Count = 500;
    Enter(TimedMoneyLevel);
    Play();
    ASSERT_TRUE(ServeThreeInARow());
    AwaitFail(LevelFailType::OutOfTime);
    ASSERT_GT(Runner().ComboCoinsEarned(), 0);
    // The summary adds the combo coins to the progress. With 60 earned and 10 from combos it would
    // show "70/500" and fill the bar to 0.14; the bar stops at 1.
    const int progress = Runner().LevelTargetProgress() + Runner().ComboCoinsEarned();
    TapWhenIn("LevelFailReasonMenu/Close");
    Until("LevelFailMenu/Back");
    EXPECT_EQ(Find<Label>("LevelFailMenu/Panel/Goal/Label").Text(), fmt::format("{}/500", progress));
    EXPECT_FLOAT_EQ(Find<Image>("LevelFailMenu/Panel/Goal/Fill").FillAmount(), std::min(float(progress) / 500, 1.0f));
    EXPECT_EQ(Find("LevelFailMenu/Panel/Goal").LocalPosition().x, 0) << "no limit was broken to stand beside it";
}

TEST_F(LevelFlow, ATimedLevelRunsToItsEndAndThePriceDoublerPaysTwice) {
    Award({"Boost_PriceDoubler"});
    Enter(TimedMoneyLevel);
    TapBoost("LevelStartMenu", "PriceDoubler");
    Play();
    // What each dish added, apart from the tips that arrive in between.
    std::vector<std::pair<int, int>> paid;
    int before = 0;
    // A tip also raises the progress. Taking the new value here keeps it out of the next dish's
    // share.
    RestaurantEvents::CustomerGiveTipEvent.Subscribe(&*backEnd, [&before] { before = Runner().LevelTargetProgress(); });
    RestaurantEvents::DishServedEvent.Subscribe(&*backEnd, [&](const DishInOrder& dish, Customer& customer, int) {
        const int after = Runner().LevelTargetProgress();
        // Mr8 can double the pay by himself, which would make four times the gold, so dishes
        // doubled by him are left out.
        if (!customer.Mr8ServedDouble()) {
            paid.emplace_back(dish.DishInfo.Gold, after - before);
        }
        before = after;
    });
    ServeUntil([] { return Runner().IsWon() || Runner().FailType() != LevelFailType::None; });
    EXPECT_TRUE(Runner().IsWon());
    EXPECT_GE(Clock(), TimedSeconds * 1000) << "reaching the target early does not end a timed level";

    // Without this the loop below would pass with nothing to check.
    ASSERT_FALSE(paid.empty());
    for (const auto& [gold, added] : paid) {
        EXPECT_EQ(added, 2 * gold);
    }
    // The win counts as far beyond the goal from 1.4 times the target on, cut down to a whole
    // number: with a target of 100, from 140.
    const bool exceeded = Runner().LevelTargetProgress() >= int(float(Runner().LevelTargetCount()) * 1.4f);
    Until("LevelWinMenu/Accept");
    EXPECT_EQ(bool(Sight::Find("LevelWinMenu/Exceeded")), exceeded);
}

TEST_F(LevelFlow, AGuestServedBeforeHalfTheirPatienceHasGoneGivesALike) {
    struct Case {
        float patience;
        bool iceCream;
        int likes;
    };
    // With likes as the target, the level's progress is the number of likes given.
    Edit(UntimedDishesLevel).Target = {.Type = "likes", .Count = 5};
    // Half is the border: 0.55 left gives a like and 0.45 does not. At 0.3 the guest would give
    // none, but a meter about to be refilled already counts in their favour.
    for (const Case& serving : {Case{0.55f, false, 1}, Case{0.45f, false, 0}, Case{0.3f, true, 1}}) {
        SCOPED_TRACE(fmt::format("served at {} of their patience{}", serving.patience,
                                 serving.iceCream ? ", just after an ice cream" : ""));
        if (serving.iceCream) {
            Award({"Boost_IceCream"});
        }
        Enter(UntimedDishesLevel);
        Play();
        const Ref<Customer> guest = AwaitGuestAt(serving.patience);
        ASSERT_TRUE(guest);
        if (serving.iceCream) {
            RestaurantEvents::ActivateIceCreamEvent.Raise();
            Step();
            // The case is about the moment before the refill, so it has to be sure that the meter
            // has not begun to rise.
            ASSERT_TRUE(guest->IsMeterWaitingToRefill());
        }
        for (const std::vector<std::string>& dish : guest->WantedDishes()) {
            Kitchen().ServeDish(dish, MachineCategory::Dish, nullptr);
        }
        Step();
        EXPECT_EQ(Runner().LevelTargetProgress(), serving.likes);
    }
}

/// The test counter with no guest but Mr8, who pays double while he has hardly waited.
class LevelFlowWithMr8 : public LevelFlow {
protected:
    void SetUp() override {
        // The base fixture boots first and chooses its own variant, which the last line replaces
        // with the one for this scene.
        LevelFlow::SetUp();
        // The file name ends in the variant's name, Mr8, which ties this scene to the setting
        // below. It has a single place and a single kind of guest, so whoever waits here is Mr8.
        AddFile("scenes/House1Restaurant1Mr8.xml", R"(<Scene>
  <Object name="GameplayCamera"><Camera orthoSize="540" keepWidth="true" cullingMask="Default"/></Object>
  <Object name="Kitchen">
    <Restaurant houseId="FirstHouse" restaurantNum="0" foodSpriteBank="Foods" dishBank="Dishes" customerQueue="Queue"/>
    <Object name="Foods"><FoodSpriteBank/></Object>
    <Object name="Dishes"><DishBank numDishes="6" dishPrefab="restaurant/Dish"/></Object>
    <Object name="Queue">
      <CustomerQueue spawnPoints="Left" customerPositions="Place" customerPrefabs="restaurant/guests/Mr8" customerRoot="Guests"/>
      <Object name="Left" position="-1200 -200"/>
      <Object name="Place" position="0 -200"><CustomerPosition customerTipPosition="Tip"/><Object name="Tip" position="0 100"/></Object>
      <Object name="Guests"/>
    </Object>
  </Object>
</Scene>)");
        ConfigPlugin::Current()->SetVariant("FirstHouse", 0, "Mr8");
    }
};

TEST_F(LevelFlowWithMr8, Mr8PaysDoubleOnlyWhileHeHasHardlyWaited) {
    // With 0.9 of his patience left he pays twice the gold, with 0.75 he pays it once, so the
    // border lies between the two.
    for (const auto& [patience, times] : {std::pair{0.9f, 2}, std::pair{0.75f, 1}}) {
        SCOPED_TRACE(fmt::format("served at {} of his patience", patience));
        Enter(TimedMoneyLevel);
        Play();
        const Ref<Customer> mr8 = AwaitGuestAt(patience);
        ASSERT_TRUE(mr8);
        int gold = 0;
        RestaurantEvents::DishServedEvent.Subscribe(
            &*backEnd, [&gold](const DishInOrder& dish, Customer&, int) { gold += dish.DishInfo.Gold; });
        const int before = Runner().LevelTargetProgress();
        for (const std::vector<std::string>& dish : mr8->WantedDishes()) {
            Kitchen().ServeDish(dish, MachineCategory::Dish, nullptr);
        }
        ASSERT_GT(gold, 0);
        EXPECT_EQ(Runner().LevelTargetProgress() - before, times * gold);
        // The handler writes to this turn's gold. If it stayed subscribed, a dish in the next turn
        // would write to a variable that no longer exists.
        RestaurantEvents::DishServedEvent.Unsubscribe(&*backEnd);
    }
}

TEST_F(LevelFlow, TheTimeFreezeIsOfferedOnlyOnATimedLevelWhileItIsSwitchedOn) {
    struct Case {
        int level;
        bool switchedOn;
        bool offered;
    };
    // Both conditions are needed, so each of the last two cases takes away one of them.
    for (const Case& offer : {Case{TimedMoneyLevel, true, true}, Case{TimedMoneyLevel, false, false},
                              Case{UntimedDishesLevel, true, false}}) {
        SCOPED_TRACE(offer.level);
        *GameConfig::Config::BoostTimeFreezeEnabled = offer.switchedOn;
        Round().SetRoundInfo(offer.level);
        LevelStartMenu::Show();
        Until("LevelStartMenu/Play");
        // Find is used instead of Sight, as the entry has to be found even when it is switched
        // off.
        EXPECT_EQ(Find("LevelStartMenu/Panel/Boosts/TimeFreeze").IsActive(), offer.offered);
        TapWhenIn("LevelStartMenu/Play");
        ASSERT_TRUE(StepUntil([] { return !LevelStartMenu::Instance(); }));
    }
    *GameConfig::Config::BoostTimeFreezeEnabled = false;
}

/// The flatbread stall itself, with its machines.
class LevelFlowAtTheStall : public LevelFlow {
protected:
    bool InTheRealKitchen() const override { return true; }
};

TEST_F(LevelFlowAtTheStall, FoodLeftOnTheGriddleBurnsAndFailsALevelThatForbidsIt) {
    Forbid(UntimedDishesLevel, "not_overcook");
    Enter(UntimedDishesLevel);
    Play();
    // The dough cooks and is then left alone, so the burning that fails the level comes from the
    // griddle itself and not from a raised event.
    TapWhenIn("KitDough");
    AwaitFail(LevelFailType::BurntDish);
    GiveUp();
    EXPECT_EQ(backEnd->lives, StartingLives - 1);
    EXPECT_EQ(Reported("LEVEL.FAILED"), 1);
}

TEST_F(LevelFlowAtTheStall, BoostsTakenDuringTheLevelFinishWhatCooksAndSaveWhatBurns) {
    Enter(UntimedDishesLevel);
    Play();
    auto& done = Find<FoodConverterSlot>("Griddle/Slot0");
    auto& cooking = Find<FoodConverterSlot>("Griddle/Slot1");
    TapWhenIn("KitDough");
    // The second dough waits until the first is done, so that one slot is in danger of burning
    // while the other still cooks. Each of the two boosts then has one slot to act on.
    ASSERT_TRUE(StepUntil([&] { return done.GetState() == CookingSlot::State::Complete; }, 10));
    TapWhenIn("KitDough");
    ASSERT_EQ(cooking.GetState(), CookingSlot::State::Processing);
    const float heat = done.Meter()->Fill();

    const auto activate = [](BoostType boost) {
        // The flag says that the boost was added in the course of the level; it is the one
        // reported as fromPause.
        Round().AddBoost(boost, true);
        RestaurantEvents::ActivatedBoostEvent.Raise(boost);
    };
    activate(BoostType::InstaCook);
    Step(2);
    EXPECT_EQ(cooking.GetState(), CookingSlot::State::Complete);
    activate(BoostType::BurnProofer);
    // For this griddle at level 3 the other tests read an overcook time of 9000 milliseconds, so
    // ten seconds would be enough to burn unprotected bread.
    Wait(10);
    EXPECT_EQ(done.GetState(), CookingSlot::State::Complete);
    EXPECT_EQ(cooking.GetState(), CookingSlot::State::Complete);
    // The margin leaves room for the little heat gained between the reading above and the boost.
    EXPECT_LE(done.Meter()->Fill(), heat + 0.05f) << "the meter stops heading for burning";
}

TEST_F(LevelFlow, AFrozenClockWinsOnlyOnceNoMenuStandsOverTheLevel) {
    struct Case {
        const char* menu;
        std::function<void()> open;
        std::function<void()> close;
    };
    // Each case opens a menu and closes it by its own way back into the level. The first spends
    // the second chance awarded on each turn; the other leaves it in stock.
    const std::vector<Case> cases{
        {"the continue offer",
         [this] {
             RestaurantEvents::FoodSentToTrashEvent.Raise();
             AwaitFail(LevelFailType::UsedTrash);
         },
         [this] { Continue(); }},
        {"the pause menu",
         [this] {
             TapWhenIn("Hud/Pause");
             ASSERT_TRUE(PauseMenu::Instance());
         },
         [this] { TapWhenIn("PauseMenu/Continue"); }},
    };
    Forbid(TimedMoneyLevel, "dont_use_trash");
    for (const Case& behind : cases) {
        SCOPED_TRACE(behind.menu);
        Award({"Boost_SecondChance"});
        Enter(TimedMoneyLevel);
        Play();
        // The freeze is added after the start, so that reaching the target would win at once if no
        // menu were in the way.
        Round().AddBoost(BoostType::TimeFreeze, false);
        behind.open();
        // A single tip as large as the whole target reaches the goal in one go, without a guest or
        // a dish.
        RestaurantEvents::CustomerGiveTipEvent.Raise(nullptr, Runner().LevelTargetCount());
        Wait(1);
        EXPECT_FALSE(Runner().IsWon()) << "a tip that lands behind a menu waits for it";
        behind.close();
        ASSERT_TRUE(StepUntil([] { return Runner().IsWon(); }));
        EXPECT_FALSE(PauseMenu::Instance());
        EXPECT_FALSE(LevelFailReasonMenu::Instance());
        TapWhenIn("LevelWinMenu/Accept");
        BackInTheSanctuary();
    }
    EXPECT_EQ(Reported("LEVEL.WON"), 2);
}

TEST_F(LevelFlow, NothingEndsARoundAgainAfterItsWinOrItsQuit) {
    Forbid(TimedMoneyLevel, "dont_use_trash");
    Enter(TimedMoneyLevel);
    Play();
    Runner().WinNow();
    // The limit is in force, so this would fail the level if the win had not closed the round.
    RestaurantEvents::FoodSentToTrashEvent.Raise();
    const int won = Clock();
    RestaurantEvents::UnpauseEvent.Raise();
    Wait(1);
    EXPECT_EQ(Clock(), won) << "after a win only the sounds go on";
    EXPECT_EQ(Runner().FailType(), LevelFailType::None);
    TapWhenIn("LevelWinMenu/Accept");
    BackInTheSanctuary();

    // Quitting just before the timer ends: the clock runs again while the pause menu moves out.
    Enter(TimedMoneyLevel);
    Play();
    // The wait stops at 59700. If the quit did not end the round, the last 300 milliseconds could
    // run out on the way and bring up a fail.
    ASSERT_TRUE(StepUntil([this] { return Clock() >= TimedSeconds * 1000 - 300; }, 70));
    hands.Strike(Key::Escape);
    TapWhenIn("ConfirmQuitMenu/Leave");
    // This is a second way to fail while the level is being left, by the limit instead of the
    // timer. Neither may open an offer, so no fail reason is reported.
    RestaurantEvents::FoodSentToTrashEvent.Raise();
    BackInTheSanctuary();
    EXPECT_EQ(Reported("LEVEL.SHOWFAILREASON"), 0);
    // The one win belongs to the first round; the second must add none.
    EXPECT_EQ(Reported("LEVEL.WON"), 1);
    EXPECT_EQ(Round().LastPlayedCompleteState, RestaurantRoundInfo::LevelCompleteState::Quit);
}

TEST_F(LevelFlow, TheOfferAndTheSummaryHeedOnlyTheFirstAnswer) {
    Award({"Boost_SecondChance"});
    Forbid(UntimedDishesLevel, "dont_use_trash");
    Enter(UntimedDishesLevel);
    Play();
    RestaurantEvents::FoodSentToTrashEvent.Raise();
    AwaitFail(LevelFailType::UsedTrash);
    Wait(0.5f);
    // A bare tap is used, without the steps of TapWhenIn, so that the next two calls arrive before
    // the offer has moved out.
    Tap("LevelFailReasonMenu/Close");
    // What a second tap would have done while the offer moves out.
    LevelFailReasonMenu::Instance()->OkButtonHandler();
    // The handlers are called directly, since a tap might no longer reach the buttons. Had the
    // first call counted, a second chance would be gone; had this one, the fail would be reported
    // twice.
    LevelFailReasonMenu::Instance()->CloseButtonHandler();
    Step(2);
    Until("LevelFailMenu/Back");
    EXPECT_FALSE(Sight::Find("LevelFailMenu/Replay")) << "without the level-select map it would only go back";
    // With no second button beside it, the button back stands in the middle.
    EXPECT_EQ(Find("LevelFailMenu/Panel/Back").LocalPosition().x, 0);
    EXPECT_LT(Find("LevelFailMenu/Panel/Goal").LocalPosition().x, 0) << "it makes room for the limit broken";
    Wait(0.5f);
    hands.Strike(Key::Escape);
    // This call falls between two presses of Escape. Only the first press may count, so the
    // planner is left in its normal mode and one fail is reported.
    LevelFailMenu::Instance()->ReplayButtonHandler();
    hands.Strike(Key::Escape);
    BackInTheSanctuary();
    EXPECT_TRUE(backEnd->consumed.empty());
    EXPECT_EQ(Reported("LEVEL.FAILED"), 1);
    EXPECT_EQ(player->ConsecutiveLevelFails, 1);
    EXPECT_EQ(Round().PlannerAction, RestaurantRoundInfo::PlannerMode::Normal);
}

TEST_F(LevelFlow, GuestsComeByTheirWeightsAndWithoutWeightsEachInTurn) {
    // The counter's two kinds of guest.
    constexpr const char* Person = "Customer";
    constexpr const char* Dog = "Beagle";
    struct Case {
        std::vector<GameConfig::Customer> configured;
        float dogShare;
    };
    // Weights of 1 and 3 give dogs 3/4 of the places. A kind without a guest here, such as Nobody,
    // is passed over even with the largest weight, so the second case leaves only people. In the
    // third no weight is usable, and both kinds take turns.
    for (const Case& kitchen :
         {Case{{{Person, 1}, {Dog, 3}}, 0.75f}, Case{{{Person, 1}, {"Nobody", 5}}, 0}, Case{{{"Nobody", 0}}, 0.5f}}) {
        SCOPED_TRACE(kitchen.dogShare);
        EditKitchen().Customers = kitchen.configured;
        Enter(UntimedDishesLevel);
        CustomerQueue& queue = *Kitchen().GetCustomerQueue();
        const OrderInfo order{{*Runner().GetRandomDishInfo()}};
        std::vector<std::string> arrivals;
        while (arrivals.size() < 240) {
            for (int place = 0; place < queue.GetNumCustomerPositions(); ++place) {
                // SpawnCustomer is not asked whom it made, so the guests are compared before and
                // after and the new one is noted.
                const std::vector<Ref<Customer>> before = queue.GetActiveCustomers();
                queue.SpawnCustomer(order, *Kitchen().LevelTimeSource(), 10000);
                for (const Ref<Customer>& guest : queue.GetActiveCustomers()) {
                    if (std::ranges::find(before, guest) == before.end()) {
                        arrivals.push_back(guest->GetObject().Name());
                    }
                }
            }
            EXPECT_FALSE(queue.IsAnyPositionAvailable());
            // The places are emptied by hand, as nobody is served here. The step lets the
            // destroyed guests go before the next ones come.
            for (const Ref<CustomerPosition>& place : Scenes::FindComponents<CustomerPosition>()) {
                place->GetCustomer()->GetObject().Destroy();
                place->ClearCustomer();
            }
            Step();
        }
        const float dogs = float(std::ranges::count(arrivals, Dog)) / float(arrivals.size());
        // The draw is random, so the share has some room: for 0.75, between 0.67 and 0.83, or 161
        // to 199 dogs among 240.
        EXPECT_NEAR(dogs, kitchen.dogShare, 0.08f);
        if (kitchen.configured.front().Weight == 0) {
            // Taken two by two from the start, each pair must hold one of each kind. This needs an
            // even number of arrivals, as when three places are filled 80 times to make 240.
            for (std::size_t pair = 0; pair < arrivals.size(); pair += 2) {
                EXPECT_NE(arrivals[pair], arrivals[pair + 1]) << "each comes once before any comes again";
            }
        }
        // The level is left before the next case, so that the next Enter builds a queue from the
        // changed configuration.
        LeaveUnplayed();
    }
}

TEST_F(LevelFlow, TheLeastPatientGuestIsServedFirstAndAContinueRefillsEveryone) {
    GameConfig::Sublevel& level = Edit(UntimedDishesLevel);
    // The order is copied, as it comes from another level and is used to fill this one's list.
    const GameConfig::Sublevel::Order same = Edit(ScriptedLevel).Orders.at(0);
    // All three guests want the same single food, so a dish fits each of them and only their
    // patience can decide who gets it.
    level.Orders = {{{same.Foods.at(0)}}, {{same.Foods.at(0)}}, {{same.Foods.at(0)}}};
    level.Wait = 40;
    level.Spawn = 1.5f;
    Award({"Boost_SecondChance", "Boost_IceCream", "Boost_IceCream"});
    Forbid(UntimedDishesLevel, "dont_use_trash");
    Enter(UntimedDishesLevel);
    Play();
    CustomerQueue& queue = *Kitchen().GetCustomerQueue();
    ASSERT_TRUE(StepUntil(
        [&] {
            return std::ranges::count_if(queue.GetActiveCustomers(), [](const Ref<Customer>& guest) {
                       return !guest->WantedDishes().empty();
                   }) == 3;
        },
        60));
    const std::vector<Ref<Customer>> guests = queue.GetActiveCustomers();
    // The current wait time is what is left of it, so the smallest belongs to the guest closest to
    // leaving. The check below makes sure that no other guest shares that value, or the choice
    // would prove nothing.
    const Ref<Customer> leastPatient = *std::ranges::min_element(guests, {}, &Customer::CurrentWaitTime);
    EXPECT_EQ(std::ranges::count(guests, leastPatient->CurrentWaitTime(), &Customer::CurrentWaitTime), 1);
    const std::vector<std::string> dish = leastPatient->WantedDishes().front();
    ASSERT_TRUE(Kitchen().ServeDish(dish, MachineCategory::Dish, nullptr));
    EXPECT_TRUE(leastPatient->WantedDishes().empty());

    RestaurantEvents::FoodSentToTrashEvent.Raise();
    AwaitFail(LevelFailType::UsedTrash);
    Continue();
    std::vector<Ref<Customer>> waiting = queue.GetActiveCustomers();
    // The guest just served may still be on the way out and counted as active, so those who want
    // nothing more are dropped.
    std::erase_if(waiting, [](const Ref<Customer>& guest) { return guest->WantedDishes().empty(); });
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0]->CurrentWaitTime(), waiting[1]->CurrentWaitTime()) << "both were refilled";
    // Equal times alone could be chance; being within 500 of the full wait shows that the meters
    // went up.
    EXPECT_GT(waiting[0]->CurrentWaitTime(), waiting[0]->TotalWaitTime() - 500);

    // Of two ice creams at once, the second goes to the guest whose meter is not already refilling.
    RestaurantEvents::ActivateIceCreamEvent.Raise();
    EXPECT_TRUE(waiting[0]->IsMeterWaitingToRefill()) << "on equal patience, the first place comes first";
    EXPECT_FALSE(waiting[1]->IsMeterWaitingToRefill());
    // No step lies between the two ice creams, so the first meter is still only waiting to refill.
    // The choice has to go by that mark and not by patience alone, or the first guest would get
    // both.
    RestaurantEvents::ActivateIceCreamEvent.Raise();
    EXPECT_TRUE(waiting[1]->IsMeterWaitingToRefill());
}

TEST_F(LevelFlow, EachLevelReportSendsItsValuesAsTextOrAsNumbers) {
    // "level:t" for a text, "level:n" for a number.
    const auto kinds = [this](const std::string& event) {
        std::string described;
        for (const auto& [name, value] : parametersOf.at(event).Entries()) {
            described += fmt::format("{}{}:{}", described.empty() ? "" : " ", name,
                                     std::holds_alternative<std::string>(value.value) ? "t" : "n");
        }
        return described;
    };
    // The reporter is called without a level running, so its reports draw on the round alone.
    // Index 0 is the house's first level and brings the extra report; index 1 does not.
    Round().SetRoundInfo(ScriptedLevel);
    const RestaurantEventReporter& reporter = Round().EventReporter();
    reporter.LevelStarted();
    Round().SetRoundInfo(UntimedDishesLevel);
    reporter.LevelStarted();
    reporter.LevelQuit();
    reporter.LevelShowFailReason(LevelFailType::OutOfTime, 12);
    reporter.LevelFailed(LevelFailType::OutOfTime, 12);
    reporter.LevelExtended("Boost_MoreTime", true);
    reporter.LevelWon(1, false, 30);
    reporter.BoostAdded(BoostType::TimeFreeze, true);
    reporter.UsedIceCream(3);
    reporter.UsedPopsicle();
    reporter.UsedTrash();
    reporter.CustomerNotServed(7);
    EXPECT_EQ(Reported("LEVEL.HOUSE_STARTED_0"), 1) << "only for the house's very first level";
    EXPECT_EQ(Reported("LEVEL.STARTED"), 2);

    const std::pair<std::string, std::string> expected[]{
        {"LEVEL.HOUSE_STARTED_0", "daysActive:t"},
        {"LEVEL.STARTED",
         "level:t targetType:t targetCount:t timer:t difficultyOverride:t maxLevelBeat:n daysActive:t"},
        {"LEVEL.QUIT", "level:t maxLevelBeat:n daysActive:t"},
        {"LEVEL.SHOWFAILREASON", "level:t reason:t maxLevelBeat:n daysActive:t progress:t"},
        {"LEVEL.FAILED", "level:t reason:t hatBalance:t maxLevelBeat:n daysActive:t progress:t"},
        {"LEVEL.EXTENDED", "level:t itemId:t alreadyOwned:t maxLevelBeat:n daysActive:t"},
        {"LEVEL.WON", "hats:t coins:t livesUsed:t level:n maxLevelBeat:n daysActive:t coinBalance:t hatBalance:t "
                      "rewardDoubled:t progress:t"},
        {"LEVEL.BOOST_ADDED", "type:t fromPause:t level:t maxLevelBeat:n daysActive:t"},
        {"LEVEL.BOOST.USE_ICECREAM", "level:t usages:n maxLevelBeat:n daysActive:t"},
        {"LEVEL.BOOST.USE_POPSICLE", "level:t maxLevelBeat:n daysActive:t"},
        {"LEVEL.USED_TRASH", "level:t hatBalance:t maxLevelBeat:n daysActive:t"},
        {"LEVEL.CUSTOMER_NOT_SERVED", "level:t customerId:n daysActive:n"},
    };
    for (const auto& [event, described] : expected) {
        // The lookup in kinds throws for a missing event, so that is ruled out first, with the
        // event's name in the message.
        ASSERT_TRUE(parametersOf.contains(event)) << event;
        EXPECT_EQ(kinds(event), described) << event;
    }
    const AnalyticParameters& started = parametersOf["LEVEL.STARTED"];
    // The event was sent for levels 0 and 1, and the later parameters replaced the earlier ones.
    EXPECT_EQ(*started.Find("level"), AnalyticValue("1"));
    EXPECT_EQ(*started.Find("difficultyOverride"), AnalyticValue(""));
    EXPECT_EQ(*parametersOf["LEVEL.SHOWFAILREASON"].Find("reason"), AnalyticValue("OutOfTime"));
    EXPECT_EQ(*parametersOf["LEVEL.EXTENDED"].Find("alreadyOwned"), AnalyticValue("True"));
    EXPECT_EQ(*parametersOf["LEVEL.BOOST_ADDED"].Find("type"), AnalyticValue("Unknown"));
}

TEST_F(LevelFlow, OnlyTheFifthTenthTwentiethAndLastLevelsOfTheFirstHouseAreMilestones) {
    const RestaurantEventReporter& reporter = Round().EventReporter();
    // The index counts from 0, so 4 is the fifth level and a milestone, and 5 is the sixth and
    // none. One line in the log is therefore expected for the two wins.
    for (const int level : {4, 5}) {
        Round().SetRoundInfo(level);
        reporter.LevelWon(0, true, 10);
    }
    const std::vector<std::string> milestones = log.Lines("Firebase event");
    ASSERT_EQ(milestones.size(), 1u);
    EXPECT_THAT(milestones[0], testing::HasSubstr(R"("Level5")"));
    // The three values checked here are those given to LevelWon above: no lives used, the reward
    // doubled, a progress of 10.
    EXPECT_THAT(milestones[0], testing::HasSubstr(R"("livesUsed":0)"));
    EXPECT_THAT(milestones[0], testing::HasSubstr(R"("rewardDoubled":"True")"));
    EXPECT_THAT(milestones[0], testing::HasSubstr(R"("progress":10)"));
}

TEST_F(LevelFlow, TheWinMenuCelebratesAGoalBeatenByFarWithoutCountingCombos) {
    struct Case {
        const char* target;
        int count;
        int progress;
        bool combo;
        bool exceeded;
    };
    *GameConfig::Config::BoostTimeFreezeEnabled = true;
    // The cases sit on both sides of the border. For money it is 1.4 times the target: 700 of 500
    // is far beyond and 699 is not, even with combo coins on top. For ten dishes, 12 is enough and
    // 11 is not.
    for (const Case& goal : {Case{"money", 500, 699, false, false}, Case{"money", 500, 700, false, true},
                             Case{"money", 500, 699, true, false}, Case{"dishes", 10, 11, false, false},
                             Case{"dishes", 10, 12, false, true}}) {
        SCOPED_TRACE(
            fmt::format("{} of {} {}{}", goal.progress, goal.count, goal.target, goal.combo ? " and a combo" : ""));
        Edit(TimedMoneyLevel).Target = {.Type = goal.target, .Count = goal.count};
        Enter(TimedMoneyLevel);
        Play();
        // With the clock frozen the level ends as soon as the tip below reaches the target, so the
        // progress cannot grow past the value under test.
        Round().AddBoost(BoostType::TimeFreeze, false);
        if (goal.combo) {
            ASSERT_TRUE(ServeThreeInARow());
            // A combo ends two seconds after its last dish, so after three its coins have been
            // earned.
            Wait(3);
            ASSERT_GT(Runner().ComboCoinsEarned(), 0);
        }
        // The tip makes up exactly what is missing. With 90 from dishes and a goal of 699 it would
        // be 609.
        RestaurantEvents::CustomerGiveTipEvent.Raise(nullptr, goal.progress - Runner().LevelTargetProgress());
        Until("LevelWinMenu/Accept");
        EXPECT_EQ(Runner().LevelTargetProgress(), goal.progress);
        EXPECT_EQ(Find("LevelWinMenu/Panel/Ribbon/Exceeded").IsActive(), goal.exceeded);
        EXPECT_EQ(Find("LevelWinMenu/Panel/Ribbon/Title").IsActive(), !goal.exceeded);
        TapWhenIn("LevelWinMenu/Accept");
        BackInTheSanctuary();
    }
    *GameConfig::Config::BoostTimeFreezeEnabled = false;
}

TEST_F(LevelFlow, AWinFillsARunningPiggyBankOnlyUpToItsTop) {
    // What the back end would switch on, for this test only.
    auto& config = const_cast<GameConfig::PiggyBankConfig&>(GameConfig::Config::GetPiggyBankConfig());
    // The pointer deletes nothing: its deleter writes back the copy taken here, before the
    // changes. This also happens when a failed ASSERT leaves the test early, so other tests do not
    // inherit a running piggy bank.
    const std::unique_ptr<GameConfig::PiggyBankConfig, std::function<void(GameConfig::PiggyBankConfig*)>> restore(
        &config, [original = config](GameConfig::PiggyBankConfig* changed) { *changed = original; });
    config.PiggyBankEnabled = true;
    config.MaximumHats = 100;
    config.ChefHatsReward = 10;
    PlayerData::PiggyBankData& bank = player->GetPiggyBankData();
    bank.State = GameConfig::PiggyBankConfig::PiggyBankState::InProgress;
    // A win adds 10 up to the top of 100: 95 gives 100 and not 105, a full bank stays at 100, and
    // 40 gives 50.
    for (const auto& [before, after] : {std::pair{95, 100}, std::pair{100, 100}, std::pair{40, 50}}) {
        SCOPED_TRACE(before);
        bank.HatsCount = before;
        Enter(ScriptedLevel);
        Play();
        Runner().WinNow();
        Until("LevelWinMenu/Accept");
        EXPECT_EQ(bank.HatsCount, after);
        TapWhenIn("LevelWinMenu/Accept");
        BackInTheSanctuary();
    }
}

TEST_F(LevelFlowAtTheStall, TheMenusAtARoundsEndKeepTapsOffTheKitchen) {
    // Kitchen taps do not ask whether the level is paused, so each menu must stand over all of it.
    const auto coversTheKitchen = [](std::string_view menu) {
        // No point means that no part of the kit can be tapped. The obstacle must also be this
        // menu's own blocker, or something else in the way could hide that the menu lacks one.
        const Sight::Reach reach = Sight::FindReach("KitDough");
        return !reach.point && reach.obstacle.find(fmt::format("{}/Blocker", menu)) != std::string::npos;
    };
    Forbid(UntimedDishesLevel, "dont_use_trash");
    Enter(UntimedDishesLevel);
    Play();
    RestaurantEvents::FoodSentToTrashEvent.Raise();
    AwaitFail(LevelFailType::UsedTrash);
    EXPECT_TRUE(coversTheKitchen("LevelFailReasonMenu"));
    TapWhenIn("LevelFailReasonMenu/Close");
    Until("LevelFailMenu/Back");
    EXPECT_TRUE(coversTheKitchen("LevelFailMenu"));
    TapWhenIn("LevelFailMenu/Back");
    BackInTheSanctuary();

    Enter(UntimedDishesLevel);
    Play();
    Runner().WinNow();
    Until("LevelWinMenu/Accept");
    EXPECT_TRUE(coversTheKitchen("LevelWinMenu"));
    // This one opens on top of the win menu, so the kitchen is already covered. Naming the
    // obstacle makes sure that the pop-up brings a blocker of its own.
    GetMoreLivesPopUp::Show();
    Until("GetMoreLivesPopUp/Yes");
    EXPECT_TRUE(coversTheKitchen("GetMoreLivesPopUp"));
}

TEST_F(LevelFlow, CombosPayByTheHousesNewestKitchenWhicheverIsPlayed) {
    GameConfig::House& house =
        *std::ranges::find(ConfigPlugin::Current()->Houses, "FirstHouse", &GameConfig::House::Name);
    PlayerData::HouseData& saved = *player->GetHouse("FirstHouse");
    // The second restaurant's saved state is written by index below, so it has to exist.
    ASSERT_GE(saved.Restaurants.size(), 2u);
    house.Restaurants.at(0).ComboMultiplier = 2;
    struct Case {
        bool secondOpen;
        int newest;
        int multiplier;
    };
    // While the second kitchen is locked, the first one's multiplier of 2 counts. Once it is open
    // its own value is used, with 0 raised to 1, even though the level entered is still one of the
    // first kitchen.
    for (const Case& kitchens : {Case{false, 0, 2}, Case{true, 0, 1}, Case{true, 1, 1}, Case{true, 3, 3}}) {
        SCOPED_TRACE(fmt::format("{} in the newest", kitchens.newest));
        house.Restaurants.at(1).ComboMultiplier = kitchens.newest;
        saved.Restaurants[1].State = kitchens.secondOpen ? PlayerData::RestaurantData::RestaurantState::Available
                                                         : PlayerData::RestaurantData::RestaurantState::Locked;
        Enter(UntimedDishesLevel);
        EXPECT_EQ(Kitchen().ComboMultiplier(), kitchens.multiplier);
        LeaveUnplayed();
    }
}

TEST_F(LevelFlow, OnlyADishThatSomeoneTakesCountsForItsKindAndADoubledRewardPaysOnce) {
    std::vector<MachineCategory> served;
    RestaurantEvents::CategoryServedEvent.Subscribe(&*backEnd,
                                                    [&served](MachineCategory kind) { served.push_back(kind); });
    Enter(UntimedDishesLevel);
    Play();
    // Nobody has ordered this, so the kitchen refuses it and it must not count as served.
    EXPECT_FALSE(Kitchen().ServeDish({"Nothing", "anyone", "wants"}, MachineCategory::Dish, nullptr));
    const Ref<Customer> guest = AwaitGuestAt(1);
    ASSERT_TRUE(guest);
    ASSERT_GE(guest->WantedDishes().size(), 1u);
    // The dish is taken, but it has no kind, so no category may be announced for it.
    EXPECT_TRUE(Kitchen().ServeDish(guest->WantedDishes().front(), MachineCategory::None, nullptr));
    ServeUntil([] { return Runner().IsWon(); });
    EXPECT_EQ(std::ranges::count(served, MachineCategory::None), 0);
    EXPECT_GT(served.size(), 0u);

    Until("LevelWinMenu/Accept");
    Kitchen().HandleRewardDoubled(true);
    // The second call must change nothing: one hat for the win and one for the doubling make 2,
    // not 3.
    Kitchen().HandleRewardDoubled(true);
    EXPECT_EQ(Round().PremiumMoneyAward, 2);
    EXPECT_EQ(Round().PremiumMoneyBalanceAfterRound, StartingHats + 2);
    // The round's own figures are right at once, while the back end's balance follows only after
    // its answer.
    Step(2);
    EXPECT_EQ(backEnd->hats, StartingHats + 2);
}

TEST_F(LevelFlow, TheRoundContextStaysOneAndKeepsEachBoostOnce) {
    const Ref<RestaurantRoundInfo> first = RestaurantRoundInfo::Instance();
    // A second call keeps the round that exists and logs a line, so what it holds is not lost.
    RestaurantRoundInfo::Create();
    EXPECT_EQ(RestaurantRoundInfo::Instance(), first);
    EXPECT_EQ(log.Lines("RestaurantRoundInfo Instance already exists.").size(), 1u);

    const int last = ConfigPlugin::Current()->GetNumLevels() - 1;
    Round().SetRoundInfo(last + 5);
    EXPECT_EQ(Round().LevelIndex, last) << "beyond the last level plays the last";

    Round().AddBoost(BoostType::PriceDoubler, false);
    // The boost is already there, so this adds no second report, and the one that was sent keeps
    // the flag of the first call.
    Round().AddBoost(BoostType::PriceDoubler, true);
    EXPECT_EQ(Reported("LEVEL.BOOST_ADDED"), 1);
    EXPECT_EQ(*parametersOf["LEVEL.BOOST_ADDED"].Find("fromPause"), AnalyticValue("False"));
    Round().ClearBoosts();
    EXPECT_FALSE(Round().IsBoostEnabled(BoostType::PriceDoubler));

    // Until the next Create there is no round, so Round() must not be called in between: it
    // dereferences the instance.
    RestaurantRoundInfo::ClearInstance();
    EXPECT_FALSE(RestaurantRoundInfo::Instance());
    RestaurantRoundInfo::Create();
}

TEST_F(LevelFlow, AKitchenShowsOnlyThePetThatIsNextToBeRescued) {
    PlayerData::HouseData& saved = *player->GetHouse("FirstHouse");
    // With this pet collected, Beagle is the next in line. A house that is not known has no next
    // pet, and the answer is empty.
    saved.GetPet("ShibaInu")->State = PlayerData::PetData::PetState::Collected;
    EXPECT_EQ(RestaurantPet::GetNextUnavailablePet("FirstHouse")->Id, "Beagle");
    EXPECT_FALSE(RestaurantPet::GetNextUnavailablePet("Nowhere"));

    // Neither of these two pets has been collected, so it is the order of rescue alone that shows
    // the one and hides the other.
    LoadScene(R"(<Object name="Waiting"><RestaurantPet houseId="FirstHouse" petId="Beagle"/></Object>
                 <Object name="Later"><RestaurantPet houseId="FirstHouse" petId="Bunny"/></Object>)");
    Step();
    EXPECT_TRUE(Find("Waiting").IsActive());
    EXPECT_FALSE(Find("Later").IsActive());
}
