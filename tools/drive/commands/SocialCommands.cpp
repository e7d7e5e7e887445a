/*
 * Revokes or transfers the device's Apple credential through the application's social sign-in, and
 * fails the command when there is none to act on.
 */
#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"

namespace {

void Revoke(Driver& driver, Arguments& arguments) {
    arguments.ExpectEnd();
    // A false result means that nobody is signed in with Apple, and becomes an error so that a
    // script cannot carry on as if the credential had been taken back.
    if (!driver.GetApplication().GetSocialSignIn().Revoke(SocialNetwork::Apple)) {
        throw DriveError("This device is not signed in with Apple");
    }
}

void Transfer(Driver& driver, Arguments& arguments) {
    arguments.ExpectEnd();
    if (!driver.GetApplication().GetSocialSignIn().Transfer(SocialNetwork::Apple)) {
        throw DriveError("This device is not signed in with Apple");
    }
}

const Command revoke("revoke",
                     "Take back the Apple credential that this device signed in with, as the player can in the "
                     "account's settings; the running game hears of it",
                     Revoke);
const Command transfer("transfer",
                       "Hand the Apple credential that this device signed in with over to another maker's game; the "
                       "game finds it out at its next start",
                       Transfer);

} // namespace
