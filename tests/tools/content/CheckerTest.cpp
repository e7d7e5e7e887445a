/*
 * Feeds faulty content to the checker and compares its messages, most of them by the file and line
 * they begin with. Each test writes sources and calls Check, which builds them first and then has
 * the result checked together with the game's own data. Where a test calls Check again, the
 * earlier files are still there, so a list that must match in full also shows that they stay
 * without fault.
 */
#include "content/check/Checker.h"

#include "engine/Engine.h"
#include "tools/content/ContentBuildTest.h"

#include <fmt/core.h>

using namespace testing;

namespace {

class CheckerTest : public ContentBuildTest {
protected:
    std::vector<std::string> Check() const {
        // Build expects no faults of its own, so what these tests look for has to get through the
        // build and be found by the checker.
        Build();
        return CheckContent(folders, Engine::InstallFolder() / "data");
    }
};

TEST_F(CheckerTest, ReportsEveryFaultOfEveryKindOfFileWithItsLine) {
    Write("scenes/Good.xml", "<Scene><Object name='A'/></Scene>");
    // This holds the hard parts of the format: doubled quotes, a line break inside quotes, a row
    // ended by both break characters and an empty quoted field.
    Write("good.csv", "a,\"b \"\"c\"\"\nd\"\r\n\"\"");
    EXPECT_THAT(Check(), IsEmpty());

    // Two slips in one file show that checking goes on after the first.
    Write("scenes/Bad.xml", "<Scene>\n<Object name='A' postion='1 2'/>\n<Object name='B' template='Lost'/></Scene>");
    Write("templates/Bad.xml", "<Object name='A'>\n<Juggler/></Object>");
    Write("assets/Bad.xml", "<Juggler/>");
    Write("other/Bad.xml", "<a>\n</b>");
    Write("text/Bad.json", "{\n\"a\": 1,\n}");
    Write("Bad.csv", "a\n\"b,c\n\"d\",e\n");
    EXPECT_THAT(Check(), UnorderedElementsAre(StartsWith("scenes/Bad.xml:2: "), StartsWith("scenes/Bad.xml:3: "),
                                              StartsWith("templates/Bad.xml:2: "), StartsWith("assets/Bad.xml:1: "),
                                              StartsWith("other/Bad.xml:2: "), StartsWith("text/Bad.json:3: "),
                                              StartsWith("Bad.csv:2: ")));
}

TEST_F(CheckerTest, EachFileOfTheLocalServicesIsReadByItsOwnService) {
    // Both files are well-formed JSON, so reading them as plain JSON would find nothing.
    Write("backend/messages.json", R"({"messages": [{"name": "Gift", "pages": 3}]})");
    Write("backend/social-identities.json", R"({"Facebook": {"userId": "1"}})");
    EXPECT_THAT(Check(), UnorderedElementsAre(StartsWith("backend/messages.json"),
                                              StartsWith("backend/social-identities.json")));
}

TEST_F(CheckerTest, AFaultIsToldOnceWhereItLiesAndNotByWhatUsesIt) {
    Write("templates/A.xml", "<Object name='A'><SkeletonRenderer rig='Bad' pixelsPerUnit='100'/></Object>");
    Write("rigs/Bad.xml", "<Rig>\n<Bone name='arm' wobble='1'/>\n<Skin name='Plain'/></Rig>");
    Write("templates/B.xml", "<Object name='B'><SkeletonRenderer rig='Bad' pixelsPerUnit='100'/></Object>");
    EXPECT_THAT(Check(), ElementsAre(StartsWith("rigs/Bad.xml:2: ")));
}

TEST_F(CheckerTest, ABundleMayUseOnlyWhatShipsAndWhatItNeeds) {
    Write("templates/Pan.xml", "<Object name='Pan'/>");
    Write("scenes/Diner.xml", "<Scene><Object name='Pan' template='Pan'/></Scene>");
    Write("bundles/a-pans.xml", "<Bundle><Include path='templates'/></Bundle>");
    // The scene ships loose but its template is in a bundle, which may not be there when the scene
    // loads.
    EXPECT_THAT(Check(), ElementsAre(StartsWith("scenes/Diner.xml:1: ")));

    Write("bundles/diner.xml", "<Bundle><Include path='scenes'/></Bundle>");
    // Being in a bundle doesn't help while that bundle doesn't say that it needs the other.
    EXPECT_THAT(Check(), ElementsAre(StartsWith("scenes/Diner.xml:1: ")));

    Write("bundles/diner.xml", "<Bundle><Include path='scenes'/><Needs bundle='a-pans'/></Bundle>");
    EXPECT_THAT(Check(), IsEmpty());
}

TEST_F(CheckerTest, ANarrationMayNotBeginWithAnother) {
    // The speaker brings its own leading comma, so an empty one still leaves valid JSON. Doubled
    // braces are how fmt writes a single one.
    const auto line = [](std::string_view key,
                         std::string_view speaker = R"(, "Character": "Janet", "Expression": "Happy")") {
        return fmt::format(R"("{}": {{"English": "Hi", "Spanish": "Hola", "German": "Hallo"{}}})", key, speaker);
    };
    Write("text/Narration/a.json",
          fmt::format("{{\n{},\n{},\n{}\n}}", line("Tour_01"), line("Tour_02"), line("Tour10")));
    EXPECT_THAT(Check(), IsEmpty());

    Write("text/Narration/b.json", fmt::format("{{\n{},\n{}\n}}", line("TourBack_01"), line("Quiet", "")));
    EXPECT_THAT(Check(), UnorderedElementsAre(AllOf(StartsWith("text/Narration/b.json:2: TourBack_01: "),
                                                    HasSubstr("begins with the narration Tour,")),
                                              StartsWith("text/Narration/b.json:3: Quiet: ")));
}

TEST_F(CheckerTest, ASpeakerNeedsAPortraitWithAFaceForTheMood) {
    Write("templates/test/Dialog.xml",
          R"(<Object name="Dialog"><Object name="Slot"/><Object name="Text"><Label/></Object>
        <NarrativeDialog dialogText="Text" characterPosition="Slot"/></Object>)");
    Write("templates/test/Janet.xml", R"(<Object name="Janet"><Image/><Object name="Face"><Image/></Object>
        <NarrativeCharacter characterName="Janet" expression="Face"><moods><Mood mood="Happy" sprite="ui/Glow"/></moods>
        </NarrativeCharacter></Object>)");
    // This ties the other two templates together: portraits are looked for among the characters
    // named here, and Janet has a face for Happy alone.
    Write("templates/init/Narration.xml", R"(<Object name="Narration"><Object name="Blocker"/>
        <NarrativeManager defaultDialog="test/Dialog" blocker="Blocker" characters="test/Janet"/></Object>)");
    const auto line = [](std::string_view key, std::string_view speaker, std::string_view mood) {
        return fmt::format(R"("{}": {{"English": "Hi", "Spanish": "Hola", "German": "Hallo", "Character": "{}", )"
                           R"("Expression": "{}"}})",
                           key, speaker, mood);
    };
    // One line is right, and each of the others breaks one thing: the mood, the speaker, and a
    // Partner who is reported under another character's name.
    Write("text/Narration/a.json",
          fmt::format("{{\n{},\n{},\n{},\n{}\n}}", line("Hi_01", "Janet", "Happy"), line("Hi_02", "Janet", "Sad"),
                      line("Hi_03", "Olivia", "Happy"), line("Hi_04", "Partner", "Happy")));
    // The project's own narration is checked against these portraits too.
    const std::vector<std::string> faults = Check();
    // Other faults may be in the list, so these need only be among them.
    EXPECT_THAT(faults, IsSupersetOf({EndsWith("a.json:3: Hi_02: Janet has no face for the Expression Sad"),
                                      EndsWith("a.json:4: Hi_03: the narration has no portrait of Olivia"),
                                      EndsWith("a.json:5: Hi_04: the narration has no portrait of Monica")}));
    // The check above would let a fault in the good line pass, so its absence is asked for
    // separately.
    EXPECT_THAT(faults, Not(Contains(HasSubstr("Hi_01"))));
}

} // namespace
