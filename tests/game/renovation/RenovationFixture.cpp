/*
 * Plays the back end's part for a test player. The constructor subscribes to the profile's events,
 * its handlers note what was asked in plain lists, and requests that need an answer get it through
 * Later on a following frame, so tests can look at the game while it waits. SetUp boots the
 * plug-ins before it makes a player, and InstallHouses changes the configuration and then makes a
 * new one. Player and back end are replaced together, because the subscriptions belong to one
 * profile.
 */
#include "game/renovation/RenovationFixture.h"

#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/plugins/PluginManager.h"

using PlayerData::Profile;

TestBackEnd::TestBackEnd(Profile& player) {
    player.HouseDataChangedEvent.Subscribe(this, [this](const PlayerData::HouseData& house) {
        // -2 stands for a house with no crates, which keeps it apart from the -1 of a crate with
        // no option applied.
        saved.push_back(house.Crates.empty() ? -2 : house.Crates.front().AppliedOption);
        savedHouses.push_back(house.Name);
    });
    player.ConsumeInventoryItemEvent.Subscribe(this,
                                               [this](const InventoryItem& item, int, Callback<> done, Callback<>) {
                                                   consumed.push_back(item.Id);
                                                   // The id is copied because the change runs after
                                                   // this handler has returned. The count drops before
                                                   // done runs, so whatever done starts sees the item
                                                   // as spent.
                                                   Later([id = item.Id] { Own(id, -1); }, done);
                                               });
    player.PurchaseStoreItemWithVirtualCurrencyEvent.Subscribe(
        this, [this](const StoreItem& item, const std::string&, Callback<> done, Callback<> fail) {
            // A refused purchase is not listed in bought and moves neither money nor items.
            if (purchasesFail) {
                Later([] {}, fail);
                return;
            }
            bought.push_back(item.Id);
            Later(
                [id = item.Id] {
                    Profile::Instance()->SetPremiumMoney(Profile::Instance()->PremiumMoney() - RedoPrice);
                    Own(id, 1);
                },
                done);
        });
    player.AwardPremiumMoneyEvent.Subscribe(this, [this](int amount, Callback<> done, Callback<> fail) {
        hatsAwarded.push_back(amount);
        // The flag is read when the request arrives, so changing it afterwards does not alter an
        // answer already on its way.
        Later([] {}, awardsFail ? fail : done);
    });
    player.AwardItemsEvent.Subscribe(this,
                                     [this](const std::vector<std::string>& ids, Callback<> done, Callback<> fail) {
                                         itemsAwarded.insert(itemsAwarded.end(), ids.begin(), ids.end());
                                         Later([] {}, awardsFail ? fail : done);
                                     });
}

void TestBackEnd::Later(std::function<void()> change, Callback<> done) {
    Routines::CallAfter(0, {this, [change, done] {
                                change();
                                done();
                            }});
}

void TestBackEnd::Own(const std::string& id, int more) {
    const InventoryItem* held = Profile::Instance()->GetInventoryItem(id);
    InventoryItem item = held ? *held : InventoryItem{.Id = id, .Name = id};
    item.Quantity += more;
    Profile::Instance()->SetInventoryFromList({item});
}

void RenovationFixture::SetUp() {
    FoundationTest::SetUp();
    Boot("plugins/ConfigPlugin, plugins/AnalyticSystem");
    // The bundles are ready once every plug-in has started.
    ASSERT_TRUE(StepUntil([] { return PluginManager::Progress() >= 1; }));
    CreatePlayer();
    StoreItemRepo::Instance()->SetStoreItemsFromList(
        {{.Id = "Boost_RedoReno",
          .Prices = {{.Currency = "PM", .Price = TestBackEnd::RedoPrice, .FormattedPrice = "10"}}}});
}

void RenovationFixture::TearDown() {
    // The back end was built on the player, so it goes first.
    backEnd.reset();
    player.reset();
    FoundationTest::TearDown();
}

void RenovationFixture::CreatePlayer() {
    backEnd.reset();
    player.reset();
    player.emplace("tester");
    backEnd.emplace(*player);
}

void RenovationFixture::InstallHouses(std::string_view houses) {
    ConfigPlugin::Instance()->UseConfig(GameConfig::Config::CreateFromXml(fmt::format(R"(<root><houses>{}</houses>
                       <localAssetBundles><localAssetBundle name="firsthouseoptions"/></localAssetBundles></root>)",
                                                                                      houses)));
    // The old back end goes too, so anything that uses it as an owner must subscribe after this
    // call.
    CreatePlayer();
}
