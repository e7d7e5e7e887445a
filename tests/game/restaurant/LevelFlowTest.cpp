#include "drive/Sight.h"
#include "engine/core/Routine.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/restaurant/customers/CustomerQueue.h"
#include "game/restaurant/hud/RestaurantUITopBar.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

using PlayerData::Profile;

namespace {

/// The first kitchen's levels, by their global index.
constexpr int ScriptedLevel = 0;
[[maybe_unused]] constexpr int UntimedDishesLevel = 1;
[[maybe_unused]] constexpr int TimedMoneyLevel = 2;

constexpr int StartingLives = 5;
constexpr int StartingHats = 100;

/// Keeps the player's balances as a back end would, and answers each request in the frame after it. What it holds
/// is what reached it.
struct TestBackEnd final : Owner {
    explicit TestBackEnd(Profile& player) {
        player.SubtractLivesEvent.Subscribe(
            this, [this](int n, Callback<> done, Callback<>) { Answer([this, n] { Lives(lives - n); }, done); });
        player.AwardLivesEvent.Subscribe(
            this, [this](int n, Callback<> done, Callback<>) { Answer([this, n] { Lives(lives + n); }, done); });
        player.AwardPremiumMoneyEvent.Subscribe(
            this, [this](int n, Callback<> done, Callback<>) { Answer([this, n] { Hats(hats + n); }, done); });
        player.ConsumeInventoryItemEvent.Subscribe(
            this, [this](const InventoryItem& item, int uses, Callback<> done, Callback<>) {
                ++consumed[item.Id];
                Answer([this, id = item.Id, uses] { Items(id, items[id] - uses); }, done);
            });
        player.AwardItemsEvent.Subscribe(this,
                                         [this](const std::vector<std::string>& ids, Callback<> done, Callback<>) {
                                             Answer(
                                                 [this, ids] {
                                                     for (const std::string& id : ids) {
                                                         Items(id, items[id] + 1);
                                                     }
                                                 },
                                                 done);
                                         });
        player.PurchaseStoreItemWithVirtualCurrencyEvent.Subscribe(
            this, [this](const StoreItem& item, const std::string& currency, Callback<> done, Callback<>) {
                Answer(
                    [this, id = item.Id, price = int(item.GetPriceForCurrency(currency)->Price)] {
                        Hats(hats - price);
                        Items(id, items[id] + 1);
                    },
                    done);
            });
        player.UpdateMultiUserDataEvent.Subscribe(this, [this](const PlayerData::UserDataUpdate& update) {
            for (const auto& [key, text] : update) {
                userData[key] = text;
            }
        });
        Lives(StartingLives);
        Hats(StartingHats);
    }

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
    void Items(const std::string& id, int count) {
        items[id] = count;
        InventoryItem item = *Profile::Instance()->GetInventoryItem(id);
        item.Quantity = count;
        Profile::Instance()->SetInventoryFromList({item});
    }

    int lives = 0;
    int hats = 0;
    std::map<std::string, int> items;
    std::map<std::string, int> consumed;
    std::map<std::string, std::string> userData;
};

/// Plays rounds of the first kitchen's levels at a counter without machines, where the test hands over the dishes
/// that a cook would have made; all else goes through taps.
class LevelFlow : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // The test counter ships with the tests, not in a bundle.
        AddFile("assets/states/Restaurant.xml", R"(<RestaurantState uiScenes="RestaurantHud"/>)");
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem");
        ConfigPlugin::Current()->SetVariant("FirstHouse", 0, "Test");
        player = std::make_unique<Profile>("tester");
        backEnd.emplace(*player);
        StoreItemRepo::Instance()->SetStoreItemsFromList({
            Sold("Boost_MoreTime", 15),
            Sold("Boost_MoreCustomers", 15),
            Sold("Boost_SecondChance", 20),
            Sold("Boost_BurnProofer", 15),
            Sold("Boost_PriceDoubler", 20),
            Sold("Boost_TimeFreeze", 20),
        });
        RestaurantRoundInfo::Create();
        Step(2);
    }

    void TearDown() override {
        backEnd.reset();
        player.reset();
        FoundationTest::TearDown();
    }

    static StoreItem Sold(std::string id, std::uint32_t hats) {
        return {.Id = std::move(id),
                .Prices = {{.Currency = "PM", .Price = hats, .FormattedPrice = std::to_string(hats)}}};
    }

    static Restaurant& Kitchen() { return *Scenes::FindComponent<Restaurant>(); }
    static RestaurantLevelRunner& Runner() { return *Kitchen().LevelRunner(); }
    static RestaurantRoundInfo& Round() { return *RestaurantRoundInfo::Instance(); }

    void Award(const std::vector<std::string>& items) {
        player->AwardItems(items);
        Step(2);
    }

    /// Opens a level of the test counter, up to its start menu.
    void Enter(int levelIndex) {
        Round().SetRoundInfo(levelIndex);
        States().SwitchStateTo<RestaurantState>(GameState::AbstractGameState::LoadingModeType::Normal);
        Until("LevelStartMenu/Play");
    }

    void Until(std::string_view name) {
        ASSERT_TRUE(StepUntil([name] { return bool(Sight::Find(name)); }, 30)) << name;
    }

    void TapWhenIn(std::string_view name) {
        Until(name);
        Wait(0.5f);
        Tap(name);
        Step(2);
    }

    /// Serves every waiting customer all that they want, as fast as a cook would.
    static void ServeEveryone() {
        for (const Ref<Customer>& customer : Kitchen().GetCustomerQueue()->GetActiveCustomers()) {
            for (const std::vector<std::string>& dish : customer->WantedDishes()) {
                Kitchen().ServeDish(dish, MachineCategory::Dish, nullptr);
            }
        }
    }

    void ServeUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(StepUntil(
            [&] {
                ServeEveryone();
                return done();
            },
            300));
    }

    void Play() {
        TapWhenIn("LevelStartMenu/Play");
        ASSERT_TRUE(StepUntil([] { return Kitchen().HasStarted(); }));
        Step(2);
    }

    void BackInTheSanctuary() {
        ASSERT_TRUE(StepUntil(
            [] {
                return States().CurrentState() == States().GetGameState<SanctuaryState>() &&
                       States().CurrentState()->Initialized();
            },
            30));
    }

    std::unique_ptr<Profile> player;
    std::optional<TestBackEnd> backEnd;
};

} // namespace

TEST_F(LevelFlow, AWonLevelGivesItsLifeBackAndAHatAndOpensTheNext) {
    Enter(ScriptedLevel);
    EXPECT_TRUE(Sight::Find("LevelStartMenu/Blocker"));
    Wait(2);
    EXPECT_EQ(Kitchen().LevelTimeSource()->Milliseconds(), 0) << "the clock waits for Play";
    Play();
    EXPECT_EQ(backEnd->lives, StartingLives - 1);

    ServeUntil([] { return Runner().IsWon(); });
    TapWhenIn("LevelWinMenu/Accept");
    BackInTheSanctuary();
    EXPECT_EQ(backEnd->lives, StartingLives);
    EXPECT_EQ(backEnd->hats, StartingHats + 1);
    EXPECT_EQ(backEnd->userData["levelIndex"], std::to_string(ScriptedLevel + 1));
    EXPECT_EQ(Round().LastPlayedCompleteState, RestaurantRoundInfo::LevelCompleteState::Win);
}
