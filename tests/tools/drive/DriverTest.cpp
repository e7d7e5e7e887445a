/*
 * Drives a small test game by script and checks what the driver does, sees and refuses. Most tests
 * play commands inside the test's own process and then look at the scene, the tree text or the
 * queued service faults; one runs the driver program through the shell. Commands act on the state
 * that earlier ones left, so the order within a test matters.
 */
#include "drive/DriveError.h"
#include "drive/Sight.h"
#include "engine/assets/FileSource.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "providers/backend/local/Refusal.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using testing::HasSubstr;

/// Comes in from above, fast enough to be gone from under a finger between its down and its up.
class DropIn final : public Component {
public:
    // Starts 1500 above its place each time it is enabled. At 150 an update it needs ten updates
    // to arrive.
    void OnEnable() override { GetObject().SetAnchoredPosition({0, 1500}); }
    void OnUpdate() override {
        GetObject().SetAnchoredPosition(MoveTowards(GetObject().AnchoredPosition(), Vec2(0), 150));
    }
};

REGISTER_COMPONENT(DropIn);

std::filesystem::path TestData() {
    return Engine::InstallFolder() / "test-data";
}

class DriverTest : public PlayTest {
protected:
    DriverOptions Options() const override { return {.firstScene = "DriverYard", .contentFolders = {TestData()}}; }

    // Commands before the failing one still take effect, and later calls may build on them.
    void ExpectFailure(std::string_view script, std::string_view reason) {
        EXPECT_THAT([&] { Play(script); }, testing::ThrowsMessage<DriveError>(HasSubstr(reason)));
    }
};

TEST_F(DriverTest, TapsReachButtonsCaptionsCollidersAndPictureCoordinates) {
    // Each way of pressing must open the notice. It is closed again before the next one, or it
    // would cover the targets.
    for (const char* tap : {"tap Open", "tap Hud/Caption", "tap /Yard/Crate", "tap 540 627", "drag Crate Open 0.1"}) {
        Play(tap);
        Play("until Notice 0 \n tap Notice/Okay \n gone Notice 0");
    }
}

TEST_F(DriverTest, ATapWaitsForItsTargetToComeToRest) {
    // The panel is inactive until Open is tapped, hence the search among inactive objects. A tap
    // sent while it still moves would lift the finger after the button had gone from under it, and
    // the notice would stay.
    Scenes::Find("Panel", Include::Inactive)->AddComponent<DropIn>();
    Play("tap Open \n tap Okay \n gone Notice 0");
}

TEST_F(DriverTest, WhatCannotBeDoneSaysWhy) {
    ExpectFailure("tap Nobody", "there is no object \"Nobody\"");
    ExpectFailure("tap /Open", "there is no object");
    ExpectFailure("tap Okay", "/Hud/Notice/Panel/Okay is inactive");
    ExpectFailure("tap FarCrate", "off screen");
    ExpectFailure("tap 1300 10", "off screen");
    ExpectFailure("tap Locked", "not interactable");
    ExpectFailure("until Faded 1", "shows nothing");
    ExpectFailure("gone Open 1", "/Hud/Open is still there");
    ExpectFailure("type Rex", "No text field");
    ExpectFailure("wait soon", "Expected a number");
    ExpectFailure("back twice", "Did not expect \"twice\"");
    ExpectFailure("dance", "no command");
    // The first tap opens the notice, which covers the second. It stays open for the two checks
    // after this one; before it, Okay had to be inactive.
    ExpectFailure("tap Open \n tap Open", "/Hud/Open is covered by /Hud/Notice");
    ExpectFailure("tap Crate", "/Yard/Crate is covered by /Hud/Notice");

    // Okay is visible and uncovered by now, so the event system is the only thing that can stop
    // the tap.
    Scenes::FindComponent<EventSystem>()->SetEnabled(false);
    ExpectFailure("tap Okay", "event system is off");
}

TEST_F(DriverTest, TheTreeListsWhatIsVisibleWithTextsAndPlacesToTap) {
    Play("until Dog 0 \n tap Open");
    // The whole text is compared, so a new visible object in DriverYard changes it. With the
    // notice open, only Okay has a place to tap. Faded is missing because it shows nothing.
    EXPECT_EQ(Sight::Tree(), R"(Yard
  Crate [out of reach]
Hud
  Open [out of reach]
    Caption "Open"
  Badge
  Locked [out of reach]
  Dog
  Notice
    Panel
      Message "Dinner is ready"
      Okay [tap 640 427]
)");
}

TEST_F(DriverTest, ALookFailsOnTextOutOfItsBoxAndOnAButtonPastTheEdge) {
    Play("until Open 0 \n look Yard");
    EXPECT_THAT(Sight::Faults(), testing::IsEmpty());

    Scenes::Find("Caption")->GetComponent<Label>()->SetText(
        "Open the crate, then the gate, then every door of the yard, one after the other");
    ExpectFailure("look Yard", "/Hud/Open/Caption leaves its box: \"Open the crate");
    // The text is put back so that the next check finds the edge fault alone.
    Scenes::Find("Caption")->GetComponent<Label>()->SetText("Open");

    Scenes::Find("Open")->SetAnchoredPosition({0, -500});
    EXPECT_THAT(Sight::Faults(), testing::ElementsAre(HasSubstr("/Hud/Open reaches off the screen")));
    // A button that cannot be used is no fault, wherever it is.
    Scenes::Find("Open")->SetAnchoredPosition({0, -400});
    Scenes::Find("Locked")->SetAnchoredPosition({2000, -400});
    EXPECT_THAT(Sight::Faults(), testing::IsEmpty());
    Scenes::Find("Open")->SetAnchoredPosition({2000, 0});
    ExpectFailure("look Yard", "/Hud/Open reaches off the screen");
}

TEST_F(DriverTest, TypingGoesToTheTappedField) {
    Scenes::LoadNow("Kit", LoadMode::Single);
    // End puts the cursor last wherever the tap landed. Backspace takes one letter, and "ts für 2"
    // completes the word; the spaces and the ü must survive.
    Play("tap Name \n key End \n key Backspace \n type ts für 2 \n key Enter");
    EXPECT_THAT(Sight::Tree(), HasSubstr("Text \"Biscuits für 2\""));
}

TEST_F(DriverTest, ARelaunchKeepsTheFilesAndTheClock) {
    const DateTime start = DeviceClock::UtcNow();
    Preferences::SetInt("visits", 3);
    // The wait counts in seconds and the clock in minutes: 60 seconds and 90 minutes make 91
    // minutes. The relaunch closes the notice but keeps the clock's shift.
    Play("tap Open \n wait 60 \n clock +90 \n relaunch");

    EXPECT_FALSE(Sight::Find("Notice"));
    EXPECT_EQ(Preferences::GetInt("visits"), 3);
    EXPECT_NEAR((DeviceClock::UtcNow() - start).TotalMinutes(), 91, 0.01);
}

TEST(DriveProgram, RunsAScriptAndFailsOnABadCommandOrAnUnexpectedError) {
    const TemporaryFolder folder;
    const FolderSource disk(folder.Path());
    // Runs the program inside the temporary folder, so script, output and pictures land there.
    // That folder is mounted too, which lets scenes written later in the test be loaded. Returns
    // the exit status and the combined output.
    const auto drive = [&](std::string_view scene, std::string_view script) {
        AtomicFile::Write(folder.Path() / "script", script);
        const std::string command = fmt::format(
            "cd '{}' && '{}/pawvale-drive' --mount '{}' --mount . --scene {} --size 320x180 <script >out 2>&1",
            folder.Path().string(), Folders::Program().string(), TestData().string(), scene);
        const int status = std::system(command.c_str()); // NOLINT(bugprone-command-processor): the test's own command
        return std::pair(WEXITSTATUS(status), disk.Read("out").value());
    };

    EXPECT_THAT(drive("DriverYard", "# A comment\n\ntap Open\ntree Panel\nshot \"the notice.png\""),
                testing::Pair(0, HasSubstr("Dinner is ready")));
    const Bitmap shot = Bitmap::Decode(disk.Read("the notice.png").value(), "shot");
    EXPECT_EQ(shot.size, Int2(320, 180));
    // This is a quarter of the 640 427 that the tree gives for Okay, rounded.
    EXPECT_EQ(shot.At(160, 107), ToTexel(Parse<Color>("#6cc644")));

    EXPECT_THAT(drive("DriverYard", "wait 1\ntap Okay"), testing::Pair(1, HasSubstr("line 2: Cannot tap")));

    AtomicFile::Write(folder.Path() / "animators/Still.xml", R"(<Animator><State name="Still"/></Animator>)");
    AtomicFile::Write(folder.Path() / "scenes/Faulty.xml", R"xml(<Scene><Object name="Go">
        <EventSystem/><Camera/><ColliderRaycaster/><BoxCollider size="100"/><Animator graph="Still"/>
        <PointerBindings onDown="Animator.SetTrigger(NoSuchTrigger)"/></Object></Scene>)xml");
    // The tap itself succeeds; the error comes from the missing trigger, and it alone makes the
    // run fail until the script allows it.
    EXPECT_THAT(drive("Faulty", "tap Go"), testing::Pair(1, HasSubstr("1 unexpected error")));
    EXPECT_EQ(drive("Faulty", "allow NoSuchTrigger\ntap Go").first, 0);
}

} // namespace

namespace {

TEST_F(DriverTest, ThePlayersDataOnTheBackEndCanBeReadWrittenAndMadeToFail) {
    ExpectFailure("userdata levelIndex", "no account yet");
    LocalBackEnd& backEnd = game->GetApplication().GetBackEnd();
    const LoginRequest create{.CustomId = Device::UniqueId(), .CreateAccount = true};
    ASSERT_FALSE(backEnd.SendAndWait({.name = "LoginWithCustomID", .body = Json::ToText(create)}).error);

    testing::internal::CaptureStdout();
    // Three commands print two lines, because setting a value prints nothing.
    Play("userdata note \n userdata note two words \n userdata note");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "note is not set\nnote = two words\n");

    ExpectFailure("fail GetTime 200", "no HTTP status of an error");
    Play("fail GetTime 503");
    EXPECT_EQ(backEnd.Line().TakeFault({"GetTime"}).httpStatus, 503);
    // A fault is used up by the first call that takes it.
    EXPECT_EQ(backEnd.Line().TakeFault({"GetTime"}).httpStatus, 0);
}

TEST_F(DriverTest, FailAndSlowReachEveryServiceByItsName) {
    Application& application = game->GetApplication();
    // The call and the status may be left out: "fail engagement" strikes whichever call comes
    // next, with 503. A named call is matched exactly, so RestoreLogin passes and the fault still
    // waits for SignIn.
    Play("fail social SignIn 500 \n fail engagement \n slow gameservices Authenticate 2 \n slow notifications 3");
    EXPECT_EQ(application.GetSocialSignIn().Line().TakeFault({"RestoreLogin"}).httpStatus, 0);
    EXPECT_EQ(application.GetSocialSignIn().Line().TakeFault({"SignIn"}).httpStatus, 500);
    EXPECT_EQ(application.GetEngagement().Line().TakeFault({"FetchResources"}).httpStatus, 503);
    EXPECT_EQ(application.GetGameServices().Line().TakeFault({"Authenticate"}).delaySeconds, 2);
    EXPECT_EQ(application.GetNotifications().Line().TakeFault({"Deliver"}).delaySeconds, 3);
    EXPECT_EQ(application.GetBackEnd().Line().TakeFault({"GetTime"}).httpStatus, 0) << "the back end is left alone";
    ExpectFailure("slow analytics", "");
}

// The monkey makes calls fail and expects the game to report them, but no other error that only quotes a refusal.
TEST_F(DriverTest, AnExpectedRefusalIsAWholeReportAndHidesNoErrorThatQuotesOne) {
    const std::string refused = "SERVER ERROR:\n" + Refusal::ForStatus(503, "GetTime").Report();
    // The refusal with text before it, with text after it, and only a piece of it. None equals the
    // whole report, so all three count.
    const std::string quoting[] = {"Couldn't set the clock: " + refused, refused + " twice",
                                   "The call was made to fail"};
    game->AllowRefusals();
    Log::Error("{}", refused);
    EXPECT_EQ(game->UnexpectedErrorCount(), 0);
    for (const std::string& line : quoting) {
        Log::Error("{}", line);
    }
    EXPECT_EQ(game->UnexpectedErrorCount(), 3);
    game->AllowRefusals(false);
    Log::Error("{}", refused);
    EXPECT_EQ(game->UnexpectedErrorCount(), 4);
    // Five errors were logged: the allowed one, the three that quote it, and one after refusals
    // were no longer allowed.
    for (int each = 0; each < 5; ++each) {
        EXPECT_TRUE(log.TakeError("The call was made to fail"));
    }
}

} // namespace
