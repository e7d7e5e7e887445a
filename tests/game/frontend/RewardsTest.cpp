/*
 * Plays the reward animations over the HUD and checks how many icons fly, where they end and that
 * they remove themselves. The fixture loads the HUD and then a spawner on its own canvas; Collect
 * starts the spawner's routine and returns a handle that tells when it has ended. Coins and
 * letters are made from their templates instead. The waits are tuned to the length of the
 * animations, so a change of timing there needs new numbers here.
 */
#include "game/foundation/FoundationTest.h"
#include "game/foundation/localization/Localize.h"
#include "game/frontend/hud/MenuHudController.h"
#include "game/frontend/rewards/RewardCoin.h"
#include "game/frontend/rewards/RewardEnvelope.h"
#include "game/frontend/rewards/RewardItem.h"
#include "game/frontend/rewards/RewardSpawner.h"
#include "providers/settings/Settings.h"

namespace {

/// A reward spawner over the sanctuary's HUD.
class Rewards : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Boot();
        Scenes::LoadNow("SanctuaryHud");
        AddFile("scenes/Spawner.xml", R"(<Scene><Object name="Canvas" layer="UI"><Canvas/>
                                           <Object name="Spawner" template="rewards/RewardSpawner" position="0 -200"/>
                                         </Object></Scene>)");
        // Loads the scene file added just above by its name, after the HUD whose counter the chef
        // hats fly to.
        Scenes::LoadNow("Spawner");
        Step();
    }

    static RewardSpawner& Spawner() { return Find<RewardSpawner>("Spawner"); }

    // Counts only direct children that carry a RewardItem, so anything else under the spawner is
    // left out.
    static int Items() {
        int count = 0;
        for (const Ref<Object>& child : Find("Spawner").Children()) {
            count += child->GetComponent<RewardItem>() ? 1 : 0;
        }
        return count;
    }

    RoutineHandle Collect(std::string type, int amount) {
        return Spawner().StartRoutine(Spawner().DoCollectAnimation({std::move(type), amount, 1}));
    }
};

} // namespace

TEST_F(Rewards, ARewardBurstsIntoAtMostSixteenIconsAndEndsWhenTheLastIsGone) {
    // Three boosts give three icons, forty are cut to sixteen, and coins give none, yet their
    // routine must end too.
    for (const auto& [type, amount, icons] :
         {std::tuple{"Boost_MoreTime", 3, 3}, {"BoostPack_Popsicle", 40, 16}, {"Coins", 500, 0}}) {
        SCOPED_TRACE(type);
        const RoutineHandle collecting = Collect(type, amount);
        // Allows 0.075 seconds for each icon and 0.1 more: 1.3 seconds for sixteen. By then all
        // are out and none has gone yet.
        Wait(0.075f * static_cast<float>(icons) + 0.1f);
        EXPECT_EQ(Items(), icons);
        EXPECT_EQ(Spawner().IsAnimating(), icons > 0);
        EXPECT_TRUE(StepUntil([&] { return collecting.IsDone(); }, 6));
        EXPECT_EQ(Items(), 0);
        EXPECT_EQ(Spawner().AnimatingItemsCount(), 0);
    }
}

TEST_F(Rewards, ChefHatsFlyToTheirCounterAndEverythingElseFliesAway) {
    Collect("PM", 1);
    Collect("Boost_IceCream", 1);
    Wait(0.1f);
    const auto& children = Find("Spawner").Children();
    ASSERT_EQ(children.size(), 2);
    // Held as refs of their own, since the list of children changes when an icon goes. A ref tests
    // false once its object is gone.
    const Ref<Object> hat = children[0];
    const Ref<Object> boost = children[1];
    Vec3 lastOfHat{0};
    Vec3 lastOfBoost{0};
    EXPECT_TRUE(StepUntil(
        [&] {
            // Keeps the last place seen, because there is no position to read once the icon is
            // gone.
            lastOfHat = hat ? hat->Position() : lastOfHat;
            lastOfBoost = boost ? boost->Position() : lastOfBoost;
            return !hat && !boost;
        },
        3));
    const Vec3 counter = MenuHudController::Instance()->PremiumIconPosition();
    EXPECT_LT(glm::distance(Vec2(lastOfHat), Vec2(counter)), 0.5f);
    // The spawner stands at -200, so ending above 500 means that the boost flew up and away.
    EXPECT_GT(lastOfBoost.y, 500);
}

TEST_F(Rewards, EachKindOfRewardHasItsIconAndName) {
    // The key of the pass begins with a prefix from the settings, so it has to be put together
    // here.
    const std::string chefPass = Settings::Current().eventProductIdPrefix + "chefpass1";
    for (const auto& [key, sprite, name] :
         {std::tuple<std::string, std::string, std::string>{"LV", "ui/icons/Heart", "Lives"},
          {"PM", "ui/icons/ChefHat", Utils::Localize("Diamonds")},
          {"HatPack_5", "ui/icons/ChefHat", Utils::Localize("Diamonds")},
          {"Boost_TimeFreeze", "restaurant-ui/BoostTimeFreeze", Utils::Localize("Boost_TimeFreeze_Name")},
          {"BoostPack_MoreTime", "ui/icons/Clock", Utils::Localize("Boost_MoreTime_Name")},
          {chefPass, "rewards/ChefPass", Utils::LocalizeDict(chefPass, "DashboardLoc")}}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Spawner().GetSprite(key));
        EXPECT_EQ(Spawner().GetSprite(key)->Name(), sprite);
        EXPECT_EQ(RewardSpawner::GetPrizeName(key), name);
    }
    // Compared with plain text as well: two lookups that both fail in the same way would still
    // agree with each other.
    EXPECT_EQ(RewardSpawner::GetPrizeName("BoostPack_MoreTime"), "More Time");
    EXPECT_FALSE(Spawner().GetSprite("Coins") || Spawner().GetSprite("Boost_Unknown"));
}

TEST_F(Rewards, ACoinGoesToTheHudByItselfAfterThreeSecondsAndOnlyOnce) {
    const Ref<RewardCoin> coin = Template("rewards/RewardCoin").Instantiate<RewardCoin>(Find("Canvas"));
    Step();
    EXPECT_TRUE(coin->IsCollectable());
    // The two waits add up to 2.9 and then 3.1 seconds, one on each side of the three.
    Wait(2.9f);
    EXPECT_TRUE(coin->IsCollectable());
    Wait(0.2f);
    EXPECT_FALSE(coin->IsCollectable());
    EXPECT_EQ(coin->GetObject().Parent().Get(), MenuHudController::Instance()->GetObject().Parent().Get());
    // The coin is already on its way, so collecting it again must do no harm before Complete
    // removes it.
    coin->Collect();
    coin->Complete();
    Step();
    EXPECT_FALSE(coin);
}

TEST_F(Rewards, ALetterArcsAcrossToItsEndAndIsGone) {
    const Ref<RewardEnvelope> letter = Template("rewards/RewardEnvelope").Instantiate<RewardEnvelope>(Find("Canvas"));
    Step();
    letter->Deliver();
    Wait(0.75f);
    // The movement is split: the letter itself travels sideways, while its Holder child carries
    // the rise of the arc.
    EXPECT_NEAR(letter->GetObject().LocalPosition().x, 600, 15);
    EXPECT_NEAR(Find("RewardEnvelope/Holder").LocalPosition().y, 100, 5);
    Wait(0.8f);
    EXPECT_FALSE(letter);
}
