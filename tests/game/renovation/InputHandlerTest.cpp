#include "game/renovation/InputHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "game/data/save/HouseData.h"
#include "game/renovation/UpgradeableFeature.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A tappable thing that takes clicks or declines them, and counts each time it is asked.
struct Tappable final : InputHandler {
    static void Describe(Schema<Tappable>& schema) {
        schema.Inherit<InputHandler>();
        schema.Field("takes", &Tappable::takes);
    }

    bool HandlePointerClick(const PointerEvent&) override {
        ++clicks;
        return takes;
    }

    bool takes = false;
    int clicks = 0;
};

/// Stands for the view's camera controller, which hears whatever reaches the ground.
struct Ground final : Component, PointerClickHandler, DragHandler {
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
    void OnDrag(const PointerEvent&) override {
        if (heard.empty() || heard.back() != "drag") {
            heard.push_back("drag");
        }
    }
    void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }

    std::vector<std::string> heard;
};

REGISTER_COMPONENT(Tappable);
REGISTER_COMPONENT(Ground);

/// Three things under one point: a small one with a child collider of its own, a larger one below it, and the
/// ground. Colliders without renderers are ranked by size, the smallest on top.
class Bubbling : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(
            <Object name="Camera"><EventSystem/><Camera orthoSize="5.4"/><ColliderRaycaster/></Object>
            <Object name="Top"><Tappable/><BoxCollider size="1 1"/>
              <Object name="Ear"><BoxCollider size="0.4 0.4"/></Object>
            </Object>
            <Object name="Below"><Tappable/><BoxCollider size="2 2"/></Object>
            <Object name="Ground"><Ground/><BoxCollider size="40 40" backdrop="true"/></Object>
            <Object name="Feature" position="6 0">
              <UpgradeableFeature upgradeName="Sign"/><BoxCollider size="1 1"/>
            </Object>
            <Object name="Aside" position="-6 0"><Tappable/><BoxCollider size="1 1"/></Object>)");
    }

    static Vec2 Screen(Vec2 world) { return Find<Camera>("Camera").WorldToScreen(world); }
    static Tappable& Thing(std::string_view name) { return Find<Tappable>(name); }
    static Ground& TheGround() { return Find<Ground>("Ground"); }
};

TEST_F(Bubbling, ADeclinedTapReachesEachThingBeneathOnceAndATakenOneGoesNoFurther) {
    // The child's hit comes back to its parent, which is asked again but starts no second walk.
    hands.Tap(Screen({0, 0}));
    EXPECT_EQ(Thing("Top").clicks, 2);
    EXPECT_EQ(Thing("Below").clicks, 1);
    EXPECT_THAT(TheGround().heard, ElementsAre("click"));

    // Off the child, and a second time, to show that the walk was left as it began.
    hands.Tap(Screen({0.4f, 0.4f}));
    EXPECT_EQ(Thing("Top").clicks, 3);
    EXPECT_EQ(Thing("Below").clicks, 2);

    Thing("Top").takes = true;
    hands.Tap(Screen({0.4f, 0.4f}));
    EXPECT_EQ(Thing("Top").clicks, 4);
    EXPECT_EQ(Thing("Below").clicks, 2);
    EXPECT_THAT(TheGround().heard, ElementsAre("click", "click"));

    // Alone over the ground, a declined tap ends there.
    hands.Tap(Screen({-6, 0}));
    EXPECT_EQ(Thing("Aside").clicks, 1);
    EXPECT_THAT(TheGround().heard, ElementsAre("click", "click", "click"));
}

TEST_F(Bubbling, ADragThatStartsOnATappableThingMovesTheGroundAndTapsNothing) {
    Thing("Top").takes = true;
    hands.Drag(Screen({0.3f, 0.3f}), Screen({3, 2}));
    EXPECT_THAT(TheGround().heard, ElementsAre("begin", "drag", "end"));
    EXPECT_EQ(Thing("Top").clicks, 0);
    EXPECT_EQ(Thing("Below").clicks, 0);
}

TEST_F(Bubbling, AFeatureTakesItsTapWhetherOrNotAnyoneListens) {
    hands.Tap(Screen({6, 0}));
    EXPECT_THAT(TheGround().heard, IsEmpty());

    int selected = 0;
    UpgradeableFeature& feature = Find<UpgradeableFeature>("Feature");
    feature.FeatureSelectedEvent.Subscribe(&feature, [&selected](UpgradeableFeature&) { ++selected; });
    hands.Tap(Screen({6, 0}));
    EXPECT_EQ(selected, 1);
    EXPECT_THAT(TheGround().heard, IsEmpty());
    EXPECT_EQ(feature.GetCameraFocalPoint(), Vec2(6, 0));
}

} // namespace
