/*
 * Drives the account pop-ups with simulated taps and key presses and checks what they answer,
 * report and delete. The fixture boots two plugins, then plays the back end itself by handling the
 * profile's deletion event, while analytics names and alert ids pile up in vectors in the order
 * they arrive. A typical test opens a pop-up, steps frames until it is fully in, acts on buttons
 * found by object path, waits, and compares the gathered answers. Exact list matches matter here:
 * they catch a second answer as well as a missing or wrong one.
 */
#include "drive/Sight.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/frontend/account/AccountDeletionChoicePopup.h"
#include "game/frontend/account/AccountDeletionTestPopup.h"
#include "game/frontend/account/FacebookConflictPopUp.h"
#include "game/frontend/account/FacebookLoginPopUp.h"
#include "game/frontend/account/IOSTrackingDeclinePopUp.h"
#include "game/frontend/account/IOSTrackingPopUp.h"
#include "game/frontend/account/MansionHelpPopup.h"
#include "game/frontend/account/MansionLawyerPopup.h"
#include "game/frontend/account/iOSSettingsBindings.h"
#include "game/services/backend/PlayFabPlugin.h"

#include <gmock/gmock.h>

namespace {

using PlayerData::Profile;

// Long enough that a second confirm tap falls while the first deletion is still pending, and
// shorter than the one-second waits in the tests, so the answer has arrived when they end.
constexpr float AnswerSeconds = 0.5f;
using testing::ElementsAre;

/// The account pop-ups over a save whose back end deletes the account when asked, half a second later, or fails to.
class AccountPopUps : public FoundationTest, public Owner {
protected:
    using EngineTest::Find;

    // A fatal failure here, such as the configuration never becoming current, keeps the test body
    // from running. The subscriptions use the fixture as their owner.
    void SetUp() override {
        FoundationTest::SetUp();
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem");
        ASSERT_TRUE(StepUntil([] { return ConfigPlugin::Current(); }));
        profile.emplace("player");
        // The request is counted at once, but its answer comes later. Which callback runs is
        // settled when the request arrives, so changing deleteSucceeds afterwards does not alter a
        // pending answer.
        profile->AccountDeletionEvent.Subscribe(this, [this](Callback<> deleted, Callback<> failed) {
            ++deletions;
            Routines::CallAfter(AnswerSeconds, deleteSucceeds ? deleted : failed);
        });
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            this, [this](const std::string& name, const AnalyticParameters& parameters) {
                reports.push_back(name);
                // Only the newest event's parameters are kept, so a test must read them before
                // another event is reported.
                lastReport = parameters;
            });
        AlertPop::OnAlertShowing.Subscribe(this, [this](const std::string& id) { alerts.push_back(id); });
    }

    // Instance is tested first because it is null until the pop-up exists. A failed assertion
    // returns from this helper only; the calling test carries on.
    template <class PopUp>
    void AwaitIn() {
        ASSERT_TRUE(StepUntil([] { return PopUp::Instance() && PopUp::Instance()->IsFullyIn(); }));
    }

    // Taps where the named object can really be reached. If something blocks it, the failure
    // message names the obstacle and no tap is made.
    void TapOn(std::string_view name) {
        const Sight::Reach reach = Sight::FindReach(name);
        ASSERT_TRUE(reach.point) << name << ": " << reach.obstacle;
        hands.Tap(*reach.point);
    }

    // Answers the alert on screen by its button's object name. The first wait lets the alert
    // settle before the tap, and the second lets the button's consequences run before the caller
    // checks them.
    void TapAlertButton(std::string_view button) {
        ASSERT_TRUE(StepUntil([] { return AlertPop::IsShowing(); }));
        Wait(1);
        TapOn(fmt::format("AlertPop/Alert/Panel/Buttons/{}", button));
        Wait(1);
    }

    static std::string Text(std::string_view name) { return Find<Label>(name).Text(); }

    // Optional because the fixture is constructed before SetUp boots the game; the profile is made
    // only after that.
    std::optional<Profile> profile;
    bool deleteSucceeds = true;
    int deletions = 0;
    std::vector<std::string> reports;
    AnalyticParameters lastReport;
    std::vector<std::string> alerts;
};

// Level and house are numbers held as text and counted from zero, with "-1" for no level beaten.
// The conflict pop-up shows them one higher: "23" becomes "Level 24" and "2" becomes "Sanctuary
// 3".
ProfileConflictInfo Info(int hats, std::string level, std::string house, std::string created) {
    return {.NumChefHats = hats,
            .MaxLevelBeat = std::move(level),
            .MaxHouseUnlocked = std::move(house),
            .DateCreated = std::move(created)};
}

} // namespace

TEST_F(AccountPopUps, TheLoginPopUpAnswersOnceHoweverItIsLeft) {
    for (const std::string_view way : {"login", "close", "back"}) {
        SCOPED_TRACE(way);
        std::vector<std::string> answers;
        FacebookLoginPopUp::Show({this, [&answers] { answers.emplace_back("login"); }},
                                 {this, [&answers] { answers.emplace_back("dismissed"); }});
        AwaitIn<FacebookLoginPopUp>();
        if (way == "back") {
            // The second press follows with no wait between, so it arrives while the pop-up is on
            // its way out and must not add another answer.
            hands.Strike(Key::Escape);
            hands.Strike(Key::Escape);
        } else {
            const std::string button =
                way == "login" ? "FacebookLoginPopUp/Panel/LogIn" : "FacebookLoginPopUp/Panel/Close";
            // The point is looked up once, before the first tap, so the second tap needs no search
            // for a button that may no longer be reachable.
            const Vec2 point = *Sight::FindReach(button).point;
            hands.Tap(point);
            hands.Tap(point);
        }
        Wait(1);
        EXPECT_FALSE(FacebookLoginPopUp::Instance());
        EXPECT_THAT(answers, ElementsAre(way == "login" ? "login" : "dismissed"));
    }
}

TEST_F(AccountPopUps, TheConflictShowsBothProfilesAndTakesOnlyTheFirstChoice) {
    // Covers the edges of the display: "-1" must read "Level 0", house "0" must read "Sanctuary
    // 1", and a date that cannot be parsed must leave its label empty.
    const GetProfileConflictInfoResult conflict{.CurrentProfileInfo = Info(140, "-1", "0", "2026-03-09T17:05:30Z"),
                                                .FacebookProfileInfo = Info(12, "23", "2", "not a date")};
    const struct {
        std::string_view tap;
        std::string_view answer;
    } ways[] = {{"FacebookConflictPopUp/Panel/Device/Keep", "device"},
                {"FacebookConflictPopUp/Panel/Login/Keep", "social"},
                {"FacebookConflictPopUp/Panel/Close", "nothing"},
                {"back", "nothing"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.tap);
        std::vector<std::string> answers;
        // The name is captured by value because the callback runs after this lambda has returned.
        // The vector is captured by reference and lives until the end of the round.
        const auto answer = [this, &answers](std::string name) {
            return Callback<>{this, [&answers, name] { answers.push_back(name); }};
        };
        // The callbacks go in the order nothing, device, social; swapping two would still compile,
        // and the answers below would expose it.
        FacebookConflictPopUp::Show(conflict, answer("nothing"), answer("device"), answer("social"));
        AwaitIn<FacebookConflictPopUp>();
        EXPECT_EQ(Text("Device/Hats/Label"), "140");
        EXPECT_EQ(Text("Device/Level/Label"), "Level 0");
        EXPECT_EQ(Text("Device/House/Name"), "Sanctuary 1");
        EXPECT_EQ(Text("Device/Created/Date"), "03/09/2026");
        EXPECT_EQ(Text("Login/Hats/Label"), "12");
        EXPECT_EQ(Text("Login/Level/Label"), "Level 24");
        EXPECT_EQ(Text("Login/House/Name"), "Sanctuary 3");
        EXPECT_EQ(Text("Login/Created/Date"), "");
        // Found while the pop-up is still fully in, since the late tap below must land on this
        // spot after a choice has been made.
        const Vec2 keepLogin = *Sight::FindReach("FacebookConflictPopUp/Panel/Login/Keep").point;
        if (way.tap == "back") {
            hands.Strike(Key::Escape);
        } else {
            TapOn(way.tap);
        }
        // Whatever comes after the first choice counts for nothing.
        hands.Strike(Key::Escape);
        hands.Tap(keepLogin);
        Wait(1);
        EXPECT_FALSE(FacebookConflictPopUp::Instance());
        EXPECT_THAT(answers, ElementsAre(way.answer));
    }
}

TEST_F(AccountPopUps, DeletionTakesTheShownDigitsOnlyAndSendsOneDeletionThatResetsTheGame) {
    AccountDeletionChoicePopup::Show();
    AwaitIn<AccountDeletionChoicePopup>();
    TapOn("AccountDeletionChoicePopup/Panel/Confirm");
    AwaitIn<AccountDeletionTestPopup>();
    EXPECT_FALSE(AccountDeletionChoicePopup::Instance());
    EXPECT_EQ(Text("AccountDeletionTestPopup/Panel/Code"), "2580");

    // A wrong code keeps what was typed; digits past the limit go nowhere.
    for (const char* key : {"Key2", "Key5", "Key8", "Key1", "Key0"}) {
        // The code has four places: 2, 5, 8 and 1 fill them and the final 0 is dropped, leaving
        // "2581", which does not match "2580".
        TapOn(fmt::format("AccountDeletionTestPopup/Panel/Keypad/{}", key));
    }
    EXPECT_EQ(Text("AccountDeletionTestPopup/Panel/Typed/Label"), "2581");
    TapOn("AccountDeletionTestPopup/Panel/Confirm");
    TapAlertButton("First");
    EXPECT_THAT(alerts, ElementsAre("AccountDeletion_TestFailure"));
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(Text("AccountDeletionTestPopup/Panel/Typed/Label"), "2581");

    // The field is still full with the wrong code, so without clearing it the new digits would be
    // dropped.
    TapOn("AccountDeletionTestPopup/Panel/Keypad/Clear");
    for (const char* key : {"Key2", "Key5", "Key8", "Key0"}) {
        TapOn(fmt::format("AccountDeletionTestPopup/Panel/Keypad/{}", key));
    }
    // A second confirm while the deletion is under way sends nothing more, and the back key waits for it too.
    const Vec2 confirm = *Sight::FindReach("AccountDeletionTestPopup/Panel/Confirm").point;
    hands.Tap(confirm);
    hands.Tap(confirm);
    hands.Strike(Key::Escape);
    TapAlertButton("First");
    EXPECT_EQ(deletions, 1);
    EXPECT_THAT(alerts, ElementsAre("AccountDeletion_TestFailure", "AccountDeletion_TestSuccess"));
    // Other events may be reported along the way, so only the presence of this one is checked.
    EXPECT_THAT(reports, testing::Contains("ACCOUNT.DELETED"));
    AwaitTitle();
    // Counted after the title is back, so a second reset on the way there would show up.
    EXPECT_EQ(log.Lines("GAME RESET").size(), 1u);
}

TEST_F(AccountPopUps, AFailedDeletionShowsNothingAndLetsThePlayerTryAgain) {
    deleteSucceeds = false;
    AccountDeletionTestPopup::Show();
    AwaitIn<AccountDeletionTestPopup>();
    for (int round = 0; round < 2; ++round) {
        // Does nothing harmful on the empty field of the first round; in the second it makes room
        // for the digits again.
        TapOn("AccountDeletionTestPopup/Panel/Keypad/Clear");
        for (const char* key : {"Key2", "Key5", "Key8", "Key0"}) {
            TapOn(fmt::format("AccountDeletionTestPopup/Panel/Keypad/{}", key));
        }
        TapOn("AccountDeletionTestPopup/Panel/Confirm");
        // Outlasts the half-second answer, so the next round's confirm is a fresh request and not
        // one ignored as already under way. That is how deletions reaches 2.
        Wait(1);
    }
    EXPECT_EQ(deletions, 2);
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(AccountDeletionTestPopup::Instance());
}

TEST_F(AccountPopUps, TheSettingsPromptOpensTheSettingsOnlyOnOkayAndReportsEither) {
    for (const std::string_view button : {"First", "Second"}) {
        SCOPED_TRACE(button);
        // The fixture gathers reports for the whole test, so each round starts from an empty list.
        reports.clear();
        std::vector<bool> answers;
        iOSSettingsBindings::PromptOpen("Options",
                                        {this, [&answers](bool toSettings) { answers.push_back(toSettings); }});
        // The prompt reports itself as soon as it is opened, before any button is tapped.
        EXPECT_THAT(reports, ElementsAre("ATT.SETTINGS.TUT"));
        // Compared as exact text, so the order of the keys counts too. The values are those of a
        // player who has beaten nothing, with the source passed to PromptOpen.
        EXPECT_EQ(lastReport.ToJson(),
                  R"({"lastLevelPlayed":"0","maxLevelBeat":"-1","daysActive":"0","source":"Options"})");
        TapAlertButton(button);
        const bool okay = button == "First";
        EXPECT_THAT(answers, ElementsAre(okay));
        if (!okay) {
            EXPECT_THAT(reports, ElementsAre("ATT.SETTINGS.TUT", "ATT.SETTINGS.CANCEL"));
        }
    }
    // Only the first went to the settings.
    EXPECT_EQ(log.Lines("Attempting to open iOS settings when not on iOS").size(), 1u);
}

TEST_F(AccountPopUps, TheTrackingReminderCountsItsShowingAndAnswersNoOnceWhenLeft) {
    std::vector<bool> answers;
    const Callback<bool> answer{this, [&answers](bool yes) { answers.push_back(yes); }};
    // With false the call answers no before it returns, logs a line and creates no pop-up, so no
    // wait is needed before the checks.
    IOSTrackingPopUp::Show(false, answer);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(IOSTrackingPopUp::Instance());
    EXPECT_EQ(log.Lines("IOSTrackingPopUp.Show() should only be called on iOS").size(), 1u);

    answers.clear();
    IOSTrackingPopUp::Show(true, answer);
    AwaitIn<IOSTrackingPopUp>();
    EXPECT_THAT(reports, ElementsAre("ATT.RECUR.SHOW"));
    // The count reads 0 after the first showing and 1 after the second, so it is one less than the
    // number of showings.
    EXPECT_EQ(profile->LastATTReminder().Count, 0);
    TapOn("IOSTrackingPopUp/Panel/NotNow");
    // Pressed while the pop-up is already leaving; it must not bring a second no.
    hands.Strike(Key::Escape);
    Wait(1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(IOSTrackingPopUp::Instance());

    // Going to the settings from it and cancelling there leaves as the back key does.
    answers.clear();
    IOSTrackingPopUp::Show(true, answer);
    AwaitIn<IOSTrackingPopUp>();
    EXPECT_EQ(profile->LastATTReminder().Count, 1);
    TapOn("IOSTrackingPopUp/Panel/OptIn");
    TapAlertButton("Second");
    Wait(1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(IOSTrackingPopUp::Instance());
}

TEST_F(AccountPopUps, TheInformationPopUpsLeaveByTheBackKey) {
    // The empty callback checks that leaving works with nobody to answer.
    IOSTrackingDeclinePopUp::Show({});
    MansionLawyerPopup::Show();
    MansionHelpPopup::Show();
    AwaitIn<MansionHelpPopup>();
    // All three are open together. One press closes one pop-up, and the wait lets it go before the
    // next press.
    for (int popUp = 0; popUp < 3; ++popUp) {
        hands.Strike(Key::Escape);
        Wait(1);
    }
    EXPECT_FALSE(IOSTrackingDeclinePopUp::Instance() || MansionLawyerPopup::Instance() || MansionHelpPopup::Instance());
}
