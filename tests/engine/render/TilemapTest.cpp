/*
 * Checks that a tilemap reads its rows of symbols, draws the right cells and converts between
 * cells and world positions. Tests build a map through ShowMap and then read pixels, vertex counts
 * or cell coordinates. The last test expects loading itself to fail.
 */
#include "engine/render/Tilemap.h"

#include "engine/render/DrawList.h"
#include "engine/render/DrawingTest.h"

#include <gmock/gmock.h>

namespace {

class TilemapTest : public DrawingTest {
protected:
    // The origin puts the first symbol of each row at x = -1 and the bottom row at y = 0. A dot
    // leaves a cell empty, and rows are separated by white space.
    Tilemap& ShowMap(std::string_view placement, std::string_view fields, std::string_view rows) {
        Show(fmt::format(R"(
            <Object name="Map" {}>
              <Tilemap {}>
                <cells origin="-1 0">
                  <Key symbol="g" tile="drawing/Grass"/>
                  <Key symbol="f" tile="drawing/Flag" scale="-1 1"/>
                  <Rows>{}</Rows>
                </cells>
              </Tilemap>
            </Object>)",
                         placement, fields, rows));
        return Find<Tilemap>("Map");
    }
};

TEST_F(TilemapTest, ShowsItsRowsAsWrittenAndWhatIsSetLater) {
    Tilemap& map = ShowMap(R"(position="150 50")", R"(cellSize="100")", "f.g ggg");
    const Ref<Tile> grass = map.GetTile({0, 0});
    map.SetTile({2, 0}, grass);
    map.SetTile({1, 0}, nullptr);

    const Picture picture;
    // The top row is y = 1, so "f" is cell (-1, 1), centred at (50, 150). Its key mirrors the
    // flag, which brings the red to the upper right.
    EXPECT_TRUE(picture.Shows({75, 175}, Red));
    EXPECT_TRUE(picture.Shows({150, 150}, Black));
    EXPECT_TRUE(picture.Shows({250, 150}, Green));
    EXPECT_TRUE(picture.Shows({250, 50}, Black));
    EXPECT_TRUE(picture.Shows({350, 50}, Green));

    map.SetTile({-1, 1}, grass);
    // A new tile takes over the cell's mirroring, while emptying the cell resets its matrix.
    EXPECT_LT(map.GetMatrix({-1, 1}).Determinant(), 0);
    map.SetTile({-1, 1}, nullptr);
    EXPECT_EQ(map.GetMatrix({-1, 1}), Affine());
}

TEST_F(TilemapTest, DrawsOnlyWhatIsInViewAndWithoutSeams) {
    std::string rows;
    for (int row = 0; row < 100; ++row) {
        rows += std::string(100, 'g') + "\n";
    }
    ShowMap(R"(position="-700.3 -900.6" scale="0.373")", R"(cellSize="100")", rows);

    const Picture picture;
    EXPECT_THAT(picture.GetBitmap().texels, testing::Each(ToTexel(Green)));
    // A cell is 37.3 pixels wide, so at most 12 columns and 7 rows touch the screen, with 4
    // vertices each.
    EXPECT_LE(Screen::BuildDrawList().Vertices().size(), 4u * 12 * 7);
    EXPECT_EQ(Screen::DrawCalls(), 1);
}

TEST_F(TilemapTest, IsometricCellsAreDiamondsDrawnFromTheBack) {
    const Tilemap& map = ShowMap(R"(position="200 -40")", R"(cellSize="80 40" layout="Isometric")", "fff fgf");

    EXPECT_EQ(Vec2(map.CellToWorld({1, 0})), Vec2(240, -20));
    EXPECT_EQ(map.WorldToCell({235, -40}), Int2(0, 0));
    // From the centre (200, -40) this is 35 / 40 + 10 / 20 = 1.375, past the diamond's edge at 1,
    // whereas the point above gives 0.875.
    EXPECT_EQ(map.WorldToCell({235, -30}), Int2(1, 0));
    EXPECT_EQ(map.WorldToCell({165, -50}), Int2(-1, 0));
    // The grass is centred off the screen, but reaches into it and covers the flags behind.
    EXPECT_TRUE(Picture().Shows({200, 5}, Green));
}

TEST_F(TilemapTest, AFaultyRowIsNamed) {
    // The first has a second row that is too short, the other a symbol without a key. Rows count
    // from 1 at the top.
    for (const char* rows : {"gg g", "gg gx"}) {
        EXPECT_THAT([&] { ShowMap("", "", rows); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("row 2")));
    }
}

} // namespace
