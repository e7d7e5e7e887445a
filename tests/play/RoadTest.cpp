/*
 * Walks a new player's first session as a table of stops and checks that it ends with the first
 * rescued pet. One suite plays the road from end to end in several languages and compares the
 * tutorial lines on screen. The other plays to a single stop, relaunches or presses back there,
 * and lets the campaign finish. The taps of a stop start from the screen where the stop before it
 * ended, so stops must be played in order from the first.
 */
#include "drive/Sight.h"
#include "engine/scene/Scenes.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/frontend/tutorial/TutorialSystem.h"
#include "game/restaurant/customers/CustomerMeter.h"
#include "game/restaurant/customers/CustomerOrder.h"
#include "support/PlayTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

/// A place on a new player's road, the taps that lead there from the place before, and the tutorial's line that it
/// shows, if any.
struct Stop {
    // Used in failure messages and, stripped to letters and digits, in the names of the tests.
    const char* name;
    const char* taps;
    // A localization key, not the text itself. Its first character is read to see whether a line
    // is expected, so it may be empty but never null.
    const char* line = "";
};

/// From launch to the first rescued pet, by taps alone. Every stop is somewhere a player may put the game away or
/// press back.
constexpr Stop Road[] = {
    {"the consent", "until GDPR_PopUp/Accept"},
    {"the title", "tap GDPR_PopUp/Accept \n until MainMenu/Buttons/Play"},
    {"the intro video", "tap MainMenu/Buttons/Play \n until IntroVideo/Hint"},
    {"the partner", "tap 960 540 \n until ChooseTutorialCharMenu/Choose/Janet"},
    {"the first level's start", "onboard \n until LevelStartMenu/Play"},
    {"the first line", "tap LevelStartMenu/Play \n until TutorialDialogLeft/Bubble \n wait 3", "Tut_Basic_Welcome"},
    {"the griddle", "cook 0.5 600 WaitingToCook \n wait 3", "Tut_Basic_Cooker"},
    {"the plate", "cook 0.5 600 TutorialDialogRight/Bubble \n wait 3", "Tut_Basic_Plate"},
    {"the goal", "cook 0.5 600 TutorialDialogRight/Bubble/Continue \n wait 3", "Tut_Basic_Goal"},
    {"the win", "cook \n until LevelWinMenu/Accept"},
    {"the sanctuary's story", "tap LevelWinMenu/Accept \n until Narration/Dialog/Bubble"},
    {"the welcome", "campaign 9 SanctuaryWelcomePopUp/Okay"},
    {"the tasks button", "tap SanctuaryWelcomePopUp/Okay \n until TutorialDialogTop/Bubble \n wait 3",
     "Tut_Sanctuary_Tasks"},
    {"the sign", "campaign 9 TaskSign \n wait 3", "Tut_Sanctuary_Sign"},
    {"the style", "campaign 9 HomeOptionsMenu/Accept"},
    {"back to Play", "tap HomeOptionsMenu/Accept \n until TutorialDialogTop/Bubble \n wait 3", "Tut_Style_Chosen"},
    {"the second level", "campaign 9 LevelStartMenu/Play"},
    {"the pup's task", "campaign 9 TaskShibaInu \n wait 3", "Tut_Rescue_Free"},
    {"the rescue", "campaign 9 PetRescueMenu/Adopt"},
};

// Looked up through the current profile on each call, so that no reference is held across a
// relaunch.
PlayerData::PetData& Pup() {
    return *PlayerData::Profile::Instance()->GetHouse("FirstHouse")->GetPet("ShibaInu");
}

std::string Localized(std::string_view key) {
    return LocalizationManager::Instance()->GetLocalization(key, "Tutorial");
}

/// The guest whose order a line of the dialog hides, if any: a player must see what to cook while being taught.
std::string GuestUnderTheDialog() {
    const Ref<NarrativeDialog> dialog = NarrativeManager::Instance()->Dialog();
    // No dialog hides nobody, so the check also passes at stops without a tutorial line.
    if (!dialog) {
        return "";
    }
    for (const Ref<CustomerOrder>& order : Scenes::FindComponents<CustomerOrder>()) {
        const std::optional<Rect> wanted = Sight::AreaOf(order->GetObject());
        for (const char* part : {"Bubble", "Speaker"}) {
            const Ref<Object> shown = dialog->GetObject().Find(part);
            const std::optional<Rect> over = shown ? Sight::AreaOf(*shown) : std::nullopt;
            // An order or dialog part without an area on screen cannot overlap anything and is
            // passed over. The path of the first hidden guest is returned, so a failed comparison
            // names it.
            if (wanted && over && wanted->Overlaps(*over)) {
                return order->GetObject().Path();
            }
        }
    }
    return "";
}

class RoadTest : public PlayTest {
protected:
    /// Plays every stop up to and with the one of that index.
    void PlayTo(std::size_t last) {
        for (std::size_t stop = 0; stop <= last; ++stop) {
            Play(Road[stop].taps);
        }
    }

    /// The pup is rescued in the end, however the road was left.
    void RescueThePup() {
        Play("campaign 4");
        EXPECT_EQ(Pup().State, PlayerData::PetData::PetState::Collected);
        EXPECT_FALSE(TutorialSystem::TutorialInProgress());
        EXPECT_TRUE(PlayerData::Profile::Instance()->IsTutorialComplete("basicGameplay"));
    }
};

// The parameter is both the entry's name in the languages menu and the value that Language() must
// then return.
class RoadInEachLanguage : public RoadTest, public testing::WithParamInterface<const char*> {};

TEST_P(RoadInEachLanguage, LeadsByTapsFromLaunchToTheFirstRescueWithEveryLineInTheChosenLanguage) {
    // The first two stops are played here rather than in the loop, because the language is chosen
    // from the title screen. Once the menu has gone the title is back, which is where the taps of
    // stop 2 begin.
    Play(fmt::format(R"(
            {}
            {}
            tap Language
            tap LanguagesMenu/Panel/List/Viewport/Content/{}
            back
            gone LanguagesMenu)",
                     Road[0].taps, Road[1].taps, GetParam()));
    ASSERT_EQ(LocalizationManager::Instance()->Language(), GetParam());
    for (std::size_t stop = 2; stop < std::size(Road); ++stop) {
        Play(Road[stop].taps);
        const std::string screen = Sight::Tree();
        // A text without a translation would put this marker on the screen.
        EXPECT_THAT(screen, Not(HasSubstr(LocalizationManager::KeyNotFound))) << Road[stop].name;
        EXPECT_EQ(GuestUnderTheDialog(), "") << Road[stop].name;
        // Only the first 24 bytes are compared, or the entire text if it is shorter. The cut may
        // split an accented letter, which does no harm to a search by bytes.
        if (*Road[stop].line) {
            // The dialog breaks a long line into pages; the first words are on the first.
            EXPECT_THAT(screen, HasSubstr(Localized(Road[stop].line).substr(0, 24))) << Road[stop].name;
        }
    }
    // The last stop ends with the adopt button showing, so one more tap completes the rescue.
    Play("tap PetRescueMenu/Adopt");
    EXPECT_EQ(Pup().State, PlayerData::PetData::PetState::Collected);
    EXPECT_FALSE(TutorialSystem::TutorialInProgress());
}

INSTANTIATE_TEST_SUITE_P(Road, RoadInEachLanguage, testing::Values("English", "Spanish", "German"));

class RoadLeftAtEachStop : public RoadTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(RoadLeftAtEachStop, TheGamePutAwayThereGoesOnToTheFirstRescue) {
    PlayTo(GetParam());
    Play("relaunch");
    RescueThePup();
}

// Unlike a relaunch, the back key leaves the game running, so the campaign has to go on from
// whatever screen the key led to.
TEST_P(RoadLeftAtEachStop, TheBackKeyThereLeavesAWayOnToTheFirstRescue) {
    PlayTo(GetParam());
    Play("back \n wait 1");
    RescueThePup();
}

// The end of the range is exclusive: the 19 stops give the parameters 0 to 18, and a stop added to
// the road is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Road, RoadLeftAtEachStop, testing::Range<std::size_t>(0, std::size(Road)),
                         [](const testing::TestParamInfo<std::size_t>& stop) {
                             std::string name = Road[stop.param].name;
                             // GoogleTest does not accept spaces or apostrophes in test names.
                             // Stop 4, "the first level's start", becomes "04thefirstlevelsstart";
                             // the index in front keeps names unique and in the road's order.
                             std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
                             return fmt::format("{:02}{}", stop.param, name);
                         });

} // namespace
