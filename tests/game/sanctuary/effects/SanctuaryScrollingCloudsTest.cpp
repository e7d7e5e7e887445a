/*
 * Loads a small scene holding a box area and a cloud component, then checks how clouds are spawned
 * and how they move. Start() builds the scene from attributes that each test supplies, so a test
 * fixes just the settings it cares about. The first test leaves the wind random and checks ranges,
 * while the other two pin speed and direction so that positions can be predicted exactly.
 */
#include "game/sanctuary/effects/SanctuaryScrollingClouds.h"

#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

#include <set>

namespace {

class ScrollingClouds : public EngineTest {
protected:
    /// Clouds over an area from (-10, -5) to (10, 5).
    SanctuaryScrollingClouds& Start(std::string_view fields) {
        // The {} at the end of the element is the only format placeholder, so a literal brace
        // added to this scene text would have to be doubled.
        LoadScene(fmt::format(R"(
            <Object name="Area" position="0 0"><BoxCollider size="20 10"/></Object>
            <Object name="Clouds">
              <SanctuaryScrollingClouds cloudPrefab="sanctuary/effects/Cloud" cloudBounds="/Area"
                                        cloudSprites="sanctuary/clouds/Cloud2, sanctuary/clouds/Cloud3" {}/>
            </Object>)",
                              fields));
        return Find<SanctuaryScrollingClouds>("Clouds");
    }
};

TEST_F(ScrollingClouds, AreScatteredOverTheirAreaWithTheirOwnLooks) {
    const auto& clouds = Start(R"(minNumClouds="5" maxNumClouds="9" minCloudSpeed="0.5" maxCloudSpeed="0.8")");
    ASSERT_GE(clouds.Clouds().size(), 5u);
    // The maximum is exclusive: 5 and 9 allow five to eight clouds. The later tests rely on this,
    // asking for 2 and 3 to get exactly two clouds.
    ASSERT_LT(clouds.Clouds().size(), 9u);
    EXPECT_GE(clouds.CloudSpeed(), 0.5f);
    EXPECT_LE(clouds.CloudSpeed(), 0.8f);
    EXPECT_NEAR(glm::length(clouds.WindDirection()), 1, 1e-5f);
    EXPECT_EQ(clouds.WindDirection().z, 0);

    std::set<std::string> looks;
    for (const Ref<Object>& cloud : clouds.Clouds()) {
        const Vec3 at = cloud->Position();
        EXPECT_TRUE(at.x >= -10 && at.x <= 10 && at.y >= -5 && at.y <= 5) << at.x << " " << at.y;
        EXPECT_TRUE(at.z >= 1 && at.z <= 1.6f) << at.z;
        EXPECT_TRUE(cloud->LocalScale().x >= 1.2f && cloud->LocalScale().x <= 2.4f);
        EXPECT_EQ(cloud->LocalScale().x, cloud->LocalScale().y);
        const SpriteRenderer& renderer = *cloud->GetComponent<SpriteRenderer>();
        EXPECT_TRUE(renderer.GetColor().a >= 0.8f && renderer.GetColor().a <= 1);
        looks.insert(renderer.GetSprite()->Name());
        EXPECT_TRUE(cloud->IsWithin(Find("Clouds")));
    }
    EXPECT_EQ(looks, (std::set<std::string>{"sanctuary/clouds/Cloud2", "sanctuary/clouds/Cloud3"}));
}

TEST_F(ScrollingClouds, NearerCloudsDriftFasterAndComeRoundAgainAtTheFarEdge) {
    const auto& clouds = Start(R"(minNumClouds="2" maxNumClouds="3" minCloudSpeed="2" maxCloudSpeed="2"
                                  randomizeWindDirection="false" defaultWindDirection="1 0 0")");
    ASSERT_EQ(clouds.Clouds().size(), 2u);
    Object& near = *clouds.Clouds()[0];
    Object& far = *clouds.Clouds()[1];
    near.SetPosition(Vec3(0, 1, 1.5f));
    far.SetPosition(Vec3(0, -1, 1));
    Wait(1);
    // Distance is speed times wind times the cloud's z: 2 * 1.5 gives 3 in one second, and 2 * 1
    // gives 2 for the other cloud.
    EXPECT_NEAR(near.Position().x, 3, 0.05f);
    EXPECT_NEAR(far.Position().x, 2, 0.05f);
    EXPECT_EQ(near.Position().z, 1.5f);

    near.SetPosition(Vec3(9.99f, 2.5f, 1.5f));
    Step();
    // The cloud is put exactly on the opposite edge, without carrying over the distance by which
    // it passed x = 10, hence the exact comparison.
    EXPECT_EQ(near.Position().x, -10);
    EXPECT_EQ(near.Position().y, 2.5f);
}

TEST_F(ScrollingClouds, WrapUpAndDownAsWell) {
    const auto& clouds = Start(R"(minNumClouds="1" maxNumClouds="2" minCloudSpeed="1" maxCloudSpeed="1"
                                  randomizeWindDirection="false" defaultWindDirection="0 -1 0")");
    Object& cloud = *clouds.Clouds().at(0);
    cloud.SetPosition(Vec3(4, -4.99f, 1));
    Step();
    EXPECT_EQ(cloud.Position().y, 5);
    EXPECT_EQ(cloud.Position().x, 4);
}

} // namespace
