#include "game/data/save/Profile.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/backend/PlayFabPlugin.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace {

using PlayerData::Profile;

/// The seeded account that both social identities of Robin lead to.
constexpr std::string_view RobinsAccount = "5EED0000ROBIN001";
constexpr std::string_view SecondDevice = "0123456789abcdef0123456789abcdef";

/// Two devices that share one back end: the test's own, and a second one with an id of its own.
class SocialLoginPlay : public PlayTest {
protected:
    DriverOptions Options() const override {
        DriverOptions options;
        options.dataFolder = folder;
        options.deviceId = deviceId;
        return options;
    }

    /// Starts the game again as the second device, over the same back end.
    void BecomeTheSecondDevice() {
        game.reset();
        deviceId = std::string(SecondDevice);
        game.emplace(Options());
    }

    static std::string PlayerOfSave() { return Profile::Instance() ? Profile::Instance()->PFID() : ""; }

    /// Picks Robin on the network's sheet.
    void SignInAsRobin() { Play("until SignInSheet/Card/List/Identity0 \n tap SignInSheet/Card/List/Identity0"); }

    /// What the title shows after a login that did not fail: the reward, for the one network that pays it.
    void TakeTheReward() {
        Play("until AlertPop/Alert/Panel/Buttons/First \n wait 1 \n tap AlertPop/Alert/Panel/Buttons/First");
    }

    /// One of each test's own, since tests run side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        fmt::format("pawvale-social-{}-{}", testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::string deviceId;
};

} // namespace

TEST_F(SocialLoginPlay, EachLoginOnAFreshDeviceBringsRobinsSave) {
    for (const std::string_view button : {"LogIn", "SignIn"}) {
        SCOPED_TRACE(button);
        game.reset();
        std::filesystem::remove_all(folder);
        game.emplace(Options());
        Play("until GDPR_PopUp/Accept \n tap GDPR_PopUp/Accept \n until MainMenu/Buttons/Play");
        Play(fmt::format("tap MainMenu/Buttons/{}", button));
        if (button == "LogIn") {
            Play("until FacebookLoginPopUp/Panel/LogIn \n tap FacebookLoginPopUp/Panel/LogIn");
        }
        SignInAsRobin();
        if (button == "LogIn") {
            TakeTheReward();
        }
        Play(fmt::format("gone MainMenu/Buttons/{} \n tap MainMenu/Buttons/Play \n gone MainMenu", button));
        EXPECT_EQ(PlayerOfSave(), RobinsAccount);
    }
}

TEST_F(SocialLoginPlay, AConflictKeepsEitherProfileAndTheOtherStaysAsItWas) {
    game.reset();
    std::filesystem::remove_all(folder);
    BecomeTheSecondDevice();
    WinTheFirstLevel();
    const std::string own = PlayerOfSave();
    ASSERT_NE(own, RobinsAccount);

    // Keeping this device's profile: the login moves here, and the save stays.
    Play(
        "tap MenuHud/SettingsButton \n until OptionsMenu/Panel/Accounts/LogIn \n tap OptionsMenu/Panel/Accounts/LogIn");
    Play("until FacebookLoginPopUp/Panel/LogIn \n tap FacebookLoginPopUp/Panel/LogIn");
    SignInAsRobin();
    Play("until FacebookConflictPopUp/Panel/Device/Keep \n wait 1 \n tap FacebookConflictPopUp/Panel/Device/Keep");
    TakeTheReward();
    Play("until OptionsMenu/Panel/Accounts/LogOut");
    EXPECT_EQ(PlayerOfSave(), own);

    // Keeping the other profile: the game starts again with Robin's save.
    Play("back \n gone OptionsMenu \n tap MenuHud/SettingsButton");
    Play("until OptionsMenu/Panel/Accounts/SignIn \n tap OptionsMenu/Panel/Accounts/SignIn");
    SignInAsRobin();
    Play("until FacebookConflictPopUp/Panel/Login/Keep \n wait 1 \n tap FacebookConflictPopUp/Panel/Login/Keep");
    Play("until AlertPop/Alert/Panel/Buttons/First \n wait 1 \n tap AlertPop/Alert/Panel/Buttons/First");
    Play("until MainMenu/Buttons/Play \n tap MainMenu/Buttons/Play \n gone MainMenu");
    EXPECT_EQ(PlayerOfSave(), RobinsAccount);
}
