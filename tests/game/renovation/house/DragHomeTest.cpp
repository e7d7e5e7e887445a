#include "game/renovation/house/DragHome.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "game/renovation/props/TapableProp.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

/// A prop that notes each tap offered to it and takes it or not as told.
class TapCounter final : public TapableProp {
public:
    static void Describe(Schema<TapCounter>& schema) {
        schema.Inherit<Prop>();
        schema.Field("takes", &TapCounter::takes);
    }

    bool HandleTapped() override {
        offered.push_back(GetObject().Name());
        return takes;
    }

    bool takes = false;
    static inline std::vector<std::string> offered;
};

REGISTER_COMPONENT(TapCounter);

/// A picture 26 by 14 units under a camera of size 5 at 16:9, with two props one behind the other at its middle,
/// each a parent whose child has the collider, and a collider whose parent is no prop to the right.
class DragHomeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TapCounter::offered.clear();
        std::string props;
        for (const auto& [name, x, takes] : {std::tuple{"Refuses", 0, false}, std::tuple{"Takes", 0, true}}) {
            props += fmt::format(R"(
                <Object name="{0}" position="{1} -7 -{2}">
                  <TapCounter groundPivot="." takes="{3}"/>
                  <Object name="Hit"><BoxCollider size="2 2"/></Object>
                </Object>)",
                                 name, x, takes ? 1 : 2, takes);
        }
        LoadScene(
            R"(<Object name="Main Camera" position="0 0 -10"><EventSystem/><Camera orthoSize="5"/><ColliderRaycaster/></Object>
            <Object name="House" position="0 7">
              <DragHome dragCamera="/Main Camera" draggableBox="." orthoSize="5" maxOrthoSize="9.6" minFOV="3"/>
              <BoxCollider size="26 14" offset="0 -7" backdrop="true"/>)" +
            props + R"(
              <Object name="Loose" position="6 -7 -1"><BoxCollider size="2 2"/></Object>
            </Object>)");
    }

    /// 72 pixels to the unit, the world's origin in the screen's middle.
    static Vec2 ScreenOf(Vec2 world) { return Vec2(640, 360) + world * 72.0f; }
};

} // namespace

TEST_F(DragHomeTest, AShortTapIsOfferedToThePropsUnderItUntilOneTakesIt) {
    hands.Tap(ScreenOf(Vec2(0, 0)));
    // Nearest first: the one in front refuses, so the one behind it is asked too, and takes it.
    EXPECT_EQ(TapCounter::offered, (std::vector<std::string>{"Refuses", "Takes"}));
    Find<TapCounter>("House/Refuses").takes = true;
    hands.Tap(ScreenOf(Vec2(0, 0)));
    EXPECT_EQ(TapCounter::offered, (std::vector<std::string>{"Refuses", "Takes", "Refuses"}))
        << "the first to take it ends it";
    // A collider whose parent is no prop, and a press held too long, reach no prop.
    TapCounter::offered.clear();
    hands.Tap(ScreenOf(Vec2(6, 0)));
    hands.Press(ScreenOf(Vec2(0, 0)));
    Wait(DragHome::TapSeconds);
    hands.Release(ScreenOf(Vec2(0, 0)));
    EXPECT_TRUE(TapCounter::offered.empty());
}

TEST_F(DragHomeTest, TheZoomFactorRunsFromTheClosestViewToTheWidestAndTheLimitsFollowIt) {
    DragHome& view = Find<DragHome>("House");
    EXPECT_FLOAT_EQ(view.MaxFOV(), 5);
    EXPECT_FLOAT_EQ(view.ZoomFactorToOrthOSize(1), 5);
    EXPECT_FLOAT_EQ(view.ZoomFactorToOrthOSize(0), 3);
    EXPECT_FLOAT_EQ(view.OrthoSizeToZoomFactor(4), 0.8f);
    const float aspect = view.DragCamera()->Aspect();
    // At the widest, the picture's side stops at the screen's edge and its top at the screen's top.
    view.MoveView(Vec2(100, -100), 1);
    EXPECT_NEAR(view.GetObject().Position().x, 13 - aspect * 5, 1e-4f);
    EXPECT_NEAR(view.GetObject().Position().y, 5, 1e-4f);
    EXPECT_EQ(view.PanPosition(), Vec2(1, 0));
    // Closer in, the picture may go further.
    hands.TurnWheel(ScreenOf(Vec2(0)), 10);
    EXPECT_FLOAT_EQ(view.ZoomFactor(), 0);
    EXPECT_FLOAT_EQ(view.DragCamera()->OrthoSize(), 3);
    view.MoveView(Vec2(100, -100), 1);
    EXPECT_NEAR(view.GetObject().Position().x, 13 - aspect * 3, 1e-4f);
    EXPECT_NEAR(view.GetObject().Position().y, 3, 1e-4f);
    EXPECT_EQ(view.ConstrainWithinBounds(Vec3(-100, 100, 4), 5), Vec3(-(13 - aspect * 5), 9, 4));
}
