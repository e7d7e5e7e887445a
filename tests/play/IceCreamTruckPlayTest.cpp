#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/restaurant/customers/Customer.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/PlayTest.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace {

/// A player shown round who has just reached the kitchen's first level with the ice-cream truck's help in mind, the
/// truck having been due since it opened.
class IceCreamTruckPlay : public PlayTest, public Owner {
protected:
    static constexpr int FirstIceCreamLevel = 16;

    void ArriveInTheSanctuary() {
        Play("tap Accept \n tap Play \n until IntroVideo/Hint");
        std::vector<std::string> tutorials;
        for (const GameConfig::Tutorial& tutorial : ConfigPlugin::Current()->Tutorials) {
            tutorials.push_back(fmt::format(R"("{}")", tutorial.Id));
        }
        Play(fmt::format(R"(userdata levelIndex {}
                userdata maxLevelBeat {}
                userdata Tutorials [{}]
                relaunch
                tap Play
                until SanctuaryUI/Play
                wait 3)",
                         FirstIceCreamLevel, FirstIceCreamLevel - 1, fmt::join(tutorials, ",")));
    }

    static int IceCreamsHeld() {
        const InventoryItem* held = PlayerData::Profile::Instance()->GetInventoryItem("Boost_IceCream");
        return held ? held->Quantity : 0;
    }

    static std::string CounterText() {
        return Scenes::Find("IceCreamUI/Quantity/Label")->GetComponent<Label>()->Text();
    }

    /// Taps the hovering drone twice, as an eager player would, and waits for its cones to reach the counter.
    void CollectFromTheDrone() {
        Play(R"(until TreatDrone/Drone/Art/Spine 20
                wait 3
                tap TreatDrone/Drone
                wait 0.5
                tap TreatDrone/Drone
                wait 8)");
    }

    /// From now on, the uses of ice creams that are reported.
    void ListenForUses() {
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            this, [this](const std::string& name, const AnalyticParameters& sent) {
                if (name == "LEVEL.BOOST.USE_ICECREAM") {
                    uses.push_back(sent.Find("usages")->ToText());
                }
            });
    }

    static Ref<Customer> LeastPatientCustomer() {
        Ref<Customer> least;
        for (const Ref<Customer>& customer : Scenes::FindComponents<Customer>()) {
            if (customer->GetState() == Customer::State::Waiting &&
                (!least || customer->Patience() < least->Patience())) {
                least = customer;
            }
        }
        return least;
    }

    std::vector<std::string> uses;
};

} // namespace

TEST_F(IceCreamTruckPlay, TheTruckDeliversEveryFourHoursAndAnIceCreamFromItCheersTheGuestWhoWaitedLongest) {
    ArriveInTheSanctuary();
    CollectFromTheDrone();
    EXPECT_EQ(IceCreamsHeld(), 1);
    EXPECT_EQ(CounterText(), "1/3");

    // A minute before the four hours are up the drone stays away, and the widget shows the wait.
    Play(R"(clock +239
            wait 5
            gone TreatDrone/Drone/Art/Spine 1
            tap IceCreamUI/Button
            until IceCreamPopUpMenu/Panel/Close
            back
            gone IceCreamPopUpMenu)");
    EXPECT_FALSE(PlayerData::Profile::Instance()->IsIceCreamTruckReady());
    Play("clock +2");
    CollectFromTheDrone();
    EXPECT_EQ(IceCreamsHeld(), 2) << "each delivery pays once";
    EXPECT_EQ(CounterText(), "2/3");

    ListenForUses();
    Play("startlevel \n wait 12");
    ASSERT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, FirstIceCreamLevel);
    const Ref<Customer> waiting = LeastPatientCustomer();
    ASSERT_TRUE(waiting);
    const float patience = waiting->Patience();
    ASSERT_LT(patience, 0.9F);
    Play("tap Hud/Treats/IceCream \n wait 2");
    EXPECT_GT(waiting->Patience(), 0.9F) << "from " << patience;
    EXPECT_EQ(IceCreamsHeld(), 1);
    EXPECT_THAT(uses, testing::ElementsAre("1"));

    // The back end took the one used, once.
    Play("cook \n wait 2 \n relaunch \n tap Play \n until SanctuaryUI/Play \n wait 3");
    EXPECT_EQ(IceCreamsHeld(), 1);
    EXPECT_EQ(CounterText(), "1/3");
}
