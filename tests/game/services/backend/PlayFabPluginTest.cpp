/*
 * Plays through the life of an account against a local back end: login, queued writes, purchases,
 * reset, deletion and linking. Results are judged from the save in memory, from the calls in the
 * log and from what the back end itself holds. The tests first boot to the login choices, then
 * call Play, and touch the save after that. The accounts live in the data folder, so they outlast
 * Relaunch, which replaces the back end object. A second fixture adds another player's account,
 * for the cases where the session and the loaded save belong to different players.
 */
#include "game/services/backend/PlayFabPlugin.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "game/ads/TASPlugin.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/backend/SaveWrites.h"
#include "providers/backend/local/LocalBackEnd.h"
#include "providers/social/local/LocalSocialSignIn.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PlayerData::Profile;

/// The title screen, the configuration and the back end, with the local back end behind them.
class PlayFabPluginTest : public FoundationTest, public Owner {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        OpenBackEnd();
        AlertPop::OnAlertShowing.Subscribe(this, [this](std::string id) { alerts.push_back(std::move(id)); });
    }

    // The game quits while the back end still exists, because the running plugins use it; the base
    // fixture is taken down last.
    void TearDown() override {
        Quit();
        backEnd.reset();
        FoundationTest::TearDown();
    }

    // Opens the accounts from the data folder, so calling it again after a reset gives a new back
    // end with the accounts of the one before.
    void OpenBackEnd() {
        backEnd.emplace(std::make_unique<AccountDatabase>(dataFolder.Path()));
        BackEnd::Use(*backEnd);
    }

    void Relaunch() {
        Quit();
        backEnd.reset();
        Launch();
        OpenBackEnd();
        // Removing the handler before adding it keeps it single, whether or not quitting dropped
        // it; with two, one alert would be recorded twice.
        AlertPop::OnAlertShowing.Unsubscribe(this);
        AlertPop::OnAlertShowing.Subscribe(this, [this](std::string id) { alerts.push_back(std::move(id)); });
    }

    /// Boots to the login choices.
    void BootToTitle() {
        Boot("plugins/ConfigPlugin, plugins/PlayFabPlugin, plugins/AnalyticSystem");
        // The plugin has to exist before its event can be subscribed to, hence two waits: one for
        // the plugin, one for the offer.
        ASSERT_TRUE(StepUntil([] { return PluginManager::GetPlugin<PlayFabPlugin>() != nullptr; }));
        bool offered = false;
        Plugin().ShowLoginOptionsEvent.Subscribe(this, [&offered] { offered = true; });
        ASSERT_TRUE(StepUntil([&] { return offered; }));
        // The handler writes to a local variable of this method, so it must be gone before the
        // method returns.
        Plugin().ShowLoginOptionsEvent.Unsubscribe(this);
    }

    /// What the title screen's Play does.
    void Play() {
        Plugin().Login();
        ASSERT_TRUE(StepUntil([] { return PluginManager::Progress() == 1; }));
    }

    static PlayFabPlugin& Plugin() { return *PluginManager::GetPlugin<PlayFabPlugin>(); }
    static Profile& Save() { return *Profile::Instance(); }

    /// The calls sent to the back end since the test began, without their bodies, from the `from`th on.
    std::vector<std::string> Calls(std::size_t from = 0) const {
        std::vector<std::string> calls;
        // Keeps what follows the ten characters of "Back end: ", which includes the body where the
        // log has one, as in "GetTime {}". Lines that tell of a failure share the prefix and are
        // left out, so a failed call counts once.
        for (const std::string& line : log.Lines("Back end: ")) {
            if (line.find(" failed: ") == std::string::npos) {
                calls.push_back(line.substr(line.find("Back end: ") + 10));
            }
        }
        // The smaller of the two numbers keeps the erase inside the list: from 12 with 9 calls
        // erases all nine and gives an empty result.
        calls.erase(calls.begin(), calls.begin() + std::min(from, calls.size()));
        return calls;
    }

    /// What the back end holds under a key of the player's data.
    std::string Stored(const std::string& key) {
        // Logs in by the device id straight at the back end, not through the plugin, so the
        // plugin's own session plays no part. The answer therefore belongs to whichever account
        // the device login leads to.
        const std::string ticket =
            Json::Parse<LoginResult>(
                backEnd
                    ->SendAndWait({.name = "LoginWithCustomID",
                                   .body = Json::ToText(LoginRequest{.CustomId = Device::UniqueId()})})
                    .body)
                ->SessionTicket;
        const CombinedInfoRequest request{{.GetUserData = true}};
        const BackEndAnswer answer = backEnd->SendAndWait(
            {.name = "GetPlayerCombinedInfo", .body = Json::ToText(request), .sessionTicket = ticket});
        const auto data = Json::Parse<CombinedInfoResult>(answer.body)->InfoResultPayload.UserData;
        // A missing key gives "(none)", which a test can tell apart from a key that holds an empty
        // value.
        return data.contains(key) ? data.at(key).Value : "(none)";
    }

    std::optional<LocalBackEnd> backEnd;
    std::vector<std::string> alerts;
    /// Analytics events, with their values.
    std::vector<std::string> reported;
};

TEST_F(PlayFabPluginTest, PlayCreatesTheAccountAndARelaunchFindsItAsItWasLeft) {
    BootToTitle();
    EXPECT_EQ(Plugin().InitialPlayFabId(), "");
    Play();
    std::vector<std::string> calls = Calls();
    // Just the first nine calls are compared. Taking the smaller size stops resize from padding a
    // shorter list with empty strings, which would blur the failure message.
    calls.resize(std::min<std::size_t>(calls.size(), 9));
    EXPECT_THAT(calls, ElementsAre("LoginWithCustomID", "LoginWithCustomID", testing::StartsWith("ExecuteCloudScript"),
                                   "GetCatalogItems {}", testing::StartsWith("GetStoreItems"),
                                   testing::StartsWith("GetStoreItems"), testing::StartsWith("GetStoreItems"),
                                   "GetTime {}", testing::StartsWith("GetPlayerCombinedInfo")));
    const std::string player = Save().PFID();
    EXPECT_EQ(Save().Lives(), 5);
    EXPECT_EQ(Save().PremiumMoney(), 100);
    EXPECT_EQ(Save().LivesRechargeTime(), 1800);

    Save().AwardPremiumMoney(5);
    Save().SetTutorialComplete("basicGameplay");
    Save().SaveTutorials();
    Save().SetRatingAttempted();
    // From 5 lives this leaves 3, and the 5 coins awarded above bring 100 to 105; the relaunch
    // must find both numbers again.
    Save().SubtractLives(2);
    ASSERT_TRUE(StepUntil([] { return Save().Lives() == 3; }));
    // Gives the writes time to reach the back end before the relaunch drops the game and its
    // queue.
    Wait(1);
    EXPECT_EQ(Save().PremiumMoney(), 105);

    Relaunch();
    BootToTitle();
    EXPECT_EQ(Plugin().InitialPlayFabId(), player);
    // Booting to the title has already logged in, so the calls are counted here to see what Play
    // alone sends: it begins with the catalogue, with no login and no set-up script.
    const std::size_t sent = Calls().size();
    Play();
    // The stored login is used, and the profile is not set up again.
    EXPECT_EQ(Calls(sent).front(), "GetCatalogItems {}");
    EXPECT_EQ(Save().PFID(), player);
    EXPECT_EQ(Save().PremiumMoney(), 105);
    EXPECT_EQ(Save().Lives(), 3);
    EXPECT_TRUE(Save().IsTutorialComplete("basicGameplay"));
    EXPECT_TRUE(Save().RatingAttempted());
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(PlayFabPluginTest, ALostSessionReplaysTheQueuedWritesOnceAndInOrder) {
    BootToTitle();
    Play();
    Wait(1);
    const std::size_t sent = Calls().size();
    // The save stays loaded while the session goes, so the three writes below have nothing to
    // travel on until a new login.
    Plugin().LogOut();
    Save().UpdateUserDataEvent.Raise("note", "1");
    Save().UpdateMultiUserDataEvent.Raise({{"note", "2"}, {"other", "x"}});
    Save().UpdateUserDataEvent.Raise("note", "3");
    Wait(1);
    // One login serves all three writes, and they are not merged: the note passes through 1, 2 and
    // 3, and the last one stands.
    EXPECT_THAT(Calls(sent),
                ElementsAre("LoginWithCustomID", R"(UpdateUserData {"Data":{"note":"1"},"Permission":"Private"})",
                            R"(UpdateUserData {"Data":{"note":"2","other":"x"},"Permission":"Private"})",
                            R"(UpdateUserData {"Data":{"note":"3"},"Permission":"Private"})"));
    EXPECT_EQ(Stored("note"), "3");

    // A failed login keeps the queue for the next one.
    PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
        this, [this](const std::string& name, const AnalyticParameters& values) {
            reported.push_back(name + " " + values.ToJson());
        });
    // The fault meets the login that note 4 brings on. The login brought on by note 5 gets through
    // and carries both.
    backEnd->Line().Disturb("LoginWithCustomID", {.httpStatus = 503});
    Plugin().LogOut();
    Save().UpdateUserDataEvent.Raise("note", "4");
    Wait(1);
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
    EXPECT_THAT(alerts, ElementsAre(testing::StartsWith("pferror_")));
    EXPECT_THAT(reported, ElementsAre(R"(PLAYFAB.ERROR {"errorCode":"ServiceUnavailable_LoginWithCustomID"})"));
    Save().UpdateUserDataEvent.Raise("note", "5");
    Wait(1);
    EXPECT_EQ(Stored("note"), "5");
    // Note 4 was held over the failed login and then sent once, neither lost nor repeated.
    EXPECT_EQ(log.Lines(R"({"Data":{"note":"4"})").size(), 1u);
}

TEST_F(PlayFabPluginTest, ALoginAsTheSamePlayerAlsoSendsWhatWaitedForIt) {
    BootToTitle();
    Play();
    Wait(1);
    Plugin().LogOut();
    bool answered = false;
    // The login is under way before the write is raised, and the calls are counted after it was
    // sent. The write must therefore join this login instead of starting a second one.
    Plugin().InitialLoginWithDeviceId(false, {this, [&answered](bool success) { answered = success; }});
    const std::size_t sent = Calls().size();
    Save().UpdateUserDataEvent.Raise("note", "queued");
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    Wait(1);
    EXPECT_THAT(Calls(sent), ElementsAre(R"(UpdateUserData {"Data":{"note":"queued"},"Permission":"Private"})"));
}

TEST_F(PlayFabPluginTest, AnInternalErrorNeitherLocksTheLivesNorTheAdCallers) {
    BootToTitle();
    Play();
    backEnd->Line().Disturb("GetUserInventory", {.httpStatus = 500});
    Plugin().FetchLives();
    EXPECT_TRUE(Plugin().FetchingLives());
    Wait(1);
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
    // The mark of a fetch in progress outlasts the failed answer: it still stands after one second
    // and is gone by five and a half. Code that waits for it is thus held up for a while, but not
    // for good.
    EXPECT_TRUE(Plugin().FetchingLives());
    Wait(4.5f);
    EXPECT_FALSE(Plugin().FetchingLives());

    backEnd->Line().Disturb("AdWatched", {.httpStatus = 500});
    std::optional<AdWatchedReturn> result;
    // The callback must come even when the call fails, with success false and the balance still at
    // 100; otherwise whoever showed the ad would wait for ever.
    Save().AdWatched({{"rewards", R"({"PM":5})"}},
                     {this, [&result](const AdWatchedReturn& answer) { result = answer; }});
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
    EXPECT_FALSE(result->success);
    EXPECT_EQ(Save().PremiumMoney(), 100);
    EXPECT_THAT(alerts, IsEmpty());

    // Without a fault the ad pays, and the save takes the balances that the back end answers.
    result.reset();
    Save().AdWatched({{"rewards", R"({"PM":5})"}},
                     {this, [&result](const AdWatchedReturn& answer) { result = answer; }});
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->success);
    EXPECT_EQ(Save().PremiumMoney(), 105);
    EXPECT_EQ(Save().AdsViewed(), 1);
}

TEST_F(PlayFabPluginTest, ThePlayersItemsComeAndGoThroughTheBackEnd) {
    BootToTitle();
    Play();
    bool bought = false;
    const StoreItem& pack = *StoreItemRepo::Instance()->GetStoreItem("BoostPack_Popsicle");
    Save().PurchaseStoreItemWithVirtualCurrency(pack, "PM", {this, [&bought] { bought = true; }}, {});
    ASSERT_TRUE(StepUntil([&] { return bought; }));
    const InventoryItem* popsicles = Save().GetInventoryItem("Boost_Popsicle");
    // Asserted, not just expected, because the lines below read through the pointer.
    ASSERT_TRUE(popsicles);
    // The refreshed balance is in the save by the time the purchase counts as done.
    EXPECT_EQ(Save().PremiumMoney(), 100 - static_cast<int>(pack.GetPriceForCurrency("PM")->Price));
    // The number is copied, so that the check after consuming compares with the count from before
    // and does not read the item again.
    const int held = popsicles->Quantity;
    EXPECT_GT(held, 0);

    bool consumed = false;
    Save().ConsumeInventoryItem(*popsicles, 1, {this, [&consumed] { consumed = true; }});
    ASSERT_TRUE(StepUntil([&] { return consumed; }));
    EXPECT_EQ(Save().GetInventoryItem("Boost_Popsicle")->Quantity, held - 1);
}

} // namespace

namespace {

TEST_F(PlayFabPluginTest, AStoreItemThatAMenuHoldsOutlivesAReloadOfTheCatalogue) {
    BootToTitle();
    Play();
    // The address itself is the subject here: the same pointer must be found after the reload and
    // stay readable after the item has left the catalogue.
    StoreItem* pack = StoreItemRepo::Instance()->GetStoreItem("BoostPack_Popsicle");
    ASSERT_TRUE(pack);
    const std::uint32_t price = pack->GetPriceForCurrency("PM")->Price;

    // Loading the save again fetches the catalogue again; the item held from the first load is updated in place.
    const auto loads = [this] { return std::ranges::count(Calls(), std::string("GetCatalogItems {}")); };
    Plugin().ResetProfile();
    Play();
    // The progress may still be 1 from the first load, so the second catalogue call is asked for
    // as well.
    ASSERT_TRUE(StepUntil([&] { return loads() == 2 && PluginManager::Progress() == 1; }));
    // The time is requested after the catalogue and the stores, so a second request shows that the
    // reload has moved past both.
    ASSERT_TRUE(StepUntil([&] { return std::ranges::count(Calls(), std::string("GetTime {}")) == 2; }));
    EXPECT_EQ(StoreItemRepo::Instance()->GetStoreItem("BoostPack_Popsicle"), pack);
    EXPECT_EQ(pack->GetPriceForCurrency("PM")->Price, price);

    // A catalogue that no longer lists it leaves it readable where it is held, though no longer found.
    StoreItemRepo::Instance()->SetStoreItemsFromList({{.Id = "Other"}});
    EXPECT_FALSE(StoreItemRepo::Instance()->GetStoreItem("BoostPack_Popsicle"));
    EXPECT_EQ(pack->Id, "BoostPack_Popsicle");
    EXPECT_EQ(pack->GetPriceForCurrency("PM")->Price, price);
}

TEST_F(PlayFabPluginTest, StoresAreFiledWhereTheirDataSaysAndAskTheirOwnPrices) {
    // Boosters is filed under Sale because its metadata, a text holding JSON, names that store.
    // Bundle has its metadata as an object without such a name and keeps its own id.
    AddFile("backend/stores.json", R"([
        {"StoreId": "IAP", "Store": []},
        {"StoreId": "Boosters", "MarketingData": {"Metadata": "{\"OriginalStoreId\":\"Sale\"}"},
         "Store": [{"ItemId": "BoostPack_Popsicle", "VirtualCurrencyPrices": {"PM": 25}}]},
        {"StoreId": "Bundle", "MarketingData": {"Metadata": {"Other": 1}},
         "Store": [{"ItemId": "BoostPack_IceCream"}]}])");
    // The back end from SetUp was opened before the store file was written, so a new one is opened
    // to work with it.
    backEnd.reset();
    OpenBackEnd();
    BootToTitle();
    Play();
    const StoreItemRepo& repo = *StoreItemRepo::Instance();
    EXPECT_FALSE(repo.GetStoreItems("Boosters"));
    ASSERT_TRUE(repo.GetStoreItems("Sale"));
    EXPECT_THAT(*repo.GetStoreItems("Sale"), ElementsAre("BoostPack_Popsicle"));
    EXPECT_THAT(*repo.GetStoreItems("Bundle"), ElementsAre("BoostPack_IceCream"));

    StoreItem& pack = *StoreItemRepo::Instance()->GetStoreItem("BoostPack_Popsicle");
    const StoreItemPrice& price = *pack.GetPriceForCurrency("PM");
    // The store's entry sets 25, and the formatted text follows it. PlayFabPrice stays apart at
    // 30, a number that the store file does not contain.
    EXPECT_EQ(price.Price, 25u);
    EXPECT_EQ(price.PlayFabPrice, 30u);
    EXPECT_EQ(price.FormattedPrice, "25");
    EXPECT_EQ(pack.BundledStoreItems.at("Boost_Popsicle"), 3);
    EXPECT_EQ(pack.MainItem, "Boost_Popsicle");
    EXPECT_EQ(pack.Name, "Popsicle ×3");

    // The store's price is the one that the purchase pays.
    bool bought = false;
    Save().PurchaseStoreItemWithVirtualCurrency(pack, "PM", {this, [&bought] { bought = true; }}, {});
    ASSERT_TRUE(StepUntil([&] { return bought; }));
    // 100 less the store's 25 leaves 75; paying 30 would have left 70.
    EXPECT_EQ(Save().PremiumMoney(), 75);
}

} // namespace

namespace {

TEST_F(PlayFabPluginTest, DeletingTheAccountWipesThePlayersFilesButNotTheDevice) {
    BootToTitle();
    Play();
    const std::string player = Save().PFID();
    const std::string device = Device::UniqueId();
    // One file in a subfolder and one at the top show that the wipe reaches both levels.
    std::filesystem::create_directories(Folders::Persistent() / "cache");
    AtomicFile::Write(Folders::Persistent() / "cache" / "state.json", "{}");
    AtomicFile::Write(Folders::Persistent() / "notes.json", "{}");
    Preferences::SetInt("PlaySFX", 0);

    bool deleted = false;
    Save().DeleteAccount({this, [&deleted] { deleted = true; }}, {});
    ASSERT_TRUE(StepUntil([&] { return deleted; }));
    EXPECT_TRUE(std::filesystem::is_empty(Folders::Persistent()));
    EXPECT_FALSE(Preferences::HasKey("PlaySFX"));
    // The device keeps its id, yet the next Play must make a new player with the starting 100, so
    // the old account is really gone from the back end and not just from the disk.
    EXPECT_EQ(Device::UniqueId(), device);

    Relaunch();
    BootToTitle();
    EXPECT_EQ(Plugin().InitialPlayFabId(), "");
    Play();
    EXPECT_NE(Save().PFID(), player);
    EXPECT_EQ(Save().PremiumMoney(), 100);
}

} // namespace

namespace {

TEST_F(PlayFabPluginTest, ADamagedValueIsKeptAsideAndTheGameStartsWithItsDefault) {
    BootToTitle();
    Play();
    // Text where a number belongs. It is sent as an ordinary write and given a second to arrive,
    // so that the next launch loads it.
    Save().UpdateUserDataEvent.Raise("levelIndex", "seven");
    Wait(1);

    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        // The list belongs to the fixture and outlives Relaunch, so it is emptied to hold the
        // alerts of this launch alone.
        alerts.clear();
        BootToTitle();
        Play();
        EXPECT_EQ(Save().LevelIndex(), 0);
        // On the second launch levelIndex is already "0", and the copy must still be "seven": the
        // default may not overwrite what was put aside.
        EXPECT_EQ(Stored("levelIndex.damaged"), "seven");
        EXPECT_EQ(Stored("levelIndex"), "0");
        // Told once, and not again once the default has taken its place.
        const std::vector<std::string> told =
            launch == 0 ? std::vector<std::string>{"DamagedSave"} : std::vector<std::string>{};
        EXPECT_EQ(alerts, told);
    }
}

} // namespace

namespace {

TEST(CatalogConversionTest, ItemsTakeTheirPricesBundlesAndDataAndAdsGoToTheAdSystem) {
    const CatalogResult catalog{{
        {.ItemId = "Pack",
         .ItemClass = "itempack",
         .Tags = {"sale"},
         .RealCurrencyPrices = {{"RM", 199}},
         .VirtualCurrencyPrices = {{"PM", 50}},
         .Bundle = CatalogBundle{{"Boost_IceCream", "Boost_IceCream", "Boost_IceCream"}, {{"PM", 20}}},
         .CustomData = R"({"MainItem":"Boost_IceCream","SaleDiscount":30})"},
        {.ItemId = "ADC002", .ItemClass = "ad", .DisplayName = "Free hats"},
        {.ItemId = "Odd", .ItemClass = "boost", .CustomData = "{not json"},
    }};
    // The pending campaigns are shared by the whole process and may hold some from before, so the
    // test checks for one more and not for a fixed number.
    const std::size_t campaigns = TASPlugin::PendingCampaigns().size();
    const std::vector<StoreItem> items = PlayFabPlugin::ConvertPFCatalogItemsToList(catalog);
    // Three entries give two items, because the one of class "ad" becomes a campaign instead.
    ASSERT_EQ(items.size(), 2u);
    const StoreItem& pack = items[0];
    ASSERT_EQ(pack.Prices.size(), 2u);
    EXPECT_EQ(pack.Prices[0].Currency, "RM");
    EXPECT_EQ(pack.Prices[1].FormattedPrice, "50");
    EXPECT_TRUE(pack.IsBundle);
    // A bundle lists an item once per piece, so the same id three times becomes a count of 3,
    // which is also the amount to award.
    EXPECT_EQ(pack.BundledStoreItems.at("Boost_IceCream"), 3);
    EXPECT_EQ(pack.BundledCurrencies.at("PM"), 20);
    EXPECT_EQ(pack.SaleDiscount, 30);
    EXPECT_EQ(pack.MinLevel, 0);
    EXPECT_EQ(pack.GetAmountToAward(), 3);
    // Custom data that cannot be parsed does not cost the item its place in the list.
    EXPECT_EQ(items[1].Id, "Odd");
    ASSERT_EQ(TASPlugin::PendingCampaigns().size(), campaigns + 1);
    EXPECT_EQ(TASPlugin::PendingCampaigns().back().Name, "Free hats");
}

} // namespace

namespace {

// Must be the id of the second account in the content, since the tests compare the session and the
// save with it.
constexpr const char* SeededPlayer = "5EED0000ROBIN001";

/// The content's second account, on another device, with its Facebook and Apple logins.
class PlayFabPluginLinkingTest : public PlayFabPluginTest {
protected:
    static std::string RobinsAppleToken() {
        return LocalSocialSignIn::IssueToken(SocialNetwork::Apple, {"000101.robin.baker", "Robin Baker"},
                                             DeviceClock::UtcNow());
    }

    /// Takes the session to the second account, as a social login flow does while a save is loaded.
    void LogInAsRobin() {
        // Empty until the callback runs, which keeps "no answer yet" apart from a refused login.
        std::optional<bool> answered;
        Plugin().InitialLoginWithAppleIdentityToken(
            RobinsAppleToken(), false, {this, [&answered](bool success, const BackEndError&) { answered = success; }});
        ASSERT_TRUE(StepUntil([&] { return answered.has_value(); }));
        ASSERT_TRUE(*answered);
        ASSERT_EQ(Plugin().SessionPlayFabId(), SeededPlayer);
    }

    // Reads the second account through a login request of its own, apart from the plugin's
    // session. Comparing the text from before and after shows whether a write went to the wrong
    // player.
    std::string RobinsHoldings() {
        return AccountHoldings(*backEnd, {.name = "LoginWithApple",
                                          .body = Json::ToText(LoginRequest{.IdentityToken = RobinsAppleToken()})});
    }

    /// Plays, and buys a popsicle for the save to use.
    void PlayWithAPopsicle() {
        BootToTitle();
        Play();
        Save().AwardItems({"Boost_Popsicle"});
        // The item alone is not enough: the wait goes on until it also has its instance id.
        ASSERT_TRUE(StepUntil([] {
            const InventoryItem* popsicle = Save().GetInventoryItem("Boost_Popsicle");
            return popsicle && !popsicle->ItemInstanceId.empty();
        }));
    }
};

TEST_F(PlayFabPluginLinkingTest, WhileTheSessionIsAnotherPlayersTheSavesWritesWaitForTheSavesOwn) {
    PlayWithAPopsicle();
    const std::string mine = Save().PFID();
    const std::string robins = RobinsHoldings();
    LogInAsRobin();
    EXPECT_FALSE(Plugin().IsSessionOfSave());
    const std::size_t sent = Calls().size();
    WriteEverything(Save());
    std::optional<DateTime> serverTime;
    // Reading the time is tied to no account, so it must be answered while the save's writes are
    // held back.
    Plugin().VerifyServerTime({this, [&serverTime](const TimeResult& time) { serverTime = time.Time; }}, {});
    Wait(1);
    EXPECT_THAT(WritesAmong(Calls(sent)), IsEmpty());
    EXPECT_TRUE(serverTime) << "the clock belongs to nobody";
    EXPECT_EQ(RobinsHoldings(), robins);

    // Once the flow gives up the other session, the next login is the save's, and what waited goes there.
    Plugin().LogOut();
    Save().UpdateUserDataEvent.Raise("note", "after");
    Wait(1);
    EXPECT_TRUE(Plugin().IsSessionOfSave());
    EXPECT_EQ(Plugin().SessionPlayFabId(), mine);
    // The thirteen are the note raised just above together with the writes that had been waiting
    // since WriteEverything.
    EXPECT_EQ(WritesAmong(Calls(sent)).size(), 13u);
    EXPECT_EQ(Stored("maxLevelBeat"), "99");
    EXPECT_EQ(Stored("note"), "after");
    EXPECT_EQ(RobinsHoldings(), robins);
}

TEST_F(PlayFabPluginLinkingTest, AResetDropsTheWritesAndTheDeletionThatWaitedForAnotherSession) {
    PlayWithAPopsicle();
    const std::string mine = Save().PFID();
    const std::string robins = RobinsHoldings();
    LogInAsRobin();
    const std::size_t sent = Calls().size();
    WriteEverything(Save());
    bool answered = false;
    // Both outcomes set the same flag, so finding it false at the end proves that neither callback
    // ran: the deletion was dropped, not answered as failed.
    Save().DeleteAccount({this, [&answered] { answered = true; }}, {this, [&answered] { answered = true; }});
    Wait(1);
    States().ResetGame();
    // Seeing the old save gone first keeps the next wait from being met before the reset has
    // happened.
    ASSERT_TRUE(StepUntil([] { return !Profile::Instance(); }));
    ASSERT_TRUE(StepUntil([&mine] {
        // The plugin can be absent for some frames during the restart, so it is looked up anew and
        // checked on each step.
        const Ref<PlayFabPlugin> playFab = PluginManager::GetPlugin<PlayFabPlugin>();
        return playFab && playFab->InitialPlayFabId() == mine;
    }));
    Play();
    Wait(1);
    EXPECT_THAT(WritesAmong(Calls(sent)), IsEmpty());
    EXPECT_FALSE(answered);
    EXPECT_EQ(Save().PFID(), mine);
    EXPECT_NE(Stored("maxLevelBeat"), "99");
    EXPECT_EQ(RobinsHoldings(), robins);
}

TEST_F(PlayFabPluginLinkingTest, ADeletionWhoseLoginFailsInternallyEndsAsFailed) {
    BootToTitle();
    Play();
    Plugin().LogOut();
    // Without a session the deletion needs a login first, and that login is the one made to fail.
    backEnd->Line().Disturb("LoginWithCustomID", {.httpStatus = 500});
    std::optional<bool> deleted;
    Save().DeleteAccount({this, [&deleted] { deleted = true; }}, {this, [&deleted] { deleted = false; }});
    ASSERT_TRUE(StepUntil([&] { return deleted.has_value(); }));
    EXPECT_FALSE(*deleted);
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
    // Nothing was wiped, and the next try deletes.
    EXPECT_TRUE(Profile::Instance());
    Save().DeleteAccount({this, [&deleted] { deleted = true; }}, {this, [&deleted] { deleted = false; }});
    // The variable still holds false from the first try, so the wait is for the value to turn
    // true; asking whether it has a value would end at once.
    ASSERT_TRUE(StepUntil([&] { return *deleted; }));
}

TEST_F(PlayFabPluginLinkingTest, LoggingOutForgetsTheSocialLoginThatPlayWouldHaveLoaded) {
    BootToTitle();
    LogInAsRobin();
    EXPECT_EQ(Plugin().InitialPlayFabId(), SeededPlayer);
    // No save is loaded yet, so the social login decides which player Play would load. Logging out
    // clears that choice, and Play falls back to another player.
    Plugin().LogOut();
    EXPECT_EQ(Plugin().InitialPlayFabId(), "");
    EXPECT_FALSE(Plugin().IsLoggedIn());
    Play();
    EXPECT_NE(Save().PFID(), SeededPlayer);
}

TEST_F(PlayFabPluginLinkingTest, AFacebookLookUpThatFailsInternallyStillEndsItsFlow) {
    BootToTitle();
    Play();
    struct Case {
        int httpStatus;
        bool endsHere;
        bool alerts;
    };
    // With 500 the caller's failure callback runs and no alert is shown. With 503 it is the other
    // way round: an alert appears and the callback stays silent.
    for (const auto& [httpStatus, endsHere, alerted] : {Case{500, true, false}, Case{503, false, true}}) {
        alerts.clear();
        backEnd->Line().Disturb("GetPlayFabIDsFromFacebookIDs", {.httpStatus = httpStatus});
        bool failed = false;
        Plugin().GetPlayFabIdFromFacebookId("100000000000101", {}, {this, [&failed] { failed = true; }});
        Wait(1);
        EXPECT_TRUE(log.TakeError("SERVER ERROR"));
        EXPECT_EQ(failed, endsHere) << httpStatus;
        EXPECT_EQ(!alerts.empty(), alerted) << httpStatus;
    }
    // An id that no player has linked is still a successful look-up, answered with an empty player
    // id and not through the failure callback.
    for (const auto& [facebookId, player] :
         {std::pair{"100000000000101", SeededPlayer}, std::pair{"100000000000999", ""}}) {
        std::optional<std::string> found;
        Plugin().GetPlayFabIdFromFacebookId(facebookId, {this, [&found](const std::string& id) { found = id; }}, {});
        ASSERT_TRUE(StepUntil([&] { return found.has_value(); }));
        EXPECT_EQ(*found, player);
    }
}

TEST_F(PlayFabPluginLinkingTest, ALinkAnswersInThePlayersWordsAndMovesTheLogin) {
    BootToTitle();
    Play();
    const auto link = [this](const std::string& token) {
        std::optional<std::pair<bool, std::string>> answer;
        Plugin().LinkApple(token,
                           {this, [&answer](bool linked, const std::string& error) { answer.emplace(linked, error); }});
        // An expectation and not an assertion, as the lambda has to return a value; without an
        // answer it gives a pair that matches no expected one.
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::pair{false, "(no answer)"});
    };
    EXPECT_EQ(link("forged.0000"), std::pair(false, Utils::Localize("Apple_LinkFailedInvalidToken")));
    EXPECT_EQ(link(RobinsAppleToken()), std::pair(true, std::string()));
    std::optional<std::pair<bool, std::string>> answer;
    const Callback<bool, const std::string&> keep{
        this, [&answer](bool linked, const std::string& error) { answer.emplace(linked, error); }};
    Plugin().LinkFacebookAccount("forged.0000", keep);
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    // The exchange empties the variable while reading it, so the next wait cannot end on this old
    // answer.
    EXPECT_EQ(*std::exchange(answer, {}), std::pair(false, Utils::Localize("Facebook_LinkFailedInvalidToken")));
    Plugin().UnlinkFacebookAccount(keep);
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::pair(false, std::string("Facebook was not linked to this profile.")));
    std::optional<bool> answered;
    Plugin().InitialLoginWithAppleIdentityToken(
        RobinsAppleToken(), false, {this, [&answered](bool success, const BackEndError&) { answered = success; }});
    ASSERT_TRUE(StepUntil([&] { return answered.has_value(); }));
    // The Apple login led to the second account before the link. It now leads to the player of the
    // loaded save, which shows that linking moved it.
    EXPECT_EQ(Plugin().InitialPlayFabId(), Save().PFID());
}

} // namespace
