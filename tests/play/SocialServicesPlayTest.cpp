/*
 * Play tests of the Apple sign-in button when the service fails, and when a credential is revoked
 * or transferred. Each accepts the consent first and then follows the button, which goes once a
 * login succeeds and returns when its credential no longer holds.
 */
#include "support/PlayTest.h"

namespace {

using SocialServicesPlay = PlayTest;

/// Picks Robin, whose account the back end holds already, on the network's sheet.
constexpr std::string_view SignInAsRobin =
    "until SignInSheet/Card/List/Identity0 \n tap SignInSheet/Card/List/Identity0";

} // namespace

TEST_F(SocialServicesPlay, AFailingSignInEndsTheAppleLoginWithItsAlertAndTheNextTryReachesTheSheet) {
    Play("until GDPR_PopUp/Accept \n tap GDPR_PopUp/Accept \n until MainMenu/Buttons/SignIn");
    // The failure is set before the tap and never cleared, yet the second try below succeeds, so
    // it is spent on one request.
    Play("fail social SignIn 503 \n tap MainMenu/Buttons/SignIn \n until AlertPop/Alert/Panel/Buttons/First");
    EXPECT_EQ(log.Lines("Sign in with Apple failed").size(), 1u);
    Play("wait 1 \n tap AlertPop/Alert/Panel/Buttons/First \n gone AlertPop \n until MainMenu/Buttons/SignIn");
    Play(fmt::format("tap MainMenu/Buttons/SignIn \n {} \n gone MainMenu/Buttons/SignIn", SignInAsRobin));
}

TEST_F(SocialServicesPlay, AnAppleCredentialTakenBackOrHandedOverIsOfferedAgainAtTheTitleAndInTheOptions) {
    Play("until GDPR_PopUp/Accept \n tap GDPR_PopUp/Accept \n until MainMenu/Buttons/SignIn");
    Play(fmt::format("tap MainMenu/Buttons/SignIn \n {} \n gone MainMenu/Buttons/SignIn", SignInAsRobin));
    Play(
        "tap MainMenu/Buttons/Play \n gone MainMenu \n tap MenuHud/SettingsButton \n until OptionsMenu/Panel/Accounts");
    // With a limit of 0 the button must be missing already, not vanish during a wait.
    Play("gone OptionsMenu/Panel/Accounts/SignIn 0 \n back \n gone OptionsMenu");

    // Revoked while the options are closed, so the button has to be back when they next open.
    Play("revoke \n wait 0.5");
    EXPECT_EQ(log.Lines("Received revoked callback: ").size(), 1u);
    Play("tap MenuHud/SettingsButton \n until OptionsMenu/Panel/Accounts/SignIn");
    Play(fmt::format("tap OptionsMenu/Panel/Accounts/SignIn \n {} \n gone OptionsMenu/Panel/Accounts/SignIn",
                     SignInAsRobin));
    Play("relaunch \n until MainMenu/Buttons/Play \n wait 1 \n gone MainMenu/Buttons/SignIn 0");

    Play("transfer \n relaunch \n until MainMenu/Buttons/SignIn");
}
