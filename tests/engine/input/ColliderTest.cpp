/*
 * Checks which colliders lie under a point and how triggers report what comes and goes. Scenes are
 * built from markup, frames are stepped, and the string that TriggerProbe gathers then tells the
 * entries and exits in their order.
 */
#include "engine/input/Collider.h"

#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

namespace {

class TriggerProbe final : public Component, public TriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.GetObject().Name();
        if (other.GetObject().Tag() == "Edible") {
            // Destroying the other object from within its entry must still bring its exit, hence
            // "+Treat-Treat".
            other.GetObject().Destroy();
        }
    }

    void OnTriggerExit(Collider& other) override { heard += "-" + other.GetObject().Name(); }

    std::string heard;
};

REGISTER_COMPONENT(TriggerProbe);

using ColliderTest = EngineTest;

TEST_F(ColliderTest, APointQueryFollowsTransformsLayersAndDepth) {
    LoadScene(R"(
        <Object name="Far" position="0 0 5" layer="3"><PolygonCollider points="0 0, 40 0, 0 40"/></Object>
        <Object name="Near" position="0 0 -1" scale="2" rotation="90"><BoxCollider size="4 20" offset="5 0"/></Object>
        <Object name="Off"><CircleCollider radius="100" enabled="false"/></Object>)");
    const Ref far = Find<Collider>("Far");
    const Ref near = Find<Collider>("Near");

    std::vector<Ref<Collider>> found;
    // Doubled and turned, Near's box is 40 wide and 8 high around (0, 10), so the point lies in it
    // and in Far's triangle. Near comes first because its z is lower, -1 against 5.
    Collider::FindAllAt({15, 10}, found);
    EXPECT_EQ(found, std::vector({near, far}));
    EXPECT_EQ(Collider::FindAt({15, 10}), near);
    EXPECT_EQ(Collider::FindAt({15, 10}, LayerMask::Only(3)), far);
    // Far's triangle ends where x + y = 40, so just the disabled circle reaches this point.
    EXPECT_FALSE(Collider::FindAt({25, 25}));
    EXPECT_NEAR(near->Bounds().Width(), 40, 0.001f);
}

TEST_F(ColliderTest, EveryEntryIsFollowedByOneExit) {
    LoadScene(R"(
        <Object name="Zone"><BoxCollider size="10"/><TriggerProbe/></Object>
        <Object name="Keeper" position="20 0"><CircleCollider radius="2"/></Object>
        <Object name="Treat" tag="Edible"><CircleCollider radius="1"/></Object>)");
    const auto heard = [this] {
        Step(2);
        return std::exchange(Find<TriggerProbe>("Zone").heard, {});
    };
    Object& keeper = Find("Keeper");
    EXPECT_EQ(heard(), "+Treat-Treat");

    // The circle now begins at x = 4 and the zone ends at 5. IsTouching sees this before a frame
    // has run.
    keeper.SetPosition(Vec2(6, 0));
    EXPECT_TRUE(Find<Collider>("Zone").IsTouching(Find<Collider>("Keeper")));
    EXPECT_EQ(heard(), "+Keeper");

    // Going off and on between two frames still counts as leaving and entering again.
    keeper.SetActive(false);
    EXPECT_FALSE(Find<Collider>("Zone").IsTouching(Find<Collider>("Keeper")));
    keeper.SetActive(true);
    EXPECT_EQ(heard(), "-Keeper+Keeper");

    keeper.SetPosition(Vec2(8, 0));
    EXPECT_EQ(heard(), "-Keeper");
}

} // namespace
