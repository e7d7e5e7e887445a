/*
 * Builds a small game configuration spread over several files and checks the packed result, the
 * list of levels and the faults. The constructor lays out a valid set in which Game.xml includes
 * House.xml and that includes Barn.xml; tests then replace Barn.xml through WriteBarn. The last
 * test skips the build and looks for records that don't fit together in a configuration read
 * straight from XML.
 */
#include "content/config/ConfigFaults.h"
#include "engine/platform/Folders.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigFile.h"
#include "providers/settings/Settings.h"
#include "tools/content/ContentBuildTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ConfigBuildTest : public ContentBuildTest {
protected:
    ConfigBuildTest() {
        // The program's own settings are copied in, as unpacking the built file needs them.
        Write(Settings::ShippedFile, Disk::Read(Folders::Program() / "../data" / Settings::ShippedFile));
        Write("config/game/Game.xml", "<root><houses>\n<include file='Farm/House.xml'/></houses></root>");
        // The include names Barn.xml without its folder, so a path counts from the file it stands
        // in. The second restaurant is written in place, to mix both ways.
        Write("config/game/Farm/House.xml", R"(<house name="Tom &amp; &quot;Tina&quot;">
            <include file="Barn.xml"/><restaurant><levels><level><sublevel/></level></levels></restaurant></house>)");
        WriteBarn("<level><sublevel/><sublevel/></level><level><sublevel/></level>");
    }

    /// The levels begin on line 3.
    void WriteBarn(const std::string& levels) const {
        Write("config/game/Farm/Barn.xml", "<restaurant>\n<levels>\n" + levels + "</levels></restaurant>");
    }

    // All faults become one text, so a test can look for a part of a message without knowing how
    // many there are.
    std::string Faults() const { return testing::PrintToString(Builder::Build(folders).faults); }
};

TEST_F(ConfigBuildTest, ShipsTheJoinedFilesEncipheredWithTheirLevelList) {
    Build();
    const auto config = GameConfig::ConfigFile::Unpack(Disk::Read(folders.data / "gameconfig.dat"),
                                                       Settings::Read(folders.data / Settings::ShippedFile));
    // The entities must come through the joining of files as the characters they stand for,
    // neither lost nor escaped twice.
    EXPECT_EQ(config->Houses.at(0).Name, "Tom & \"Tina\"");
    // A row is house, restaurant, level and sublevel, each counted from 0. Barn.xml gives the
    // first three, and the restaurant written in House.xml gives 0.1.0.0.
    EXPECT_EQ(Disk::Read(folders.data / "Levels.csv"), "Level\n0.0.0.0\n0.0.0.1\n0.0.1.0\n0.1.0.0\n");
    // The XML sources must not ship beside the packed file.
    EXPECT_THAT(Disk::List(folders.data / "config"), ElementsAre("settings.json"));

    WriteBarn("");
    Build();
    // A restaurant without levels still takes its number, so the other one stays 1.
    EXPECT_EQ(Disk::Read(folders.data / "Levels.csv"), "Level\n0.1.0.0\n");
}

TEST_F(ConfigBuildTest, NamesTheFileAndLineOfEverySlip) {
    for (const auto& [levels, fault] : {
             // The first entry spells out its type because the bare braces after it give the
             // compiler nothing to deduce one from.
             std::pair{"<level><sublevel spwan='1'/></level>", "Barn.xml:3: <sublevel> has no field"},
             {"<level>\n<sublevl/></level>", "Barn.xml:4: <level> takes no <sublevl>"},
             {"<level><sublevel><target/>\n<target/></sublevel></level>", "Barn.xml:4: <sublevel> takes no second"},
             {"\n\n<level><sublevel wait='1.5'/></level>", "Barn.xml:5: wait:"},
             {"<level><sublevel forever_wait='yes'/></level>", "Barn.xml:3: forever_wait:"},
             {"<include file='Shed.xml'/>", "Barn.xml:3: "},
             {"<include file='House.xml'/>", "included twice"},
         }) {
        WriteBarn(levels);
        EXPECT_THAT(Faults(), HasSubstr(fault));
    }
    // Barn.xml is made valid again, so that the file nobody includes is the slip left to find.
    WriteBarn("");
    Write("config/game/Forgotten.xml", "<house/>");
    EXPECT_THAT(Faults(), HasSubstr("Forgotten.xml:1: nothing includes"));
}

TEST(ConfigFaultsTest, FindsRecordsThatDoNotFitTogether) {
    // The records are well formed and only their links are wrong: Hen and Egg are made from each
    // other, Toast is neither food nor alias, and the first house is numbered 1.
    const auto config = GameConfig::Config::CreateFromXml(R"(<root><houses><house name="Farm" houseNum="1">
        <crates><crate renovation="Gate" appliedOption="0"/></crates>
        <restaurant theme="Barn">
          <foods><food name="Hen" kit="Coop"><food name="Egg"/></food><food name="Egg"><food name="Hen"/></food></foods>
          <aliases><alias name="Omelette"><food name="Egg"/></alias></aliases>
          <levels><level/><level><sublevel><target type="coins" count="1"/>
            <orders><order><food name="Egg"/><food name="Toast"/></order></orders>
          </sublevel></level></levels>
        </restaurant></house></houses></root>)");
    // Messages count levels from 1, unlike Levels.csv. More faults than these may be found.
    EXPECT_THAT(FindConfigFaults(*config), testing::IsSupersetOf({
                                               "general settings: <general> needs <wait> and <spawn>",
                                               "Farm: its houseNum must be 0",
                                               "Farm: without a crate left to open it counts as finished",
                                               "Farm: there is no renovation \"Gate\"",
                                               "Farm, Barn, food Hen: there is no kit \"Coop\"",
                                               "Farm, Barn, food Egg: it is made from itself",
                                               "Farm, Barn: no dish holds the foods of the alias \"Omelette\"",
                                               "Farm, Barn, level 1: it needs a <sublevel>",
                                               "Farm, Barn, level 2: there is no target \"coins\"",
                                               "Farm, Barn, level 2: there is no alias or food \"Toast\"",
                                           }));
}

} // namespace
