/*
 * Checks that a draw list may regroup, clip and mask quads without changing the picture, and that
 * it does so in few draw calls. Tests hand a function to Draw, which installs it in an overlay
 * component, renders a frame and returns the pixels. Screen::DrawCalls then tells how many calls
 * that latest frame took, so it has to be read before the next Draw. A last test, which needs no
 * engine, takes a bitmap through PNG and back.
 */
#include "engine/render/DrawList.h"

#include "engine/assets/ContentError.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

#include <random>

namespace {

class TestOverlay final : public Renderer {
public:
    void Draw(DrawList& list) override { draw(list); }
    bool IsOverlay() const override { return true; }

    // Must be set before a frame is drawn, since calling an empty std::function throws.
    std::function<void(DrawList&)> draw;
};

REGISTER_COMPONENT(TestOverlay);

class DrawListTest : public DrawingTest {
protected:
    // Loads the scene only when there is no main camera, so repeated calls in a test reuse the
    // overlay, and a call after Launch builds it again. The function stays installed until the
    // next Draw replaces it.
    Picture Draw(std::function<void(DrawList&)> draw) {
        if (!Camera::Main()) {
            Show(R"(<Object name="Overlay"><TestOverlay/></Object>)");
        }
        Find<TestOverlay>("Overlay").draw = std::move(draw);
        return {};
    }

    Texture red{Bitmap::Filled({4, 4}, Red)};
    Texture green{Bitmap::Filled({4, 4}, Green)};
};

TEST_F(DrawListTest, AlternatingTexturesShareBatchesUnlessTheyOverlap) {
    Draw([&](DrawList& list) {
        for (int step = 0; step < 8; ++step) {
            // Red of step 0 spans 0 to 40 and is cut at 35, while step 1 begins at 50. No green
            // therefore lies under a later red, and the eight reds can go in one call and the
            // eight greens in another, although each step has its own clip.
            const float x = 50.0f * static_cast<float>(step);
            list.PushClip({{x, 0}, {x + 35, 200}});
            list.AddQuad({{x, 0}, {x + 40, 40}}, Texture::WholeUv, {&red});
            list.AddQuad({{x + 10, 10}, {x + 30, 30}}, Texture::WholeUv, {&green});
            list.PopClip();
        }
    });
    EXPECT_EQ(Screen::DrawCalls(), 2);
}

TEST_F(DrawListTest, BatchingNeverChangesWhatIsOnTop) {
    const std::pair<Paint, Color> paints[] = {{{&red}, Red}, {{&green}, Green}, {{nullptr, Blue}, Blue}};
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::pair<Rect, int>> shapes;
    for (int i = 0; i < 300; ++i) {
        const Vec2 corner(random() % 400, random() % 200);
        // Neighbours in the list never share a paint, so drawing strictly in order would take 300
        // calls. Fewer than 100 is possible only by moving quads past others they do not touch.
        shapes.emplace_back(Rect{corner, corner + Vec2(1 + random() % 40, 1 + random() % 40)}, i % 3);
    }

    const Picture picture = Draw([&](DrawList& list) {
        for (const auto& [rect, paint] : shapes) {
            list.AddQuad(rect, Texture::WholeUv, paints[paint].first);
        }
    });
    EXPECT_LT(Screen::DrawCalls(), 100);
    // Corners are whole numbers and the samples lie at halves, so no sample falls on an edge.
    for (Vec2 point(0.5f); point.y < 200; point.y += 3) {
        for (point.x = 0.5f; point.x < 400; point.x += 3) {
            const auto top =
                std::find_if(shapes.rbegin(), shapes.rend(), [&](auto& s) { return s.first.Contains(point); });
            ASSERT_TRUE(picture.Shows(point, top == shapes.rend() ? Black : paints[top->second].second));
        }
    }
}

TEST_F(DrawListTest, ClippingLeavesWhatIsInsideAsItWas) {
    const Asset<Sprite> flag = Assets::Load<Sprite>("drawing/Flag");
    const Rect clip{{170, 80}, {215, 140}};
    for (const float degrees : {0.0f, 30.0f}) {
        const auto draw = [&](DrawList& list) {
            // The mirroring turns the corners the other way round, which clipping has to cope with
            // as well as the rotation.
            list.SetTransform(Affine::From({200, 100}, degrees, {-1, 1}));
            list.AddSprite(*flag);
        };
        const Picture whole = Draw(draw);
        const Picture cut = Draw([&](DrawList& list) {
            // The two clips overlap in x 170 to 215 and y 80 to 140, which is the rectangle in
            // clip. Neither alone would give it, so this also checks that nested clips intersect.
            list.PushClip({{0, 80}, {215, 200}});
            list.PushClip({{170, 0}, {400, 140}});
            draw(list);
        });
        for (Vec2 point(0.5f); point.y < 200; point.y += 2) {
            for (point.x = 100.5f; point.x < 300; point.x += 2) {
                ASSERT_TRUE(cut.Shows(point, clip.Contains(point) ? whole.At(point) : Black, 0.05f));
            }
        }
    }
}

TEST_F(DrawListTest, MasksNestAndLeaveNoTrace) {
    // Adds a mask that stays in force after EndMask, until the matching PopMask. What is drawn
    // between BeginMask and EndMask is its shape and does not show itself.
    const auto mask = [](DrawList& list, float left, float right) {
        list.BeginMask();
        list.AddQuad({{left, 0}, {right, 200}}, {}, {});
        list.EndMask();
    };
    const Picture picture = Draw([&](DrawList& list) {
        mask(list, 0, 200);
        mask(list, 100, 300);
        // Both masks hold here, so red is left only where 0-200 and 100-300 meet: the second
        // column.
        list.AddQuad({{0, 0}, {400, 50}}, {}, {.color = Red});
        list.PopMask();
        list.AddQuad({{0, 50}, {400, 100}}, {}, {.color = Green});
        list.PopMask();
        // Starts afresh after both pops. Anything left of the earlier masks would let blue into
        // the first three columns or keep it out of the last.
        mask(list, 300, 400);
        list.AddQuad({{0, 100}, {400, 150}}, {}, {.color = Blue});
        list.PopMask();
    });

    const Color rows[3][4] = {{Black, Red, Black, Black}, {Green, Green, Black, Black}, {Black, Black, Black, Blue}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_TRUE(picture.Shows({column * 100 + 50, row * 50 + 25}, rows[row][column]));
        }
    }
}

TEST_F(DrawListTest, AMaskCostsOnlyItsOwnCallsAndWhatIsDrawnOverItStaysOnTop) {
    const auto draw = [&](bool overMask) {
        return [&, overMask](DrawList& list) {
            list.AddQuad({{0, 0}, {50, 50}}, Texture::WholeUv, {&red});
            // The green quad below reaches from 0 to 400, and only this clip keeps it off the red
            // at 300. Without it that red could not move forward to join the first one.
            list.PushClip({{100, 0}, {200, 100}});
            list.BeginMask();
            list.AddQuad({{100, 0}, {200, 100}}, {}, {});
            list.EndMask();
            list.AddQuad({{0, 0}, {400, 100}}, Texture::WholeUv, {&green});
            list.PopMask();
            list.PopClip();
            list.AddQuad({{300, 0}, {350, 50}}, Texture::WholeUv, {&red});
            if (overMask) {
                list.AddQuad({{150, 25}, {175, 75}}, Texture::WholeUv, {&red});
            }
        };
    };
    const Picture apart = Draw(draw(false));
    EXPECT_EQ(Screen::DrawCalls(), 4) << "the red beside the mask joins the red before it";
    const Picture over = Draw(draw(true));
    EXPECT_EQ(Screen::DrawCalls(), 5);
    for (const Picture* picture : {&apart, &over}) {
        EXPECT_TRUE(picture->Shows({25, 25}, Red));
        EXPECT_TRUE(picture->Shows({325, 25}, Red));
        EXPECT_TRUE(picture->Shows({125, 50}, Green));
        EXPECT_TRUE(picture->Shows({250, 50}, Black));
    }
    EXPECT_TRUE(over.Shows({160, 50}, Red));
}

TEST_F(DrawListTest, ATextureShowsItsUpdatesEvenAfterARelaunch) {
    const auto draw = [&](DrawList& list) { list.AddQuad({{0, 0}, {200, 200}}, Texture::WholeUv, {&red}); };
    // Draws once first, so that the updates below change a texture that has already been shown.
    Draw(draw);
    red.Update(Bitmap::Filled({2, 2}, Blue), {2, 0});
    red.Update(Bitmap::Filled({2, 2}, Green), {0, 2});
    // Two columns starting at 3 would end at 5 in a texture 4 wide. The refused update must leave
    // the texels alone, which the pictures below confirm.
    EXPECT_THROW(red.Update(Bitmap::Filled({2, 2}), {3, 0}), std::out_of_range);

    for (int launch = 0; launch < 2; ++launch, Launch()) {
        const Picture picture = Draw(draw);
        // Each texel covers 50 pixels and texture rows count from the top, so the update at {2, 0}
        // appears at the upper right and the one at {0, 2} at the lower left.
        EXPECT_TRUE(picture.Shows({20, 180}, Red));
        EXPECT_TRUE(picture.Shows({180, 180}, Blue));
        EXPECT_TRUE(picture.Shows({20, 20}, Green));
    }
}

TEST(BitmapTest, SurvivesPngAndRefusesADamagedFile) {
    Bitmap bitmap = Bitmap::Filled({3, 2}, {1, 0.5f, 0.2f, 0.4f});
    bitmap.At(2, 0) = ToTexel(Color::Clear());
    const std::string png = bitmap.EncodePng();

    EXPECT_EQ(Bitmap::Decode(png, "a.png").texels, bitmap.texels);
    // The signature and header chunk of a PNG take 33 bytes, so the size can still be read and the
    // damage lies in what follows.
    EXPECT_THROW(Bitmap::Decode(png.substr(0, 45), "a.png"), ContentError);
}

} // namespace
