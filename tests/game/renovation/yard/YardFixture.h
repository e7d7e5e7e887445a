#pragma once

#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterPathController.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

/// Yard grids drawn as text: '.' an open cell, '#' a blocked one, ' ' no cell. A cell "R{row}C{column}" stands at
/// its column's x and minus its row's y, one world unit apart, from the grid's origin.
class YardTest : public EngineTest {
protected:
    /// Extra fields of some cells' `PathNode`, by cell name, and from a '<' on what the `PathNode` holds, such as its
    /// `<trigger/>`; after a '|', extra components of the cell.
    using CellFields = std::map<std::string, std::string>;

    static std::string GridXml(std::string_view name, const std::vector<std::string>& rows, Vec2 origin = Vec2(0),
                               const CellFields& fields = {}, std::string_view inside = "") {
        std::string cells;
        std::size_t width = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            width = std::max(width, rows[row].size());
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                const char mark = rows[row][column];
                if (mark == ' ') {
                    continue;
                }
                const std::string cell = fmt::format("R{}C{}", row, column);
                const auto found = fields.find(cell);
                const std::string extra = found == fields.end() ? "" : found->second;
                const std::size_t bar = std::min(extra.find('|'), extra.size());
                const std::size_t inner = std::min(extra.find('<'), bar);
                cells += fmt::format(
                    R"(<Object name="{}" position="{} {}"><PathNode row="{}" column="{}" {} {}>{}</PathNode>{}</Object>)",
                    cell, origin.x + float(column), origin.y - float(row), row, column,
                    mark == '#' ? R"(blocked="true")" : "", extra.substr(0, inner), extra.substr(inner, bar - inner),
                    extra.substr(std::min(bar + 1, extra.size())));
            }
        }
        return fmt::format(R"(<Object name="{}"><AStar width="{}" height="{}"/>{}{}</Object>)", name, width,
                           rows.size(), cells, inside);
    }

    static PathNode& Cell(std::string_view path) { return Find<PathNode>(path); }

    /// An animator for yard characters with the states that walking needs, and more.
    static std::string YardAnimator(std::string_view moreStates) {
        return fmt::format(R"(
            <Animator>
              <Int name="Step"/>
              <Bool name="Back"/>
              <Bool name="Carrying"/>
              <State name="Idle" trigger="Idle" loop="true" length="1"/>
              <State name="Walk" trigger="Walk" loop="true" length="1"/>
              <State name="Run" trigger="Run" loop="true" length="1"/>
              <State name="Grabbed" trigger="Grabbed" loop="true" length="1"/>
              <State name="Dance" trigger="Dance" loop="true" length="1"/>{}
            </Animator>)",
                           moreStates);
    }

    /// Under a camera of size 5, the screen is 72 pixels to a world unit, with the world's origin in its middle.
    static Vec2 ScreenOf(Vec2 world) { return Vec2(640, 360) + world * 72.0f; }

    /// Presses on the character, waits past the pick-up delay and drags it by this much; answers where the pointer
    /// is, still pressed.
    Vec2 PickUp(const Object& character, Vec2 by = Vec2(32, 0)) {
        const Vec2 at = ScreenOf(Vec2(character.Position()) + Vec2(0, 0.5f));
        hands.Press(at);
        Wait(0.2f);
        hands.Move(at + by * 0.5f);
        hands.Move(at + by);
        return at + by;
    }

    /// The cells of a path, "R0C0 R0C1 ...", from where the follower stands to its destination.
    static std::string Walk(const std::vector<Ref<PathNode>>& path) {
        std::string text;
        for (auto cell = path.rbegin(); cell != path.rend(); ++cell) {
            text += (text.empty() ? "" : " ") + (*cell)->GetObject().Name();
        }
        return text;
    }

    static std::string Walk(const PathNodeList& list) {
        std::vector<Ref<PathNode>> reversed(list.Nodes().rbegin(), list.Nodes().rend());
        return Walk(reversed);
    }
};
