/*
 * Loads small scenes from inline markup and checks where the world map's widgets put their
 * objects. The cloud test steps frames until x jumps from the left of its range to the right, then
 * compares height and speed with those it began with. The strip test scrolls six houses by index
 * and reads back the centred index, the content's offset and each button's selection.
 */
#include "engine/core/Log.h"
#include "game/worldmap/HouseSelector.h"
#include "game/worldmap/WorldMapClouds.h"
#include "support/EngineTest.h"
#include "support/LogWatch.h"

#include <fmt/format.h>

namespace {

using WorldMapWidgets = EngineTest;

TEST_F(WorldMapWidgets, ACloudThatDriftsPastTheLeftComesRoundFromTheRightAtANewHeightAndSpeed) {
    LoadScene(R"(<Object name="Sky">
                   <WorldMapClouds clouds="Cloud" cloudSpeedMin="100" cloudSpeedMax="200" minX="-50" maxX="50"
                                   minY="0" maxY="1000"/>
                   <Object name="Cloud" position="0 0 3"/>
                 </Object>)");
    const WorldMapClouds& clouds = Find<WorldMapClouds>("Sky");
    Object& cloud = Find("Sky/Cloud");
    const WorldMapClouds::CloudMover& mover = clouds.Movers().at(0);
    EXPECT_GE(mover.Speed, 100);
    EXPECT_LE(mover.Speed, 200);
    EXPECT_FLOAT_EQ(cloud.LocalPosition().z, 3) << "its depth is kept";

    float lastX = cloud.LocalPosition().x;
    const float firstY = cloud.LocalPosition().y;
    const float firstSpeed = mover.Speed;
    bool cameRound = false;
    // The loop stops on the first frame where x grows. A cloud that stood still or kept drifting
    // left would leave the flag false after 120 frames and fail the assertion below.
    for (int frame = 0; frame < 120 && !cameRound; ++frame) {
        Step();
        const float x = cloud.LocalPosition().x;
        ASSERT_GE(x, -50) << "it never goes past the left edge";
        cameRound = x > lastX;
        lastX = x;
    }
    ASSERT_TRUE(cameRound);
    EXPECT_FLOAT_EQ(cloud.LocalPosition().x, 50);
    EXPECT_NE(cloud.LocalPosition().y, firstY);
    EXPECT_NE(mover.Speed, firstSpeed);
}

TEST_F(WorldMapWidgets, TheHouseStripCentresTheChosenHouseKeepingANeighbourOnEitherSide) {
    std::string buttons;
    for (int i = 0; i < 6; ++i) {
        buttons += fmt::format(
            R"(<Object name="House{0}" anchor="0 0.5" position="{1} 0"><HouseSelectorButton houseNumber="{0}"/></Object>)",
            i, 100 + 200 * i);
    }
    LoadScene(fmt::format(R"(<Object name="Strip" size="600 200" pivot="0 0.5">
                               <HouseSelector viewport="." content="Content"/>
                               <Object name="Content" anchor="0 0.5" size="1200 200" pivot="0 0.5">{}</Object>
                             </Object>)",
                          buttons));
    Step();
    HouseSelector& strip = Find<HouseSelector>("Strip");
    Object& content = Find("Strip/Content");
    struct Case {
        int index, centred;
    };
    // The strip is 600 wide and the houses stand 200 apart, so three fit. Centring house 0 or 5
    // would leave an empty place beside it, so these centre 1 and 4 instead, while 3 has
    // neighbours and is centred itself.
    for (const Case& c : {Case{0, 1}, Case{3, 3}, Case{5, 4}}) {
        strip.ScrollToIndex(c.index);
        EXPECT_EQ(strip.ScrollIndex(), c.centred) << c.index;
        // House 3 stands at 100 + 600 = 700 in the content, so the content moves to 300 - 700 =
        // -400 to bring it to the strip's middle.
        EXPECT_FLOAT_EQ(content.LocalPosition().x, 300 - (100 + 200 * c.centred)) << c.index;
        const std::vector<Ref<HouseSelectorButton>> all = strip.Buttons();
        for (int i = 0; i < 6; ++i) {
            // Selection follows the index asked for, even where another house is centred.
            EXPECT_EQ(all[i]->IsSelected(), i == c.index) << c.index << " " << i;
        }
    }
    // The step counts from the centred house, 4 after the last case, and not from the selected
    // one, 5.
    strip.ScrollLeft();
    EXPECT_EQ(strip.ScrollIndex(), 3);

    LogWatch log;
    strip.ScrollToIndex(6);
    EXPECT_EQ(strip.ScrollIndex(), 3) << "an index past the last house changes nothing";
    EXPECT_FALSE(log.Lines("Invalid index: 6").empty());
}

} // namespace
