/*
 * Plays the game by scripted taps and waits and compares the words on screen with what a player
 * should read: narrations in their bubble, the quit question and translated labels. The fixture's
 * helpers find an object by its name and read a Label from it, so the lookups do not depend on the
 * language shown. The commands in a Play string run in order, and each test builds on the scene
 * its earlier steps left behind.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace {

using testing::EndsWith;
using testing::StartsWith;

/// From the consent pop-up to the developers' test scene, whose narrations and quit question are the same as the
/// game's everywhere else.
class TextsAndAlerts : public PlayTest {
protected:
    void EnterTestScene() { Play("tap Accept \n gone GDPR_PopUp \n wait 4 \n state states/Test \n until Narrate"); }

    std::string TextOf(std::string_view name) { return game->Until(name).GetComponentInChildren<Label>()->Text(); }

    bool CanNarrate() { return game->Until("Narrate").GetComponent<Button>()->IsInteractable(); }

    /// Waits until the bubble holds a whole page, as the player would before reading it.
    std::string AwaitPage() {
        // Continue stands only beside a finished page. Waiting first for it to vanish keeps the
        // page just left from being read as the new one; if it is already gone, that wait is met
        // at once.
        const auto isComplete = [] { return Scenes::Find("Bubble/Continue") != nullptr; };
        EXPECT_TRUE(game->StepUntil([&] { return !isComplete(); }, 1));
        EXPECT_TRUE(game->StepUntil(isComplete, 10));
        return TextOf("Bubble/Text");
    }
};

} // namespace

TEST_F(TextsAndAlerts, NarrationsAreTypedPagedAndToldInTurn) {
    EnterTestScene();
    Play("tap Narrate \n until Bubble");
    EXPECT_FALSE(CanNarrate());
    EXPECT_EQ(TextOf("NameTag"), "Janet");
    game->Wait(0.5f);
    const std::string typing = TextOf("Bubble/Text");
    // The typed part is the prefix here, as where the typing stands depends on timing. Fewer than
    // 30 of the 67 characters shows that it is still under way.
    EXPECT_THAT("Hello! This is the first test narration, and I say it with a smile.", StartsWith(typing));
    EXPECT_LT(typing.size(), 30);

    // A tap finishes the page at once, and another goes on.
    Play("tap Bubble");
    EXPECT_EQ(TextOf("Bubble/Text"), "Hello! This is the first test narration, and I say it with a smile.");
    Play("tap Bubble");
    const std::string firstPage = AwaitPage();
    EXPECT_THAT(firstPage, StartsWith("A long line breaks into pages"));
    EXPECT_THAT(firstPage, EndsWith("..."));
    Play("tap Continue");
    EXPECT_THAT(AwaitPage(), EndsWith("so you can see that there is more to come after you tap."));

    // The next narration pops out and in again, with its own speakers.
    Play("tap Continue \n wait 1");
    EXPECT_EQ(TextOf("NameTag"), "Olivia");
    // The first tap completes Olivia's page and the second leaves it.
    Play("tap Bubble \n tap Bubble \n wait 0.2");
    EXPECT_EQ(TextOf("NameTag"), "Monica");
    EXPECT_THAT(AwaitPage(), testing::HasSubstr("<b>Bold words</b> stay bold"));
    Play("tap Continue \n wait 1 \n tap Bubble");
    EXPECT_EQ(TextOf("NameTag"), "Janet");
    EXPECT_FALSE(CanNarrate());

    Play("tap Bubble \n gone Bubble");
    game->Wait(0.5f);
    EXPECT_FALSE(NarrativeManager::Instance()->InProgress());
    EXPECT_TRUE(CanNarrate());
}

TEST_F(TextsAndAlerts, TheQuitQuestionComesOverANarrationAndNoGoesBackToIt) {
    EnterTestScene();
    Play("tap Narrate \n until Bubble \n back \n until Alert \n wait 0.5");
    EXPECT_EQ(TextOf("Alert/Panel/Ribbon/Title"), "Leaving already?");
    EXPECT_EQ(TextOf("Buttons/First"), "YES");
    // The tap on the bubble completes the page that the question interrupted. Had No ended the
    // narration, there would be no bubble to tap.
    Play("tap Buttons/Second \n gone Alert \n tap Bubble");
    EXPECT_EQ(TextOf("Bubble/Text"), "Hello! This is the first test narration, and I say it with a smile.");
}

TEST_F(TextsAndAlerts, AChosenLanguageShowsAtOnceAndStaysForTheNextLaunch) {
    Play("until GDPR_PopUp");
    EXPECT_EQ(TextOf("Accept"), "I agree");
    LocalizationManager::Instance()->SetLanguage("Spanish");
    // The pop-up was open before the language changed, so labels already on screen have to follow.
    EXPECT_EQ(TextOf("Accept"), "Acepto");
    EXPECT_EQ(TextOf("GDPR_PopUp/Panel/Ribbon/Title"), "¡Hola!");

    EnterTestScene();
    game->Relaunch();
    // No language is set after the relaunch, so Spanish can only come from what the first launch
    // stored. Nor is Accept tapped again.
    Play("wait 5 \n state states/Test \n until Narrate \n back \n until Alert \n wait 0.5");
    EXPECT_EQ(TextOf("Alert/Panel/Ribbon/Title"), "¿Ya te vas?");
    EXPECT_EQ(TextOf("Buttons/First"), "SÍ");
    Play("tap Buttons/Second \n gone Alert \n tap Title \n gone Tools");
}
