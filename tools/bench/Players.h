#pragma once

#include "drive/Driver.h"
#include "game/data/save/Profile.h"

#include <optional>

/// Consents on the title screen, waits for the game's services, and puts a new player in `profile`. False when the
/// services never came up.
bool SignInAFreshPlayer(Driver& game, std::optional<PlayerData::Profile>& profile);

/// A player who has rescued every pet and restored every renovation of both habitats, and won every level but the last
/// `levelsLeft`.
void RestoreEverything(PlayerData::Profile& profile, int levelsLeft = 0);

/// Signs in such a player and takes them straight into the sanctuary; false when it never came up.
bool EnterRestoredSanctuary(Driver& game, std::optional<PlayerData::Profile>& profile, int levelsLeft = 0);
