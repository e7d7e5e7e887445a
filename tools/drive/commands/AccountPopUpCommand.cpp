/*
 * Defines a command that looks a name up in a fixed table and calls the function found there,
 * which shows the pop-up directly instead of through taps.
 */
#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "game/frontend/account/AccountDeletionChoicePopup.h"
#include "game/frontend/account/AccountDeletionTestPopup.h"
#include "game/frontend/account/IOSTrackingDeclinePopUp.h"
#include "game/frontend/account/IOSTrackingPopUp.h"
#include "game/frontend/account/MansionHelpPopup.h"
#include "game/frontend/account/MansionLawyerPopup.h"

#include <functional>
#include <map>

namespace {

/// The account pop-ups that nothing on this platform opens by a tap, to be looked at.
void OpenAccountPopUp(Driver&, Arguments& arguments) {
    // Built on the first call and kept for later ones. Names must match exactly, upper and lower
    // case included.
    static const std::map<std::string, std::function<void()>, std::less<>> popUps{
        {"AccountDeletionChoicePopup", [] { AccountDeletionChoicePopup::Show(); }},
        {"AccountDeletionTestPopup", [] { AccountDeletionTestPopup::Show(); }},
        {"IOSTrackingPopUp", [] { IOSTrackingPopUp::Show(true, {}); }},
        {"IOSTrackingDeclinePopUp", [] { IOSTrackingDeclinePopUp::Show({}); }},
        {"MansionLawyerPopup", [] { MansionLawyerPopup::Show(); }},
        {"MansionHelpPopup", [] { MansionHelpPopup::Show(); }},
    };
    const std::string name = arguments.Word();
    arguments.ExpectEnd();
    const auto found = popUps.find(name);
    // An unknown name ends the command with an error before anything is shown.
    if (found == popUps.end()) {
        throw DriveError("no account pop-up is called {}", name);
    }
    found->second();
}

// This help text repeats the names in the table by hand, so a pop-up added there has to be added
// here too.
const Command popup("popup NAME",
                    "Opens an account pop-up that no tap reaches here: AccountDeletionChoicePopup, "
                    "AccountDeletionTestPopup, IOSTrackingPopUp, IOSTrackingDeclinePopUp, MansionLawyerPopup or "
                    "MansionHelpPopup",
                    OpenAccountPopUp);

} // namespace
