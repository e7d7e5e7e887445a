#pragma once

#include <string>

class PlayFabPlugin;

/// The one-button alert that ends a social login which went wrong: it comes before anything else the player sees.
void ShowSocialLoginAlert(std::string id, std::string title, std::string message);

/// The description, then "\n(" + the network's error + ")"; a login that the player closed has no error.
std::string LoginErrorMessage(const std::string& descriptionKey, const std::string& error);

/// Whether the loaded save's player has lost the session: a Success must then reset the game, and a Failure must log
/// the back end out so that the next request logs the save's player in again. Never while no save is loaded.
bool SessionLeftTheSave(const PlayFabPlugin& playFab);
/// Makes the back end forget its login, so that the guard logs the save's player in again: at once when the save's
/// requests wait for it.
void LogBackEndOut(PlayFabPlugin& playFab);

/// The player whose profile this device plays: the loaded save's, or before one is loaded the device login's.
std::string PlayFabIdOfThisDevice(const PlayFabPlugin& playFab);

/// What a login flow that ended with `result` reports, so that the save's writes reach no other player's account: a
/// login kept on another account resets the game, and one given up logs the back end out, so that the next request
/// logs the save's player in again.
template <class Result>
Result SettleSession(PlayFabPlugin& playFab, Result result) {
    if (!SessionLeftTheSave(playFab)) {
        return result;
    }
    if (result == Result::Success) {
        return Result::ResetRequired;
    }
    if (result == Result::Failure) {
        LogBackEndOut(playFab);
    }
    return result;
}

/// After the device could not be linked to the network's profile: the device's own login comes back, and the player
/// is told why.
void RestoreDeviceLogin(PlayFabPlugin& playFab, const std::string& error);

/// The look-up of the two profiles in conflict failed.
void ShowConflictLookUpFailed();
