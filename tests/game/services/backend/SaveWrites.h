#pragma once

#include "game/data/save/Profile.h"
#include "providers/backend/local/LocalBackEnd.h"

/// Makes every kind of write that a loaded save sends, the deletion aside: user data, a house, the tutorials, both
/// currencies both ways, items given and used, a purchase and an ad. The save must hold a popsicle to use. Writes
/// 12 requests; "maxLevelBeat" becomes "99".
void WriteEverything(PlayerData::Profile& save);

/// Everything that an account holds that a save's write could change, seen through this login. None when the login
/// fails.
std::optional<PlayerInfo> AccountInfo(LocalBackEnd& backEnd, const BackEndRequest& login);
/// The same, as text.
std::string AccountHoldings(LocalBackEnd& backEnd, const BackEndRequest& login);
/// What the account holds under a key of its data, or "(none)".
std::string StoredValue(LocalBackEnd& backEnd, const BackEndRequest& login, const std::string& key);

/// The calls among these that change an account.
std::vector<std::string> WritesAmong(std::vector<std::string> calls);
