/*
 * Lays out small groups and compares the resulting rectangles as short strings. Place turns world
 * rectangles, whose y grows upwards, into distances from the group's top left corner, so the
 * expected values read like a page. One test runs a table of layouts over the same children, the
 * other nests fitted groups and lets them grow.
 */
#include "engine/ui/layout/Layout.h"

#include "support/EngineTest.h"

namespace {

class LayoutTest : public EngineTest {
protected:
    /// "left top WIDTHxHEIGHT", from the top left of the object "Group".
    static std::string Place(std::string_view name) {
        const Rect group = Find("Group").WorldRect();
        const Rect rect = Find(name).WorldRect();
        // The top is the larger y, hence max minus max for the distance down. Values are rounded
        // to whole units.
        return fmt::format("{:.0f} {:.0f} {:.0f}x{:.0f}", rect.min.x - group.min.x, group.max.y - rect.max.y,
                           rect.Width(), rect.Height());
    }
};

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    struct Case {
        const char* group;
        const char* first;
        const char* last;
    };
    // The first row is 60 + 20 + 80 = 160 wide, so it starts at (400 - 160) / 2 = 120. Padding
    // runs left, bottom, right, top: with "1 2 3 4" the last child ends at 397 and 298. In the
    // narrow row, 300 units remain above the minimums for 600 wanted, so First gets 100 + 100 and
    // Last 0 + 200. Two grid columns need 150 + 100 + 150 = 400 and just fit; a spacing of 101
    // forces a second row.
    const Case cases[] = {
        {R"(<RowLayout spacing="20"/>)", "120 130 60x40", "200 140 80x20"},
        {R"(<RowLayout alignment="BottomRight" padding="1 2 3 4"/>)", "257 258 60x40", "317 278 80x20"},
        {R"(<ColumnLayout alignment="TopLeft" padding="10" spacing="5"/>)", "10 10 60x40", "10 55 80x20"},
        {R"(<ColumnLayout alignment="Bottom" reversed="true"/>)", "170 260 60x40", "160 240 80x20"},
        // Too narrow for both: each gives up the same part of what it wants beyond its minimum.
        {R"(<RowLayout widths="Preferred" heights="Fill"/>)", "0 0 200x300", "200 0 200x300"},
        // Only the flexible one grows.
        {R"(<ColumnLayout heights="Preferred" alignment="Left"/>)", "0 0 60x50", "0 50 80x250"},
        {R"(<GridLayout cellSize="150 50" spacing="100 10"/>)", "0 125 150x50", "250 125 150x50"},
        {R"(<GridLayout cellSize="150 50" spacing="101 10" alignment="TopLeft"/>)", "0 0 150x50", "0 60 150x50"},
        {R"(<GridLayout cellSize="50" rows="2" alignment="Right"/>)", "350 100 50x50", "350 150 50x50"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.group);
        Launch();
        // First has its pivot in a corner, so a layout that placed pivots instead of rectangles
        // would show. Hidden and Badge must not take up any room.
        LoadScene(fmt::format(R"(
            <Object name="Group" size="400 300">{}
              <Object name="First" size="60 40" pivot="0 0"><LayoutElement min="100 0" preferred="300 50"/></Object>
              <Object name="Hidden" size="90" active="false"/>
              <Object name="Badge" size="90"><LayoutElement ignored="true"/></Object>
              <Object name="Last" size="80 20"><LayoutElement preferred="400 10" flexible="0 1"/></Object>
            </Object>)",
                              each.group));
        Step();
        EXPECT_EQ(Place("First"), each.first);
        EXPECT_EQ(Place("Last"), each.last);
        // Ignored by the layout, Badge stays centred in every case: (400 - 90) / 2 = 155 and (300
        // - 90) / 2 = 105.
        EXPECT_EQ(Place("Badge"), "155 105 90x90");
    }
}

TEST_F(LayoutTest, NestedFittersSettleInOneGo) {
    LoadScene(R"(
        <Object name="Group">
          <ColumnLayout padding="10"/><ContentFitter horizontal="Preferred" vertical="Preferred"/>
          <Object name="Row">
            <RowLayout spacing="10"/><ContentFitter horizontal="Preferred" vertical="Preferred"/>
            <Object name="Item" size="50 30"/>
          </Object>
          <Object name="Footer" size="20"/>
        </Object>)");
    Step();
    // Row shrinks to its item, 50x30. With Footer and padding, Group is 10 + 50 + 10 wide and 10 +
    // 30 + 20 + 10 high.
    EXPECT_EQ(Place("Group"), "0 0 70x70");

    Find("Item").Clone(Find("Row"))->SetSize({40, 60});
    // Settles the sizes without a frame passing. Group depends on Row's new size, so the inner
    // group has to be fitted first.
    Layout::Settle(Find("Group"));
    EXPECT_EQ(Place("Group"), "0 0 120x100");
    // Row is now 50 + 10 + 40 = 100 wide and 60 high. Item is centred in that height: 10 + (60 -
    // 30) / 2 = 25.
    EXPECT_EQ(Place("Item"), "10 25 50x30");
    EXPECT_EQ(Place("Footer"), "50 70 20x20");
}

} // namespace
