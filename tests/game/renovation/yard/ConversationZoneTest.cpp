/*
 * Puts two yard characters on one row of cells and checks when a conversation between them starts,
 * what it reserves and how it ends. Load builds the scene, lets both walk with no conversation
 * configured, then installs one, parks Theo and sends Kara along the row. The tests step the
 * engine until she talks or arrives, and read the outcome from both characters and from the grid's
 * list of busy zones, which the two share. Load sets the three references, so it has to come first
 * in a test.
 */
#include "game/data/config/ConfigPlugin.h"
#include "game/renovation/house/HomeScreen.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterPathController.h"
#include "game/renovation/yard/CharacterStateController.h"
#include "game/renovation/yard/YardFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A path of seven cells: the first three in social zone 1, the next three in zone 0, the last in none. Kara walks
/// it from its start; Theo stands still at its far end, in whatever zone the test gives him.
class ConversationZoneTest : public YardTest {
protected:
    void Load(int theoZone) {
        CellFields zones;
        // The loop stops before column 6, so R0C6 gets no zone attribute; columns 0 to 2 get zone
        // 1 and columns 3 to 5 zone 0.
        for (int column = 0; column < 6; ++column) {
            zones[fmt::format("R0C{}", column)] = fmt::format(R"(socialZone="{}")", column < 3 ? 1 : 0);
        }
        LoadScene(
            R"(<Object name="Main Camera" position="0 0 -10"><EventSystem/><Camera orthoSize="5"/><ColliderRaycaster/></Object>
               <Object name="Config"><ConfigPlugin pluginName="ConfigPlugin"/></Object>
               <Object name="Home"><HomeScreen/></Object>)" +
            GridXml("Lawn", {"......."}, Vec2(-3, 0), zones) + R"(
            <Object name="Kara" template="yard/YardCharacter" position="-3 0 -2">
              <CharacterPathController characterName="Kara" moveSpeed="2" aStar="/Lawn" startNode="/Lawn/R0C0"/>
            </Object>
            <Object name="Theo" template="yard/YardCharacter" position="3 0 -2">
              <CharacterPathController characterName="Theo" moveSpeed="2" aStar="/Lawn" startNode="/Lawn/R0C6"/>
            </Object>)");
        // No conversation while they set off.
        ConfigPlugin::Instance()->UseConfig(nullptr);
        kara = Find<CharacterPathController>("Kara");
        theo = Find<CharacterPathController>("Theo");
        lawn = Find<AStar>("Lawn");
        // Both must be under way before the conversation is installed, or a talk could start from
        // wherever they first stand and spoil the known starting position.
        ASSERT_TRUE(StepUntil([&] { return kara->Walking() && theo->Walking(); }, 3));
        // Their conversation only from now on.
        ConfigPlugin::Instance()->UseConfig(GameConfig::Config::CreateFromXml(R"(<root>
            <characters><character name="Kara"/><character name="Theo"/></characters>
            <conversations><conversation characterOne="Theo" characterTwo="Kara">
              <narration character="Kara" mood="Talk" speech="Hello there"/>
              <narration character="Theo" mood="Talk" speech="Hi"/>
            </conversation></conversations></root>)"));
        theo->MoveTo(Cell("/Lawn/R0C6"));
        theo->SetMoving(false);
        // Theo gets his zone by hand, because the cell he stands on carries none.
        theo->SetSocialZone(theoZone);
        kara->MoveTo(Cell("/Lawn/R0C0"));
        // Her walk ends at R0C5, one short of Theo's cell, so she passes the six zoned cells and
        // none without a zone.
        kara->PickNewNode(Cell("/Lawn/R0C5"));
    }

    Ref<CharacterPathController> kara;
    Ref<CharacterPathController> theo;
    Ref<AStar> lawn;
};

} // namespace

namespace {

/// Theo's zone, the zones already busy, and the cell where Kara, on her walk, begins to talk with him; none: she
/// does not.
struct ZoneRow {
    int theoZone;
    std::vector<int> busy;
    std::string talksAt;
};

class ConversationZoneTalkTest : public ConversationZoneTest, public testing::WithParamInterface<ZoneRow> {};

} // namespace

TEST_P(ConversationZoneTalkTest, TwoCharactersTalkOnlyWhenOneStopsInTheOthersZoneAndNoOneTalksThereYet) {
    const ZoneRow& row = GetParam();
    Load(row.theoZone);
    lawn->BusyZones = row.busy;
    // Arrival at R0C5 also ends the wait, so rows without a talk finish by themselves instead of
    // running into the limit of 5 seconds.
    ASSERT_TRUE(StepUntil([&] { return kara->Talking() || kara->CurrentNode() == Cell("/Lawn/R0C5"); }, 5));
    if (row.talksAt.empty()) {
        EXPECT_FALSE(kara->Talking());
        // A zone that was busy beforehand must stay busy, and no other may have been added.
        EXPECT_EQ(lawn->BusyZones, row.busy);
        return;
    }
    EXPECT_TRUE(kara->Talking());
    EXPECT_EQ(kara->CurrentNode()->GetObject().Name(), row.talksAt)
        << "the first cell of Theo's zone that she stops on";
    EXPECT_EQ(kara->TalkingTo(), theo);
    EXPECT_EQ(theo->TalkingTo(), kara);
    EXPECT_THAT(lawn->BusyZones, ElementsAre(row.theoZone));
}

// With Theo in zone 0 Kara crosses columns 0 to 2 first and talks on column 3; with zone 1 she
// already stands in it at R0C0. The other rows give no talk: zone 1 is taken, zone 2 has no cell,
// and no cell on her way is without a zone.
INSTANTIATE_TEST_SUITE_P(ConversationZone, ConversationZoneTalkTest,
                         testing::Values(ZoneRow{0, {}, "R0C3"}, ZoneRow{1, {}, "R0C0"}, ZoneRow{1, {1}, ""},
                                         ZoneRow{2, {}, ""}, ZoneRow{PathNode::NoSocialZone, {}, ""}));

TEST_F(ConversationZoneTest, ATalkFreesItsZoneWhenItEndsAndThePairKeepsApartAWhile) {
    Load(0);
    ASSERT_TRUE(StepUntil([&] { return kara->Talking(); }, 5));
    ASSERT_TRUE(StepUntil([&] { return !kara->Talking(); }, 10));
    EXPECT_FALSE(theo->Talking());
    EXPECT_THAT(lawn->BusyZones, IsEmpty());
    EXPECT_TRUE(kara->CoolingDownWith(*theo));
    EXPECT_TRUE(theo->CoolingDownWith(*kara));
    // Both are put in one free zone, so that only the cool-down is left to refuse the new talk.
    kara->SetSocialZone(0);
    theo->SetSocialZone(0);
    EXPECT_FALSE(theo->LetsTalk(*kara)) << "not again so soon";
    Wait(float(CharacterPathController::ConversationCoolDownSeconds));
    theo->CheckConversationCoolDown(*kara);
    EXPECT_FALSE(theo->CoolingDownWith(*kara)) << "but after a while";
}

TEST_F(ConversationZoneTest, PickedUpMidTalkACharacterLeavesItsPartnerToWaveAndWalkOnAndFreesTheZone) {
    Load(0);
    ASSERT_TRUE(StepUntil([&] { return kara->Talking(); }, 5));
    PickUp(Find("Kara"));
    ASSERT_TRUE(kara->Held());
    EXPECT_FALSE(kara->Talking());
    EXPECT_THAT(lawn->BusyZones, IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return theo->StateController()->State() == "Wave"; }, 1));
    EXPECT_FALSE(theo->Talking());
    // Load stopped Theo with SetMoving(false), so a true Moving() here shows that he was set off
    // again.
    EXPECT_TRUE(StepUntil([&] { return theo->Moving(); }, 2)) << "and he walks on";
}

TEST_F(ConversationZoneTest, ARenovationFinishedMidTalkEndsTheTalkAndFreesTheZoneForTheNext) {
    Load(0);
    ASSERT_TRUE(StepUntil([&] { return kara->Talking(); }, 5));
    Find<HomeScreen>("Home").TestComplete();
    Step();
    EXPECT_TRUE(kara->StateController()->Dancing());
    EXPECT_TRUE(theo->StateController()->Dancing());
    EXPECT_THAT(lawn->BusyZones, IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return !kara->StateController()->Dancing() && kara->Walking(); }, 6));
    EXPECT_FALSE(kara->Talking());
    EXPECT_FALSE(theo->Talking());
    EXPECT_FALSE(kara->CoolingDownWith(*theo)) << "the talk was not over, so they may take it up again";
}
