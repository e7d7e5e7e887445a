/*
 * Sends JSON requests straight to a LocalServer backed by an account database in a temporary
 * folder, then tests that database's file on its own. In the server fixture, Send adds the held
 * session ticket and the test's clock; Call and Refusal put typed requests through Send, and
 * Script and LogIn go through Call. LogIn must come before calls that need a session, because it
 * stores the ticket that later requests carry. Time stands still until a test assigns now. The
 * second fixture opens AccountDatabase without a server, to see which files it refuses and that it
 * leaves their bytes alone.
 */
#include "providers/backend/local/LocalServer.h"

#include "engine/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::HasSubstr;

namespace {

const DateTime Start(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);

CatalogItem Item(std::string id, CurrencyAmounts prices = {}, std::optional<CatalogBundle> bundle = {}) {
    return {.ItemId = std::move(id), .VirtualCurrencyPrices = std::move(prices), .Bundle = std::move(bundle)};
}

// PopsiclePack costs 25 PM in the catalogue but 20 in the Boosters store, so a test can tell the
// two prices apart. Mega nests that pack in a second bundle and adds 2 LV: fully unpacked, it
// gives two Boost_Popsicle, one Boost_IceCream and 2 LV.
TitleContent Content() {
    return {.catalog = {Item("Boost_Popsicle", {{"PM", 10}}), Item("Boost_IceCream"),
                        Item("PopsiclePack", {{"PM", 25}}, CatalogBundle{{"Boost_Popsicle", "Boost_Popsicle"}}),
                        Item("Mega", {{"PM", 95}}, CatalogBundle{{"PopsiclePack", "Boost_IceCream"}, {{"LV", 2}}})},
            .stores = {{.StoreId = "Boosters",
                        .Store = {{.ItemId = "PopsiclePack", .VirtualCurrencyPrices = {{"PM", 20}}}}}},
            .titleData = {{"starterPackTime", "48"}}};
}

class LocalServerTest : public testing::Test {
protected:
    void SetUp() override { Open(); }

    // The arguments are built before emplace destroys the server it replaces. A test that reopens
    // must therefore reset server first, or the old database still holds the folder and the new
    // one is turned away.
    void Open() { server.emplace(std::make_unique<AccountDatabase>(folder.Path()), Content()); }

    BackEndAnswer Send(std::string name, std::string body = "{}") {
        return server->Handle({std::move(name), std::move(body), ticket, "LOCAL"}, now);
    }

    template <class Result = NoFields, class Request>
    Result Call(std::string name, const Request& request) {
        const BackEndAnswer answer = Send(std::move(name), Json::ToText(request));
        // The streamed text is evaluated only when the check fails, so the error is dereferenced
        // only when there is one.
        EXPECT_FALSE(answer.error) << answer.error->ToString();
        // After a refusal, or a body that does not parse, the caller goes on with a default
        // Result.
        return answer.error ? Result() : Json::Parse<Result>(answer.body).value_or(Result());
    }

    /// The error's name, or "" when the call was carried out.
    template <class Request>
    std::string Refusal(std::string name, const Request& request) {
        const BackEndAnswer answer = Send(std::move(name), Json::ToText(request));
        return answer.error ? answer.error->name : "";
    }

    // The parameter goes in as JSON text and the script's result comes back as JSON text, so tests
    // compare it with literals such as {"Balance":5,"Currency":"LV"}.
    template <class Parameter>
    std::string Script(const std::string& script, const Parameter& parameter) {
        return Call<CloudScriptResult>("ExecuteCloudScript", CloudScriptRequest{script, {Json::ToText(parameter)}})
            .FunctionResult.text;
    }

    // Each login replaces the held ticket, so a test that needs an earlier session must copy it
    // first. With create false, an unknown device is refused and fails the test, which is how a
    // test shows that the account was already stored.
    LoginResult LogIn(bool create = true) {
        LoginResult login = Call<LoginResult>(
            "LoginWithCustomID", LoginRequest{.CustomId = "device-1",
                                              .CreateAccount = create,
                                              .InfoRequestParameters = InfoRequest{.GetUserVirtualCurrency = true}});
        ticket = login.SessionTicket;
        return login;
    }

    InventoryResult Inventory() { return Call<InventoryResult>("GetUserInventory", NoFields()); }

    void Lose(int lives) { Script("SubtractPremiumCurrency", ChangePremiumMoneyRequest{lives, "LV"}); }

    // Declared before server and so destroyed after it: the database is closed while its folder
    // object still exists.
    TemporaryFolder folder;
    std::optional<LocalServer> server;
    std::string ticket;
    DateTime now = Start;
};

TEST_F(LocalServerTest, ANewAccountIsSetUpOnceAndKeptAcrossRestarts) {
    EXPECT_EQ(Refusal("LoginWithCustomID", LoginRequest{.CustomId = "device-1"}), "AccountNotFound");
    const LoginResult first = LogIn();
    EXPECT_EQ(first.InfoResultPayload.UserVirtualCurrency, (CurrencyAmounts{{"LV", 5}, {"PM", 100}}));

    Script("SetupNewProfile", SetupNewProfileRequest{7});
    now = Start.AddSeconds(60);
    // The second setup comes a minute later with another version. firstLaunch must stay at Start,
    // while the read-only saveVersion moves from 7 to 8.
    Script("SetupNewProfile", SetupNewProfileRequest{8});
    Call("UpdateUserData", UpdateUserDataRequest{{{"levelIndex", "3"}, {"saveVersion", "99"}}});

    server.reset();
    Open();
    const LoginResult again = LogIn(false);
    EXPECT_EQ(again.PlayFabId, first.PlayFabId);
    const PlayerInfo info =
        Call<CombinedInfoResult>(
            "GetPlayerCombinedInfo",
            CombinedInfoRequest{{.GetUserData = true, .GetUserReadOnlyData = true, .GetTitleData = true}})
            .InfoResultPayload;
    EXPECT_EQ(info.UserData.at("firstLaunch").Value, Json::ToText(Start));
    EXPECT_EQ(info.UserData.at("levelIndex").Value, "3");
    // What the player writes cannot pass for what only the back end may write.
    EXPECT_EQ(info.UserReadOnlyData.at("saveVersion").Value, "8");
    EXPECT_EQ(info.TitleData.at("starterPackTime"), "48");
}

TEST_F(LocalServerTest, EveryCallButALoginNeedsASessionOfAPlayerThatStillExists) {
    const BackEndAnswer answer = Send("GetUserInventory");
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(answer.error->name, "NotAuthenticated");
    EXPECT_EQ(answer.error->httpStatus, 401);
    EXPECT_EQ(answer.error->path, "/Client/GetUserInventory");
    EXPECT_NE(answer.error->code, 0);
    ticket = "forged";
    EXPECT_EQ(Send("GetTime").error->name, "NotAuthenticated");

    // The sessions of a deleted player end with it.
    LogIn();
    // Two logins of one device give two sessions. The deletion is sent with the later one and must
    // end the earlier one too.
    const std::string earlier = ticket;
    LogIn();
    Script("DeletePlayer", NoFields());
    for (const std::string& held : {earlier, ticket}) {
        ticket = held;
        const BackEndAnswer after = Send("UpdateUserData", Json::ToText(UpdateUserDataRequest{{{"levelIndex", "3"}}}));
        // A call that wrongly succeeds has no error to read, so it is compared as "" and fails the
        // check instead of dereferencing nothing.
        EXPECT_EQ(after.error ? after.error->name : "", "NotAuthenticated");
    }
}

TEST_F(LocalServerTest, LivesReturnOneEveryHalfHourFromTheFirstLoss) {
    LogIn();
    Lose(2);
    // The moments run in order on one account that starts with 3 lives after the loss at second 0.
    // The loss at 900 leaves 2 lives and still 900 seconds to wait, so the next life comes at
    // 1800. Two more follow at 3600 and 5400, which makes 5; at that limit the wait reads 0 and
    // stays there.
    struct Moment {
        int seconds;
        int loss;
        int lives;
        int secondsToRecharge;
    };
    // A further loss does not restart the wait.
    for (const auto [seconds, loss, lives, toRecharge] :
         {Moment{1, 0, 3, 1799}, Moment{900, 1, 2, 900}, Moment{1799, 0, 2, 1}, Moment{1800, 0, 3, 1800},
          Moment{5400, 0, 5, 0}, Moment{99999, 0, 5, 0}}) {
        now = Start.AddSeconds(seconds);
        if (loss) {
            Lose(loss);
        }
        const InventoryResult inventory = Inventory();
        EXPECT_EQ(inventory.VirtualCurrency.at("LV"), lives) << seconds;
        EXPECT_EQ(inventory.VirtualCurrencyRechargeTimes.at("LV").SecondsToRecharge, toRecharge) << seconds;
        EXPECT_EQ(inventory.VirtualCurrencyRechargeTimes.at("LV").SecondsPerUnit, 1800);
    }
}

TEST_F(LocalServerTest, LivesStayBetweenNoneAndFive) {
    LogIn();
    EXPECT_EQ(Script("AwardPremiumCurrency", ChangePremiumMoneyRequest{3, "LV"}), R"({"Balance":5,"Currency":"LV"})");
    // Taking 9 from 5 lives is carried out and stops at 0, unlike PM, where taking more than the
    // balance is refused.
    EXPECT_EQ(Script("SubtractPremiumCurrency", ChangePremiumMoneyRequest{9, "LV"}),
              R"({"Balance":0,"Currency":"LV"})");
    // Half an hour brings back one life and Mega adds its two, hence 3.
    now = Start.AddSeconds(1800);
    Call("PurchaseItem", PurchaseItemRequest{"Mega", 95, "PM"});
    EXPECT_EQ(Inventory().VirtualCurrency.at("LV"), 3);
}

TEST_F(LocalServerTest, WhatCannotBeDoneIsRefusedAndChangesNothing) {
    LogIn();
    Call("PurchaseItem", PurchaseItemRequest{"Boost_Popsicle", 10, "PM"});
    // The purchase leaves 90 PM and a stack with one use. The refusals below sit just past those
    // limits: 91 PM, 2 uses, and a price of 95.
    const InventoryResult before = Inventory();
    const std::string stack = before.Inventory.at(0).ItemInstanceId;
    const auto script = [](std::string name, int amount, std::string currency) {
        return CloudScriptRequest{std::move(name),
                                  {Json::ToText(ChangePremiumMoneyRequest{amount, std::move(currency)})}};
    };
    EXPECT_EQ(Refusal("ExecuteCloudScript", script("AwardPremiumCurrency", -5, "PM")), "InvalidParams");
    EXPECT_EQ(Refusal("ExecuteCloudScript", script("SubtractPremiumCurrency", 91, "PM")), "InsufficientFunds");
    EXPECT_EQ(Refusal("ExecuteCloudScript", script("AwardPremiumCurrency", 1, "XX")), "WrongVirtualCurrency");
    EXPECT_EQ(Refusal("ConsumeItem", ConsumeItemRequest{stack, 2}), "NoRemainingUses");
    EXPECT_EQ(Refusal("ConsumeItem", ConsumeItemRequest{stack, -1}), "InvalidParams");
    EXPECT_EQ(Refusal("PurchaseItem", PurchaseItemRequest{"Nothing", 0, "PM"}), "ItemNotFound");
    EXPECT_EQ(Refusal("PurchaseItem", PurchaseItemRequest{"Mega", 95, "PM"}), "InsufficientFunds");
    // The first item of the list exists and the second does not. The whole award must be refused,
    // so the stack still has one use at the end.
    EXPECT_EQ(Refusal("ExecuteCloudScript", CloudScriptRequest{"AwardItems", {R"(["Boost_Popsicle","Nothing"])"}}),
              "ItemNotFound");
    EXPECT_EQ(Refusal("ExecuteCloudScript", CloudScriptRequest{"Hack", {"{}"}}), "UnknownScript");

    const InventoryResult after = Inventory();
    EXPECT_EQ(after.VirtualCurrency, before.VirtualCurrency);
    ASSERT_EQ(after.Inventory.size(), 1u);
    EXPECT_EQ(after.Inventory[0].RemainingUses, 1);
}

TEST_F(LocalServerTest, APurchasePaysTheCatalogueOrAStorePriceAndUnpacksBundles) {
    LogIn();
    // 19 matches neither the store's 20 nor the catalogue's 25, and the next line has a right
    // amount in the wrong currency.
    EXPECT_EQ(Refusal("PurchaseItem", PurchaseItemRequest{"PopsiclePack", 19, "PM"}), "WrongPrice");
    EXPECT_EQ(Refusal("PurchaseItem", PurchaseItemRequest{"PopsiclePack", 25, "LV"}), "WrongPrice");
    Call("PurchaseItem", PurchaseItemRequest{"PopsiclePack", 20, "PM"});
    const std::string stack = Inventory().Inventory.at(0).ItemInstanceId;
    Call("PurchaseItem", PurchaseItemRequest{"PopsiclePack", 25, "PM"});
    // Two packs of two make 4 uses in one stack, and consuming one leaves 3. The awarded Mega then
    // adds two more, for the 5 checked below.
    EXPECT_EQ(Call<ConsumeItemResult>("ConsumeItem", ConsumeItemRequest{stack, 1}).RemainingUses, 3);
    Script("AwardItems", std::vector<std::string>{"Mega"});

    const InventoryResult inventory = Inventory();
    // 100 less the store's 20 and the catalogue's 25. Mega was awarded by script, so its price of
    // 95 is not taken.
    EXPECT_EQ(inventory.VirtualCurrency.at("PM"), 55);
    // One stack for each item, which keeps its instance; bundles are never held themselves.
    ASSERT_EQ(inventory.Inventory.size(), 2u);
    EXPECT_EQ(inventory.Inventory[0].ItemId, "Boost_Popsicle");
    EXPECT_EQ(inventory.Inventory[0].ItemInstanceId, stack);
    EXPECT_EQ(inventory.Inventory[0].RemainingUses, 5);
    EXPECT_EQ(inventory.Inventory[1].ItemId, "Boost_IceCream");
    EXPECT_EQ(inventory.Inventory[1].RemainingUses, 1);
}

TEST_F(LocalServerTest, AFullDiskRefusesTheWriteAndKeepsWhatWasSaved) {
    server.reset();
    auto database = std::make_unique<AccountDatabase>(folder.Path());
    // The server takes over the database on the next line, so this reference is the test's only
    // way to it and is valid only until server is reset.
    AccountDatabase& file = *database;
    server.emplace(std::move(database), Content());
    LogIn();
    Call("UpdateUserData", UpdateUserDataRequest{{{"levelIndex", "3"}}});
    file.LimitGrowthTo(1);

    // Both fields travel in one request, and the 20000 characters are what does not fit. The small
    // levelIndex must be dropped with them, so the reopened file still says 3.
    const BackEndAnswer full =
        Send("UpdateUserData",
             Json::ToText(UpdateUserDataRequest{{{"levelIndex", "4"}, {"notes", std::string(20000, 'x')}}}));
    ASSERT_TRUE(full.error);
    EXPECT_EQ(full.error->name, "DiskFull");
    EXPECT_EQ(full.error->httpStatus, 507);

    server.reset();
    Open();
    LogIn(false);
    const PlayerInfo info =
        Call<CombinedInfoResult>("GetPlayerCombinedInfo", CombinedInfoRequest{{.GetUserData = true}}).InfoResultPayload;
    EXPECT_EQ(info.UserData.at("levelIndex").Value, "3");
    EXPECT_FALSE(info.UserData.contains("notes"));
}

class AccountFileTest : public testing::Test {
protected:
    // Tries to open the folder's database and closes it again at the end of the try block. An
    // empty answer means that it opened; an exception of another type escapes and fails the test.
    std::string Refusal() {
        try {
            AccountDatabase database(folder.Path());
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    std::string Bytes() const {
        std::ifstream in(folder.Path() / AccountDatabase::FileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TemporaryFolder folder;
};

TEST_F(AccountFileTest, ASecondCopyIsTurnedAway) {
    AccountDatabase first(folder.Path());
    EXPECT_THAT(Refusal(), HasSubstr("another copy of the game is using it"));
    // The copy that came first must still be able to write after the second was turned away.
    first.InTransaction([&] { first.CreatePlayer("device", {.chefHats = 1}); });
    EXPECT_TRUE(first.FindPlayerOfDevice("device"));
}

TEST_F(AccountFileTest, ADamagedOrNewerFileIsRefusedAndLeftAsItIs) {
    {
        AccountDatabase database(folder.Path());
        database.InTransaction([&] { database.CreatePlayer("device", {.chefHats = 1}); });
    }
    // The block above has closed the database by now, so SQLite has written its log back and the
    // main file holds everything.
    const std::string sound = Bytes();
    std::string broken = sound;
    constexpr std::size_t PageSize = 4096;
    // The damage starts at the second page, so the SQLite header on the first page stays intact
    // and the file still looks like a database from its start.
    broken.replace(PageSize, 16, std::string(16, '\x5a'));
    std::string newer = sound;
    // SQLite keeps user_version as four big-endian bytes at offset 60 of its header, so the bytes
    // 0, 0, 0, 3 read as version 3. The explicit length is needed because the text begins with
    // null characters.
    constexpr std::size_t UserVersionAt = 60;
    newer.replace(UserVersionAt, 4, std::string("\0\0\0\x03", 4));
    for (const auto& [damage, why] :
         {std::pair{std::string("not a database at all"), "it is damaged"}, std::pair{broken, "it is damaged"},
          std::pair{newer, "written by a newer version of the game"}}) {
        std::ofstream(folder.Path() / AccountDatabase::FileName, std::ios::binary | std::ios::trunc) << damage;
        // A write-ahead log left beside the file could be replayed over the bytes just written.
        // Removing one that does not exist is no error.
        std::filesystem::remove(folder.Path() / "accounts.sqlite-wal");
        EXPECT_THAT(Refusal(), HasSubstr(why));
        EXPECT_EQ(Bytes(), damage);
    }
}

} // namespace
