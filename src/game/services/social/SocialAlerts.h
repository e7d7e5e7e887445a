#pragma once

#include <string>

class PlayFabPlugin;

/// The one-button alert that ends a social login which went wrong: it comes before anything else the player sees.
void ShowSocialLoginAlert(std::string id, std::string title, std::string message);

/// The network's error for a message that ends in "\n(" + error + ")"; a login that the player closed has none.
std::string LoginErrorMessage(const std::string& descriptionKey, const std::string& error);

/// Whether the loaded save's player has lost the session: a Success must then reset the game, and a Failure must log
/// the back end out so that the next request logs the save's player in again. Never while no save is loaded.
bool SessionLeftTheSave(const PlayFabPlugin& playFab);
