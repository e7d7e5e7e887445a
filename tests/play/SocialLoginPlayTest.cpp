#include "drive/Sight.h"
#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/data/save/Profile.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/backend/PlayFabPlugin.h"
#include "providers/backend/local/Account.h"
#include "providers/backend/local/AccountDatabase.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

namespace {

using PlayerData::Profile;
using testing::HasSubstr;

/// The seeded account that both social identities of Robin lead to.
constexpr std::string_view RobinsAccount = "5EED0000ROBIN001";
constexpr std::string_view SecondDevice = "0123456789abcdef0123456789abcdef";

/// What the back end holds of one player that only the player's own writes change. Lives are not among it: the back
/// end refills them with time whenever the account is read.
struct HeldAccount {
    bool operator==(const HeldAccount&) const = default;

    int chefHats = 0;
    std::map<std::string, std::string> data;
};

void PrintTo(const HeldAccount& account, std::ostream* out) {
    *out << fmt::format("{} hats, {} keys", account.chefHats, account.data.size());
}

/// Two devices that share one back end: the test's own, and a second one with an id of its own.
class SocialLoginPlay : public PlayTest, public Owner {
protected:
    SocialLoginPlay() {
        AlertPop::OnAlertShowing.Subscribe(this, [this](const std::string& id) { alerts.push_back(id); });
    }

    DriverOptions Options() const override {
        DriverOptions options;
        options.dataFolder = folder;
        options.deviceId = deviceId;
        options.settingsFile = settingsFile;
        return options;
    }

    void TearDown() override {
        PlayTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    /// A new back end, and this device as it comes from the shop.
    void StartAfresh() {
        game.reset();
        std::filesystem::remove_all(folder);
        deviceId.clear();
        game.emplace(Options());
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
    void TakeTheReward() { CloseTheAlert(); }

    void CloseEveryAlert() {
        while (AlertPop::IsShowing()) {
            CloseTheAlert();
            Play("wait 1");
        }
    }

    void CloseTheAlert() {
        Play("until AlertPop/Alert/Panel/Buttons/First \n wait 1 \n tap AlertPop/Alert/Panel/Buttons/First \n "
             "gone AlertPop/Alert");
    }

    /// Read from the back end's own files, with the game quit, which it then starts again at the title.
    std::map<std::string, HeldAccount, std::less<>> ReadAccounts(const std::vector<std::string>& players) {
        game.reset();
        std::map<std::string, HeldAccount, std::less<>> accounts;
        {
            AccountDatabase database(folder);
            for (const std::string& player : players) {
                HeldAccount& account = accounts[player];
                account.chefHats = database.ReadWallet(player).value_or(Wallet{}).chefHats;
                for (const auto access : {AccountDatabase::Access::Writable, AccountDatabase::Access::ReadOnly}) {
                    for (const auto& [key, record] : database.ReadData(player, access)) {
                        account.data[key] = record.Value;
                    }
                }
            }
        }
        game.emplace(Options());
        return accounts;
    }

    /// One of each test's own, since tests run side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        fmt::format("pawvale-social-{}-{}", testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::string deviceId;
    std::filesystem::path settingsFile;
    std::vector<std::string> alerts;
};

/// A login that leads to another account than the save's, and the profile that the player keeps.
struct Conflict {
    std::string_view network;
    /// The account button that signs in with it.
    std::string_view button;
    /// The side of the conflict pop-up that is kept.
    std::string_view keep;
    /// The alerts that follow the choice, in the order they show.
    std::vector<std::string> alerts;
    /// The chef hats that the login pays to the account that it now leads to.
    int reward;
};

void PrintTo(const Conflict& conflict, std::ostream* out) {
    *out << conflict.network << " keeping " << conflict.keep;
}

/// A few of the writes that a save makes in play: chef hats, a nickname and the rating prompt.
constexpr int HatsWonMeanwhile = 7;
void WriteFromTheSave() {
    Profile& save = *Profile::Instance();
    save.AwardPremiumMoney(HatsWonMeanwhile);
    save.UpdateAvatarData("Mallow", 2);
    save.SetRatingAttempted();
}

} // namespace

TEST_F(SocialLoginPlay, EachLoginOnAFreshDeviceBringsRobinsSave) {
    for (const std::string_view button : {"LogIn", "SignIn"}) {
        SCOPED_TRACE(button);
        StartAfresh();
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

/// A player with a save of their own on this device signs in with Robin's identity, which leads to Robin's account,
/// and keeps one of the two. The save goes on writing while the player chooses, and those writes reach its own account
/// only. Afterwards this device plays the kept account, the identity leads a second device to it, and the account that
/// was not kept stays as the conflict left it.
TEST_F(SocialLoginPlay, AConflictKeepsEitherProfileAndTheOtherStaysAsItWas) {
    const Conflict conflicts[] = {
        {"Facebook", "LogIn", "Device", {"facebookLoginAwarded"}, 25},
        {"Facebook", "LogIn", "Login", {"facebookLoginAwarded", "resetRequired"}, 25},
        {"Apple", "SignIn", "Device", {}, 0},
        {"Apple", "SignIn", "Login", {"resetRequired"}, 0},
    };
    const std::string robin(RobinsAccount);
    for (const Conflict& conflict : conflicts) {
        SCOPED_TRACE(testing::PrintToString(conflict));
        StartAfresh();
        WinTheFirstLevel();
        const std::string own = PlayerOfSave();
        ASSERT_NE(own, robin);
        const auto before = ReadAccounts({own, robin});
        Play("until MainMenu/Buttons/Play \n tap MainMenu/Buttons/Play \n until SanctuaryUI/Play 60 \n wait 2");
        ASSERT_EQ(PlayerOfSave(), own);

        Play(fmt::format("tap MenuHud/SettingsButton \n tap OptionsMenu/Panel/Accounts/{}", conflict.button));
        if (conflict.network == "Facebook") {
            Play("tap FacebookLoginPopUp/Panel/LogIn");
        }
        SignInAsRobin();
        Play("until FacebookConflictPopUp/Panel/Device/Keep \n wait 1");
        WriteFromTheSave();
        alerts.clear();
        Play(fmt::format("wait 1 \n tap FacebookConflictPopUp/Panel/{}/Keep \n gone FacebookConflictPopUp",
                         conflict.keep));
        // And after the choice, while the login settles, when the session may be Robin's already.
        WriteFromTheSave();
        Play("wait 1");
        CloseEveryAlert();
        const bool keptTheDevice = conflict.keep == "Device";
        Play(keptTheDevice ? "until OptionsMenu/Panel/Okay" : "until MainMenu/Buttons/Play");
        EXPECT_EQ(alerts, conflict.alerts);
        const std::string kept = keptTheDevice ? own : robin;
        const std::string other = keptTheDevice ? robin : own;

        auto after = ReadAccounts({own, robin});
        EXPECT_EQ(after.at(own).chefHats,
                  before.at(own).chefHats +
                      (keptTheDevice ? 2 * HatsWonMeanwhile + conflict.reward : HatsWonMeanwhile));
        EXPECT_THAT(after.at(own).data.at("avatarData"), HasSubstr("Mallow"));
        EXPECT_EQ(after.at(robin).chefHats, before.at(robin).chefHats + (keptTheDevice ? 0 : conflict.reward));
        // The reward's own mark is the back end's; nothing else of Robin's may change.
        HeldAccount robinsBefore = before.at(robin);
        HeldAccount robinsAfter = after.at(robin);
        robinsAfter.data.erase("facebookLoginRewarded");
        robinsBefore.chefHats = robinsAfter.chefHats;
        EXPECT_EQ(robinsAfter, robinsBefore) << "the old save wrote into Robin's account";

        // This device, and then a second one signed in with the same identity, play the kept account.
        const int keptLevel = keptTheDevice ? 0 : 19;
        for (const bool second : {false, true}) {
            SCOPED_TRACE(second ? "the second device" : "this device");
            if (second) {
                BecomeTheSecondDevice();
                Play(fmt::format("until MainMenu/Buttons/Play \n tap MainMenu/Buttons/{}", conflict.button));
                if (conflict.network == "Facebook") {
                    Play("tap FacebookLoginPopUp/Panel/LogIn");
                }
                SignInAsRobin();
                Play("wait 2");
                CloseEveryAlert();
                Play(fmt::format("gone MainMenu/Buttons/{}", conflict.button));
            }
            Play("until MainMenu/Buttons/Play \n tap MainMenu/Buttons/Play \n gone MainMenu 60 \n wait 2");
            EXPECT_EQ(PlayerOfSave(), kept);
            EXPECT_EQ(Profile::Instance()->MaxLevelBeat(), keptLevel);
            EXPECT_EQ(Profile::Instance()->PremiumMoney(), after.at(kept).chefHats);
        }
        EXPECT_EQ(ReadAccounts({other}).at(other), after.at(other));
    }
}

/// The options offer no deletion here, so the test opens its pop-ups, as a platform that shows the button would.
TEST_F(SocialLoginPlay, ADeletedAccountIsGoneAndPlayStartsAfreshWithANewOne) {
    StartAfresh();
    WinTheFirstLevel();
    const std::string deleted = PlayerOfSave();
    Play(R"(
            popup AccountDeletionChoicePopup
            tap AccountDeletionChoicePopup/Panel/Confirm
            until AccountDeletionTestPopup/Panel/Keypad/Key2
            tap AccountDeletionTestPopup/Panel/Keypad/Key2
            tap AccountDeletionTestPopup/Panel/Keypad/Key5
            tap AccountDeletionTestPopup/Panel/Keypad/Key8
            tap AccountDeletionTestPopup/Panel/Keypad/Key0
            tap AccountDeletionTestPopup/Panel/Confirm)");
    EXPECT_TRUE(alerts.empty());
    CloseTheAlert();
    EXPECT_THAT(alerts, testing::ElementsAre("AccountDeletion_TestSuccess"));

    // As on a new device, the consent comes first.
    Play("tap GDPR_PopUp/Accept \n until MainMenu/Buttons/Play \n tap MainMenu/Buttons/Play \n until IntroVideo/Hint");
    ASSERT_TRUE(Profile::Instance());
    EXPECT_NE(PlayerOfSave(), deleted);
    EXPECT_EQ(Profile::Instance()->MaxLevelBeat(), -1);
    EXPECT_EQ(Profile::Instance()->PremiumMoney(), Account::StartingWallet.chefHats);
    EXPECT_EQ(Profile::Instance()->Lives(), Account::StartingWallet.lives);
    const std::string fresh = PlayerOfSave();
    const std::string device = Device::UniqueId();
    game.reset();
    AccountDatabase database(folder);
    EXPECT_FALSE(database.PlayerExists(deleted));
    EXPECT_EQ(database.FindPlayerOfDevice(device), fresh);
}

/// The account buttons of the settings after each way in which a login or a logout ends, with a save loaded. Each
/// next tap on them shows that the settings take input again.
TEST_F(SocialLoginPlay, TheAccountButtonsShowWhatEachLoginLeftAndTheSettingsListenAgain) {
    const auto shown = [] {
        std::vector<std::string> buttons;
        for (const char* button : {"LogIn", "LogOut", "SignIn"}) {
            if (Sight::Find(fmt::format("OptionsMenu/Panel/Accounts/{}", button))) {
                buttons.emplace_back(button);
            }
        }
        return buttons;
    };
    using testing::ElementsAre;
    StartAfresh();
    WinTheFirstLevel();
    Play("tap MenuHud/SettingsButton \n until OptionsMenu/Panel/Okay \n wait 1");
    EXPECT_THAT(shown(), ElementsAre("LogIn", "SignIn"));

    // Leaving what logging in is for by the back key, or the network's sheet, or a look-up of the identity's profile
    // that the back end fails, is a failed login.
    Play("tap OptionsMenu/Panel/Accounts/LogIn \n until FacebookLoginPopUp/Panel/LogIn \n wait 1 \n back \n "
         "gone FacebookLoginPopUp");
    EXPECT_THAT(shown(), ElementsAre("LogIn", "SignIn"));
    Play("tap OptionsMenu/Panel/Accounts/LogIn \n tap FacebookLoginPopUp/Panel/LogIn \n "
         "until SignInSheet/Card/List/Identity1 \n wait 1 \n back \n gone SignInSheet \n wait 1");
    CloseEveryAlert();
    EXPECT_THAT(shown(), ElementsAre("LogIn", "SignIn"));
    Play("fail GetPlayFabIDsFromFacebookIDs 500 \n tap OptionsMenu/Panel/Accounts/LogIn \n tap "
         "FacebookLoginPopUp/Panel/LogIn");
    SignInAsRobin();
    Play("wait 2");
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
    CloseEveryAlert();
    EXPECT_FALSE(Sight::Find("FacebookConflictPopUp"));
    EXPECT_THAT(shown(), ElementsAre("LogIn", "SignIn"));

    // An identity that no account has yet is linked to this one.
    Play("tap OptionsMenu/Panel/Accounts/LogIn \n tap FacebookLoginPopUp/Panel/LogIn \n "
         "tap SignInSheet/Card/List/Identity1 \n gone SignInSheet \n wait 1");
    CloseEveryAlert();
    EXPECT_THAT(shown(), ElementsAre("LogOut"));
    Play("tap OptionsMenu/Panel/Accounts/LogOut \n until OptionsMenu/Panel/Accounts/LogIn");
    EXPECT_THAT(shown(), ElementsAre("LogIn"));
    Play("back \n gone OptionsMenu \n tap MenuHud/SettingsButton \n until OptionsMenu/Panel/Okay \n wait 1");
    EXPECT_THAT(shown(), ElementsAre("LogIn", "SignIn"));

    Play("tap OptionsMenu/Panel/Accounts/SignIn \n until SignInSheet/Card/List/Identity1 \n wait 1 \n back \n "
         "gone SignInSheet \n wait 1");
    CloseEveryAlert();
    EXPECT_THAT(shown(), ElementsAre("LogIn", "SignIn"));
    Play("tap OptionsMenu/Panel/Accounts/SignIn \n tap SignInSheet/Card/List/Identity1 \n gone SignInSheet \n wait 1");
    CloseEveryAlert();
    EXPECT_THAT(shown(), testing::IsEmpty());
    Play("back \n gone OptionsMenu");
}

/// A login that the allow list does not name is offered no Facebook login; one that it names is.
TEST_F(SocialLoginPlay, OnlyThePlayersThatTheAllowListNamesAreOfferedTheFacebookLogin) {
    StartAfresh();
    WinTheFirstLevel();
    const std::string own = PlayerOfSave();
    // The list is fetched with the online configuration, from an endpoint of the test's own.
    const TemporaryFolder online;
    const std::filesystem::path endpoint = online.Path() / "endpoint";
    std::filesystem::copy(Engine::InstallFolder() / "endpoint", endpoint, std::filesystem::copy_options::recursive);
    settingsFile = online.Path() / "settings.json";
    std::ofstream(settingsFile) << Json::ToText(std::map<std::string, std::string>{{"contentEndpoint", endpoint}});
    const std::filesystem::path list = endpoint / "pawvale" / "_onlineConfigs" / "allowedFBLogins.csv";
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "not named");
        std::ofstream(list) << "5EED0000SOMEBODY\n" << (named ? own : "") << "\n";
        game.reset();
        game.emplace(Options());
        Play("until MainMenu/Buttons/Play \n tap MainMenu/Buttons/Play \n until SanctuaryUI/Play 60 \n wait 2 \n "
             "tap MenuHud/SettingsButton \n until OptionsMenu/Panel/Okay \n wait 1");
        EXPECT_EQ(static_cast<bool>(Sight::Find("OptionsMenu/Panel/Accounts/LogIn")), named);
        EXPECT_TRUE(Sight::Find("OptionsMenu/Panel/Accounts/SignIn"));
    }
}
