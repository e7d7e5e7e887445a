/*
 * Checks the geometry of shapes: whether a point lies inside and whether two shapes overlap. The
 * helpers build polygons and circles through a transform, so scaling, turning and mirroring are
 * tested along with the outlines.
 */
#include "engine/input/Shape.h"

#include <gtest/gtest.h>

namespace {

Shape Polygon(std::vector<Vec2> corners, const Affine& toWorld = {}) {
    Shape shape;
    shape.SetPolygon(corners, toWorld);
    return shape;
}

// A unit square around the origin is scaled to the size, turned and moved, so the centre stays
// where it is given at any angle.
Shape Box(Vec2 centre, Vec2 size, float degrees = 0) {
    return Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, Affine::From(centre, degrees, size));
}

Shape Circle(Vec2 centre, float radius) {
    Shape shape;
    shape.SetCircle({0, 0}, 1, Affine::From(centre, 0, Vec2(radius)));
    return shape;
}

/// A cup, 30 wide and high, that is hollow from x = 10 to 20 above y = 10.
Shape Cup(const Affine& toWorld = {}) {
    return Polygon({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, toWorld);
}

TEST(Shape, ContainsOnlyPointsInsideItsOutline) {
    EXPECT_TRUE(Cup().Contains({5, 10})) << "level with two corners";
    EXPECT_FALSE(Cup().Contains({15, 20}));
    // Mirroring reverses the winding of the corners, which must not turn inside into outside. The
    // point is the image of (25, 20) in the right wall.
    EXPECT_TRUE(Cup(Affine::From({0, 0}, 0, {-1, 1})).Contains({-25, 20}));
    // The squares decide: 49 + 49 = 98 is within 100, while 64 + 64 = 128 is not, although (8, 8)
    // lies within the circle's bounds.
    EXPECT_TRUE(Circle({0, 0}, 10).Contains({7, 7}));
    EXPECT_FALSE(Circle({0, 0}, 10).Contains({8, 8}));
    // A circle without a radius contains nothing, not even its centre.
    EXPECT_FALSE(Circle({0, 0}, 0).Contains({0, 0}));
}

TEST(Shape, OverlapsByOutlineAndNotByBounds) {
    const struct {
        const char* what;
        Shape a, b;
        bool overlap;
    } cases[] = {
        {"box in the hollow", Cup(), Box({15, 20}, {8, 8}), false},
        {"circle in the hollow", Cup(), Circle({15, 20}, 4), false},
        {"circle against the wall", Cup(), Circle({15, 20}, 6), true},
        {"box wholly inside", Cup(), Box({5, 5}, {2, 2}), true},
        {"circle wholly inside", Cup(), Circle({5, 5}, 1), true},
        {"a cross, with no corner inside", Box({0, 0}, {20, 2}), Box({0, 0}, {2, 20}), true},
        {"the same box", Box({0, 0}, {4, 4}), Box({0, 0}, {4, 4}), true},
        {"in line, edges shared", Box({0, 0}, {4, 4}), Box({3, 0}, {4, 4}), true},
        {"beside a turned box", Box({0, 0}, {10, 10}, 45), Box({6, 6}, {3, 3}), false},
        {"circles apart", Circle({0, 0}, 5), Circle({8, 8}, 5), false},
        {"circles touching", Circle({0, 0}, 5), Circle({7, 7}, 5), true},
    };
    // The cases cover what a single test would miss: no edges cross when one shape is wholly
    // inside, and no corner is inside in the cross. Beside the turned box, the nearest corner
    // (4.5, 4.5) is 6.4 from the centre and the side just 5, though the bounds reach 7.07. Circles
    // 7 apart on both axes are 9.9 apart, less than the radii's 10.
    for (const auto& each : cases) {
        EXPECT_EQ(each.a.Overlaps(each.b), each.overlap) << each.what;
        // The answer must not depend on which of the two is asked.
        EXPECT_EQ(each.b.Overlaps(each.a), each.overlap) << each.what;
    }
}

} // namespace
