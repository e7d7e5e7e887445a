#include "engine/scene/Scenes.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/HomeScreenState.h"
#include "game/renovation/props/Birds.h"
#include "game/renovation/props/PropSpawner.h"
#include "game/renovation/props/PropTurtle.h"
#include "game/renovation/props/ThrowToy.h"
#include "game/renovation/props/YardProps.h"
#include "game/renovation/props/YardScenery.h"
#include "game/renovation/yard/AStar.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/PlayTest.h"

#include <fmt/format.h>

namespace {

/// A player back in the sanctuary from the first level, looking at each house's yard in turn.
class HouseViewProps : public PlayTest {
protected:
    template <class T>
    static int Count() {
        int count = 0;
        for (const Ref<Scene>& scene : Scenes::Loaded()) {
            for (const Ref<Object>& root : scene->Roots()) {
                count += int(root->GetComponentsInChildren<T>().size());
            }
        }
        return count;
    }

    /// Every kind of prop and every piece of scenery is in the yard as it opens, before anyone has tidied up, the props
    /// on cells that they take up.
    static void ExpectEveryKind(std::string_view house) {
        SCOPED_TRACE(house);
        EXPECT_GE(Count<BirdHouse>(), 1);
        EXPECT_GE(Count<Crow>(), 1);
        EXPECT_GE(Count<Eagle>(), 1);
        EXPECT_GE(Count<FlowerPot>(), 1);
        EXPECT_GE(Count<Leaves>(), 1);
        EXPECT_GE(Count<PropTurtle>(), 1);
        EXPECT_GE(Count<ScareProp>(), 1);
        EXPECT_EQ(Count<ThrowToy>(), 2) << "the frisbee and the ball";
        EXPECT_GE(Count<Trash>(), 4) << "the can's spill and the scattered litter, socks and droppings";
        EXPECT_GE(Count<TrashCan>(), 1);
        EXPECT_GE(Count<Weed>(), 3);
        EXPECT_GE(Count<YardProp>(), 1);
        EXPECT_EQ(Count<PropSpawner>(), 1);
        EXPECT_GE(Count<Bunny>(), 1);
        EXPECT_GE(Count<HummingBird>(), 1);
        EXPECT_GE(Count<WindmillRotation>(), 1);
        EXPECT_GE(Count<DoorOpen>(), 1);
        // The garbage bags wait, hidden, inside the leaves until these are raked.
        EXPECT_EQ(Scenes::Find("/House/Leaves/GarbageBags", Include::Inactive)->GetComponent<GarbageBag>()->Swing,
                  false);
        for (const Ref<Prop>& prop : Scenes::Find("/House")->GetComponentsInChildren<Prop>()) {
            if (prop->MyNode && prop->Ready()) {
                EXPECT_TRUE(prop->MyNode->Blocked()) << prop->GetObject().Path();
            }
        }
        const AStar& lawn = *Scenes::Find("/House/Lawn")->GetComponent<AStar>();
        for (const Ref<PathNode>& cell : lawn.OpenNodes()) {
            EXPECT_FALSE(lawn.GetAdjacentNodes(*cell, false).empty()) << cell->GetObject().Name() << " is cut off";
        }
    }
};

} // namespace

TEST_F(HouseViewProps, EachHouseViewHoldsOneOfEveryKindOfPropAndScenery) {
    WinTheFirstLevel();
    Play("tap HouseViewButton \n until /House/Hazel");
    ExpectEveryKind("FirstHouse");
    RestaurantRoundInfo::Instance()->CurrentHouse = "Lakeside";
    GameState::GameStateManager::Instance()->SwitchStateTo<HomeScreenState>(
        GameState::AbstractGameState::LoadingModeType::Normal);
    Play("until /House/Pearl");
    ExpectEveryKind("Lakeside");
}
