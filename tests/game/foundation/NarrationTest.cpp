/*
 * Tests narration from the text table to the dialog on screen. Lists are built from localized keys
 * or by hand, queued with the manager and then followed through the name tag, the portrait and the
 * bubble text. The continue button appears only when a page is complete, so the tests wait for it
 * before they read the text or go on. The manager plays queued lists one after another and tells
 * the owner of each when it has ended.
 */
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Markup.h"
#include "game/data/config/records/Story.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/narration/NarrativeCharacter.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"

namespace {

class Narration : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        AddFile("text/Narration/quiz.json", R"({
            "Quiz_01": {"English": "Hi, {0}!", "German": "Hallo, {0}!", "Character": "Olivia", "Expression": "Happy"},
            "Quiz_02": {"English": "Only in English", "Character": "Monica", "Expression": "Sad"}})");
        Boot();
    }

    static NarrativeDialog& Dialog() { return *NarrativeManager::Instance()->Dialog(); }
    static std::string Shown() { return Find<Label>("Bubble/Text").Text(); }

    /// Until the page is complete, which the continue button shows.
    bool AwaitPage() {
        return StepUntil([] { return Scenes::Find("Bubble/Continue") != nullptr; }, 5);
    }
};

} // namespace

TEST_F(Narration, ALocalizedNarrationGreetsThePlayerAndALineWithoutTextHasNoSpeaker) {
    LocalizationManager::Instance()->SetLanguage("German");
    PlayerData::Profile profile("player");
    profile.SetAvatarData("<Mo>", 0);

    const std::vector<NarrativeItem> items =
        NarrativeManager::MakeLocalizedListFromItem({.Key = "Quiz"}, "Narration").Items();
    ASSERT_EQ(items.size(), 2);
    // The player's name fills the placeholder in escaped form, so its angle brackets show as text
    // and are not read as markup.
    EXPECT_EQ(items[0].Character + items[0].Mood + items[0].Speech,
              "OliviaHappyHallo, " + Markup::Escape("<Mo>") + "!");
    // Quiz_02 has no German text. The item stays in the list, but loses its speaker and mood too.
    EXPECT_EQ(items[1].Character + items[1].Mood + items[1].Speech, "");
    EXPECT_TRUE(NarrativeManager::MakeLocalizedListFromItem({.Key = "Nothing"}, "Narration").Items().empty());

    // A line that names nobody is Janet's, in the first portrait, quietly, even once the player has chosen a partner;
    // a line that names the partner is the partner's.
    const NarrationList unnamed = NarrativeManager::MakeLocalizedListFromItem({.Key = "Quiz_02"}, "Narration");
    NarrativeManager::Instance()->DoNarrativeQueue(unnamed);
    ASSERT_TRUE(AwaitPage());
    EXPECT_EQ(Find<Label>("NameTag/Name").Text(), "Janet");
    EXPECT_EQ(Find("Speaker").Child(1).GetComponent<NarrativeCharacter>()->CharacterName(), "Janet");
    Dialog().ContinueButton();
    ASSERT_TRUE(StepUntil([] { return !NarrativeManager::Instance()->InProgress(); }, 5));

    // The partner is chosen only after the first narration, so the same unnamed line is played
    // without and with one.
    profile.SetTutorialCharacter("Olivia");
    NarrationList partners = unnamed;
    partners.Add({std::string(NarrativeDialog::PartnerSpeaker), "Happy", "Hello"});
    NarrativeManager::Instance()->DoNarrativeQueue(partners);
    ASSERT_TRUE(AwaitPage());
    EXPECT_EQ(Find<Label>("NameTag/Name").Text(), "Janet");
    EXPECT_EQ(Find("Speaker").Child(1).GetComponent<NarrativeCharacter>()->CharacterName(), "Janet");
    Dialog().ContinueButton();
    ASSERT_TRUE(StepUntil([] { return Shown() == "Hello"; }, 5));
    EXPECT_EQ(Find<Label>("NameTag/Name").Text(), "Olivia");
    EXPECT_EQ(Find("Speaker").Child(1).GetComponent<NarrativeCharacter>()->CharacterName(), "Olivia");
    EXPECT_TRUE(log.Lines("No Character Named").empty());
}

TEST_F(Narration, PagesBreakAtASpaceAfterEnoughLettersNotBytes) {
    // The dialog is set up before anything is queued, so the typing delay and page length are in
    // place for the first page.
    NarrativeManager::Instance()->SetupNarration(NarrativeManager::Instance()->DefaultDialog());
    Dialog().SetTypingDelay(0);
    // A page ends at the first space that has at least six letters before it. The first space in
    // the text follows five letters, the second eight, so the page is "ñandú ab". Counted in
    // bytes, ñ and ú take two each, the first word would already reach seven and the page would
    // end there.
    Dialog().SetMaxCharcaters(6);
    int told = 0;
    NarrationList list;
    list.Add({"Monica", "Puzzled", "ñandú ab cd"});
    NarrativeManager::Instance()->DoNarrativeQueue(list, {&States(), [&] { ++told; }});
    // The same list is queued twice, so the count tells the end of the first from the end of both.
    NarrativeManager::Instance()->DoNarrativeQueue(list, {&States(), [&] { ++told; }});

    ASSERT_TRUE(AwaitPage());
    EXPECT_EQ(Shown(), "ñandú ab...");
    EXPECT_EQ(log.Lines("Image Puzzled not found for character Monica using base instead.").size(), 1);
    Dialog().CompleteOnClick();
    // The step lets the finished page give way; otherwise the wait could still find its continue
    // button.
    Step();
    ASSERT_TRUE(AwaitPage());
    EXPECT_EQ(Shown(), "cd");
    Dialog().ContinueButton();
    EXPECT_TRUE(StepUntil([&] { return told == 1; }, 3));
    EXPECT_TRUE(NarrativeManager::Instance()->InProgress());

    // The next list pops the dialog in again and begins on a page of its own.
    ASSERT_TRUE(AwaitPage());
    EXPECT_EQ(Shown(), "ñandú ab...");
    Dialog().ContinueButton();
    Step();
    ASSERT_TRUE(AwaitPage());
    Dialog().ContinueButton();
    EXPECT_TRUE(StepUntil([] { return !NarrativeManager::Instance()->InProgress(); }, 3));
    EXPECT_EQ(told, 2);
}
