/*
 * Opens the upgrade screen as a player would and checks its items against the save data and the
 * configuration. SetUp wins the first level and opens the screen, so each test starts in front of
 * it. The helpers change the save directly and then refresh an item, which lets a test reach a
 * bought level without paying. Ads are answered by the test itself through the recorded request.
 * Other tests cover the recommendation, the description menu, the other kitchens and a wider
 * display.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/progression/upgrades/UpgradeDescriptionMenu.h"
#include "game/progression/upgrades/UpgradeItem.h"
#include "game/progression/upgrades/UpgradeScreen.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/PlayTest.h"

namespace {

/// A player back in the sanctuary from the first level, in front of the flatbread stall's upgrades.
class UpgradeScreenPlay : public PlayTest {
protected:
    // The order matters: the base prepares the game, the won level leads to the sanctuary, and
    // only there is the button that opens the screen.
    void SetUp() override {
        PlayTest::SetUp();
        WinTheFirstLevel();
        OpenTheScreen();
    }

    void OpenTheScreen() { Play("tap UpgradesButton \n until UpgradeScreen/Items/Griddle \n wait 1"); }

    // Call this only while the screen is open and has an item of that name, as what is found is
    // dereferenced at once.
    static UpgradeItem& Item(std::string_view upgrade) {
        return *Scenes::Find(fmt::format("UpgradeScreen/Items/{}", upgrade))->GetComponent<UpgradeItem>();
    }
    static PlayerData::RestaurantData& Stall() {
        return *PlayerData::Profile::Instance()->GetHouse("FirstHouse")->GetRestaurant(0);
    }
    static int Bought(std::string_view upgrade) { return Stall().GetUpgrade(upgrade)->Level; }
    // Writes the level into the save without a purchase, so nothing else tells the item, and
    // UpdateState has to be called by hand.
    static void SetBought(std::string_view upgrade, int level) {
        Stall().GetUpgrade(upgrade)->Level = level;
        Item(upgrade).UpdateState();
    }
    // The path must name an existing part, shown or hidden: the answer is whether it is active,
    // not whether it is there.
    static bool Shows(const UpgradeItem& item, std::string_view path) {
        return item.GetObject().Find(path)->IsActive();
    }
    /// Plays the item's ad and lets the ad system answer.
    static void WatchTheAdOf(std::string_view upgrade, bool toTheEnd) {
        Item(upgrade).PurchaseUpgradeUsingAds(nullptr);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(TavikAdSystem::LastRequest());
        EXPECT_EQ(TavikAdSystem::LastRequest()->campaignId, "ADC007");
        // The exchange empties the slot before the callback runs. A used request therefore cannot
        // pass for the next one, and a request made by the callback itself would not be wiped out.
        std::exchange(TavikAdSystem::LastRequest(), std::nullopt)->result(toTheEnd);
    }
};

} // namespace

TEST_F(UpgradeScreenPlay, OpensFromTheSanctuaryAndGoesBackByTheBackKeyAndByItsBackButton) {
    // The reference for the wide screen test at the end, which expects 1.2 here.
    EXPECT_EQ(Scenes::Find("UpgradeScreen/Items")->LocalScale(), Vec2(1)) << "16:9 is not wide";
    Play("back \n until SanctuaryUI/Play \n gone UpgradeScreen");
    OpenTheScreen();
    Play("tap UpgradeScreen/Back \n until SanctuaryUI/Play \n gone UpgradeScreen");
}

TEST_F(UpgradeScreenPlay, EachItemShowsItsBoughtLevelWithItsStarAndThePriceOfTheNext) {
    struct Case {
        int bought;
        UpgradeItem::State state;
        std::string price;
    };
    // The griddle has two levels for sale, at 80 and 160 coins.
    for (const auto& [bought, state, price] :
         {Case{0, UpgradeItem::State::Purchasable, "80"}, Case{1, UpgradeItem::State::Purchasable, "160"},
          Case{2, UpgradeItem::State::Finished, ""}}) {
        SCOPED_TRACE(bought);
        SetBought("Griddle", bought);
        const UpgradeItem& griddle = Item("Griddle");
        EXPECT_EQ(griddle.GetState(), state);
        // Two levels for sale make three pictures, since level 0 is the griddle before any
        // upgrade. With one bought, L1 and S1 are active and the other four are not.
        for (int level = 0; level < 3; ++level) {
            EXPECT_EQ(Shows(griddle, fmt::format("Levels/L{}", level)), level == bought) << level;
            EXPECT_EQ(Shows(griddle, fmt::format("Stars/S{}", level)), level == bought) << level;
        }
        EXPECT_EQ(Shows(griddle, "Purchase"), state == UpgradeItem::State::Purchasable);
        EXPECT_FALSE(Shows(griddle, "Ad")) << "no ad is offered";
        EXPECT_FALSE(Shows(griddle, "Locked"));
        // Holds for the finished state too: there the item shows L2 and S2 and merely lacks the
        // purchase button.
        EXPECT_FALSE(Shows(griddle, "Finished"));
        if (state == UpgradeItem::State::Purchasable) {
            EXPECT_EQ(griddle.GetObject().Find("Purchase/Price/Label")->GetComponent<Label>()->Text(), price);
        }
    }
}

TEST_F(UpgradeScreenPlay, AnItemWhoseKitIsNotInUseYetIsLockedAndNamesTheLevelThatOpensIt) {
    // Cheese comes into use at the stall's ninth level, the index 8.
    Stall().LastLevelUnlocked = 7;
    Item("Cheese").UpdateState();
    EXPECT_EQ(Item("Cheese").GetState(), UpgradeItem::State::Locked);
    EXPECT_TRUE(Shows(Item("Cheese"), "Locked"));
    EXPECT_FALSE(Shows(Item("Cheese"), "Levels/L0"));
    EXPECT_FALSE(Shows(Item("Cheese"), "Stars/S0"));
    // Levels count from 0 in the data and from 1 on screen, so index 8 reads as 9.
    EXPECT_EQ(Item("Cheese").GetObject().Find("Locked/Level")->GetComponent<Label>()->Text(), "Level 9");

    // Reaching the index is enough: 7 is locked and 8 is open.
    Stall().LastLevelUnlocked = 8;
    Item("Cheese").UpdateState();
    EXPECT_EQ(Item("Cheese").GetState(), UpgradeItem::State::Purchasable);
    EXPECT_FALSE(Shows(Item("Cheese"), "Locked"));
}

TEST_F(UpgradeScreenPlay, TheRecommendationIsTheFirstUnboughtLevelAmongThoseRecommendedByNow) {
    using Priority = UpgradeScreen::UpgradePriority;
    // The entries stand in order of recommended level, then priority, and the first that qualifies
    // wins. An entry is passed over once the bought level reaches its UpgradeLevel, and does not
    // count before its RecommendedLevel is unlocked. Dough appears twice, once for each of its
    // levels.
    const std::vector<Priority> priorities = {
        {.Name = "Dough", .UpgradeLevel = 1, .RecommendedLevel = 0, .RecommendedPriority = 0},
        {.Name = "Griddle", .UpgradeLevel = 1, .RecommendedLevel = 0, .RecommendedPriority = 1},
        {.Name = "Dough", .UpgradeLevel = 2, .RecommendedLevel = 3, .RecommendedPriority = 0},
        {.Name = "Hummus", .UpgradeLevel = 1, .RecommendedLevel = 5, .RecommendedPriority = 0},
    };
    struct Case {
        int lastUnlocked;
        int dough;
        int griddle;
        std::string expected;
    };
    // Take 3, 1, 1: the first Dough entry and Griddle are bought, the second Dough entry asks for
    // level 2 from level 3 on, so Dough is named again. With 0, 1, 1 the same entry is still too
    // early and the result is empty.
    for (const auto& [lastUnlocked, dough, griddle, expected] : {
             Case{0, 0, 0, "Dough"},
             Case{0, 1, 0, "Griddle"},
             Case{0, 1, 1, ""}, // the next entry is recommended from a later level
             Case{3, 1, 1, "Dough"},
             Case{4, 2, 1, ""}, // Hummus waits for level 5, whatever it holds
             Case{5, 2, 1, "Hummus"},
         }) {
        SCOPED_TRACE(fmt::format("{} {} {}", lastUnlocked, dough, griddle));
        Stall().LastLevelUnlocked = lastUnlocked;
        Stall().GetUpgrade("Dough")->Level = dough;
        Stall().GetUpgrade("Griddle")->Level = griddle;
        // The bought levels are read from the profile, not from the items on screen, so no
        // UpdateState is needed between cases.
        EXPECT_EQ(UpgradeScreen::GetRecommendedItem(priorities, "FirstHouse", 0), expected);
    }

    const std::vector<Priority> configured = UpgradeScreen::GetUpgradePriorities("FirstHouse", 0);
    ASSERT_FALSE(configured.empty());
    EXPECT_EQ(configured.front().Name, "Griddle");
    EXPECT_EQ(configured.front().UpgradeLevel, 1);
    // The pair compares the recommended level first and the priority only on a tie, so (0, 1)
    // comes before (3, 0). Picking the first match relies on this order.
    EXPECT_TRUE(std::ranges::is_sorted(
        configured, {}, [](const Priority& p) { return std::pair(p.RecommendedLevel, p.RecommendedPriority); }));
    // Whichever item the screen itself has picked must carry the mark; Hummus stands for those
    // that must not.
    EXPECT_TRUE(Shows(Item(UpgradeScreen::Instance()->RecommendedItem()), "Recommended"));
    EXPECT_FALSE(Shows(Item("Hummus"), "Recommended"));
}

TEST_F(UpgradeScreenPlay, ATappedItemDescribesItsNextLevelAndItsPrice) {
    Play("tap UpgradeScreen/Items/Griddle \n until UpgradeDescriptionMenu/Panel/Before/Picture");
    const Ref<UpgradeDescriptionMenu> menu = UpgradeDescriptionMenu::Instance();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->NotEnoughCoins()) << "coins are not counted toward an upgrade";
    EXPECT_FALSE(menu->CanShowAd());
    EXPECT_EQ(Scenes::Find("UpgradeDescriptionMenu/Panel/Cost/Coins/Label")->GetComponent<Label>()->Text(), "80");
    for (const std::string_view side : {"Before", "After"}) {
        const Ref<Object> root = Scenes::Find(fmt::format("UpgradeDescriptionMenu/Panel/{}/Picture", side));
        // An ASSERT, because the child is fetched by index right after it.
        ASSERT_EQ(root->ChildCount(), 1) << side;
        // The level's picture is 200 wide, and shrinks to fit the 185 box.
        const Object& picture = root->Child(0);
        EXPECT_TRUE(picture.IsActive()) << side;
        EXPECT_LT(picture.LocalScale().x, 1) << side;
        // A picture 200 wide fits the box at a scale of at most 0.925. The extra 0.01 allows for
        // rounding in the multiplication.
        EXPECT_LE(picture.Size().x * picture.LocalScale().x, UpgradeDescriptionMenu::PictureBox + 0.01f) << side;
    }
    EXPECT_TRUE(Scenes::Find("UpgradeDescriptionMenu/Panel/Figures/Time")->IsActive()) << "3 s, then 2 s";
    // The first back closes only the description; the second leaves the upgrade screen beneath it.
    Play("back \n gone UpgradeDescriptionMenu \n back \n until SanctuaryUI/Play");
}

TEST_F(UpgradeScreenPlay, ALevelBoughtForAnAdSurvivesTheBackKeyAndARelaunch) {
    WatchTheAdOf("Griddle", false);
    EXPECT_EQ(Bought("Griddle"), 0) << "an ad closed early buys nothing";
    WatchTheAdOf("Griddle", true);
    EXPECT_EQ(Bought("Griddle"), 1);
    EXPECT_EQ(Item("Griddle").GetState(), UpgradeItem::State::Purchasable);
    // The first of these two ads raises the griddle from 1 to 2. The second is still requested and
    // watched to the end, but finds no level left to give.
    WatchTheAdOf("Griddle", true);
    WatchTheAdOf("Griddle", true);
    EXPECT_EQ(Bought("Griddle"), 2) << "never past the last level";
    EXPECT_EQ(Item("Griddle").GetState(), UpgradeItem::State::Finished);

    Play("back \n until SanctuaryUI/Play \n wait 1 \n relaunch \n tap Play \n until SanctuaryUI/Play");
    // Bought looks the profile up anew on each call, so this reads the data of the new launch. A
    // reference to the stall kept from before the relaunch would not do.
    EXPECT_EQ(Bought("Griddle"), 2);
}

TEST_F(UpgradeScreenPlay, EveryKitchenHasAScreenWithAnItemForEachUpgradeAndAPictureForEachLevel) {
    struct Kitchen {
        int houseNumber;
        std::string house;
        int restaurant;
    };
    // The number and the name in each entry mean the same house and must agree, since both are
    // written into the round. FirstHouse comes twice to cover its second restaurant.
    for (const auto& [houseNumber, house, restaurant] : {Kitchen{0, "FirstHouse", 0}, Kitchen{0, "FirstHouse", 1},
                                                         Kitchen{1, "Lakeside", 0}, Kitchen{2, "Hilltop", 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", house, restaurant));
        // Back in the sanctuary of the kitchen before, as if this one were the last played.
        Play("back \n until SanctuaryUI/Play");
        // The screen is expected to take its kitchen from the round, so all the fields are set in
        // the sanctuary, before the button is tapped.
        RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
        round.HouseNumber = houseNumber;
        round.CurrentHouse = house;
        round.RestaurantNumber = restaurant;
        // OpenTheScreen is not used here because it waits for the Griddle, which another kitchen
        // need not have.
        Play("tap UpgradesButton \n until UpgradeScreen/Items \n wait 1");
        const UpgradeScreen& screen = *UpgradeScreen::Instance();
        EXPECT_EQ(screen.HouseId(), house);
        EXPECT_EQ(screen.RestaurantNum(), restaurant);
        const GameConfig::Restaurant& kitchen = *ConfigPlugin::Current()->GetHouse(house)->GetRestaurant(restaurant);
        for (const GameConfig::Upgrade& upgrade : kitchen.Upgrades) {
            SCOPED_TRACE(upgrade.Name);
            const UpgradeItem& item = Item(upgrade.Name);
            EXPECT_TRUE(item.IsInitialized());
            // The bound is inclusive, as level 0 has a picture of its own: an upgrade with two
            // levels needs pictures 0, 1 and 2, and asking for 3 must give nothing.
            for (int level = 0; level <= upgrade.GetNumLevels(); ++level) {
                const Ref<Object> picture = item.LevelPicture(level);
                ASSERT_TRUE(picture) << level;
                EXPECT_TRUE(picture->GetComponent<Image>()->GetSprite()) << level;
            }
            EXPECT_FALSE(item.LevelPicture(upgrade.GetNumLevels() + 1));
        }
    }
}

namespace {

// Inherits the whole SetUp, so the first level is won and the screen opened at this size as well.
class WideUpgradeScreenPlay : public UpgradeScreenPlay {
protected:
    // 2160 by 1080 is a ratio of 2, above the 1.78 of 16:9.
    DriverOptions Options() const override { return {.screenSize = {2160, 1080}}; }
};

} // namespace

TEST_F(WideUpgradeScreenPlay, AScreenWiderThanSixteenByNineShowsTheItemsLarger) {
    EXPECT_EQ(Scenes::Find("UpgradeScreen/Items")->LocalScale(), Vec2(1.2f));
}
