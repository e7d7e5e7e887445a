/*
 * Runs the task table checker on a small farm, first with a table that obeys the rules and then
 * with one edit at a time that breaks one. SetUp builds the configuration, and Faults parses a
 * table against it and returns the checker's messages. The numbers in the good table are balanced
 * against the farm's levels, so a change to either must be matched in the other.
 */
#include "content/config/TaskTableFaults.h"

#include "engine/core/Strings.h"
#include "game/data/config/Config.h"
#include "game/data/config/LevelInfo.h"
#include "support/LogWatch.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// A farm of two restaurants, of three and six levels, and a hill without levels that the last task opens.
class TaskTableFaultsTest : public testing::Test {
protected:
    void SetUp() override {
        // The argument {0} stands for one level with one sublevel, so repeating it sets the length
        // of a restaurant: three levels, then six. Oven has two level elements, yet food upgrades
        // count from 2 to 3, as the cases below show.
        _config = GameConfig::Config::CreateFromXml(fmt::format(R"(<root><houses>
            <house name="Farm"><restaurant><upgrades><upgrade name="Oven"><level/><level/></upgrade></upgrades>
              <levels>{0}{0}{0}</levels></restaurant>
              <restaurant><levels>{0}{0}{0}{0}{0}{0}</levels></restaurant>
              <pets><pet id="Dog"/><pet id="Cat"/></pets>
              <crates><crate renovation="Sign"/><crate renovation="Gate"/></crates></house>
            <house name="Hill" houseNum="1"><restaurant/><crates><crate renovation="Top"/></crates></house>
            </houses></root>)",
                                                                "<level><sublevel/></level>"));
        for (const Utilities::LevelInfo& address : Utilities::LevelInfo::All(*_config)) {
            _config->ParseLevelsCSV("Level\n" + address.ToString());
        }
    }

    // Puts the header in front, so a test passes rows only.
    std::vector<std::string> Faults(std::string_view table) const {
        const TaskGroups groups = TaskGroupsFactory::CreateGroupsFromCSV(std::string(Header) + std::string(table));
        return FindTaskTableFaults(groups, *_config);
    }

    static constexpr std::string_view Header = "Group,Kind,Stars,Item,House,Theme,Food level,Icon\n";
    // The costs add up to 9 stars, one for each of the 3 + 6 levels. The first three groups cost 1
    // + 1 + 1 and so reach the theme unlock at the end of the first restaurant. In an unlock row
    // the Item column holds the group to open.
    static constexpr std::string_view Good = "1,sanctuary upgrade,1,Sign,0,,,\n"
                                             "1,unlock tasks,,2\n"
                                             "2,pawvale,1,Dog,0,,,\n"
                                             "2,unlock tasks,,3\n"
                                             "3,theme unlock,1,,0,1,,\n"
                                             "3,unlock tasks,,4\n"
                                             "4,food upgrade,1,Oven,0,0,2,\n"
                                             "4,pawvale,1,Cat,0,,,\n"
                                             "4,unlock tasks,,5\n"
                                             "5,sanctuary upgrade,1,Gate,0,,,\n"
                                             "5,unlock tasks,,6\n"
                                             "6,habitat unlock,3,,1,,,\n";

    LogWatch log;
    std::unique_ptr<GameConfig::Config> _config;
};

TEST_F(TaskTableFaultsTest, AGoodTableIsPlayedThroughToTheEnd) {
    EXPECT_THAT(Faults(Good), IsEmpty());
}

TEST_F(TaskTableFaultsTest, EachBrokenRuleIsNamed) {
    struct Case {
        std::string_view from;
        std::string_view to;
        std::string_view fault;
        /// Rows added at the end.
        std::string_view more;
    };
    // Each from occurs once in Good, so a case changes one place. Contains is used because an edit
    // may break further rules: a habitat unlock of 4 stars leaves levels 7 to 9 without a purchase
    // and also lifts the total to 10. A quoted cell such as "4,9" opens two groups.
    for (const Case& each : std::vector<Case>{
             {"1,sanctuary upgrade,1,Sign", "1,sanctuary upgrade,0,Sign", "must cost at least one star"},
             {"1,sanctuary upgrade,1,Sign", "1,sanctuary upgrade,1,Gate", "must hold the Sign at one star"},
             {"2,pawvale,1,Dog", "2,pawvale,1,Cow", "Farm has no such pet"},
             {"2,pawvale,1,Dog,0,,,\n", "2,food upgrade,1,Oven,0,0,3,\n2,unlock tasks,,7\n",
              "rescue of Dog straight away", "7,pawvale,1,Dog,0,,,\n"},
             {"4,pawvale,1,Cat,0,,,\n", "", "no task rescues Cat"},
             {"2,pawvale,1,Dog", "2,pawvale,1,Dog,0,,,\n2,pawvale,1,Cat", "2 rescues are open at once"},
             {"4,food upgrade,1,Oven,0,0,2", "4,food upgrade,1,Oven,0,0,1", "food upgrades begin at level 2"},
             {"4,food upgrade,1,Oven,0,0,2", "4,food upgrade,1,Oven,0,0,4", "the upgrade has only 3 levels"},
             {"3,theme unlock,1", "3,theme unlock,2", "through the theme unlock of house 0 theme 1 come to 4"},
             {"3,unlock tasks,,4", "3,unlock tasks,,\"4,9\"", "it opens \"9\", which does not exist"},
             {"5,unlock tasks,,6", "5,unlock tasks,,6\n7,pawvale,1,Cow,0,,,", "group 7: nothing leads to it"},
             {"6,habitat unlock,3,,1,,,\n", "", "Hill: no task opens the house"},
             {"6,habitat unlock,3", "6,habitat unlock,4", "level 9: nothing has been bought for 3 levels"},
             {"4,food upgrade,1,Oven,0,0,2", "4,food upgrade,2,Oven,0,0,2", "the tasks cost 10 stars"},
         }) {
        const std::string table = Strings::Replace(Good, each.from, each.to) + std::string(each.more);
        EXPECT_THAT(Faults(table), Contains(HasSubstr(each.fault))) << table;
    }
}

} // namespace
